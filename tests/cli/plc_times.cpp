#include "plc_times.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace kalvo::test {
namespace {

// The Modbus plug-ins' attribute block: its length and where the two times
// stand in it.
constexpr std::size_t kAttributeCount = 46;
constexpr std::size_t kTimeoutByte = 43;
constexpr std::size_t kPollTimeByte = 44;

}  // namespace

// A project file ends with the attribute count, the attribute bytes, the
// tag-name flag and, with the flag set, the map's path: one line each.
std::string withPlcTimes(const std::string& source, const std::string& folder, int timeoutTenths,
                         int pollTenths) {
    std::ifstream in(source, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const std::string lineEnd = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(lineEnd, at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + lineEnd.size();
    }
    const bool mapNamed = !lines.empty() && lines.back() != "0";
    const std::size_t flag = lines.size() - (mapNamed ? 2 : 1);
    const bool found = lines.size() > kAttributeCount + 3 && lines[flag] == (mapNamed ? "1" : "0") &&
                       lines[flag - kAttributeCount - 1] == std::to_string(kAttributeCount);
    if (!found) {
        ADD_FAILURE() << source << " holds no Modbus attribute block at its end";
        return {};
    }
    const std::size_t first = flag - kAttributeCount;
    lines[first + kTimeoutByte] = std::to_string(timeoutTenths);
    lines[first + kPollTimeByte] = std::to_string(pollTenths);

    const std::string copy =
        (std::filesystem::path(folder) / std::filesystem::path(source).filename()).string();
    std::ofstream out(copy, std::ios::binary);
    for (const std::string& line : lines) out << line << lineEnd;
    return copy;
}

}  // namespace kalvo::test
