#pragma once

// The program's own clipboard formats ("Kalvo" for a message, "Kalvo-SP" for
// a set-point entry), shared with every other running copy of the program
// through the system clipboard. The data are the model's 8-bit text bytes.

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <optional>

namespace kalvo::editors {

// The MIME type under which Qt puts a registered format on the system
// clipboard: on Windows the format registered by that name, elsewhere a
// private type every copy of the program agrees on.
inline QString clipboardMimeType(const QString& formatName) {
#ifdef Q_OS_WIN
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(formatName);
#else
    return QStringLiteral("application/x-kalvo-") + formatName.toLower();
#endif
}

// Replaces what the clipboard holds by `data` in the format `formatName`.
inline void putOnClipboard(const QString& formatName, const QByteArray& data) {
    auto* mime = new QMimeData;
    mime->setData(clipboardMimeType(formatName), data);
    QGuiApplication::clipboard()->setMimeData(mime);
}

inline bool clipboardHolds(const QString& formatName) {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasFormat(clipboardMimeType(formatName));
}

// What the clipboard holds in `formatName`; nothing when it holds another
// format or nothing at all.
inline std::optional<QByteArray> clipboardData(const QString& formatName) {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString type = clipboardMimeType(formatName);
    if (!mime || !mime->hasFormat(type)) return std::nullopt;
    return mime->data(type);
}

}  // namespace kalvo::editors
