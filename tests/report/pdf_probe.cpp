/*
 * Inspects a PDF file by running the command line tools pdfinfo, pdftotext and pdftoppm on it and
 * parsing what they print or write. Each query starts a new process on path_, so nothing is kept
 * between calls and the file must still be there. A tool that fails is recorded as a test failure
 * by run(), and the query carries on with empty output.
 */
#include "pdf_probe.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace kalvo::test {
namespace {

// Waits up to 60 seconds. A program that cannot be started, takes longer, crashes or exits with
// another code than 0 fails the test, and the caller gets an empty array.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

// Page 3 gives "-f 3 -l 3". Zero or less gives no options, so the tool takes the whole document.
QStringList pageRange(int page) {
    if (page <= 0) return {};
    return {"-f", QString::number(page), "-l", QString::number(page)};
}

}  // namespace

int PdfProbe::pageCount() const {
    const QString info = QString::fromUtf8(run("pdfinfo", {QString::fromStdString(path_)}));
    const auto match =
        QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::string PdfProbe::layoutText(int page) const {
    return run("pdftotext", QStringList{"-layout"} + pageRange(page) +
                                QStringList{QString::fromStdString(path_), "-"})
        .toStdString();
}

std::string PdfProbe::rawText(int page) const {
    return run("pdftotext", QStringList{"-raw"} + pageRange(page) +
                                QStringList{QString::fromStdString(path_), "-"})
        .toStdString();
}

PdfPageWords PdfProbe::words(int page) const {
    const QByteArray html = run("pdftotext", QStringList{"-bbox"} + pageRange(page) +
                                                 QStringList{QString::fromStdString(path_), "-"});
    PdfPageWords result;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        // This returns false at each end tag too, not just at the end of the document, so the loop
        // goes on until atEnd(), which also turns true on a parse error.
        if (!xml.readNextStartElement()) continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            // When several pages are read, the size of the last one is what remains.
            result.width = attributes.value("width").toDouble();
            result.height = attributes.value("height").toDouble();
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word{{},
                         attributes.value("xMin").toDouble(),
                         attributes.value("yMin").toDouble(),
                         attributes.value("xMax").toDouble(),
                         attributes.value("yMax").toDouble()};
            word.text = xml.readElementText();
            result.words.push_back(word);
        }
    }
    return result;
}

QImage PdfProbe::render(int page, int dpi) const {
    QTemporaryDir folder;
    const QString base = folder.filePath("page");
    // With -singlefile the tool adds no page number to the name, so the image is always base plus
    // ".png". It is loaded before the temporary folder is removed on return.
    run("pdftoppm", QStringList{"-png", "-r", QString::number(dpi), "-singlefile"} +
                        pageRange(page) + QStringList{QString::fromStdString(path_), base});
    QImage image(base + ".png");
    if (image.isNull()) ADD_FAILURE() << "no image of page " << page << " of " << path_;
    return image.convertToFormat(QImage::Format_RGB32);
}

// Matches whole words exactly, so a phrase has to be looked up word by word. The result is empty
// when nothing matches.
std::vector<PdfWord> find(const PdfPageWords& page, const QString& text) {
    std::vector<PdfWord> found;
    for (const PdfWord& word : page.words) {
        if (word.text == text) found.push_back(word);
    }
    return found;
}

}  // namespace kalvo::test
