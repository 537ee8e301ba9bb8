/*
 * Shows a painted start-up window and takes it down again. start() places the window, installs an
 * event filter on the whole application and starts the timer; the timeout and the first press both
 * end in finish(), which closes the window and then emits finished(). The window must be created
 * with new, because closing deletes it.
 */
#include "app/frame/splash_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "app/app_texts.h"
#include "app/frame/brand_art.h"

namespace kalvo::app {
namespace {

constexpr QSize kSize(520, 320);

// The second press of a double click arrives as its own event type, and a press on a window frame
// as a non-client one, so both are listed beside the plain press.
bool isPress(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
            return true;
        default:
            return false;
    }
}

}  // namespace

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSize);
    setAccessibleName(app_texts::kMainTitle);
    timer_.setSingleShot(true);
    // A coarse timer, the default, may be off by about 5 percent, which is 200 of the 4000
    // milliseconds.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::finish);
}

SplashWindow::~SplashWindow() {
    // Covers a window destroyed without finish() having run; removing a filter that is no longer
    // installed does nothing.
    qApp->removeEventFilter(this);
}

void SplashWindow::start() {
    // On a free area of 1920 x 1040 at the origin the centre is (959, 519) and the window's own is
    // (259, 159), so it moves to (700, 360).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    qApp->installEventFilter(this);
    show();
    timer_.start(kShowMilliseconds);
}

void SplashWindow::finish() {
    // A timeout and a press can both lead here; the flag lets just the first one close the window
    // and emit the signal.
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    qApp->removeEventFilter(this);
    // Deletion on close is deferred to the event loop, so the object still exists for the emit and
    // for the rest of eventFilter().
    close();
    emit finished();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (isPress(event->type())) finish();
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = rect();
    QLinearGradient background(area.topLeft(), area.bottomRight());
    background.setColorAt(0, QColor(0x1f, 0x3a, 0x5c));
    background.setColorAt(1, QColor(0x0e, 0x1c, 0x2e));
    painter.fillRect(area, background);
    painter.setPen(QColor(0x6d, 0x8d, 0xb3));
    // One pixel less each way, or the right and bottom lines would fall outside the widget.
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    paintPanelEmblem(painter, QRectF(area.left() + 24, area.top() + 24, area.width() * 0.42,
                                     area.height() - 48));

    // The emblem ends at x = 24 + 218.4 = 242.4 and the text starts at 260, so the two do not
    // overlap.
    const QRectF text(area.width() * 0.5, area.top() + 70, area.width() * 0.46, 160);
    QFont title = font();
    title.setPointSizeF(title.pointSizeF() * 2.0);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString(app_texts::kMainTitle).simplified());
    QFont version = font();
    version.setPointSizeF(version.pointSizeF() * 1.1);
    painter.setFont(version);
    painter.setPen(QColor(0xc8, 0xd6, 0xe6));
    painter.drawText(QRectF(text.left(), area.bottom() - 70, text.width(), 40),
                     Qt::AlignLeft | Qt::AlignVCenter, app_texts::kVersionLine);
}

}  // namespace kalvo::app
