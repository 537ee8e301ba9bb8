// The Test Run window of every panel model: grabbed to PNG (with
// KALVO_SCREENS_DIR set; once more with QT_SCALE_FACTOR=2 for 200 %), walked
// as a screen reader walks it, and worked with the keyboard alone.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "accessibility_probe.h"
#include "app/document/child_frame.h"
#include "common/help_topics.h"
#include "common/help_viewer.h"
#include "screen_grab.h"
#include "sequence_projects.h"
#include "test_run_fixture.h"

namespace kalvo::test {
namespace {

using Role = QAccessible::Role;

// These cases open a saved project through the fixture, write PLC words straight into the running
// session, and then check what the window reports through its accessibility tree, its layout and
// its keyboard focus. The first case repeats this for each panel model and closes the window
// before the next one. The other two work on the fixture's default project, and the last one
// replaces the program-wide help viewer while it runs.
class TestRunScreens : public TestRunWindowTest {};

// Lamp 1 amber (bits 0 and 1), lamp 2 red (bit 2), lamp 3 green (bit 5).
constexpr std::uint32_t kThreeColours = 0b100111;

TEST_F(TestRunScreens, EveryModelIsDrawnAndNamed) {
    for (const PANEL_TYPE model : kAllModels) {
        const QString name = QString::fromStdString(panelModelName(model));
        SCOPED_TRACE(name.toStdString());
        const std::string path = workPath(name.toStdString() + ".kvx");
        const bool setPoint = panelModelInfo(model).isSetPoint;
        // Set point models get a different project, so the words written, the names expected and
        // the display text below all branch on the same flag.
        if (setPoint) {
            saveTypicalProject(path, model, "Orvane");
        } else {
            saveKeysProject(path, model);
        }
        app::TestRunWindow& window = openTestRun(path);
        if (setPoint) {
            session().setRaw(point("N7:0"), 1);  // the selection: set point 1
        } else {
            // Value 1 in the first line register selects PLC message 1, which shows N7:20, so 1234
            // there makes the display begin "Speed 1234 rpm".
            session().setRaw(point("N7:1"), 1);
            session().setRaw(point("N7:2"), 2);
            session().setRaw(point("N7:20"), 1234);
            // Bit 2 of the LED word belongs to LED 3, which is By PLC. LEDs 1 and 5 are By Button
            // and no key is pressed, hence "LED 3: on" between two that are off.
            session().setRaw(point("N7:10"), 1u << 2);
            if (model == panel_model::VyDuoP) session().setRaw(point("N7:12"), kThreeColours);
        }

        const auto tree = accessibleTree(&window);
        std::vector<QString> named = {"Display", "Up", "Down", "Back", "Enter", "PLC table"};
        if (!setPoint) {
            named.insert(named.end(), {"F1", "F5", "LED 1: off", "LED 3: on", "LED 5: off"});
        }
        if (model == panel_model::VyDuoP) {
            named.insert(named.end(), {"7", "Clear", "Decimal point", "Annunciator lamp 1: amber",
                                       "Annunciator lamp 2: red", "Annunciator lamp 3: green"});
        }
        for (const QString& part : named) {
            // The whole name must match, so a lamp or LED with the right number but the wrong
            // state fails too.
            const bool found =
                std::any_of(tree.begin(), tree.end(),
                            [&](const AccessibleNode& node) { return node.name == part; });
            EXPECT_TRUE(found) << part.toStdString();
        }
        EXPECT_TRUE(unnamed(tree, Role::Button).empty());
        EXPECT_TRUE(labelsControl(tree, "&PLC:", Role::ComboBox));
        // The keyboard hint names the keys this panel has.
        const QString hint = panel().accessibleDescription();
        // Comparing for equality checks both directions: the hint must name these keys where the
        // panel has them and leave them out where it does not.
        EXPECT_EQ(hint.contains("F1 to F5"), !setPoint) << hint.toStdString();
        EXPECT_EQ(hint.contains("CLR"), model == panel_model::VyDuoP) << hint.toStdString();
        // The display reads as the panel shows it.
        const QString display = panel().displayPart()->accessibleDescription();
        EXPECT_TRUE(display.startsWith(setPoint ? "Setpoint 1" : "Speed 1234 rpm"))
            << display.toStdString();

        // Nothing clipped: the panel and every key lie inside the window.
        window.fitInto(QSize(4000, 4000));
        const QRect inside = panel().rect();
        // toAlignedRect rounds outwards to whole pixels, and the inset by one takes that back: a
        // left edge at -0.2 aligns to -1 and is tested as 0. An overhang of a full pixel or more
        // still fails.
        EXPECT_TRUE(
            inside.contains(panel().currentLayout().body.toAlignedRect().adjusted(1, 1, -1, -1)));
        grabScreen(&window, "test-run-" + name);
        grabScreen(&panel(), "test-run-panel-" + name);
        window.close();
    }
}

TEST_F(TestRunScreens, TheKeyboardAloneGoesPanelPlcChoiceTableHelp) {
    app::TestRunWindow& window = openKeysProject();
    window.activateWindow();
    panel().setFocus();
    ASSERT_TRUE(panel().hasFocus());
    QTest::keyClick(&panel(), Qt::Key_Tab);
    auto* choice = window.findChild<QWidget*>("plcChoice");
    EXPECT_EQ(QApplication::focusWidget(), choice);
    QTest::keyClick(choice, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window.table());
    // Tab has to leave the table here, not step through its cells, or Help could not be reached
    // this way.
    QTest::keyClick(&window.table(), Qt::Key_Tab);
    auto* help = window.findChild<QPushButton*>("helpButton");
    EXPECT_EQ(QApplication::focusWidget(), help);
}

// Records the topics F1 opens instead of showing them.
class RecordingViewer : public HelpViewer {
  public:
    void showTopic(const std::string& topic) override { topics.push_back(topic); }
    std::vector<std::string> topics;
};

TEST_F(TestRunScreens, F1IsThePanelsKeyOnThePanelAndHelpElsewhere) {
    app::TestRunWindow& window = openKeysProject();
    RecordingViewer viewer;
    // The current viewer is kept because the recording one is a local object; it must be put back
    // before the test returns, or the program would hold a pointer to a destroyed viewer.
    HelpViewer* installed = helpViewer();
    setHelpViewer(&viewer);
    window.activateWindow();
    panel().setFocus();
    // Press and release are sent apart so that the button word can be read while the key is down:
    // F1 is Momentary and holds bit 0, giving 1.
    QTest::keyPress(&panel(), Qt::Key_F1);
    EXPECT_EQ(session().raw(point("N7:11")), 1u);
    QTest::keyRelease(&panel(), Qt::Key_F1);
    EXPECT_TRUE(viewer.topics.empty());

    window.table().setFocus();
    QTest::keyClick(&window.table(), Qt::Key_F1);
    EXPECT_EQ(viewer.topics, std::vector<std::string>{std::string(help::kTestRunWindow)});
    setHelpViewer(installed);
}

}  // namespace
}  // namespace kalvo::test
