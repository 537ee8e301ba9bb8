/*
 * Prints the help texts of kalvoctl to a stream the caller chooses. Usage lines come from the
 * command table behind commands(), while the longer descriptions live in a local table and are
 * matched to a command by name only when details are wanted. All output goes through one small
 * writer, and a second helper lays out usages that have several forms. Nothing is kept between
 * calls, so the functions may be called in any order.
 */
#include "usage_text.h"

#include <algorithm>
#include <array>

#include "cli_commands.h"

namespace kalvo::cli {
namespace {

// One row of the help table. Both views point at string literals, so a row owns nothing. Rows end
// without a newline, because printCommandUsage() adds the last one. The table's size is written
// out as 16: one row more does not compile until the number is raised, while one row fewer leaves
// an empty entry at the end.
struct CommandSummary {
    // Has to equal Command::name exactly, case included, or the description is not found.
    std::string_view name;
    std::string_view text;
};

// What each command does, for "kalvoctl help COMMAND". A command without a
// line here still gets its usage line.
constexpr std::array<CommandSummary, 16> kSummaries{{
    {"plcs", "Lists the installed PLC drivers, one line each:\n"
             "manufacturer, model, display name and plug-in path, separated by tabs."},
    {"address", "Validates one PLC address text with the driver of --plc as the address\n"
                "screens do (--type: 0 BCD 16, 1 binary 16, 2 BCD 32, 3 binary 32 bits;\n"
                "--access: 0 read/write, 1 read only, 2 write only) and prints the text\n"
                "that would be stored. Put -- before a text that starts with a dash."},
    {"check", "Opens a project as File Open does (its PLC's driver, every address\n"
              "validated again, the map file of a Korvo project) and tells whether it\n"
              "would open. Exit status 0 when it would."},
    {"write", "Writes a project to the panel on port P (COM1..COM4, a device path such\n"
              "as /dev/ttyUSB0, or SIM for the simulated panel). --panel-port picks the\n"
              "panel of a multi-panel project. The trace goes to Write.txt unless --trace.\n"
              "Several --port options write the panels on those ports side by side, one\n"
              "result line per port (\"P: \" and the outcome); exit status 0 only when\n"
              "every port succeeded. Their traces go to Write-PORT.txt (or FILE-PORT.txt\n"
              "for --trace FILE), PORT being the port's name with its folders left out.\n"
              "--log FILE.csv appends one row per port: time, port, project file, panel\n"
              "model, firmware revision, result. Ctrl-C cancels every port."},
    {"read", "Reads the panel on port P into a new single-panel project. An existing\n"
             "file is replaced only with --yes. The trace goes to Read.txt unless --trace."},
    {"verify", "Reads the panel on port P and compares it with the project. Exit status 3\n"
               "when they differ, with the differences listed on stdout."},
    {"info", "Shows what the panel on port P says about itself."},
    {"clear", "Clears the memory of the panel on port P (asks first; --yes answers Yes)."},
    {"firmware", "Loads new panel firmware from an Intel HEX file into the panel on port P."},
    {"convert", "Changes the PLC of a project as the main screen does: every address is\n"
                "converted through the new driver when the two PLCs are compatible, else\n"
                "every address is cleared (this asks first; --yes answers Yes). The new\n"
                "driver's default communication settings are taken. A change to Korvo takes\n"
                "its tag map from --map. The conversion log (old, new address and remark,\n"
                "tab-separated) goes to stdout, or with --log into FILE as \"Save log\"\n"
                "writes it. The project is saved in place, or to --out."},
    {"report", "Makes the project's documentation report as a PDF file, the pages File\n"
               "Print makes (--all-panels: every panel, not only the current one;\n"
               "--mono: without colour)."},
    {"addresses", "Lists one panel's PLC addresses as the address database view does:\n"
                  "tab-separated on stdout, or as PDF with --pdf. --panel-port picks the\n"
                  "panel of a multi-panel project."},
    {"simulate", "Test Run: the project's panel (or the one on --panel-port) as a panel holds\n"
                 "it after Write to Panel, running beside a virtual PLC whose values all start\n"
                 "at 0. A script (--script FILE, or standard input; - is standard input) gives\n"
                 "one command per line, \"#\" starting a comment:\n"
                 "  set ADDRESS VALUE        the PLC changes a value (decimal, or 0xHHHH raw)\n"
                 "  press KEY, release KEY   KEY: F1..F5 UP DOWN BACK ENTER CLR 0..9 .\n"
                 "  key KEY [KEY ...]        press and release each\n"
                 "  wait MS                  time passes (LEDs flash)\n"
                 "  expect line N \"TEXT\"    expect digits \"TEXT\"\n"
                 "  expect led N on|off|flash   expect lamp N off|red|amber|green\n"
                 "  expect value ADDRESS VALUE  show\n"
                 "Each expectation that holds prints \"ok LINE: ...\"; the first that fails ends\n"
                 "the run with exit status 1 and one line on stderr. A script error (unknown\n"
                 "command, a key the panel lacks, an address the PLC refuses or the panel does\n"
                 "not use, a value that does not fit) runs nothing: exit status 2 and the line.\n"
                 "Without a script on a terminal, simulate is interactive: panel keys from the\n"
                 "keyboard, \":\" for a command, \"q\" to quit.\n"
                 "\n"
                 "--plc-port DEVICE runs the panel beside the real PLC on that serial port\n"
                 "(COM1..COM4 or a device such as /dev/ttyUSB0) instead: a Modbus RTU master\n"
                 "with the project's PLC settings (slave, baud rate, parity, stop bits,\n"
                 "time-out, poll time), for the Modbus plug-ins' projects only; any other PLC,\n"
                 "or a port that does not open, ends with the message and exit status 1.\n"
                 "32-bit values are two registers, the low word first. The panel's values are\n"
                 "polled no faster than the Poll Time; the last display line shows \"PLC not\n"
                 "responding\" (or the Modbus exception) while the PLC does not answer. Against\n"
                 "a real PLC: set writes to the PLC; expect value reads the PLC after the\n"
                 "writes before it (no answer within the time-out fails the run); every other\n"
                 "expectation and show first wait for the next poll; wait MS is wall time in\n"
                 "which the PLC is polled (against the virtual PLC, time the script gives)."},
    {"messages", "export: one panel's messages as a spreadsheet (CSV, UTF-8), to stdout or\n"
                 "to --out. import: the rows of a spreadsheet into the panel, merged by\n"
                 "Number (a row replaces the message of its number or adds one; the\n"
                 "others stay), or with --replace as all the panel keeps. Every row is\n"
                 "checked first, addresses by the project's PLC driver; any problem is\n"
                 "listed with its line and column, nothing changes and the exit status is 1.\n"
                 "The project is saved in place, or to --out. --panel-port picks the panel\n"
                 "of a multi-panel project."},
    {"diff", "Compares two projects as Verify compares the project on the PC with the\n"
             "panel, one line per difference on stdout. Exit status 0 when they are the\n"
             "same, 3 when they differ, 1 when a file cannot be opened."},
    {"show", "Prints the whole project as readable text, one setting or message per line,\n"
             "the same text for the same project (for git diff, see the README)."},
}};

// Ends with a newline, so printUsage() can go straight on with its "commands:" heading. The baud
// rates are spelled out here as plain text and have to be kept in step with what the option parser
// takes.
constexpr std::string_view kGlobalUsage =
    "usage: kalvoctl [--install-dir DIR] [--baud 2400|4800|9600|19200|38400] [--yes] "
    "[--quiet] COMMAND ...\n"
    "       kalvoctl --help | --version | help COMMAND\n";

// Plain text that nothing checks against the code: the 9600 here repeats kDefaultLinkSpeed of the
// transfer session, so a change of one needs a change of the other.
constexpr std::string_view kOptionDetails =
    "options:\n"
    "  --install-dir DIR  the install folder (plug-ins in dll/, driver images in driver/);\n"
    "                     the folder kalvoctl runs from unless given\n"
    "  --baud RATE        the speed of the panel link (9600 unless given)\n"
    "  --yes              answer Yes (or OK) to every question; otherwise its default\n"
    "  --quiet            draw no progress bar\n"
    "  -h, --help         print this help (help COMMAND: one command's help)\n"
    "  --version          print the version\n"
    "The options before -h may also follow the command's arguments\n"
    "(kalvoctl convert p.kvx --plc 1:8 --yes); -- ends the options.\n"
    "Messages go to stderr exactly as the desktop program shows them.\n"
    "Exit status: 0 success, 1 failure, 2 usage error, 3 verify found differences.\n";

// Writes by length, since a string_view need not end in a NUL, and without a format string, so a
// "%" in a help text comes out as it is.
void put(std::FILE* to, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), to);
}

