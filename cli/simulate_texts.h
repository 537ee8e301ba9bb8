/*
 * Keeps the wording apart from the code that chooses a message. Many strings are templates, so the
 * number and order of their %s marks must match the values the callers pass. Some strings are
 * parts for others: a syntax text fills the mark of kWrongArguments, and a choice text the second
 * mark of kNotOneOf. The tables of state words are data as well, since the script code matches
 * against them and indexes them.
 */
#pragma once

// Every text kalvoctl simulate prints: the script's outcome lines, its
// errors, the show report and the interactive screen. Marks are filled in
// order with fillInOrder.

namespace kalvo::cli::simulate_texts {

// ---- Outcome of a script ----

inline constexpr const char* kOk = "ok %s: %s";
// A script error or a failed expectation, on stderr.
inline constexpr const char* kAtLine = "line %s: %s";
inline constexpr const char* kPanelShows = "expected %s, the panel shows %s";
inline constexpr const char* kPlcHolds = "expected %s, the PLC holds %s";

// ---- Script errors ----

inline constexpr const char* kUnknownCommand = "unknown command \"%s\"";
inline constexpr const char* kWrongArguments = "wrong arguments, write: %s";
inline constexpr const char* kOpenQuote = "a quoted text is not closed";
inline constexpr const char* kUnknownKey =
    "unknown key \"%s\" (the keys: F1..F5 UP DOWN BACK ENTER CLR 0..9 .)";
inline constexpr const char* kMissingKey = "the %s has no key %s";
// The second mark takes the script's word unchanged, so it may be text that is no number.
inline constexpr const char* kMissingLine = "the %s has no display line %s";
inline constexpr const char* kMissingLed = "the %s has no LED %s";
inline constexpr const char* kMissingLamp = "the %s has no lamp %s";
inline constexpr const char* kMissingDigits = "the %s has no set-point digits";
inline constexpr const char* kNotOneOf = "\"%s\" is not one of %s";
inline constexpr const char* kNotMilliseconds = "\"%s\" is not a time in milliseconds";
inline constexpr const char* kUnreadableScript = "cannot read the script %s";

// How each command is written, for kWrongArguments.
inline constexpr const char* kSetSyntax = "set ADDRESS VALUE";
inline constexpr const char* kPressSyntax = "press KEY";
inline constexpr const char* kReleaseSyntax = "release KEY";
inline constexpr const char* kKeySyntax = "key KEY [KEY ...]";
inline constexpr const char* kWaitSyntax = "wait MS";
inline constexpr const char* kShowSyntax = "show";
// One text for all forms, as the parser gives it for a wrong word count and for an unknown word
// after expect alike.
inline constexpr const char* kExpectSyntax =
    "expect line N \"TEXT\" | expect digits \"TEXT\" | expect led N on|off|flash | "
    "expect lamp N off|red|amber|green | expect value ADDRESS VALUE";

// The words of the states, as scripts write them and show prints them.
inline constexpr const char* kLedStates[] = {"off", "on", "flash"};
// Repeats the table's words for the error message; a changed word must also change here and in
// kExpectSyntax.
inline constexpr const char* kLedStateChoice = "on, off, flash";
inline constexpr const char* kLampColours[] = {"off", "red", "amber", "green"};
inline constexpr const char* kLampColourChoice = "off, red, amber, green";

// ---- show ----

inline constexpr const char* kShowDisplay = "Display:";
inline constexpr const char* kShowDigits = "Digits: \"%s\"";
inline constexpr const char* kShowEntering = "(entering a value)";
inline constexpr const char* kShowLeds = "LEDs:";
inline constexpr const char* kShowLamps = "Lamps:";
inline constexpr const char* kShowLit = " (lit)";
inline constexpr const char* kShowBeeps = "Beeper sounded: %s";
inline constexpr const char* kShowPlc = "PLC:";
inline constexpr const char* kShowNoPoints = "  (the panel uses no PLC address)";
inline constexpr const char* kShowHeadings[] = {"Address", "Type", "Value", "Used as"};
inline constexpr const char* kShowTagHeading = "Tag";

// ---- Interactive ----

inline constexpr const char* kInteractiveTitle = "%s: %s panel, port %s";
inline constexpr const char* kInteractiveKeys =
    "Keys: Up/Down arrows, Enter, Esc or Backspace = BACK, F1..F5%s;  : command  q quit";
inline constexpr const char* kInteractiveKeypad = ", 0..9 . Delete = CLR";
inline constexpr const char* kInteractivePrompt = "command: ";
inline constexpr const char* kNoTerminal =
    "kalvoctl simulate: the terminal cannot be drawn on (TERM=%s); give a script instead";

}  // namespace kalvo::cli::simulate_texts
