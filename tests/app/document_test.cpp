// Project documents as the user reaches them: Open (with the tag-map file of
// a Korvo project), Save As, the save question, a save that fails, and
// Export.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "app/document/child_frame.h"
#include "app/document/document_windows.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/main_frame.h"
#include "app/startup/recent_files.h"
#include "app_test_support.h"
#include "editors/widgets/korvo_conv_dlg.h"
#include "model/project.h"

namespace kalvo::test {
namespace {

using app::CChildFrame;
using app::CMainFrame;

// Expected when reading a project fails: on broken content, a refused map file or a recent file
// that is gone.
constexpr char kZ002[] = "Error Z002: You are trying to read from an invalid file";

// Unlike open in the base fixture, openThroughMenu neither expects a window nor clears the script,
// so tests can check refused files and the texts shown for them.
class DocumentTest : public StartedAppTest {
  protected:
    // File Open of `path` through the menu.
    void openThroughMenu(const std::string& path) {
        ui_.queueFile(path);
        frame().actions().fileOpen->trigger();
    }

};

TEST_F(DocumentTest, AnInvalidFileIsRefusedWithZ002Once) {
    const std::string path = workPath("broken.kvx");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a project\r\n");
    file.close();
    openThroughMenu(path);
    // The whole list is compared, so a second message fails the test just as a missing one does.
    EXPECT_EQ(ui_.texts(), std::vector<std::string>{kZ002});
    EXPECT_TRUE(frame().projectWindows().empty());
    EXPECT_NE(frame().welcomeWindow(), nullptr);
}

TEST_F(DocumentTest, OpenShowsTheProjectUnmodifiedAndASecondOpenOnlyActivatesIt) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyQuad, "Orvane");
    openThroughMenu(path);
    ASSERT_EQ(frame().projectWindows().size(), 1u);
    CChildFrame* child = frame().projectWindows().front();
    EXPECT_FALSE(child->document().isModified());
    EXPECT_EQ(child->document().project()->currentPanel()->model(), panel_model::VyQuad);
    EXPECT_EQ((*app_)->recentFiles().paths().front(), path);
    // The dialog's folder becomes the working folder.
    EXPECT_EQ(QDir::currentPath(), QFileInfo(work_.path()).canonicalFilePath());

    // The added ./ spells the same path differently, so a single window shows that an open project
    // is recognised by its file and not by the exact text of its path.
    openThroughMenu(workPath("./plant.kvx"));
    EXPECT_EQ(frame().projectWindows().size(), 1u);
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(DocumentTest, SaveAsWritesTheNewFileAndRenamesTheWindow) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyDuo, "Pellix");
    openThroughMenu(path);
    CChildFrame* child = frame().projectWindows().front();
    changeProject(*child);

    ui_.queueFile(workPath("copy.kvx"));
    frame().actions().fileSaveAs->trigger();
    EXPECT_EQ(ui_.fileChoices().back().title, "Save As");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(workPath("copy.kvx"))));
    // [*] is Qt's placeholder for the modified mark; windowTitle returns it as written, whether or
    // not the window is modified.
    EXPECT_EQ(child->windowTitle(), "copy.kvx[*]");
    EXPECT_FALSE(child->document().isModified());
    EXPECT_EQ((*app_)->recentFiles().paths().front(), workPath("copy.kvx"));
}

// A save that fails must not lose the edits: the window stays open and the
// project stays modified.
TEST_F(DocumentTest, ClosingAModifiedProjectWhoseSaveFailsKeepsItOpenAndModified) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyQuad, "Orvane");
    openThroughMenu(path);
    CChildFrame* child = frame().projectWindows().front();
    changeProject(*child);
    // Where the file was, a folder now stands: it cannot be written.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path)));

    ui_.queueAnswer(MessageAnswer::Yes);
    child->close();
    // Gives work that the close may have posted a chance to run, so that the windows are not
    // counted too early.
    QCoreApplication::processEvents();
    ASSERT_EQ(frame().projectWindows().size(), 1u);
    EXPECT_TRUE(frame().projectWindows().front()->document().isModified());
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{"Save changes to plant.kvx?",
                                                      "Unable to save the project file " + path}));

    // Once the file can be written again the same question saves and closes.
    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(path)));
    ui_.queueAnswer(MessageAnswer::Yes);
    child->close();
    // The window may leave the list only once the event loop has run, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return frame().projectWindows().empty(); }));
    // isFile tells the saved project from the folder that stood under the same name.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isFile());
}

