// Colours on the printed page, read from a rendered image: marker digits in
// their data item's colour, everything black on a black-only device.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <map>

#include "model/project.h"
#include "pdf_probe.h"
#include "report_projects.h"
#include "report_test_support.h"

namespace kalvo::test {
namespace {

constexpr int kDpi = 150;

enum class Ink { Red, Blue, Green, Other };

// Anti-aliased edges blend with white; the glyphs' cores keep the colour.
Ink inkOf(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > 200 && g < 80 && b < 80) return Ink::Red;
    if (b > 200 && r < 80 && g < 80) return Ink::Blue;
    if (g > 90 && r < 60 && b < 60) return Ink::Green;
    return Ink::Other;
}

bool isColoured(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return std::max({r, g, b}) - std::min({r, g, b}) > 24;
}

// How many pixels of each ink lie inside `word`.
std::map<Ink, int> inksIn(const QImage& image, const PdfWord& word) {
    std::map<Ink, int> counts;
    const double scale = kDpi / 72.0;
    for (int y = static_cast<int>(word.yMin * scale); y <= word.yMax * scale; ++y) {
        for (int x = static_cast<int>(word.xMin * scale); x <= word.xMax * scale; ++x) {
            ++counts[inkOf(image.pixel(x, y))];
        }
    }
    return counts;
}

struct MarkerCase {
    const char* word;
    Ink ink;
};

TEST(ReportColours, MarkerDigitsPrintInTheirDataItemsColour) {
    ReportFiles files;
    const PdfProbe probe(files.writeReport(*documentedProject(panel_model::VyDuo), "colour"));
    const auto words = probe.words(2);
    const QImage page = probe.render(2, kDpi);
    for (const MarkerCase& c : {MarkerCase{"111", Ink::Red}, MarkerCase{"111.", Ink::Red},
                                MarkerCase{"222", Ink::Blue}, MarkerCase{"333", Ink::Green}}) {
        const auto found = find(words, c.word);
        ASSERT_FALSE(found.empty()) << c.word;
        auto inks = inksIn(page, found.front());
        EXPECT_GT(inks[c.ink], 10) << c.word;
        for (Ink other : {Ink::Red, Ink::Blue, Ink::Green}) {
            if (other != c.ink) {
                EXPECT_EQ(inks[other], 0) << c.word;
            }
        }
    }
    // The message text around the markers stays black.
    EXPECT_EQ(inksIn(page, find(words, "Speed").front())[Ink::Red], 0);
}

TEST(ReportColours, ABlackOnlyPrintHasNoColourAnywhere) {
    ReportFiles files;
    report::PdfReportOptions mono;
    mono.report.colour = false;
    const PdfProbe probe(files.writeReport(*documentedProject(panel_model::VyDuoP), "mono", mono));
    for (int page = 1; page <= probe.pageCount(); ++page) {
        const QImage image = probe.render(page, 60);
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) coloured += isColoured(image.pixel(x, y));
        }
        EXPECT_EQ(coloured, 0) << "page " << page;
    }
}

}  // namespace
}  // namespace kalvo::test
