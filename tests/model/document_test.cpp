/*
 * Takes project documents through opening, saving, exporting a panel, importing one and the check
 * for missing configuration. Each test works in a temporary folder of its own, with a fake PLC
 * service that logs what it is asked and a scripted user interface that records messages and hands
 * out queued file names. Results are checked on three sides: the bytes on disk, the state of the
 * document, and the texts shown to the user.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/scripted_interaction.h"
#include "fake_plc_services.h"
#include "fixtures.h"
#include "model/project.h"
#include "model/project_document.h"
#include "model/project_file.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;

// Binary mode leaves the CR LF line ends as they are, so files compare byte for byte. A file that
// cannot be opened gives an empty string.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are written out
// before the caller goes on.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no particular order; sorting makes the result
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest builds a new fixture object for each test, so neither files, logged calls nor
// recorded messages carry over from one test to the next.
class DocumentTest : public ::testing::Test {
  protected:
    DocumentTest() {
        test::installFixturePlcs(services_);
        // The folder is named after the running test, which keeps the tests of this suite apart.
        // The name is the same in each run, so remains of a run that broke off are removed before
        // the folder is created.
        folder_ = fs::temp_directory_path() /
                  ("kalvo-document-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~DocumentTest() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Tests pass these two to their documents. As fixture members they outlive the local variables
    // of a test body.
    test::FakePlcServices services_;
    ScriptedInteraction ui_;
    fs::path folder_;
};

TEST_F(DocumentTest, OpenRevalidatesEveryAddressWithoutChangingTheTexts) {
    ProjectDocument document(ui_, &services_);
    // Set before opening, and different from the 7 that the fixture file carries, so that the
    // checks below can tell which of the two lengths wins.
    services_.setEncodedLength(6);
    ASSERT_TRUE(document.open(test::fixturePath("good/decimal_points.kvx")));
    EXPECT_FALSE(document.isNewProject());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(ui_.texts().empty());

    EXPECT_EQ(services_.log().loads,
              (std::vector<std::string>{"C:\\Program Files\\Kalvo\\dll\\Orvane"}));
    // In the panel's visit order: LED, button, line registers 1 and 2, then
    // the data items (the decimal point address right after its item).
    EXPECT_EQ(
        services_.log().revalidations,
        (std::vector<std::string>{"N7:0", "N7:1", "N7:2", "N7:3", "N7:70", "N7:71", "N7:72"}));
    TVyProject& project = *document.project();
    EXPECT_EQ(project.plc().encodedAddressLength, 6) << "taken from the plug-in";
    const auto& item = project.panels()[0]->messages()[0].dataItem1();
    EXPECT_EQ(item.descriptor().encoded().size(), 6u);
    // Written back, the project still has the address texts of the fixture. The one accepted
    // difference is the encoded length, 6 in place of 7.
    EXPECT_EQ(writeProject(project),
              test::replaceLine(test::readFixture("good/decimal_points.kvx"), "7", "6"));
}

TEST_F(DocumentTest, SaveWritesTheFileAndClearsTheModifiedFlag) {
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/multi_panel.kvx")));
    // A freshly opened document is unmodified, so without this the check after the save would
    // prove nothing.
    document.setModified(true);

    ASSERT_TRUE(document.save(path("plant.kvx")));
    EXPECT_FALSE(document.isModified());
    // The project keeps the last part of the path, without the folder.
    EXPECT_EQ(document.project()->fileName(), "plant.kvx");
    EXPECT_EQ(readBytes(folder_ / "plant.kvx"), test::readFixture("good/multi_panel.kvx"));
    // The single entry also shows that the save left no temporary file beside the real one.
    EXPECT_EQ(folderEntries(folder_), std::vector<std::string>{"plant.kvx"});
}

TEST_F(DocumentTest, SaveReplacesTheOldFileWhole) {
    // Any old bytes left behind the new content would show up as x in the comparison below.
    writeBytes(folder_ / "plant.kvx", std::string(100000, 'x'));
    fs::permissions(folder_ / "plant.kvx", fs::perms::owner_read | fs::perms::owner_write);
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/model1.kvx")));

    ASSERT_TRUE(document.save(path("plant.kvx")));
    EXPECT_EQ(readBytes(folder_ / "plant.kvx"), test::readFixture("good/model1.kvx"));
    // The narrow permissions of the old file must survive the replacement; a newly created file
    // would not get them by itself in general.
    EXPECT_EQ(fs::status(folder_ / "plant.kvx").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folderEntries(folder_), std::vector<std::string>{"plant.kvx"});
}

TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileAndNoLitter) {
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/model1.kvx")));
    document.setModified(true);
    // A folder where the file should be: the new content cannot take its place.
    fs::create_directories(folder_ / "plant.kvx" / "inside");

    EXPECT_FALSE(document.save(path("plant.kvx")));
    // A failed save leaves the document as it was: still modified, and with the file name still
    // empty, since opening did not set one.
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.project()->fileName(), "");
    EXPECT_TRUE(fs::is_directory(folder_ / "plant.kvx"));
    EXPECT_EQ(folderEntries(folder_), std::vector<std::string>{"plant.kvx"});
    EXPECT_EQ(ui_.texts(),
              std::vector<std::string>{"Unable to save the project file " + path("plant.kvx")});

    // Without clearing, the message of the first failure would be counted along with that of the
    // second.
    ui_.clear();
    // The parent folder does not exist, and saving does not create it.
    EXPECT_FALSE(document.save(path("missing/plant.kvx")));
    EXPECT_EQ(ui_.texts().size(), 1u);
}

TEST_F(DocumentTest, SaveTakesTheFileNameAfterEitherSeparator) {
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/model1.kvx")));
    ASSERT_TRUE(document.save(path("a\\b.kvx")));
    // On POSIX systems the backslash is an ordinary character, so the file on disk is named
    // a\b.kvx while the project still records b.kvx.
    EXPECT_EQ(document.project()->fileName(), "b.kvx");
}

TEST_F(DocumentTest, ExportWritesTheCurrentPanelAloneOnPort1) {
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/multi_panel.kvx")));
    // Export without a path asks for a file; this is the answer it will get.
    ui_.queueFile(path("oven.kvx"));

    ASSERT_TRUE(document.exportConfiguration());

    const auto choices = ui_.fileChoices();
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].mode, FileChoice::Mode::Save);
    EXPECT_EQ(choices[0].filter, "Kalvo Files (*.kvx)|*.kvx|All Files (*.*)|*.*||");
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.project()->currentPanel()->port(), 3) << "the document is not changed";

    // The exported file: single-panel, the panel on port 1, no PLC, no map.
    TVyProject expected;
    // The expected bytes come from a fresh project that holds nothing but a copy of the panel, so
    // any setting of the source document that slipped into the export would make them differ.
    expected.putPanelCopy(*document.project()->currentPanel());
    const std::string bytes = readBytes(folder_ / "oven.kvx");
    EXPECT_EQ(bytes, writeProject(expected));
    EXPECT_NE(bytes.find("\r\n0\r\n1\r\n4\r\n1\r\n"), std::string::npos)
        << "kind 0, one panel, model 4 on port 1";
    // The 16 bytes are six lines: four with "0" take 3 bytes each including CR LF, and two empty
    // ones take 2 each.
    EXPECT_EQ(bytes.substr(bytes.size() - 16), "0\r\n\r\n\r\n0\r\n0\r\n0\r\n")
        << "the panel's local password, then an empty PLC and tag-name mode off";
}

TEST_F(DocumentTest, ExportCancelledWritesNothing) {
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/model1.kvx")));
    // No file name was queued, so the file choice comes back empty, which counts as cancelling.
    EXPECT_FALSE(document.exportConfiguration());
    EXPECT_TRUE(folderEntries(folder_).empty());
}

TEST_F(DocumentTest, ImportPutsTheExportedPanelOnTheSelectedPort) {
    ProjectDocument source(ui_, &services_);
    ASSERT_TRUE(source.open(test::fixturePath("good/model5_setpoint.kvx")));
    ASSERT_TRUE(source.exportConfiguration(path("setpoint.kvx")));

    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/multi_panel.kvx")));
    ASSERT_TRUE(document.importConfiguration(path("setpoint.kvx")));

    TVyProject& project = *document.project();
    EXPECT_TRUE(ui_.texts().empty()) << "the missing PLC of an export is no error here";
    ASSERT_EQ(project.panels().size(), 2u);
    const TVyPanel& imported = *project.currentPanel();
    // The panel takes over the port selected in the receiving project, whatever port the file gave
    // it.
    EXPECT_EQ(imported.port(), 3);
    EXPECT_EQ(imported.model(), 5);
    // The panel must point to its new project, not to the one it was read into.
    EXPECT_EQ(imported.project(), &project);
    // Panel equality leaves the port out, so this holds even where the two ports differ.
    EXPECT_TRUE(imported.equals(*source.project()->panels()[0]));
    // The port table has to follow the panel: port 3 must now name model 5.
    EXPECT_EQ(project.portTable().model(3), 5);
    EXPECT_EQ(project.panels()[0]->model(), 1) << "the other port is untouched";
    EXPECT_TRUE(document.isModified());
}

TEST_F(DocumentTest, ImportTakesTheFirstPanelOfAWholeSinglePanelProject) {
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/model1.kvx")));
    ASSERT_TRUE(document.importConfiguration(test::fixturePath("good/model4.kvx")));
    // The imported panel replaces the current one and is not added beside it.
    EXPECT_EQ(document.project()->panels().size(), 1u);
    EXPECT_EQ(document.project()->currentPanel()->model(), 4);
    EXPECT_EQ(document.project()->portTable().model(1), 4);
    EXPECT_EQ(document.project()->plc().name, "Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A");
}

TEST_F(DocumentTest, ImportRefusesWhatIsNoSinglePanelConfiguration) {
    // A readable project with several panels, two damaged files and one that does not exist: all
    // end in the same message.
    const char* files[] = {"good/multi_panel.kvx", "bad/signature_trailing_blank.kvx",
                           "bad/huge_message_count.kvx", "bad/no_such_file.kvx"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        ScriptedInteraction ui;
        ProjectDocument document(ui, &services_);
        ASSERT_TRUE(document.open(test::fixturePath("good/model1.kvx")));
        // The pointer is compared later, so a refused import may not even swap the panel for an
        // equal one.
        const TVyPanel* before = document.project()->currentPanel();
        EXPECT_FALSE(document.importConfiguration(test::fixturePath(file)));
        EXPECT_EQ(ui.texts(),
                  std::vector<std::string>{"You are trying to read from an invalid file"});
        EXPECT_EQ(ui.messages()[0].icon, MessageIcon::Stop);
        EXPECT_EQ(document.project()->currentPanel(), before);
        EXPECT_FALSE(document.isModified());
    }
}

TEST_F(DocumentTest, ImportShowsTheReadersOwnMessageFirst) {
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/model1.kvx")));
    EXPECT_FALSE(document.importConfiguration(test::fixturePath("bad/access_type_3.kvx")));
    // The order counts: the reader's exact reason comes first, then the general refusal of the
    // import.
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{
                               "Error T007: Unknown access type specified for PLC Address.",
                               "You are trying to read from an invalid file"}));
}

// The flags say what is put on the panel: a PLC message, a local item, and whether that local item
// is a folder.
struct CompletenessCase {
    const char* what;
    PANEL_TYPE model;
    bool plcMessage;
    bool localItem;
    bool folder;
    bool complete;
};

TEST_F(DocumentTest, CompletenessCheck) {
    // Models 1, 3 and 4 need at least one item that is not a PLC message, and a folder will do.
    // Model 5 is complete even when empty.
    const CompletenessCase cases[] = {
        {"model 1 with PLC messages only", 1, true, false, false, false},
        {"model 1 with a local message", 1, false, true, false, true},
        {"model 4 with a local folder", 4, true, true, true, true},
        {"model 3 with nothing", 3, false, false, false, false},
        {"model 5 with nothing", 5, false, false, false, true},
    };
    for (const auto& c : cases) {
        ProjectDocument document(ui_, &services_);
        TVyPanel& panel = document.project()->addPanel(c.model);
        if (c.plcMessage) panel.addMessage().setPlcMessage(true);
        // A new message counts as local until its PLC flag is set, so adding it is enough.
        if (c.localItem) panel.addMessage().setFolder(c.folder);
        const CompletenessReport report = document.checkCompleteness();
        EXPECT_EQ(report.complete, c.complete) << c.what;
        const std::vector<std::string> texts =
            c.complete
                ? std::vector<std::string>{}
                : std::vector<std::string>{"The following items have not been configured:\n\n",
                                           "No Local Messages configured\n"};
        EXPECT_EQ(report.texts, texts) << c.what;
    }
    ProjectDocument empty(ui_, &services_);
    EXPECT_FALSE(empty.checkCompleteness().complete) << "no panel, nothing to write";
}

}  // namespace
}  // namespace kalvo
