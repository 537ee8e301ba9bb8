// What a write stores is what a read serves back, through the real command
// and reply classes.
#include <gtest/gtest.h>

#include "comm/protocol/block_transfer.h"
#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_command.h"
#include "comm/protocol/message_reply.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/plain_commands.h"
#include "comm/protocol/plc_attr_command.h"
#include "comm/protocol/plc_attr_reply.h"
#include "comm/protocol/read_commands.h"
#include "comm/protocol/sys_attr_codec.h"
#include "comm/protocol/sys_attr_command.h"
#include "comm/protocol/sys_attr_reply.h"
#include "comm/protocol/tag_reply.h"
#include "model/project.h"
#include "sim_link.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::Outcome;
using test::SimLink;

// Map data of `count` entries with encoded address length `length`.
Bytes mapData(std::uint16_t count, std::uint8_t length) {
    // The header is the count, high byte first, and the address length. Entries of 3 + length
    // bytes follow, so 20 entries of length 5 give 3 + 20 * 8 = 163 bytes.
    Bytes map{static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count & 0xFF),
              length};
    const Bytes entries = test::patternBytes(count * (3u + length), 3);
    map.insert(map.end(), entries.begin(), entries.end());
    return map;
}

// The map data as the read sequence gathers it: a start request, then the
// next block until one says it is the last.
Bytes readMapData(SimLink& sim) {
    Bytes gathered;
    TVyReadTagCmd start(block_phase::Start, 0);
    auto reply = sim.ask<TVyTagResp>(start);
    // The start request was sequence 0, so the next block is 1. The only good way out is the
    // return on the last block; a missing or wrong reply falls through to the failure below.
    for (int sequence = 1; reply; ++sequence) {
        gathered.insert(gathered.end(), reply->data().begin(), reply->data().end());
        if (reply->isLast()) return gathered;
        TVyReadTagCmd next(block_phase::Data, sequence);
        reply = sim.ask<TVyTagResp>(next);
    }
    ADD_FAILURE() << "map data read-out broke off";
    return gathered;
}

// Panel numbers of the messages a full read-out gives, in order.
std::vector<int> readOutNumbers(SimLink& sim) {
    std::vector<int> numbers;
    TVyReadMsgCmd start(read_kind::Start, 0);
    // EXPECT and ADD_FAILURE are used because the ASSERT macros return without a value and so
    // cannot stand in a function that returns one.
    EXPECT_NE(sim.ask<TVyMsgResp>(start), nullptr);
    // 257 requests, from 0 up to and including 256: stopping at 255 would miss message 256.
    for (int i = 0; i <= 256; ++i) {
        TVyReadMsgCmd read(read_kind::Message, i);
        auto reply = sim.ask<TVyMsgResp>(read);
        if (!reply) {
            ADD_FAILURE() << "no message reply for index " << i;
            break;
        }
        // An empty slot still gets a reply, marked blank, so a blank is normal while no reply at
        // all is a failure.
        if (reply->isBlank()) continue;
        // A stored message begins with its panel number, high byte first: 0x01 0x00 is 256.
        numbers.push_back(
            static_cast<int>((reply->storedMessage()[0] << 8) | reply->storedMessage()[1]));
    }
    return numbers;
}

class StoredProgram : public ::testing::Test {
  protected:
    TVyMessage& addMessage(int number, const std::string& text, bool plc) {
        TVyMessage& message = panel_.addMessage();
        message.setNumber(number);
        message.setText(text);
        message.setPlcMessage(plc);
        return message;
    }

    TVyProject project_;
    // A reference into project_, which must therefore be declared first.
    TVyPanel& panel_ = project_.addPanel(panel_model::VyDuo);
    SimLink sim_;
};

TEST_F(StoredProgram, MessagesComeBackAsWrittenAtTheirPanelNumbers) {
    addMessage(1, "BOILER \xFF\xFF\xFF", true);
    addMessage(2, "PUMP", true);
    // Added out of number order on purpose: the read-out below goes by index, not by the order of
    // writing.
    TVyMessage& folder = addMessage(256, "SETTINGS", false);
    folder.setFolder(true);
    addMessage(255, "SPEED \xFE\xFE", false);
    panel_.setFirstLocalMessageNumber(3);

    for (const TVyMessage& message : panel_.messages()) {
        // The first local number given here has to match the one used for the read index and the
        // expected bytes further down. With a different one the test would look in the wrong
        // slots.
        TVyWriteMsgCmd write(message, 3, false, false);
        ASSERT_TRUE(sim_.send(write).ok()) << message.number();
    }
    // Local items reach the panel as 3 and 4; message 256 would be index 0.
    EXPECT_EQ(readOutNumbers(sim_), (std::vector<int>{1, 2, 3, 4}));

    for (const TVyMessage& message : panel_.messages()) {
        const int panelNumber = panelMessageNumber(message.number(), 3);
        TVyReadMsgCmd read(read_kind::Message, panelNumber);
        auto reply = sim_.ask<TVyMsgResp>(read);
        ASSERT_NE(reply, nullptr);
        const Bytes stored(reply->storedMessage().begin(), reply->storedMessage().end());
        EXPECT_EQ(stored, encodeMessage(message, 3, false)) << message.number();
    }
}

