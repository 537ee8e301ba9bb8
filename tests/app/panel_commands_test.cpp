// The Panel menu's transfers on open projects against "SIM": Read from Panel
// replacing the document's project, its overwrite question, and Verify's
// outcome with the list of differences.
#include <QPushButton>
#include <QTextEdit>

#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/main_frame.h"
#include "app/startup/port_setting.h"
#include "app/transfer/comm_prog_dlg.h"
#include "app/transfer/panel_commands.h"
#include "app_test_support.h"
#include "editors/widgets/log_window.h"
#include "model/project.h"

namespace kalvo::test {
namespace {

using app::CChildFrame;

// The application starts only after the port setting is stored, so whatever reads the setting
// during or after start-up finds "SIM". Each test gets its own running application and its own
// script of answers.
class PanelCommandsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        app::PortSetting::write("SIM");
        app_ = std::make_unique<RunningApp>(ui_);
    }
    void TearDown() override {
        // The application was built on ui_, so it goes first, while the scripted answers and the
        // base fixture's set-up still stand.
        app_.reset();
        AppTest::TearDown();
    }
    app::CMainFrame& frame() { return *(*app_)->mainFrame(); }
    app::PanelCommands& commands() { return (*app_)->panelCommands(); }

    // The path must be queued before the action is triggered, because File Open takes its answer
    // from the queue while it runs. The reference returned belongs to the main frame, and the
    // active project must exist by then.
    CChildFrame& open(const std::string& path) {
        ui_.queueFile(path);
        frame().actions().fileOpen->trigger();
        return *frame().activeProject();
    }
    // Presses Start in the next Download dialog.
    static void startWhenShown() {
        // Call this before the command that opens the dialog. A modal dialog holds the caller
        // until it closes, so a click written after the command would come too late.
        whenModalShown<app::CCommProgDlg>(
            [](app::CCommProgDlg& dialog) { dialog.startButton()->click(); });
    }
    // Leaves the simulated panel loaded with the typical project and that project active and open.
    // The shown texts are cleared at the end, so a test sees just the messages of its own command.
    void writeTypicalProject(const std::string& name) {
        saveTypicalProject(workPath(name), panel_model::VyQuad, "Orvane");
        CChildFrame& written = open(workPath(name));
        startWhenShown();
        commands().writeToPanel(written.document());
        ASSERT_EQ(ui_.texts().back(), "Project has been written to the panel successfully.");
        ui_.clear();
    }

    ScriptedInteraction ui_;
    std::unique_ptr<RunningApp> app_;
};

TEST_F(PanelCommandsTest, ReadReplacesAnEmptyProjectAndMarksItModified) {
    writeTypicalProject("plant.kvx");
    // Taken before File New, which makes another project the active one; afterwards
    // activeProject() would give the fresh document instead of the written one.
    const auto& written = frame().activeProject()->document().project();

    ui_.queueFile(workPath("fresh.kvx"));
    frame().actions().fileNew->trigger();
    app::CKalvoDoc& fresh = frame().activeProject()->document();
    ASSERT_FALSE(fresh.isModified());
    startWhenShown();
    commands().readFromPanel(fresh);

    // An empty panel is read into without a question.
    EXPECT_EQ(ui_.texts(),
              std::vector<std::string>{"Project has been read from the panel successfully."});
    EXPECT_TRUE(fresh.isModified());
    EXPECT_TRUE(frame().activeProject()->isWindowModified());
    EXPECT_EQ(fresh.project()->currentPanel()->model(), panel_model::VyQuad);
    // Compares content, not identity: the project read back is a separate object that has to equal
    // the one written.
    EXPECT_TRUE(fresh.project()->equals(*written));
}

TEST_F(PanelCommandsTest, ReadingOverAPanelWithMessagesAsksAndCancelLeavesItAlone) {
    writeTypicalProject("plant.kvx");
    app::CKalvoDoc& document = frame().activeProject()->document();
    const auto before = document.project();
    // Only the question is answered here. No Start is scripted, since Cancel has to end the
    // command before the Download dialog opens.
    ui_.queueAnswer(MessageAnswer::Cancel);
    commands().readFromPanel(document);
    ASSERT_EQ(ui_.messages().size(), 1u);
    const Message question = ui_.messages().front();
    EXPECT_EQ(question.text, "This operation will overwrite the current program.\nProceed?");
    EXPECT_EQ(question.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(question.icon, MessageIcon::Exclamation);
    // Both sides are handles to the project, so this also fails if the document was given a new
    // project with the same content.
    EXPECT_EQ(document.project(), before);
    EXPECT_FALSE(document.isModified());
}

TEST_F(PanelCommandsTest, VerifyListsWhatDiffersInTheLogWindow) {
    writeTypicalProject("plant.kvx");
    app::CKalvoDoc& document = frame().activeProject()->document();
    // The change is made after the write, so the panel still holds the old text and exactly this
    // edit can differ.
    document.project()->currentPanel()->messages().front().setText("Changed on the PC");

    QString title, log;
    whenModalShown<app::CCommProgDlg>([&](app::CCommProgDlg& dialog) {
        // Two modal windows follow each other, and the second one's handler is set before Start is
        // clicked, because the click may run the transfer through to its result. Title and text
        // are copied out here, as the window closes with accept().
        whenModalShown<editors::CLog>([&](editors::CLog& window) {
            title = window.windowTitle();
            log = window.textBox()->toPlainText();
            window.accept();
        });
        dialog.startButton()->click();
    });
    commands().verifyPanel(document);
    EXPECT_EQ(title, "Verify");
    EXPECT_TRUE(log.startsWith(
        "Project file on PC is different from\nproject loaded in the panel\n\nmessage "))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Changed on the PC")) << log.toStdString();
    // The differences go to the log window alone; a message box as well would show up in these
    // texts.
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

// A panel holds one panel's program: Verify of a multi-panel project compares
// the panel on its selected port, not the whole project.
TEST_F(PanelCommandsTest, VerifyOfAMultiPanelProjectComparesItsSelectedPanel) {
    writeTypicalProject("plant.kvx");
    app::CKalvoDoc& document = frame().activeProject()->document();
    TVyProject& project = *document.project();
    project.setSystemKind(TVyProject::kMultiPanel);
    project.portTable().setModel(1, panel_model::VyQuad);
    project.portTable().setModel(3, panel_model::VyDuo);
    // This second panel was never written to the simulated panel, so comparing the whole project
    // would report a difference.
    project.addPanel(panel_model::VyDuo).setPort(3);
    // Port 1 has the model that was written, VyQuad, so selecting it must give the "same" outcome
    // in spite of the panel on port 3.
    project.portTable().setSelectedPort(1);

    startWhenShown();
    commands().verifyPanel(document);
    EXPECT_EQ(ui_.texts(), std::vector<std::string>{
                               "Project file on PC is same as the \nproject loaded in the panel"});
}

}  // namespace
}  // namespace kalvo::test
