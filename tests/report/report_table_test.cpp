// The message table as printed: the columns of each model, the cell texts,
// indentation of local items, shading, landscape widths and pagination.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "gui_application.h"
#include "model/project.h"
#include "pdf_probe.h"
#include "report/report_book.h"
#include "report/report_cells.h"
#include "report_projects.h"
#include "report_test_support.h"

namespace kalvo::test {
namespace {

QString pageText(const std::string& pdf, int page) {
    return QString::fromStdString(PdfProbe(pdf).layoutText(page));
}

// One parameter set for PrintsTheModelsColumnsAndCells. Headings are compared as plain text, while
// each entry of `rows` is a regular expression anchored at both ends, so an extra cell in a row
// fails the test too.
struct TableCase {
    const char* name;
    PANEL_TYPE model;
    // How often the heading Data Type appears, once for each data item the model prints: 3 on the
    // text panels, 1 on VySP.
    int dataTypeColumns;
    std::vector<const char*> headings;         // printed
    std::vector<const char*> missingHeadings;  // not printed
    std::vector<const char*> rows;             // one regular expression per row line
};

// The rows follow from documentedProject. Message 8 on VyDuo reads: item 1 at N7:11, BCD, read
// only (R), decimal point register N7:12, then item 2 at N7:13, Binary. VyDuoP adds a second R
// after the first, for the PLC password. Start 11 has no password letter even there, because its
// data item is not protected.
const TableCase kTableCases[] = {
    {"VyDuo",
     panel_model::VyDuo,
     3,
     {"Data 1 Reg", "R / W", "Dec Pt Reg", "Data 2 Reg", "Data 3 Reg"},
     {"L / R Password", "Fixed DP Pos"},
     {"^\\[007\\] Speed 111 rpm\\s+N7:10\\s+BCD\\s+R/W$",
      "^\\[008\\] Temp 111\\. 222\\s+N7:11\\s+BCD\\s+R\\s+N7:12\\s+N7:13\\s+Binary$",
      "^\\[009\\] Flow 333\\s+N7:14\\s+BCD$", "^\\s+Start 11\\s+N7:15\\s+BCD\\s+R/W$"}},
    {"VyDuoP",
     panel_model::VyDuoP,
     3,
     {"Data 1 Reg", "R / W", "L / R Password", "Dec Pt Reg", "Data 2 Reg", "Data 3 Reg"},
     {"Fixed DP Pos"},
     {"^\\[007\\] Speed 111 rpm\\s+N7:10\\s+BCD\\s+R/W\\s+L$",
      "^\\[008\\] Temp 111\\. 222\\s+N7:11\\s+BCD\\s+R\\s+R\\s+N7:12\\s+N7:13\\s+Binary$",
      "^\\s+Start 11\\s+N7:15\\s+BCD\\s+R/W$"}},
    {"VySP",
     panel_model::VySP,
     1,
     {"Data 1 Reg", "R / W", "Dec Pt Reg", "Fixed DP Pos"},
     {"Data 2 Reg", "Data 3 Reg", "L / R Password"},
     {"^\\[001\\] Pressure\\s+N7:10\\s+BCD 32\\s+R/W\\s+2$",
      "^\\[002\\] Count\\s+N7:11\\s+Binary 32\\s+R/W\\s+none$"}},
};

class ReportTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(ReportTable, PrintsTheModelsColumnsAndCells) {
    const TableCase& c = GetParam();
    ReportFiles files;
    // Page 1 is the header, so the table is on page 2. It is read twice: in content order for the
    // turned headings, and with its layout for the rows.
    const std::string pdf =
        files.writeReport(*documentedProject(c.model), std::string("table-") + c.name);
    // Turned headings come one word a line.
    const QString headings = QString::fromStdString(PdfProbe(pdf).rawText(2)).simplified();
    // simplified() has turned the line breaks between the words into single blanks, so a heading
    // such as Data 1 Reg can be found as one string.
    for (const char* heading : c.headings) EXPECT_TRUE(headings.contains(heading)) << heading;
    for (const char* heading : c.missingHeadings) {
        EXPECT_FALSE(headings.contains(heading)) << heading;
    }
    EXPECT_EQ(headings.count("Data Type"), c.dataTypeColumns);

