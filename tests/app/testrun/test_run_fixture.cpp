/*
 * Builds a small project with known addresses and drives the Test Run window on it through the
 * same menus, keys and table a user would use. A test opens a project first, which starts the
 * application if needed and sets window_. The helpers that read points, values and display lines,
 * and the one that types a value, all work on that window's running session.
 */
#include "test_run_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/document/child_frame.h"
#include "app/testrun/test_run_windows.h"
#include "model/project.h"
#include "model/project_document.h"
#include "sequence_projects.h"

namespace kalvo::test {

// Returns void because ASSERT_TRUE at the end leaves the function with a plain return. The panel
// may have at most four display lines, as there are four line addresses; a panel with two uses
// N7:1 and N7:2.
void saveKeysProject(const std::string& path, PANEL_TYPE model) {
    TestProjects projects(stageDir());
    std::shared_ptr<TVyProject> project = projects.emptyProject(testPlc("Orvane"));
    TVyPanel& panel = project->addPanel(model);
    const char* lines[] = {"N7:1", "N7:2", "N7:3", "N7:4"};
    for (int line = 0; line < panel.displayLines(); ++line) {
        assignAddress(panel.lineRegisters()[line], lines[line], value_kind::BinaryWord);
    }
    assignAddress(panel.buttonsLeds().ledWord(), "N7:10");
    assignAddress(panel.buttonsLeds().buttonWord(), "N7:11");
    panel.buttonsLeds().ledControl() = {0, 1, 2, 2, 0};
    panel.buttonsLeds().buttonAction() = {0, 1, 2, 0, 0};
    if (panel.isKeypadModel()) assignAddress(panel.annunciatorWord(), "N7:12");

    TVyMessage& speed = addMessage(panel, 1, "Speed \xFF\xFF\xFF\xFF rpm", true);
    assignAddress(speed.dataItem1(), "N7:20", value_kind::BinaryWord);
    speed.dataItem1().options().rangeGiven = true;
    speed.dataItem1().options().lowerLimit = 0;
    speed.dataItem1().options().upperLimit = 5000;
    TVyMessage& level = addMessage(panel, 2, "Level \xFF\xFF\xFF %", true);
    assignAddress(level.dataItem1(), "N7:21", value_kind::BinaryWord);
    level.dataItem1().options().accessType = access_type::ReadOnly;
    panel.setFirstLocalMessageNumber(3);
    TVyMessage& setpoint = addMessage(panel, 256, "Setpoint \xFF\xFF\xFF\xFF", false);
    assignAddress(setpoint.dataItem1(), "N7:22", value_kind::BinaryWord);
    addMessage(panel, 255, "About", false);

    ProjectDocument document(projects.ui(), &projects.services());
    document.setProject(project);
    ASSERT_TRUE(document.save(path));
}

void TestRunWindowTest::TearDown() {
    // The window belongs to the application, so window_ must not be used after this point.
    app_.reset();
    AppTest::TearDown();
}

// Texts are compared with their ampersands, so callers pass "&File" and not "File". If no entry
// matches, the failure is recorded and the result is null.
QAction* TestRunWindowTest::menuEntry(const QString& menu, const QString& entry) {
    for (QAction* title : frame().menuBar()->actions()) {
        if (title->text() != menu) continue;
        for (QAction* action : title->menu()->actions()) {
            if (action->text() == entry) return action;
        }
    }
    ADD_FAILURE() << "no " << entry.toStdString() << " in " << menu.toStdString();
    return nullptr;
}

app::TestRunWindow& TestRunWindowTest::openTestRun(const std::string& path) {
    // Started on first use and before the path is queued; otherwise start-up's question for a new
    // project would take the path meant for File Open.
    if (!app_) app_ = std::make_unique<RunningApp>(ui_);
    ui_.queueFile(path);
    menuEntry("&File", "&Open...")->trigger();
    app::CChildFrame* child = frame().activeProject();
    EXPECT_NE(child, nullptr) << shownTexts(ui_);
    menuEntry("&Panel", "&Test Run")->trigger();
    // Looked up by document, so the right window is found even when several test runs are open.
    window_ = (*app_)->testRuns().windowOf(child->document());
    EXPECT_NE(window_, nullptr);
    // Keys reach the window with the focus only while it is the active one.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
    EXPECT_TRUE(window_->session().running()) << window_->session().error();
    return *window_;
}

app::TestRunWindow& TestRunWindowTest::openKeysProject(PANEL_TYPE model) {
    const std::string path = workPath("keys.kvx");
    saveKeysProject(path, model);
    return openTestRun(path);
}

PointId TestRunWindowTest::point(const std::string& address) {
    const PointLookup found = session().program().lookUp(address);
    EXPECT_TRUE(found.point) << address << ": " << found.error;
    // An unknown address has already been reported as a failure; the 0 just lets the test run on.
    return found.point.value_or(0);
}

QString TestRunWindowTest::value(const std::string& address) {
    return table().pointIndex(point(address), app::PlcTableModel::Value).data().toString();
}

std::string TestRunWindowTest::line(int n) {
    // Lines count from 1 here and from 0 in the view. For a line outside the display at() throws
    // instead of reading past the end.
    std::string text = session().view().lines.at(static_cast<std::size_t>(n - 1));
    // For a line of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased. For "OK  " the last other character is at 1 and erasing starts at 2.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The text needs at least one character, since it is the first key that opens the editor.
void TestRunWindowTest::typeValue(const std::string& address, const QString& text) {
    QTreeView& view = window_->table();
    view.setFocus();
    view.setCurrentIndex(table().pointIndex(point(address), app::PlcTableModel::Value));
    ASSERT_TRUE(view.hasFocus());
    // The first key opens the cell's editor, which takes the focus and the
    // keys after it.
    QTest::keyClicks(&view, text.left(1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "typing did not open the cell's editor";
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the value, and the focus back, once the event loop runs
    // again.
    EXPECT_TRUE(waitUntil([&view] { return view.hasFocus(); }, 5000));
}

}  // namespace kalvo::test
