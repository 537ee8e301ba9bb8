// The Test Run window driven as a user works it: keys pressed with the mouse
// and the keyboard, PLC values typed and bits clicked in the table, the
// project edited and closed under it.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/edit_menu.h"
#include "app/frame/main_frame.h"
#include "app/testrun/test_run_windows.h"
#include "editors/address_fields/address_field.h"
#include "editors/keys_leds/led_dlg.h"
#include "editors/main_screen/kalvo_view.h"
#include "model/project.h"
#include "screen_grab.h"
#include "sequence_projects.h"
#include "test_run_fixture.h"

namespace kalvo::test {
namespace {

using app::PlcTableModel;

constexpr std::uint32_t kF1Bit = 1u << 0;
constexpr std::uint32_t kF2Bit = 1u << 1;

// Sends a key as the platform does while it is held: `repeats` further
// release/press pairs marked auto-repeat, then the real release.
void holdKey(QWidget* widget, int key, int repeats) {
    auto send = [widget, key](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

class TestRunWindowCases : public TestRunWindowTest {
  protected:
    std::uint32_t raw(const std::string& address) {
        return session().raw(point(address)).value_or(0xDEAD);
    }
};

TEST_F(TestRunWindowCases, OpensBesideTheProjectOncePerProjectWithoutChangingIt) {
    app::TestRunWindow& window = openKeysProject();
    app::CKalvoDoc& document = frame().activeProject()->document();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window.windowTitle(), "Test Run - keys.kvx");
    EXPECT_EQ(window.modelStatus().text(), "VyDuo");
    EXPECT_EQ(window.plcStatus().text(), "PLC: Virtual PLC");
    EXPECT_TRUE(window.faultStatus().text().isEmpty());

    // The toolbar's button runs the same command: the open window comes back.
    QAction* testRun = menuEntry("&Panel", "&Test Run");
    QToolBar* toolbar = frame().findChild<QToolBar*>("mainToolbar");
    ASSERT_NE(toolbar, nullptr);
    ASSERT_TRUE(toolbar->actions().contains(testRun));
    EXPECT_FALSE(testRun->icon().isNull());
    EXPECT_FALSE(testRun->toolTip().isEmpty());
    EXPECT_FALSE(testRun->statusTip().isEmpty());
    window.lower();
    testRun->trigger();
    EXPECT_EQ((*app_)->testRuns().windowOf(document), &window);
    EXPECT_EQ(frame().findChildren<app::TestRunWindow*>().size(), 1);

    // Keys and values change the run, never the project.
    const std::unique_ptr<TVyProject> before = document.project()->copy();
    QTest::mouseClick(panel().keyButton(PanelKey::F2), Qt::LeftButton);
    session().setRaw(point("N7:1"), 1);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.project()->equals(*before));
}

TEST_F(TestRunWindowCases, AMomentaryKeyIsHeldWhileTheMouseButtonIs) {
    openKeysProject();
    QAbstractButton* f1 = panel().keyButton(PanelKey::F1);
    ASSERT_NE(f1, nullptr);
    QTest::mousePress(f1, Qt::LeftButton);
    EXPECT_EQ(raw("N7:11") & kF1Bit, kF1Bit);
    EXPECT_EQ(session().view().leds[0], LedState::On);  // LED 1 By Button
    EXPECT_EQ(table().bitIndex(point("N7:11"), 0).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_TRUE(panel().lights().keysDown.contains("F1"));
    QTest::mouseRelease(f1, Qt::LeftButton);
    EXPECT_EQ(raw("N7:11") & kF1Bit, 0u);
    EXPECT_EQ(session().view().leds[0], LedState::Off);
    EXPECT_FALSE(panel().lights().keysDown.contains("F1"));
    // The button word is the row the panel wrote.
    EXPECT_EQ(table().highlighted(), point("N7:11"));
}

TEST_F(TestRunWindowCases, KeyboardKeysReachThePanelWhileItHasTheFocus) {
    openKeysProject();
    panel().setFocus();
    // F1 is the panel's key here, not help.
    QTest::keyPress(&panel(), Qt::Key_F1);
    EXPECT_EQ(raw("N7:11") & kF1Bit, kF1Bit);
    QTest::keyRelease(&panel(), Qt::Key_F1);
    EXPECT_EQ(raw("N7:11") & kF1Bit, 0u);

    // An Alternate key held with the keyboard's auto-repeat toggles once.
    holdKey(&panel(), Qt::Key_F2, 5);
    EXPECT_EQ(raw("N7:11") & kF2Bit, kF2Bit);
    holdKey(&panel(), Qt::Key_F2, 3);
    EXPECT_EQ(raw("N7:11") & kF2Bit, 0u);

    // Menu mode: DOWN, UP walk the local items.
    EXPECT_EQ(line(1), "Setpoint    0");
    EXPECT_EQ(line(2), "About");
    QTest::keyClick(&panel(), Qt::Key_Down);
    EXPECT_EQ(line(1), "About");
    QTest::keyClick(&panel(), Qt::Key_Up);
    EXPECT_EQ(line(1), "Setpoint    0");

    // ENTER edits the setpoint, UP held steps it with each repeat, ENTER
    // writes it to the PLC.
    QTest::keyClick(&panel(), Qt::Key_Return);
    holdKey(&panel(), Qt::Key_Up, 2);
    EXPECT_EQ(line(1), "Setpoint    3");
    QTest::keyClick(&panel(), Qt::Key_Enter);
    EXPECT_EQ(value("N7:22"), "3");
    EXPECT_EQ(table().highlighted(), point("N7:22"));
    EXPECT_EQ(window_->statusBar()->currentMessage(), "The panel wrote 3 to N7:22");

    // BACK leaves an entry without writing; Escape and Backspace are BACK.
    for (const Qt::Key back : {Qt::Key_Escape, Qt::Key_Backspace}) {
        QTest::keyClick(&panel(), Qt::Key_Return);
        QTest::keyClick(&panel(), Qt::Key_Up);
        EXPECT_EQ(line(1), "Setpoint    4");
        QTest::keyClick(&panel(), back);
        EXPECT_EQ(line(1), "Setpoint    3");
        EXPECT_EQ(value("N7:22"), "3");
    }
}

TEST_F(TestRunWindowCases, KeysTheModelLacksAreNeitherDrawnNorTaken) {
    openKeysProject(panel_model::VyDuo);
    EXPECT_EQ(panel().keyButton(PanelKey::Digit5), nullptr);
    EXPECT_NE(panel().keyButton(PanelKey::Back), nullptr);
    panel().setFocus();
    QTest::keyClick(&panel(), Qt::Key_Return);
    QTest::keyClick(&panel(), Qt::Key_5);  // no keypad: the entry stays at 0
    EXPECT_EQ(line(1), "Setpoint    0");
}

TEST_F(TestRunWindowCases, TheKeypadEntersDigitsOnVyDuoP) {
    openKeysProject(panel_model::VyDuoP);
    panel().setFocus();
    QTest::keyClick(&panel(), Qt::Key_Return);
    QTest::keyClicks(&panel(), "42");
    EXPECT_EQ(line(1), "Setpoint   42");
    QTest::keyClick(&panel(), Qt::Key_Delete);  // CLR
    EXPECT_EQ(line(1), "Setpoint    0");
    // The drawn keypad with the mouse.
    QTest::mouseClick(panel().keyButton(PanelKey::Digit7), Qt::LeftButton);
    QTest::mouseClick(panel().keyButton(PanelKey::Enter), Qt::LeftButton);
    EXPECT_EQ(value("N7:22"), "7");
}

TEST_F(TestRunWindowCases, AValueTypedInTheTableChangesTheDisplay) {
    openKeysProject();
    typeValue("N7:1", "1");  // line 1 selects PLC message 1
    EXPECT_EQ(line(1), "Speed    0 rpm");
    typeValue("N7:20", "1234");
    EXPECT_EQ(line(1), "Speed 1234 rpm");
    EXPECT_EQ(value("N7:20"), "1234");
    typeValue("N7:20", "0x10");  // the raw word
    EXPECT_EQ(line(1), "Speed   16 rpm");
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(TestRunWindowCases, AValueThatDoesNotFitIsRefusedAndNothingChanges) {
    openKeysProject();
    typeValue("N7:1", "1");
    typeValue("N7:20", "1234");
    const struct {
        const char* typed;
        const char* shown;
    } refused[] = {
        {"70000", "70000 does not fit N7:20 (Binary 16: 0 to 65535)"},
        {"0x10000", "0x10000 does not fit N7:20 (Binary 16: at most 0xFFFF)"},
        {"12ab", "\"12ab\" is not a value (a decimal number or 0xHHHH)"},
        {"-1", "\"-1\" is not a value (a decimal number or 0xHHHH)"},
    };
    for (const auto& value : refused) {
        SCOPED_TRACE(value.typed);
        ui_.clear();
        typeValue("N7:20", value.typed);
        ASSERT_TRUE(waitUntil([&] { return !ui_.texts().empty(); }, 5000));
        EXPECT_EQ(ui_.texts(), std::vector<std::string>{value.shown});
        EXPECT_EQ(ui_.messages().front().icon, MessageIcon::Stop);
        EXPECT_EQ(this->value("N7:20"), "1234");
        EXPECT_EQ(line(1), "Speed 1234 rpm");
    }
}

TEST_F(TestRunWindowCases, ThePanelsOwnWordsComeFirstInTheTable) {
    openKeysProject(panel_model::VyDuoP);
    QStringList names;
    for (int row = 0; row < table().rowCount(); ++row) {
        names.append(table().index(row, PlcTableModel::Name).data().toString());
    }
    EXPECT_EQ(names,
              (QStringList{"N7:1", "N7:2", "N7:10", "N7:11", "N7:12", "N7:20", "N7:21", "N7:22"}));
    EXPECT_EQ(table().pointIndex(point("N7:12")).row(), 4);
    EXPECT_EQ(table().bitIndex(point("N7:12"), 5).parent().row(), 4);
}

TEST_F(TestRunWindowCases, AClickedBitLightsAnLedByPlc) {
    openKeysProject();
    const QModelIndex bit = table().bitIndex(point("N7:10"), 2);  // LED 3, By PLC
    ASSERT_TRUE(bit.isValid());
    EXPECT_EQ(bit.siblingAtColumn(PlcTableModel::Uses).data().toString(), "LED 3");
    EXPECT_EQ(session().view().leds[2], LedState::Off);
    QTreeView& view = window_->table();
    view.scrollTo(bit);
    // A click on the bit's check box.
    const QRect cell = view.visualRect(bit);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      cell.topLeft() + QPoint(10, cell.height() / 2));
    EXPECT_EQ(raw("N7:10"), 1u << 2);
    EXPECT_EQ(session().view().leds[2], LedState::On);
    EXPECT_EQ(panel().ledParts()[2]->accessibleName(), "LED 3: on");
    EXPECT_TRUE(panel().lights().ledsLit[2]);
    // Space on the current bit clears it again.
    view.setFocus();
    view.setCurrentIndex(bit);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(raw("N7:10"), 0u);
    EXPECT_EQ(panel().ledParts()[2]->accessibleName(), "LED 3: off");
}

TEST_F(TestRunWindowCases, AFlashingLedChangesOverTime) {
    openKeysProject();
    // F2 is Alternate, LED 2 By Button & Flash.
    QTest::mouseClick(panel().keyButton(PanelKey::F2), Qt::LeftButton);
    EXPECT_EQ(session().view().leds[1], LedState::Flash);
    EXPECT_EQ(panel().ledParts()[1]->accessibleName(), "LED 2: flashing");
    // The window's own clock turns it off and on again.
    EXPECT_TRUE(waitUntil([&] { return !panel().lights().ledsLit[1]; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return panel().lights().ledsLit[1]; }, 5000));
}

TEST_F(TestRunWindowCases, ThePanelSetReleaseKeyFollowsTheReleaseBit) {
    openKeysProject();
    QTest::mouseClick(panel().keyButton(PanelKey::F3), Qt::LeftButton);
    EXPECT_EQ(raw("N7:11"), 1u << 2);
    // REL 3 is bit 10 of the LED word: the panel clears F3 and sets ACK 3.
    const QModelIndex release = table().bitIndex(point("N7:10"), 10);
    ASSERT_TRUE(release.isValid());
    EXPECT_EQ(release.siblingAtColumn(PlcTableModel::Name).data().toString(), "Bit 10 (octal 12)");
    ASSERT_TRUE(table().setData(release, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(raw("N7:11"), 1u << 10);
    EXPECT_EQ(table().bitIndex(point("N7:11"), 10).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(table().highlighted(), point("N7:11"));
}

TEST_F(TestRunWindowCases, AnEditorsOkRestartsTheRunKeepingTheValuesThatRemain) {
    openKeysProject();
    typeValue("N7:1", "1");
    typeValue("N7:20", "77");
    typeValue("N7:10", "4");
    EXPECT_EQ(line(1), "Speed   77 rpm");

    // Buttons / Leds: the LED word moves to N7:30.
    whenModalShown<editors::CLedDlg>([](editors::CLedDlg& dialog) {
        auto* field = qobject_cast<QLineEdit*>(dialog.ledWordField().widget());
        ASSERT_NE(field, nullptr);
        field->setText("N7:30");
        dialog.accept();
    });
    auto* screen = frame().activeProject()->findChild<editors::CKalvoView*>();
    ASSERT_NE(screen, nullptr);
    QTest::mouseClick(screen->findChild<QPushButton*>("buttonsLedsButton"), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return session().program().lookUp("N7:30").point.has_value(); }, 5000));

    EXPECT_FALSE(session().program().lookUp("N7:10").point.has_value());
    EXPECT_EQ(value("N7:30"), "0");
    EXPECT_EQ(value("N7:1"), "1");
    EXPECT_EQ(value("N7:20"), "77");
    EXPECT_EQ(line(1), "Speed   77 rpm");
    // The new LED word has its bits.
    EXPECT_TRUE(table().bitIndex(point("N7:30"), 0).isValid());
}

// Undo and Redo between two changes leave the project modified all along:
// the run follows the project itself, not the modified flag.
TEST_F(TestRunWindowCases, UndoAndRedoRestartTheRunOnTheProjectTheyLeave) {
    openKeysProject();
    auto* screen = frame().activeProject()->findChild<editors::CKalvoView*>();
    ASSERT_NE(screen, nullptr);
    const auto moveLedWord = [&](const char* address) {
        whenModalShown<editors::CLedDlg>([address](editors::CLedDlg& dialog) {
            auto* field = qobject_cast<QLineEdit*>(dialog.ledWordField().widget());
            ASSERT_NE(field, nullptr);
            field->setText(address);
            dialog.accept();
        });
        QTest::mouseClick(screen->findChild<QPushButton*>("buttonsLedsButton"), Qt::LeftButton);
    };
    const auto runsWithLedWord = [&](const char* address) {
        return waitUntil([&] { return session().program().lookUp(address).point.has_value(); }, 5000);
    };
    moveLedWord("N7:30");
    ASSERT_TRUE(runsWithLedWord("N7:30"));
    moveLedWord("N7:31");
    ASSERT_TRUE(runsWithLedWord("N7:31"));

    QAction* undo = frame().editMenu()->undoAction();
    undo->trigger();
    ASSERT_TRUE(frame().activeProject()->document().isModified());
    EXPECT_TRUE(runsWithLedWord("N7:30"));
    EXPECT_FALSE(session().program().lookUp("N7:31").point.has_value());

    frame().editMenu()->redoAction()->trigger();
    EXPECT_TRUE(runsWithLedWord("N7:31"));
}

// A save leaves the run as it is (the panel in the middle of an entry); a
// project that differs from the one the run started on, however the
// document came to say so, restarts it.
TEST_F(TestRunWindowCases, ASaveKeepsTheRunAChangedProjectRestartsIt) {
    openKeysProject();
    app::CKalvoDoc& document = frame().activeProject()->document();
    QSignalSpy restarts(&session(), &app::TestRunSession::started);
    panel().setFocus();
    QTest::keyClick(&panel(), Qt::Key_Return);
    QTest::keyClick(&panel(), Qt::Key_Up);
    ASSERT_EQ(line(1), "Setpoint    1");  // entering
    ASSERT_TRUE(document.save());
    QTest::qWait(50);
    EXPECT_EQ(restarts.count(), 0);
    EXPECT_EQ(line(1), "Setpoint    1");

    assignAddress(document.project()->currentPanel()->buttonsLeds().ledWord(), "N7:31");
    ASSERT_TRUE(document.save());
    ASSERT_TRUE(waitUntil([&] { return restarts.count() == 1; }, 5000));
    EXPECT_TRUE(session().program().lookUp("N7:31").point.has_value());
    EXPECT_EQ(line(1), "Setpoint    0");
}

TEST_F(TestRunWindowCases, ARefusedValueBeepsAndTheBeepSignLightsForAMoment) {
    app::TestRunWindow& window = openKeysProject(panel_model::VyDuoP);
    typeValue("N7:1", "1");  // Speed, 0 to 5000
    EXPECT_FALSE(window.beepIndicator().isEnabled());
    panel().setFocus();
    QTest::keyClick(&panel(), Qt::Key_Return);
    QTest::keyClicks(&panel(), "9999");
    QTest::keyClick(&panel(), Qt::Key_Return);
    EXPECT_EQ(line(1), "Speed 9999 rpm");  // still entering
    EXPECT_EQ(value("N7:20"), "0");
    EXPECT_TRUE(window.beepIndicator().isEnabled());
    EXPECT_EQ(window.statusBar()->currentMessage(), "The panel beeped");
    EXPECT_TRUE(waitUntil([&] { return !window.beepIndicator().isEnabled(); }, 5000));
}

// In a multi-panel system the run is the selected port's panel; Test Run
// again after another port was chosen switches to that port's panel.
TEST_F(TestRunWindowCases, AMultiPanelProjectRunsTheSelectedPort) {
    app::TestRunWindow& window = openKeysProject();
    app::CChildFrame& child = *frame().activeProject();
    TVyProject& project = *child.document().project();
    child.document().model().change("Add Panel", [&] {
        project.setSystemKind(TVyProject::kMultiPanel);
        project.portTable().setModel(1, panel_model::VyDuo);
        project.portTable().setModel(3, panel_model::VyQuad);
        project.addPanel(panel_model::VyQuad).setPort(3);
        return true;
    });
    ASSERT_TRUE(
        waitUntil([&] { return window.windowTitle() == "Test Run - keys.kvx - Port 1"; }, 5000));
    EXPECT_EQ(window.modelStatus().text(), "VyDuo");

    project.portTable().setSelectedPort(3);
    menuEntry("&Panel", "&Test Run")->trigger();
    EXPECT_EQ((*app_)->testRuns().windowOf(child.document()), &window);
    EXPECT_EQ(window.windowTitle(), "Test Run - keys.kvx - Port 3");
    EXPECT_EQ(window.modelStatus().text(), "VyQuad");
    EXPECT_EQ(session().view().lines.size(), 4u);

    // The panel goes from under it: the window says why it stopped.
    child.document().model().change("Delete Panel", [&] {
        project.removeCurrentPanel();
        project.portTable().clear(3);
        return true;
    });
    ASSERT_TRUE(waitUntil([&] { return !session().running(); }, 5000));
    EXPECT_EQ(window.faultStatus().text(), "Not running: The project has no panel on port 3.");
    EXPECT_EQ(panel().keyButton(PanelKey::Up), nullptr);
    EXPECT_EQ(panel().displayPart()->accessibleDescription(),
              "The project has no panel on port 3.");
    grabScreen(&window, "test-run-stopped");
    EXPECT_EQ(table().rowCount(), 0);
}

TEST_F(TestRunWindowCases, ClosingTheProjectClosesItsTestRun) {
    openKeysProject();
    // A key held and a restart pending when the project goes.
    QTest::mousePress(panel().keyButton(PanelKey::F1), Qt::LeftButton);
    app::CKalvoDoc& document = frame().activeProject()->document();
    document.model().change("Buttons / LEDs", [&] {
        assignAddress(document.project()->currentPanel()->buttonsLeds().ledWord(), "N7:31");
        return true;
    });
    ui_.queueAnswer(MessageAnswer::No);  // do not save the change
    menuEntry("&File", "&Close")->trigger();
    EXPECT_TRUE(waitUntil([&] { return window_.isNull(); }, 5000));
    EXPECT_TRUE(frame().projectWindows().empty());
}

}  // namespace
}  // namespace kalvo::test
