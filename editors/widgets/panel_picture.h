#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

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
    QRectF keys;    // five function keys with their LEDs; VySP: its navigation keys
    // UP, DOWN, BACK and ENTER: a row under the function keys on the text
    // models; on VySP the same rectangle as `keys`.
    QRectF navigation;
    QRectF keypad;  // VyDuoP only; empty otherwise
    QRectF lamps;   // VyDuoP's three annunciator lamps, under the keypad; empty otherwise
};

// A key drawn on the panel: its name as the panel runtime and scripts name
// keys ("F1", "UP", "BACK", "CLR", "7", "."; empty for a key that has no
// function), the caption printed on it and where it lies.
struct PanelKeyCap {
    QString name;
    QString caption;
    QRectF rect;
};

// Size of the housing of `model` in millimetres.
QSizeF panelNaturalSize(PANEL_TYPE model);
PanelLayout panelLayout(PANEL_TYPE model, const QRectF& area);

// The clickable region of `area` on the picture; none where the model lacks
// that part (no function keys on VySP, a keypad on VyDuoP only). The keypad's
// region takes in the annunciator lamps under it.
std::optional<QRectF> hotSpotRect(const PanelLayout& layout, PanelArea area);

// Every key of the layout's model, in the order: function keys, navigation
// keys, keypad row by row.
std::vector<PanelKeyCap> keyCaps(const PanelLayout& layout);
// LED 1..5 over F1..F5 (none on VySP) and lamp 1..3 (VyDuoP only).
std::vector<QRectF> ledRects(const PanelLayout& layout);
std::vector<QRectF> lampRects(const PanelLayout& layout);

// What changes on a running panel: which LEDs are lit, the lamps' colours
// and the keys held down (by name). The defaults are a sample picture's, as
// the main screen shows it: LEDs lit, lamps off, no key down.
struct PanelLights {
    std::array<bool, 5> ledsLit{true, true, true, true, true};
    std::array<LampColour, kAnnunciatorLamps> lamps{};
    QStringList keysDown;
};

// The whole panel: housing, display (through paintDisplay), keys and LEDs,
// keypad and lamps, lit as `lights` says.
void paintPanel(QPainter& painter, const PanelLayout& layout, const DisplayContent& content,
                const PanelLights& lights = {});

// What the display of a picture shows: the panel's first messages, or, on an
// empty panel (or no panel), the model's name as a sample.
DisplayContent sampleContent(PANEL_TYPE model);
DisplayContent displayContentOf(const TVyPanel& panel);

}  // namespace kalvo::editors
