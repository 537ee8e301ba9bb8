// File > Export Messages..., Import Messages... and Compare with File..., and
// Message edit's pop-up import, driven as a user drives them; the screens
// they show are grabbed.
#include <QAction>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <fstream>
#include <sstream>

#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/main_frame.h"
#include "app/interaction/gui_interaction.h"
#include "app_test_support.h"
#include "editors/messages/message_dlg.h"
#include "editors/widgets/log_window.h"
#include "model/panel.h"
#include "model/project.h"
#include "screen_grab.h"

namespace kalvo::test {
namespace {

using app::CChildFrame;
using app::CMainFrame;

// Runs message export, message import and project comparison through the main window's actions,
// with a scripted interaction in place of the user. File choices and answers are queued before an
// action is triggered, because the action takes them while it runs. The import tests export the
// open project's messages, alter the CSV text, import it again and check the panel's messages.
// Problem lists and comparison results come up in a modal CLog window, which a callback reads and
// closes. The last test shows the merge question in a real message box.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // an import opens it. Binary mode keeps each "\r\n" as given.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class InterchangeMenuTest : public AppTest {
  protected:
    // Saves a typical project to the work folder and opens it through the File menu's own action,
    // so every test starts with one unmodified project window whose file is on disk.
    void SetUp() override {
        AppTest::SetUp();
        app_ = std::make_unique<RunningApp>(ui_);
        project_ = workPath("plant.kvx");
        saveTypicalProject(project_, panel_model::VyDuo, "Orvane");
        ui_.queueFile(project_);
        frame().actions().fileOpen->trigger();
        ASSERT_EQ(frame().projectWindows().size(), 1u);
        // Drops what opening the project recorded, so that counts and indexes into ui_ refer to
        // the test's own actions.
        ui_.clear();
    }
    void TearDown() override {
        app_.reset();
        AppTest::TearDown();
    }
    CMainFrame& frame() { return *(*app_)->mainFrame(); }
    CChildFrame& child() { return *frame().projectWindows().front(); }
    // Looks up by object name, not by menu text; an unknown name gives null, so the names used
    // here must match the frame's exactly.
    QAction* action(const char* name) { return frame().findChild<QAction*>(name); }
    // Goes through the document on each call, so a check made after an import reads the panel the
    // project holds at that moment.
    TVyPanel& panel() { return *child().document().project()->currentPanel(); }
    // Leaves one file choice recorded in ui_, which the merge test counts. A test that wants to
    // look at its import's messages alone has to clear ui_ afterwards.
    std::string exported() {
        const std::string csv = workPath("messages.csv");
        ui_.queueFile(csv);
        action("exportMessagesAction")->trigger();
        return bytesOf(csv);
    }

    ScriptedInteraction ui_;
    std::unique_ptr<RunningApp> app_;
    std::string project_;
};

TEST_F(InterchangeMenuTest, TheFileMenuHoldsTheThreeCommands) {
    // Relies on File being the first menu on the bar.
    QMenu* file = frame().menuBar()->actions().front()->menu();
    QStringList texts;
    for (QAction* entry : file->actions()) texts << entry->text();
    // The texts include their ampersands, so a changed access key fails here too.
    for (const char* name : {"Export &Messages...", "Import Messa&ges...", "Compare with Fi&le..."}) {
        EXPECT_TRUE(texts.contains(name)) << name;
    }
}

TEST_F(InterchangeMenuTest, ExportThenAMergedImportChangesTheMessageAndMarksTheProject) {
    const std::string csv = exported();
    ASSERT_EQ(ui_.fileChoices().size(), 1u);
    EXPECT_EQ(ui_.fileChoices()[0].filter, "CSV files (*.csv)|*.csv|All Files (*.*)|*.*||");
    ASSERT_NE(csv.find("7,PLC,,Plain PLC message"), std::string::npos) << csv;

    std::string edited = csv;
    // 17 is the length of "Plain PLC message". The assertion above has shown that the text is
    // there, so find() gives a valid position.
    edited.replace(edited.find("Plain PLC message"), 17, "Pump ready");
    write(workPath("edited.csv"), edited);
    // Without this, the export's records would still be in ui_ when messages[0] is taken to be the
    // import's question.
    ui_.clear();
    ui_.queueFile(workPath("edited.csv"));
    ui_.queueAnswer(MessageAnswer::Yes);  // Merge
    action("importMessagesAction")->trigger();

    const auto messages = ui_.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].buttonTexts,
              (std::vector<std::string>{"&Merge", "&Replace all", "Cancel"}));
    const auto& stored = panel().messages();
    EXPECT_NE(std::find_if(stored.begin(), stored.end(),
                           [](const TVyMessage& m) { return m.text() == "Pump ready"; }),
              stored.end());
    // Row 7 overwrote the message it came from, so the count stays at six instead of growing to
    // seven.
    EXPECT_EQ(stored.size(), 6u);
    EXPECT_TRUE(child().document().isModified());
}

TEST_F(InterchangeMenuTest, ReplaceAllKeepsTheFilesMessagesOnly) {
    const std::string csv = exported();
    // Cuts out the header and the first message row. If the header ends at 40, the inner search
    // gives 40 and the outer one starts at 42, past the line break; a row ending at 90 then gives
    // a length of 92, its own line break included.
    const std::string firstRow = csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2) + 2);
    write(workPath("one.csv"), firstRow);
    ui_.queueFile(workPath("one.csv"));
    ui_.queueAnswer(MessageAnswer::No);  // Replace all
    action("importMessagesAction")->trigger();
    EXPECT_EQ(panel().messages().size(), 1u);
    EXPECT_TRUE(child().document().isModified());
}

