#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "editors/setpoints/setpoint_texts.h"

namespace kalvo::editors::setpoint {

// One entry of the "DataType/Word Size" list. The list shows the 16-bit and
// 32-bit BCD types first, so list position and stored value kind differ.
struct SetPointDataType {
    const char* text;
    std::int32_t valueKind;
};

inline constexpr std::array<SetPointDataType, 4> kSetPointDataTypes = {{
    {setpoint_text::kBcd16, 0},
    {setpoint_text::kBcd32, 2},
    {setpoint_text::kBinary16, 1},
    {setpoint_text::kBinary32, 3},
}};

// The list position of a value kind; kinds the list lacks show as the first.
int dataTypeRow(std::int32_t valueKind);
// The largest value the panel shows for a value kind (that of the first
// entry for unknown kinds), and for a list position.
std::int32_t topValue(std::int32_t valueKind);
std::int32_t topValueOfRow(int row);

// The "Decimal Point Fixed / Variable" list: "None", "Fixed - 1" ..
// "Fixed - 7", "Variable".
inline constexpr int kMaxFixedPlaces = 7;
inline constexpr int kNoDecimalPointRow = 0;
inline constexpr int kVariableDecimalPointRow = kMaxFixedPlaces + 1;
QString decimalPointEntry(int row);

// A message's decimal point as the list and the table show it.
struct DecimalPointChoice {
    bool variable = false;
    int fixedPlaces = 0;  // 0: none
    int row() const;
};
DecimalPointChoice decimalPointChoiceOfRow(int row);

// The display methods in list order: the row is the data item's access type
// (read and write, read only).
inline constexpr std::array<const char*, 2> kDisplayMethods = {setpoint_text::kReadWrite,
                                                               setpoint_text::kReadOnly};
inline constexpr int kReadWriteRow = 0;
inline constexpr int kReadOnlyRow = 1;

}  // namespace kalvo::editors::setpoint
