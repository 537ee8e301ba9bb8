// Undo and Redo in the program's windows: every kind of change a user makes
// to a project is one step, done, taken back and made again with the project
// compared as its file would be written; the modified flag follows the step
// the file was saved at; every window of the project shows the undone state.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/edit_menu.h"
#include "app/frame/main_frame.h"
#include "app_test_support.h"
#include "editors/annunciator/annunciator_dlg.h"
#include "editors/keys_leds/led_dlg.h"
#include "editors/main_screen/bitmap_dlg.h"
#include "editors/main_screen/kalvo_view.h"
#include "editors/messages/message_dlg.h"
#include "editors/setpoints/sp_config_dlg.h"
#include "editors/system_addresses/msg_general_dlg.h"
#include "editors/address_fields/address_field.h"
#include "model/project.h"
#include "model/project_document.h"
#include "model/project_file.h"
#include "sequence_projects.h"

namespace kalvo::test {
namespace {

using app::CChildFrame;
using app::CMainFrame;
using editors::CKalvoView;

// Types `text` into an address field of the address form.
void typeAddress(editors::AddressField& field, const QString& text) {
    // A failed ASSERT leaves only this helper. The caller goes on to accept its dialog, so the
    // modal loop still ends and the test does not hang.
    auto* edit = qobject_cast<QLineEdit*>(field.widget());
    ASSERT_NE(edit, nullptr);
    // setText() sends textChanged but not textEdited, so the field has to take the text without
    // real key strokes.
    edit->setText(text);
}

// The members are public because the step cases below are lambdas outside the fixture that receive
// it as an UndoTest. The static helpers take the window to work on, so tests with several windows
// can use them too.
class UndoTest : public StartedAppTest {
  public:
    using StartedAppTest::frame;
    ScriptedInteraction& ui() { return ui_; }
    std::string workPathFor(const std::string& name) const { return workPath(name); }
    QAction* undo() { return frame().editMenu()->undoAction(); }
    QAction* redo() { return frame().editMenu()->redoAction(); }

