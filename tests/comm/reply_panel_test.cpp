// Status ID, system attributes, tag blocks and PLC attributes as the panel
// sends them back.
#include <gtest/gtest.h>

#include "comm/protocol/panel_replies.h"
#include "comm/protocol/payload_frames.h"
#include "comm/protocol/plc_attr_codec.h"
#include "comm/protocol/plc_attr_reply.h"
#include "comm/protocol/status_id_reply.h"
#include "comm/protocol/sys_attr_codec.h"
#include "comm/protocol/sys_attr_reply.h"
#include "comm/protocol/tag_reply.h"
#include "command_test_support.h"
#include "plchost/driver_catalog.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::hexBytes;

template <typename Reply>
std::unique_ptr<Reply> replyOf(std::uint8_t code, const Bytes& payload) {
    auto reply = TVyPanelReplies().decode(buildReplyFrame(code, payload), nullptr);
    // The cast comes before release(), so a reply of another class is still owned, and freed, when
    // null is returned. After a match the same object passes to the typed pointer.
    auto* typed = dynamic_cast<Reply*>(reply.get());
    if (!typed) return nullptr;
    reply.release();
    return std::unique_ptr<Reply>(typed);
}

struct ModelCase {
    Bytes identification;
    PANEL_TYPE model;
};

class StatusIdModelTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(StatusIdModelTest, IdentificationNamesTheModel) {
    Bytes payload = GetParam().identification;
    // The cases list only the leading bytes that decide the model; zeros fill the rest up to
    // eleven, the least a status ID may have.
    payload.resize(11, 0);
    const auto reply = replyOf<TVyStatusIdResp>(18, payload);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->panelModel(), GetParam().model);
}

// After 0x33 and 0 the third byte chooses: 5 is VyQuad, 11 is VyDuoP, and 8 needs the fourth byte
// too, 3 for VyDuoL and 0 for VyDuo. A second byte of 1, 2 or 3 settles it earlier, so 33 01 08 03
// is VyQuad. 0x37 is VySP even with nines behind it, while 0x41 and 0x00 give 0, no model.
INSTANTIATE_TEST_SUITE_P(Identifications, StatusIdModelTest,
                         ::testing::Values(ModelCase{{0x33, 0, 8, 3}, panel_model::VyDuoL},
                                           ModelCase{{0x33, 0, 8, 0}, panel_model::VyDuo},
                                           ModelCase{{0x33, 0, 11}, panel_model::VyDuoP},
                                           ModelCase{{0x33, 0, 5}, panel_model::VyQuad},
                                           ModelCase{{0x33, 1, 8, 3}, panel_model::VyQuad},
                                           ModelCase{{0x33, 3}, panel_model::VyDuoL},
                                           ModelCase{{0x33, 2}, panel_model::VySP},
                                           ModelCase{{0x37, 9, 9, 9}, panel_model::VySP},
                                           ModelCase{{0x41}, 0}, ModelCase{{0x00, 0, 8, 3}, 0}));

TEST(StatusIdTest, DisplayTextsAndDriverName) {
    // Behind the four identification bytes come the firmware letter and number (41 03, "A.3"), the
    // memory size in KB (hex 20, 32), the PLC's two codes, and the driver revision letter (42,
    // "B").
    const auto reply = replyOf<TVyStatusIdResp>(18, hexBytes("33 00 08 03 41 03 20 01 02 42 00"));
    ASSERT_NE(reply, nullptr);
    const TVyStatusId& id = reply->statusId();
    EXPECT_EQ(id.firmwareRevisionText(), "A.3");
    EXPECT_EQ(id.memorySizeText(), "  32 KB");
    EXPECT_EQ(id.plcDriverRevisionText(), "B");
    EXPECT_EQ(id.plcMfgCode(), 1);
    EXPECT_EQ(id.plcModelCode(), 2);
    EXPECT_EQ(reply->panelModelName(), "VyDuoL");

    DriverCatalog drivers;
    // The first code agrees but the second is 3 and not 2, so there is no match. The catalog is
    // searched on each call, which is why the same reply finds the driver added next.
    drivers.add({"Other PLC", "/x/Other.so", 1, 3});
    EXPECT_EQ(reply->plcDriverName(drivers), "");
    drivers.add({"Orvane PLC", "/x/Orvane.so", 1, 2});
    EXPECT_EQ(reply->plcDriverName(drivers), "Orvane PLC");
}

TEST(StatusIdTest, WideNumbersAreShownWhole) {
    const auto reply = replyOf<TVyStatusIdResp>(18, hexBytes("41 00 00 00 5A FF FF 00 00 43 00"));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->statusId().firmwareRevisionText(), "Z.255");
    EXPECT_EQ(reply->statusId().memorySizeText(), " 255 KB");
    EXPECT_EQ(reply->panelModelName(), "");
}

