// kalvoctl simulate end to end: the example scripts, a script that passes, one
// that fails at a known line, script errors, a project that does not open.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kalvoctl_run.h"

namespace kalvo::test {
namespace {

// kStage is defined earlier in this translation unit, through the header, so it is already set
// when this string is built from it.
const std::string kExamples = kStage + "/examples/";

// The project is a file name within the examples folder. The extra arguments go behind it, so a
// test can add options such as --script.
std::vector<std::string> simulate(const std::string& project, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--install-dir", kStage, "simulate", kExamples + project};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Counts the lines whose first word is "expect". Leading blanks are skipped, and empty lines and
// comments do not count. The match is by exact case: kalvoctl also takes "EXPECT", but an example
// script has to use lower case for the two counts to agree.
std::size_t expectations(const std::string& script) {
    std::ifstream in(script);
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        count += first == "expect" ? 1 : 0;
    }
    return count;
}

// Counts line ends, so a last line without one is left out.
std::size_t lines(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) count += c == '\n' ? 1 : 0;
    return count;
}

struct ExampleScript {
    const char* project;
    const char* script;
    const char* panelPort;  // empty: the project's own
};

TEST(SimulateCli, EveryExampleScriptPassesOnItsProject) {
    const ExampleScript examples[] = {
        {"vyduo-orvane.kvx", "vyduo-orvane.simulate", ""},
        {"vyduo-orvane.kvx", "pump-station-ci.simulate", ""},
        {"vyduol-pellix.kvx", "vyduol-pellix.simulate", ""},
        {"vyduop-surrat.kvx", "vyduop-surrat.simulate", ""},
        {"vyquad-korvo.kvx", "vyquad-korvo.simulate", ""},
        {"vysp-tavlin.kvx", "vysp-tavlin.simulate", ""},
        {"multi-panel-orvane.kvx", "multi-panel-orvane.simulate", "2"},
    };
    for (const ExampleScript& example : examples) {
        SCOPED_TRACE(example.script);
        const std::string script = kExamples + example.script;
        std::vector<std::string> more{"--script", script};
        // An empty panelPort leaves the option out, and kalvoctl picks the panel itself.
        if (*example.panelPort) more.insert(more.end(), {"--panel-port", example.panelPort});
        const Outcome run = kalvoctl(simulate(example.project, more));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // A script that could not be read counts as 0 and would match an empty output in the next
        // check; this one catches it.
        EXPECT_GT(expectations(script), 5u);
        // One "ok" line for each expectation and nothing else on stdout. An example script with a
        // "show" in it would fail here, because show prints to stdout as well.
        EXPECT_EQ(lines(run.out), expectations(script)) << run.out;
    }
}

TEST(SimulateCli, AScriptOnStandardInputPrintsOkForEachExpectationThatHolds) {
    const Outcome run = kalvoctl(simulate("vyduo-orvane.kvx"),
                                 "set N7:0 1  # the PLC asks for message 1\n"
                                 "expect line 1 \"Pump station ready\"\n"
                                 "\n"
                                 "   # a comment line\n"
                                 "expect line 2 \"\"\n"
                                 "set N7:10 42\n"
                                 "expect value n7:10 42\n"
                                 "key F3\n"
                                 "EXPECT LED 3 FLASH\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "ok 2: line 1 \"Pump station ready\"\n"
              "ok 5: line 2 \"\"\n"
              "ok 7: value n7:10 42\n"
              "ok 9: led 3 flash\n");
}

TEST(SimulateCli, AScriptSavedWithAByteOrderMarkAndCrLfRuns) {
    const Outcome run = kalvoctl(simulate("vyduo-orvane.kvx"),
                                 "\xEF\xBB\xBFset N7:0 1\r\nexpect line 1 \"Pump station ready\"\r\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ok 2: line 1 \"Pump station ready\"\n");
}

TEST(SimulateCli, TheFirstExpectationThatFailsEndsTheRunNamingItsLine) {
    QTemporaryDir folder;
    const std::string script = folder.filePath("fails.simulate").toStdString();
    // The stream is a temporary that ends with this statement, so the script is written and closed
    // before kalvoctl opens it.
    std::ofstream(script) << "set N7:0 1\n"
                             "set N7:1 4\n"
                             "set N7:10 42\n"
                             "expect line 1 \"Pump station ready\"\n"
                             "expect line 2 \"Level 42 %\"\n"
                             "expect line 1 \"never looked at\"\n";
    const Outcome run = kalvoctl(simulate("vyduo-orvane.kvx", {"--script", script}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "ok 4: line 1 \"Pump station ready\"\n");
    // The panel has two spaces before 42 and the script one. Spaces inside a text count, and the
    // message quotes both texts so that the difference can be seen.
    EXPECT_EQ(run.err, "line 5: expected line 2 \"Level 42 %\", the panel shows \"Level  42 %\"\n");
}

struct FailureCase {
    const char* script;
    const char* err;
};

// Each case is a run of its own, so a value or key from one script does not carry over to the
// next. In the third case F3 makes LED 3 flash, and flash does not pass for on.
TEST(SimulateCli, FailedExpectationsSayWhatThePanelShows) {
    const FailureCase cases[] = {
        {"set N7:10 42\nexpect value N7:10 41\n",
         "line 2: expected value N7:10 41, the PLC holds 42\n"},
        {"expect led 2 on\n", "line 1: expected led 2 on, the panel shows off\n"},
        {"key F3\nexpect led 3 on\n", "line 2: expected led 3 on, the panel shows flash\n"},
        {"expect line 2 \"x\"\n", "line 1: expected line 2 \"x\", the panel shows \"\"\n"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.script);
        const Outcome run = kalvoctl(simulate("vyduo-orvane.kvx"), c.script);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
    }
}

struct ErrorCase {
    const char* project;
    const char* script;
    const char* err;
};

// The whole script is checked before its first command runs, which is why stdout stays empty even
// where valid lines come first. The checks depend on the project: F1 is a known key that the VySP
// lacks, while F9 is no key name at all. BCD 16 holds four decimal digits of 4 bits each, so 9999
// is its largest value and 12345 does not fit. These errors end with 2, a failed expectation with
// 1.
TEST(SimulateCli, AScriptErrorRunsNothingAndNamesItsLine) {
    const ErrorCase cases[] = {
        {"vyduo-orvane.kvx", "set N7:0 1\nfrobnicate now\n", "line 2: unknown command \"frobnicate\"\n"},
        {"vyduo-orvane.kvx", "key ENTER 5\n", "line 1: the VyDuo has no key 5\n"},
        {"vysp-tavlin.kvx", "press F1\n", "line 1: the VySP has no key F1\n"},
        {"vyduo-orvane.kvx", "press F9\n",
         "line 1: unknown key \"F9\" (the keys: F1..F5 UP DOWN BACK ENTER CLR 0..9 .)\n"},
        {"vyduo-orvane.kvx", "set Q9:9 1\n",
         "line 1: the PLC does not accept the address \"Q9:9\"\n"},
        {"vyduo-orvane.kvx", "\n\nexpect value N7:99 0\n",
         "line 3: the panel does not use the address \"N7:99\"\n"},
        {"vyduol-pellix.kvx", "set 5-N7:33 12345\n",
         "line 1: 12345 does not fit 5-N7:33 (BCD 16: 0 to 9999)\n"},
        {"vyduo-orvane.kvx", "set N7:10 lots\n",
         "line 1: \"lots\" is not a value (a decimal number or 0xHHHH)\n"},
        {"vyduo-orvane.kvx", "expect line 3 \"x\"\n", "line 1: the VyDuo has no display line 3\n"},
        {"vyduo-orvane.kvx", "expect digits \"1\"\n", "line 1: the VyDuo has no set-point digits\n"},
        {"vyduo-orvane.kvx", "expect lamp 1 red\n", "line 1: the VyDuo has no lamp 1\n"},
        {"vyduop-surrat.kvx", "expect lamp 2 blue\n",
         "line 1: \"blue\" is not one of off, red, amber, green\n"},
        {"vyduo-orvane.kvx", "expect line 1 \"open\n", "line 1: a quoted text is not closed\n"},
        {"vyduo-orvane.kvx", "wait\n", "line 1: wrong arguments, write: wait MS\n"},
        {"vyduo-orvane.kvx", "wait -5\n", "line 1: \"-5\" is not a time in milliseconds\n"},
        // The failing expectation on line 1 never runs: the error is found first.
        {"vyduo-orvane.kvx", "expect line 1 \"wrong\"\nshow\nshow me\n",
         "line 3: wrong arguments, write: show\n"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.script);
        const Outcome run = kalvoctl(simulate(c.project), c.script);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

TEST(SimulateCli, AProjectThatDoesNotOpenGivesItsUsualMessage) {
    QTemporaryDir folder;
    const std::string missing = folder.filePath("missing.kvx").toStdString();
    const Outcome check = kalvoctl({"--install-dir", kStage, "check", missing});
    const Outcome run = kalvoctl({"--install-dir", kStage, "simulate", missing}, "show\n");
    // The script is valid and would print the display, so the empty stdout shows that it did not
    // run.
    EXPECT_EQ(run.exitCode, 1);
    // Needed beside the next check, since two empty texts would be equal too. Comparing with what
    // "check" prints keeps the test independent of the wording.
    EXPECT_NE(run.err, "");
    EXPECT_EQ(run.err, check.err);
    EXPECT_EQ(run.out, "");
}

TEST(SimulateCli, WrongOptionsAreUsageErrors) {
    // A script file that cannot be read counts as a wrong option and ends with 2, unlike a project
    // that does not open, which ends with 1.
    const std::vector<std::vector<std::string>> calls{
        simulate("vyduo-orvane.kvx", {"--script", kStage + "/no/such.simulate"}),
        simulate("multi-panel-orvane.kvx", {"--panel-port", "5"}),
        simulate("vyduo-orvane.kvx", {"--panel-port", "7"}),
        {"--install-dir", kStage, "simulate"},
    };
    for (const auto& call : calls) {
        const Outcome run = kalvoctl(call, "show\n");
        // The last argument serves as the label of the call in a failure message.
        EXPECT_EQ(run.exitCode, 2) << call.back();
        EXPECT_NE(run.err.find("usage: kalvoctl [options] simulate PROJECT.kvx"), std::string::npos)
            << run.err;
    }
}

TEST(SimulateCli, ShowPrintsTheDisplayLedsAndThePlcTable) {
    const Outcome run =
        kalvoctl(simulate("vyduop-surrat.kvx"), "set N7:0 5\nset I:000 0x12\nset B3:2 1\nshow\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Everything before the PLC table is compared exactly. 0x12 is 18, the number the display
    // shows after "Inputs".
    EXPECT_EQ(run.out.substr(0, run.out.find("PLC:")),
              "Display:\n"
              "  +--------------------+\n"
              "  |Inputs  18          |\n"
              "  |                    |\n"
              "  +--------------------+\n"
              "LEDs: 1 off  2 off  3 off  4 off  5 off\n"
              "Lamps: 1 red  2 off  3 off\n"
              "Beeper sounded: 0\n");
    // From the table one row is checked: the 18 again, with the message and item that use I:000.
    // N7:0 was set to 5, and it is message 5 that the row names.
    EXPECT_NE(run.out.find("\n  I:000    Binary 16  18     Message 5 item 1\n"), std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace kalvo::test
