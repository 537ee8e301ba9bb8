#pragma once

#include <QLabel>

namespace kalvo::editors {

// The large "1", "2", "3" in front of each step of the main screen.
class StepMarker : public QLabel {
    Q_OBJECT
  public:
    StepMarker(const QString& digit, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kalvo::editors