TEST(StatusIdTest, WhatAPanelOfEachModelSendsDecodesToThatModel) {
    // Runs one step past the models at both ends: 0 and 6 must come back as 0, while 1 to 5 return
    // themselves. The PLC codes decode in either case.
    for (PANEL_TYPE model = 0; model <= 6; ++model) {
        TVyStatusIdFields fields;
        fields.model = model;
        fields.plcMfgCode = 4;
        fields.plcModelCode = 9;
        const auto reply = replyOf<TVyStatusIdResp>(18, encodeStatusId(fields));
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->panelModel(), model >= 1 && model <= 5 ? model : 0) << model;
        EXPECT_EQ(reply->statusId().plcModelCode(), 9);
    }
}

TEST(StatusIdTest, BytesBeyondElevenAreIgnored) {
    const auto reply =
        replyOf<TVyStatusIdResp>(18, hexBytes("37 00 00 00 41 01 10 05 06 41 00 EE EE"));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->panelModel(), panel_model::VySP);
}

class SystemAttributesReplyTest : public ::testing::Test {
  protected:
    // An ASSERT that fails here leaves only this helper; the test body goes on with the panel as
    // it was.
    void decodeInto(const Bytes& attributes) {
        const auto reply = replyOf<TVySysAttrResp>(184, attributes);
        ASSERT_NE(reply, nullptr);
        firstLocal = reply->firstLocalMessageNumber();
        reply->decodeInto(panel);
    }

    test::PanelProject p{panel_model::VyQuad};
    // Refers into p, which therefore has to be declared first.
    TVyPanel& panel = p.panel;
    std::int32_t firstLocal = 0;
};

TEST_F(SystemAttributesReplyTest, EveryFieldLandsInThePanel) {
    // LED control 0x0223, pairs (bit i + 5, bit i): LED 1 (1, 1) flashing,
    // LED 2 (0, 1) by button, LEDs 3 and 4 (0, 0) by the PLC, LED 5 (1, 0)
    // names nothing and keeps its control. Bit 15 clear: no beeper.
    panel.buttonsLeds().ledControl()[4] = 1;
    panel.setBeeperEnabled(true);
    // After one leading byte come two-byte numbers, high byte first: button word, LED word,
    // annunciator word, LED control, password register, local password (30 39 is 12345) and four
    // line registers. Five button actions and the first local message number complete the 28
    // bytes.
    decodeInto(
        hexBytes("00 00 07 00 06 00 05 02 23 00 09 30 39 00 0A 00 0B 00 0C 00 0D 00 01 02 "
                 "01 00 00 0D"));
    const auto& buttonsLeds = panel.buttonsLeds();
    EXPECT_EQ(buttonsLeds.buttonWord().listNumber(), 7);
    EXPECT_EQ(buttonsLeds.ledWord().listNumber(), 6);
    EXPECT_EQ(panel.annunciatorWord().listNumber(), 5);
    // 0x0223 has bits 0, 1, 5 and 9 set, which gives the pairs above. Mode 1 is flashing, 0 the
    // button and 2 the PLC; the last 1 is LED 5's earlier value, left in place.
    EXPECT_EQ(buttonsLeds.ledControl(), (TVyButtonsLeds::Modes{1, 0, 2, 2, 1}));
    EXPECT_FALSE(panel.beeperEnabled());
    EXPECT_EQ(panel.plcPasswordRegister().listNumber(), 9);
    EXPECT_EQ(panel.localPassword(), 12345);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(panel.lineRegisters()[i].listNumber(), 10 + static_cast<int>(i));
    }
    EXPECT_EQ(buttonsLeds.buttonAction(), (TVyButtonsLeds::Modes{0, 1, 2, 1, 0}));
    EXPECT_EQ(panel.firstLocalMessageNumber(), 13);
    EXPECT_EQ(firstLocal, 13);
}

TEST_F(SystemAttributesReplyTest, FirstUnusedLineRegisterEndsTheList) {
    // The 40 shows which registers the decoder leaves alone. The reply brings 10, FF FF, 12 and
    // 13; the list ends at FF FF, so 12 and 13 are not taken although they are valid numbers.
    for (auto& reg : panel.lineRegisters()) reg.setListNumber(40);
    decodeInto(
        hexBytes("00 FF FF FF FF FF FF 80 00 FF FF 00 00 00 0A FF FF 00 0C 00 0D 00 00 00 "
                 "00 00 00 01"));
    EXPECT_EQ(panel.lineRegisters()[0].listNumber(), 10);
    EXPECT_EQ(panel.lineRegisters()[1].listNumber(), 40);
    EXPECT_EQ(panel.lineRegisters()[2].listNumber(), 40);
    EXPECT_EQ(panel.lineRegisters()[3].listNumber(), 40);
    // LED control is 80 00 in this reply, and its bit 15 turns the beeper on.
    EXPECT_TRUE(panel.beeperEnabled());
    EXPECT_EQ(panel.localPassword(), 0);
}

