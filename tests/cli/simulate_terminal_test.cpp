// kalvoctl simulate on a terminal: keys and a command typed on a
// pseudo-terminal reach the panel, and what it shows is drawn.
#include <gtest/gtest.h>

#include "kalvoctl_run.h"
#include "terminal_session.h"

namespace kalvo::test {
namespace {

TEST(SimulateTerminal, KeysAndCommandsReachThePanelAndItsDisplayIsDrawn) {
    TerminalSession screen;
    ASSERT_TRUE(screen.start(staged({"simulate", kStage + "/examples/vyduo-orvane.kvx"})));
    EXPECT_TRUE(screen.waitFor(">Settings"));
    screen.type("\r");  // Enter: ENTER opens the folder
    EXPECT_TRUE(screen.waitFor("Start lvl"));
    screen.type(":set N7:0 1\r");
    EXPECT_TRUE(screen.waitFor("Pump station ready"));
    screen.type(":expect line 1 \"wrong\"\r");
    EXPECT_TRUE(screen.waitFor("the panel shows"));
    screen.type("q");
    EXPECT_EQ(screen.finish(), 0);
}

TEST(SimulateTerminal, OnASmallTerminalThePlcTableScrollsWithPageKeys) {
    TerminalSession screen(24);
    ASSERT_TRUE(screen.start(staged({"simulate", kStage + "/examples/vyquad-korvo.kvx"})));
    EXPECT_TRUE(screen.waitFor("rows 1-"));
    const std::string first = screen.screen();
    EXPECT_EQ(first.find("Line_4"), std::string::npos) << first;
    screen.type("\x1b[6~");  // PgDn
    EXPECT_TRUE(screen.waitFor("Line_4"));
    screen.type("q");
    EXPECT_EQ(screen.finish(), 0);
}

}  // namespace
}  // namespace kalvo::test
