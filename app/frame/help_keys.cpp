/*
 * Turns F1 and Shift+F1 into help pages by filtering the events of the whole application.
 * setUpHelp stores a topic as a property on a window, and helpTopicFor later finds it by climbing
 * from the focused or clicked widget. Shift+F1 starts a waiting state, held in waitingForClick_
 * together with an override cursor, which the next click, Escape or the destructor ends.
 */
#include "app/frame/help_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusBar>
#include <QWidget>

#include "app/app_texts.h"
#include "common/help_topics.h"
#include "common/help_viewer.h"

namespace kalvo::app {
namespace {

constexpr int kStatusMilliseconds = 5000;

// Whether F1 is a key of the widget it goes to. The window sees the key
// before the widget with the focus does, so that widget is asked too.
bool ownsF1(const QWidget* receiver) {
    // A key press reaches the filter first for the native window, which is no QWidget and arrives
    // here as null; the focus widget then stands in for it.
    if (!receiver) receiver = QApplication::focusWidget();
    if (receiver && receiver->isWindow()) receiver = QApplication::focusWidget();
    return receiver && receiver->property(kOwnsF1Property).toBool();
}

}  // namespace

bool helpAvailable() { return helpViewer() != nullptr; }

std::string helpTopicFor(const QWidget* widget) {
    // parentWidget() also leads from a dialog to its owner, so a dialog without a topic takes its
    // owner's. An empty topic counts as none.
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        const QVariant topic = at->property(help::kTopicProperty);
        if (topic.isValid() && !topic.toString().isEmpty()) return topic.toString().toStdString();
    }
    return std::string(help::kContents);
}

void setUpHelp(QWidget* window, QAbstractButton* button, std::string_view topic) {
    const QString page = QString::fromLatin1(topic.data(), static_cast<qsizetype>(topic.size()));
    window->setProperty(help::kTopicProperty, page);
    if (!button) return;
    if (!helpAvailable()) {
        button->setEnabled(false);
        button->setToolTip(app_texts::kHelpNotAvailable);
        return;
    }
    // The lambda holds its own copy of the page, since the view behind `topic` may be gone by the
    // time of a click.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [page] { showHelpTopic(page.toStdString()); });
}

HelpKeys::HelpKeys(QStatusBar* statusBar, QObject* parent) : QObject(parent), statusBar_(statusBar) {
    qApp->installEventFilter(this);
}

HelpKeys::~HelpKeys() {
    qApp->removeEventFilter(this);
    stopHelpOnClick();
}

bool HelpKeys::notAvailable() {
    if (helpAvailable()) return false;
    if (statusBar_) statusBar_->showMessage(app_texts::kHelpNotAvailable, kStatusMilliseconds);
    return true;
}

void HelpKeys::helpOn(QWidget* target) {
    if (notAvailable()) return;
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    showHelpTopic(helpTopicFor(target));
}

void HelpKeys::startHelpOnClick() {
    // A second Shift+F1 while waiting must not push another cursor, because stopHelpOnClick pops
    // just one.
    if (notAvailable() || waitingForClick_) return;
    waitingForClick_ = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void HelpKeys::stopHelpOnClick() {
    if (!waitingForClick_) return;
    waitingForClick_ = false;
    QApplication::restoreOverrideCursor();
}

bool HelpKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (waitingForClick_ && key->key() == Qt::Key_Escape) {
            stopHelpOnClick();
            return true;
        }
        // Only plain F1 is left to such a widget; Shift+F1 still starts help on click there.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier &&
            ownsF1(qobject_cast<QWidget*>(watched))) {
            return QObject::eventFilter(watched, event);
        }
        if (key->key() == Qt::Key_F1 && !key->isAutoRepeat()) {
            if (key->modifiers() == Qt::ShiftModifier) {
                startHelpOnClick();
            } else if (key->modifiers() == Qt::NoModifier) {
                // The key goes to the widget with the focus.
                helpOn(qobject_cast<QWidget*>(watched));
            }
            return true;
        }
    }
    if (waitingForClick_ && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QWidget* clicked = QApplication::widgetAt(mouse->globalPosition().toPoint());
        if (!clicked) clicked = qobject_cast<QWidget*>(watched);
        // The cursor goes back before the help opens, and the click is swallowed so that it does
        // not also press the clicked button.
        stopHelpOnClick();
        showHelpTopic(helpTopicFor(clicked));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalvo::app