TEST_F(SystemAttributesReplyTest, WhatWriteSendsComesBack) {
    // A second panel, so that the values reach the fixture's panel only through the encoded bytes.
    test::PanelProject source(panel_model::VyQuad);
    TVyPanel& sent = source.panel;
    sent.buttonsLeds().buttonWord().setListNumber(3);
    sent.buttonsLeds().ledWord().setListNumber(4);
    sent.buttonsLeds().ledControl() = {2, 1, 0, 1, 2};
    sent.buttonsLeds().buttonAction() = {2, 2, 1, 0, 1};
    sent.setLocalPassword(65535);
    sent.setBeeperEnabled(false);
    // All four registers are in use, since an unused one would end the list and the rest would not
    // come back.
    for (std::size_t i = 0; i < 4; ++i) sent.lineRegisters()[i].setListNumber(5 + int(i));
    sent.setFirstLocalMessageNumber(200);
    decodeInto(encodeSystemAttributes(sent));
    EXPECT_TRUE(panel.buttonsLeds().equals(sent.buttonsLeds()));
    EXPECT_EQ(panel.buttonsLeds().ledControl(), sent.buttonsLeds().ledControl());
    EXPECT_EQ(panel.buttonsLeds().buttonWord().listNumber(), 3);
    EXPECT_EQ(panel.localPassword(), 65535);
    EXPECT_FALSE(panel.beeperEnabled());
    EXPECT_EQ(panel.lineRegisters()[3].listNumber(), 8);
    EXPECT_EQ(panel.firstLocalMessageNumber(), 200);
}

TEST(TagReplyTest, SequencePhaseAndData) {
    const auto reply = replyOf<TVyTagResp>(182, encodeTagReply(4, 2, Bytes{9, 8, 7}));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->sequence(), 4);
    EXPECT_EQ(reply->phase(), 2);
    EXPECT_TRUE(reply->isLast());
    EXPECT_EQ(reply->data(), Bytes({9, 8, 7}));

    // The phase tells whether a block is the last: 2 did above, 0 does not here.
    const auto middle = replyOf<TVyTagResp>(182, encodeTagReply(1, 0, Bytes(50, 1)));
    ASSERT_NE(middle, nullptr);
    EXPECT_FALSE(middle->isLast());
    EXPECT_EQ(middle->data().size(), 50u);
}

struct PlcAttrCase {
    const char* name;
    Bytes payload;
    Bytes block;
};

class PlcAttrReplyTest : public ::testing::TestWithParam<PlcAttrCase> {};

// Both forms open with a length, low byte first. The block's length is the payload's less 2 and
// counts its own two bytes: 11 becomes 9, the field and seven bytes after it. Bytes beyond those
// claimed, such as AB CD, are dropped. A payload length of 2 becomes 0 and brings no bytes.
TEST_P(PlcAttrReplyTest, RebuildsTheBlock) {
    const auto reply = replyOf<TVyPlcAttrResp>(187, GetParam().payload);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->bytes(), GetParam().block);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PlcAttrReplyTest,
    ::testing::Values(
        PlcAttrCase{"ElevenGivesNineAndSevenBytes", hexBytes("0B 00 01 02 03 04 05 06 07 AB CD"),
                    hexBytes("09 00 01 02 03 04 05 06 07")},
        PlcAttrCase{"ExactlyAsManyAsClaimed", hexBytes("05 00 01"), hexBytes("03 00 01")},
        PlcAttrCase{"FieldOfFourCarriesNoBytes", hexBytes("04 00 EE"), hexBytes("02 00")},
        PlcAttrCase{"FieldOfTwo", hexBytes("02 00"), hexBytes("00 00")},
        PlcAttrCase{"LongestBlockOneReplyHolds",
                    [] {
                        // 0x41 is 65, which promises 65 - 4 = 61 bytes after the field.
                        Bytes payload = hexBytes("41 00");
                        payload.resize(2 + 61, 0x5A);
                        return payload;
                    }(),
                    [] {
                        // 0x3F is 63: the two bytes of the field and the 61 after it.
                        Bytes block = hexBytes("3F 00");
                        block.resize(2 + 61, 0x5A);
                        return block;
                    }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlcAttrRoundTripTest, WhatWritePlcAttributesSendsComesBack) {
    const Bytes block = hexBytes("0C 00 01 00 03 04 00 02 01 00 00 01");
    TVyProjectPlc plc;
    // These 32 bytes stand ahead of the block in the project's attributes. Only the block is
    // expected back, so the encoder has to leave them out.
    plc.attributes.assign(32, 0);
    plc.attributes.insert(plc.attributes.end(), block.begin(), block.end());
    // The block read out of the command goes on into the reply, so the final comparison covers
    // both directions of the codec.
    const auto stored = decodePlcAttrCommand(encodePlcAttributes(plc));
    ASSERT_TRUE(stored && stored->checksumOk);
    const auto reply = replyOf<TVyPlcAttrResp>(187, encodePlcAttrReply(stored->block));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->bytes(), block);
}

}  // namespace
}  // namespace kalvo
