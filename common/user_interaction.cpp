/*
 * Turns the two shorthand calls into a full Message for the virtual show(), and picks a button for
 * interactions that have nobody to press one.
 */
#include "user_interaction.h"

namespace kalvo {

MessageAnswer UserInteraction::showError(const std::string& text, MessageIcon icon) {
    return show(Message{text, icon, MessageButtons::Ok, {}, {}});
}

MessageAnswer UserInteraction::ask(const std::string& text, MessageButtons buttons, MessageIcon icon) {
    return show(Message{text, icon, buttons, {}, {}});
}

MessageAnswer defaultAnswer(const Message& message) {
    // An explicit default wins unchecked, even if that button is not among message.buttons.
    if (message.defaultButton) return *message.defaultButton;
    switch (message.buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
        case MessageButtons::RetryCancel:
            return MessageAnswer::Cancel;
    }
    // Reached only for a value that is no enumerator, such as 2 cast to MessageButtons.
    return MessageAnswer::Ok;
}

MessageAnswer affirmativeAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Yes;
        case MessageButtons::RetryCancel:
            return MessageAnswer::Retry;
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            return MessageAnswer::Ok;
    }
    return MessageAnswer::Ok;
}

}  // namespace kalvo