    static CKalvoView& screen(CChildFrame& child) {
        // The cast is unchecked and relies on a project window's view having a CKalvoView as its
        // widget.
        return *static_cast<CKalvoView*>(child.view()->widget());
    }
    static std::string written(CChildFrame& child) {
        // States are compared as file text, so a difference that is not saved does not show here;
        // the step test compares the PLC separately for that reason.
        return writeProject(*child.document().project());
    }
    static void click(CChildFrame& child, const char* button) {
        // Looked up by object name, so renaming a button in the screen breaks these tests and not
        // the build.
        auto* found = screen(child).findChild<QPushButton*>(button);
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }
    // Chooses the PLC of the staged plug-in `stem` in the screen's list.
    void choosePlc(CChildFrame& child, const std::string& stem) {
        auto* list = screen(child).findChild<QComboBox*>("plcList");
        ASSERT_NE(list, nullptr);
        const auto& entries = (*app_)->drivers().entries();
        for (int index = 0; index < list->count(); ++index) {
            // An item carries its position in the driver entries as data. The row in the list is
            // not used for that, so the list may be in another order.
            const auto position = list->itemData(index).value<std::size_t>();
            // Compares the file name up to its first dot, so the stem Tavlin matches whatever
            // folder or extension the path has.
            if (QFileInfo(QString::fromStdString(entries.at(position).path)).baseName() !=
                QString::fromStdString(stem)) {
                continue;
            }
            list->setCurrentIndex(index);
            // setCurrentIndex() alone does not send activated, which Qt keeps for a choice made by
            // the user. It is sent by hand, and after the index is set, so that a handler reading
            // the list finds the new choice.
            emit list->activated(index);
            return;
        }
        // Reached only when no entry matched; the loop returns as soon as it has chosen one.
        ADD_FAILURE() << stem << " is not in the list";
    }
};

// One kind of step: the project it starts from and what the user does.
struct StepCase {
    const char* step;  // as Undo names it
    PANEL_TYPE model;  // of a typical single-panel project; 0: the multiplexer project
    // Performs the step through the user interface where it can. Answers and files are queued on
    // the test first, because a question is put while this function is still running.
    std::function<void(UndoTest&, CChildFrame&)> make;
    // A port to click first (a choice of the screen, no step of its own).
    int port = 0;
    // Writes the project to start from instead (model 0).
    std::function<void(UndoTest&, const std::string&)> save = {};
};

// A case with model 0 and no save starts from the multiplexer project; one with save starts from
// whatever that writes. A new case has to change the written file and leave exactly one entry on
// the undo stack, under the name given here.
const StepCase kSteps[] = {
    {"Message edit", panel_model::VyQuad,
     [](UndoTest&, CChildFrame& child) {
         // The handler is set up before the click, since the click does not return until the modal
         // dialog has closed.
         whenModalShown<editors::CMessageDlg>([](editors::CMessageDlg& dialog) {
             dialog.addNextPlcMessage();
             dialog.accept();
         });
         UndoTest::click(child, "messagesButton");
     }},
    {"Buttons / LEDs", panel_model::VyDuo,
     [](UndoTest&, CChildFrame& child) {
         whenModalShown<editors::CLedDlg>([](editors::CLedDlg& dialog) {
             // The address has to differ from the one the project holds, or the written file would
             // stay the same and the test would stop at its check for a change.
             typeAddress(dialog.ledWordField(), "N7:77");
             dialog.accept();
         });
         UndoTest::click(child, "buttonsLedsButton");
     }},
    {"Annunciator Setup", panel_model::VyDuoP,
     [](UndoTest&, CChildFrame& child) {
         whenModalShown<editors::CAnnunciatorDlg>([](editors::CAnnunciatorDlg& dialog) {
             typeAddress(dialog.wordField(), "N7:78");
             dialog.accept();
         });
         UndoTest::click(child, "annunciatorButton");
     }},
    {"Panel System PLC Address Setup", panel_model::VyQuad,
     [](UndoTest&, CChildFrame& child) {
         whenModalShown<editors::CMsgGeneralDlg>([](editors::CMsgGeneralDlg& dialog) {
             typeAddress(dialog.addressField(3), "N7:79");
             dialog.accept();
         });
         UndoTest::click(child, "systemAddressesButton");
     }},
    {"Vy-SP Configuration", panel_model::VySP,
     [](UndoTest& test, CChildFrame& child) {
         // Queued before the dialog opens: the question comes from inside it, when the test can no
         // longer step in.
         test.ui().queueAnswer(MessageAnswer::Yes);
         whenModalShown<editors::CSPConfigDlg>([](editors::CSPConfigDlg& dialog) {
             dialog.table()->selectRow(0);
             dialog.deleteSelected();
             dialog.accept();
         });
         // On a Vy-SP the messages button opens the configuration dialog, where the other models
         // get the message dialog.
         UndoTest::click(child, "messagesButton");
     }},
    {"Panel Type Change", panel_model::VyQuad,
     [](UndoTest&, CChildFrame& child) {
         whenModalShown<editors::CBitmapDlg>([](editors::CBitmapDlg& dialog) {
             // Rows count from 0 and models from 1, so the row is the model less one. This holds
             // as long as the list is in the order of the model codes.
             dialog.modelList()->setCurrentRow(panel_model::VyDuo - 1);
             dialog.accept();
         });
         UndoTest::screen(child).selectPanelType();
     }},
    {"Add Panel", 0,
     [](UndoTest&, CChildFrame& child) {
         whenModalShown<editors::CBitmapDlg>([](editors::CBitmapDlg& dialog) {
             dialog.modelList()->setCurrentRow(panel_model::VyDuoP - 1);
             dialog.accept();
         });
         // The same command as for a type change. The case selects port 5 first, and the step is
         // expected to be named as an added panel.
         UndoTest::screen(child).selectPanelType();
     },
     5},
    {"Delete Panel", 0,
     [](UndoTest& test, CChildFrame& child) {
         test.ui().queueAnswer(MessageAnswer::Yes);
         UndoTest::screen(child).deletePanel();
     },
     3},
    {"Import Configuration", panel_model::VyQuad,
     [](UndoTest& test, CChildFrame& child) {
         const std::string exported = test.workPathFor("exported.kvx");
         // The exported file holds a VyDuoP while the open project is a VyQuad, so the import is
         // sure to show in the written text.
         saveTypicalProject(exported, panel_model::VyDuoP, "Orvane");
         test.ui().queueFile(exported);
         UndoTest::screen(child).importConfiguration();
     }},
    // Orvane to Tavlin is no conversion: the question, then every address
    // cleared and Tavlin's default attributes.
    {"PLC Change", panel_model::VyDuoP,
     [](UndoTest& test, CChildFrame& child) {
         test.ui().queueAnswer(MessageAnswer::Yes);
         test.choosePlc(child, "Tavlin");
     }},
    // The plug-in's own dialog: its first list set to its next entry.
    {"PLC Communication Settings", panel_model::VyQuad,
     [](UndoTest&, CChildFrame& child) {
         whenModalShown<QDialog>([](QDialog& dialog) {
             // The dialog is the plug-in's, so it is known here only as a QDialog, and its first
             // list is found by type and not by name.
             auto* list = dialog.findChild<QComboBox*>();
             ASSERT_NE(list, nullptr);
             // The remainder wraps the last entry round to the first: with four entries, 3 becomes
             // (3 + 1) % 4 = 0. A list with a single entry would stay as it is and the test would
             // report that nothing changed.
             list->setCurrentIndex((list->currentIndex() + 1) % list->count());
             dialog.findChild<QPushButton*>("okButton")->click();
         });
         UndoTest::click(child, "communicationButton");
     }},
    // Another map file for a Korvo project: its path is part of the file.
    {"Tag Map Change", 0,
     [](UndoTest& test, CChildFrame& child) {
         const QString copy = QString::fromStdString(test.workPathFor("other.map"));
         // The copy has the same contents, so its path is all that sets it apart. QFile::copy()
         // does not overwrite, so other.map must not exist yet.
         ASSERT_TRUE(QFile::copy(QString::fromStdString(plantMapPath()), copy));
         test.ui().queueFile(copy.toStdString());
         auto* change = UndoTest::screen(child).findChild<QPushButton*>("changeTagMapButton");
         ASSERT_NE(change, nullptr);
         change->click();
     },
     0,
     [](UndoTest&, const std::string& path) { saveTagNameProject(path, plantMapPath()); }},
    // The panel's messages exported, then the file's heading and first
    // message imported in place of them all.
    {"Import Messages", panel_model::VyDuo,
     [](UndoTest& test, CChildFrame&) {
         const std::string csv = test.workPathFor("messages.csv");
         // One path is queued for each file question: here for the export, and again below for the
         // import.
         test.ui().queueFile(csv);
         test.frame().findChild<QAction*>("exportMessagesAction")->trigger();
         QFile file(QString::fromStdString(csv));
         // Opened for both, so the first two lines can be read and then written back through the
         // same file object.
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         // readLine() keeps the line end, so the two pieces can simply be joined again further
         // down.
         const QByteArray heading = file.readLine();
         const QByteArray firstRow = file.readLine();
         file.resize(0);
         // resize() does not promise to move the position back. Without the seek the write could
         // start at the old offset and leave a gap at the head of the file.
         file.seek(0);
         file.write(heading + firstRow);
         // Closing flushes the shortened file before the import opens it.
         file.close();
         test.ui().queueFile(csv);
         test.ui().queueAnswer(MessageAnswer::No);  // Replace all
         test.frame().findChild<QAction*>("importMessagesAction")->trigger();
     }},
    {"Read from Panel", panel_model::VyQuad,
     [](UndoTest&, CChildFrame& child) {
         TestProjects projects(stageDir());
         // Puts the new project into the document directly, with no transfer. The whole project is
         // exchanged, so a pointer to the former one must not be kept across this step.
         child.document().replaceProject(
             projects.typicalProject(panel_model::VySP, testPlc("Orvane")));
     }},
};

TEST_F(UndoTest, EachKindOfChangeIsOneStepUndoneAndRedoneExactly) {
    int file = 0;
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.step);
        // The counter gives each case a file of its own: step1.kvx, step2.kvx and so on.
        const std::string path = workPath("step" + std::to_string(++file) + ".kvx");
        // save is looked at before the model, because the tag map case has model 0 as well and
        // would otherwise start from the multiplexer project.
        if (c.save) {
            c.save(*this, path);
        } else if (c.model == 0) {
            saveMultiPanelProject(path);
        } else {
            saveTypicalProject(path, c.model, "Orvane");
        }
        CChildFrame& child = open(path);
        EXPECT_FALSE(undo()->isEnabled());
        // The port is picked before the state is recorded, so that before is the state right at
        // the step and not the one the file was opened in.
        if (c.port != 0) screen(child).selectPort(c.port);
        const std::string before = written(child);
        // A copy, because the step may change the PLC in the project.
        const TVyProjectPlc plcBefore = child.document().project()->plc();