    const QString page = pageText(pdf, 2);
    for (const char* row : c.rows) {
        // The multiline option lets ^ and $ match at each line; without it they would match only
        // at the ends of the whole page.
        EXPECT_TRUE(page.contains(QRegularExpression(row, QRegularExpression::MultilineOption)))
            << row << " in\n"
            << page.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ReportTable, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportCells, MessageCellsCarryTheirPrefixAndColouredMarkers) {
    const auto project = documentedProject(panel_model::VyDuo);
    // The indexes below are the order in which addTextPanelMessages adds the messages: 0 to 2 are
    // the PLC messages, 3 and 4 the folders Setup and Motors, 5 the local message Start.
    const auto& messages = project->panels().front()->messages();
    struct Expected {
        int index;
        const char* text;
    };
    for (const Expected& e :
         {Expected{0, "[007] Speed 111 rpm"}, Expected{1, "[008] Temp 111. 222"},
          Expected{3, "   [+] Setup"}, Expected{4, "      [+] Motors"},
          Expected{5, "           Start 11"}}) {
        // plainText() is compared with its leading blanks: a folder has three for each level, so
        // Setup at level 1 has 3 and Motors at level 2 has 6.
        EXPECT_EQ(report::messageCell(messages[e.index]).plainText(), QString(e.text));
    }
    // "[008] Temp " black, "111." item 1, " " black, "222" item 2.
    const auto runs = report::messageCell(messages[1]).runs;
    // Asserted, not just expected, because runs[1] and runs[3] are read next. The decimal point
    // belongs to the run of item 1, so it takes that item's colour.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].text, "111.");
    EXPECT_EQ(runs[1].dataItem, 1);
    EXPECT_EQ(runs[3].text, "222");
    EXPECT_EQ(runs[3].dataItem, 2);
}

TEST(ReportLayout, EachLevelOfTheLocalTreeIsIndentedByThreeBlanks) {
    ReportFiles files;
    const auto words =
        PdfProbe(files.writeReport(*documentedProject(panel_model::VyDuo), "indent")).words(2);
    // Poppler splits words at blanks, so the folder sign is a word of its own and its left edge
    // shows the indentation. The prefix [007] is not indented and serves as the zero point.
    const auto folders = find(words, "[+]");
    const auto speed = find(words, "[007]");
    ASSERT_EQ(folders.size(), 2u);
    ASSERT_EQ(speed.size(), 1u);
    // A blank of 9-point Arial is 0.278 em: three are 7.5 points.
    const double threeBlanks = 3 * 0.278 * 9;
    // 3 * 0.278 * 9 is about 7.5 points. One blank is about 2.5 points, so a tolerance of 0.6
    // still catches an indentation that is one blank off.
    EXPECT_NEAR(folders[0].xMin - speed[0].xMin, threeBlanks, 0.6);
    EXPECT_NEAR(folders[1].xMin - folders[0].xMin, threeBlanks, 0.6);
}

// Accepts greys from 213 to 235 whose three channels are equal. White at 255 is out of range, and
// a tinted pixel fails the comparison of the channels.
bool isShade(QRgb pixel) {
    return std::abs(qRed(pixel) - 224) < 12 && qRed(pixel) == qGreen(pixel) &&
           qGreen(pixel) == qBlue(pixel);
}

TEST(ReportLayout, TheSecondFourthAndFurtherRowsOfEachPageAreShaded) {
    ReportFiles files;
    const std::string pdf = files.writeReport(*manyMessagesProject(120), "shading");
    const PdfProbe probe(pdf);
    constexpr int kDpi = 72;  // one pixel per point, as the word boxes count
    // Two pages are checked because the alternation has to start afresh on each: the first row of
    // page 3 is plain however page 2 ended.
    for (int page : {2, 3}) {
        const auto words = probe.words(page);
        const QImage image = probe.render(page, kDpi);
        std::vector<PdfWord> rows;
        for (const PdfWord& word : words.words) {
            // The bracketed number, such as [001], is a single word and stands for its row.
            if (word.text.startsWith('[') && word.text.endsWith(']')) rows.push_back(word);
        }
        // Shading depends on the position on the page, so the rows are put in order from top to
        // bottom rather than in the order poppler reads them.
        std::sort(rows.begin(), rows.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
        ASSERT_GE(rows.size(), 10u) << "page " << page;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Beside the message text, inside the message column.
            const int x = static_cast<int>(rows[i].xMin + 120);
            const int y = static_cast<int>((rows[i].yMin + rows[i].yMax) / 2);
            // The index starts at 0, so the odd values 1, 3 and 5 are the second, fourth and sixth
            // rows, which are shaded; the first row is not.
            EXPECT_EQ(isShade(image.pixel(x, y)), i % 2 == 1)
                << "page " << page << " row " << i + 1 << " " << rows[i].text.toStdString();
        }
    }
}

// The middle of the first data column (its cells are centred), as a share
// of the table's width.
double firstDataColumnMiddle(const std::string& pdf) {
    const auto words = PdfProbe(pdf).words(2);
    const auto prefix = find(words, "[007]");
    const auto address = find(words, "N7:10");
    // ASSERT macros cannot be used in a function that returns a value, so the failure is added by
    // hand. The 0 returned is far from any expected share, and it keeps the code below from
    // indexing an empty list.
    if (prefix.empty() || address.empty()) {
        ADD_FAILURE() << "no row [007] with N7:10 in " << pdf;
        return 0;
    }
    // Cells keep the same padding, and the table is centred on the page.
    const double tableLeft = prefix[0].xMin;
    const double middle = (address[0].xMin + address[0].xMax) / 2;
    // The right margin is taken to equal the left one. On a page 595 points wide with the text
    // starting at 40, the table counts as 515 wide; a middle at 252.4 then gives 212.4 / 515,
    // about 0.41.
    return (middle - tableLeft) / (words.width - 2 * tableLeft);
}

TEST(ReportLayout, LandscapeNarrowsTheMessageColumnOfATextPanel) {
    ReportFiles files;
    const auto project = documentedProject(panel_model::VyDuo);
    report::PdfReportOptions landscape;
    landscape.landscape = true;
    // Message column 36 % and data 10.5 % wide, or 30 % and 12 %.
    EXPECT_NEAR(firstDataColumnMiddle(files.writeReport(*project, "portrait")), 0.36 + 0.0525,
                0.01);
    // The expected middle is the message column plus half a data column: 0.30 + 0.06 = 0.36 here,
    // against 0.36 + 0.0525 = 0.4125 in portrait. The two differ by far more than the tolerance,
    // so one layout cannot pass for the other.
    EXPECT_NEAR(firstDataColumnMiddle(files.writeReport(*project, "landscape", landscape)),
                0.30 + 0.06, 0.01);
}

TEST(ReportPagination, AFullPanelPrintsEveryMessageOnceInOrder) {
    ReportFiles files;
    const std::string pdf = files.writeReport(*manyMessagesProject(256), "256-messages");
    const PdfProbe probe(pdf);
    const int pages = probe.pageCount();
    ASSERT_GT(pages, 3);
    std::vector<int> numbers;
    // Starts at page 2 because the header page holds no messages.
    for (int page = 2; page <= pages; ++page) {
        const QString text = QString::fromStdString(probe.layoutText(page));
        auto it = QRegularExpression("\\[(\\d{3})\\] Message").globalMatch(text);
        int onPage = 0;
        while (it.hasNext()) {
            // toInt() reads base 10, so the leading zeros do no harm: [008] becomes 8.
            numbers.push_back(it.next().captured(1).toInt());
            ++onPage;
        }
        EXPECT_GT(onPage, 0) << "page " << page << " holds no message";
        // The page number has to stand alone on its line. A message row cannot match by accident,
        // as it starts with a bracket.
        EXPECT_TRUE(text.contains(QRegularExpression("^\\s+" + QString::number(page) + "\\s*$",
                                                     QRegularExpression::MultilineOption)))
            << "page number " << page;
    }
    std::vector<int> expected(256);
    for (int i = 0; i < 256; ++i) expected[i] = i + 1;
    // Comparing the whole sequence 1 to 256 catches a message that is lost at a page break,
    // printed twice or out of order.
    EXPECT_EQ(numbers, expected);
}

TEST(ReportPagination, APrintThatStartsAtPageThreePrintsTheSamePageThree) {
    guiApplication();
    ReportFiles files;
    const auto project = manyMessagesProject(256);
    const std::string full = files.writeReport(*project, "full");

    // The second job sees only page 3: it must find where page 3 starts.
    const std::string partial = files.path("from-page-3");
    {
        // The inner block ends the book and the writer before the file is read, since the PDF is
        // complete only once its writer is gone.
        QPdfWriter writer(QString::fromStdString(partial));
        // The page size and margins decide where pages break, so they must agree with those of
        // writeReport or page 3 would start at another message.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        report::ReportBook book(*project, writer, {"plant.kvx", false, true});
        ASSERT_TRUE(book.print(3, 3));
    }
    files.keep("from-page-3");
    // writeReport lays A4 out in a locale without US units.
    ASSERT_EQ(PdfProbe(partial).pageCount(), 1);
    // The page number is part of this text, so the single page must still be numbered 3, not 1.
    EXPECT_EQ(PdfProbe(partial).layoutText(1), PdfProbe(full).layoutText(3));
    EXPECT_EQ(PdfProbe(partial).render(1, 50), PdfProbe(full).render(3, 50));
}

TEST(ReportPagination, ARangeBeyondTheLastPagePrintsNothing) {
    guiApplication();
    ReportFiles files;
    const auto project = documentedProject(panel_model::VyDuo);
    QPdfWriter writer(QString::fromStdString(files.path("beyond")));
    report::ReportBook book(*project, writer, {"plant.kvx", false, true});
    EXPECT_EQ(book.pageCount(), 2);
    // The report has 2 pages, so nothing in the range 3 to 5 exists. An empty range counts as
    // success, not as a failed print.
    EXPECT_TRUE(book.print(3, 5));
}

TEST(ReportPanels, AllPanelsPrintsOneReportPerPanelInPortOrder) {
    ReportFiles files;
    // The ports are given out of order, so the two reports differ in where they begin: the plain
    // one takes port 3, which multiPanelProject selects as the first pair, while the one with all
    // panels starts at port 1.
    const auto project = multiPanelProject(
        {{3, panel_model::VyDuo}, {1, panel_model::VyQuad}, {2, panel_model::VyDuoP}});
    report::PdfReportOptions all;
    all.report.allPanels = true;
    const PdfProbe first(files.writeReport(*project, "first-panel"));
    const PdfProbe every(files.writeReport(*project, "all-panels", all));
    EXPECT_EQ(first.pageCount(), 2);
    ASSERT_EQ(every.pageCount(), 6);
    EXPECT_TRUE(QString::fromStdString(first.layoutText(1)).contains("Port 3, VyDuo"));
    const char* expected[] = {"Port 1, VyQuad", "Port 2, VyDuoP", "Port 3, VyDuo"};
    for (int report = 0; report < 3; ++report) {
        // Each report is a header page and a table page, so the headers are on pages 1, 3 and 5
        // and the tables on 2, 4 and 6.
        const int header = 1 + 2 * report;
        EXPECT_TRUE(QString::fromStdString(every.layoutText(header)).contains(expected[report]))
            << "page " << header;
        // The table page names its port as well. The ports are 1 to 3 without a gap, so the port
        // is the report index plus 1.
        EXPECT_TRUE(QString::fromStdString(every.layoutText(header + 1))
                        .contains(QRegularExpression("Multiple Panel System\\s+Port " +
                                                     QString::number(report + 1))))
            << "page " << header + 1;
    }
}

}  // namespace
}  // namespace kalvo::test
