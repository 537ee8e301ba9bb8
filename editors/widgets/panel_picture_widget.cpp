/*
 * Shows a panel picture in a widget and tells listeners when its parts have moved. The setters
 * store what to show and request a repaint; paintEvent then draws from the stored model, content
 * and lights. The layout is computed on demand from the model and the widget's size, so it cannot
 * go stale.
 */
#include "panel_picture_widget.h"

#include <QPainter>
#include <QResizeEvent>

namespace kalvo::editors {
namespace {

// Pixels per millimetre at the size a picture asks for, and the least that
// still shows 20 readable characters.
constexpr double kPreferredScale = 4.2;
constexpr double kSmallestScale = 2.6;
constexpr int kPadding = 4;

// Without a model, VyDuo's proportions stand in. A housing of 100 by 91 mm at 4.2 asks for 428 by
// 390 pixels, padding included.
QSize sizeAt(PANEL_TYPE model, double scale) {
    const QSizeF natural = panelNaturalSize(model == 0 ? panel_model::VyDuo : model);
    return QSize(int(natural.width() * scale) + 2 * kPadding,
                 int(natural.height() * scale) + 2 * kPadding);
}

}  // namespace

PanelPictureWidget::PanelPictureWidget(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Replaces the content with the new model's sample, so setContent has to follow setModel, not
// precede it. The lights are kept.
void PanelPictureWidget::setModel(PANEL_TYPE model) {
    if (model == model_) return;
    model_ = model;
    content_ = sampleContent(model);
    updateGeometry();
    update();
    emit layoutChanged();
}

void PanelPictureWidget::setContent(DisplayContent content) {
    content_ = std::move(content);
    update();
}

void PanelPictureWidget::setLights(PanelLights lights) {
    lights_ = std::move(lights);
    update();
}

QRectF PanelPictureWidget::pictureArea() const {
    return QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding);
}

PanelLayout PanelPictureWidget::currentLayout() const {
    // The default layout has an empty body, for which keyCaps and ledRects return nothing.
    if (model_ == 0) return PanelLayout{};
    return panelLayout(model_, pictureArea());
}

QSize PanelPictureWidget::sizeHint() const {
    return sizeAt(model_, kPreferredScale);
}

QSize PanelPictureWidget::minimumSizeHint() const {
    return sizeAt(model_, kSmallestScale);
}

// Padding is taken off before scaling and added back after, matching sizeAt.
int PanelPictureWidget::heightForWidth(int width) const {
    const QSizeF natural = panelNaturalSize(model_ == 0 ? panel_model::VyDuo : model_);
    return int((width - 2 * kPadding) * natural.height() / natural.width()) + 2 * kPadding;
}

void PanelPictureWidget::paintEvent(QPaintEvent*) {
    if (model_ == 0) return;
    QPainter painter(this);
    paintPanel(painter, currentLayout(), content_, lights_);
}

void PanelPictureWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit layoutChanged();
}

}  // namespace kalvo::editors
