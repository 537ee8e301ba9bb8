// The project model against the staged plug-ins, through the driver host's
// adapter, as the program and kalvoctl use it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "common/install_paths.h"
#include "common/scripted_interaction.h"
#include "fixtures.h"
#include "model/project.h"
#include "model/project_document.h"
#include "model/project_file.h"
#include "plchost/driver_catalog.h"
#include "plchost/driver_discovery.h"
#include "plchost/model_plc_services.h"
#include "plchost/plugin_message_router.h"
#include "tagmap/korvo_tag_map_services.h"

namespace kalvo {
namespace {

// Opens stored projects with the PLC plug-ins found in the staged directory and compares the
// resulting model, its saved text and the messages reported to the user with the fixtures. Two
// tables lead from a fixture's file name to the PLC text stored in it and the two codes that find
// the installed driver. One discovery serves the whole suite and has to exist before the services
// ask for its catalog. Each test gets its own scripted interaction, so an empty list of texts
// means that nothing was reported so far in that test.
const std::string kStage = KALVO_TEST_STAGE_DIR;

// What each fixture stores for its PLC, and the plug-in that must replace it.
struct StoredPlc {
    std::string name;
    std::string path;
    std::uint8_t manufacturer;
    std::uint8_t model;
};

// The keys are short labels shared with plcOfFixture(). Name and path are the exact lines that the
// fixtures hold, since the tests search for them to replace them, and the two codes are what the
// catalog lookup uses.
const std::map<std::string, StoredPlc>& storedPlcs() {
    static const std::string dll = "C:\\Program Files\\Kalvo\\dll\\";
    static const std::map<std::string, StoredPlc> plcs = {
        {"Orvane", {"Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A", dll + "Orvane", 1, 9}},
        {"Pellix",
         {"Allen-Bradley SLC 500/MicroLogix DF1(Half Duplex) - Rev A", dll + "Pellix", 1, 4}},
        {"Surrat", {"Allen-Bradley MicroLogix DF1(Full Duplex) - Rev A", dll + "Surrat", 1, 8}},
        {"Tavlin", {"Koyo DirectLOGIC Modbus RTU - Rev B", dll + "Tavlin", 31, 3}},
        {"Korvo", {"Korvo Control Runtime Modbus RTU - Rev C", dll + "Korvo", 34, 1}},
    };
    return plcs;
}

// The save test looks names up with at(), so a good fixture that it reaches without an entry here
// ends that test with std::out_of_range.
const std::map<std::string, std::string>& plcOfFixture() {
    static const std::map<std::string, std::string> plcs = {
        {"model1.kvx", "Orvane"},
        {"model2.kvx", "Pellix"},
        {"model3_passwords.kvx", "Surrat"},
        {"model4.kvx", "Orvane"},
        {"model5_setpoint.kvx", "Tavlin"},
        {"multi_panel.kvx", "Orvane"},
        {"tag_name_mode.kvx", "Korvo"},
        {"decimal_points.kvx", "Orvane"},
        {"markers_fe_fd_only.kvx", "Orvane"},
        {"local_folders.kvx", "Orvane"},
    };
    return plcs;
}

class RealPluginTest : public ::testing::Test {
  protected:
    // Runs once before the suite's first test. The override comes first, so the staged directory
    // is already in force when the discovery is created.
    static void SetUpTestSuite() {
        InstallPaths::setOverride(kStage);
        discovery_ = std::make_unique<DriverDiscovery>(kStage + "/dll/");
    }
    // Undoes the set-up in reverse, releasing the discovery while the staged path still applies.
    static void TearDownTestSuite() {
        discovery_.reset();
        InstallPaths::setOverride("");
    }

    // The lambda needs no capture because discovery_ is static. It fetches the catalog when the
    // services call it, not when the fixture is built.
    RealPluginTest()
        : router_(ui_),
          services_([]() -> const DriverCatalog& { return discovery_->catalog(); }, ui_) {}

