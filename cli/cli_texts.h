#pragma once

// The texts kalvoctl itself writes, beyond those of the modules it drives.

namespace kalvo::cli::cli_texts {

// Writing several panels side by side.
inline constexpr const char* kWriteCancelled = "The write was cancelled.";
inline constexpr const char* kLogUnwritable = "Unable to write the log %s";
inline constexpr const char* kWriteLogColumns[] = {"Time",        "Port",
                                                   "Project file", "Panel model",
                                                   "Firmware revision", "Result"};
inline constexpr const char* kDuplicatePort = "the port %s is given twice";

}  // namespace kalvo::cli::cli_texts
