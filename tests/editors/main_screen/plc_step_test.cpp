// Step 2: the PLC list and its change, the communication settings, the
// tag-map line of a Korvo project.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "dialog_driver.h"
#include "editors/main_screen/tag_map_line.h"
#include "editors/widgets/log_window.h"
#include "host_test_support.h"
#include "main_screen_fixture.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"

namespace kalvo::editors {
namespace {

using test::DialogDriver;
using test::hostUi;

// Full path of a map file among the test fixtures. Tests queue it as the user's file choice and
// compare it with the path the project keeps.
std::string fixtureMap(const char* name) {
    return std::string(KALVO_TEST_SOURCE_DIR) + "/tests/tagmap/fixtures/" + name;
}

// Helpers for the PLC list and the tag-map line. They look the widget up on every call, so no test
// holds on to a pointer from before a project was opened.
class PlcStepTest : public MainScreenTest {
  protected:
    QComboBox* plcList() const { return view->findChild<QComboBox*>("plcList"); }
    // Picks `stem`'s entry the way a user does: the list reports an activation.
    void choose(const std::string& stem) {
        // The stem is the short name the tests use; the list shows the driver's full name.
        // findText gives -1 for a missing entry, and the ASSERT then leaves only this helper, not
        // the calling test.
        const int index = plcList()->findText(QString::fromStdString(driver(stem).name));
        ASSERT_GE(index, 0) << stem;
        plcList()->setCurrentIndex(index);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice by
        // the user, so the signal is sent by hand.
        emit plcList()->activated(index);
    }
    std::string listed() const { return plcList()->currentText().toStdString(); }
    TagMapLine* tagMapLine() const { return view->findChild<TagMapLine*>("tagMapLine"); }
};

TEST_F(PlcStepTest, AnUneditedProjectChangesPlcWithoutAQuestion) {
    newProject();
    // Takes a PLC other than the one a new project starts with, whichever that is: Orvane if it
    // starts with Tavlin, otherwise Tavlin. Choosing the same one again would prove nothing.
    const std::string target = project().plc().name == driver("Tavlin").name ? "Orvane" : "Tavlin";
    choose(target);
    EXPECT_TRUE(hostUi().messages().empty());
    EXPECT_EQ(project().plc().name, driver(target).name);
    EXPECT_EQ(listed(), driver(target).name);
    EXPECT_TRUE(document->isModified());
    EXPECT_EQ(host.modified, 1);
    // Changing the PLC counts as an edit, unlike choosing a panel model, which marks the document
    // modified but leaves nothingEdited() true.
    EXPECT_FALSE(view->nothingEdited());
}

TEST_F(PlcStepTest, ARefusedChangeShowsTheProjectsPlcAgain) {
    openProject(writeProjectFile("orvane.kvx", {{1, panel_model::VyDuo, 1}}, false, "Orvane"));
    // Answers are queued before the choice, since the question is asked and answered while
    // choose() is still running.
    hostUi().queueAnswer(MessageAnswer::No);
    choose("Tavlin");
    const auto messages = hostUi().messages();
    ASSERT_EQ(messages.size(), 1u);
    // The new PLC is named first and the present one second, both by the driver's full name.
    EXPECT_EQ(messages[0].text, "Error P006: " + driver("Tavlin").name +
                                    " is not compatible with\n" + driver("Orvane").name +
                                    ".\n\nDo you want to change the PLC anyway?");
    EXPECT_EQ(project().plc().name, driver("Orvane").name);
    // choose() had already moved the list to Tavlin, so this shows that the refusal moved it back.
    EXPECT_EQ(listed(), driver("Orvane").name);
    EXPECT_FALSE(document->isModified());
}

TEST_F(PlcStepTest, AConvertibleChangeShowsTheAddressLog) {
    const std::string path =
        writeProjectFile("orvane.kvx", {{1, panel_model::VyDuo, 1}}, false, "Orvane");
    openProject(path);
    // Gives the conversion one address to work on, which becomes the first row of the log.
    currentPanel()->lineRegisters()[0].setAddressText("N7:10");
    hostUi().queueAnswer(MessageAnswer::Yes);
    QStringList row;
    DialogDriver driver;
    // The steps answer the dialogs in the order they open: the first is only confirmed, the second
    // is the log.
    driver.then([](QDialog& d) { test::pressOk(d); })
        .then([&](QDialog& log) {
            EXPECT_EQ(log.windowTitle(), "Address conversion log");
            auto* table = log.findChild<QTableWidget*>("logTable");
            ASSERT_NE(table, nullptr);
            // The cells are copied out while the log is open; the comparison comes after choose()
            // has returned and the dialog is closed.
            for (int column = 0; column < 3; ++column) row << table->item(0, column)->text();
            test::pressOk(log);
        });
    choose("Surrat");
    EXPECT_EQ(driver.stepsRun(), 2);
    // N7:10 stands unchanged in the first two columns and the third stays empty.
    EXPECT_EQ(row, (QStringList{"N7:10", "N7:10", ""}));
    // The local DialogDriver hides the fixture's driver() function, hence this->.
    EXPECT_EQ(project().plc().name, this->driver("Surrat").name);
    EXPECT_EQ(listed(), this->driver("Surrat").name);
}

TEST_F(PlcStepTest, CommunicationSettingsChangedMarkTheProjectEdited) {
    openProject(writeProjectFile("orvane.kvx", {{1, panel_model::VyDuo, 1}}, false, "Orvane"));
    // A copy, not a reference, so the later comparisons are against the settings as they were when
    // the project was opened.
    const auto before = project().plc().attributes;
    DialogDriver driver;
    // One step for each of the two clicks below: the first round is cancelled, the second changes
    // the parity and confirms.
    driver.then([](QDialog& d) { test::pressCancel(d); })
        .then([](QDialog& d) {
            QComboBox* parity = test::comboBox(d, "parity");
            ASSERT_NE(parity, nullptr);
            // Moves to the next entry and wraps at the end: with three entries, index 2 becomes (2
            // + 1) % 3 = 0. The value differs from the old one whenever the list has more than one
            // entry.
            parity->setCurrentIndex((parity->currentIndex() + 1) % parity->count());
            test::pressOk(d);
        });
    button("communicationButton")->click();
    // Only the cancelled round has run at this point.
    EXPECT_EQ(project().plc().attributes, before);
    EXPECT_FALSE(document->isModified());

    button("communicationButton")->click();
    EXPECT_EQ(driver.stepsRun(), 2);
    EXPECT_NE(project().plc().attributes, before);
    EXPECT_TRUE(document->isModified());
    // One notification after two rounds, so the cancelled one sent none.
    EXPECT_EQ(host.modified, 1);
}

TEST_F(PlcStepTest, KorvoWithoutAMapStaysOnTheOldPlc) {
    openProject(writeProjectFile("orvane.kvx", {{1, panel_model::VyDuo, 1}}, false, "Orvane"));
    hostUi().queueAnswer(MessageAnswer::Yes);
    // No file stands for a cancelled file dialog. The Yes before it is not enough: without a map
    // the change of PLC is dropped as a whole.
    hostUi().queueFile(std::nullopt);
    choose("Korvo");
    EXPECT_EQ(project().plc().name, driver("Orvane").name);
    EXPECT_EQ(listed(), driver("Orvane").name);
    EXPECT_FALSE(project().tagNameMode());
    EXPECT_FALSE(shown("tagMapLine"));
}

TEST_F(PlcStepTest, KorvoWithAMapShowsTheTagMapLine) {
    openProject(writeProjectFile("orvane.kvx", {{1, panel_model::VyDuo, 1}}, false, "Orvane"));
    hostUi().queueAnswer(MessageAnswer::Yes);
    hostUi().queueFile(fixtureMap("plant.map"));
    choose("Korvo");
    EXPECT_EQ(project().plc().name, driver("Korvo").name);
    EXPECT_TRUE(project().tagNameMode());
    EXPECT_TRUE(shown("tagMapLine"));
    // The line shows the file name without its folder, although the project keeps the full path.
    EXPECT_EQ(tagMapLine()->label()->text(), "Tag map: plant.map");
    EXPECT_TRUE(tagMapLine()->changeButton()->isEnabled());

    // Leaving Korvo takes its own Yes, and the tag-map line disappears with the mode.
    hostUi().queueAnswer(MessageAnswer::Yes);
    choose("Orvane");
    EXPECT_FALSE(shown("tagMapLine"));
}

class TagMapLineTest : public PlcStepTest {
  protected:
    // A Korvo project whose one record names a tag the revised map lacks.
    void openKorvoProject() {
        openProject(writeKorvoProject("korvo.kvx", fixtureMap("plant.map")));
        // Set straight on the panel, which leaves the document unmodified. The test of the refused
        // conversion depends on that when it expects isModified() to be false at its end.
        currentPanel()->lineRegisters()[0].setAddressText("A,5,13,0");
        currentPanel()->lineRegisters()[0].setTagName("Valve");
    }
};

TEST_F(TagMapLineTest, AKorvoProjectShowsItsMapFile) {
    openKorvoProject();
    EXPECT_TRUE(shown("tagMapLine"));
    EXPECT_EQ(tagMapLine()->label()->text(), "Tag map: plant.map");
    EXPECT_EQ(listed(), driver("Korvo").name);
}

TEST_F(TagMapLineTest, RefusingTheConversionPutsTheOldMapBack) {
    openKorvoProject();
    hostUi().queueFile(fixtureMap("revised.map"));
    QString details;
    DialogDriver driver;
    // Three steps for two windows: Details is pressed on the question, the log it brings up is
    // read and closed, and then the question gets its No.
    driver.then([](QDialog& d) { pressLater(d, "detailsButton"); })
        .then([&](QDialog& log) {
            // The cast relies on the log being the second dialog, so the order of the steps
            // matters. The text is copied because it is checked after the log has closed.
            details = static_cast<CLog&>(log).logText();
            test::pressOk(log);
        })
        .then([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Incomplete tag map");
            test::press(d, "noButton");
        });
    tagMapLine()->changeButton()->click();
    EXPECT_EQ(driver.stepsRun(), 3);
    EXPECT_TRUE(details.contains("Valve")) << details.toStdString();
    // The path, the line on the screen and the record's tag name must all be back, and the
    // document must not count as changed.
    EXPECT_EQ(project().tagMapPath(), fixtureMap("plant.map"));
    EXPECT_EQ(tagMapLine()->label()->text(), "Tag map: plant.map");
    EXPECT_EQ(currentPanel()->lineRegisters()[0].tagName(), "Valve");
    EXPECT_FALSE(document->isModified());
}

TEST_F(TagMapLineTest, AcceptingTheConversionKeepsTheNewMapAndMarksTheProject) {
    openKorvoProject();
    hostUi().queueFile(fixtureMap("revised.map"));
    DialogDriver driver;
    // Yes can be given at once, without opening the details, so a single step is enough.
    driver.then([](QDialog& d) { test::press(d, "yesButton"); });
    tagMapLine()->changeButton()->click();
    EXPECT_EQ(driver.stepsRun(), 1);
    EXPECT_EQ(project().tagMapPath(), fixtureMap("revised.map"));
    EXPECT_EQ(tagMapLine()->label()->text(), "Tag map: revised.map");
    EXPECT_TRUE(document->isModified());
}

}  // namespace
}  // namespace kalvo::editors
