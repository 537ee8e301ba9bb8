// The multiplexer's ports of a multi-panel project, Delete Panel, Import and
// Export Configuration.
#include <QAction>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "dialog_driver.h"
#include "editors/main_screen/bitmap_dlg.h"
#include "editors/main_screen/port_static.h"
#include "host_test_support.h"
#include "main_screen_fixture.h"
#include "model/file_access.h"
#include "model/model_texts.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"

namespace kalvo::editors {
namespace {

using namespace panel_model;
using test::hostUi;

// Background of the selected port. The colours of the other ports are only compared with each
// other, so they can change without touching these tests.
const QColor kLightYellow(255, 255, 192);

// Ports 1 VyDuo, 2 VySP, 4 VyQuad; 3 and 5 empty; port 2 selected.
class PortsTest : public MainScreenTest {
  protected:
    // The tests count on these numbers: three panels in all, two messages on port 1 and one each
    // on ports 2 and 4. Port 2 is the selected one although it is not the lowest.
    void openMultiPanel() {
        openProject(writeProjectFile(
            "multi.kvx", {{2, VySP, 1}, {1, VyDuo, 2}, {4, VyQuad, 1}}, true));
    }
    // Sends the event directly to the port, so whatever it opens has been handled by the time this
    // returns. The event carries the same point twice, in the port's own and in screen
    // coordinates.
    void rightClick(int number) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                                port(number)->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(port(number), &event);
    }
    // The actions of the next port menu, by text, with their enabled state;
    // then the menu closes.
    std::vector<std::pair<QString, bool>> menuOf(int number) {
        std::vector<std::pair<QString, bool>> actions;
        // Registered before the click, because the menu opens and closes within rightClick(). Use
        // this only for a port whose menu does open; for the others the test calls rightClick()
        // itself.
        onNextMenu([&](QMenu& menu) {
            for (QAction* action : menu.actions()) actions.emplace_back(action->text(), action->isEnabled());
            menu.close();
        });
        rightClick(number);
        return actions;
    }
};

TEST_F(PortsTest, TheFivePortsShowTheirPanelsAndTheSelectedOne) {
    openMultiPanel();
    EXPECT_TRUE(shown("portArea"));
    EXPECT_TRUE(shown("multiplexerButton"));
    EXPECT_FALSE(button("multiplexerButton")->isEnabled());
    EXPECT_EQ(view->selectedPort(), 2);
    EXPECT_EQ(view->selectedModel(), VySP);
    // Ports count from 1 and the array from 0, so texts[1] belongs to port 2. An empty port keeps
    // the line break, with nothing in the line above its name.
    const char* texts[] = {"VyDuo\nPort1", "VySP\nPort2", "\nPort3", "VyQuad\nPort4", "\nPort5"};
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(port(number)->text(), texts[number - 1]) << number;
    }
    EXPECT_EQ(port(2)->background(), kLightYellow);
    EXPECT_TRUE(port(2)->isSelectedPort());
    for (int occupied : {1, 4}) {
        // Together with the line after the loop this fixes three different looks: selected,
        // occupied and empty.
        EXPECT_NE(port(occupied)->background(), kLightYellow);
        EXPECT_NE(port(occupied)->background(), port(3)->background());
    }
    EXPECT_EQ(port(3)->background(), port(5)->background());
}

TEST_F(PortsTest, ClickingAPortShowsItsPanelAndAnEmptyPortHidesStepThree) {
    openMultiPanel();
    QTest::mouseClick(port(4), Qt::LeftButton);
    EXPECT_EQ(view->selectedPort(), 4);
    // The selection lives in the view and in the project's port table, and a click must move both.
    EXPECT_EQ(project().portTable().selectedPort(), 4);
    EXPECT_EQ(view->selectedModel(), VyQuad);
    EXPECT_TRUE(shown("buttonsLedsButton"));
    EXPECT_EQ(port(4)->background(), kLightYellow);
    EXPECT_NE(port(2)->background(), kLightYellow);

    QTest::mouseClick(port(3), Qt::LeftButton);
    // 0 means no panel. The models themselves start at 1, with VyDuo.
    EXPECT_EQ(view->selectedModel(), 0);
    // On an empty port these controls vanish, while the address database button below stays and is
    // only disabled.
    for (const char* name : {"messagesButton", "buttonsLedsButton", "annunciatorButton",
                             "systemAddressesButton", "displayHotSpot", "keysHotSpot"}) {
        EXPECT_FALSE(shown(name)) << name;
    }
    EXPECT_FALSE(button("addressDatabaseButton")->isEnabled());

    // From the keyboard: Space on a focused port selects it.
    port(1)->setFocus();
    QTest::keyClick(port(1), Qt::Key_Space);
    EXPECT_EQ(view->selectedPort(), 1);
    EXPECT_EQ(view->selectedModel(), VyDuo);
    button("messagesButton")->click();
    // The editor is opened for the port chosen last, by keyboard. The ASSERT guards the access to
    // runs[0].
    ASSERT_EQ(factory.runs.size(), 1u);
    EXPECT_EQ(factory.runs[0].port, 1);
    // Moving between ports and opening an editor without a change there is no edit.
    EXPECT_FALSE(document->isModified());
}

