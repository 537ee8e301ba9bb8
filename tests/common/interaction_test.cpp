/*
 * Checks the two ways of answering messages without a window: one takes its answers from a queue
 * and records what it was asked, the other writes the text to a stream. Both fall back on the same
 * default answers, so kAnswers serves as the table for both.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/scripted_interaction.h"
#include "common/stderr_interaction.h"

namespace kalvo {
namespace {

// Leaves the default button open unless one is given, so the choice falls to the interaction.
Message box(const std::string& text, MessageButtons buttons,
            std::optional<MessageAnswer> defaultButton = {}) {
    return Message{text, MessageIcon::Question, buttons, {}, defaultButton};
}

// The answer each box gives when nobody presses a button, and when told to agree.
struct AnswerCase {
    MessageButtons buttons;
    std::optional<MessageAnswer> defaultButton;
    MessageAnswer byDefault;
    MessageAnswer agreeing;
};

// Without a default button the answer is the most cautious one on offer: Cancel if there is one,
// otherwise No, and Ok only where nothing else exists. The last row shows a given default button
// winning over that.
const AnswerCase kAnswers[] = {
    {MessageButtons::Ok, {}, MessageAnswer::Ok, MessageAnswer::Ok},
    {MessageButtons::OkCancel, {}, MessageAnswer::Cancel, MessageAnswer::Ok},
    {MessageButtons::YesNo, {}, MessageAnswer::No, MessageAnswer::Yes},
    {MessageButtons::YesNoCancel, {}, MessageAnswer::Cancel, MessageAnswer::Yes},
    {MessageButtons::RetryCancel, {}, MessageAnswer::Cancel, MessageAnswer::Retry},
    {MessageButtons::YesNo, MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes},
};

// Queued answers are used up in order, and only an empty queue leads to the defaults.
TEST(ScriptedInteraction, AnswersFromTheQueueThenByDefault) {
    ScriptedInteraction ui;
    ui.queueAnswer(MessageAnswer::Yes);
    ui.queueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(ui.show(box("one", MessageButtons::YesNo)), MessageAnswer::Yes);
    EXPECT_EQ(ui.show(box("two", MessageButtons::YesNoCancel)), MessageAnswer::Cancel);
    for (const auto& c : kAnswers) {
        EXPECT_EQ(ui.show(box("later", c.buttons, c.defaultButton)), c.byDefault);
    }
}

// A queued nullopt is a cancelled choice, and a choice made with an empty queue is recorded like
// the others, hence three entries for two queued files.
TEST(ScriptedInteraction, RecordsEveryMessageAndFileChoice) {
    ScriptedInteraction ui;
    ui.showError("Error Z001: bad");
    ui.ask("Save changes?", MessageButtons::YesNoCancel);
    ui.queueFile("/tmp/a.kvx");
    ui.queueFile(std::nullopt);
    FileChoice choice;
    choice.title = "Open";
    EXPECT_EQ(ui.chooseFile(choice), std::optional<std::string>("/tmp/a.kvx"));
    EXPECT_EQ(ui.chooseFile(choice), std::nullopt);
    EXPECT_EQ(ui.chooseFile(choice), std::nullopt);  // an empty queue cancels

    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Error Z001: bad", "Save changes?"}));
    const auto messages = ui.messages();
    EXPECT_EQ(messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(messages[1].icon, MessageIcon::Question);
    EXPECT_EQ(messages[1].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(ui.fileChoices().size(), 3u);

    // This answer is left unused on purpose: the No below shows that clear() drops queued answers
    // along with the records.
    ui.queueAnswer(MessageAnswer::Yes);
    ui.clear();
    EXPECT_TRUE(ui.texts().empty());
    EXPECT_TRUE(ui.fileChoices().empty());
    EXPECT_EQ(ui.show(box("fresh", MessageButtons::YesNo)), MessageAnswer::No);
}

// What the interaction wrote into a temporary file.
class StderrInteractionTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(file_, nullptr); }
    void TearDown() override { std::fclose(file_); }
    // Going back to the start is also what allows a stream opened for update to be read after
    // writing. The character stays an int until it is compared, so a byte 0xFF is not taken for
    // EOF.
    std::string written() {
        std::rewind(file_);
        std::string text;
        for (int c; (c = std::fgetc(file_)) != EOF;) text.push_back(static_cast<char>(c));
        return text;
    }
    // tmpfile() deletes the file once it is closed, so nothing is left behind.
    std::FILE* file_ = std::tmpfile();
};

// Double and trailing blanks and inner line breaks are kept, and one break is added at the end.
// The hook runs once for each of the three messages.
TEST_F(StderrInteractionTest, WritesEachTextAsItStandsWithOneLineBreak) {
    StderrInteraction ui(false, file_);
    int hookCalls = 0;
    ui.setBeforeMessage([&] { ++hookCalls; });
    ui.showError("Error C001:  Timeout ");
    ui.ask("Replace?\nReally?");
    const std::string marker("\xFF\xFC", 2);  // 8-bit texts pass untouched
    ui.showError(marker);
    EXPECT_EQ(written(), "Error C001:  Timeout \nReplace?\nReally?\n" + marker + "\n");
    EXPECT_EQ(hookCalls, 3);
    EXPECT_EQ(ui.chooseFile(FileChoice{}), std::nullopt);
}

// Both write to the same file, as only the answers matter here.
TEST_F(StderrInteractionTest, AnswersByDefaultOrAgreesToAll) {
    StderrInteraction cautious(false, file_);
    StderrInteraction agreeing(true, file_);
    for (const auto& c : kAnswers) {
        EXPECT_EQ(cautious.show(box("q", c.buttons, c.defaultButton)), c.byDefault);
        EXPECT_EQ(agreeing.show(box("q", c.buttons, c.defaultButton)), c.agreeing);
    }
}

}  // namespace
}  // namespace kalvo
