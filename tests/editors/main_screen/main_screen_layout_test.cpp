// The screen of each model: which step 3 controls and hot spots it offers,
// what they open, and the commands along the bottom.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <map>

#include "common/help_topics.h"
#include "editors/main_screen/arrow_overlay.h"
#include "editors/main_screen/panel_button.h"
#include "editors/widgets/panel_picture_widget.h"
#include "host_test_support.h"
#include "main_screen_fixture.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"
#include "read_only_look.h"
#include "staged_help.h"

namespace kalvo::editors {
namespace {

using namespace panel_model;
using test::hostUi;

// One row of the table below. The two hot spot flags also cover the matching buttons, because a
// button and its hot spot are expected to appear together. messagesOpen is the editor behind both
// the messages button and the display's hot spot.
struct ModelLayout {
    PANEL_TYPE model;
    bool annunciator;  // button and keypad hot spot
    bool buttonsLeds;  // button and keys hot spot
    bool systemAddresses;
    bool configureLabel;
    EditorKind messagesOpen;
};

// VyDuoP is the only model with an annunciator. VySP has neither the buttons and LEDs control nor
// the system addresses, shows the Configure Panel label instead, and opens SetPoints where the
// others open Messages. A new model needs a row here to be covered.
const ModelLayout kLayouts[] = {
    {VyDuo, false, true, true, false, EditorKind::Messages},
    {VyDuoL, false, true, true, false, EditorKind::Messages},
    {VyDuoP, true, true, true, false, EditorKind::Messages},
    {VyQuad, false, true, true, false, EditorKind::Messages},
    {VySP, false, false, false, true, EditorKind::SetPoints},
};

using MainScreenLayoutTest = MainScreenTest;

TEST_F(MainScreenLayoutTest, ANewProjectGetsAVyDuoAndTheDefaultPlc) {
    newProject();
    ASSERT_EQ(project().panels().size(), 1u);
    EXPECT_EQ(currentPanel()->model(), VyDuo);
    EXPECT_EQ(currentPanel()->port(), 1);
    EXPECT_EQ(view->findChild<QLineEdit*>("modelField")->text(), "VyDuo");
    EXPECT_TRUE(test::looksReadOnly(view->findChild<QLineEdit*>("modelField")));
    // Without the machine's default pair: the first plug-in discovery found.
    EXPECT_EQ(project().plc().name, catalog.entries().front().name);
    EXPECT_EQ(project().plc().path, catalog.entries().front().path);
    EXPECT_FALSE(project().plc().attributes.empty());
    EXPECT_GT(project().plc().encodedAddressLength, 0);
    EXPECT_TRUE(view->nothingEdited());
    EXPECT_FALSE(document->isModified());
    EXPECT_FALSE(shown("portArea"));
    EXPECT_FALSE(shown("multiplexerButton"));
    EXPECT_FALSE(shown("tagMapLine"));
    // The list is sorted by name.
    auto* plcs = view->findChild<QComboBox*>("plcList");
    ASSERT_EQ(plcs->count(), 5);
    for (int i = 1; i < plcs->count(); ++i) {
        // Zero is allowed, so names that differ only in case may stand in either order.
        EXPECT_LE(plcs->itemText(i - 1).compare(plcs->itemText(i), Qt::CaseInsensitive), 0);
    }
    // Compared by name and not by index, because the sorted list need not follow the order of the
    // catalog.
    EXPECT_EQ(plcs->currentText().toStdString(), project().plc().name);
    EXPECT_TRUE(hostUi().messages().empty());
}

TEST_F(MainScreenLayoutTest, WithoutAnyPlugInTheListSaysSo) {
    // Emptied before the view is created, since the view receives the catalog when it is
    // constructed. The services fetch the same member through their callback, so they see the
    // empty catalog as well.
    catalog = DriverCatalog{};
    newProject();
    auto* plcs = view->findChild<QComboBox*>("plcList");
    EXPECT_EQ(plcs->count(), 0);
    EXPECT_FALSE(plcs->isEnabled());
    EXPECT_EQ(plcs->placeholderText(), "No PLC driver is installed.");
    EXPECT_FALSE(button("communicationButton")->isEnabled());
    EXPECT_EQ(button("communicationButton")->toolTip(), "No PLC driver is installed.");
    EXPECT_TRUE(project().plc().name.empty());
    // The rest of the screen works all the same.
    EXPECT_TRUE(button("messagesButton")->isEnabled());
}

// What Read from Panel does: the document gets another project.
TEST_F(MainScreenLayoutTest, AReplacedProjectIsShownAgain) {
    // The screen starts out with a VyDuo, so the change to VySP has something to alter: the
    // buttons and LEDs button has to disappear and the model field has to change.
    newProject();
    auto replacement = std::make_shared<TVyProject>(&services);
    replacement->plc() = defaultsOf("Tavlin");
    replacement->addPanel(VySP);
    // The model is entered in the port table as well as in the panel, as writeProjectFile does for
    // its panels.
    replacement->portTable().setModel(1, VySP);
    document->setProject(replacement);
    view->refreshFromProject();
    EXPECT_EQ(view->selectedModel(), VySP);
    EXPECT_FALSE(shown("buttonsLedsButton"));
    EXPECT_EQ(view->findChild<QLineEdit*>("modelField")->text(), "VySP");
    EXPECT_EQ(view->findChild<QComboBox*>("plcList")->currentText().toStdString(),
              driver("Tavlin").name);
    // A project put in from outside no longer counts as the untouched new one, although no editor
    // has run.
    EXPECT_FALSE(view->nothingEdited());
}

TEST_F(MainScreenLayoutTest, EachModelOffersItsControlsAndHotSpots) {
    for (const ModelLayout& m : kLayouts) {
        SCOPED_TRACE(panelModelName(m.model));
        // Each pass overwrites the same file and opens it again, which also builds a new view, so
        // no control is left over from the model before.
        openProject(writeProjectFile("model.kvx", {{1, m.model, 1}}, false));
        EXPECT_TRUE(shown("messagesButton"));
        EXPECT_EQ(shown("annunciatorButton"), m.annunciator);
        EXPECT_EQ(shown("buttonsLedsButton"), m.buttonsLeds);
        EXPECT_EQ(shown("systemAddressesButton"), m.systemAddresses);
        EXPECT_EQ(shown("configurePanelLabel"), m.configureLabel);
        EXPECT_TRUE(shown("displayHotSpot"));
        EXPECT_EQ(shown("keysHotSpot"), m.buttonsLeds);
        EXPECT_EQ(shown("keypadHotSpot"), m.annunciator);
        EXPECT_EQ(view->findChild<QLineEdit*>("modelField")->text().toStdString(),
                  panelModelName(m.model));

        // The factory belongs to the fixture and outlives the view, so runs of the previous model
        // would still be in the list.
        factory.runs.clear();
        button("messagesButton")->click();
        hotSpot("displayHotSpot")->click();
        if (m.buttonsLeds) hotSpot("keysHotSpot")->click();
        if (m.annunciator) hotSpot("keypadHotSpot")->click();
        // The expected order follows the clicks above. VyDuoP gives Messages, Messages,
        // ButtonsLeds, Annunciator; VySP gives just SetPoints twice, from the button and from the
        // display.
        std::vector<EditorKind> expected{m.messagesOpen, m.messagesOpen};
        if (m.buttonsLeds) expected.push_back(EditorKind::ButtonsLeds);
        if (m.annunciator) expected.push_back(EditorKind::Annunciator);
        ASSERT_EQ(factory.runs.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(factory.runs[i].kind, expected[i]) << i;
            EXPECT_EQ(factory.runs[i].port, 1);
        }
    }
}

TEST_F(MainScreenLayoutTest, AnEditorThatChangedSomethingMarksTheProjectEdited) {
    newProject();
    // This editor runs but reports no change, so the project stays unedited. The run is still
    // recorded, which is why three runs are expected below and the checks there start at index 1.
    button("buttonsLedsButton")->click();
    EXPECT_FALSE(document->isModified());
    EXPECT_TRUE(view->nothingEdited());

    factory.reportsChange = true;
    button("systemAddressesButton")->click();
    button("addressDatabaseButton")->click();
    EXPECT_TRUE(document->isModified());
    EXPECT_FALSE(view->nothingEdited());
    EXPECT_EQ(host.modified, 2);
    ASSERT_EQ(factory.runs.size(), 3u);
    EXPECT_EQ(factory.runs[1].kind, EditorKind::SystemAddresses);
    EXPECT_EQ(factory.runs[2].kind, EditorKind::AddressDatabase);
}

TEST_F(MainScreenLayoutTest, AnEditorNotBuiltYetIsDisabledAndSaysSo) {
    // Narrowed before the screen is built. The project uses VyDuoP because that model shows every
    // hot spot, so a disabled control can be told from one that its model does not offer.
    factory.available = {EditorKind::ButtonsLeds};
    openProject(writeProjectFile("keypad.kvx", {{1, VyDuoP, 1}}, false));
    for (const char* name : {"messagesButton", "annunciatorButton", "systemAddressesButton",
                             "addressDatabaseButton", "displayHotSpot", "keypadHotSpot"}) {
        SCOPED_TRACE(name);
        // Looked up as a plain QWidget because the list mixes buttons and hot spots.
        QWidget* control = view->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisibleTo(view.get()));
        EXPECT_FALSE(control->isEnabled());
        EXPECT_EQ(control->toolTip(), "This editor is not available yet.");
    }
    EXPECT_TRUE(button("buttonsLedsButton")->isEnabled());
    EXPECT_TRUE(hotSpot("keysHotSpot")->isEnabled());
    EXPECT_FALSE(button("multiplexerButton")->isEnabled());
}

TEST_F(MainScreenLayoutTest, BottomButtonsRunTheWindowsCommands) {
    newProject();
    test::stagedHelp().topics.clear();
    for (const char* name : {"writeButton", "readButton", "verifyButton", "exitButton"}) {
        button(name)->click();
    }
    // Help is pressed outside the loop because it goes to the help system and not to the host; the
    // host therefore sees four commands from five clicks.
    button("helpButton")->click();
    EXPECT_EQ(host.commands, (std::vector<std::string>{"write", "read", "verify", "close"}));
    EXPECT_EQ(test::stagedHelp().topics, std::vector<std::string>{std::string(help::kMainScreen)});
    EXPECT_EQ(view->property(help::kTopicProperty).toString().toStdString(), help::kMainScreen);
}

TEST_F(MainScreenLayoutTest, AccessKeysReachTheSteps) {
    newProject();
    QTest::keyClick(view.get(), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(view.get(), Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(view.get(), Qt::Key_C, Qt::AltModifier);
    // An access key animates the press before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([this] { return factory.runs.size() == 3; }));
    // Repeated as an ASSERT because the wait above only records a failure, and the indexing below
    // needs three entries.
    ASSERT_EQ(factory.runs.size(), 3u);
    EXPECT_EQ(factory.runs[0].kind, EditorKind::Messages);
    EXPECT_EQ(factory.runs[1].kind, EditorKind::ButtonsLeds);
    EXPECT_EQ(factory.runs[2].kind, EditorKind::SystemAddresses);
    // This key belongs to the PLC list and only moves the focus there, so it is checked through
    // the focus widget and not through a run.
    QTest::keyClick(view.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), view->findChild<QComboBox*>("plcList"));
}

TEST_F(MainScreenLayoutTest, PointingAtAHotSpotGivesItTheFocusAndLeavingTakesItAway) {
    openProject(writeProjectFile("keypad.kvx", {{1, VyDuoP, 1}}, false));
    CPanelButton* keypad = hotSpot("keypadHotSpot");
    // The event is made by hand with the same point in local, window and global form, so the test
    // does not depend on where the real pointer is. sendEvent delivers it at once, and the focus
    // can be checked straight after.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), keypad->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(keypad, &enter);
    EXPECT_TRUE(keypad->hasFocus());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(keypad, &leave);
    EXPECT_FALSE(keypad->hasFocus());

    // From the keyboard: focus it and press Enter or Space.
    keypad->setFocus();
    QTest::keyClick(keypad, Qt::Key_Space);
    QTest::keyClick(keypad, Qt::Key_Return);
    QTest::qWait(200);  // Enter animates the press
    ASSERT_EQ(factory.runs.size(), 2u);
    EXPECT_EQ(factory.runs[1].kind, EditorKind::Annunciator);
}

// Where each control of the steps lies on a screen of a given size, for the
// controls shown there (a hidden one keeps its place, but is not compared).
std::map<std::string, QRect> stepGeometry(CKalvoView& view) {
    std::map<std::string, QRect> where;
    for (const char* name :
         {"selectPanelTypeButton", "modelField", "plcList", "communicationButton", "messagesButton",
          "buttonsLedsButton", "systemAddressesButton", "configurePanelLabel", "annunciatorButton",
          "panelPicture"}) {
        auto* control = view.findChild<QWidget*>(name);
        if (!control || !control->isVisibleTo(&view)) continue;
        where[name] = QRect(control->mapTo(&view, QPoint(0, 0)), control->size());
    }
    return where;
}

// The steps keep one geometry: a model, a port, tag-name mode or a
// multiplexer moves nothing of them, nor where the picture begins.
TEST_F(MainScreenLayoutTest, TheStepsKeepTheirPlaceAcrossModelsAndModes) {
    openProject(writeProjectFile("first.kvx", {{1, VyDuoP, 1}}, false));
    QApplication::processEvents();
    // Kept as plain rectangles and not as widgets, because each openProject below replaces the
    // view. Ten controls are looked up and Configure Panel is hidden on VyDuoP, which leaves nine.
    const std::map<std::string, QRect> reference = stepGeometry(*view);
    ASSERT_EQ(reference.size(), 9u) << "VyDuoP shows every step control but Configure Panel";

    const auto expectSame = [&](const std::string& what) {
        SCOPED_TRACE(what);
        QApplication::processEvents();  // let the layout settle after the change
        for (const auto& [name, rect] : stepGeometry(*view)) {
            const auto known = reference.find(name);
            // A control that the reference lacks is skipped, so Configure Panel is not compared
            // here but on its own at the end of the test. Heights are left out; only the top left
            // corner and the width have to agree.
            if (known == reference.end()) continue;
            EXPECT_EQ(rect.topLeft(), known->second.topLeft()) << name;
            EXPECT_EQ(rect.width(), known->second.width()) << name;
        }
    };
    for (PANEL_TYPE model : {VyDuo, VyDuoL, VyQuad, VySP}) {
        const std::string name = panelModelName(model);
        openProject(writeProjectFile(name + ".kvx", {{1, model, 1}}, false));
        expectSame(name);
    }
    openProject(
        writeProjectFile("multi.kvx", {{1, VyDuoP, 1}, {2, VySP, 0}, {4, VyQuad, 1}}, true));
    expectSame("multi-panel, VyDuoP");
    // Port 1 is selected first because it leads the list. Port 3 has no panel in this file, so the
    // loop also covers a port without one.
    for (int port : {2, 3, 4}) {
        view->selectPort(port);
        expectSame("multi-panel, port " + std::to_string(port));
    }
    openProject(writeKorvoProject(
        "korvo.kvx", std::string(KALVO_TEST_SOURCE_DIR) + "/tests/tagmap/fixtures/plant.map"));
    expectSame("tag-name mode");
    // "Configure Panel" of VySP stands where the system address button stood.
    openProject(writeProjectFile("sp.kvx", {{1, VySP, 1}}, false));
    EXPECT_EQ(stepGeometry(*view)["configurePanelLabel"].top(),
              reference.at("systemAddressesButton").top());
}

// The Annunciator arrow ends at VyDuoP's three lamps, drawn under the keypad,
// just below the middle one; the keypad's hot spot takes the lamps in.
TEST_F(MainScreenLayoutTest, TheAnnunciatorArrowPointsAtTheLampsUnderTheKeypad) {
    openProject(writeProjectFile("keypad.kvx", {{1, VyDuoP, 1}}, false));
    QApplication::processEvents();
    auto* picture = view->findChild<PanelPictureWidget*>("panelPicture");
    auto* arrows = view->findChild<ArrowOverlay*>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(arrows, nullptr);
    const PanelLayout layout = picture->currentLayout();
    ASSERT_FALSE(layout.lamps.isEmpty());
    // y grows downwards, so a larger top means that the lamps lie below the keypad.
    EXPECT_GT(layout.lamps.top(), layout.keypad.bottom());

    const auto tip = arrows->tipOf(button("annunciatorButton"));
    ASSERT_TRUE(tip.has_value());
    const std::vector<QRectF> lamps = lampRects(layout);
    ASSERT_EQ(lamps.size(), std::size_t(kAnnunciatorLamps));
    // Index 1 is the middle one of three lamps. Its rectangle is relative to the picture while the
    // arrow's tip is relative to the view, so the picture's offset is added before they are
    // compared.
    const QPointF middle = lamps[1].center() + picture->mapTo(view.get(), QPoint(0, 0));
    const double radius = lamps[1].width() / 2;
    EXPECT_NEAR(tip->x(), middle.x(), 1.0);
    // With a centre at y 100 and a radius of 5, the lamp ends at 105 and the tip must lie between
    // 104 and 115: at most a pixel inside the edge, and less than one lamp's width below it.
    EXPECT_GT(tip->y(), middle.y() + radius - 1);
    EXPECT_LT(tip->y(), middle.y() + radius + 2 * radius) << "just below the lamp";

    const QRect keypadSpot(hotSpot("keypadHotSpot")->geometry());
    for (const QRectF& lamp : lamps) {
        // toAlignedRect rounds outwards to whole pixels, so the hot spot has to hold the entire
        // lamp, including pixels that it covers only in part.
        EXPECT_TRUE(keypadSpot.contains(lamp.toAlignedRect()));
    }

    // The other models have no lamps, and the arrow goes with the button.
    openProject(writeProjectFile("quad.kvx", {{1, VyQuad, 1}}, false));
    // Both pointers are fetched again because openProject built a new view and the widgets of the
    // old one are gone.
    picture = view->findChild<PanelPictureWidget*>("panelPicture");
    arrows = view->findChild<ArrowOverlay*>();
    EXPECT_TRUE(picture->currentLayout().lamps.isNull());
    EXPECT_FALSE(arrows->tipOf(button("annunciatorButton")).has_value());
}

}  // namespace
}  // namespace kalvo::editors
