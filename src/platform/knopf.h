#pragma once
// A command button whose caption wraps onto further lines when it is wider than the button,
// as the design's buttons do, and is set smaller where even that does not fit.

#include <QPointer>
#include <QPushButton>
#include <memory>
#include <vector>

namespace tessaron {

class Knopf : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;
    // The pixel size the caption is painted in.
    int schriftpixel() const;
    // Whether the caption shows whole at the size it is painted in.
    bool beschriftungPasst() const;

    // Buttons that stand together show their captions in one size: the largest at which
    // every one of them fits. Their captions are then fixed.
    static void gleicheSchrift(const std::vector<QPushButton*>& knoepfe);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    struct Gruppe {
        std::vector<QPointer<Knopf>> knoepfe;
        int pixel = 0; // found at the first paint, when the fonts are loaded anyway
    };
    QRect beschriftung() const { return rect().adjusted(4, 2, -4, -2); }
    bool passt(int pixel) const;
    int eigenePixel() const;
    std::shared_ptr<Gruppe> gruppe;
};

} // namespace tessaron
