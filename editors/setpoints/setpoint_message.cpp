/*
 * Reads a message's value item into the rows, column text and sample digits that the set-point
 * widgets show, and converts message texts to and from 8-bit form. decimalPointOf() interprets the
 * decimal point options, and the table column builds on its result.
 */
#include "editors/setpoints/setpoint_message.h"

#include "model/read_write_tag.h"

namespace kalvo::editors::setpoint {

DecimalPointChoice decimalPointOf(const TVyReadWriteTag& item) {
    // A PLC-controlled point wins over any fixed places also stored; a place count outside 1 to 7
    // counts as none.
    if (item.options().plcControlledDecimalPoint) return {true, 0};
    const int places = item.options().fixedDecimalPoint;
    if (places >= 1 && places <= kMaxFixedPlaces) return {false, places};
    return {};
}

QString decimalPointColumnText(const TVyReadWriteTag& item) {
    const DecimalPointChoice choice = decimalPointOf(item);
    if (choice.variable) return QString::fromLatin1(setpoint_text::kVariable);
    if (choice.fixedPlaces == 0) return QString::fromLatin1(setpoint_text::kNoDecimalPoint);
    return QString::fromLatin1(setpoint_text::kFixedFormat).arg(choice.fixedPlaces);
}

int displayMethodRow(std::int32_t accessType) {
    return accessType == access_type::ReadOnly ? kReadOnlyRow : kReadWriteRow;
}

QString sampleDisplayValue(std::int64_t value, DecimalPointChoice decimalPoint) {
    QString digits = QString::number(value < 0 ? 0 : value);
    const int places = decimalPoint.variable ? 0 : decimalPoint.fixedPlaces;
    if (places == 0) return digits;
    // Zeros are added until one digit stands before the point: 5 with two places becomes "005",
    // then "0.05".
    if (digits.size() <= places) digits = QString(places + 1 - digits.size(), u'0') + digits;
    return digits.left(digits.size() - places) + u'.' + digits.right(places);
}

QString widgetText(const std::string& text) {
    // Passing the size keeps text after a zero byte.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string modelText(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace kalvo::editors::setpoint
