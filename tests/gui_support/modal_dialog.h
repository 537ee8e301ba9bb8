#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

namespace kalvo::test {

// Runs `action` on the next modal dialog of type T once it is up and shown,
// while the code that opened it waits in the dialog's own event loop. Call it
// before the command that opens the dialog. A dialog that does not come within
// `timeoutMs` is a test failure.
template <typename T = QDialog>
void whenModalShown(std::function<void(T&)> action, int timeoutMs = 30000) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, waited, timeoutMs] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        const bool shown = dialog && dialog->isVisible();
        if (!shown && waited->elapsed() < timeoutMs) return;
        poll->stop();
        poll->deleteLater();
        if (shown) {
            action(*dialog);
        } else {
            ADD_FAILURE() << "no modal dialog opened within " << timeoutMs << " ms";
        }
    });
    poll->start();
}

}  // namespace kalvo::test
