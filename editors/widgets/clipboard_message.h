#pragma once

#include <QByteArray>
#include <optional>
#include <string_view>

namespace kalvo {
class TVyMessage;
class TVyPanel;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

// How both of the program's clipboard formats carry a message: its text form
// (the project file's lines, joined by line feeds) as a NUL-terminated byte
// string, so any copy of the program reads what another one copied.
QByteArray clipboardMessageBytes(const TVyMessage& message);

// Reads such bytes (up to the first NUL) into a message of `panel`, taking
// its addresses as they stand. Nothing when they hold no message; what the
// reader objects to (an unknown value kind) is shown through `ui`.
std::optional<TVyMessage> readClipboardMessage(std::string_view bytes, TVyPanel& panel,
                                               UserInteraction& ui);

}  // namespace kalvo::editors
