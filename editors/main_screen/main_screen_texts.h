/*
 * Holds the user-visible strings as compile-time constants, which the screen's code hands to Qt
 * widgets as labels, accessible names and tooltips. Being inline, they can be included in several
 * source files and still have one definition. The control-building code pulls in the whole
 * namespace with a using-directive, so a name added here becomes visible there without a prefix
 * and must not clash with its own names. Some strings carry markup for Qt, such as "&" or "%1",
 * which has to survive rewording.
 */
#pragma once

// Every text of the main configuration screen and its dialogs, in one place.
// "&" marks the access key; "\n" breaks a label.

namespace kalvo::editors::main_screen_texts {

inline constexpr char kTitle[] = "Kalvo Panel Main Configuration Screen ";
// The step digits are text, not numbers, because the step marker takes a string.
inline constexpr char kStep1[] = "1";
inline constexpr char kStep2[] = "2";
inline constexpr char kStep3[] = "3";

// The labels from here to kHelp appear on the screen together, and their marked letters all
// differ: N, L, E, M, A, B, C, X, D, O, T, R, V, H. A new label needs another letter, since Qt
// only moves the focus between buttons that share a key instead of pressing one.
inline constexpr char kSelectPanelType[] = "Select Pa&nel Type";
// Given to the field as its accessible name; it is not drawn.
inline constexpr char kModelFieldName[] = "Panel model";
inline constexpr char kSelectPlc[] = "Select P&LC:";
inline constexpr char kCommunicationSettings[] =
    "Pr&ess for communication configuration for Selected PLC";
inline constexpr char kChangeTagMap[] = "Change";
inline constexpr char kMessages[] = "&Messages";
inline constexpr char kAnnunciator[] = "&Annunciator";
inline constexpr char kButtonsLeds[] = "&Buttons / Leds";
inline constexpr char kSystemAddresses[] = "&Configure Panel System PLC addresses";
inline constexpr char kConfigurePanel[] = "Configure Panel";

inline constexpr char kExit[] = "E&xit";
// Buttons do not wrap their text, so the break is written into the label. The bottom row reserves
// a height of two lines, so a third line would need more room there.
inline constexpr char kAddressDatabase[] = "Panel PLC \nA&ddress database";
inline constexpr char kMultiplexer[] = "Press to Configure\nMultiplexer C&ommunication";
inline constexpr char kWriteToPanel[] = "Wri&te to\n Panel";
inline constexpr char kReadFromPanel[] = "&Read from\n   Panel";
inline constexpr char kVerify[] = "&Verify";
inline constexpr char kHelp[] = "&Help";

// The port area.
inline constexpr char kMultiplexerLabel[] = "Multilpexer";
// "%1" is the placeholder QString::arg() fills in, so port 3 reads "Port3" below an empty first
// line.
inline constexpr char kPortLabel[] = "\nPort%1";  // the port number
inline constexpr char kSelectPanel[] = "&Select Panel";
inline constexpr char kDeletePanel[] = "&Delete Panel";
inline constexpr char kImportConfiguration[] = "&Import Configuration";
inline constexpr char kExportConfiguration[] = "&Export Configuration";
inline constexpr char kDeleteCaption[] = "Warning";

// The steps Undo takes back ("Undo PLC Change"); an editor's step takes the
// editor's title.
inline constexpr char kStepPanelType[] = "Panel Type Change";
// Step names carry no "&", unlike the labels of the matching commands, because they are inserted
// into a longer text.
inline constexpr char kStepAddPanel[] = "Add Panel";
inline constexpr char kStepDeletePanel[] = "Delete Panel";
inline constexpr char kStepImport[] = "Import Configuration";
inline constexpr char kStepPlcChange[] = "PLC Change";
inline constexpr char kStepCommunication[] = "PLC Communication Settings";
inline constexpr char kStepTagMap[] = "Tag Map Change";

// Accessible names of the drawn parts.
inline constexpr char kPictureName[] = "Panel picture";
inline constexpr char kDisplayHotSpot[] = "Display";
inline constexpr char kKeysHotSpot[] = "Function keys and LEDs";
inline constexpr char kKeypadHotSpot[] = "Keypad";
inline constexpr char kMultiplexerPictureName[] = "Multiplexer";
inline constexpr char kSelectedPort[] = "Selected port";
inline constexpr char kPlcListPopupName[] = "Installed PLCs";

// Quotes the button's label from kSelectPanelType without its "&"; reword both together.
inline constexpr char kNoPanelHint[] =
    "No panel on this port.\nDouble-click the port or press Select Panel Type to place one.";

// Tooltips.
inline constexpr char kEditorNotAvailable[] = "This editor is not available yet.";
// Explains the multiplexer button, which buildBottomRow() disables.
inline constexpr char kMultiplexerNotAvailable[] =
    "The multiplexer's communication cannot be configured from here.";
inline constexpr char kNoPanelOnPort[] = "There is no panel on the selected port.";
inline constexpr char kNoPlcInstalled[] = "No PLC driver is installed.";
inline constexpr char kPortTip[] =
    "Click to show this port's panel; double-click to choose its model; right-click the "
    "selected port for more.";

// "Select Panel".
inline constexpr char kSelectPanelTitle[] = "Select Panel";
inline constexpr char kPanelTypeLabel[] = "&Panel Type:";
inline constexpr char kPanelPreviewLabel[] = "Panel Preview:";
inline constexpr char kPanelAttributesLabel[] = "Panel Attributes:";
inline constexpr char kOk[] = "OK";
inline constexpr char kCancel[] = "Cancel";
// Same word as kHelp but without an access key.
inline constexpr char kPlainHelp[] = "Help";

// One description for each panel model. Every bullet starts with two spaces and a star and ends in
// "\n". The adjacent literals are joined with nothing between them, so a space at a split has to
// be part of one of the pieces.
inline constexpr char kDescriptionVyDuo[] =
    "  * 2 x 20 with 5 user defined  buttons and LED's\n  * Scroll data entry\n  * Built in Menu "
    "System\n  * EMI filtered Power Supply to reduce communication problems\n";
inline constexpr char kDescriptionVyDuoL[] =
    "  * 2 x 20 larger character display with 5 user defined  buttons and LED's\n  * Scroll data "
    "entry\n  * Built in menu system\n  * EMI filtered Power Supply to reduce communication "
    "problems\n";
// The indent of the third bullet is divided between two literals, one space at the end of the
// first and one at the start of the next. Both are needed to line it up with the others.
inline constexpr char kDescriptionVyDuoP[] =
    "  * 2 x 20 with 5 user defined  buttons and LED's\n  * Numeric keypad or scroll data entry\n "
    " * Built in menu system\n  * EMI filtered Power Supply to reduce communication problems\n";
inline constexpr char kDescriptionVyQuad[] =
    "  * 4 x 20 with 5 user defined  buttons and LED's\n  * Scroll data entry\n  * Built in menu "
    "system\n  * EMI filtered Power Supply to reduce communication problems\n";
// The set-point model has a numeric display, so this text shares only the power supply bullet with
// the other four.
inline constexpr char kDescriptionVySP[] =
    "  * 8 digit Set Point Panel with 1 x 16 description for each numeric displayed value\n  * "
    "Scroll keys to enter new values and enter key to send the value to PLC\n  * EMI filtered "
    "Power Supply to reduce the communciation problems\n";

// "Incomplete data".
inline constexpr char kIncompleteDataTitle[] = "Incomplete data";
inline constexpr char kIncompleteData[] =
    "Panel program can not be uploaded as it has incomplete data. ";
inline constexpr char kDetails[] = "&Details...";

}  // namespace kalvo::editors::main_screen_texts
