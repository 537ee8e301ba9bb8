#pragma once

#include <QString>
#include <cstdint>

#include "editors/setpoints/setpoint_choices.h"

namespace kalvo {
class TVyMessage;
class TVyReadWriteTag;
}  // namespace kalvo

namespace kalvo::editors::setpoint {

// How a set-point message's value item shows in the list, the table and the
// preview.
DecimalPointChoice decimalPointOf(const TVyReadWriteTag& item);
// "Variable", "Fixed - n" or "none", as the table shows it.
QString decimalPointColumnText(const TVyReadWriteTag& item);
// The display method row (0 "Read/Write", 1 "Read only") of an access type;
// write-only items count as read and write.
int displayMethodRow(std::int32_t accessType);

// The eight-digit field as the panel would show `value` with `decimalPoint`:
// "1234.56", "0.05"; a variable point is the PLC's to place, so none shows.
QString sampleDisplayValue(std::int64_t value, DecimalPointChoice decimalPoint);

// The message text as the widgets show it; the model's texts are 8-bit.
QString widgetText(const std::string& text);
std::string modelText(const QString& text);

}  // namespace kalvo::editors::setpoint
