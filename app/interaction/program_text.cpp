/*
 * Converts between the model's 8-bit strings and Qt's, and turns a classic filter text into the
 * list a Qt file dialog takes. The functions keep no state between calls.
 */
#include "app/interaction/program_text.h"

#include <QStringDecoder>

namespace kalvo::app {

QString programText(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) return decoded;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string pathText(const QString& path) { return path.toStdString(); }

QStringList dialogFilters(const std::string& filter) {
    const QString text = QString::fromStdString(filter);
    if (!text.contains('|')) return text.isEmpty() ? QStringList{} : QStringList{text};
    const QStringList parts = text.split('|');
    QStringList filters;
    // Parts are read in pairs, and an empty name ends the list: "A|*.a;*.b||" splits into "A",
    // "*.a;*.b" and two empty parts, which gives the single filter "A (*.a *.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        if (name.isEmpty()) break;
        // A name that already shows its patterns is what the dialog wants.
        filters << (name.contains('(') ? name : name + " (" + patterns + ")");
    }
    return filters;
}

}  // namespace kalvo::app
