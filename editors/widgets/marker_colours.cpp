#include "editors/widgets/marker_colours.h"

namespace kalvo::editors {
namespace {

// Full green is unreadable on white; the darker one reads like the others.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

}  // namespace

std::optional<MarkerLook> markerLook(unsigned char byte) {
    switch (byte) {
        case 0xFF:
            return MarkerLook{'1', kRed, QColor(0, 255, 255)};
        case 0xFE:
            return MarkerLook{'2', kBlue, QColor(255, 255, 0)};
        case 0xFD:
            return MarkerLook{'3', kGreen, QColor(255, 128, 192)};
        case 0xFC:
            return MarkerLook{'.', kRed, QColor(0, 255, 255)};
        default:
            return std::nullopt;
    }
}

QColor selectedRowBackground() { return QColor(0, 0, 128); }

QColor selectedRowText() { return QColor(255, 255, 192); }

}  // namespace kalvo::editors
