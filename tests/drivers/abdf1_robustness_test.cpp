// Hostile texts and descriptors: every call answers, nothing is written past the
// host's buffers, refusals leave the descriptor alone and the text as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "loaded_plugin.h"
#include "message_capture.h"

namespace kalvo::test {
namespace {

const char* const kPlugins[] = {"Orvane", "Pellix", "Surrat"};
// The guard value is non-zero, so a stray terminator written past the end shows up as well as
// stray text.
constexpr std::size_t kCanary = 32;
constexpr char kCanaryByte = '\x5A';

// Joins fixed texts, one string of 255 different bytes and 140 variants with one delimiter
// inserted. Some variants repeat, as a ':' put before or after a ':' gives the same text.
std::vector<std::string> nastyTexts() {
    // The \xd1 literal is split because a hex escape would take in the 7 after it as another
    // digit.
    std::vector<std::string> texts = {
        "",
        "N",
        "-",
        "--",
        ":::",
        "///",
        "...",
        ":/.",
        "-:/.-",
        "5-",
        "5--N7:0",
        "N7:0/",
        "T4:0.",
        "B3/",
        "B3/-1",
        "N7:0/ 1",
        " N7:0",
        "N7:0 ",
        "N\t7:0",
        "\xd1"
        "7:0",
        "\xff\xfe\xfd\xfc",
        "N7:\xff",
        "T4:0.\xe9N",
        "B3/65535",
        "B3/65536",
        "B3/99999999999",
        "99-N7:0",
        "31-O:1/1",
        "31-I:377/17",
        std::string(1000, 'A'),
        std::string(1000, '-'),
        std::string(1000, ':'),
        "1-" + std::string(998, 'N'),
        "N7:" + std::string(997, '9'),
    };
    std::string everyByte;
    // Starts at 1 because a zero byte would end the C string early.
    for (int c = 1; c < 256; ++c) everyByte.push_back(static_cast<char>(c));
    texts.push_back(everyByte);
    // Every delimiter at every position of a few good addresses.
    for (const std::string base : {"N7:10/3", "T4:0.ACC", "5-B3:1/2", "I:010/03"}) {
        for (std::size_t at = 0; at <= base.size(); ++at) {
            for (const char delimiter : {':', '/', '.', '-'}) {
                std::string text = base;
                text.insert(at, 1, delimiter);
                texts.push_back(text);
            }
        }
    }
    return texts;
}

class Abdf1Robustness : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        plugin_ = std::make_unique<LoadedPlugin>(GetParam());
        ASSERT_TRUE(plugin_->isLoaded()) << plugin_->errorString().toStdString();
    }
    std::unique_ptr<LoadedPlugin> plugin_;
};

TEST_P(Abdf1Robustness, NastyTextsAreAnsweredSafely) {
    MessageCapture capture;
    for (const std::string& text : nastyTexts()) {
        SCOPED_TRACE(::testing::PrintToString(text));
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        // Text, terminator and guard bytes share one vector, so one comparison finds both an
        // edited text and a write behind it.
        buffer.insert(buffer.end(), kCanary, kCanaryByte);
        const std::vector<char> before = buffer;
        PLC_ADDRESS_INFO info;
        // The pattern makes a field set to zero visible in the memcmp below. The pointer is then
        // nulled, so a non-null one after success comes from the plug-in.
        std::memset(&info, 0xA5, sizeof info);
        info.encodedAddress = nullptr;
        const PLC_ADDRESS_INFO untouched = info;
        // Cleared per text, so the count below belongs to this call alone.
        capture.clear();

        const bool ok = plugin_->validate(&info, buffer.data(), 0, 5, 0, 0) != 0;

        EXPECT_EQ(buffer, before) << "text and what follows it must be as they were";
        if (!ok) {
            EXPECT_EQ(capture.messages.size(), 1u);
            EXPECT_EQ(0, std::memcmp(&info, &untouched, sizeof info));
            continue;
        }
        ASSERT_NE(info.encodedAddress, nullptr);
        std::string out;
        EXPECT_TRUE(plugin_->rebuildText(info, out));
        EXPECT_FALSE(out.empty());
        // The caller owns the block of an accepted text; a refusal left the pointer null, so there
        // was nothing to free.
        std::free(info.encodedAddress);
    }
}

