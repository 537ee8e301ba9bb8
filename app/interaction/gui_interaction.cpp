/*
 * Answers the program's requests for message boxes, file names and the wait cursor, whichever
 * thread they come from. show() and chooseFile() run their "Now" halves on the thread this object
 * lives in and block the caller until the user has answered; the wait cursor calls do not block.
 * The object must therefore live on the GUI thread, and that thread must not be waiting for the
 * caller at the time.
 */
#include "app/interaction/gui_interaction.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

#include "app/app_texts.h"
#include "app/interaction/program_text.h"

namespace kalvo::app {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    MessageAnswer answer;
};

// The order matters to showNow(): the first entry is the default button, and custom texts are
// matched by position. The fallback at the end keeps the list from ever being empty, which
// buttons.front() relies on.
std::vector<ButtonAnswer> boxButtons(MessageButtons buttons) {
    using B = QMessageBox::StandardButton;
    switch (buttons) {
        case MessageButtons::Ok:
            return {{B::Ok, MessageAnswer::Ok}};
        case MessageButtons::OkCancel:
            return {{B::Ok, MessageAnswer::Ok}, {B::Cancel, MessageAnswer::Cancel}};
        case MessageButtons::YesNoCancel:
            return {{B::Yes, MessageAnswer::Yes},
                    {B::No, MessageAnswer::No},
                    {B::Cancel, MessageAnswer::Cancel}};
        case MessageButtons::YesNo:
            return {{B::Yes, MessageAnswer::Yes}, {B::No, MessageAnswer::No}};
        case MessageButtons::RetryCancel:
            return {{B::Retry, MessageAnswer::Retry}, {B::Cancel, MessageAnswer::Cancel}};
    }
    return {{B::Ok, MessageAnswer::Ok}};
}

// The wait cursor must not hide that a box wants an answer.
class NormalCursor {
  public:
    // Override cursors form a stack. An arrow is pushed only if some override is already set, and
    // active_ remembers this so that the destructor pops exactly what was pushed.
    NormalCursor() : active_(QApplication::overrideCursor() != nullptr) {
        if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursor() {
        if (active_) QApplication::restoreOverrideCursor();
    }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

  private:
    bool active_;
};

}  // namespace

GuiInteraction::GuiInteraction(QObject* parent) : QObject(parent) {}

void GuiInteraction::onGuiThread(const std::function<void()>& call) {
    // A blocking queued call to the own thread would wait for itself forever, so that case is
    // called directly. Because the caller waits in the other case, the lambdas may hold references
    // to its local variables.
    if (QThread::currentThread() == thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(this, call, Qt::BlockingQueuedConnection);
}

MessageAnswer GuiInteraction::show(const Message& message) {
    // Preset so that there is a valid answer even if the call is not carried out.
    MessageAnswer answer = defaultAnswer(message);
    onGuiThread([&] { answer = showNow(message); });
    return answer;
}

std::optional<std::string> GuiInteraction::chooseFile(const FileChoice& choice) {
    std::optional<std::string> path;
    onGuiThread([&] { path = chooseFileNow(choice); });
    return path;
}

void GuiInteraction::beginWaitCursor() {
    // Runs at once on the GUI thread and is queued from any other, where calls from one thread
    // keep their order. Each begin pushes a cursor, so it needs an end of its own.
    QMetaObject::invokeMethod(this, [] { QApplication::setOverrideCursor(Qt::WaitCursor); });
}

void GuiInteraction::endWaitCursor() {
    QMetaObject::invokeMethod(this, [] { QApplication::restoreOverrideCursor(); });
}

QWidget* GuiInteraction::dialogParent() const {
    // A running modal dialog comes first, since it blocks input to the windows outside it. With no
    // usable parent the result is null and the dialog stands alone.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // The splash goes away on its own and must not take a dialog with it.
    QWidget* active = QApplication::activeWindow();
    if (active && active->windowType() != Qt::SplashScreen) return active;
    return fallbackParent_ && fallbackParent_->isVisible() ? fallbackParent_ : nullptr;
}

MessageAnswer GuiInteraction::showNow(const Message& message) {
    const NormalCursor cursor;
    // On the heap: a parent closing meanwhile may take the box with it.
    QPointer<QMessageBox> owned = new QMessageBox(dialogParent());
    QMessageBox& box = *owned;
    box.setWindowTitle(message.title.empty() ? QString(app_texts::kAppName)
                                             : programText(message.title));
    box.setText(programText(message.text));
    // Text such as "<b>" in a message is shown as written and not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(boxIcon(message.icon));
    const std::vector<ButtonAnswer> buttons = boxButtons(message.buttons);
    QMessageBox::StandardButtons standard;
    for (const ButtonAnswer& entry : buttons) standard |= entry.button;
    box.setStandardButtons(standard);
    // The first button is the default, as on the classic boxes, unless the
    // caller names another.
    QMessageBox::StandardButton defaultButton = buttons.front().button;
    // A default the box does not have changes nothing: asking for Cancel on a Yes/No box leaves
    // Yes as the default.
    for (const ButtonAnswer& entry : buttons) {
        if (message.defaultButton && entry.answer == *message.defaultButton) {
            defaultButton = entry.button;
        }
    }
    box.setDefaultButton(defaultButton);
    // Stops at the shorter list. Two texts on a Yes/No/Cancel box rename Yes and No, and Cancel
    // keeps its standard text.
    for (std::size_t i = 0; i < buttons.size() && i < message.buttonTexts.size(); ++i) {
        box.button(buttons[i].button)->setText(programText(message.buttonTexts[i]));
    }
    const int pressed = box.exec();
    // If the parent already deleted the box, the QPointer is null and this does nothing; from here
    // on only the pressed value is used, not the box.
    delete owned;
    for (const ButtonAnswer& entry : buttons) {
        if (pressed == entry.button) return entry.answer;
    }
    // Closed without a button: what Escape means for these buttons.
    return defaultAnswer(Message{{}, MessageIcon::None, message.buttons, {}, {}});
}

std::optional<std::string> GuiInteraction::chooseFileNow(const FileChoice& choice) {
    const NormalCursor cursor;
    const bool saving = choice.mode == FileChoice::Mode::Save;
    QPointer<QFileDialog> owned = new QFileDialog(dialogParent(), programText(choice.title));
    QFileDialog& dialog = *owned;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    const QStringList filters = dialogFilters(choice.filter);
    // With no filters the dialog keeps its own default.
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!choice.defaultExtension.empty()) {
        // Added to a name typed without an extension: with "txt", "report" becomes "report.txt".
        dialog.setDefaultSuffix(QString::fromStdString(choice.defaultExtension));
    }
    // No path opens the current folder and a folder opens itself. Anything else is taken as a file
    // name and preselected, even if no such file exists yet, as when saving.
    const QString initial = QString::fromStdString(choice.initialPath);
    if (initial.isEmpty()) {
        dialog.setDirectory(QDir::currentPath());
    } else if (QFileInfo(initial).isDir()) {
        dialog.setDirectory(initial);
    } else {
        dialog.selectFile(initial);
    }
    // owned is tested after exec() returns: if the parent took the dialog with it, the result is a
    // cancel and the dangling reference is not touched.
    const bool accepted = dialog.exec() == QDialog::Accepted && owned;
    // Copied out before the dialog is deleted.
    const QStringList chosen = accepted ? dialog.selectedFiles() : QStringList{};
    delete owned;
    if (chosen.isEmpty()) return std::nullopt;
    // Both file modes allow a single file, so the first entry is the whole choice.
    return pathText(chosen.front());
}

}  // namespace kalvo::app