TEST_F(InterchangeMenuTest, ProblemsAreListedInTheLogWindowAndNothingChanges) {
    std::string csv = exported();
    // Puts the UTF-8 bytes of the euro sign, which the panel cannot show, into one row and leaves
    // the other rows as exported.
    csv.replace(csv.find("Plain PLC message"), 17, "Price \xE2\x82\xAC 5");
    write(workPath("bad.csv"), csv);
    // The file's bytes are kept as well as the message count, to show that the import touches
    // neither the open project nor its copy on disk.
    const std::string before = bytesOf(project_);
    const std::size_t messagesBefore = panel().messages().size();
    QString shown, title;
    whenModalShown<editors::CLog>([&](editors::CLog& log) {
        title = log.windowTitle();
        shown = log.textBox()->toPlainText();
        grabScreen(&log, "import-messages-problems");
        // "&Save log..." keeps the list and closes the window.
        ui_.queueFile(workPath("problems.txt"));
        log.findChild<QPushButton*>("saveLogButton")->click();
    });
    ui_.queueFile(workPath("bad.csv"));
    ui_.queueAnswer(MessageAnswer::Yes);
    action("importMessagesAction")->trigger();
    EXPECT_EQ(title, "Import Messages: problems");
    EXPECT_TRUE(shown.contains("line 4, Text: the panel cannot show \"\u20AC\" (U+20AC)")) << shown.toStdString();
    EXPECT_NE(bytesOf(workPath("problems.txt")).find("line 4, Text:"), std::string::npos);
    EXPECT_EQ(panel().messages().size(), messagesBefore);
    EXPECT_FALSE(child().document().isModified());
    EXPECT_EQ(bytesOf(project_), before);
}

TEST_F(InterchangeMenuTest, CompareWithFileListsTheDifferencesOrSaysTheyAreTheSame) {
    QString same;
    whenModalShown<editors::CLog>([&](editors::CLog& log) {
        same = log.textBox()->toPlainText();
        log.accept();
    });
    // The project is compared with the file it was opened from and has not been edited since, so
    // no difference can turn up. The result still comes in the log window, which the callback has
    // to close.
    ui_.queueFile(project_);
    action("compareWithFileAction")->trigger();
    EXPECT_EQ(same, "Projects are the same.\n");

    const std::string other = workPath("other.kvx");
    // Built like the open project except for the model, so the list must begin with that. In the
    // expected line "PC" is the open project and "panel" the chosen file.
    saveTypicalProject(other, panel_model::VyQuad, "Orvane");
    QString differences, title;
    whenModalShown<editors::CLog>([&](editors::CLog& log) {
        differences = log.textBox()->toPlainText();
        title = log.windowTitle();
        grabScreen(&log, "compare-with-file");
        log.accept();
    });
    ui_.queueFile(other);
    action("compareWithFileAction")->trigger();
    EXPECT_EQ(title, "Differences from other.kvx");
    EXPECT_TRUE(differences.startsWith("panel: model: PC VyDuo, panel VyQuad\n"))
        << differences.toStdString();
}

TEST_F(InterchangeMenuTest, MessageEditsPopUpImportFillsItsLists) {
    std::string csv = exported();
    // One row more than the panel already holds, so a merge should add a single message.
    csv += "9,PLC,,Ninth,,,,,,,,,,,\r\n";
    write(workPath("more.csv"), csv);
    editors::CMessageDlg dialog(*child().document().project(), 1, ui_);
    dialog.show();
    // Taken before the import, so the check below is on the growth and does not depend on how many
    // rows the list starts with.
    const int rowsBefore = dialog.plcList().model()->rowCount();
    // The list's pop-up menu holds the command.
    QAction* import = nullptr;
    // The pop-up menu is not opened; its action is found among the list's children by its exact
    // text, ampersand included.
    for (QAction* entry : dialog.plcList().findChildren<QAction*>()) {
        if (entry->text() == "Impor&t Messages...") import = entry;
    }
    ASSERT_NE(import, nullptr);
    ui_.queueFile(workPath("more.csv"));
    ui_.queueAnswer(MessageAnswer::Yes);
    import->trigger();
    EXPECT_EQ(dialog.plcList().model()->rowCount(), rowsBefore + 1);
    EXPECT_TRUE(dialog.messagesChanged());
    grabScreen(&dialog, "message-edit-after-import");
    dialog.accept();
    // The six messages of the typical project plus row 9, read from the project after the dialog
    // was accepted.
    EXPECT_EQ(child().document().project()->currentPanel()->messages().size(), 7u);
}

TEST_F(InterchangeMenuTest, TheMergeQuestionNamesItsAnswers) {
    app::GuiInteraction gui;
    QStringList buttons;
    whenModalShown<QMessageBox>([&](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) buttons << button->text();
        grabScreen(&box, "import-messages-question");
        // The button is found by its standard role although its text was set by the message, which
        // shows that custom texts do not change what an answer means.
        box.button(QMessageBox::Cancel)->click();
    });
    Message question{"Merge or replace?", MessageIcon::Question, MessageButtons::YesNoCancel, {}, {}};
    // The texts go to Yes, No and Cancel in that order, which is why the import tests queue Yes to
    // merge and No to replace all.
    question.buttonTexts = {"&Merge", "&Replace all", "Cancel"};
    EXPECT_EQ(gui.show(question), MessageAnswer::Cancel);
    // Sorted so that the test does not depend on the order in which the box lists its buttons. "&"
    // sorts before letters, which puts Cancel last.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Merge", "&Replace all", "Cancel"}));
}

}  // namespace
}  // namespace kalvo::test
