// The header page as printed: every field of each model in its order, and
// what each model leaves out.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <vector>

#include "model/project.h"
#include "pdf_probe.h"
#include "report_projects.h"
#include "report_test_support.h"

namespace kalvo::test {
namespace {

// One parameter set for PrintsTheModelsFieldsInOrder. `lines` holds regular expressions, so
// brackets and dots are escaped there; `absent` holds plain text and must not be escaped.
struct HeaderCase {
    const char* name;
    PANEL_TYPE model;
    // Label and value patterns, in the order they must appear.
    std::vector<const char*> lines;
    // Labels the model must not print.
    std::vector<const char*> absent;
};

// The values come from documentedProject and must change with it. Its modes 0, 1, 2, 0, 1 apply to
// F1 to F5, so F2 has mode 1 and prints Alternate with By Button and Flash, while F3 has mode 2
// and prints Panel set and PLC release with By PLC.
const HeaderCase kHeaderCases[] = {
    {"VyDuo",
     panel_model::VyDuo,
     {"FileName :\\s+plant\\.kvx", "SystemType :\\s+Single Panel System", "PanelType :\\s+VyDuo",
      "Button\\(Bit Write\\)PLC Word :\\s+B3:0", "LED\\(Bit Read\\)PLC Word :\\s+B3:1",
      "Line 1 PLC :\\s+N7:1", "Line 2 PLC :\\s+N7:2",
      "PLC TYPE :\\s+Allen-Bradley SLC 500 DF1\\(Full Duplex\\) - Rev A", "BUTTON/ LED Information",
      "F1:\\s+Momentary\\s+LED 1:\\s+ByButton", "F2:\\s+Alternate\\s+LED 2:\\s+By Button and Flash",
      "F3:\\s+Panel set and PLC release\\s+LED 3:\\s+By PLC", "F5:\\s+Alternate"},
     {"Line 3 PLC", "PLC Password Register:", "Annunciator Word:"}},
    {"VyQuad",
     panel_model::VyQuad,
     {"PanelType :\\s+VyQuad", "Line 1 PLC :\\s+N7:1", "Line 2 PLC :\\s+N7:2",
      "Line 3 PLC :\\s+N7:3", "Line 4 PLC :\\s+N7:4", "PLC TYPE :", "BUTTON/ LED Information"},
     {"PLC Password Register:", "Annunciator Word:"}},
    {"VyDuoP",
     panel_model::VyDuoP,
     {"PanelType :\\s+VyDuoP", "Button\\(Bit Write\\)PLC Word :\\s+B3:0", "Line 2 PLC :\\s+N7:2",
      "PLC TYPE :", "PLC Password Register:\\s+N7:20", "Annunciator Word:\\s+N7:21",
      "BUTTON/ LED Information"},
     {"Line 3 PLC"}},
    {"VySP",
     panel_model::VySP,
     {"SystemType :\\s+Single Panel System", "PanelType :\\s+VySP", "Line 1 PLC :\\s+N7:1",
      "PLC TYPE :"},
     {"Button(Bit Write)", "LED(Bit Read)", "Line 2 PLC", "BUTTON/ LED",
      "F1:", "PLC Password Register:"}},
};

class ReportHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ReportHeader, PrintsTheModelsFieldsInOrder) {
    const HeaderCase& c = GetParam();
    ReportFiles files;
    const auto project = documentedProject(c.model);
    const QString page1 = QString::fromStdString(
        PdfProbe(files.writeReport(*project, std::string("header-") + c.name)).layoutText(1));

    EXPECT_TRUE(page1.contains("Kalvo Operator Interface Panel(s) Project Documentation"));
    // Each search starts where the previous match ended, so a field that is printed but stands too
    // early on the page fails as well as a missing one.
    qsizetype after = 0;
    for (const char* pattern : c.lines) {
        const auto match = QRegularExpression(pattern).match(page1, after);
        // Stops at the first miss, because a failed match has no end offset from which the next
        // search could go on.
        ASSERT_TRUE(match.hasMatch()) << pattern << " after offset " << after << " in\n"
                                      << page1.toStdString();
        after = match.capturedEnd();
    }
    // These labels are searched from the top of the page, regardless of where the last match
    // ended.
    for (const char* label : c.absent) EXPECT_FALSE(page1.contains(label)) << label;
}

// Gtest accepts only letters, digits and underscores in these suffixes, and each must be unique,
// so the `name` of a new case has to obey that too.
INSTANTIATE_TEST_SUITE_P(Models, ReportHeader, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportHeaderPage, AMultiPanelReportNamesItsPanelAndPort) {
    ReportFiles files;
    // Port 2 is listed before port 1 on purpose of the check below: multiPanelProject selects the
    // first pair, so a report that took the lowest port would print Port 1, VyDuo.
    const auto project = multiPanelProject({{2, panel_model::VyQuad}, {1, panel_model::VyDuo}});
    const QString page1 =
        QString::fromStdString(PdfProbe(files.writeReport(*project, "header-multi")).layoutText(1));
    // The first panel of the project, whatever its port.
    EXPECT_TRUE(page1.contains(QRegularExpression("SystemType :\\s+Multiple Panel System")));
    EXPECT_TRUE(page1.contains(QRegularExpression("Panel :\\s+Port 2, VyQuad")));
    // A multi-panel header gives the model in its Panel line, in place of the PanelType line of a
    // single-panel system.
    EXPECT_FALSE(page1.contains("PanelType :"));
}

}  // namespace
}  // namespace kalvo::test
