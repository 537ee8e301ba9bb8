// Choosing another PLC for a project, with the staged plug-ins: conversion of
// every address between convertible PLCs (the new plug-in's settings dialog
// driven offscreen), clearing them otherwise, the Korvo tag-map step, and the
// conversion log with its file.
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/install_paths.h"
#include "dialog_driver.h"
#include "host_test_support.h"
#include "model/file_access.h"
#include "model/message_markers.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"
#include "plchost/address_conversion_log.h"
#include "plchost/driver_discovery.h"
#include "plchost/plc_change.h"
#include "plchost/plc_manager.h"
#include "tagmap/tag_map_label.h"

namespace kalvo {
namespace {

using test::DialogDriver;
using test::hostUi;
using Texts = std::vector<std::string>;

// The remark a failed address gets in the conversion log. In a log line it follows a new-address
// column that holds a single space, not an empty text.
const std::string kRebuildFailed = "Unable to rebuild the address for the new PLC";
// The host's own refusal of a bit address such as B3:2/1, while kBadFileNumber below is the Orvane
// and Surrat plug-ins' answer to N8:0.
const std::string kDiscrete = "Error Z007: Discrete addresses are not allowed here.";
const std::string kBadFileNumber = "Error T02_3:  Invalid Address (Invalid file number)";

// Built from the source directory given at compile time, so the fixture is found whatever the
// working directory of the test run is.
std::string plantMap() {
    return std::string(KALVO_TEST_SOURCE_DIR) + "/tests/tagmap/fixtures/plant.map";
}

// Loads nothing, but remembers which plug-in the project asked for.
class RecordingPlcServices : public PlcServices {
  public:
    // Finding and loading both come back empty, so a change that succeeds in these tests cannot
    // have used a plug-in from here. The conversion has to work with one that TVyPlcChange gets by
    // itself.
    std::optional<InstalledPlc> findInstalled(std::uint8_t, std::uint8_t) override {
        return std::nullopt;
    }
    std::unique_ptr<PlcPlugin> load(const std::string& path) override {
        loads.push_back(path);
        return nullptr;
    }
    // Paths in the order they were asked for. Nothing empties the list during a test, so an empty
    // one means that no change went through since the start.
    Texts loads;
};

// Keeps every state instead of the last one, so a test can check how often the label was updated
// as well as what it showed.
class RecordingLabel : public TagMapLabel {
  public:
    void apply(const TagMapLabelState& state) override { shown.push_back(state); }
    std::vector<TagMapLabelState> shown;
};

class RecordingLogView : public ConversionLogView {
  public:
    // The lines are copied out here, because the log is just a reference for the duration of the
    // call and the tests read the lines after the change is over.
    void showConversionLog(const ConversionLog& log) override { shown.push_back(log.lines()); }
    std::vector<Texts> shown;
};

// Each test puts a PLC straight into the project with startWith, fills in addresses, queues
// answers and dialog steps, and then calls select. Answers and steps have to be queued first,
// since the questions and the settings dialog are handled while select runs.
class PlcChangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt needs its application object before the first widget, and the plug-ins' settings
        // dialogs are widgets.
        test::testApplication();
        drivers = discoverDrivers(InstallPaths::pluginDir()).entries();
        document = std::make_unique<ProjectDocument>(hostUi(), &services);
        panel = &project().addPanel(panel_model::VyDuo);
    }

    TVyProject& project() { return *document->project(); }

