/*
 * Checks the reading and writing of project files: fixture files go through readProject or
 * ProjectDocument::open, and the resulting project is inspected, or written back and compared byte
 * for byte. Several cases edit the bytes of a good file first, so that one altered line explains
 * the result. Rejected input is judged by the exact texts sent to the scripted interaction, in
 * order. Two layers matter here: the reader reports specific faults, while opening a document adds
 * the general Z002 text. PLC lookups and tag-map calls go to fakes that record them.
 */
#include "model/project_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_interaction.h"
#include "fake_plc_services.h"
#include "fixtures.h"
#include "model/message_markers.h"
#include "model/project.h"
#include "model/project_document.h"
#include "model/tag_map_services.h"

namespace kalvo {
namespace {

const std::string kZ002 = "Error Z002: You are trying to read from an invalid file";

std::string withLfOnly(std::string bytes) {
    std::string out;
    for (char c : bytes) {
        if (c != '\r') out += c;
    }
    return out;
}

class ProjectFileTest : public ::testing::Test {
  protected:
    ProjectFileTest() { test::installFixturePlcs(services_); }

    // A wrong result is recorded as a failure but does not stop the test; the project is returned
    // either way. It is built on services_, so it must not outlive the fixture.
    std::unique_ptr<TVyProject> read(const std::string& bytes, bool expectOk = true) {
        auto project = std::make_unique<TVyProject>(&services_);
        EXPECT_EQ(readProject(bytes, *project, ui_, nullptr), expectOk);
        return project;
    }

