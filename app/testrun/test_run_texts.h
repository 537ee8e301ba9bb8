#pragma once

// Every text the Test Run window shows or gives a screen reader. "%1", "%2"
// are filled with QString::arg. The panel's own texts (display lines, value
// errors, where a point is used) come from the runtime's table.

namespace kalvo::app::test_run_texts {

// ---- The window ----
// The document's title (its file name); the second form names the port of a
// multi-panel system.
inline constexpr char kWindowTitle[] = "Test Run - %1";
inline constexpr char kWindowTitleOnPort[] = "Test Run - %1 - Port %2";
inline constexpr char kHelp[] = "&Help";
inline constexpr char kBeep[] = "Beep";
inline constexpr char kBeepName[] = "Beeper";
inline constexpr char kBeepSounded[] = "The panel beeped";

// ---- The PLC the run speaks to ----
// Above the PLC table: the virtual PLC, or a serial port's name.
inline constexpr char kPlcChoice[] = "&PLC:";

// ---- The status line ----
inline constexpr char kPlc[] = "PLC: %1";
inline constexpr char kVirtualPlc[] = "Virtual PLC";
// The value as the PLC table reads it, then the point's name.
inline constexpr char kPanelWrote[] = "The panel wrote %1 to %2";
inline constexpr char kNotRunning[] = "Not running: %1";
inline constexpr char kModelName[] = "Panel model";
inline constexpr char kPlcName[] = "PLC";
inline constexpr char kFaultName[] = "PLC fault";

// ---- The drawn panel, as a screen reader names its parts ----
inline constexpr char kPanelName[] = "Panel";
// What the keyboard does while the panel has the focus; the function keys'
// part is added where the panel has them, the keypad's on VyDuoP.
inline constexpr char kKeysHint[] =
    "Keys: arrows for UP and DOWN, Enter, Escape or Backspace for BACK";
inline constexpr char kFunctionKeysHint[] = ", F1 to F5";
inline constexpr char kKeypadHint[] = ", digits, \".\" and Delete for CLR";
inline constexpr char kDisplayName[] = "Display";
inline constexpr char kLedName[] = "LED %1: %2";
inline constexpr char kLedOff[] = "off";
inline constexpr char kLedOn[] = "on";
inline constexpr char kLedFlashing[] = "flashing";
inline constexpr char kLampName[] = "Annunciator lamp %1: %2";
inline constexpr char kLampOff[] = "off";
inline constexpr char kLampRed[] = "red";
inline constexpr char kLampAmber[] = "amber";
inline constexpr char kLampGreen[] = "green";
// Keys whose printed caption a screen reader would not read well.
inline constexpr char kKeyUp[] = "Up";
inline constexpr char kKeyDown[] = "Down";
inline constexpr char kKeyBack[] = "Back";
inline constexpr char kKeyEnter[] = "Enter";
inline constexpr char kKeyClear[] = "Clear";
inline constexpr char kKeyPoint[] = "Decimal point";

// ---- The PLC table ----
inline constexpr char kTableName[] = "PLC table";
inline constexpr char kColumnAddress[] = "Address";
inline constexpr char kColumnTagName[] = "Tag name";
inline constexpr char kColumnUses[] = "Used for";
inline constexpr char kColumnType[] = "Type";
inline constexpr char kColumnValue[] = "Value";
// A value's tool tip: the word as the PLC holds it, in hex.
inline constexpr char kRawWord[] = "Raw word: 0x%1";
// A bit of the LED, button or annunciator word. Bit numbers are decimal; the
// buttons editor names the release bits in octal, so they carry both.
inline constexpr char kBit[] = "Bit %1";
inline constexpr char kBitOctal[] = "Bit %1 (octal %2)";
inline constexpr char kBitLed[] = "LED %1";
inline constexpr char kBitRelease[] = "REL %1";
inline constexpr char kBitKey[] = "F%1";
inline constexpr char kBitAcknowledge[] = "ACK %1";
inline constexpr char kBitLampFirst[] = "Lamp %1, first bit";
inline constexpr char kBitLampSecond[] = "Lamp %1, second bit";
inline constexpr char kBitSet[] = "1";
inline constexpr char kBitClear[] = "0";

}  // namespace kalvo::app::test_run_texts
