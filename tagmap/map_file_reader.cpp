#include "map_file_reader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace kalvo {
namespace {

// One line at a time; a line feed ends a line and a carriage return right
// before it is dropped. A last line without a line feed still counts.
class MapLines {
  public:
    explicit MapLines(std::string_view text) : rest_(text) {}

    bool next(std::string_view& line) {
        if (done_) return false;
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) {
            done_ = true;
            line = rest_;
            return !rest_.empty();
        }
        line = rest_.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        rest_.remove_prefix(end + 1);
        return true;
    }

  private:
    std::string_view rest_;
    bool done_ = false;
};

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// As the C library's text-to-integer conversion reads a number, except that a
// value too large for the type saturates instead of being undefined.
int leadingNumber(std::string_view field) {
    std::size_t at = 0;
    while (at < field.size() && isCSpace(field[at])) ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) negative = field[at++] == '-';
    constexpr std::int64_t kBeyond = std::int64_t{INT_MAX} + 1;
    std::int64_t value = 0;
    for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
        value = std::min(value * 10 + (field[at] - '0'), kBeyond);
    }
    return static_cast<int>(std::clamp<std::int64_t>(negative ? -value : value, INT_MIN, INT_MAX));
}

}  // namespace

int mapLineTagType(std::string_view line) {
    // name , field 2 , tag type , ...: the type counts only with a comma after it.
    const std::size_t first = line.find(',');
    if (first == std::string_view::npos) return 0;
    const std::size_t second = line.find(',', first + 1);
    if (second == std::string_view::npos) return 0;
    const std::size_t third = line.find(',', second + 1);
    if (third == std::string_view::npos) return 0;
    return leadingNumber(line.substr(second + 1, third - second - 1));
}

void readMapText(std::string_view text, TVyTagMaps& maps) {
    maps.general.entries.clear();
    maps.setPoint.entries.clear();

    MapLines lines(text);
    std::string_view line;
    const std::string header1(lines.next(line) ? line : std::string_view{});
    const std::string header2(lines.next(line) ? line : std::string_view{});
    maps.general.headerLine1 = maps.setPoint.headerLine1 = header1;
    maps.general.headerLine2 = maps.setPoint.headerLine2 = header2;

    while (lines.next(line)) {
        const int type = mapLineTagType(line);
        if (type != kGeneralTagType && type != kSetPointTagType) continue;
        const std::size_t comma = line.find(',');
        std::string name(line.substr(0, comma));
        std::string address(line.substr(comma + 1));
        // The last line of a name wins.
        if (type == kGeneralTagType) maps.general.entries[name] = address;
        maps.setPoint.entries[std::move(name)] = std::move(address);
    }
}

}  // namespace kalvo
