// One run through the real main window as a user works: a new project made
// through "Create Project", its panel and PLC chosen on the main screen, a
// write refused as incomplete with the missing items under "Details...",
// then a saved project with local messages written to the simulated panel
// "SIM" through the Download dialog, verified, closed and reopened from the
// recent-file list; and a Korvo project opened with its map file.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/main_frame.h"
#include "app/startup/port_setting.h"
#include "app/transfer/comm_prog_dlg.h"
#include "app_test_support.h"
#include "editors/main_screen/bitmap_dlg.h"
#include "editors/main_screen/kalvo_view.h"
#include "editors/main_screen/panel_not_conf_dlg.h"
#include "editors/widgets/log_window.h"
#include "model/project.h"

namespace kalvo::test {
namespace {

using app::CChildFrame;
using app::CMainFrame;

class EndToEndGuiTest : public AppTest {
  protected:
    CMainFrame& frame() { return *(*app_)->mainFrame(); }
    editors::CKalvoView& screen() {
        auto* view = frame().activeProject()->findChild<editors::CKalvoView*>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    template <typename T>
    T& control(const char* name) {
        auto* found = screen().findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QAction* menuEntry(const QString& menu, const QString& entry) {
        for (QAction* title : frame().menuBar()->actions()) {
            if (title->text() != menu) continue;
            for (QAction* action : title->menu()->actions()) {
                if (action->text() == entry || action->text().endsWith(entry)) return action;
            }
        }
        ADD_FAILURE() << "no " << entry.toStdString() << " in " << menu.toStdString();
        return nullptr;
    }
    // The Download dialog: takes "SIM" as it stands selected and presses
    // Start; the dialog closes by itself when the transfer is complete.
    void startOnSimWhenShown() {
        whenModalShown<app::CCommProgDlg>([](app::CCommProgDlg& dialog) {
            EXPECT_EQ(dialog.portList()->currentText(), "SIM");
            QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        });
    }

    ScriptedInteraction ui_;
    std::unique_ptr<RunningApp> app_;
};

TEST_F(EndToEndGuiTest, NewProjectThenWriteVerifyAndReopenASavedOne) {
    // New → "Create Project".
    ui_.queueFile(workPath("new.kvx"));
    app_ = std::make_unique<RunningApp>(ui_);
    ASSERT_EQ(frame().projectWindows().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(workPath("new.kvx"))));

    // Step 1: VyQuad from "Select Panel", by keyboard.
    whenModalShown<editors::CBitmapDlg>([](editors::CBitmapDlg& dialog) {
        QListWidget* models = dialog.modelList();
        models->setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(models, Qt::Key_Down);
        EXPECT_EQ(models->currentItem()->text(), "VyQuad");
        QTest::keyClick(models, Qt::Key_Return);
    });
    QTest::mouseClick(&control<QPushButton>("selectPanelTypeButton"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>("modelField").text(), "VyQuad");

    // Step 2: an Allen-Bradley PLC, typed into the list.
    QComboBox& plcs = control<QComboBox>("plcList");
    plcs.setFocus();
    QTest::keyClicks(&plcs, "A");
    EXPECT_TRUE(plcs.currentText().startsWith("Allen-Bradley")) << plcs.currentText().toStdString();
    const TVyProject& fresh = *frame().activeProject()->document().project();
    EXPECT_EQ(fresh.currentPanel()->model(), panel_model::VyQuad);
    EXPECT_EQ(fresh.plc().name, plcs.currentText().toStdString());
    EXPECT_TRUE(frame().activeProject()->document().isModified());

    // Write to Panel: refused as incomplete; "Details..." lists what is missing.
    QString missing;
    whenModalShown<editors::CPanelNotConfDlg>([&missing](editors::CPanelNotConfDlg& notice) {
        whenModalShown<editors::CLog>([&missing](editors::CLog& log) {
            missing = log.textBox()->toPlainText();
            log.accept();
        });
        QTest::mouseClick(notice.findChild<QPushButton*>("detailsButton"), Qt::LeftButton);
    });
    QTest::mouseClick(&control<QPushButton>("writeButton"), Qt::LeftButton);
    EXPECT_EQ(missing, "The following items have not been configured:\n\nNo Local Messages configured\n");

    // Open a saved project that has local messages.
    const std::string saved = workPath("plant.kvx");
    saveTypicalProject(saved, panel_model::VyQuad, "Orvane");
    ui_.queueFile(saved);
    menuEntry("&File", "&Open...")->trigger();
    ASSERT_EQ(frame().projectWindows().size(), 2u);
    CChildFrame* plant = frame().activeProject();
    EXPECT_EQ(plant->document().pathName(), saved);

    // Write to Panel on "SIM" through the Download dialog.
    menuEntry("P&ort", "SIM")->trigger();
    ui_.clear();
    startOnSimWhenShown();
    QTest::mouseClick(&control<QPushButton>("writeButton"), Qt::LeftButton);
    EXPECT_EQ(ui_.texts(),
              std::vector<std::string>{"Project has been written to the panel successfully."});

    // Verify: the same.
    ui_.clear();
    startOnSimWhenShown();
    QTest::mouseClick(&control<QPushButton>("verifyButton"), Qt::LeftButton);
    EXPECT_EQ(ui_.texts(), std::vector<std::string>{
                               "Project file on PC is same as the \nproject loaded in the panel"});
    EXPECT_FALSE(plant->document().isModified());

    // Close, then reopen from the recent-file list.
    ui_.clear();
    menuEntry("&File", "&Close")->trigger();
    ASSERT_TRUE(waitUntil([&] { return frame().projectWindows().size() == 1; }));
    QAction* recent = nullptr;
    for (QAction* title : frame().menuBar()->actions()) {
        if (title->text() != "&File") continue;
        for (QAction* action : title->menu()->actions()) {
            if (action->text().startsWith("&") && action->text().endsWith("plant.kvx")) {
                recent = action;
            }
        }
    }
    ASSERT_NE(recent, nullptr);
    recent->trigger();
    ASSERT_EQ(frame().projectWindows().size(), 2u);
    EXPECT_EQ(frame().activeProject()->document().pathName(), saved);
    EXPECT_EQ(control<QLineEdit>("modelField").text(), "VyQuad");
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(EndToEndGuiTest, AKorvoProjectOpensWithItsMapFile) {
    app_ = std::make_unique<RunningApp>(ui_);
    const std::string path = workPath("korvo.kvx");
    saveTagNameProject(path, plantMapPath());
    ui_.queueFile(path);
    menuEntry("&File", "&Open...")->trigger();
    ASSERT_EQ(frame().projectWindows().size(), 1u) << shownTexts(ui_);
    EXPECT_EQ(control<QLabel>("tagMapLabel").text(), "Tag map: plant.map");
    EXPECT_TRUE(control<QComboBox>("plcList").currentText().startsWith("Korvo"));
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

}  // namespace
}  // namespace kalvo::test