    // Matches the file name without its suffix, not the displayed PLC name, which differs from it.
    // A missing driver is recorded as a failure and gives the position past the end, on which
    // entry() then throws through at().
    std::size_t positionOf(const std::string& driver) {
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            if (std::filesystem::path(drivers[i].path).stem() == driver) return i;
        }
        ADD_FAILURE() << driver << " is not installed";
        return drivers.size();
    }
    const DriverEntry& entry(const std::string& driver) { return drivers.at(positionOf(driver)); }

    // Loads the plug-in afresh and lets it fill the attribute bytes, which start empty. The same
    // function supplies the starting PLC and the expected one, so a PLC compares equal only if
    // name, path, address length and attributes all agree.
    TVyProjectPlc defaultsOf(const std::string& driver) {
        TVyPlcManager2 plc(entry(driver).path, hostUi());
        TVyProjectPlc result{
            entry(driver).name, entry(driver).path, plc.details().encodedAddressLength, {}};
        EXPECT_TRUE(plc.defaultAttributes(result));
        return result;
    }

    // The project as the main screen leaves it once `driver` is its PLC.
    void startWith(const std::string& driver, bool nothingEdited = false) {
        // Writing to the project directly leaves the document unmodified and asks the services for
        // nothing, which expectProjectStillOn relies on. The messages are cleared last, so
        // anything shown while the defaults were read does not count in the test.
        project().plc() = defaultsOf(driver);
        state = {positionOf(driver), nothingEdited};
        hostUi().clear();
    }

    PlcChangeResult select(const std::string& driver) {
        return select(positionOf(driver), drivers);
    }
    PlcChangeResult select(std::size_t position, const std::vector<DriverEntry>& list) {
        // A new change object for every call, while state lives in the fixture. A second select in
        // the same test therefore starts from the position and the nothingEdited flag that the
        // first one left.
        TVyPlcChange change(list, hostUi(), label, logView);
        return change.select(*document, state, position);
    }

    TVyTag& line(int index) { return panel->lineRegisters()[index]; }

    // A message whose data items 1 and 2 hold `item1` and `item2`.
    TVyMessage& addMessage(const std::string& item1, const std::string& item2) {
        TVyMessage& message = panel->addMessage();
        message.setNumber(1);
        message.setPlcMessage(true);
        // Both markers are in the text, so both data items belong to what the message shows.
        message.setText(std::string("V ") + marker::DataItem1 + marker::DataItem2);
        message.dataItem1().setAddressText(item1);
        message.dataItem2().setAddressText(item2);
        return message;
    }

    // Usable only while no change has succeeded in the test, because neither the modified flag nor
    // services.loads is ever reset.
    void expectProjectStillOn(const std::string& driver) {
        EXPECT_EQ(project().plc(), defaultsOf(driver));
        EXPECT_EQ(state.currentPosition, positionOf(driver));
        EXPECT_FALSE(document->isModified());
        EXPECT_TRUE(services.loads.empty());
    }

    std::vector<DriverEntry> drivers;
    // Declared before document, which holds a pointer to it. Members are destroyed in reverse
    // order, so the project goes first and never sees a dead service.
    RecordingPlcServices services;
    std::unique_ptr<ProjectDocument> document;
    TVyPanel* panel = nullptr;
    PlcListState state;
    RecordingLabel label;
    RecordingLogView logView;
};

TEST_F(PlcChangeTest, TheProjectsOwnEntryDoesNothing) {
    startWith("Orvane");
    line(0).setAddressText("N7:10");
    DialogDriver noDialog;
    // Selecting the current position ends before any question, although the project counts as
    // edited here.
    EXPECT_EQ(select("Orvane"), PlcChangeResult::SamePlc);
    EXPECT_TRUE(hostUi().messages().empty());
    EXPECT_EQ(line(0).address(), "N7:10");
    expectProjectStillOn("Orvane");
}

TEST_F(PlcChangeTest, APlugInThatCannotBeLoadedIsReportedAndChangesNothing) {
    startWith("Orvane");
    std::vector<DriverEntry> list = drivers;
    // Added to the end of a copy, so the positions of the real drivers, among them the current one
    // in state, stay as they are.
    list.push_back({"Ghost", "/nowhere/Ghost" + InstallPaths::pluginSuffix(), 1, 8});

    EXPECT_EQ(select(list.size() - 1, list), PlcChangeResult::PluginNotLoaded);

    // This is the sole message, even though the project counts as edited: loading is tried before
    // the user is asked about compatibility.
    EXPECT_EQ(hostUi().texts(), Texts{"Error P003: Unable to load /nowhere/Ghost" +
                                      InstallPaths::pluginSuffix() + ".  "});
    // The list is not set back to the current PLC for this result, in contrast to Refused,
    // NoAttributes and NoTagMap in the tests below.
    EXPECT_FALSE(reselectsCurrentPlc(PlcChangeResult::PluginNotLoaded));
    expectProjectStillOn("Orvane");
}

