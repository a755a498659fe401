#pragma once
// The trade screen: the title line, the list of existing states and the command row.

#include "turn/zugknoepfe.h"

class QLabel;
class QListWidget;

namespace tessaron {

class fag : public Zugschirm {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::fag;
    explicit fag(Bildschirme& b);
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* List1;

  protected:
    void Form_Load() override;
};

} // namespace tessaron