        c.make(*this, child);
        const std::string after = written(child);
        // The project is asked for again and not remembered from above, as a step may have
        // replaced it.
        const TVyProjectPlc plcAfter = child.document().project()->plc();
        // Without a difference the comparisons after Undo and Redo would pass whatever those did.
        ASSERT_NE(after, before) << "the step changed nothing " << shownTexts(ui_);
        EXPECT_TRUE(child.document().isModified());
        EXPECT_EQ(undo()->text(), QString("&Undo ") + c.step);
        // However much was done inside a dialog, it has to arrive as one entry.
        EXPECT_EQ(child.document().undoStack().count(), 1);

        undo()->trigger();
        EXPECT_EQ(written(child), before);
        EXPECT_EQ(child.document().project()->plc(), plcBefore);
        EXPECT_FALSE(child.document().isModified());
        EXPECT_EQ(redo()->text(), QString("&Redo ") + c.step);

        redo()->trigger();
        EXPECT_EQ(written(child), after);
        EXPECT_EQ(child.document().project()->plc(), plcAfter);
        EXPECT_TRUE(child.document().isModified());

        // Back to the file as it was, so it closes without a question.
        undo()->trigger();
        // Leaves only what is said while closing to be checked below.
        ui_.clear();
        child.close();
        // Waits until the window is gone before the next case opens its file; child must not be
        // used after this.
        ASSERT_TRUE(waitUntil([&] { return frame().projectWindows().empty(); }));
        EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
    }
}

