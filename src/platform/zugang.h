#pragma once
// What a screen reader gets from the game's own controls: text fields that answer every
// question about their text, up/down selectors that say their value, picture boxes with the
// place their marker stands on, and screens as windows. This layer knows the controls; they
// know nothing of it (they tell through platform/vorlesen.h).
//
// Why the text fields get an interface of their own: Qt 6.4.2's own line-edit interface never
// returns from a word-boundary query at the field's end, so a screen reader reading a name by
// words hangs the game. Once the toolkit answers that query, Textfeldzugang and Textlesen can
// go and the toolkit's interface serve again; the table in tests/screens/zugang_test.cpp asks
// every offset and boundary and shows whether it does.

#include <QAccessibleWidget>

class QLineEdit;

namespace tessaron {

class AufDownWahl;

// Puts the game's interfaces in place of the toolkit's for every text field, selector, picture
// box and screen; called once at the program's start, before any screen is made (more calls
// change nothing).
void zugangEinrichten();

// The reading half of a text interface, for a text shown in one font: pieces at every offset,
// and one run of attributes over every character.
class Textlesen : public QAccessibleTextInterface {
  public:
    QString text(int anfang, int ende) const override;
    int characterCount() const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType art, int* anfang,
                         int* ende) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType art, int* anfang,
                             int* ende) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType art, int* anfang,
                            int* ende) const override;
    QString attributes(int offset, int* anfang, int* ende) const override;

    // A shown text without caret or selection.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

  protected:
    virtual QString gezeigt() const = 0;
    // The widget whose font and colours the text is shown in.
    virtual const QWidget* schriftbild() const = 0;

  private:
    QString abschnitt(int offset, QAccessible::TextBoundaryType art, int* anfang, int* ende,
                      int lage) const;
};

class Textfeldzugang : public QAccessibleWidget,
                       public Textlesen,
                       public QAccessibleEditableTextInterface {
  public:
    explicit Textfeldzugang(QLineEdit* feld);
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    using Textlesen::text;
    void selection(int nummer, int* anfang, int* ende) const override;
    int selectionCount() const override;
    void addSelection(int anfang, int ende) override;
    void removeSelection(int nummer) override;
    void setSelection(int nummer, int anfang, int ende) override;
    int cursorPosition() const override;
    void setCursorPosition(int stelle) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& punkt) const override;
    void scrollToSubstring(int anfang, int ende) override;

    // Edits go through the field's own entry rule and length limit, as typing does.
    void deleteText(int anfang, int ende) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int anfang, int ende, const QString& text) override;

  protected:
    QString gezeigt() const override;
    const QWidget* schriftbild() const override { return widget(); }

  private:
    QLineEdit* feld() const;
};

// An up/down selector as a spin box: its value within its range, and the text that shows it.
class Wahlzugang : public QAccessibleWidget, public Textlesen, public QAccessibleValueInterface {
  public:
    explicit Wahlzugang(AufDownWahl* wahl);
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    using Textlesen::text;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& wert) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

  protected:
    QString gezeigt() const override;
    const QWidget* schriftbild() const override;

  private:
    AufDownWahl* wahl() const;
};

} // namespace tessaron
