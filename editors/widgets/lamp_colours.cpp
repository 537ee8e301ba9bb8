/*
 * Gives each lamp state one fixed screen colour.
 */
#include "lamp_colours.h"

namespace kalvo::editors {

QColor litColour(LampColour colour) {
    switch (colour) {
        case LampColour::Red:
            return QColor(210, 30, 30);
        case LampColour::Amber:
            return QColor(255, 176, 0);
        case LampColour::Green:
            return QColor(24, 128, 56);
        case LampColour::Off:
            // Leaves the switch for the white below, so Off still yields a valid colour.
            break;
    }
    return QColor(255, 255, 255);
}

}  // namespace kalvo::editors