// Steps in a row, with ports picked between them (no step of its own): Undo
// goes back through each state as it was just before its step, Redo forward
// through each state as its step left it.
TEST_F(UndoTest, AChainOfStepsGoesBackAndForthThroughEachState) {
    saveMultiPanelProject(workPath("multi.kvx"));
    CChildFrame& child = open(workPath("multi.kvx"));
    CKalvoView& view = screen(child);
    // Sets the dialog's handler and then opens the dialog, so one call makes one complete step on
    // the selected port.
    const auto chooseModel = [&view](PANEL_TYPE model) {
        whenModalShown<editors::CBitmapDlg>([model](editors::CBitmapDlg& dialog) {
            dialog.modelList()->setCurrentRow(model - 1);
            dialog.accept();
        });
        view.selectPanelType();
    };
    // Port 1 is changed twice, first to VyDuoL and then to VyQuad, with a panel added at port 5 in
    // between. Undoing the last step must therefore bring back VyDuoL and not the model the file
    // began with.
    const struct {
        int port;
        std::function<void()> step;
    } steps[] = {
        {3, [&] {
             ui_.queueAnswer(MessageAnswer::Yes);
             view.deletePanel();
         }},
        {1, [&] { chooseModel(panel_model::VyDuoL); }},
        {5, [&] { chooseModel(panel_model::VyDuoP); }},
        {1, [&] { chooseModel(panel_model::VyQuad); }},
    };
    // Two lists, because a port is picked between steps: before[2] need not be the same text as
    // after[1].
    std::vector<std::string> before, after;
    for (const auto& s : steps) {
        view.selectPort(s.port);
        before.push_back(written(child));
        s.step();
        after.push_back(written(child));
        ASSERT_NE(after.back(), before.back());
    }
    // Four steps but also four port choices, so a count of 4 shows that picking a port adds
    // nothing to the stack.
    ASSERT_EQ(child.document().undoStack().count(), 4);
    // Undo runs from the last step to the first, so the first trigger is compared with before[3]
    // and the fourth with before[0].
    for (int i = 3; i >= 0; --i) {
        undo()->trigger();
        EXPECT_EQ(written(child), before[i]) << "undo to before step " << i;
    }
    // Four undos lead back to the file as it was opened, so nothing is left to save.
    EXPECT_FALSE(child.document().isModified());
    for (int i = 0; i < 4; ++i) {
        redo()->trigger();
        EXPECT_EQ(written(child), after[i]) << "redo of step " << i;
    }
}