TEST_F(PlcChangeTest, OrvaneToSurratConvertsEveryAddressAndLogsIt) {
    startWith("Orvane");
    line(0).setAddressText("N7:10");
    line(1).setAddressText("N007:010");
    // Two addresses that fail for different reasons: the host refuses the bit address and the
    // plug-in refuses file number 8.
    addMessage("B3:2/1", "N8:0");
    hostUi().queueAnswer(MessageAnswer::Yes);
    DialogDriver driver;
    driver.then([](QDialog& dialog) { test::pressOk(dialog); });

    EXPECT_EQ(select("Surrat"), PlcChangeResult::Changed);

    EXPECT_EQ(driver.stepsRun(), 1);
    const auto messages = hostUi().messages();
    // One question and one message for each of the two rejected addresses. The two that convert
    // say nothing.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, entry("Surrat").name + " is compatible with\n" +
                                    entry("Orvane").name +
                                    ".\nChanging the PLC will convert all the compatible "
                                    "addresses.\n\nChange?");
    EXPECT_EQ(messages[0].title, "Warning");
    EXPECT_EQ(messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
    // One message per rejected address: the host's, then the plug-in's.
    EXPECT_EQ(messages[1].text, kDiscrete);
    EXPECT_EQ(messages[2].text, kBadFileNumber);

    ASSERT_EQ(logView.shown.size(), 1u);
    // A line is old address, tab, new address, tab, remark, tab. Success leaves the remark empty,
    // and failure puts a space in place of the new address.
    EXPECT_EQ(logView.shown[0],
              (Texts{"N7:10\tN7:10\t\t", "N007:010\tN7:10\t\t",
                     "B3:2/1\t \t" + kRebuildFailed + "\t", "N8:0\t \t" + kRebuildFailed + "\t"}));
    EXPECT_EQ(line(0).address(), "N7:10");
    EXPECT_EQ(line(1).address(), "N7:10");
    // The space is for the log alone; in the project a failed address becomes an empty text.
    EXPECT_EQ(panel->messages()[0].dataItem1().address(), "");
    EXPECT_EQ(panel->messages()[0].dataItem2().address(), "");

    // OK was pressed without touching the dialog, so the attributes read back are the plug-in's
    // defaults.
    EXPECT_EQ(project().plc(), defaultsOf("Surrat"));
    EXPECT_EQ(services.loads, Texts{entry("Surrat").path});
    EXPECT_TRUE(document->isModified());
    EXPECT_EQ(state.currentPosition, positionOf("Surrat"));
    EXPECT_FALSE(state.nothingEdited);
}

TEST_F(PlcChangeTest, AnAddressTheNewPlugInRejectsIsEmptiedWithItsMessage) {
    startWith("Surrat");
    line(0).setAddressText("O:005");
    line(1).setAddressText("S:1");
    hostUi().queueAnswer(MessageAnswer::Yes);
    DialogDriver driver;
    driver.then([](QDialog& dialog) { test::pressOk(dialog); });

    EXPECT_EQ(select("Orvane"), PlcChangeResult::Changed);

    // Index 0 is the question about converting, so the plug-in's refusal of O:005 comes second.
    // S:1 is valid for both PLCs and adds no message.
    EXPECT_EQ(hostUi().texts().at(1),
              "Error T02_3:  Invalid Address (Types I and O are not "
              "supported for SLC 500-Full Duplex).");
    ASSERT_EQ(logView.shown.size(), 1u);
    EXPECT_EQ(logView.shown[0], (Texts{"O:005\t \t" + kRebuildFailed + "\t", "S:1\tS:1\t\t"}));
    EXPECT_EQ(line(0).address(), "");
}

