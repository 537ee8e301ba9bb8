#pragma once

#include <QPushButton>

namespace kalvo::editors {

// A push button whose caption breaks into lines: captions written with runs
// of blanks or line breaks to fill a tall, narrow button ("  Help  for
// PLC ..."). The caption itself (and so the name a screen reader reads and
// the access key) stays exactly as given; only the drawing wraps it, at
// `wrapChars` average characters, line by line with the blanks tidied.
class WrappedTextButton : public QPushButton {
  public:
    WrappedTextButton(const QString& text, int wrapChars, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString shownText() const;
    QRect textBounds() const;

    int wrapChars_;
};

}  // namespace kalvo::editors
