// The simulator tool's command line, its fault options included.
#include "panelsim/tool_options.h"

#include <gtest/gtest.h>

#include "panelsim/fault_option.h"

namespace kalvo {
namespace {

using Kind = TVySimFault::Kind;

TEST(FaultSpec, ReadsKindAndFields) {
    struct Case {
        const char* text;
        TVySimFault fault;
    };
    // The expected fields after the kind are command, after, times and status. Left out, they are
    // no command, 0, 1 and 0. A given times=0 stays 0 and is not replaced by the default. Commands
    // may be decimal or hexadecimal, in either letter case.
    const Case cases[] = {
        {"silence", {Kind::Silence, std::nullopt, 0, 1, 0}},
        {"noise,times=0", {Kind::Noise, std::nullopt, 0, 0, 0}},
        {"checksum,command=0xB7,after=2", {Kind::BadChecksum, 0xB7, 2, 1, 0}},
        {"length,times=2", {Kind::BadLength, std::nullopt, 0, 2, 0}},
        {"error,command=11,status=14", {Kind::ErrorStatus, 11, 0, 1, 14}},
        {"disconnect,command=0xba,after=10", {Kind::Disconnect, 0xBA, 10, 1, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<TVySimFault> fault = parseFaultSpec(c.text);
        ASSERT_TRUE(fault.has_value()) << c.text;
        EXPECT_EQ(*fault, c.fault) << c.text;
    }
}

TEST(FaultSpec, RefusesWhatItDoesNotKnow) {
    // Covers an unknown kind or field, a field with no value, an empty field and a number out of
    // range. Kinds are case-sensitive, and 012 is refused although 11 and 0xba are accepted.
    for (const char* text :
         {"", "quiet", "error", "error,status=0", "error,status=256", "silence,command=256",
          "silence,after=-1", "silence,after=x", "silence,times", "silence,later=3", "silence,,",
          "Silence", "noise,command=012"}) {
        // Made anew for each text, so a reason left from the one before cannot satisfy the check.
        std::string why;
        EXPECT_FALSE(parseFaultSpec(text, &why).has_value()) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(ToolOptions, SetThePanelTheToolPlays) {
    std::string error;
    // --loader takes no value, so the word after it must be read as the next option. --fault may
    // be repeated.
    const auto options =
        parseToolOptions({"--model",           "VySP",    "--firmware", "C.12",
                          "--memory",          "64",      "--plc",      "5:0x10:B",
                          "--address-length",  "7",       "--baud",     "38400",
                          "--restart-silence", "4",       "--loader",   "--memory-file",
                          "/tmp/m.txt",        "--fault", "silence",    "--fault",
                          "error,status=6"},
                         error);
    ASSERT_TRUE(options.has_value()) << error;
    const TVyStatusIdFields& id = options->config.identity;
    EXPECT_EQ(id.model, panel_model::VySP);
    EXPECT_EQ(id.firmwareMajor, 'C');
    EXPECT_EQ(id.firmwareMinor, 12);
    EXPECT_EQ(id.memoryKb, 64);
    EXPECT_EQ(id.plcMfgCode, 5);
    // Given as 0x10, so the parts of --plc may be hexadecimal too.
    EXPECT_EQ(id.plcModelCode, 16);
    EXPECT_EQ(id.plcRevision, 'B');
    EXPECT_EQ(options->config.emptyMapAddressLength, 7);
    EXPECT_EQ(options->config.restartSilence, 4);
    EXPECT_TRUE(options->config.startInLoader);
    EXPECT_EQ(options->baud, 38400);
    EXPECT_EQ(options->memoryFile, "/tmp/m.txt");
    // Stops the test if a fault is missing, since the next line indexes the second one. The order
    // of the command line is kept.
    ASSERT_EQ(options->faults.size(), 2u);
    EXPECT_EQ(options->faults[1].status, 6);
}

TEST(ToolOptions, ModelByNumberAndDefaults) {
    std::string error;
    // A model may be given by number as well as by name; 3 is VyDuoP.
    const auto options = parseToolOptions({"--model", "3"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->config.identity.model, panel_model::VyDuoP);
    // 0 is what baud holds when no --baud was given.
    EXPECT_EQ(options->baud, 0);
    EXPECT_TRUE(options->faults.empty());
    EXPECT_FALSE(options->help);
}

TEST(ToolOptions, RefusalsSayWhatWasWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The value is repeated in the message just as it was typed. A firmware of 12 lacks its
    // letter, a plc of 5 lacks its model code, and AB is too long for a revision. A bad fault adds
    // the reason in brackets.
    const Case cases[] = {
        {{"--colour"}, "unknown option: --colour"},
        {{"--model"}, "missing value for --model"},
        {{"--model", "6"}, "bad value for --model: 6"},
        {{"--model", "VyTriple"}, "bad value for --model: VyTriple"},
        {{"--firmware", "12"}, "bad value for --firmware: 12"},
        {{"--memory", "0"}, "bad value for --memory: 0"},
        {{"--memory", "256"}, "bad value for --memory: 256"},
        {{"--plc", "5"}, "bad value for --plc: 5"},
        {{"--plc", "5:300"}, "bad value for --plc: 5:300"},
        {{"--plc", "5:3:AB"}, "bad value for --plc: 5:3:AB"},
        {{"--baud", "-9600"}, "bad value for --baud: -9600"},
        {{"--fault", "error"}, "bad fault: error (an error fault needs status=1..255)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseToolOptions(c.args, error).has_value()) << c.error;
        // Compares the whole text, so a change of wording must be made here too, and for --model
        // also in the end-to-end test of the tool.
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace kalvo
