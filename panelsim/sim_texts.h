/*
 * Holds the command-line tool's usage summary and error messages. Messages ending in a space are
 * openings that need the option, value, path or cause appended. The others are complete as they
 * stand.
 */
#pragma once

// What kalvo-panelsim writes on stderr.
namespace kalvo::sim_texts {

// The adjacent literals join into one string, so each line needs its own line break. As an example
// of the fault syntax, noise,after=1,times=2 lets one frame pass and strikes the next two.
inline constexpr const char* kUsage =
    "usage: kalvo-panelsim [options]\n"
    "Serves a simulated panel on a pseudo-terminal; prints its device path first.\n"
    "Runs until killed or until standard input closes.\n"
    "  --model 1..5|NAME        panel model (VyDuo, VyDuoL, VyDuoP, VyQuad, VySP)\n"
    "  --firmware X.N           firmware revision, such as A.3\n"
    "  --memory KB              memory size in kilobytes (1..255)\n"
    "  --plc MFG:MODEL[:REV]    codes of the PLC driver the panel reports\n"
    "  --address-length R       encoded address length of an empty panel's map data\n"
    "  --baud N                 pace both directions at N bits per second (0: at once)\n"
    "  --restart-silence N      frames left unanswered after each restart\n"
    "  --loader                 start in the loader, as a panel without firmware\n"
    "  --memory-file FILE       keep the panel's memory in FILE (read at start)\n"
    "  --fault SPEC             inject a fault; may be repeated:\n"
    "                           KIND[,command=C][,after=N][,times=N][,status=S]\n"
    "                           KIND: silence noise checksum length error disconnect\n"
    "                           (times=0: every frame from then on)\n";

inline constexpr const char* kUnknownOption = "unknown option: ";
inline constexpr const char* kMissingValue = "missing value for ";
inline constexpr const char* kBadValue = "bad value for ";
inline constexpr const char* kBadFault = "bad fault: ";
// Zero is excluded because status 0 is kOk: a refusal carrying it would read as success.
inline constexpr const char* kFaultNeedsStatus = "an error fault needs status=1..255";
inline constexpr const char* kUnknownFaultKind = "unknown fault kind";
inline constexpr const char* kUnknownFaultField = "unknown fault field";
// The trailing space separates the message from the path that follows.
inline constexpr const char* kCannotKeepMemory = "cannot write the memory file ";
inline constexpr const char* kNoPseudoTerminal = "cannot open a pseudo-terminal: ";

}  // namespace kalvo::sim_texts
