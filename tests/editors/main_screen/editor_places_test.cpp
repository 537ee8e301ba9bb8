// The main screen opening an editor at one place of the project (Find in
// Project): the editor that shows the place, on the place's port, and the
// editor an address database view hands over to.
#include "main_screen_fixture.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"

namespace kalvo::editors {
namespace {

using namespace panel_model;
using Field = ProjectPlace::Field;

// The fixture adds a project with three panels of different models and a short way to write a
// place. The editor and the port that a place leads to can thus be compared across models in one
// loop.
class EditorPlacesTest : public MainScreenTest {
  protected:
    // Ports 1 VyDuo, 2 VySP, 4 VyDuoP; port 2 selected.
    void openMultiPanel() {
        // The list starts with port 2 on purpose: writeProjectFile selects the port of the first
        // entry, so reordering the entries would change which port is selected at the start.
        openProject(writeProjectFile(
            "multi.kvx", {{2, VySP, 1}, {1, VyDuo, 2}, {4, VyDuoP, 1}}, true));
    }
    // The defaults suit places that name neither a message nor a line, such as a password register
    // or a button word.
    static ProjectPlace at(int port, Field field, int messageIndex = -1, int line = 0) {
        ProjectPlace place;
        place.port = port;
        place.field = field;
        place.messageIndex = messageIndex;
        place.line = line;
        return place;
    }
};

TEST_F(EditorPlacesTest, EachPlaceOpensTheEditorThatShowsItOnItsPort) {
    openMultiPanel();
    struct Case {
        ProjectPlace place;
        EditorKind editor;
    };
    // The same field can lead to different editors: LineRegister opens SetPoints on port 2, a
    // VySP, but SystemAddresses on port 1, a VyDuo. The ports change from case to case, so the
    // selection has to move for most of them.
    const Case cases[] = {
        {at(1, Field::MessageText, 1), EditorKind::Messages},
        {at(4, Field::Item1DecimalPoint, 0), EditorKind::Messages},
        {at(2, Field::Item1, 0), EditorKind::SetPoints},
        {at(2, Field::LineRegister, -1, 0), EditorKind::SetPoints},
        {at(1, Field::LineRegister, -1, 1), EditorKind::SystemAddresses},
        {at(4, Field::PlcPasswordRegister), EditorKind::SystemAddresses},
        {at(1, Field::ButtonWord), EditorKind::ButtonsLeds},
        {at(4, Field::LedWord), EditorKind::ButtonsLeds},
        {at(4, Field::AnnunciatorWord), EditorKind::Annunciator},
    };
    for (const Case& c : cases) {
        // Runs pile up over the loop, so the count is taken before each call; exactly one more
        // proves that the place opened one editor and handed over to none.
        const std::size_t before = factory.runs.size();
        view->openEditorAt(c.place);
        ASSERT_EQ(factory.runs.size(), before + 1) << static_cast<int>(c.place.field);
        const RecordingFactory::Run& run = factory.runs.back();
        EXPECT_EQ(run.kind, c.editor) << static_cast<int>(c.place.field);
        EXPECT_EQ(run.port, c.place.port);
        EXPECT_EQ(run.place, c.place);
        EXPECT_EQ(view->selectedPort(), c.place.port);
        EXPECT_EQ(project().portTable().selectedPort(), c.place.port);
    }
    // The factory's reportsChange is still false here, so a modified document could only come from
    // switching ports or opening editors.
    EXPECT_FALSE(document->isModified()) << "the editors changed nothing";
}

TEST_F(EditorPlacesTest, TheAddressDatabaseHandsOverToMessageEditAsAStepOfItsOwn) {
    openProject(writeProjectFile("single.kvx", {{1, VyQuad, 3}}, false));
    // The first run consumes handsOver and leaves it empty, so the chain ends after the second
    // editor.
    factory.handsOver = at(1, Field::Item2, 2);
    factory.reportsChange = true;
    button("addressDatabaseButton")->click();
    ASSERT_EQ(factory.runs.size(), 2u);
    EXPECT_EQ(factory.runs[0].kind, EditorKind::AddressDatabase);
    EXPECT_FALSE(factory.runs[0].place.has_value());
    EXPECT_EQ(factory.runs[1].kind, EditorKind::Messages);
    EXPECT_EQ(factory.runs[1].place, at(1, Field::Item2, 2));
    EXPECT_EQ(host.modified, 2) << "each editor's change is reported";
}

}  // namespace
}  // namespace kalvo::editors
