#pragma once

#include <QByteArray>
#include <optional>
#include <string_view>

#include "model/message.h"

namespace kalvo {
class TVyPanel;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

// The clipboard format of one message, shared by every running copy.
inline constexpr const char* kMessageClipboardFormat = "Kalvo";

// The message's text form (the project file's lines, joined by line feeds)
// as a NUL-terminated byte string.
QByteArray messageClipboardBytes(const TVyMessage& message);

// Reads clipboard bytes (up to the first NUL) back into a message of
// `panel`, whatever another program put there: nothing when they are no
// message (an unknown value kind is shown through `ui`). The text is brought
// within the panel's line, at most five positions per data item and the
// decimal point behind item 1. Addresses are taken as they stand.
std::optional<TVyMessage> parseClipboardMessage(std::string_view bytes, TVyPanel& panel,
                                                UserInteraction& ui);

void copyMessageToClipboard(const TVyMessage& message);
bool clipboardHoldsMessage();
// The clipboard's message, parsed as above; nothing when it holds none.
std::optional<TVyMessage> messageFromClipboard(TVyPanel& panel, UserInteraction& ui);

}  // namespace kalvo::editors
