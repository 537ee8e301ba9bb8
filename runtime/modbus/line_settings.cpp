/*
 * Turns a project's PLC attribute bytes into the settings of the serial line and the poll. Each
 * byte is looked up by its layout offset, with the layout's default where the array is too short,
 * and a code is brought into its enumeration's range before it picks a table entry.
 */
#include "runtime/modbus/line_settings.h"

#include <algorithm>
#include <array>
#include <string>

#include "dexmor/baud_table.h"
#include "drivers/kit/layout_c.h"

namespace kalvo {
namespace {

namespace layout = drivers::layout_c;

constexpr int kLowestSlave = 1;
constexpr int kHighestSlave = 247;
// Indexed by the per-message code: code 0 gives 4 registers, code 3 gives 64.
constexpr std::array<int, 4> kRegistersPerCode{4, 16, 32, 64};
constexpr std::array<int, 4> kCoilsPerCode{8, 16, 32, 64};
constexpr std::array<char, 3> kParityLetters{'N', 'O', 'E'};  // PARITY_ENUM order
constexpr std::chrono::milliseconds kTenth{100};

// A byte that is present wins even when its value is out of range; the default counts only past
// the end, and an offset without an entry gives 0.
std::uint8_t byteAt(const std::vector<std::uint8_t>& attributes, std::uint16_t offset) {
    if (offset < attributes.size()) return attributes[offset];
    for (const drivers::AttributeEntry& entry : layout::kEntries) {
        if (entry.offset == offset) return entry.defaultValue;
    }
    return 0;
}

// Dexmor's byte-to-enumeration rule: a valid code is itself, any other the fallback.
unsigned codeOr(std::uint8_t code, unsigned highest, unsigned fallback) {
    return code <= highest ? code : fallback;
}

}  // namespace

ModbusLineSettings lineSettingsFrom(const std::vector<std::uint8_t>& attributes) {
    auto at = [&attributes](std::uint16_t offset) { return byteAt(attributes, offset); };
    ModbusLineSettings settings;
    const int slave = at(layout::kSlaveNumber);
    // A number outside 1 to 247, such as 0 or 248, leaves the struct's initial slave 1 in place.
    if (slave >= kLowestSlave && slave <= kHighestSlave) settings.slave = slave;
    settings.baud = std::stoi(dexmor::kBaudTexts[codeOr(at(layout::kBaud), BAUD_38400, BAUD_9600)]);
    settings.parity = kParityLetters[codeOr(at(layout::kParity), PARITY_EVEN, PARITY_NONE)];
    settings.stopBits = codeOr(at(layout::kStop), STOP_TWO, STOP_ONE) == STOP_TWO ? 2 : 1;
    // The dialog asks for at least one tenth; a file may hold 0 all the same.
    settings.timeout = kTenth * std::max<int>(1, at(layout::kTimeout));
    // Unlike the time-out, 0 is kept here: it means no pause between polls.
    settings.pollTime = kTenth * at(layout::kPollTime);
    settings.registersPerRequest =
        kRegistersPerCode[codeOr(at(layout::kRegisters), layout::kHighestPerMessageCode, 0)];
    settings.bitsPerRequest =
        kCoilsPerCode[codeOr(at(layout::kCoils), layout::kHighestPerMessageCode, 0)];
    return settings;
}

}  // namespace kalvo
