#pragma once

// Texts of the shared windows (log windows, the "Incomplete tag map" question)
// that the module tables behind them do not already hold.

namespace kalvo::editors::widget_texts {

inline constexpr char kOk[] = "OK";
inline constexpr char kHelp[] = "Help";
inline constexpr char kYes[] = "Yes";
inline constexpr char kNo[] = "No";
inline constexpr char kHelpNotAvailable[] = "Help is not available in this installation.";
inline constexpr char kLogTextName[] = "Log";
inline constexpr char kLogTableName[] = "Converted addresses";

}  // namespace kalvo::editors::widget_texts