// A usage of several forms (one per line), each line after the first
// starting with `continuation`.
void putUsage(std::FILE* to, std::string_view usage, std::string_view continuation) {
    // With "A\nB" the first pass finds the newline at 1, prints "A" and the continuation and moves
    // on to 2; the second pass finds no newline, prints "B" and stops. An empty usage prints just
    // the closing newline.
    for (std::size_t start = 0;;) {
        const std::size_t end = usage.find('\n', start);
        // On the last form `end` is npos, and the huge length this gives is cut by substr() to
        // what is left.
        put(to, usage.substr(start, end - start));
        // Leaving before the continuation is written keeps a stray prefix from following the last
        // form.
        if (end == std::string_view::npos) break;
        put(to, continuation);
        // At most the length of the text, even when it ends in a newline, so the next substr()
        // stays in range and yields an empty form.
        start = end + 1;
    }
    // Ends the last form, so callers pass usages without a trailing newline.
    put(to, "\n");
}

}  // namespace

void printUsage(std::FILE* to, bool details) {
    put(to, kGlobalUsage);
    put(to, "commands:\n");
    for (const Command& command : commands()) {
        put(to, "  ");
        // The continuation brings its own newline, because putUsage() drops the one it splits at.
        // Further forms are indented by four spaces against two for the first, which shows that
        // they belong to the same command.
        putUsage(to, command.usage, "\n    ");
    }
    // A fixed line, printed after the commands of the table rather than taken from it.
    put(to, "  help [COMMAND]\n");
    if (details) put(to, kOptionDetails);
}

void printCommandUsage(std::FILE* to, const Command& command, bool details) {
    put(to, "usage: kalvoctl [options] ");
    // The seven spaces in the continuation are as wide as "usage: ", so the program name lines up
    // in every form.
    putUsage(to, command.usage, "\n       kalvoctl [options] ");
    if (!details) return;
    // A linear search, so the order of the rows does not matter; if two rows shared a name, the
    // first would be shown.
    auto summary = std::find_if(kSummaries.begin(), kSummaries.end(),
                                [&](const CommandSummary& s) { return s.name == command.name; });
    // The usage line is already out by now, so a command without a description simply ends here.
    if (summary == kSummaries.end()) return;
    // putUsage() has ended its line, so this newline makes a blank line between the usage and the
    // description.
    put(to, "\n");
    put(to, summary->text);
    put(to, "\n");
}

void printVersion(std::FILE* to) {
    // KALVO_VERSION has to be a macro that expands to a string literal: the compiler joins it with
    // the literals on either side, and a variable or a bare number would not compile here.
    put(to, "kalvoctl (Kalvo) " KALVO_VERSION "\n");
}

}  // namespace kalvo::cli
