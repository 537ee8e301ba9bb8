// The project as text: what its lines say, and that one changed field
// changes one line.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>

#include "interchange/project_text.h"
#include "model/project.h"
#include "sequence_projects.h"

namespace kalvo::interchange {
namespace {

using test::TestProjects;
using test::testPlc;

// Splits at line feeds; a final line feed adds no empty line at the end.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The lines of `b` that `a` lacks.
std::vector<std::string> changedLines(const std::string& a, const std::string& b) {
    const auto before = lines(a);
    const auto after = lines(b);
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Compares by position: a line inserted in the middle moves the ones after it, and those
        // that then differ are listed as well. A single entry in the result therefore also speaks
        // against a shift. Lines that `b` lost at its end are not listed.
        if (i >= before.size() || before[i] != after[i]) changed.push_back(after[i]);
    }
    return changed;
}

class ProjectText : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        projects_ = std::make_unique<TestProjects>(folder_.path().toStdString());
        project_ = projects_->typicalProject(panel_model::VyDuoP, testPlc("Orvane"));
    }
    // The PLC settings come from the caller, not from the project; this pair appears as "PLC
    // setting Baud Rate: 19200".
    std::string text() const { return projectText(*project_, {{"Baud Rate", "19200"}}); }

    QTemporaryDir folder_;
    std::unique_ptr<TestProjects> projects_;
    std::unique_ptr<TVyProject> project_;
};

// An expected string must equal a whole line, but the order is free and further lines may stand
// between them.
TEST_F(ProjectText, SaysEverySettingInWords) {
    const auto all = lines(text());
    for (const char* expected : {
             "system: single panel",
             "tag-name mode: off",
             "PLC codes: 1:9",
             "PLC setting Baud Rate: 19200",
             "panel 1: model: VyDuoP",
             "panel 1: beeper: off",
             "panel 1: first local message number: 8",
             "panel 1: LED 2: By Button & Flash",
             "panel 1: button 1: Panel Set & PLC Release",
             "panel 1: local password: set",
             "panel 1: message 3: PLC \"T {1:###.} {2:##} {3:#}\"; item 1 N7:12 (BCD, Read Only, "
             "decimal point N7:0); item 2 N7:1 (Binary); item 3 B3:4 (BCD)",
             "panel 1: message 256: Folder, level 0 \"Settings\"",
         }) {
        EXPECT_NE(std::find(all.begin(), all.end(), expected), all.end()) << expected << "\n"
                                                                          << text();
    }
    // The password itself stays out of the text.
    EXPECT_EQ(text().find("4321"), std::string::npos);
}

TEST_F(ProjectText, OneChangedFieldChangesOneLine) {
    const std::string before = text();
    // Two calls on an unchanged project must agree first, or the differences below could come from
    // the text function itself.
    EXPECT_EQ(text(), before);
    TVyPanel& panel = *project_->currentPanel();
    // Index 1 holds message 3. Read Only turns into Read/Write, and the rest of its line stays as
    // it was.
    panel.messages()[1].dataItem1().options().accessType = access_type::ReadWrite;
    EXPECT_EQ(changedLines(before, text()),
              std::vector<std::string>{
                  "panel 1: message 3: PLC \"T {1:###.} {2:##} {3:#}\"; item 1 N7:12 (BCD, "
                  "Read/Write, decimal point N7:0); item 2 N7:1 (Binary); item 3 B3:4 (BCD)"});
    // A new starting point, so that the access change is not counted again.
    const std::string middle = text();
    // The index counts from zero, so 4 is LED 5 in the text, and the value 2 reads "By PLC".
    panel.buttonsLeds().ledControl()[4] = 2;
    EXPECT_EQ(changedLines(middle, text()), std::vector<std::string>{"panel 1: LED 5: By PLC"});
}

}  // namespace
}  // namespace kalvo::interchange
