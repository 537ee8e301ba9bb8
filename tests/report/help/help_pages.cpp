/*
 * Reads the staged help pages from disk, listing the HTML files by name and giving an empty text
 * for a page that cannot be opened.
 */
#include "help_pages.h"

#include <QDir>
#include <QFile>

namespace kalvo::test {

QString stagedHelpFolder() {
    return QStringLiteral(KALVO_TEST_STAGE_DIR "/help");
}

QStringList helpPages() {
    return QDir(stagedHelpFolder()).entryList({"*.html"}, QDir::Files, QDir::Name);
}

QString readPage(const QString& page) {
    QFile file(QDir(stagedHelpFolder()).filePath(page));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace kalvo::test
