// The main screen's factory opens these editors on the panel of the selected
// port and tells whether the project changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor_test_world.h"
#include "editors/address_fields/address_field.h"
#include "editors/factory/standard_editor_factory.h"
#include "editors/system_addresses/msg_general_dlg.h"
#include "gui_application.h"
#include "modal_dialog.h"
#include "model/project.h"

namespace kalvo::editors {
namespace {

using test::EditorWorld;
using test::whenModalShown;

// The factory gets a kind of editor and a context, finds the panel on the context's selected port,
// runs the editor as a modal dialog and returns whether the project changed. The tests answer that
// dialog through whenModalShown, which has to be set up before run() because run() returns only
// after the dialog has closed.
class FactoryCases : public ::testing::Test {
  protected:
    void SetUp() override { test::guiApplication(); }
    EditorContext contextFor(std::shared_ptr<TVyProject> project) {
        // Port 1 is where the single panel of a new project sits; a test for another port changes
        // selectedPort afterwards.
        return EditorContext{std::move(project), 1, EditorWorld::get().ui(), nullptr};
    }
    StandardEditorFactory factory;
};

TEST_F(FactoryCases, OffersTheAddressEditors) {
    for (EditorKind kind : {EditorKind::SystemAddresses, EditorKind::ButtonsLeds,
                            EditorKind::Annunciator, EditorKind::AddressDatabase}) {
        EXPECT_TRUE(factory.isAvailable(kind)) << static_cast<int>(kind);
    }
}

TEST_F(FactoryCases, TellWhetherTheProjectChanged) {
    // OK counts as a change even when nothing was typed, Cancel does not. The address database
    // only shows addresses, so it reports no change even after OK.
    struct {
        EditorKind kind;
        bool ok;
        bool changed;
    } const cases[] = {
        {EditorKind::SystemAddresses, true, true},  {EditorKind::SystemAddresses, false, false},
        {EditorKind::ButtonsLeds, true, true},      {EditorKind::ButtonsLeds, false, false},
        {EditorKind::Annunciator, true, true},      {EditorKind::Annunciator, false, false},
        {EditorKind::AddressDatabase, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.ok ? " OK" : " Cancel"));
        // A new project for each case, so that a change from one case cannot carry over into the
        // next.
        EditorContext context =
            contextFor(EditorWorld::get().newProject("Orvane", panel_model::VyDuoP));
        whenModalShown<QDialog>(
            [&c](QDialog& dialog) { c.ok ? dialog.accept() : dialog.reject(); });
        EXPECT_EQ(factory.run(c.kind, context), c.changed);
    }
}

TEST_F(FactoryCases, EditOnThePanelOfTheSelectedPort) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuo);
    project->setSystemKind(TVyProject::kMultiPanel);
    project->portTable().setModel(3, panel_model::VyQuad);
    // The added panel is the second in panels(), on port 3. The panel on port 1 is there to show
    // that it stays untouched.
    project->addPanel(panel_model::VyQuad).setPort(3);
    EditorContext context = contextFor(project);
    context.selectedPort = 3;
    whenModalShown<CMsgGeneralDlg>([](CMsgGeneralDlg& setup) {
        // Field 3 is the fourth line, which VyQuad has and VyDuo does not.
        QTest::keyClicks(qobject_cast<QLineEdit*>(setup.addressField(3).widget()), "n7:4");
        setup.accept();
    });
    EXPECT_TRUE(factory.run(EditorKind::SystemAddresses, context));
    EXPECT_EQ(project->panels()[1]->lineRegisters()[3].address(), "N7:4");
    EXPECT_EQ(project->panels()[0]->lineRegisters()[3].address(), "");
    EXPECT_TRUE(project->isChanged());
}

// The annunciator belongs to the keypad model, the keys and LEDs to the text
// panels: on another panel nothing opens and nothing changes.
TEST_F(FactoryCases, OpenNothingOnAPanelWithoutThePart) {
    EditorContext setPoint = contextFor(EditorWorld::get().newProject("Orvane", panel_model::VySP));
    EXPECT_FALSE(factory.run(EditorKind::ButtonsLeds, setPoint));
    EXPECT_FALSE(factory.run(EditorKind::Annunciator, setPoint));
    EditorContext noPanel = contextFor(EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
    // No panel sits on port 4, so run() must return false by itself. No answer to a dialog is set
    // up here.
    noPanel.selectedPort = 4;
    EXPECT_FALSE(factory.run(EditorKind::SystemAddresses, noPanel));
}

}  // namespace
}  // namespace kalvo::editors
