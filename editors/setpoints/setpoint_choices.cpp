/*
 * Maps list rows to the stored values behind them and back. Values a list lacks fall back to its
 * first row instead of failing, so a row from dataTypeRow() can index the type table directly.
 */
#include "editors/setpoints/setpoint_choices.h"

#include <algorithm>

#include "editors/setpoints/setpoint_texts.h"
#include "model/panel_catalog.h"

namespace kalvo::editors::setpoint {

int dataTypeRow(std::int32_t valueKind) {
    const auto found =
        std::find_if(kSetPointDataTypes.begin(), kSetPointDataTypes.end(),
                     [valueKind](const auto& type) { return type.valueKind == valueKind; });
    // Kind 2 gives row 1 and kind 1 gives row 2; an unknown kind such as 9 gives row 0.
    return found == kSetPointDataTypes.end() ? 0 : int(found - kSetPointDataTypes.begin());
}

std::int32_t topValue(std::int32_t valueKind) {
    return topValueOfRow(dataTypeRow(valueKind));
}

// The row is not checked here: it must be 0 to 3, so a list's -1 has to be mapped first.
std::int32_t topValueOfRow(int row) {
    return defaultUpperLimit(panel_model::VySP, kSetPointDataTypes[std::size_t(row)].valueKind);
}

QString decimalPointEntry(int row) {
    if (row <= kNoDecimalPointRow) return QString::fromLatin1(setpoint_text::kNone);
    if (row >= kVariableDecimalPointRow) return QString::fromLatin1(setpoint_text::kVariable);
    return QString::fromLatin1(setpoint_text::kFixedFormat).arg(row);
}

int DecimalPointChoice::row() const {
    if (variable) return kVariableDecimalPointRow;
    return fixedPlaces >= 1 && fixedPlaces <= kMaxFixedPlaces ? fixedPlaces : kNoDecimalPointRow;
}

// The inverse of row(): 3 gives three fixed places, 8 gives variable, and -1 or 0 gives none.
DecimalPointChoice decimalPointChoiceOfRow(int row) {
    if (row >= kVariableDecimalPointRow) return {true, 0};
    if (row >= 1 && row <= kMaxFixedPlaces) return {false, row};
    return {};
}

}  // namespace kalvo::editors::setpoint
