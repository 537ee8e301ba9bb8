// The local menu: the cursor, folders, UP, DOWN, ENTER and BACK.
#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace kalvo::test {
namespace {

struct MenuStep {
    const char* keys;
    const char* line1;
    const char* line2;
};

TEST_F(RuntimeTest, LocalMenuIsWalkedWithTheNavigationKeys) {
    PanelBuilder build = builder(panel_model::VyDuo);
    assignAddress(build.panel().lineRegisters()[0], "N7:0");
    assignAddress(build.panel().lineRegisters()[1], "N7:1");
    build.plcMessage(1, "Alarm");
    // The number is the nesting level and true makes a folder: the level 2 entries that follow lie
    // in Settings, and "Deep" at level 3 lies in More.
    build.local(1, "Settings", true);
    build.item1(build.local(2, "Start \xFF\xFF\xFF%"), "N7:20");
    build.item1(build.local(2, "Stop  \xFF\xFF\xFF%"), "N7:21");
    build.local(2, "More", true);
    build.local(3, "Deep");
    build.local(1, "About");
    build.local(1, "Empty", true);
    build.local(1, "Last");
    const auto project = build.take();
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    run.set("N7:20", "42");

    // Each step starts where the one before it left off.
    const MenuStep steps[] = {
        {"", ">Settings", "About"},
        {"UP", ">Settings", "About"},
        {"DOWN", "About", ">Empty"},
        {"DOWN DOWN", "Last", ""},
        {"DOWN", "Last", ""},
        {"UP", ">Empty", "Last"},
        {"ENTER", ">Empty", "Last"},
        {"BACK", ">Empty", "Last"},
        {"UP UP ENTER", "Start  42%", "Stop    0%"},
        {"DOWN DOWN", ">More", ""},
        {"ENTER", "Deep", ""},
        {"BACK", ">More", ""},
        {"BACK", ">Settings", "About"},
        {"ENTER DOWN ENTER", "Stop    0%", ">More"},
        {"BACK", "Stop    0%", ">More"},
        {"BACK", ">Settings", "About"},
    };
    for (const MenuStep& step : steps) {
        SCOPED_TRACE(step.keys);
        run.keys(step.keys);
        EXPECT_EQ(run.line(1), step.line1);
        EXPECT_EQ(run.line(2), step.line2);
    }
    // ENTER on "Stop" had opened its value, so the first BACK ended that entry and the second left
    // the folder.
    EXPECT_EQ(run.value("N7:21"), "0");  // left without writing

    // A line register naming a PLC message takes the display from the menu.
    run.set("N7:1", "1");
    EXPECT_EQ(run.line(1), "");
    EXPECT_EQ(run.line(2), "Alarm");
    run.keys("DOWN ENTER");
    run.set("N7:1", "0");
    EXPECT_EQ(run.line(1), ">Settings") << "the keys did nothing in PLC mode";
}

}  // namespace
}  // namespace kalvo::test
