// The behaviour behind the exports that no DF1 test reaches.
#include <gtest/gtest.h>

#include <cstring>

#include "drivers/kit/plugin_services.h"
#include "message_capture.h"
#include "test_plugin_definition.h"

namespace kalvo::test {
namespace {

using namespace drivers;

// The blank on each side of the model name stays when the name is empty, hence two in a row.
TEST(KitDisplayName, EmptyModelNameLeavesTwoBlanks) {
    char name[PLC_TEXT_SIZE];
    composeDisplayName(testPlugin().identity, name, sizeof name);
    EXPECT_STREQ(name, "Maker  Proto - Rev Z");
}

TEST(KitDisplayName, IsCutToTheBufferAndTerminated) {
    char name[8];
    std::memset(name, 'x', sizeof name);
    composeDisplayName(testPlugin().identity, name, sizeof name);
    // Seven characters and the terminator fill the 8 bytes. As the buffer held 'x' throughout, the
    // terminator must come from the call.
    EXPECT_STREQ(name, "Maker  ");
}

TEST(KitServices, NullArgumentsAreRefusedQuietly) {
    MessageCapture capture;
    char out[PLC_REBUILD_BUFFER_SIZE];
    // Filled so that the empty string found later is the work of the rebuild call, not chance.
    std::memset(out, 'x', sizeof out);
    EXPECT_FALSE(validateAddress(testPlugin(), true, nullptr, out));
    EXPECT_FALSE(rebuildAddress(testPlugin(), true, nullptr, out));
    EXPECT_EQ(out[0], '\0') << "the output is emptied first";
    // With no output buffer either, there is nothing to empty.
    EXPECT_FALSE(rebuildAddress(testPlugin(), true, nullptr, nullptr));
    EXPECT_FALSE(attributeFileExists(testPlugin(), nullptr));
    EXPECT_FALSE(attributeFileMatches(testPlugin(), nullptr));
    EXPECT_TRUE(capture.messages.empty());
}

TEST(KitServices, LaunchWithoutAWidgetApplicationStillAnswersTrue) {
    EXPECT_TRUE(launchAttributeDialog(testPlugin(), true, nullptr));
}

}  // namespace
}  // namespace kalvo::test