TEST_F(UndoTest, UndoOfAPlcChangeBringsBackTheAttributeBytesAndEveryAddress) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyDuoP, "Orvane");
    CChildFrame& child = open(path);
    // The reference is used across the step and its undo, so the test relies on a PLC change
    // working on the same project object and not replacing it.
    TVyProject& project = *child.document().project();
    // A copy taken before the change, to hold the restored PLC against.
    const TVyProjectPlc orvane = project.plc();
    std::vector<std::string> addresses;
    std::vector<std::vector<std::uint8_t>> encoded;
    // Addresses are gathered in visiting order, and both visits must go in the same order for the
    // lists to be compared. Empty addresses are included, so one that wrongly gets a value shows
    // up too.
    project.visitAddresses([&](TVyTag& tag) {
        addresses.push_back(tag.address());
        encoded.push_back(tag.descriptor().encoded());
    });
    // More than five addresses must be filled in; with hardly any there would be little for the
    // PLC change to clear and for Undo to bring back.
    ASSERT_GT(std::count_if(addresses.begin(), addresses.end(),
                            [](const std::string& a) { return !a.empty(); }),
              5);

    ui_.queueAnswer(MessageAnswer::Yes);
    choosePlc(child, "Tavlin");
    // Makes sure the change took place, since otherwise the checks after Undo would hold without
    // it.
    ASSERT_NE(project.plc().path, orvane.path);
    auto* list = screen(child).findChild<QComboBox*>("plcList");

    undo()->trigger();
    // Compared member by member, so a failure names the part that was not restored.
    EXPECT_EQ(project.plc().attributes, orvane.attributes);
    EXPECT_EQ(project.plc().name, orvane.name);
    EXPECT_EQ(project.plc().path, orvane.path);
    EXPECT_EQ(project.plc().encodedAddressLength, orvane.encodedAddressLength);
    std::vector<std::string> undone;
    std::vector<std::vector<std::uint8_t>> undoneEncoded;
    project.visitAddresses([&](TVyTag& tag) {
        undone.push_back(tag.address());
        undoneEncoded.push_back(tag.descriptor().encoded());
    });
    EXPECT_EQ(undone, addresses);
    EXPECT_EQ(undoneEncoded, encoded);
    // The screen's list shows the PLC the project has again.
    EXPECT_EQ(list->currentText().toStdString(), orvane.name);
    // The old plug-in checks addresses again.
    TVyTag probe(&project);
    // The address is typed in lower case and expected back as N7:5, so both the check and the
    // rewriting of the text have to work again after the undo.
    EXPECT_TRUE(probe.assignAddress("n7:5", access_type::ReadOnly));
    EXPECT_EQ(probe.address(), "N7:5");
}

TEST_F(UndoTest, TheModifiedFlagFollowsTheStepTheFileWasSavedAt) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyQuad, "Orvane");
    CChildFrame& child = open(path);
    const auto changeModel = [&](PANEL_TYPE model) {
        whenModalShown<editors::CBitmapDlg>([model](editors::CBitmapDlg& dialog) {
            dialog.modelList()->setCurrentRow(model - 1);
            dialog.accept();
        });
        screen(child).selectPanelType();
    };
    // Two steps before the save put the saved state at the second one, VyDuoL, with a step on the
    // stack that can be undone past it.
    changeModel(panel_model::VyDuo);
    changeModel(panel_model::VyDuoL);
    EXPECT_TRUE(child.isWindowModified());
    frame().actions().fileSave->trigger();
    EXPECT_FALSE(child.isWindowModified());
    // The main window carries the mark as well as the project's own window, so both are checked.
    EXPECT_FALSE(frame().isWindowModified());

    undo()->trigger();  // before the save: modified
    EXPECT_TRUE(child.document().isModified());
    EXPECT_TRUE(child.isWindowModified());
    EXPECT_TRUE(frame().isWindowModified());
    redo()->trigger();  // the saved state again
    EXPECT_FALSE(child.document().isModified());
    EXPECT_FALSE(child.isWindowModified());

    // A new step after undoing past the save leaves the saved state behind
    // for good.
    undo()->trigger();
    // Undo has led back to VyDuo. The new step to VyDuoP throws away the undone step to VyDuoL,
    // and with it the way to the saved state.
    changeModel(panel_model::VyDuoP);
    EXPECT_TRUE(child.document().isModified());
    undo()->trigger();
    // Back at VyDuo, but the file holds VyDuoL, so the project counts as modified even with its
    // newest step undone.
    EXPECT_TRUE(child.document().isModified());
    EXPECT_FALSE(redo()->text().contains("VyDuoL"));
}

