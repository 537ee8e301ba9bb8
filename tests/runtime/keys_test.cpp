// The function keys in their three modes with the PLC's release bits, the
// LEDs in their three modes with flashing, and the annunciator lamps.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime_fixture.h"

namespace kalvo::test {
namespace {

// A VyDuoP with LED word N7:30, button word N7:31 and annunciator word N7:32.
// Keys: Momentary, Alternate, Panel Set & PLC Release (F3, F4), Momentary.
// LEDs: By Button, By Button & Flash, By PLC, By Button, By Button & Flash.
std::unique_ptr<TVyProject> keysProject(PanelBuilder builder, bool words = true) {
    TVyPanel& panel = builder.panel();
    if (words) {
        assignAddress(panel.buttonsLeds().ledWord(), "N7:30");
        assignAddress(panel.buttonsLeds().buttonWord(), "N7:31");
        assignAddress(panel.annunciatorWord(), "N7:32");
    }
    panel.buttonsLeds().buttonAction() = {0, 1, 2, 2, 0};
    panel.buttonsLeds().ledControl() = {0, 1, 2, 0, 1};
    builder.local(1, "Menu");
    return builder.take();
}

// "o" lit, "f" flashing, "-" off, for LEDs 1..5.
std::string leds(const PanelView& view) {
    std::string text;
    for (LedState state : view.leds) {
        text += state == LedState::On ? 'o' : state == LedState::Flash ? 'f' : '-';
    }
    return text;
}

struct KeyStep {
    const char* action;  // "press F1", "release F1" or "plc ADDRESS VALUE"
    std::uint32_t buttons;
    const char* leds;
};

void perform(TestRun& run, const std::string& action) {
    std::istringstream in(action);
    std::string verb, what, value;
    in >> verb >> what >> value;
    if (verb == "plc") return run.set(what, value);
    const PanelKey key = keysNamed(what).at(0);
    if (verb == "press") run.panel().press(key);
    if (verb == "release") run.panel().release(key);
}

TEST_F(RuntimeTest, FunctionKeysWriteTheButtonWordInTheirModes) {
    const auto project = keysProject(builder(panel_model::VyDuoP));
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    const PointId buttons = run.point("N7:31");
    // Each step starts where the one before it left off.
    const KeyStep steps[] = {
        {"press F1", 0x0001, "o----"},
        {"release F1", 0x0000, "-----"},
        {"press F2", 0x0002, "-f---"},
        {"release F2", 0x0002, "-f---"},
        {"press F2", 0x0000, "-----"},
        {"release F2", 0x0000, "-----"},
        {"press F3", 0x0004, "-----"},
        {"release F3", 0x0004, "-----"},
        {"plc N7:30 0x0400", 0x0400, "-----"},  // REL 3: cleared and acknowledged
        {"press F3", 0x0400, "-----"},          // REL still set: cleared at once
        {"plc N7:30 0x0000", 0x0000, "-----"},  // REL gone: the acknowledgement too
        {"press F3", 0x0004, "-----"},
        {"press F3", 0x0000, "-----"},          // a press while set clears it
        {"press F4", 0x0008, "---o-"},
        {"plc N7:30 0x0804", 0x0800, "--o--"},  // REL 4 and LED 3 by the PLC
        {"press F5", 0x0810, "--o-f"},
        {"plc N7:31 0x8810", 0x8810, "--o-f"},  // the PLC's own bits stay
        {"release F5", 0x8800, "--o--"},
        {"plc N7:30 0x0000", 0x8000, "-----"},
    };
    for (const KeyStep& step : steps) {
        SCOPED_TRACE(step.action);
        perform(run, step.action);
        EXPECT_EQ(run.plc().read(buttons), step.buttons);
        EXPECT_EQ(leds(run.panel().view()), step.leds);
    }
}

TEST_F(RuntimeTest, FlashingLedsAreLitHalfASecondAndDarkHalfASecond) {
    const auto project = keysProject(builder(panel_model::VyDuo));
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    run.panel().advance(std::chrono::milliseconds(300));
    run.keys("F2");  // Alternate: stays set, LED 2 flashes from now on
    struct Tick {
        int ms;
        bool lit;
    };
    const Tick ticks[] = {{0, true}, {499, true}, {1, false}, {499, false}, {1, true}, {1500, false}};
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.ms);
        run.panel().advance(std::chrono::milliseconds(tick.ms));
        EXPECT_EQ(run.panel().view().leds[1], LedState::Flash);
        EXPECT_EQ(run.panel().view().ledsLit[1], tick.lit);
    }
    run.keys("F2");
    EXPECT_FALSE(run.panel().view().ledsLit[1]);
    run.panel().advance(std::chrono::milliseconds(250));
    run.keys("F2");  // flashing again starts lit
    EXPECT_TRUE(run.panel().view().ledsLit[1]);
}

TEST_F(RuntimeTest, KeysStillLightTheirLedsWithoutLedAndButtonWords) {
    const auto project = keysProject(builder(panel_model::VyDuo), false);
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    EXPECT_TRUE(run.program().points().empty());
    run.panel().press(PanelKey::F1);
    run.keys("F2 F4");
    EXPECT_EQ(leds(run.panel().view()), "of-o-");
    run.panel().release(PanelKey::F1);
    EXPECT_EQ(leds(run.panel().view()), "-f-o-");
    EXPECT_FALSE(run.panel().lastWritten());
}

struct LampCase {
    const char* word;
    std::array<LampColour, 3> lamps;
};

TEST_F(RuntimeTest, AnnunciatorLampsShowTheirTwoBits) {
    const auto project = keysProject(builder(panel_model::VyDuoP));
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    using L = LampColour;
    const LampCase cases[] = {
        {"0x0000", {L::Off, L::Off, L::Off}},     {"0x0001", {L::Red, L::Off, L::Off}},
        {"0x0003", {L::Amber, L::Off, L::Off}},   {"0x0002", {L::Green, L::Off, L::Off}},
        {"0x0015", {L::Red, L::Red, L::Red}},     {"0x002A", {L::Green, L::Green, L::Green}},
        {"0x003F", {L::Amber, L::Amber, L::Amber}}, {"0x0024", {L::Off, L::Red, L::Green}},
        {"0xFFC0", {L::Off, L::Off, L::Off}},
    };
    for (const LampCase& c : cases) {
        SCOPED_TRACE(c.word);
        run.set("N7:32", c.word);
        EXPECT_EQ(run.panel().view().lamps, c.lamps);
    }
}

}  // namespace
}  // namespace kalvo::test
