/*
 * Moves one message to and from the system clipboard. Writing turns the message into bytes under
 * the program's own format name; reading takes them back through parseClipboardMessage, which
 * trims the text to what the panel can show. A missing format and unreadable bytes both end as an
 * empty result.
 */
#include "editors/messages/message_clipboard.h"

#include <array>
#include <string>

#include "common/user_interaction.h"
#include "editors/messages/marker_text.h"
#include "editors/widgets/clipboard_format.h"
#include "editors/widgets/clipboard_message.h"
#include "model/message_markers.h"
#include "model/panel.h"

namespace kalvo::editors {
namespace {

QString formatName() {
    return QString::fromLatin1(kMessageClipboardFormat);
}

// A text from elsewhere may be longer than the panel's line or carry more
// positions than an item may have; the panel would show garbage.
std::string fitToPanel(const std::string& text, int limit) {
    std::string fitted;
    std::array<int, 3> positions{};
    for (char byte : text) {
        const int item = byte == marker::DataItem1   ? 0
                         : byte == marker::DataItem2 ? 1
                         : byte == marker::DataItem3 ? 2
                                                     : -1;
        // The count goes up before the test, so five positions of an item stay and a sixth is
        // dropped while the text around it is kept.
        if (item >= 0 && ++positions[item] > static_cast<int>(kMaxDataItemDigits)) continue;
        if (byte == '\0' || byte == '\n' || byte == '\r') continue;
        fitted.push_back(byte);
    }
    // Points are put in order before measuring, since surplus ones would otherwise take up room.
    fitted = marker_edit::normalised({fitted, 0}).text;
    if (static_cast<int>(fitted.size()) > limit) {
        fitted.resize(static_cast<std::size_t>(limit));
        fitted = marker_edit::normalised({fitted, 0}).text;
    }
    return fitted;
}

}  // namespace

QByteArray messageClipboardBytes(const TVyMessage& message) {
    return clipboardMessageBytes(message);
}

std::optional<TVyMessage> parseClipboardMessage(std::string_view bytes, TVyPanel& panel,
                                                UserInteraction& ui) {
    std::optional<TVyMessage> message = readClipboardMessage(bytes, panel, ui);
    if (!message) return std::nullopt;
    // At least 1, because a negative limit would turn into a huge size in fitToPanel.
    message->setText(fitToPanel(message->text(), std::max(1, panel.charactersPerLine())));
    // The option must match the text. Cutting can lose the point: with a limit of 3, three
    // positions of item 1 and a point keep only the positions, and the option goes off.
    if (!marker::holds(message->text(), marker::DecimalPoint)) {
        message->dataItem1().options().plcControlledDecimalPoint = false;
    }
    return message;
}

void copyMessageToClipboard(const TVyMessage& message) {
    putOnClipboard(formatName(), messageClipboardBytes(message));
}

bool clipboardHoldsMessage() {
    return clipboardHolds(formatName());
}

std::optional<TVyMessage> messageFromClipboard(TVyPanel& panel, UserInteraction& ui) {
    const auto bytes = clipboardData(formatName());
    if (!bytes) return std::nullopt;
    return parseClipboardMessage(std::string_view(bytes->constData(), std::size_t(bytes->size())),
                                 panel, ui);
}

}  // namespace kalvo::editors