// Concerns the Delete key only: it does not even ask on port 1. Deleting that panel through the
// menu is possible, as a later test shows.
TEST_F(PortsTest, DeleteOnPortOneDoesNothing) {
    openMultiPanel();
    port(1)->setFocus();
    QTest::keyClick(port(1), Qt::Key_Delete);
    EXPECT_TRUE(hostUi().messages().empty());
    EXPECT_TRUE(project().portTable().holdsPanel(1));
    EXPECT_EQ(project().panels().size(), 3u);
    EXPECT_FALSE(document->isModified());
}

TEST_F(PortsTest, DeleteKeyAsksAndRemovesThePanelOfThePort) {
    openMultiPanel();
    // The same key twice, answered No and then Yes. The No has to leave the panel in place, or the
    // second press would have nothing to ask about and the count of two messages would fail.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        hostUi().queueAnswer(answer);
        port(4)->setFocus();
        QTest::keyClick(port(4), Qt::Key_Delete);
    }
    const auto messages = hostUi().messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, model_texts::kModelChangeQuestion);
    EXPECT_EQ(messages[0].title, "Warning");
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(project().portTable().holdsPanel(4));
    EXPECT_EQ(project().panels().size(), 2u);
    EXPECT_EQ(port(4)->text(), "\nPort4");
    // Port 2 with its VySP was selected at the start, so 0 shows that the screen has moved to the
    // emptied port.
    EXPECT_EQ(view->selectedModel(), 0);
    EXPECT_TRUE(document->isModified());
    // Two questions but one notification: the refused deletion reports nothing.
    EXPECT_EQ(host.modified, 1);
}

TEST_F(PortsTest, ThePopUpMenuOpensOnTheSelectedPortOnly) {
    openMultiPanel();
    const std::vector<std::pair<QString, bool>> full = {{"&Select Panel", true},
                                                        {"&Delete Panel", true},
                                                        {"&Import Configuration", true},
                                                        {"&Export Configuration", true}};
    EXPECT_EQ(menuOf(2), full);

    // Another port: nothing opens.
    rightClick(4);
    // No menu handler is registered here, since none should be needed. The event has been
    // delivered when rightClick() returns, so a popup would be visible by now.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The menu belongs to the selected port, so port 3 must be selected first. Deleting and
    // exporting need a panel and are disabled there; selecting and importing can fill the port and
    // stay enabled.
    QTest::mouseClick(port(3), Qt::LeftButton);
    const std::vector<std::pair<QString, bool>> empty = {{"&Select Panel", true},
                                                         {"&Delete Panel", false},
                                                         {"&Import Configuration", true},
                                                         {"&Export Configuration", false}};
    EXPECT_EQ(menuOf(3), empty);
}

TEST_F(PortsTest, TheMenusDeletePanelWorksOnPortOne) {
    openMultiPanel();
    QTest::mouseClick(port(1), Qt::LeftButton);
    hostUi().queueAnswer(MessageAnswer::Yes);
    // D is the mnemonic of "&Delete Panel", so this also checks that the entry can be reached by
    // keyboard.
    onNextMenu([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_D); });
    // What the context-menu key on the focused port delivers.
    port(1)->setFocus();
    // Carries the keyboard as its reason and empty positions, so the port gets no pointer position
    // to go by.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(port(1), &key);
    EXPECT_FALSE(project().portTable().holdsPanel(1));
    EXPECT_EQ(project().panels().size(), 2u);
    EXPECT_EQ(hostUi().texts().size(), 1u);
}

