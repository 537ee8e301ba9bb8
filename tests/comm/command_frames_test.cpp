// The commands without a message or attribute record: exact frames, and the
// block transfer's cutting of long data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "comm/protocol/block_transfer.h"
#include "comm/protocol/map_data.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/plain_commands.h"
#include "comm/protocol/read_commands.h"
#include "command_test_support.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::hexBytes;

// Holds a factory and not a command, so each test makes its own when it runs.
struct FrameCase {
    const char* name;
    std::function<std::unique_ptr<TVyXCmd>()> make;
    const char* frame;
};

class CommandFrameTest : public ::testing::TestWithParam<FrameCase> {};

// Both builds use the same command object: building must not use up or change its state, or a
// retry would send different bytes.
TEST_P(CommandFrameTest, BuildsExactBytesEveryTime) {
    auto command = GetParam().make();
    const Bytes expected = hexBytes(GetParam().frame);
    EXPECT_EQ(test::built(*command), expected);
    // The link builds again for its retry.
    EXPECT_EQ(test::built(*command), expected);
}

// Each byte equals its offset, so a frame shows which range it carries. Block commands read their
// data when built, so the bytes have to outlive the factories that refer to them.
const Bytes kHundred = [] {
    Bytes bytes(100);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}();

// A frame is AA, the length of all that follows, 10 01, the command code, the payload and two
// check bytes. In the full block 0x3B is 59: the 50 data bytes, three for sequence, phase and
// count, and six around them. The sequence 300 is 0x12C, of which 2C is sent.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandFrameTest,
    ::testing::Values(
        FrameCase{"StatusId", [] { return std::make_unique<TVyStatusIdCmd>(); },
                  "AA 06 10 01 12 B8 65"},
        FrameCase{"ClearMemory", [] { return std::make_unique<TVyClrMemCmd>(); },
                  "AA 06 10 01 0B A0 E6"},
        FrameCase{"ReadSystemAttributes", [] { return std::make_unique<TVyReadSysAttrCmd>(); },
                  "AA 06 10 01 B8 18 71"},
        FrameCase{"ReadPlcAttributes", [] { return std::make_unique<TVyReadPlcAttrCmd>(); },
                  "AA 06 10 01 BB 7B 41"},
        FrameCase{"Restart", [] { return std::make_unique<TVyRestartCmd>(); },
                  "AA 06 10 01 BE DE 11"},
        FrameCase{"ReadMessageStart",
                  [] { return std::make_unique<TVyReadMsgCmd>(read_kind::Start, 0); },
                  "AA 08 10 01 B4 00 01 B2 4D"},
        FrameCase{"ReadMessageAtIndex",
                  [] { return std::make_unique<TVyReadMsgCmd>(read_kind::Message, 5); },
                  "AA 08 10 01 B4 05 00 66 A2"},
        FrameCase{"ReadTagsStart",
                  [] { return std::make_unique<TVyReadTagCmd>(block_phase::Start, 0); },
                  "AA 08 10 01 B6 00 01 D2 23"},
        // Counters travel as their low byte.
        FrameCase{"ReadTagsSequenceLowByte",
                  [] { return std::make_unique<TVyReadTagCmd>(block_phase::Data, 300); },
                  "AA 08 10 01 B6 2C 00 78 70"},
        FrameCase{
            "WriteTagsFullBlock",
            [] { return std::make_unique<TVyWriteTagCmd>(block_phase::Data, kHundred, 1, 0, 50); },
            "AA 3B 10 01 B7 01 00 32 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 "
            "11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F 20 21 22 23 24 25 26 27 28 29 "
            "2A 2B 2C 2D 2E 2F 30 31 F8 97"},
        FrameCase{"LoadPlcEmptyLastBlock",
                  [] {
                      // Start and end are both 100, the size of the data: an empty range at the
                      // very end is valid and gives a count of 0.
                      return std::make_unique<TVyLoadPlcCmd>(block_phase::Last, kHundred, 3, 100,
                                                             100);
                  },
                  "AA 09 10 01 BA 03 02 00 51 3D"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlockCommandTest, TheThreeBlockCommandsDifferOnlyInTheirCode) {
    const Bytes data{1, 2, 3};
    TVyLoadPlcCmd driver(block_phase::Last, data, 7, 0, 3);
    TVyWriteTagCmd tags(block_phase::Last, data, 7, 0, 3);
    TVyLoadExecCmd firmware(block_phase::Last, data, 7, 0, 3);
    Bytes a = test::built(driver), b = test::built(tags), c = test::built(firmware);
    EXPECT_EQ(a[4], command_code::LoadPlcDriver);
    EXPECT_EQ(b[4], command_code::WriteTags);
    EXPECT_EQ(c[4], command_code::LoadFirmware);
    // The slice leaves out the five bytes up to the code and the two check bytes. What remains is
    // sequence 7, phase 2 for the last block, count 3 and the data.
    EXPECT_EQ(Bytes(a.begin() + 5, a.end() - 2), Bytes({7, 2, 3, 1, 2, 3}));
    EXPECT_EQ(Bytes(b.begin() + 5, b.end() - 2), Bytes(a.begin() + 5, a.end() - 2));
    EXPECT_EQ(Bytes(c.begin() + 5, c.end() - 2), Bytes(a.begin() + 5, a.end() - 2));
}

TEST(BlockCommandTest, ReadsTheDataWhenBuiltNotWhenMade) {
    // The command refers to this buffer and does not copy it, so the buffer must live until the
    // last build. Offset 9 of the frame is the second data byte, behind five bytes of head and
    // three of block header.
    Bytes data{1, 2};
    TVyWriteTagCmd command(block_phase::Last, data, 1, 0, 2);
    data[1] = 9;
    EXPECT_EQ(test::built(command)[9], 9);
}

TEST(BlockCommandTest, RefusesARangeOutsideItsDataOrLongerThanABlock) {
    const Bytes data(120);
    // In turn: 51 bytes, one over the block size; an end past the 120 bytes; an end before its
    // start. The range from 70 to 120 is allowed, being exactly 50 bytes and ending where the data
    // ends.
    EXPECT_THROW(TVyLoadPlcCmd(block_phase::Data, data, 1, 0, 51), std::out_of_range);
    EXPECT_THROW(TVyLoadPlcCmd(block_phase::Data, data, 1, 100, 121), std::out_of_range);
    EXPECT_THROW(TVyLoadPlcCmd(block_phase::Data, data, 1, 60, 50), std::out_of_range);
    EXPECT_NO_THROW(TVyLoadPlcCmd(block_phase::Data, data, 1, 70, 120));
}

// Data blocks are always full, and the last block takes what is left over, 0 to 49 bytes. As 100
// divides evenly by 50, nothing is left, but the last block is still sent because its phase ends
// the transfer.
TEST(BlockPlanTest, HundredBytesAreTwoFullBlocksAndAnEmptyLastOne) {
    const std::vector<TVyBlock> expected{
        {block_phase::Start, 0, 0, 0},
        {block_phase::Data, 1, 0, 50},
        {block_phase::Data, 2, 50, 100},
        {block_phase::Last, 3, 100, 100},
    };
    EXPECT_EQ(planBlockTransfer(100), expected);
}

TEST(BlockPlanTest, NoDataIsAStartAndAnEmptyLastBlock) {
    const std::vector<TVyBlock> expected{{block_phase::Start, 0, 0, 0},
                                         {block_phase::Last, 1, 0, 0}};
    EXPECT_EQ(planBlockTransfer(0), expected);
}

TEST(BlockPlanTest, ADriverImageOf32768BytesWrapsItsSequenceNumbers) {
    // 32768 is 655 times 50 plus 18, so there are 655 data blocks between the start and a last
    // block of 18 bytes.
    const auto blocks = planBlockTransfer(32768);
    ASSERT_EQ(blocks.size(), 1u + 655u + 1u);
    std::size_t dataBlocks = 0;
    std::size_t covered = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].sequence, i % 256) << "frame " << i;
        // Each block starts where the one before it ended, so together they cover the data without
        // gap or overlap; the start block is the empty range at 0.
        EXPECT_EQ(blocks[i].start, covered) << "frame " << i;
        covered = blocks[i].end;
        if (blocks[i].phase == block_phase::Data) {
            ++dataBlocks;
            EXPECT_EQ(blocks[i].count(), 50u);
        }
    }
    EXPECT_EQ(dataBlocks, 655u);
    EXPECT_EQ(covered, 32768u);
    // Data block 255 is followed by data block 0.
    EXPECT_EQ(blocks[255].sequence, 255);
    // Sequence 0 first belonged to the start block and here belongs to data, so the phase, not the
    // number, tells a start.
    EXPECT_EQ(blocks[256].sequence, 0);
    EXPECT_EQ(blocks[256].phase, block_phase::Data);
    // The last block is frame 656, and 656 less two rounds of 256 is 144.
    const TVyBlock last{block_phase::Last, 144, 32750, 32768};
    EXPECT_EQ(blocks.back(), last);
    EXPECT_EQ(blocks.back().count(), 18u);
}

