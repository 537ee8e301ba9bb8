#pragma once

#include <QColor>
#include <optional>

namespace kalvo::editors {

// How a data-item marker byte is shown on screen: the digit (or ".") that
// stands in for it and its colour. 0xFF item 1, 0xFE item 2, 0xFD item 3,
// 0xFC the decimal point of item 1.
struct MarkerLook {
    char shownAs;
    QColor colour;         // on a normal row
    QColor selectedColour; // on a selected (dark blue) list row
};

// Empty for a byte that is not a marker.
std::optional<MarkerLook> markerLook(unsigned char byte);

// Colours of a selected list row (dark blue background, pale yellow text).
QColor selectedRowBackground();
QColor selectedRowText();

}  // namespace kalvo::editors