TEST_F(PlcChangeTest, RefusingAConvertibleChangeOrItsSettingsLeavesTheProject) {
    const std::string temporary = InstallPaths::temporaryAttributeFile();
    struct Case {
        const char* what;
        bool answerYes;
        bool spoilSettings;  // the dialog's file cannot be read back
        PlcChangeResult result;
        bool reselects;
    } const cases[] = {
        {"No to the question", false, false, PlcChangeResult::Refused, true},
        {"settings not read back", true, true, PlcChangeResult::SettingsUnchanged, false},
    };
    // Both cases can share one fixture because neither changes the project, and startWith clears
    // the messages of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith("Orvane");
        line(0).setAddressText("N7:10");
        line(1).setAddressText("B3:2/1");
        hostUi().queueAnswer(c.answerYes ? MessageAnswer::Yes : MessageAnswer::No);
        DialogDriver driver;
        if (c.spoilSettings) {
            // Nothing is left to read back: the file becomes a link to nowhere.
            driver.then([&temporary](QDialog& dialog) {
                // The old file has to go first, as a link cannot be created over an existing name.
                // The link's target folder does not exist, so opening the file fails for writing
                // as well as for reading.
                std::filesystem::remove(temporary);
                std::filesystem::create_symlink("/nonexistent/temp.atr", temporary);
                test::pressCancel(dialog);
            });
        }

        EXPECT_EQ(select("Surrat"), c.result);
        // Removes the link itself, not its target, and does nothing if there is no file. Without
        // this, later tests in the process would find the dangling link in place of their
        // temporary attribute file.
        std::filesystem::remove(temporary);

        EXPECT_EQ(reselectsCurrentPlc(c.result), c.reselects);
        // The dialog opens only after Yes. In both cases the question is the one message, so
        // unreadable settings are not reported to the user.
        EXPECT_EQ(driver.stepsRun(), c.spoilSettings ? 1 : 0);
        EXPECT_EQ(hostUi().messages().size(), 1u);
        EXPECT_TRUE(logView.shown.empty());
        EXPECT_EQ(line(0).address(), "N7:10");
        EXPECT_EQ(line(1).address(), "B3:2/1");
        expectProjectStillOn("Orvane");
    }
}

TEST_F(PlcChangeTest, CancellingTheSettingsDialogStillTakesTheNewDefaults) {
    // The plug-in replaces the old PLC's file with its defaults as the dialog
    // opens, so the bytes read back differ from the project's.
    startWith("Orvane");
    line(0).setAddressText("N7:10");
    hostUi().queueAnswer(MessageAnswer::Yes);
    DialogDriver driver;
    driver.then([](QDialog& dialog) { test::pressCancel(dialog); });

    // Cancel does not stop the change: what counts is whether the bytes read back differ from the
    // project's, and the address is converted just as after OK.
    EXPECT_EQ(select("Surrat"), PlcChangeResult::Changed);

    EXPECT_EQ(project().plc(), defaultsOf("Surrat"));
    EXPECT_EQ(logView.shown, std::vector<Texts>{{"N7:10\tN7:10\t\t"}});
}

TEST_F(PlcChangeTest, WithoutDefaultAttributesTheChangeStops) {
    // No temporary attribute file can be made in an install folder that is
    // not there.
    startWith("Orvane", true);
    line(0).setAddressText("N7:10");
    PlcChangeResult result;
    {
        // The override has to end before the checks, because expectProjectStillOn reads the
        // defaults again and needs a temporary attribute file for that.
        test::InstallOverride nowhere("/nonexistent/kalvo");
        result = select("Tavlin");
    }
    EXPECT_EQ(result, PlcChangeResult::NoAttributes);
    EXPECT_TRUE(reselectsCurrentPlc(result));
    // The address survives, so the default attributes are fetched before any address is cleared.
    // The tag map label is not reached either.
    EXPECT_EQ(line(0).address(), "N7:10");
    EXPECT_TRUE(label.shown.empty());
    expectProjectStillOn("Orvane");
}