TEST_F(StoredProgram, MessageTwoHundredFiftySixComesOnceInAReadOut) {
    // These are PLC messages written without a first local number, so they keep their own numbers
    // and 256 really lands in slot 256.
    for (int number : {1, 5, 256}) {
        TVyMessage& message = addMessage(number, "M" + std::to_string(number), true);
        TVyWriteMsgCmd write(message, kNoFirstLocalNumber, false, false);
        ASSERT_TRUE(sim_.send(write).ok());
    }
    // The read-out asks for index 0 first and again after 255; only the
    // second is message 256.
    EXPECT_EQ(readOutNumbers(sim_), (std::vector<int>{1, 5, 256}));
}

TEST_F(StoredProgram, BlankAndSystemMessagesAreStoredButNotReadOut) {
    TVyMessage blank(panel_);
    blank.setNumber(7);
    // The last argument asks for the blank form, as the comparison with encodeBlankMessage()
    // shows. The one before it chooses the set-point form, which is off here.
    TVyWriteMsgCmd writeBlank(blank, 0, false, true);
    ASSERT_TRUE(sim_.send(writeBlank).ok());
    TVyMessage system(panel_);
    // 258 lies past the last index a read-out asks for, so this message can be seen only in the
    // simulator's memory.
    system.setNumber(258);
    system.setText("INVALID");
    TVyWriteMsgCmd writeSystem(system, kNoFirstLocalNumber, false, false);
    ASSERT_TRUE(sim_.send(writeSystem).ok());

    // A copy taken at this point; later commands do not change it.
    const TVySimMemory memory = sim_.sim().memory();
    ASSERT_EQ(memory.messages.size(), 2u);
    EXPECT_EQ(memory.messages.at(7), encodeBlankMessage(7, false));
    EXPECT_EQ(memory.messages.at(258), encodeMessage(system, kNoFirstLocalNumber, false));
    EXPECT_TRUE(readOutNumbers(sim_).empty());
}

TEST_F(StoredProgram, SystemAttributesComeBackByteForByte) {
    // The values are set so that the block differs from a blank panel's. A panel that was never
    // written serves the blank attributes, and the comparison must not pass on those.
    panel_.setLocalPassword(4321);
    panel_.setBeeperEnabled(true);
    panel_.setFirstLocalMessageNumber(9);
    TVyWriteSysAttrCmd write(panel_);
    ASSERT_TRUE(sim_.send(write).ok());

    TVyReadSysAttrCmd read;
    auto reply = sim_.ask<TVySysAttrResp>(read);
    ASSERT_NE(reply, nullptr);
    const Bytes attributes(reply->attributes().begin(), reply->attributes().end());
    EXPECT_EQ(attributes, encodeSystemAttributes(panel_));
    EXPECT_EQ(reply->firstLocalMessageNumber(), 9);
}

TEST_F(StoredProgram, MapDataComesBackWholeInBlocks) {
    // 163 bytes: three full blocks and a short last one each way.
    const Bytes map = mapData(20, 5);
    ASSERT_TRUE(sim_.sendBlocks<TVyWriteTagCmd>(map).ok());
    // Looks at the stored bytes before reading them back, so a failure shows whether the write or
    // the read went wrong.
    EXPECT_EQ(sim_.sim().memory().mapData, map);
    EXPECT_EQ(readMapData(sim_), map);
}

TEST(MapData, SizesAtBlockBoundariesComeBackWhole) {
    // No addresses (3 bytes), exactly one block (50), exactly two (100).
    for (const Bytes& map : {mapData(0, 5), mapData(1, 44), mapData(1, 94)}) {
        // A new panel for each size, so data left from the size before cannot be served by
        // mistake.
        SimLink sim;
        ASSERT_TRUE(sim.sendBlocks<TVyWriteTagCmd>(map).ok()) << map.size();
        EXPECT_EQ(readMapData(sim), map) << map.size();
    }
}

TEST_F(StoredProgram, DriverImageOfThirtyTwoKilobytesWrapsItsSequence) {
    // 32768 bytes need 656 blocks, 655 full ones and one of 18 bytes, far more than the 256 values
    // one byte can count.
    const Bytes image = test::patternBytes(32768);
    ASSERT_TRUE(sim_.sendBlocks<TVyLoadPlcCmd>(image).ok());
    EXPECT_EQ(sim_.sim().memory().driverImage, image);
}

TEST_F(StoredProgram, PlcAttributesComeBackAsTheirBlock) {
    // The block is appended after 32 other bytes. Only those nine appended bytes are expected
    // back, not the 32 in front of them.
    project_.plc().attributes = Bytes(32, 0);
    project_.plc().attributes[0] = 4;
    const Bytes block{9, 0, 1, 2, 3, 0xAA, 5, 6, 7};
    project_.plc().attributes.insert(project_.plc().attributes.end(), block.begin(), block.end());
    TVyWritePlcAttrCmd write(project_.plc());
    ASSERT_TRUE(sim_.send(write).ok());

    TVyReadPlcAttrCmd read;
    auto reply = sim_.ask<TVyPlcAttrResp>(read);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->bytes(), block);
}

