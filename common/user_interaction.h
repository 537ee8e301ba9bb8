#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalvo {

// Numbering follows the classic message-box codes so that style words handed
// across the plug-in boundary map onto these values unchanged.
enum class MessageIcon { None = 0x00, Stop = 0x10, Question = 0x20, Exclamation = 0x30, Information = 0x40 };
enum class MessageButtons { Ok = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MessageAnswer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

struct Message {
    std::string text;  // 8-bit text exactly as the program shows it
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::string title;  // empty: the program's default caption
    // The button a box answers with when nobody presses one; unset means the
    // cautious one (OK, No or Cancel).
    std::optional<MessageAnswer> defaultButton;
    // Texts for the buttons in their order, where a question's answers are
    // no standard words ("&Merge", "&Replace all", "Cancel" on Yes, No,
    // Cancel); empty: the standard texts.
    std::vector<std::string> buttonTexts = {};
};

struct FileChoice {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    std::string title;
    std::string filter;  // e.g. "Kalvo Files (*.kvx)"
    std::string defaultExtension;
    std::string initialPath;
};

// Every message box, question, file choice and wait cursor goes through this
// seam: the desktop program shows dialogs, kalvoctl prints on stderr, tests
// script the answers and read back what was shown.
class UserInteraction {
public:
    virtual ~UserInteraction() = default;
    virtual MessageAnswer show(const Message& message) = 0;
    virtual std::optional<std::string> chooseFile(const FileChoice& choice) = 0;
    virtual void beginWaitCursor() {}
    virtual void endWaitCursor() {}

    MessageAnswer showError(const std::string& text, MessageIcon icon = MessageIcon::Stop);
    MessageAnswer ask(const std::string& text, MessageButtons buttons = MessageButtons::YesNo,
                      MessageIcon icon = MessageIcon::Question);
};

// The answer a box gives when nobody is there to press a button.
MessageAnswer defaultAnswer(const Message& message);
// Yes or OK, for callers that were told to agree to everything.
MessageAnswer affirmativeAnswer(MessageButtons buttons);

class WaitCursor {
public:
    explicit WaitCursor(UserInteraction& ui) : ui_(ui) { ui_.beginWaitCursor(); }
    ~WaitCursor() { ui_.endWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    UserInteraction& ui_;
};

}  // namespace kalvo
