#pragma once

// Every text of the Find in Project window.

namespace kalvo::app::find_texts {

inline constexpr char kTitle[] = "Find in Project";
inline constexpr char kFindLabel[] = "&Find:";
inline constexpr char kResultsLabel[] = "&Results:";
inline constexpr char kGoTo[] = "&Go To";
inline constexpr char kClose[] = "Close";
inline constexpr char kHelp[] = "&Help";
inline constexpr char kClearField[] = "Clear";
inline constexpr char kFieldTip[] =
    "A part of a message text or a tag name, or a PLC address in any spelling the PLC accepts";

// The results' columns.
inline constexpr char kColumnPanel[] = "Panel";
inline constexpr char kColumnMessage[] = "Message";
inline constexpr char kColumnWhere[] = "Where";
inline constexpr char kColumnFound[] = "Found";

// "Panel": the model, and on a multiplexer the port before it.
inline constexpr char kPanelOnPort[] = "Port %1: %2";
// "Message": a PLC message's number, or a local one.
inline constexpr char kLocalMessage[] = "Local";

// "Where".
inline constexpr char kWhereText[] = "Text";
inline constexpr char kWhereItem1[] = "Item 1 address";
inline constexpr char kWhereItem1DecimalPoint[] = "Item 1 decimal point address";
inline constexpr char kWhereItem2[] = "Item 2 address";
inline constexpr char kWhereItem3[] = "Item 3 address";
inline constexpr char kWhereSetPointValue[] = "Set point value address";
inline constexpr char kWhereVariableDecimalPoint[] = "Variable decimal point address";
inline constexpr char kWhereSelection[] = "Message number selection address";
inline constexpr char kWhereLineRegister[] = "Line %1 register";
inline constexpr char kWherePassword[] = "PLC password register";
inline constexpr char kWhereLedWord[] = "LED word";
inline constexpr char kWhereButtonWord[] = "Button word";
inline constexpr char kWhereAnnunciatorWord[] = "Annunciator word";
// A tag name's place: the record's place, then this.
inline constexpr char kTagNameSuffix[] = ", tag name";

// The line under the results.
inline constexpr char kOnePlace[] = "1 place found in %1";
inline constexpr char kPlaces[] = "%1 places found in %2";
inline constexpr char kNothingFound[] = "Nothing found in %1";
inline constexpr char kNoProject[] = "No project is open.";
inline constexpr char kTypeToFind[] = "Type what to find in %1.";

}  // namespace kalvo::app::find_texts
