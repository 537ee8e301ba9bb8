// Hostile texts and descriptors through the real Korvo plug-in: every call
// answers, nothing is written past the text's terminator or the host's 200-byte
// buffer, refusals leave the descriptor alone, and every accepted address
// survives the host's round trip through its normal form.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "loaded_plugin.h"
#include "message_capture.h"

namespace kalvo::test {
namespace {

// Guard bytes placed behind each buffer. Their value is not zero, so even a single stray
// terminator written too far is noticed.
constexpr std::size_t kCanary = 32;
constexpr char kCanaryByte = '\x5A';

// Builds the inputs in three parts: fixed texts with missing parts, signs, overflowing numbers and
// extreme lengths, then one text of all byte values, then good addresses with one delimiter too
// many.
std::vector<std::string> hostileTexts() {
    std::vector<std::string> texts = {
        "",
        "-",
        "--",
        ",",
        ",,,",
        ",-,",
        "0-",
        "0--",
        "0-C-",
        "-0-C1",
        "0-C 1",
        "0-C+1",
        " -C1",
        "\t0-C1",
        "0-C\xff",
        "\xff\xfe\xfd\xfc",
        ",,,,,,,,",
        "x,5,12,-",
        "x,-5,12,y",
        "x,5,-12,y",
        "x,5,0x10,y",
        "x,5,4294967296,y",
        "x,5,99999999999999999999,y",
        "99999999999999999999-C1",
        "0-C99999",
        "0-C00001",
        "247-N65535",
        "247-FP65535",
        "247-I65535",
        std::string(255, ','),
        std::string(256, ','),
        std::string(1000, '-'),
        std::string(1000, '9'),
        "0-" + std::string(253, 'C'),
        "0-C" + std::string(252, '0') + "1",
        std::string(252, '0') + "0-C1",
    };
    std::string everyByte;
    // Starts at 1 because a zero byte would end the text; the result is 255 characters long.
    for (int c = 1; c < 256; ++c) everyByte.push_back(static_cast<char>(c));
    texts.push_back(everyByte);
    // Every delimiter at every position of a few good addresses.
    for (const std::string base : {"x,5,12,y", "0-C12", "12-FP100", "Tag,7,2047,0"}) {
        // Runs up to and including the length, so the delimiter is also appended: "0-C12" gives
        // ",0-C12" at position 0 and "0-C12," at 5. The four addresses yield 37 positions and 111
        // texts.
        for (std::size_t at = 0; at <= base.size(); ++at) {
            for (const char delimiter : {',', '-', ' '}) {
                std::string text = base;
                text.insert(at, 1, delimiter);
                texts.push_back(text);
            }
        }
    }
    return texts;
}

class KorvoRobustness : public ::testing::Test {
  protected:
    void SetUp() override {
        plugin_ = std::make_unique<LoadedPlugin>("Korvo");
        ASSERT_TRUE(plugin_->isLoaded()) << plugin_->errorString().toStdString();
    }

    // ReBuildAddress into the host's 200-byte buffers, each followed by a canary.
    bool rebuildGuarded(PLC_ADDRESS_INFO& info, std::string& out) {
        // Each buffer is the host's 200 bytes, zeroed below, plus 32 guard bytes. The zeroes match
        // what the host passes, and they leave the text empty if the plug-in writes nothing.
        std::vector<char> buffer(PLC_REBUILD_BUFFER_SIZE + kCanary, kCanaryByte);
        std::vector<char> spare(PLC_REBUILD_BUFFER_SIZE + kCanary, kCanaryByte);
        std::fill_n(buffer.begin(), PLC_REBUILD_BUFFER_SIZE, '\0');
        std::fill_n(spare.begin(), PLC_REBUILD_BUFFER_SIZE, '\0');
        const std::vector<char> spareBefore = spare;
        const bool ok = plugin_->rebuild(&info, buffer.data(), spare.data()) != 0;
        for (std::size_t i = PLC_REBUILD_BUFFER_SIZE; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer[i], kCanaryByte) << "byte " << i << " after the output buffer";
        }
        EXPECT_EQ(spare, spareBefore) << "the second buffer is never written";
        // No length is returned, so the text is read up to its terminator, which has to lie inside
        // the host's part of the buffer.
        EXPECT_NE(std::memchr(buffer.data(), '\0', PLC_REBUILD_BUFFER_SIZE), nullptr);
        out.assign(buffer.data());
        return ok;
    }

