#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace kalvo::test {

// A word of a PDF page as poppler places it, in points from the top left.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};

struct PdfPageWords {
    double width = 0;
    double height = 0;
    std::vector<PdfWord> words;
};

// Reads printed output back through poppler's command-line tools, as a user
// would see it: text with its layout, words with their boxes, pages as
// images. Failures are reported through gtest and give empty results.
class PdfProbe {
  public:
    explicit PdfProbe(std::string path) : path_(std::move(path)) {}

    int pageCount() const;
    // `pdftotext -layout`, one page (1-based) or all (0).
    std::string layoutText(int page = 0) const;
    // `pdftotext -raw`: text in content order, for rotated headings.
    std::string rawText(int page) const;
    PdfPageWords words(int page) const;
    QImage render(int page, int dpi) const;

  private:
    std::string path_;
};

// The words whose text equals `text`, in the order poppler reads them.
std::vector<PdfWord> find(const PdfPageWords& page, const QString& text);

}  // namespace kalvo::test