    test::FakePlcServices services_;
    ScriptedInteraction ui_;
};

TEST_F(ProjectFileTest, GoodFilesWriteBackByteForByte) {
    for (const auto& name : test::goodFixtures()) {
        SCOPED_TRACE(name);
        const std::string bytes = test::readFixture("good/" + name);
        auto project = read(bytes);
        EXPECT_EQ(writeProject(*project), bytes);
        EXPECT_TRUE(ui_.texts().empty());

        // Files from a system that ends lines with a bare line feed read alike.
        auto fromLf = read(withLfOnly(bytes));
        // The writer puts CRLF back, so the result equals the original bytes and not the LF text
        // that was read.
        EXPECT_EQ(writeProject(*fromLf), bytes);
    }
}

TEST_F(ProjectFileTest, TheInstalledPluginReplacesTheStoredNameAndPath) {
    // Replaces the fixture's entry for the PLC this file names, so the lookup gives a name and a
    // path other than the stored ones. Those two lines are then the sole difference expected in
    // the written file.
    services_.install(1, 9, "Orvane now", "/opt/kalvo/dll/Orvane.so");
    const std::string bytes = test::readFixture("good/model1.kvx");
    auto project = read(bytes);
    EXPECT_EQ(project->plc().name, "Orvane now");
    EXPECT_EQ(project->plc().path, "/opt/kalvo/dll/Orvane.so");
    std::string expected =
        test::replaceLine(bytes, "Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A", "Orvane now");
    expected = test::replaceLine(expected, "C:\\Program Files\\Kalvo\\dll\\Orvane",
                                 "/opt/kalvo/dll/Orvane.so");
    EXPECT_EQ(writeProject(*project), expected);
}

TEST_F(ProjectFileTest, WhatTheFilesHold) {
    auto multi = read(test::readFixture("good/multi_panel.kvx"));
    EXPECT_TRUE(multi->isMultiPanel());
    ASSERT_EQ(multi->panels().size(), 2u);
    // Ports 1 and 3 hold a model and port 2 is empty (0), which fits the two panels. The selected
    // port, 3, decides which of them is the current one.
    EXPECT_EQ(multi->portTable().model(1), 1);
    EXPECT_EQ(multi->portTable().model(2), 0);
    EXPECT_EQ(multi->portTable().model(3), 4);
    EXPECT_EQ(multi->portTable().selectedPort(), 3);
    EXPECT_EQ(multi->currentPanel()->port(), 3);
    EXPECT_EQ(multi->currentPanel()->lineRegisters()[3].address(), "N7:65");

    auto keypad = read(test::readFixture("good/model3_passwords.kvx"));
    const TVyPanel& panel3 = *keypad->panels()[0];
    EXPECT_EQ(panel3.annunciatorWord().address(), "N7:40");
    EXPECT_EQ(panel3.annunciatorWord().valueKind(), 1);
    EXPECT_EQ(panel3.localPassword(), 12345);
    EXPECT_EQ(panel3.plcPasswordRegister().address(), "N7:41");
    EXPECT_TRUE(panel3.messages()[0].dataItem1().options().localPassword);
    EXPECT_FALSE(panel3.messages()[1].dataItem1().options().localPassword);
    // Five fixed addresses, one for the PLC password register that the second message's non-local
    // password calls for, and two data items: 8.
    EXPECT_EQ(panel3.addressCount(), 5 + 1 + 2);

    auto setPoint = read(test::readFixture("good/model5_setpoint.kvx"));
    const TVyPanel& panel5 = *setPoint->panels()[0];
    EXPECT_TRUE(panel5.messages()[2].setPointValue());
    EXPECT_EQ(panel5.messages()[0].dataItem1().valueKind(), 2);
    EXPECT_EQ(panel5.messages()[0].dataItem1().options().fixedDecimalPoint, 2);
    EXPECT_EQ(panel5.messages()[2].dataItem2().address(), "V2005");

    auto markers = read(test::readFixture("good/markers_fe_fd_only.kvx"));
    const auto& first = markers->panels()[0]->messages()[0];
    // Items do not depend on one another: item 1 is absent here while 2 and 3 are present, so the
    // stored addresses must go to the items whose markers the text holds, not simply to the first
    // slots.
    EXPECT_FALSE(first.dataItem1Present());
    EXPECT_EQ(first.dataItem2().address(), "N7:80");
    EXPECT_EQ(first.dataItem3().address(), "N7:81");

    auto points = read(test::readFixture("good/decimal_points.kvx"));
    const auto& weight = points->panels()[0]->messages()[0];
    EXPECT_TRUE(weight.dataItem1().options().plcControlledDecimalPoint);
    EXPECT_EQ(weight.dataItem1().decimalPointAddress().address(), "N7:71");
    EXPECT_TRUE(marker::holds(weight.text(), marker::DecimalPoint));
    EXPECT_EQ(points->panels()[0]->messages()[1].dataItem1().options().fixedDecimalPoint, 2);

    auto folders = read(test::readFixture("good/local_folders.kvx"));
    const auto& tree = folders->panels()[0]->messages();
    ASSERT_EQ(tree.size(), 7u);
    EXPECT_TRUE(tree[2].isFolder());
    // Folders and their entries sit in one flat list; the level, not a nesting of containers,
    // tells how deep an entry lies.
    EXPECT_EQ(tree[5].level(), 3);
    EXPECT_EQ(tree[5].dataItem1().address(), "N7:91");

    auto tagged = read(test::readFixture("good/tag_name_mode.kvx"));
    EXPECT_TRUE(tagged->tagNameMode());
    EXPECT_EQ(tagged->tagMapPath(), "C:\\Kalvo\\Project\\plant.map");
    EXPECT_EQ(tagged->panels()[0]->messages()[0].dataItem1().tagName(), "Tank_Level");
    EXPECT_EQ(tagged->panels()[0]->messages()[0].dataItem1().address(), "D,5,12,0");
}

TEST_F(ProjectFileTest, ButtonAndLedWordsAreBinaryWhateverTheFileSays) {
    std::string bytes = test::readFixture("good/model1.kvx");
    // The LED word's kind line follows its "not used" line after the ten modes.
    const std::string led = "not used\r\n1\r\nN7:0\t\r\n";
    const auto at = bytes.find(led);
    ASSERT_NE(at, std::string::npos);
    // Kind 1 (binary) becomes 0 (BCD) in a text of the same length. The reader must ignore the
    // stored 0, so the word still reports 1.
    bytes.replace(at, led.size(), "not used\r\n0\r\nN7:0\t\r\n");
    auto project = read(bytes);
    EXPECT_EQ(project->panels()[0]->buttonsLeds().ledWord().valueKind(), 1);
}

TEST_F(ProjectFileTest, AThirdTagLineWithoutTabKeepsTheTagName) {
    std::string bytes = test::readFixture("good/model1.kvx");
    const auto at = bytes.find("N7:10\t\r\n");
    ASSERT_NE(at, std::string::npos);
    // The eight bytes are the five of N7:10, the tab and the line end. Without the tab there is no
    // second part, so the name stays the empty one a new item starts with.
    bytes.replace(at, 8, "N7:10\r\n");
    auto project = read(bytes);
    const auto& item = project->panels()[0]->messages()[0].dataItem1();
    EXPECT_EQ(item.address(), "N7:10");
    EXPECT_EQ(item.tagName(), "");
}

TEST_F(ProjectFileTest, NumbersAreReadLeniently) {
    std::string bytes = test::readFixture("good/model1.kvx");
    // " 1x" as the beeper line still reads as 1; the file writes "1" back.
    const std::string head = "\r\n0\r\n1\r\n1\r\n1\r\n1\r\n3\r\n";
    // The match must start at the very first line end of the file, so that the edit hits the
    // beeper line, fifth in this run of numbers, and not the same digits further down.
    ASSERT_EQ(bytes.find(head), bytes.find("\r\n") + 0);
    std::string lenient = bytes;
    lenient.replace(lenient.find(head), head.size(), "\r\n0\r\n1\r\n1\r\n1\r\n 1x\r\n3\r\n");
    EXPECT_EQ(writeProject(*read(lenient)), bytes);
}

TEST_F(ProjectFileTest, MessagesHaveAClipboardForm) {
    auto project = read(test::readFixture("good/decimal_points.kvx"));
    const TVyMessage& weight = project->panels()[0]->messages()[0];
    std::string text;
    weight.appendTextForm(text);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Stands for whatever follows the message in a clipboard text: reading must take its own part
    // off the front and leave this untouched.
    text += "rest";

    TVyMessage pasted(*project->panels()[0]);
    ASSERT_TRUE(pasted.readTextForm(text, ui_));
    EXPECT_EQ(text, "rest");
    EXPECT_TRUE(pasted.equals(weight));
    EXPECT_EQ(pasted.dataItem1().decimalPointAddress().address(), "N7:71");
}

struct RejectedCase {
    const char* file;
    // Expected texts in the order shown. The last is the Z002 that opening adds, and the test of
    // the LF forms relies on that position when it cuts it off.
    std::vector<std::string> texts;
};

std::vector<RejectedCase> rejectedCases() {
    return {
        {"bad/signature_trailing_blank.kvx", {kZ002}},
        {"bad/system_kind_2.kvx", {kZ002}},
        {"bad/port_entry_6.kvx", {kZ002}},
        {"bad/single_panel_two_panels.kvx", {kZ002}},
        {"bad/ports_1_0_4_0_0_three_panels.kvx", {kZ002}},
        {"bad/unknown_value_kind.kvx",
         {"Error Z006: Unknown value type (7) encountered while loading project. Known values are "
          "0(BCD) and 1 (Binary)",
          kZ002}},
        {"bad/access_type_3.kvx",
         {"Error T007: Unknown access type specified for PLC Address.", kZ002}},
        {"bad/plc_not_installed.kvx",
         {"Error P007: PLC dll for this PLC (Manufacturer ID : 99, Model ID : 1)\nnot found in "
          "this "
          "system",
          kZ002}},
        {"bad/exported_configuration.kvx", {kZ002}},
        {"bad/huge_message_count.kvx", {kZ002}},
        {"bad/huge_attribute_count.kvx", {kZ002}},
        {"bad/no_such_file.kvx", {kZ002}},
    };
}

TEST_F(ProjectFileTest, RejectedFilesGiveExactlyTheirMessages) {
    for (const auto& c : rejectedCases()) {
        SCOPED_TRACE(c.file);
        ScriptedInteraction ui;
        ProjectDocument document(ui, &services_);
        // Holds on to the project object itself, so the check after the failed open compares
        // identity, not content.
        const auto before = document.project();
        EXPECT_FALSE(document.open(test::fixturePath(c.file)));
        EXPECT_EQ(ui.texts(), c.texts);
        EXPECT_EQ(document.project(), before) << "a failed open keeps the old project";
        for (const auto& message : ui.messages()) EXPECT_EQ(message.icon, MessageIcon::Stop);
        // Z002, Z006 and P007 carry the title "Error"; T007 has none.
        for (const auto& message : ui.messages()) {
            // rfind with position 0 can match at the start of the text only, so this is a prefix
            // test.
            const bool untitled = message.text.rfind("Error T007", 0) == 0;
            EXPECT_EQ(message.title, untitled ? "" : "Error") << message.text;
        }
    }
}

TEST_F(ProjectFileTest, TheLfFormOfARejectedFileIsRejectedAlike) {
    for (const auto& c : rejectedCases()) {
        if (std::string(c.file) == "bad/no_such_file.kvx") continue;
        SCOPED_TRACE(c.file);
        ScriptedInteraction ui;
        TVyProject project(&services_);
        EXPECT_FALSE(readProject(withLfOnly(test::readFixture(c.file)), project, ui, nullptr));
        std::vector<std::string> expected(c.texts.begin(), c.texts.end() - 1);
        EXPECT_EQ(ui.texts(), expected) << "the reader adds no Z002 of its own";
    }
}

TEST_F(ProjectFileTest, ThePlcIsLookedUpOnlyAfterThePanelsAreRead) {
    ScriptedInteraction ui;
    TVyProject project(&services_);
    EXPECT_FALSE(readProject(test::readFixture("bad/access_type_3.kvx"), project, ui, nullptr));
    // The bad access type stops the reading inside the panels, before the lookup. The counter is
    // not reset, so the second check covers both reads.
    EXPECT_EQ(services_.lookups(), 0);
    EXPECT_FALSE(
        readProject(test::readFixture("bad/exported_configuration.kvx"), project, ui, nullptr));
    EXPECT_EQ(services_.lookups(), 0) << "no PLC in an exported configuration";
}

TEST_F(ProjectFileTest, ATruncatedFileFailsSilently) {
    const std::string bytes = test::readFixture("good/model3_passwords.kvx");
    // The file ends with the last attribute byte, "0", and the tag-name flag, "0".
    ASSERT_EQ(bytes.substr(bytes.size() - 6), "0\r\n0\r\n");
    // Tries each cut from nothing left up to the loss of the last two lines; for a file of 100
    // bytes, lengths 0 to 94. Keeping 97 bytes, as after the loop, loses just the flag line, and
    // that is accepted.
    for (std::size_t length = 0; length <= bytes.size() - 6; ++length) {
        ScriptedInteraction ui;
        TVyProject project(&services_);
        EXPECT_FALSE(readProject(bytes.substr(0, length), project, ui, nullptr)) << length;
        EXPECT_TRUE(ui.texts().empty()) << length;
    }
    // Without the flag line the flag reads as 0: the file is complete.
    TVyProject project(&services_);
    EXPECT_TRUE(readProject(bytes.substr(0, bytes.size() - 3), project, ui_, nullptr));
}

// Tag-name mode asks the tag-map module to read the map, then to check.
class FakeTagMaps : public TagMapServices {
  public:
    bool loadResult = true;
    bool checkResult = true;
    // Both methods write to this one list, so a test sees not just which calls were made but in
    // what order.
    std::vector<std::string> calls;