    std::unique_ptr<LoadedPlugin> plugin_;
    MessageCapture capture_;
};

TEST_F(KorvoRobustness, HostileTextsAreAnsweredSafely) {
    for (const std::string& text : hostileTexts()) {
        // Escaped and cut to 60 characters, because some texts hold unprintable bytes and some are
        // 1000 characters long.
        SCOPED_TRACE(::testing::PrintToString(text.substr(0, 60)));
        // The plug-in gets a writable copy, as it may split the text in place. The guard bytes
        // start right behind the terminator.
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        buffer.insert(buffer.end(), kCanary, kCanaryByte);
        PLC_ADDRESS_INFO info;
        // A known pattern in the whole record lets the memcmp below notice a write to any field.
        // The pointer is set to null so that a non-null value afterwards must come from the
        // plug-in.
        std::memset(&info, 0xA5, sizeof info);
        info.encodedAddress = nullptr;
        const PLC_ADDRESS_INFO untouched = info;
        capture_.clear();

        const bool ok = plugin_->validate(&info, buffer.data(), 0, 5, 0, 0) != 0;

        // Terminators may replace delimiters, but nothing past the text's own changes.
        EXPECT_EQ(buffer[text.size()], '\0');
        for (std::size_t i = text.size() + 1; i < buffer.size(); ++i) {
            ASSERT_EQ(buffer[i], kCanaryByte) << "byte " << i << " after the text";
        }
        if (!ok) {
            EXPECT_FALSE(capture_.messages.empty()) << "a refusal says why";
            // The block pointer is part of this comparison and must still be null, so there is
            // nothing to free on this path.
            EXPECT_EQ(0, std::memcmp(&info, &untouched, sizeof info));
            continue;
        }
        ASSERT_NE(info.encodedAddress, nullptr);
        EXPECT_EQ(info.valid, 1);
        std::string out;
        EXPECT_TRUE(rebuildGuarded(info, out));
        EXPECT_FALSE(out.empty());
        // The plug-in allocates the block and the caller owns it. This record is a bare
        // PLC_ADDRESS_INFO, with no destructor to release it.
        std::free(info.encodedAddress);
    }
}

TEST_F(KorvoRobustness, EveryKindOfBadDescriptorIsAnsweredWithinTheBuffer) {
    // Station 247 is the highest valid slave, so 247 and 248 stand on either side of the limit;
    // the register list likewise steps across 2048, 4096 and 8192.
    const std::uint8_t stations[] = {0, 1, 99, 247, 248, 255};
    const std::uint16_t registers[] = {0,    1,    2,    2048, 2049,  2050, 4096,
                                       4097, 8192, 8193, 9999, 32768, 65535};
    for (const std::uint8_t station : stations) {
        // Takes tables 0 to 6 one by one and then 56, 106, 156 and 206, which makes 1716
        // descriptors with all stations, registers and bits.
        for (int table = 0; table < 256; table += (table < 6 ? 1 : 50)) {
            for (const std::uint16_t reg : registers) {
                for (const std::uint8_t bit : {0, 255}) {
                    OwnedAddressInfo address;
                    // Has to come from malloc, because OwnedAddressInfo releases it with free.
                    address.info.encodedAddress = static_cast<std::uint8_t*>(std::malloc(5));
                    // Station, table, register with its high byte first, then bit: register 2049
                    // is stored as 8, 1.
                    const std::uint8_t block[5] = {station, static_cast<std::uint8_t>(table),
                                                   static_cast<std::uint8_t>(reg >> 8),
                                                   static_cast<std::uint8_t>(reg & 0xFF), bit};
                    std::memcpy(address.info.encodedAddress, block, sizeof block);
                    capture_.clear();
                    std::string out;
                    const bool ok = rebuildGuarded(address.info, out);
                    SCOPED_TRACE(::testing::Message()
                                 << int{station} << ' ' << table << ' ' << reg << ' ' << int{bit});
                    // Success and a non-empty text go together; a refusal must leave the output
                    // empty.
                    EXPECT_EQ(ok, !out.empty());
                    EXPECT_LE(capture_.messages.size(), 1u) << "at most one message";
                    EXPECT_EQ(0, std::memcmp(address.info.encodedAddress, block, sizeof block));
                    if (ok) {
                        // rfind from position 0 tests for a prefix, so an accepted address begins
                        // with its own station and a dash.
                        EXPECT_EQ(out.rfind(std::to_string(station) + "-", 0), 0u) << out;
                    }
                }
            }
        }
    }
}

// Every tag type over its whole index range, as a map value and as a normal form:
// an accepted address that stays in its type's own Modbus table validates again,
// from its normal form, to the same encoded block. (Large O, I and F indexes run
// into the next table's numbers and rebuild under that table's names.)
TEST_F(KorvoRobustness, AcceptedAddressesSurviveTheRoundTripThroughTheirNormalForm) {
    struct Type {
        int number;
        const char* name;
        std::uint8_t table;
    };
    // Tag type number as used in map values, name as used in normal forms, and the table code
    // expected in the second byte of the block.
    const Type types[] = {{1, "I", 1}, {2, "F", 0}, {4, "O", 0},
                          {5, "C", 3}, {7, "N", 3}, {19, "FP", 3}};
    int roundTrips = 0;
    for (const Type& type : types) {
        // Every index below 9000, then steps of 997 up to 69817, which also reaches numbers too
        // large for a 16-bit register.
        for (std::uint32_t index = 0; index <= 70000; index += (index < 9000 ? 1 : 997)) {
            // The same address in both spellings: type 5 with index 12 gives "t,5,12,0" and
            // "3-C12".
            for (const std::string& text :
                 {"t," + std::to_string(type.number) + "," + std::to_string(index) + ",0",
                  "3-" + std::string(type.name) + std::to_string(index)}) {
                SCOPED_TRACE(text);
                capture_.clear();
                OwnedAddressInfo first;
                // A refusal is a valid answer here as long as a message explains it.
                if (!plugin_->validateText(text, first.info)) {
                    ASSERT_FALSE(capture_.messages.empty());
                    continue;
                }
                std::string normal;
                ASSERT_TRUE(plugin_->rebuildText(first.info, normal));
                // Registers without a name rebuild as "<station>-0", which names nothing.
                if (first.info.encodedAddress[1] != type.table ||
                    normal.find_first_of("CFINOP") == std::string::npos) {
                    continue;
                }
                ++roundTrips;
                OwnedAddressInfo second;
                ASSERT_TRUE(plugin_->validateText(normal, second.info)) << normal;
                // All five bytes must agree, so station, table, register and bit survive together.
                EXPECT_EQ(0, std::memcmp(first.info.encodedAddress, second.info.encodedAddress, 5))
                    << normal;
                EXPECT_EQ(first.info.readOnly, second.info.readOnly);
                EXPECT_EQ(first.info.bitAddress, second.info.bitAddress);
            }
        }
    }
    // Refused and skipped texts do not fail the test, so this floor keeps it from passing with
    // hardly any address compared.
    EXPECT_GT(roundTrips, 10000);
}

}  // namespace
}  // namespace kalvo::test
