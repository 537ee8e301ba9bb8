#pragma once

// Every text the panel link shows or writes into its trace, in one place.

namespace kalvo::comm_texts {

inline constexpr const char* kOpenPortFailed = "Error C003: Error opening port";
inline constexpr const char* kConfigurePortFailed =
    "Error C004: Error in setting communication attributes";
// Recorded on a failed write; nobody shows it, the receive that follows fails.
inline constexpr const char* kWriteFailed = "Error Writing File";

// A HEX image that is not a well-formed run of ascending data records.
inline constexpr const char* kFileCorrupted = "Error Z003: The file may be corrupted";

// Trace log lines.
inline constexpr const char* kTraceSent = "I said:";
inline constexpr const char* kTraceReceived = "Panel said:";
inline constexpr const char* kTraceCommentMark = "-- ";
// Written as a comment, so the line starts with the comment mark twice.
inline constexpr const char* kTraceVersion = "-- Program version: Version 1.03";

}  // namespace kalvo::comm_texts
