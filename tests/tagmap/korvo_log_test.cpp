// The conversion log window's text and its "&Save log..." step.
#include "tagmap/korvo_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_interaction.h"
#include "model/file_access.h"
#include "tag_map_test_support.h"

namespace kalvo {
namespace {

// Bytes 0xFF, 0xFE, 0xFD and 0xFC come out as "1", "2", "3" and ".", so a name of T and two 0xFF
// bytes reads T11. The messages are joined with nothing between them, so each has to bring its own
// line feed.
TEST(KorvoLogText, JoinsTheMessagesAndShowsMarkerBytesAsCharacters) {
    const std::vector<std::string> messages{
        "Tag name \"T\xFF\xFF\" changed to \"X\" for address \xFE\xFD\xFC\n", "\tB\n"};
    EXPECT_EQ(korvoLogText(messages), "Tag name \"T11\" changed to \"X\" for address 23.\n\tB\n");
    EXPECT_EQ(korvoLogText({}), "");
}

TEST(KorvoLogSave, WritesTheLogWhereTheUserSays) {
    test::ScratchFolder scratch;
    ScriptedInteraction ui;
    const std::string path = scratch.path("conversion.txt");
    ui.queueFile(path);

    // True means the file was written. The dialog's answer is the path queued above, and success
    // shows no message.
    EXPECT_TRUE(saveKorvoLog(ui, "line one\n\tline two\n"));

    const FileChoice choice = ui.fileChoices().at(0);
    EXPECT_EQ(choice.mode, FileChoice::Mode::Save);
    EXPECT_EQ(choice.filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    EXPECT_EQ(choice.defaultExtension, "txt");
    EXPECT_EQ(choice.initialPath, "log");
    EXPECT_EQ(readFileBytes(path), "line one\n\tline two\n");
    EXPECT_TRUE(ui.messages().empty());
}

TEST(KorvoLogSave, ACancelledDialogOrAFileThatCannotBeWrittenKeepsTheWindowOpen) {
    test::ScratchFolder scratch;
    ScriptedInteraction ui;
    // An empty optional plays the cancelled dialog, which gives false without a message.
    ui.queueFile(std::nullopt);
    EXPECT_FALSE(saveKorvoLog(ui, "text\n"));
    EXPECT_TRUE(ui.messages().empty());

    // The parent folder does not exist, so the file cannot be created. The result is false again,
    // but now with one message that names the path.
    const std::string unwritable = scratch.path("no such folder/log.txt");
    ui.queueFile(unwritable);
    EXPECT_FALSE(saveKorvoLog(ui, "text\n"));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Unable to save the log file " + unwritable});
}

}  // namespace
}  // namespace kalvo