TEST_F(UndoTest, TheEditMenuNamesTheStepAndTheKeysReachIt) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyQuad, "Orvane");
    CChildFrame& child = open(path);
    QStringList menus;
    for (QAction* menu : frame().menuBar()->actions()) menus << menu->text();
    // value() gives an empty string when there are too few menus, so a missing menu fails the
    // comparison and does not crash.
    EXPECT_EQ(menus.value(1), "&Edit") << menus.join(' ').toStdString();
    EXPECT_EQ(undo()->text(), "&Undo");
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_EQ(undo()->shortcut(), QKeySequence("Ctrl+Z"));
    // The order matters as well: Ctrl+Y comes first and is therefore the one that shortcut() would
    // return.
    EXPECT_EQ(redo()->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_EQ(frame().actions().editFind->text(), "&Find in Project...");
    EXPECT_EQ(frame().actions().editFind->shortcut(), QKeySequence("Ctrl+F"));

    whenModalShown<editors::CBitmapDlg>([](editors::CBitmapDlg& dialog) {
        dialog.modelList()->setCurrentRow(panel_model::VySP - 1);
        dialog.accept();
    });
    ui_.queueAnswer(MessageAnswer::Yes);  // the messages go
    screen(child).selectPanelType();
    ASSERT_EQ(child.document().project()->currentPanel()->model(), panel_model::VySP);

    frame().activateWindow();
    // Shortcuts are delivered only in the active window, so the keys have to wait until the system
    // has made it active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    QTest::keyClick(&frame(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(child.document().project()->currentPanel()->model(), panel_model::VyQuad);
    // Both the project and the choice shown on the screen have to go back.
    EXPECT_EQ(screen(child).selectedModel(), panel_model::VyQuad);
    QTest::keyClick(&frame(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(screen(child).selectedModel(), panel_model::VySP);
    // Undone once more so that Ctrl+Y has a step to redo; Ctrl+Shift+Z has just used the earlier
    // one.
    QTest::keyClick(&frame(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&frame(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(screen(child).selectedModel(), panel_model::VySP);
}

TEST_F(UndoTest, EveryWindowOfTheProjectShowsTheUndoneState) {
    const std::string path = workPath("plant.kvx");
    saveTypicalProject(path, panel_model::VyQuad, "Orvane");
    CChildFrame& first = open(path);
    frame().actions().windowNew->trigger();
    ASSERT_EQ(frame().projectWindows().size(), 2u);
    // The second window is taken from the end of the list, as the one just opened on the same
    // project.
    CChildFrame& second = *frame().projectWindows().back();
    // Opening the second window may have made it the active one, so the first is activated again
    // before the step is made there.
    frame().activateProjectWindow(&first);

    // Reads the text of the field itself, so a window that was not refreshed is found out even
    // when its project is right.
    const auto modelShown = [](CChildFrame& child) {
        return screen(child).findChild<QLineEdit*>("modelField")->text();
    };
    whenModalShown<editors::CBitmapDlg>([](editors::CBitmapDlg& dialog) {
        dialog.modelList()->setCurrentRow(panel_model::VyDuoL - 1);
        dialog.accept();
    });
    screen(first).selectPanelType();
    // Undo below goes through the main window's menu action, so this makes the second window the
    // one it is asked from.
    frame().activateProjectWindow(&second);
    EXPECT_EQ(modelShown(second), "VyDuoL");

    // Undo from the second window; the first shows it without being turned to.
    undo()->trigger();
    EXPECT_EQ(modelShown(second), "VyQuad");
    EXPECT_EQ(modelShown(first), "VyQuad");
    EXPECT_EQ(screen(first).selectedModel(), panel_model::VyQuad);
}

TEST_F(UndoTest, EachProjectHasItsOwnStepsAndTheMenuFollowsTheActiveOne) {
    saveTypicalProject(workPath("a.kvx"), panel_model::VyQuad, "Orvane");
    saveTypicalProject(workPath("b.kvx"), panel_model::VyDuo, "Orvane");
    CChildFrame& a = open(workPath("a.kvx"));
    ui_.queueAnswer(MessageAnswer::Yes);
    // The step is made in a before b is opened, so the empty Undo checked next shows that the menu
    // has turned to b.
    screen(a).deletePanel();
    CChildFrame& b = open(workPath("b.kvx"));
    EXPECT_FALSE(undo()->isEnabled()) << "b has no step yet";
    frame().activateProjectWindow(&a);
    // Nothing was done in a since its step; activating its window alone must bring the name back
    // to the menu.
    EXPECT_EQ(undo()->text(), "&Undo Delete Panel");
    undo()->trigger();
    EXPECT_FALSE(a.document().isModified());
    // The undo was taken from a's stack, and b's has been empty throughout.
    EXPECT_EQ(b.document().undoStack().count(), 0);
}

}  // namespace
}  // namespace kalvo::test
