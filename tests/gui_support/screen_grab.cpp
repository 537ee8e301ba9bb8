/*
 * Renders a widget to a PNG file; a widget that was hidden is still shown afterwards. An unset
 * folder, a null widget and a failed save all give an empty string.
 */
#include "screen_grab.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace kalvo::test {

QString grabScreen(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KALVO_SCREENS_DIR");
    if (folder.isEmpty() || !widget) return {};
    QDir().mkpath(folder);
    // A widget laid out but never shown has no size yet.
    if (!widget->isVisible()) {
        widget->adjustSize();
        widget->show();
    }
    QCoreApplication::sendPostedEvents();
    const QPixmap picture = widget->grab();
    // Three significant digits without trailing zeros: 2.0 gives "2" and 1.25 gives "1.25".
    const QString scale = QString::number(picture.devicePixelRatio(), 'g', 3);
    const QString file = QDir(folder).filePath(name + "@" + scale + "x.png");
    return picture.save(file) ? file : QString();
}

}  // namespace kalvo::test