TEST_F(PlcChangeTest, AConvertibleChangeWithoutAddressesShowsNoLog) {
    startWith("Orvane");
    hostUi().queueAnswer(MessageAnswer::Yes);
    DialogDriver driver;
    driver.then([](QDialog& dialog) { test::pressOk(dialog); });
    EXPECT_EQ(select("Pellix"), PlcChangeResult::Changed);
    // The question and the settings dialog come as usual, but a log without lines is not shown.
    EXPECT_TRUE(logView.shown.empty());
    EXPECT_EQ(project().plc(), defaultsOf("Pellix"));
}

TEST_F(PlcChangeTest, OrvaneToTavlinAsksP006AndClearsEveryAddress) {
    // No has to come first. After Yes the document is modified and a load is recorded, and
    // expectProjectStillOn would fail in a pass that followed.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        startWith("Orvane");
        line(0).setAddressText("N7:10");
        // Set to something other than the BcdWord expected after Yes, so the test sees that
        // clearing resets the value kind along with the address.
        line(0).setValueKind(value_kind::BinaryWord);
        addMessage("N7:11", "N7:12");
        hostUi().queueAnswer(yes ? MessageAnswer::Yes : MessageAnswer::No);
        DialogDriver noDialog;

        EXPECT_EQ(select("Tavlin"), yes ? PlcChangeResult::Changed : PlcChangeResult::Refused);

        ASSERT_EQ(hostUi().messages().size(), 1u);
        const Message asked = hostUi().messages()[0];
        EXPECT_EQ(asked.text, "Error P006: " + entry("Tavlin").name + " is not compatible with\n" +
                                  entry("Orvane").name +
                                  ".\n\nDo you want to change the PLC anyway?");
        EXPECT_EQ(asked.title, "Warning");
        EXPECT_EQ(asked.icon, MessageIcon::Exclamation);
        EXPECT_TRUE(logView.shown.empty());
        EXPECT_EQ(line(0).address(), yes ? "" : "N7:10");
        EXPECT_EQ(line(0).valueKind(), yes ? value_kind::BcdWord : value_kind::BinaryWord);
        // The second pass adds another message, but index 0 is still the one from the first pass,
        // whose addresses the refusal left in place.
        EXPECT_EQ(panel->messages()[0].dataItem2().address(), yes ? "" : "N7:12");
        if (yes) {
            EXPECT_EQ(project().plc(), defaultsOf("Tavlin"));
            EXPECT_FALSE(project().tagNameMode());
            EXPECT_EQ(label.shown, std::vector<TagMapLabelState>{TagMapLabelState{}});
        } else {
            expectProjectStillOn("Orvane");
        }
    }
}

TEST_F(PlcChangeTest, WhileNothingWasEditedNoQuestionIsAsked) {
    startWith("Orvane", true);
    DialogDriver driver;
    driver.then([](QDialog& dialog) { test::pressOk(dialog); });
    EXPECT_EQ(select("Surrat"), PlcChangeResult::Changed);
    // Only the question is skipped; the settings dialog of a convertible PLC still opens.
    EXPECT_EQ(driver.stepsRun(), 1);
    EXPECT_FALSE(state.nothingEdited);

    // The change before has just cleared the flag, so it is set again to let the second change, to
    // a PLC that is not convertible, go without a question too.
    state.nothingEdited = true;
    EXPECT_EQ(select("Tavlin"), PlcChangeResult::Changed);
    EXPECT_TRUE(hostUi().messages().empty());
    EXPECT_EQ(project().plc(), defaultsOf("Tavlin"));
}