TEST_F(StoredProgram, ClearMemoryErasesTheProgramButNotTheFirmware) {
    TVyMessage& message = addMessage(1, "ONE", true);
    TVyWriteMsgCmd write(message, 2, false, false);
    ASSERT_TRUE(sim_.send(write).ok());
    ASSERT_TRUE(sim_.sendBlocks<TVyLoadPlcCmd>(test::patternBytes(120)).ok());
    // Makes sure there is something to erase; on an empty panel the checks after the clear would
    // prove nothing.
    ASSERT_TRUE(sim_.sim().memory().holdsProgram());

    TVyClrMemCmd clear;
    ASSERT_TRUE(sim_.send(clear).ok());
    // Compares with a default-made memory, so a field that the clear forgets shows up here, not
    // only messages and driver image.
    EXPECT_EQ(sim_.sim().memory(), TVySimMemory{});
    EXPECT_TRUE(sim_.sim().firmware().intact);
}

TEST(EmptyPanel, ReadsBackAsAPanelWithNothingSet) {
    TVySimConfig config;
    // The length shows up in the map data although there are no entries: the reply is a count of
    // 0, 0 and then this 6.
    config.emptyMapAddressLength = 6;
    SimLink sim(config);

    TVyReadSysAttrCmd readAttributes;
    auto attributes = sim.ask<TVySysAttrResp>(readAttributes);
    ASSERT_NE(attributes, nullptr);
    // Has no project behind it and nothing set, so its encoding is what an unwritten panel is
    // expected to serve.
    const TVyPanel blank(nullptr, panel_model::VyDuo);
    EXPECT_EQ(Bytes(attributes->attributes().begin(), attributes->attributes().end()),
              encodeSystemAttributes(blank));

    TVyReadTagCmd readTags(block_phase::Start, 0);
    auto tags = sim.ask<TVyTagResp>(readTags);
    ASSERT_NE(tags, nullptr);
    EXPECT_TRUE(tags->isLast());
    EXPECT_EQ(tags->data(), (Bytes{0, 0, 6}));

    TVyReadPlcAttrCmd readPlc;
    auto plc = sim.ask<TVyPlcAttrResp>(readPlc);
    ASSERT_NE(plc, nullptr);
    EXPECT_EQ(plc->bytes(), (Bytes{0, 0}));

    EXPECT_TRUE(readOutNumbers(sim).empty());
}

TEST(MemorySize, AWriteBeyondItIsRefusedWithInsufficientSpace) {
    TVySimConfig config;
    // 26 * 39 = 1014 bytes fit into 1024, and the 27th message would bring it to 1053.
    config.identity.memoryKb = 1;  // 26 messages of 39 bytes
    SimLink sim(config);
    TVyProject project;
    TVyPanel& panel = project.addPanel(panel_model::VyDuo);
    for (int number = 1; number <= 27; ++number) {
        TVyMessage message(panel);
        message.setNumber(number);
        TVyWriteMsgCmd write(message, 0, false, true);
        const Outcome outcome = sim.send(write);
        // The refusal is an answer from the panel, not a failure of the link. The kind must be
        // checked first, because a link error puts its number into the same code field.
        ASSERT_EQ(outcome.kind, Outcome::Kind::Ack);
        EXPECT_EQ(outcome.code, number <= 26 ? 0 : 6) << number;
    }
    EXPECT_EQ(sim.sim().memory().messages.size(), 26u);
    // Writing a stored slot again needs no more room.
    TVyMessage again(panel);
    // Slot 3 is already counted, so its new content replaces the old instead of adding 39 bytes to
    // the 1014 in use.
    again.setNumber(3);
    TVyWriteMsgCmd rewrite(again, 0, false, true);
    EXPECT_TRUE(sim.send(rewrite).ok());
}

TEST(SetPointPanel, StoresItsShorterMessageForm) {
    TVySimConfig config;
    config.identity.model = panel_model::VySP;
    SimLink sim(config);
    TVyProject project;
    TVyPanel& panel = project.addPanel(panel_model::VySP);
    TVyMessage& message = panel.addMessage();
    message.setNumber(4);
    message.setText("FLOW");
    // The third argument selects the set-point form and has to suit the model the simulator was
    // configured with. The same message in the text form is refused below with code 8.
    TVyWriteMsgCmd write(message, kNoFirstLocalNumber, true, false);
    ASSERT_TRUE(sim.send(write).ok());
    EXPECT_EQ(sim.sim().memory().messages.at(4), encodeMessage(message, kNoFirstLocalNumber, true));

    // A text panel's form does not fit a set-point panel.
    TVyWriteMsgCmd textForm(message, kNoFirstLocalNumber, false, false);
    EXPECT_EQ(sim.send(textForm).code, 8);
}

}  // namespace
}  // namespace kalvo
