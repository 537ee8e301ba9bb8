#pragma once

#include <QRectF>
#include <QSizeF>
#include <optional>

#include "display_painter.h"
#include "lamp_colours.h"
#include "model/panel_catalog.h"

class QPainter;

namespace kalvo {
class TVyPanel;
}

namespace kalvo::editors {

// The parts of a panel the main screen lets the user click.
enum class PanelArea { Display, FunctionKeys, Keypad };

// Where the parts of one model's panel lie once the panel is fitted into an
// area (aspect kept, centred). Rectangles are in the painter's coordinates.
struct PanelLayout {
    PANEL_TYPE model = 0;
    double scale = 0;  // pixels per millimetre of the real panel
    QRectF body;       // the housing
    QRectF display;
    QRectF keys;    // five function keys with their LEDs; VySP: its scroll and enter keys
    QRectF keypad;  // VyDuoP only; empty otherwise
    QRectF lamps;   // VyDuoP's three annunciator lamps, in a row under the keypad
};

// Size of the housing of `model` in millimetres.
QSizeF panelNaturalSize(PANEL_TYPE model);
PanelLayout panelLayout(PANEL_TYPE model, const QRectF& area);

// The clickable region of `area` on the picture; none where the model lacks
// that part (no function keys on VySP, a keypad on VyDuoP only). The keypad's
// region takes in the annunciator lamps under it.
std::optional<QRectF> hotSpotRect(const PanelLayout& layout, PanelArea area);

// The centre of annunciator lamp `lamp` (0 to 2) and its radius.
QPointF lampCentre(const PanelLayout& layout, int lamp);
double lampRadius(const PanelLayout& layout);

// The whole panel: housing, display (through paintDisplay), keys and LEDs,
// keypad and annunciator lamps (as `lights` says).
void paintPanel(QPainter& painter, const PanelLayout& layout, const DisplayContent& content,
                const PanelLights& lights = {});

// What the display of a picture shows: the panel's first messages, or, on an
// empty panel (or no panel), the model's name as a sample.
DisplayContent sampleContent(PANEL_TYPE model);
DisplayContent displayContentOf(const TVyPanel& panel);

}  // namespace kalvo::editors