TEST_F(DocumentTest, SavingClearsTheModifiedFlagSoClosingAsksNothing) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyQuad, "Orvane");
    openThroughMenu(path);
    CChildFrame* child = frame().projectWindows().front();
    changeProject(*child);
    // This is the flag behind the [*] mark, so the window is checked here and not just the
    // document.
    EXPECT_TRUE(child->isWindowModified());
    frame().actions().fileSave->trigger();
    EXPECT_FALSE(child->isWindowModified());
    // No answer is queued for this close; a save question would turn up in the texts checked
    // below.
    child->close();
    ASSERT_TRUE(waitUntil([&] { return frame().projectWindows().empty(); }));
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(DocumentTest, AKorvoProjectOpensWithTheMapFileItNames) {
    const std::string path = workPath("korvo.kvx");
    saveTagNameProject(path, plantMapPath());
    openThroughMenu(path);
    ASSERT_EQ(frame().projectWindows().size(), 1u) << shownTexts(ui_);
    const TVyProject& project = *frame().projectWindows().front()->document().project();
    EXPECT_TRUE(project.tagNameMode());
    EXPECT_EQ(project.tagMapPath(), plantMapPath());
    // The stored path alone would not show that the map file was read, so its entries are checked
    // too.
    EXPECT_FALSE(project.tagMaps().general.entries.empty());
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(DocumentTest, AKorvoProjectWhoseMapIsGoneAsksForTheMapFile) {
    const std::string path = workPath("korvo.kvx");
    const std::string gone = workPath("moved-away.map");
    saveTagNameProject(path, gone);
    // Answers and files are queued apart: Ok goes to the T004 question, while the two paths are
    // taken in order, the project first and the replacement map second.
    ui_.queueAnswer(MessageAnswer::Ok);
    ui_.queueFile(path);            // the Open dialog
    ui_.queueFile(plantMapPath());  // "Open Tag Map File"
    frame().actions().fileOpen->trigger();
    ASSERT_EQ(frame().projectWindows().size(), 1u) << shownTexts(ui_);
    EXPECT_EQ(ui_.texts().front(),
              "Error T004: Unable to open tag map file : " + gone + "\nPlease choose the map file");
    EXPECT_EQ(ui_.fileChoices().back().title, "Open Tag Map File");
    EXPECT_EQ(frame().projectWindows().front()->document().project()->tagMapPath(),
              plantMapPath());
}

// The map file without the line of the tag the project's first message uses.
std::string mapWithoutTankLevel(const std::string& path) {
    QFile in(QString::fromStdString(plantMapPath()));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QFile out(QString::fromStdString(path));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    while (!in.atEnd()) {
        const QByteArray line = in.readLine();
        // The comma is part of the match, so a longer name that merely begins with Tank_Level
        // keeps its line.
        if (!line.startsWith("Tank_Level,")) out.write(line);
    }
    // Both files are closed by their destructors on return, so the map is fully written before the
    // caller uses it.
    return path;
}

TEST_F(DocumentTest, AKorvoProjectWhoseMapLacksATagOpensOnlyWhenTheUserAgrees) {
    const std::string path = workPath("korvo.kvx");
    saveTagNameProject(path, mapWithoutTankLevel(workPath("short.map")));
    // The refusal comes first because it must leave nothing open. Were a window left over, the
    // second round would only activate it and never ask the question.
    for (const bool agree : {false, true}) {
        QString question;
        // Set up before the open, since a modal dialog holds up openThroughMenu until a button is
        // clicked. The question is copied out because the dialog may be gone by the time it is
        // checked.
        whenModalShown<editors::CKorvoConvDlg>([&](editors::CKorvoConvDlg& dialog) {
            question = dialog.findChild<QLabel*>("questionText")->text();
            dialog.findChild<QPushButton*>(agree ? "yesButton" : "noButton")->click();
        });
        openThroughMenu(path);
        EXPECT_TRUE(question.contains(QString::fromStdString(workPath("short.map"))))
            << question.toStdString();
        EXPECT_EQ(frame().projectWindows().size(), agree ? 1u : 0u);
    }
    // Yes cleared the tag the map no longer has.
    const TVyProject& project = *frame().projectWindows().front()->document().project();
    // No single name is left for the address, so the apply run of TVyKorvo resets the record
    // instead of renaming it, which the empty address shows.
    EXPECT_EQ(project.currentPanel()->messages().front().dataItem1().address(), "");
}

TEST_F(DocumentTest, RefusingTheMapFileLeavesNoProjectOpen) {
    const std::string path = workPath("korvo.kvx");
    saveTagNameProject(path, workPath("moved-away.map"));
    // Cancel makes loadProjectMapFile return false before it asks for a file, so the read fails as
    // it does for a broken project. The T004 question is shown first, which is why Z002 is looked
    // for at the back of the list.
    ui_.queueAnswer(MessageAnswer::Cancel);
    openThroughMenu(path);
    EXPECT_TRUE(frame().projectWindows().empty());
    EXPECT_EQ(ui_.texts().back(), kZ002);
}

TEST_F(DocumentTest, ARecentFileThatIsGoneIsDroppedFromTheList) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyDuo, "Orvane");
    (*app_)->recentFiles().add(path);
    // The entry was added while the file still existed, so it is the open below that finds it
    // gone.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    (*app_)->openRecent(path);
    EXPECT_EQ(ui_.texts(), std::vector<std::string>{kZ002});
    EXPECT_TRUE((*app_)->recentFiles().paths().empty());
}

TEST_F(DocumentTest, ExportWritesTheCurrentPanelAloneAndLeavesTheProjectAsItWas) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyDuoP, "Surrat");
    openThroughMenu(path);
    CChildFrame* child = frame().projectWindows().front();
    ui_.queueFile(workPath("panel.kvx"));
    frame().actions().fileExport->trigger();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(workPath("panel.kvx"))));
    // The project was unmodified before the export, so a flag set here would mean that taking out
    // the panel had touched the document.
    EXPECT_FALSE(child->document().isModified());
    EXPECT_EQ(ui_.fileChoices().back().filter,
              "Kalvo Files (*.kvx)|*.kvx|All Files (*.*)|*.*||");
}

}  // namespace
}  // namespace kalvo::test
