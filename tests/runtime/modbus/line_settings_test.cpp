// The line settings and the PLC choice a real-PLC test run takes from the
// project's attribute bytes, against the plug-ins' own files and Dexmor.
#include "runtime/modbus/line_settings.h"

#include <gtest/gtest.h>

#include "dexmor/baud_table.h"
#include "dexmor/dexmor.h"
#include "drivers/kit/layout_c.h"
#include "model/project_plc.h"
#include "plugin_encodings.h"
#include "runtime/modbus/modbus_dialect.h"

namespace kalvo {
namespace {

using namespace std::chrono_literals;
namespace layout = drivers::layout_c;

// Both plug-ins' default files have to decode to the same settings, so one list of expected values
// serves for the two.
TEST(LineSettings, ThePluginsDefaultFileGivesThePanelsDefaults) {
    for (const char* plugin : {"Tavlin", "Korvo"}) {
        SCOPED_TRACE(plugin);
        const ModbusLineSettings settings = lineSettingsFrom(test::defaultAttributes(plugin));
        EXPECT_EQ(settings.slave, 1);
        EXPECT_EQ(settings.baud, 9600);
        EXPECT_EQ(settings.parity, 'E');
        EXPECT_EQ(settings.stopBits, 1);
        EXPECT_EQ(settings.timeout, 3000ms);
        EXPECT_EQ(settings.pollTime, 0ms);
        EXPECT_EQ(settings.registersPerRequest, 64);
        EXPECT_EQ(settings.bitsPerRequest, 64);
    }
}

// An expect function that does nothing says the byte is not accepted and the default stays, as
// with slave 0, which still gives slave 1.
struct ByteCase {
    const char* what;
    std::uint16_t offset;
    std::uint8_t byte;
    // The settings with only that byte changed from the defaults.
    void (*expect)(ModbusLineSettings&);
};

// Stray codes do not all lead to the default: a stray parity code gives none although the default
// is even, and a stray register code gives 4 although the default is 64. Times count in tenths of
// a second, so 5 is 500 ms and 255 is 25.5 s, while a time-out of 0 is raised to 100 ms.
const ByteCase kByteCases[] = {
    {"slave 17", layout::kSlaveNumber, 17, [](ModbusLineSettings& s) { s.slave = 17; }},
    {"slave 247", layout::kSlaveNumber, 247, [](ModbusLineSettings& s) { s.slave = 247; }},
    {"slave 0 is no slave", layout::kSlaveNumber, 0, [](ModbusLineSettings&) {}},
    {"slave 248 is no slave", layout::kSlaveNumber, 248, [](ModbusLineSettings&) {}},
    {"2400 baud", layout::kBaud, BAUD_2400, [](ModbusLineSettings& s) { s.baud = 2400; }},
    {"19200 baud", layout::kBaud, BAUD_19200, [](ModbusLineSettings& s) { s.baud = 19200; }},
    {"a stray baud code", layout::kBaud, 9, [](ModbusLineSettings&) {}},
    {"no parity", layout::kParity, PARITY_NONE, [](ModbusLineSettings& s) { s.parity = 'N'; }},
    {"odd parity", layout::kParity, PARITY_ODD, [](ModbusLineSettings& s) { s.parity = 'O'; }},
    {"a stray parity code", layout::kParity, 3, [](ModbusLineSettings& s) { s.parity = 'N'; }},
    {"two stop bits", layout::kStop, STOP_TWO, [](ModbusLineSettings& s) { s.stopBits = 2; }},
    {"a stray stop code", layout::kStop, 2, [](ModbusLineSettings&) {}},
    {"time-out 0.5 s", layout::kTimeout, 5, [](ModbusLineSettings& s) { s.timeout = 500ms; }},
    {"time-out 0 is a tenth", layout::kTimeout, 0,
     [](ModbusLineSettings& s) { s.timeout = 100ms; }},
    {"poll 25.5 s", layout::kPollTime, 255, [](ModbusLineSettings& s) { s.pollTime = 25500ms; }},
    {"4 registers", layout::kRegisters, 0,
     [](ModbusLineSettings& s) { s.registersPerRequest = 4; }},
    {"32 registers", layout::kRegisters, 2,
     [](ModbusLineSettings& s) { s.registersPerRequest = 32; }},
    {"a stray register code", layout::kRegisters, 4,
     [](ModbusLineSettings& s) { s.registersPerRequest = 4; }},
    {"16 coils", layout::kCoils, 1, [](ModbusLineSettings& s) { s.bitsPerRequest = 16; }},
    {"8 coils", layout::kCoils, 0, [](ModbusLineSettings& s) { s.bitsPerRequest = 8; }},
};

// A setting added to ModbusLineSettings has to be added here too, or the byte cases would pass
// without looking at it.
bool sameSettings(const ModbusLineSettings& a, const ModbusLineSettings& b) {
    return a.slave == b.slave && a.baud == b.baud && a.parity == b.parity &&
           a.stopBits == b.stopBits && a.timeout == b.timeout && a.pollTime == b.pollTime &&
           a.registersPerRequest == b.registersPerRequest && a.bitsPerRequest == b.bitsPerRequest;
}

TEST(LineSettings, EachAttributeByteReachesItsSetting) {
    const std::vector<std::uint8_t> defaults = test::defaultAttributes("Tavlin");
    // The offsets below index the vector unchecked, so a shorter file must end the test here.
    ASSERT_EQ(defaults.size(), layout::kFileLength);
    for (const ByteCase& c : kByteCases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> attributes = defaults;
        attributes[c.offset] = c.byte;
        // The expectation starts from the decoded defaults and all eight settings are compared, so
        // a byte that also disturbs a second setting fails the case.
        ModbusLineSettings expected = lineSettingsFrom(defaults);
        c.expect(expected);
        EXPECT_TRUE(sameSettings(lineSettingsFrom(attributes), expected));
    }
}

// One pass over the 256 byte values checks baud, parity and stop bits together, by putting the
// same byte at the three offsets and asking Dexmor's own conversions what each should be.
TEST(LineSettings, EveryByteDecodesAsDexmorDecodesIt) {
    std::vector<std::uint8_t> attributes = test::defaultAttributes("Korvo");
    ASSERT_EQ(attributes.size(), layout::kFileLength);
    const CDexmor dexmor;
    // Indexed by Dexmor's parity code, so the letters must keep the order none, odd, even.
    const char parityLetters[] = {'N', 'O', 'E'};
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
    // end.
    for (int code = 0; code <= 255; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        attributes[layout::kBaud] = attributes[layout::kParity] = attributes[layout::kStop] = byte;
        const ModbusLineSettings settings = lineSettingsFrom(attributes);
        // Dexmor's table holds the baud rates as texts, so the number is turned into text for the
        // comparison.
        EXPECT_EQ(std::to_string(settings.baud),
                  dexmor::kBaudTexts[dexmor.ConvertUnsignedChartoBaudEnum(byte)])
            << code;
        EXPECT_EQ(settings.parity, parityLetters[dexmor.ConvertUnsignedChartoParityEnum(byte)])
            << code;
        EXPECT_EQ(settings.stopBits, dexmor.ConvertUnsignedChartoStopEnum(byte) == STOP_TWO ? 2 : 1)
            << code;
    }
}

// An empty block is the extreme case: it has to give the same settings as the complete default
// file, not zeros.
TEST(LineSettings, AShortAttributeBlockReadsAsTheDefaults) {
    EXPECT_TRUE(
        sameSettings(lineSettingsFrom({}), lineSettingsFrom(test::defaultAttributes("Tavlin"))));
}

TEST(ModbusDialect, OnlyTheModbusPluginsPlcsAreReachable) {
    struct Case {
        const char* plugin;
        std::optional<ModbusDialect> dialect;
    };
    for (const Case& c : {Case{"Tavlin", ModbusDialect::Tavlin},
                          Case{"Korvo", ModbusDialect::Korvo}, Case{"Orvane", std::nullopt},
                          Case{"Pellix", std::nullopt}, Case{"Surrat", std::nullopt}}) {
        SCOPED_TRACE(c.plugin);
        // The name stays empty, so the attribute bytes alone have to decide the dialect.
        TVyProjectPlc plc;
        plc.attributes = test::defaultAttributes(c.plugin);
        EXPECT_EQ(modbusDialectOf(plc), c.dialect);
        EXPECT_EQ(reachableOverModbus(plc), c.dialect.has_value());
    }
    // A PLC without attribute bytes has no dialect either and must not count as reachable.
    EXPECT_FALSE(reachableOverModbus(TVyProjectPlc{}));
}

TEST(ModbusDialect, ADf1ProjectIsToldWhatItsPlcIs) {
    TVyProjectPlc plc;
    // The text quotes this name unchanged and adds the full stop itself, so the name carries none.
    plc.name = "Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A";
    plc.attributes = test::defaultAttributes("Orvane");
    EXPECT_EQ(notModbusText(plc),
              "Test Run on a real PLC speaks Modbus RTU; this project's PLC is Allen-Bradley SLC "
              "500 DF1(Full Duplex) - Rev A.");
}

}  // namespace
}  // namespace kalvo
