#pragma once

#include <QObject>
#include <functional>

#include "common/user_interaction.h"

class QWidget;

namespace kalvo::app {

// The desktop program's side of the interaction seam: Qt message boxes and
// file dialogs, and the wait cursor. The one place that calls QMessageBox.
// A call from a worker thread (a transfer) is carried over to the GUI thread
// and the worker waits there until the user has answered.
class GuiInteraction : public QObject, public UserInteraction {
    Q_OBJECT
  public:
    // `fallbackParent` (the main window) owns boxes shown while no window
    // of the program is active.
    explicit GuiInteraction(QObject* parent = nullptr);
    void setFallbackParent(QWidget* window) { fallbackParent_ = window; }

    MessageAnswer show(const Message& message) override;
    std::optional<std::string> chooseFile(const FileChoice& choice) override;
    void beginWaitCursor() override;
    void endWaitCursor() override;

  private:
    MessageAnswer showNow(const Message& message);
    std::optional<std::string> chooseFileNow(const FileChoice& choice);
    // Runs `call` on the GUI thread and waits for it.
    void onGuiThread(const std::function<void()>& call);
    QWidget* dialogParent() const;

    QWidget* fallbackParent_ = nullptr;
};

}  // namespace kalvo::app
