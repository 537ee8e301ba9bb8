#pragma once

#include <QAbstractButton>

namespace kalvo::editors {

// A clickable part of the panel picture (display, function keys, keypad).
// Pointing at it gives it the keyboard focus, and the focus draws it
// highlighted, so mouse and keyboard users see the same thing.
class CPanelButton : public QAbstractButton {
    Q_OBJECT
  public:
    CPanelButton(const QString& accessibleName, QWidget* parent);

    // Where the focus goes when the pointer leaves for the rest of the form.
    void setNeutralFocus(QWidget* widget) { neutral_ = widget; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QWidget* neutral_ = nullptr;
};

}  // namespace kalvo::editors
