#pragma once

#include <optional>

namespace kalvo {
class TVyMessage;
class TVyPanel;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

// The "Kalvo-SP" clipboard format: one set-point message in the project
// file's message form, readable by every running copy of the program.
inline constexpr char kSetPointClipboardFormat[] = "Kalvo-SP";

void copySetPoint(const TVyMessage& message);
bool clipboardHoldsSetPoint();

// The message on the clipboard, owned by `panel`, with its addresses as they
// were copied (unchecked). Nothing when the clipboard holds no set-point
// message or one that cannot be read; a value kind the program does not
// know is shown to the user through `ui`.
std::optional<TVyMessage> setPointFromClipboard(TVyPanel& panel, UserInteraction& ui);

// A pasted message as this panel can take it: addresses the project's PLC
// refuses are emptied (so is a variable decimal point's), the text is cut to
// the display's 16 characters, and it is a set-point PLC message.
void fitPastedSetPoint(TVyMessage& message, bool keepText);

}  // namespace kalvo::editors