TEST_F(PlcChangeTest, KorvoWithoutAMapAsksForOneAndGivesUpWithoutIt) {
    startWith("Tavlin", true);
    line(0).setAddressText("V1400");
    // An empty choice stands for a file dialog that was cancelled.
    hostUi().queueFile(std::nullopt);

    EXPECT_EQ(select("Korvo"), PlcChangeResult::NoTagMap);

    EXPECT_TRUE(reselectsCurrentPlc(PlcChangeResult::NoTagMap));
    ASSERT_EQ(hostUi().fileChoices().size(), 1u);
    EXPECT_EQ(hostUi().fileChoices()[0].title, "Open Tag Map File");
    EXPECT_FALSE(project().tagNameMode());
    // The map is asked for before the addresses are cleared, so giving up here loses nothing.
    EXPECT_EQ(line(0).address(), "V1400");
    EXPECT_TRUE(label.shown.empty());
    expectProjectStillOn("Tavlin");
}

TEST_F(PlcChangeTest, KorvoWithAChosenMapEntersTagNameMode) {
    startWith("Tavlin", true);
    line(0).setAddressText("V1400");
    hostUi().queueFile(plantMap());

    EXPECT_EQ(select("Korvo"), PlcChangeResult::Changed);

    EXPECT_TRUE(project().tagNameMode());
    EXPECT_EQ(project().tagMapPath(), plantMap());
    EXPECT_EQ(project().tagMaps().general.entries.size(), 2u);
    // The label gives the file name alone, while the project keeps the full path.
    EXPECT_EQ(label.shown, (std::vector<TagMapLabelState>{{true, "Tag map: plant.map"}}));
    EXPECT_EQ(line(0).address(), "");
    EXPECT_EQ(project().plc(), defaultsOf("Korvo"));
    EXPECT_EQ(project().plc().attributes.at(0), 34);
}

TEST_F(PlcChangeTest, LeavingKorvoKeepsTheMapsForTheWayBack) {
    startWith("Korvo", true);
    // startWith skips the tag-map step, so the mode, the path and a map entry are put in by hand.
    project().setTagNameMode(true);
    project().setTagMapPath(plantMap());
    project().tagMaps().general.entries = {{"Pump", "A,5,12,0"}};

    EXPECT_EQ(select("Orvane"), PlcChangeResult::Changed);
    EXPECT_FALSE(project().tagNameMode());
    // One entry is the one set above. Reading plant.map again would give two, so the maps are kept
    // and not reloaded.
    EXPECT_EQ(project().tagMaps().general.entries.size(), 1u);

    state.nothingEdited = true;
    EXPECT_EQ(select("Korvo"), PlcChangeResult::Changed);
    EXPECT_TRUE(project().tagNameMode());
    // With a map already in the project, coming back needs no file dialog. The label was updated
    // twice, to its default state on leaving and to the map's name on returning.
    EXPECT_TRUE(hostUi().fileChoices().empty());
    EXPECT_EQ(label.shown, (std::vector<TagMapLabelState>{{}, {true, "Tag map: plant.map"}}));
}

TEST_F(PlcChangeTest, WithoutDexmorThePlcsCountAsNotConvertible) {
    test::InstallFolder noDexmor;
    // The folder holds a link to the library, so this removes the link and leaves the staged file
    // for other tests.
    std::filesystem::remove(noDexmor.path() + "/" + InstallPaths::dexmorLibraryFileName());
    startWith("Orvane");
    line(0).setAddressText("N7:10");
    // The answers are used in order: Ok for the message about the missing library, Yes for the
    // P006 question after it.
    hostUi().queueAnswer(MessageAnswer::Ok);
    hostUi().queueAnswer(MessageAnswer::Yes);
    {
        // The driver entries keep the paths found in SetUp, so the plug-ins still load and it is
        // Dexmor that is missing from this folder.
        test::InstallOverride elsewhere(noDexmor.path());
        DialogDriver noDialog;
        EXPECT_EQ(select("Surrat"), PlcChangeResult::Changed);
    }
    const Texts texts = hostUi().texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0],
              "Error P002: Unable to load library : " + InstallPaths::dexmorLibraryFileName());
    EXPECT_EQ(texts[1].substr(0, 12), "Error P006: ");
    // With Dexmor this address would have been converted to the same text; without it the change
    // clears it.
    EXPECT_EQ(line(0).address(), "");
}