TEST(BlockPlanTest, MapDataWithoutAddressesIsOneStartAndOneLastFrame) {
    // Even an empty list has its three header bytes: a count of 0 and the encoded length. They are
    // fewer than 50, so the last block carries them.
    const Bytes map = encodeMapData({}, 6);
    EXPECT_EQ(map, Bytes({0, 0, 6}));
    const auto blocks = planBlockTransfer(map.size());
    ASSERT_EQ(blocks.size(), 2u);
    TVyWriteTagCmd start(blocks[0], map);
    TVyWriteTagCmd last(blocks[1], map);
    EXPECT_EQ(test::built(start), hexBytes("AA 09 10 01 B7 00 01 00 D4 08"));
    EXPECT_EQ(test::built(last), hexBytes("AA 0C 10 01 B7 01 02 03 00 00 06 5A E2"));
}

TEST(BlockPayloadTest, DecodesWhatACommandCarriesAndRefusesAShortCount) {
    const Bytes data{9, 8, 7, 6};
    TVyLoadExecCmd command(block_phase::Data, data, 42, 1, 4);
    const Bytes frame = test::built(command);
    // Cuts off the five bytes before the payload and the two check bytes after it, seven in all.
    const auto decoded = decodeBlockPayload(std::span(frame).subspan(5, frame.size() - 7));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->sequence, 42);
    EXPECT_EQ(decoded->phase, block_phase::Data);
    // The end of a range is exclusive: 1 to 4 takes the bytes at offsets 1, 2 and 3.
    EXPECT_EQ(Bytes(decoded->data.begin(), decoded->data.end()), Bytes({8, 7, 6}));

    // The third byte promises five data bytes but four follow. The shorter input after it ends
    // before the count.
    const Bytes claimsFive{1, 0, 5, 1, 2, 3, 4};
    EXPECT_FALSE(decodeBlockPayload(claimsFive));
    EXPECT_FALSE(decodeBlockPayload(Bytes{1, 0}));
}

// The size must be exactly two: a byte too many is refused just as one too few, not ignored.
TEST(ReadRequestTest, DecodesBothBytesOfARequestOnly) {
    const auto request = decodeReadRequest(Bytes{7, 1});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->first, 7);
    EXPECT_EQ(request->second, 1);
    EXPECT_FALSE(decodeReadRequest(Bytes{7}));
    EXPECT_FALSE(decodeReadRequest(Bytes{7, 1, 0}));
}

}  // namespace
}  // namespace kalvo
