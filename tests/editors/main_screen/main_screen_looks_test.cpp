// What a screen reader finds on the main screen and its dialogs, and the
// pictures of every state of the screen (saved when KALVO_SCREENS_DIR is
// set, to be looked at).
#include <QApplication>

#include "accessibility_probe.h"
#include "common/help_topics.h"
#include "dialog_driver.h"
#include "editors/main_screen/bitmap_dlg.h"
#include "editors/main_screen/panel_not_conf_dlg.h"
#include "host_test_support.h"
#include "main_screen_fixture.h"
#include "model/panel.h"
#include "model/project_document.h"
#include "screen_grab.h"
#include "staged_help.h"

namespace kalvo::editors {
namespace {

using namespace panel_model;
using Role = QAccessible::Role;

// One entry of an expected list. The label is written as the control carries it, with ampersands
// and line breaks, and the role is compared along with it.
struct Control {
    const char* label;
    Role role;
};

// Reads the tree once, at the start, so the window must already be in the state to be checked.
// Missing controls are reported one by one with EXPECT, and a single run names them all.
void expectControls(QWidget* window, const std::vector<Control>& controls) {
    const auto tree = test::accessibleTree(window);
    for (const Control& control : controls) {
        // A combo box is looked up through the text that labels it, the other roles by label and
        // role directly, where a null result means that nothing matched.
        const bool found = control.role == Role::ComboBox
                               ? test::labelsControl(tree, control.label, control.role)
                               : test::findAccessible(tree, control.label, control.role) != nullptr;
        EXPECT_TRUE(found) << "\"" << control.label << "\" with role " << control.role;
    }
    // These go over the whole tree and not only the expected list, so a new button, edit field or
    // list without a name fails here even if nobody added it to a list.
    EXPECT_TRUE(test::unnamed(tree, Role::Button).empty());
    EXPECT_TRUE(test::unnamed(tree, Role::EditableText).empty());
    EXPECT_TRUE(test::unnamed(tree, Role::List).empty());
}

// The tests of the screen copy this list and append their own controls. An entry must therefore
// hold for all five models, for the multi-panel screen and for the Korvo screen; whatever one of
// them lacks belongs in that test's additions.
const std::vector<Control> kEveryScreen = {
    {"Select Pa&nel Type", Role::Button},
    {"Panel model", Role::EditableText},
    {"Select P&LC:", Role::ComboBox},
    {"Pr&ess for communication configuration for Selected PLC", Role::Button},
    {"&Messages", Role::Button},
    {"Display", Role::Button},
    {"E&xit", Role::Button},
    {"Panel PLC \nA&ddress database", Role::Button},
    {"Wri&te to\n Panel", Role::Button},
    {"&Read from\n   Panel", Role::Button},
    {"&Verify", Role::Button},
    {"&Help", Role::Button},
};

using MainScreenLooksTest = MainScreenTest;

TEST_F(MainScreenLooksTest, EveryModelsScreen) {
    for (PANEL_TYPE model : {VyDuo, VyDuoL, VyDuoP, VyQuad, VySP}) {
        const std::string name = panelModelName(model);
        SCOPED_TRACE(name);
        // The three values are port, model and number of messages, so each model gets one panel on
        // port 1 with two messages. The final false makes it a single-panel project.
        openProject(writeProjectFile(name + ".kvx", {{1, model, 2}}, false));
        std::vector<Control> controls = kEveryScreen;
        // VySP is checked against the 12 common entries alone. The other models get three more,
        // and nothing here asserts that VySP lacks them.
        if (model != VySP) {
            controls.insert(controls.end(), {{"&Buttons / Leds", Role::Button},
                                             {"&Configure Panel System PLC addresses", Role::Button},
                                             {"Function keys and LEDs", Role::Button}});
        }
        // Comes on top of the three above: for VyDuoP the list holds 12 + 3 + 2 = 17 entries.
        if (model == VyDuoP) {
            controls.insert(controls.end(),
                            {{"&Annunciator", Role::Button}, {"Keypad", Role::Button}});
        }
        expectControls(view.get(), controls);
        test::grabScreen(view.get(), QString::fromStdString("main-screen-" + name));
        if (model == VyDuoP) {
            // The highlight a hot spot under the pointer or with the focus shows.
            view->findChild<QWidget*>("keypadHotSpot")->setFocus();
            // Saved under a name of its own, so the picture without the highlight stays.
            test::grabScreen(view.get(), "main-screen-hot-spot-focus");
        }
    }
}

TEST_F(MainScreenLooksTest, MultiPanelScreen) {
    // Ports 3 and 5 are left out on purpose: their buttons are then expected under the bare port
    // name, without a model in front.
    openProject(writeProjectFile("multi.kvx", {{1, VyDuoP, 1}, {2, VySP, 0}, {4, VyQuad, 1}}, true));
    std::vector<Control> controls = kEveryScreen;
    controls.insert(controls.end(),
                    {{"Press to Configure\nMultiplexer C&ommunication", Role::Button},
                     {"VyDuoP Port1", Role::Button},
                     {"VySP Port2", Role::Button},
                     {"Port3", Role::Button},
                     {"VyQuad Port4", Role::Button},
                     {"Port5", Role::Button}});
    expectControls(view.get(), controls);
    test::grabScreen(view.get(), "main-screen-multi-panel");
    // Done after the controls were checked, because an empty port hides controls such as Messages
    // that the common list demands.
    view->selectPort(3);
    test::grabScreen(view.get(), "main-screen-multi-panel-empty-port");
}

TEST_F(MainScreenLooksTest, TagNameModeScreen) {
    openProject(writeKorvoProject(
        "korvo.kvx", std::string(KALVO_TEST_SOURCE_DIR) + "/tests/tagmap/fixtures/plant.map"));
    std::vector<Control> controls = kEveryScreen;
    controls.push_back({"Change", Role::Button});
    expectControls(view.get(), controls);
    test::grabScreen(view.get(), "main-screen-korvo");
}

TEST_F(MainScreenLooksTest, SelectPanelAndIncompleteData) {
    newProject();
    CBitmapDlg select(VyDuoP, view.get());
    // show() and not exec(): the dialog stays open while the test goes on to inspect it.
    select.show();
    expectControls(&select, {{"&Panel Type:", Role::List},
                             {"Panel Attributes:", Role::EditableText},
                             {"OK", Role::Button},
                             {"Cancel", Role::Button},
                             {"Help", Role::Button}});
    test::grabScreen(&select, "select-panel");
    test::expectHelpOpens(&select, std::string(help::kSelectPanel));

    // The notice lists what the completeness check finds in the new project from the top of this
    // test, so that project has to be open first.
    CPanelNotConfDlg notice(document->checkCompleteness().texts, test::hostUi(), view.get());
    notice.show();
    expectControls(&notice, {{"OK", Role::Button}, {"&Details...", Role::Button}});
    test::grabScreen(&notice, "incomplete-data");
}

}  // namespace
}  // namespace kalvo::editors