TEST_F(PlcChangeTest, AProjectWithoutAttributeCodesIsNotConvertible) {
    TVyPlcManager2 surrat(entry("Surrat").path, hostUi());
    TVyProjectPlc empty;
    // A PLC that was never set up has no attribute bytes to judge by, so the answer is no,
    // although the same plug-in accepts Orvane's defaults.
    EXPECT_FALSE(isNewPlcConvertible(surrat, empty, hostUi()));
    EXPECT_TRUE(isNewPlcConvertible(surrat, defaultsOf("Orvane"), hostUi()));
}

// The log as the dialog lists it and as "&Save log..." writes it.
class ConversionLogTest : public ::testing::Test {
  protected:
    // One line of each kind, a conversion and a failure, so every test sees an empty remark and a
    // filled one.
    ConversionLogTest() {
        log.addConverted("N7:10", "N7:10");
        log.addFailed("B3:2/1");
    }
    ConversionLog log;
    // Separate from hostUi(), so its queue and its messages belong to this test alone.
    ScriptedInteraction ui;
    test::InstallFolder scratch;
};

TEST_F(ConversionLogTest, TheDialogListsOneRowPerLine) {
    EXPECT_EQ(
        conversionLogRows(log),
        (std::vector<ConversionLogRow>{{"N7:10", "N7:10", ""}, {"B3:2/1", " ", kRebuildFailed}}));
}

TEST_F(ConversionLogTest, TheFileHasATitleADateTheColumnsAndTheLines) {
    // The date is passed in, which makes the whole text predictable. The heading has two tabs
    // before Remarks, while the lines below it have one between the new address and the remark.
    EXPECT_EQ(conversionLogFileText(log, "16/12/2025 07:30"),
              "Address conversion log file\n"
              "Created on : 16/12/2025 07:30\n"
              "Old address\tNew address\t\tRemarks\n"
              "\n"
              "N7:10\tN7:10\t\t\n"
              "B3:2/1\t \t" +
                  kRebuildFailed + "\t\n");
}

TEST_F(ConversionLogTest, SavingWritesTheFileOnlyWhenANameIsGiven) {
    ui.queueFile(std::nullopt);
    EXPECT_FALSE(saveConversionLog(ui, log));

    const std::string path = scratch.path() + "/conversion.txt";
    ui.queueFile(path);
    EXPECT_TRUE(saveConversionLog(ui, log));

    // Index 0 is the request that was cancelled above; this is the one that got a name.
    const FileChoice choice = ui.fileChoices().at(1);
    EXPECT_EQ(choice.mode, FileChoice::Mode::Save);
    EXPECT_EQ(choice.filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    EXPECT_EQ(choice.defaultExtension, "");
    // A file that cannot be read becomes an empty text, which the check of the heading then
    // reports.
    const std::string written = readFileBytes(path).value_or("");
    const std::string created = "Address conversion log file\nCreated on : ";
    ASSERT_EQ(written.substr(0, created.size()), created);
    const std::size_t dateEnd = written.find('\n', created.size());
    // The date comes from the clock, so it is checked only for not being empty. If the line end
    // were missing, find would give npos, npos + 1 would wrap to 0 and the comparison below would
    // fail on the whole text.
    EXPECT_GT(dateEnd, created.size());
    EXPECT_EQ(written.substr(dateEnd + 1),
              "Old address\tNew address\t\tRemarks\n\nN7:10\tN7:10\t\t\nB3:2/1\t \t" +
                  kRebuildFailed + "\t\n");
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace kalvo
