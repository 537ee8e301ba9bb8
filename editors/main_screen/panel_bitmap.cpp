/*
 * Lays clickable hot spots over the picture of a panel and writes a hint where there is no panel.
 * A spot is visible when two things agree: the wish stored by showHotSpot() and a rectangle for
 * that part in the current layout. placeHotSpots() combines them after each new wish and on
 * layoutChanged, so the spots follow the picture.
 */
#include "panel_bitmap.h"

#include <QPainter>

#include "main_screen_texts.h"
#include "panel_button.h"

namespace kalvo::editors {

CPanelBitmap::CPanelBitmap(QWidget* parent) : PanelPictureWidget(parent) {
    setObjectName("panelPicture");
    setAccessibleName(main_screen_texts::kPictureName);
    const char* names[] = {main_screen_texts::kDisplayHotSpot, main_screen_texts::kKeysHotSpot,
                           main_screen_texts::kKeypadHotSpot};
    const char* objectNames[] = {"displayHotSpot", "keysHotSpot", "keypadHotSpot"};
    // The index doubles as the PanelArea value, so both name arrays must keep that enum's order.
    // Spots stay hidden until showHotSpot() asks for them, as wanted_ starts all false.
    for (std::size_t i = 0; i < spots_.size(); ++i) {
        spots_[i] = new CPanelButton(names[i], this);
        spots_[i]->setObjectName(objectNames[i]);
        spots_[i]->setNeutralFocus(this);
        spots_[i]->hide();
    }
    connect(this, &PanelPictureWidget::layoutChanged, this, &CPanelBitmap::placeHotSpots);
}

void CPanelBitmap::paintEvent(QPaintEvent* event) {
    PanelPictureWidget::paintEvent(event);
    if (model() != 0) return;
    // An empty port of the multiplexer: say how to put a panel there.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, main_screen_texts::kNoPanelHint);
}

void CPanelBitmap::showHotSpot(PanelArea area, bool shown) {
    wanted_[std::size_t(area)] = shown;
    placeHotSpots();
}

void CPanelBitmap::placeHotSpots() {
    const PanelLayout layout = currentLayout();
    for (std::size_t i = 0; i < spots_.size(); ++i) {
        const auto where = model() == 0 ? std::nullopt : hotSpotRect(layout, PanelArea(i));
        if (!wanted_[i] || !where) {
            spots_[i]->hide();
            continue;
        }
        // Rounds outwards to whole pixels, so the spot covers the entire part.
        spots_[i]->setGeometry(where->toAlignedRect());
        spots_[i]->show();
    }
}

}  // namespace kalvo::editors