    static std::unique_ptr<DriverDiscovery> discovery_;
    // Has to stay above router_ and services_: members are initialised in declaration order, and
    // both constructors take it.
    ScriptedInteraction ui_;
    PluginMessageRouter router_;
    ModelPlcServices services_;
};

std::unique_ptr<DriverDiscovery> RealPluginTest::discovery_;

TEST_F(RealPluginTest, EveryGoodFixtureOpensAndSavesBackWithTheInstalledPlc) {
    ASSERT_TRUE(router_.isActive());
    for (const auto& name : test::goodFixtures()) {
        SCOPED_TRACE(name);
        if (name == "tag_name_mode.kvx") continue;  // its map file: the next test
        // For example, model5_setpoint.kvx leads to "Tavlin", whose codes are 31 and 3.
        const StoredPlc& stored = storedPlcs().at(plcOfFixture().at(name));
        // The lookup goes by codes, because the stored name and path may differ from those of the
        // staged plug-in.
        const DriverEntry* installed =
            discovery_->catalog().find(stored.manufacturer, stored.model);
        ASSERT_NE(installed, nullptr);

        // The document is new for each fixture but ui_ is not: a text reported for one fixture
        // also fails the check for those after it.
        ProjectDocument document(ui_, &services_);
        ASSERT_TRUE(document.open(test::fixturePath("good/" + name)));
        EXPECT_EQ(ui_.texts(), std::vector<std::string>{}) << "every address is valid";
        const TVyProject& project = *document.project();
        EXPECT_EQ(project.plc().name, installed->name);
        EXPECT_EQ(project.plc().path, installed->path);

        std::string expected = test::readFixture("good/" + name);
        // Just the name and path lines are exchanged, so the comparison below demands that the
        // rest of the fixture survives opening and saving unchanged.
        expected = test::replaceLine(expected, stored.name, installed->name);
        expected = test::replaceLine(expected, stored.path, installed->path);
        EXPECT_EQ(writeProject(project), expected);
    }
}

TEST_F(RealPluginTest, ATagNameProjectReadsItsMapAndKeepsItsTexts) {
    const std::string path = test::writeTagNameProject(::testing::TempDir());
    KorvoTagMapServices tagMaps(ui_);
    ProjectDocument document(ui_, &services_, &tagMaps);
    ASSERT_TRUE(document.open(path));
    EXPECT_EQ(ui_.texts(), std::vector<std::string>{});
    const TVyProject& project = *document.project();
    // The entry leads from a tag name to its address text. The data item checked below has to show
    // this same text.
    EXPECT_EQ(project.tagMaps().general.entries.at("Tank_Level"), "D,5,12,0");
    EXPECT_EQ(project.tagMaps().general.headerLine1, "Korvo tag map");
    EXPECT_EQ(project.tagMaps().setPoint.entries.count("Spare_Setpoint"), 1u);
    const auto& item = project.panels()[0]->messages()[0].dataItem1();
    EXPECT_EQ(item.address(), "D,5,12,0") << "the map's text, not the plug-in's 0-C12";
    // The descriptor is filled although the item keeps the map's spelling, so both forms exist
    // side by side.
    EXPECT_EQ(item.descriptor().encoded(), (std::vector<std::uint8_t>{0, 3, 0, 13, 0}));

    const StoredPlc& stored = storedPlcs().at("Korvo");
    // The same codes as the "Korvo" entry of storedPlcs().
    const DriverEntry* installed = discovery_->catalog().find(34, 1);
    ASSERT_NE(installed, nullptr);
    std::string expected = test::readFixture("good/tag_name_mode.kvx");
    expected = test::replaceLine(expected, stored.name, installed->name);
    expected = test::replaceLine(expected, stored.path, installed->path);
    // The fixture names its map under a Windows project folder, while the opened project names the
    // map in the test directory, so this line differs as well.
    expected = test::replaceLine(expected, "C:\\Kalvo\\Project\\plant.map",
                                 test::fixturePath("good/plant.map"));
    EXPECT_EQ(writeProject(project), expected);
    std::remove(path.c_str());
}

TEST_F(RealPluginTest, OpeningFillsEveryDescriptorFromThePlugin) {
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/model4.kvx")));
    int filled = 0;
    document.project()->visitAddresses([&filled](TVyTag& tag) {
        // Tags without an address are passed over and not counted.
        if (!tag.hasAddress()) return;
        EXPECT_EQ(tag.descriptor().encoded().size(), 7u) << tag.address();
        ++filled;
    });
    // Eight in total. Without this count the test would also pass if the visitor reached no tag at
    // all.
    EXPECT_EQ(filled, 2 + 4 + 2);  // LED and button words, four line registers, two items
}

TEST_F(RealPluginTest, AddressesThatThePlcCannotTakeAreReportedButTheProjectOpens) {
    std::string bytes = test::readFixture("good/model1.kvx");
    // The tab belongs to the search text so that a longer address beginning with N7:10 cannot
    // match.
    const auto at = bytes.find("N7:10\t");
    ASSERT_NE(at, std::string::npos);
    // Replaces the five characters of the address and leaves the tab, so the field stays closed
    // although the new text is one character longer.
    bytes.replace(at, 5, "N7:0/3");
    const std::string path = ::testing::TempDir() + "kalvo-bit-address.kvx";
    {
        // Binary mode keeps line ends as they are in the fixture. The file is closed at the end of
        // this block, before the document opens it.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    ProjectDocument document(ui_, &services_);
    // An address the PLC refuses is reported once and does not make open() fail, unlike the
    // missing plug-in in the next test.
    EXPECT_TRUE(document.open(path));
    EXPECT_EQ(ui_.texts(),
              std::vector<std::string>{"Error Z007: Discrete addresses are not allowed here."});
    EXPECT_EQ(document.project()->panels()[0]->messages()[0].dataItem1().address(), "N7:0/3")
        << "revalidation never changes a stored text";
    std::remove(path.c_str());
}

TEST_F(RealPluginTest, APlcThatIsNotInstalledIsNamedByItsCodes) {
    ProjectDocument document(ui_, &services_);
    EXPECT_FALSE(document.open(test::fixturePath("bad/plc_not_installed.kvx")));
    // The comparison covers the order too: first the cause with the codes 99 and 1, then the
    // general message that the file could not be read.
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{
                               "Error P007: PLC dll for this PLC (Manufacturer ID : 99, Model "
                               "ID : 1)\nnot found in this system",
                               "Error Z002: You are trying to read from an invalid file"}));
}

// Texts a and b spell one address in two ways, and other is a neighbouring address, all for the
// PLC of the named fixture.
struct SameAddress {
    const char* fixture;
    const char* a;
    const char* b;
    const char* other;
};

TEST_F(RealPluginTest, TwoSpellingsOfOneAddressCompareEqual) {
    const SameAddress cases[] = {
        {"good/model1.kvx", "N7:10", "n7:010", "N7:11"},
        {"good/model5_setpoint.kvx", "V2000", "v2000", "V2001"},
        {"good/tag_name_mode.kvx", "D,5,12,0", "0-C12", "0-C13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        ProjectDocument document(ui_, &services_);
        ASSERT_TRUE(document.open(test::fixturePath(c.fixture)));
        TVyProject& project = *document.project();
        // The tags are built on the opened project, so its PLC decides how the texts are read:
        // "n7:010" equals "N7:10" under model1.kvx.
        TVyTag a(&project), b(&project), other(&project);
        ASSERT_TRUE(a.assignAddress(c.a, 1, true));
        ASSERT_TRUE(b.assignAddress(c.b, 1, true));
        ASSERT_TRUE(other.assignAddress(c.other, 1, true));
        EXPECT_TRUE(a.equals(b));
        EXPECT_FALSE(a.equals(other));
        // Changes b alone after equality was established, so the value kind is the one thing that
        // can make the tags differ.
        b.setValueKind(1);
        EXPECT_FALSE(a.equals(b)) << "same address, other value kind";
    }
    // Checked once after the loop, which covers the opening of the three projects and the nine
    // assignments.
    EXPECT_TRUE(ui_.texts().empty());
}

// Each project holds its own load of the plug-in: releasing the original's
// must not take the code away from the copy (validation would fail with P001).
TEST_F(RealPluginTest, ACopyKeepsItsPluginWhenTheOriginalGoes) {
    ProjectDocument document(ui_, &services_);
    ASSERT_TRUE(document.open(test::fixturePath("good/model2.kvx")));
    auto copy = document.project()->copy();
    ASSERT_NE(copy->plugin(), nullptr);
    // Two distinct plug-in objects are what lets one be released without the other.
    EXPECT_NE(copy->plugin(), document.project()->plugin());
    document.setProject(nullptr);  // the original goes; the copy's plug-in stays loaded
    TVyTag tag(copy.get());
    // Works through the copy's plug-in after the original is gone. The lower-case input comes back
    // as "N7:5", which shows that the plug-in's code really ran.
    EXPECT_TRUE(tag.assignAddress("n7:5", 1));
    EXPECT_EQ(tag.address(), "N7:5");
}

}  // namespace
}  // namespace kalvo
