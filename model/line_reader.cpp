/*
 * Cuts a text into lines and reads numbers from them. nextLine moves one shared position past each
 * line end, and nextNumber uses up a whole line whatever follows its digits.
 */
#include "line_reader.h"

#include <limits>

namespace kalvo {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::string_view LineReader::nextLine() {
    if (atEnd()) return {};
    const std::size_t end = text_.find('\n', position_);
    std::string_view line;
    if (end == std::string_view::npos) {
        line = text_.substr(position_);
        // A last line without a line feed still counts and ends the text.
        position_ = text_.size();
    } else {
        line = text_.substr(position_, end - position_);
        position_ = end + 1;
    }
    if (ends_ == LineEnds::FileCrLfOrLf && !line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

std::int32_t LineReader::nextNumber() {
    return parseLeadingNumber(nextLine());
}

std::int32_t parseLeadingNumber(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        // Holding the value at 2147483648 keeps any run of digits from overflowing 64 bits. It is
        // one above the largest result because the lowest is -2147483648; without a minus sign it
        // is cut to 2147483647 below.
        if (value > kLimit) value = kLimit;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

}  // namespace kalvo
