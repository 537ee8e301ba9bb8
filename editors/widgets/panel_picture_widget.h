#pragma once

#include <QWidget>

#include "panel_picture.h"

namespace kalvo::editors {

// A drawn panel that fills the widget, keeping the panel's proportions; it
// follows the widget's size and the screen's pixel ratio, as it is drawn
// afresh on every paint.
class PanelPictureWidget : public QWidget {
    Q_OBJECT
  public:
    explicit PanelPictureWidget(QWidget* parent = nullptr);

    void setModel(PANEL_TYPE model);
    PANEL_TYPE model() const { return model_; }
    void setContent(DisplayContent content);
    const DisplayContent& content() const { return content_; }
    // LEDs, lamps and keys held down, as a running panel shows them (the
    // sample's until told).
    void setLights(PanelLights lights);
    const PanelLights& lights() const { return lights_; }
    // The layout as last drawn (or as it would be drawn at the current size).
    PanelLayout currentLayout() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  signals:
    void layoutChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QRectF pictureArea() const;

    PANEL_TYPE model_ = 0;
    DisplayContent content_;
    PanelLights lights_;
};

}  // namespace kalvo::editors
