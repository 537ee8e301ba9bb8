#pragma once

#include <QPushButton>

namespace kalvo::editors {

// A push button whose long text wraps onto several lines at its blanks, so a
// caption written for a narrow, tall button keeps that shape.
class WrappedTextButton : public QPushButton {
    Q_OBJECT
  public:
    WrappedTextButton(const QString& text, int widthInCharacters, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString shownText() const;
    QRect textArea(const QRect& within) const;

    int widthInCharacters_;
};

}  // namespace kalvo::editors
