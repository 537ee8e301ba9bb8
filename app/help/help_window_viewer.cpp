#include "app/help/help_window_viewer.h"

#include <QApplication>
#include <QDialog>
#include <QThread>

#include "app/help/help_window.h"

namespace kalvo::help_window {

HelpWindowViewer::HelpWindowViewer(QString helpFolder, QObject* parent)
    : QObject(parent), helpFolder_(std::move(helpFolder)) {}

HelpWindowViewer::~HelpWindowViewer() {
    delete window_.data();
}

void HelpWindowViewer::showTopic(const std::string& topic) {
    const QString page = QString::fromStdString(topic);
    if (QThread::currentThread() == thread()) {
        showOnGuiThread(page);
    } else {
        QMetaObject::invokeMethod(
            this, [this, page] { showOnGuiThread(page); }, Qt::QueuedConnection);
    }
}

void HelpWindowViewer::showOnGuiThread(const QString& topic) {
    if (!window_) window_ = new HelpWindow(helpFolder_);
    attachToModalDialog();
    window_->showTopic(topic);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void HelpWindowViewer::attachToModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window_ || window_->parentWidget() == modal) return;
    const QRect geometry = window_->geometry();
    const bool placed = window_->isVisible();
    window_->setParent(modal, Qt::Window);
    if (placed) window_->setGeometry(geometry);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        connect(dialog, &QDialog::finished, this, &HelpWindowViewer::dialogFinished,
                Qt::UniqueConnection);
    }
}

// Before the dialog goes, the window goes back to being a window of its own
// (a child window would be deleted with it), staying where the reader put it.
void HelpWindowViewer::dialogFinished() {
    auto* dialog = qobject_cast<QWidget*>(sender());
    if (!window_ || !dialog || window_->parentWidget() != dialog) return;
    const QRect geometry = window_->geometry();
    const bool visible = window_->isVisible();
    QWidget* below = dialog->parentWidget();
    // A dialog over another modal dialog hands the window down to that one.
    QWidget* next = below && below->window()->isModal() ? below->window() : nullptr;
    window_->setParent(next, Qt::Window);
    window_->setGeometry(geometry);
    if (visible) window_->show();
}

}  // namespace kalvo::help_window
