#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "interchange/interchange_texts.h"

namespace kalvo::interchange {

// The columns of a message spreadsheet, in the order export writes them.
enum Column : std::size_t {
    kNumber,
    kKind,
    kLevel,
    kText,
    kItem1Address,
    kItem1Type,
    kItem1Access,
    kItem1Min,
    kItem1Max,
    kItem1Password,
    kItem1DecimalPoint,
    kItem2Address,
    kItem2Type,
    kItem3Address,
    kItem3Type,
    kColumnCount
};

inline constexpr std::array<const char*, kColumnCount> kColumnNames = {
    interchange_texts::kColumnNumber,        interchange_texts::kColumnKind,
    interchange_texts::kColumnLevel,         interchange_texts::kColumnText,
    interchange_texts::kColumnItem1Address,  interchange_texts::kColumnItem1Type,
    interchange_texts::kColumnItem1Access,   interchange_texts::kColumnItem1Min,
    interchange_texts::kColumnItem1Max,      interchange_texts::kColumnItem1Password,
    interchange_texts::kColumnItem1DecimalPoint, interchange_texts::kColumnItem2Address,
    interchange_texts::kColumnItem2Type,     interchange_texts::kColumnItem3Address,
    interchange_texts::kColumnItem3Type,
};

// A cell word and the value it stands for.
struct Word {
    const char* text;
    std::int32_t value;
};

// Kinds of a row.
enum class RowKind : std::int32_t { Plc, Local, Folder };
inline constexpr std::array<Word, 3> kKindWords = {{
    {interchange_texts::kKindPlc, std::int32_t(RowKind::Plc)},
    {interchange_texts::kKindLocal, std::int32_t(RowKind::Local)},
    {interchange_texts::kKindFolder, std::int32_t(RowKind::Folder)},
}};

// Data types: the words of the text panels' editors, and of the set-point
// editor (which also offers the 32-bit kinds); the value is the value kind.
inline constexpr std::array<Word, 2> kTextPanelTypes = {{
    {interchange_texts::kTypeBcd, 0},
    {interchange_texts::kTypeBinary, 1},
}};
inline constexpr std::array<Word, 4> kSetPointTypes = {{
    {interchange_texts::kTypeBcd16, 0},
    {interchange_texts::kTypeBinary16, 1},
    {interchange_texts::kTypeBcd32, 2},
    {interchange_texts::kTypeBinary32, 3},
}};

// Access types by their value (0 read and write, 1 read only, 2 write only).
inline constexpr std::array<Word, 3> kAccessWords = {{
    {interchange_texts::kAccessReadWrite, 0},
    {interchange_texts::kAccessReadOnly, 1},
    {interchange_texts::kAccessWriteOnly, 2},
}};

// The word of a value; empty when the table has none.
std::string wordOf(std::span<const Word> words, std::int32_t value);
// The value of a word, letter case and surrounding blanks ignored.
std::optional<std::int32_t> valueOf(std::span<const Word> words, std::string_view text);
// "A, B or C", for a message that lists the choices.
std::string choices(std::span<const Word> words);

// Surrounding blanks removed.
std::string_view trimmed(std::string_view text);

}  // namespace kalvo::interchange
