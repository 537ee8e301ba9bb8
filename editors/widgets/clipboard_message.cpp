/*
 * Turns a message into clipboard bytes and back through its text form, so that both directions
 * depend on the message's own writer and reader.
 */
#include "editors/widgets/clipboard_message.h"

#include <string>

#include "common/user_interaction.h"
#include "common/vy_exception.h"
#include "model/message.h"

namespace kalvo::editors {

QByteArray clipboardMessageBytes(const TVyMessage& message) {
    std::string text;
    message.appendTextForm(text);
    QByteArray bytes = QByteArray::fromStdString(text);
    bytes.append('\0');
    return bytes;
}

std::optional<TVyMessage> readClipboardMessage(std::string_view bytes, TVyPanel& panel,
                                               UserInteraction& ui) {
    // Without a NUL, find() gives npos and substr() takes all the bytes, so unterminated data is
    // still read.
    std::string text(bytes.substr(0, bytes.find('\0')));
    TVyMessage message(panel);
    try {
        if (!message.readTextForm(text, ui)) return std::nullopt;
    } catch (const TVyException& error) {
        // A reader error ends here: the user sees it and the caller just gets no message.
        ui.showError(error.text());
        return std::nullopt;
    }
    return message;
}

}  // namespace kalvo::editors
