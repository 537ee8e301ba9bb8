#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <string>
#include <vector>

#include "model/panel_catalog.h"

class QPainter;

namespace kalvo::editors {

// What a panel's display shows, line by line, as the model stores it: 8-bit
// text in which the marker bytes 0xFC..0xFF stand for data-item positions.
// Markers are drawn as sample digits in their colours; the decimal point
// marker as ".".
struct DisplayContent {
    std::vector<std::string> lines;
    // VySP only: the eight-digit value field (digits, blanks, at most one ".").
    QString setPointValue;
    int caretLine = -1;    // a line with a caret, or -1
    int caretColumn = -1;  // the caret stands before this character
};

// The display of `model` (2 x 20, larger 2 x 20 on VyDuoL, 4 x 20 on VyQuad,
// eight digits plus 16 characters on VySP) drawn into `area`, keeping its
// aspect and centred. Characters sit in fixed cells as on the panel.
void paintDisplay(QPainter& painter, const QRectF& area, PANEL_TYPE model,
                  const DisplayContent& content);

// Width / height of the display of `model`, for laying out a widget around it.
double displayAspect(PANEL_TYPE model);

// The display's size on the panel in millimetres (the larger display of VyDuoL
// is larger here too), so pictures of different models keep their proportions.
QSizeF displayNaturalSize(PANEL_TYPE model);

}  // namespace kalvo::editors