TEST_F(PortsTest, DoubleClickingAnEmptyPortPutsAPanelThere) {
    openMultiPanel();
    test::DialogDriver driver;
    driver.then([](QDialog& dialog) {
        // Rows count from 0 and models from 1: VyDuoP is 3 and stands in row 2. The cast to a
        // reference throws if some other dialog opens.
        dynamic_cast<CBitmapDlg&>(dialog).modelList()->setCurrentRow(VyDuoP - 1);
        test::pressOk(dialog);
    });
    QTest::mouseDClick(port(5), Qt::LeftButton);
    EXPECT_EQ(driver.stepsRun(), 1);
    // The double click also selects the port, without a separate click before it.
    EXPECT_EQ(view->selectedPort(), 5);
    EXPECT_EQ(project().portTable().model(5), VyDuoP);
    ASSERT_NE(currentPanel(), nullptr);
    EXPECT_EQ(currentPanel()->port(), 5);
    EXPECT_EQ(port(5)->text(), "VyDuoP\nPort5");
    EXPECT_TRUE(shown("annunciatorButton"));
    EXPECT_TRUE(document->isModified());
}

TEST_F(PortsTest, ExportedPanelImportsOntoTheSelectedPort) {
    openMultiPanel();
    QTest::mouseClick(port(4), Qt::LeftButton);
    // One path serves both directions: it is queued first as the place to save to and later as the
    // file to open.
    const std::string exported = folder.filePath("quad.kvx").toStdString();
    hostUi().queueFile(exported);
    view->exportConfiguration();
    EXPECT_FALSE(document->isModified());

    // Port 3 is empty, so the import has no panel to replace; the test expects no message at all.
    QTest::mouseClick(port(3), Qt::LeftButton);
    hostUi().queueFile(exported);
    view->importConfiguration();
    EXPECT_EQ(project().portTable().model(3), VyQuad);
    ASSERT_NE(currentPanel(), nullptr);
    // The panel was exported from port 4 and takes the number of the port it is imported onto. Its
    // one message comes along.
    EXPECT_EQ(currentPanel()->port(), 3);
    EXPECT_EQ(currentPanel()->messages().size(), 1u);
    EXPECT_EQ(view->selectedModel(), VyQuad);
    EXPECT_EQ(port(3)->text(), "VyQuad\nPort3");
    EXPECT_TRUE(document->isModified());
    EXPECT_TRUE(hostUi().messages().empty());
    const auto choices = hostUi().fileChoices();
    // Entry 0 is the export's file dialog and entry 1 the import's, whose mode and filter are
    // checked.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1].mode, FileChoice::Mode::Open);
    EXPECT_EQ(choices[1].filter, "Kalvo Files (*.kvx)|*.kvx|All Files (*.*)|*.*||");
}

TEST_F(PortsTest, AMultiPanelFileIsRefusedOnImport) {
    // Its port 1 holds a VyQuad with one message, unlike the VyDuoP with two messages in the open
    // project, so even a partial import would show in the checks below.
    const std::string multi =
        writeProjectFile("other-multi.kvx", {{1, VyQuad, 1}, {3, VySP, 0}}, true);
    openProject(writeProjectFile("single.kvx", {{1, VyDuoP, 2}}, false));
    hostUi().queueFile(multi);
    view->importConfiguration();
    const auto messages = hostUi().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "You are trying to read from an invalid file");
    EXPECT_EQ(messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(currentPanel()->model(), VyDuoP);
    EXPECT_EQ(currentPanel()->messages().size(), 2u);
    EXPECT_EQ(view->selectedModel(), VyDuoP);
    EXPECT_FALSE(document->isModified());
    // The refusal comes before anything is replaced or reported: model, messages and notification
    // count are as they were after opening.
    EXPECT_EQ(host.modified, 0);
}

TEST_F(PortsTest, ACancelledImportChangesNothing) {
    openProject(writeProjectFile("single.kvx", {{1, VyDuo, 1}}, false));
    // No file stands for Cancel in the file dialog, which must end the import without an error
    // message.
    hostUi().queueFile(std::nullopt);
    view->importConfiguration();
    EXPECT_TRUE(hostUi().messages().empty());
    EXPECT_FALSE(document->isModified());
}

}  // namespace
}  // namespace kalvo::editors