    bool loadProjectMap(TVyProject& project) override {
        calls.push_back("load " + project.tagMapPath());
        return loadResult;
    }
    bool checkAfterOpen(TVyProject&) override {
        calls.push_back("check");
        return checkResult;
    }
};

TEST_F(ProjectFileTest, TagNameModeReadsTheMapAndChecksItOnOpen) {
    const std::string path = test::fixturePath("good/tag_name_mode.kvx");
    FakeTagMaps maps;
    ScriptedInteraction ui;
    ProjectDocument document(ui, &services_, &maps);
    EXPECT_TRUE(document.open(path));
    EXPECT_EQ(maps.calls,
              (std::vector<std::string>{"load C:\\Kalvo\\Project\\plant.map", "check"}));

    maps.calls.clear();
    maps.checkResult = false;  // the user refused the conversion
    EXPECT_FALSE(document.open(path));
    EXPECT_TRUE(ui.texts().empty());

    maps.calls.clear();
    maps.loadResult = false;  // no map file to be had
    // checkResult is still false as well, but the list of calls proves that the check was not
    // reached: a failed load ends the opening.
    EXPECT_FALSE(document.open(path));
    EXPECT_EQ(maps.calls, (std::vector<std::string>{"load C:\\Kalvo\\Project\\plant.map"}));
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{kZ002}));

    maps.calls.clear();
    // Both results are still false, so this success shows that neither was asked for.
    EXPECT_TRUE(document.open(test::fixturePath("good/model1.kvx")));
    EXPECT_TRUE(maps.calls.empty()) << "no map outside tag-name mode";
}

}  // namespace
}  // namespace kalvo