// A small deterministic generator, so a failure names a reproducible block.
std::uint32_t nextRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // Drops the low eight bits, which in a generator modulo 2^32 repeat after at most 256 steps.
    return state >> 8;
}

TEST_P(Abdf1Robustness, AnyEncodedBlockRebuildsWithinTheBuffer) {
    MessageCapture capture;
    const bool pellix = std::string(GetParam()) == "Pellix";
    const bool surrat = std::string(GetParam()) == "Surrat";
    std::uint32_t state = 12345;
    for (int round = 0; round < 20000; ++round) {
        std::array<std::uint8_t, 7> block;
        for (auto& byte : block) byte = static_cast<std::uint8_t>(nextRandom(state));
        // Bias towards blocks that are nearly valid, where the interesting paths are.
        if (round % 2 == 0) {
            // Round 0 meets all the conditions and gives 0xFF, n, 1, n, 1, a random byte and 0xFF,
            // with n from 0 to 9; round 2 meets none of them.
            block[0] = round % 8 == 0 ? 0xFF : block[0] % 40;
            block[1] %= 10;
            block[2] = round % 5 == 0 ? 1 : 0;
            // Uses the second byte after its reduction above, so the order matters.
            block[3] = round % 3 == 0 ? block[1] : block[3];
            block[4] = round % 7 == 0 ? 1 : 0;
            block[6] = round % 4 == 0 ? 0xFF : block[6] % 20;
        }
        SCOPED_TRACE(::testing::PrintToString(block));
        std::array<std::uint8_t, 7> copy = block;
        PLC_ADDRESS_INFO info{};
        info.encodedAddress = copy.data();
        std::vector<char> out(PLC_REBUILD_BUFFER_SIZE + kCanary, kCanaryByte);
        std::vector<char> spare(PLC_REBUILD_BUFFER_SIZE + kCanary, '\0');
        capture.clear();

        const bool ok = plugin_->rebuild(&info, out.data(), spare.data()) != 0;

        ASSERT_EQ(copy, block) << "the encoded block is read only";
        for (std::size_t i = PLC_REBUILD_BUFFER_SIZE; i < out.size(); ++i) {
            ASSERT_EQ(out[i], kCanaryByte) << "written past the output buffer";
        }
        ASSERT_TRUE(std::all_of(spare.begin(), spare.end(), [](char c) { return c == 0; }));
        // out began full of non-zero bytes, so a missing terminator gives the full buffer size
        // here and fails the next check.
        const std::string text(out.data(), strnlen(out.data(), PLC_REBUILD_BUFFER_SIZE));
        ASSERT_LT(text.size(), std::size_t{PLC_REBUILD_BUFFER_SIZE});
        if (!ok) {
            ASSERT_EQ(text, "");
            ASSERT_EQ(capture.messages.size(), 1u);
            continue;
        }
        // What a plug-in renders, it reads back to the same address.
        const bool io = block[1] <= 1;
        // A second byte of 0 or 1 is read back for Surrat alone; the other two stop here.
        if (io && !surrat) continue;
        OwnedAddressInfo again;
        ASSERT_TRUE(plugin_->validateText(text, again.info)) << text;
        std::array<std::uint8_t, 7> expected = block;
        // Except for Pellix, the first byte is expected back as 0xFF, whatever it was.
        if (!pellix) expected[0] = 0xFF;
        const bool subElements = block[1] >= 4 && block[1] <= 6;
        // A last byte of 18 is expected back as 0xFF after a second byte of 3, but as 18 after 4,
        // 5 or 6.
        if (!subElements && block[6] > 15) expected[6] = 0xFF;
        ASSERT_EQ(0, std::memcmp(again.info.encodedAddress, expected.data(), 7)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Plugins, Abdf1Robustness, ::testing::ValuesIn(kPlugins));

}  // namespace
}  // namespace kalvo::test
