#pragma once

#include <QWidget>

#include "editors/widgets/display_painter.h"

namespace kalvo::editors {

// The set-point panel's display as it would show the message being edited:
// its text over the eight digits, the value drawn with its decimal point.
class SetPointPreview : public QWidget {
  public:
    explicit SetPointPreview(QWidget* parent = nullptr);

    void showMessage(const std::string& text, const QString& value);
    const DisplayContent& content() const { return content_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DisplayContent content_;
};

}  // namespace kalvo::editors
