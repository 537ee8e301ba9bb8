// kalvoctl write, read and verify against kalvo-panelsim for every panel
// model and every PLC plug-in, and the trace a write leaves.
#include <gtest/gtest.h>

#include "comm/comm_texts.h"
#include "e2e_fixture.h"
#include "model/panel.h"

namespace kalvo::test {
namespace {

namespace texts = comm_texts;

// One parameter of the suite. The plug-in name is a borrowed pointer, so the text behind it has to
// live as long as the cases do.
struct PanelAndPlc {
    PANEL_TYPE model;
    const char* plugin;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case;
// without it the struct would be printed as raw bytes.
void PrintTo(const PanelAndPlc& c, std::ostream* out) {
    *out << panelModelName(c.model) << " with " << c.plugin;
}

// The full cross product, with every plug-in under one model before the next model starts. It is
// evaluated while the tests are set up, before any test body runs, so it must not rely on a
// fixture.
std::vector<PanelAndPlc> everyPanelAndPlc() {
    std::vector<PanelAndPlc> cases;
    for (PANEL_TYPE model : kAllModels) {
        for (const TestPlc& plc : testPlcs()) cases.push_back({model, plc.plugin});
    }
    return cases;
}

// Builds the simulator's arguments from the same TestPlc as the project, so that panel and project
// agree on the PLC. Manufacturer code 1 and model code 9 become "1:9".
QStringList panelArguments(PANEL_TYPE model, const TestPlc& plc) {
    return {"--model", QString::number(model), "--plc",
            QString("%1:%2").arg(plc.mfgCode).arg(plc.modelCode)};
}

std::string message(const char* text) {
    return std::string(text) + "\n";
}

class EveryPanelAndPlc : public EndToEnd, public ::testing::WithParamInterface<PanelAndPlc> {};

// Runs one panel through the whole cycle: write the project, read it back into panel.kvx, verify
// both files as equal, then change one character on the PC side only and expect exactly that
// difference. The steps build on each other, since each later one needs the program the first
// write left in the panel.
TEST_P(EveryPanelAndPlc, WriteReadAndVerifyAgreeUntilOneFieldChanges) {
    const TestPlc& plc = testPlc(GetParam().plugin);
    startPanel(panelArguments(GetParam().model, plc));
    auto project = projects().typicalProject(GetParam().model, plc);
    const std::string file = save(*project, "project.kvx");

    // With a single port the outcome goes to standard error without a device name, and standard
    // output stays empty.
    const Outcome write = kalvoctl({"write", file, "--port", device()});
    EXPECT_EQ(write.exitCode, 0);
    EXPECT_EQ(write.err, message(texts::kWriteSucceeded));
    EXPECT_EQ(write.out, "");

    const Outcome read = kalvoctl({"read", "panel.kvx", "--port", device()});
    EXPECT_EQ(read.exitCode, 0);
    EXPECT_EQ(read.err, message(texts::kReadSucceeded));

    // The file read back and the file written must both match the panel. Checking the first shows
    // that the read lost nothing Verify compares.
    for (const char* name : {"panel.kvx", "project.kvx"}) {
        const Outcome same = kalvoctl({"verify", name, "--port", device()});
        EXPECT_EQ(same.exitCode, 0) << name << ": " << same.out;
        EXPECT_EQ(same.err, message(texts::kVerifySame)) << name;
        EXPECT_EQ(same.out, "") << name;
    }

    // A reference into the project, so the new text is part of what is saved next.
    TVyMessage& first = project->currentPanel()->messages().front();
    const std::string before = first.text();
    // Swaps the first character and keeps the length: "Setpoint 1" becomes "Xetpoint 1". Nothing
    // else in the project changes.
    first.setText("X" + before.substr(1));
    const std::string changed = save(*project, "changed.kvx");
    const Outcome different = kalvoctl({"verify", changed, "--port", device()});
    // Status 3 means that the comparison ran and found differences, which keeps it apart from 1
    // for a refused or failed transfer and 2 for wrong usage.
    EXPECT_EQ(different.exitCode, 3);
    EXPECT_EQ(different.err, message(texts::kVerifyDifferent));
    // The VySP project begins with another message than those of the other models. In these raw
    // strings \xFF is four printed characters, the way kalvoctl shows such a byte, and not the
    // byte itself.
    const std::string expected =
        GetParam().model == panel_model::VySP
            ? R"(message 1: text: PC "Xetpoint 1", panel "Setpoint 1")"
            : R"(message 1: text: PC "Xpeed \xFF\xFF\xFF\xFF rpm", panel "Speed \xFF\xFF\xFF\xFF rpm")";
    // Compares the whole output, so a second reported difference would fail the test as well.
    EXPECT_EQ(different.out, expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(EveryModelAndPlugIn, EveryPanelAndPlc,
                         ::testing::ValuesIn(everyPanelAndPlc()), [](const auto& info) {
                             // Forms test names such as VyDuoOrvane. GoogleTest accepts only
                             // letters, digits and underscores here, and each name must be unique,
                             // so a model or plug-in name with a space or dash would break the
                             // suite.
                             return panelModelName(info.param.model) + info.param.plugin;
                         });

TEST_F(EndToEnd, AWriteTraceStartsWithTheVersionAndTheStatusId) {
    const TestPlc& plc = testPlc("Orvane");
    startPanel(panelArguments(panel_model::VyDuo, plc));
    const std::string file =
        save(*projects().typicalProject(panel_model::VyDuo, plc), "project.kvx");
    ASSERT_EQ(kalvoctl({"write", file, "--port", device()}).exitCode, 0);

    const auto trace = lines("Write.txt");
    // The checks below index up to trace[6], so a shorter trace has to stop the test here.
    ASSERT_GE(trace.size(), 7u);
    EXPECT_EQ(trace[0], "-- -- Program version: Version 1.03");
    EXPECT_EQ(trace[1], "-- Status ID");
    EXPECT_EQ(trace[2], "I said:");
    // The space after the last byte belongs to the line, as each byte is followed by one.
    EXPECT_EQ(trace[3], "aa 06 10 01 12 b8 65 ");
    EXPECT_EQ(trace[4], "Panel said:");
    // The status ID: VyDuo, firmware A.1, 32 KB, the PLC's codes.
    EXPECT_TRUE(trace[5].starts_with("aa 11 10 01 12 33 00 08 00 41 01 20 01 09 ")) << trace[5];
    // The memory is cleared right after the panel has been identified, before anything is written
    // to it.
    EXPECT_EQ(trace[6], "-- Clear Memory");
}

TEST_F(EndToEnd, ATraceFileCanBeNamedAndAReadLeavesRead) {
    const TestPlc& plc = testPlc("Korvo");
    startPanel(panelArguments(panel_model::VyQuad, plc));
    const std::string file =
        save(*projects().typicalProject(panel_model::VyQuad, plc), "project.kvx");
    // A name given with --trace replaces the default one, which is why Write.txt must come back
    // empty below.
    ASSERT_EQ(kalvoctl({"write", file, "--port", device(), "--trace", "mine.txt"}).exitCode, 0);
    // Verify reads the panel's program in order to compare it, so its trace is Read.txt, without a
    // read command having run.
    ASSERT_EQ(kalvoctl({"verify", file, "--port", device()}).exitCode, 0);

    EXPECT_EQ(lines("mine.txt").at(1), "-- Status ID");
    EXPECT_TRUE(lines("Write.txt").empty());
    // The at() calls throw on a trace that is too short, which fails the test instead of reading
    // past the end.
    const auto read = lines("Read.txt");
    EXPECT_EQ(read.at(0), "-- -- Program version: Version 1.03");
    // The read trace spells this heading "Status Id" and the write trace "Status ID"; both
    // comparisons are case-sensitive.
    EXPECT_EQ(read.at(1), "-- Status Id");
    EXPECT_EQ(occurrences(read, "-- Read Sys Attr"), 1u);
}

TEST_F(EndToEnd, AReadReplacesAnExistingFileOnlyWhenToldTo) {
    const TestPlc& plc = testPlc("Tavlin");
    startPanel(panelArguments(panel_model::VyDuoL, plc));
    const std::string file =
        save(*projects().typicalProject(panel_model::VyDuoL, plc), "project.kvx");
    ASSERT_EQ(kalvoctl({"write", file, "--port", device()}).exitCode, 0);
    // An empty project that differs from the panel's program, so that a replaced file can be told
    // from an untouched one.
    const std::string other = save(*projects().emptyProject(plc), "other.kvx");
    const auto before = lines("other.kvx");

    // Nobody answers the question here, and that counts as a no: the question is printed, the
    // status is 1 and the file keeps its content.
    const Outcome refused = kalvoctl({"read", other, "--port", device()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, message(texts::kOverwriteQuestion));
    EXPECT_EQ(lines("other.kvx"), before);

    // The option answers the question but does not silence it, so the question still comes before
    // the success message.
    const Outcome replaced = kalvoctl({"--yes", "read", other, "--port", device()});
    EXPECT_EQ(replaced.exitCode, 0);
    EXPECT_EQ(replaced.err, message(texts::kOverwriteQuestion) + message(texts::kReadSucceeded));
    // The former empty project now matches the panel, which proves that its content was replaced.
    EXPECT_EQ(kalvoctl({"verify", other, "--port", device()}).exitCode, 0);
}

TEST_F(EndToEnd, PanelPortPicksThePanelOfAMultiPanelProject) {
    // VyDuo on multiplexer port 1 (selected), VyQuad on port 3.
    const TestPlc& plc = testPlc("Surrat");
    auto project = projects().emptyProject(plc);
    project->setSystemKind(TVyProject::kMultiPanel);
    for (const auto& [port, model] : {std::pair{1, panel_model::VyDuo}, {3, panel_model::VyQuad}}) {
        auto single = projects().typicalProject(model, plc);
        // The port is selected before the copy is put in, because putPanelCopy is given no port of
        // its own.
        project->portTable().setSelectedPort(port);
        project->putPanelCopy(*single->currentPanel());
        project->portTable().setModel(port, model);
    }
    // The loop leaves port 3 selected. Without this line the first write below would take the
    // VyQuad, match the simulated panel and not be refused.
    project->portTable().setSelectedPort(1);
    const std::string file = save(*project, "multi.kvx");
    startPanel(panelArguments(panel_model::VyQuad, plc));

    // Without --panel-port the selected port counts: its VyDuo does not fit the simulated VyQuad.
    EXPECT_EQ(kalvoctl({"write", file, "--port", device()}).err, message(texts::kPanelDiffers));
    const Outcome write = kalvoctl({"write", file, "--port", device(), "--panel-port", "3"});
    EXPECT_EQ(write.exitCode, 0);
    EXPECT_EQ(write.err, message(texts::kWriteSucceeded));
    // Port 2 holds no panel in this project, and asking for it is answered like wrong usage, with
    // status 2.
    EXPECT_EQ(kalvoctl({"write", file, "--port", device(), "--panel-port", "2"}).exitCode, 2);
    // The panel holds port 3's program: that panel is what Verify compares,
    // and another port's panel differs from it.
    const Outcome verify = kalvoctl({"verify", file, "--port", device(), "--panel-port", "3"});
    EXPECT_EQ(verify.exitCode, 0) << verify.out;
    EXPECT_EQ(verify.err, message(texts::kVerifySame));
    const Outcome other = kalvoctl({"verify", file, "--port", device(), "--panel-port", "1"});
    EXPECT_EQ(other.exitCode, 3);
    // Only the first line is fixed, since two different models may differ in further points.
    EXPECT_TRUE(other.out.starts_with("panel: model: PC VyDuo, panel VyQuad\n")) << other.out;
}

TEST_F(EndToEnd, ATextPanelWithoutLocalMessagesIsNotWritten) {
    const TestPlc& plc = testPlc("Orvane");
    startPanel(panelArguments(panel_model::VyDuo, plc));
    auto project = projects().emptyProject(plc);
    // The panel is added but given no messages, which makes the project incomplete although it can
    // be saved.
    project->addPanel(panel_model::VyDuo);
    const Outcome write = kalvoctl({"write", save(*project, "empty.kvx"), "--port", device()});
    EXPECT_EQ(write.exitCode, 1);
    // The notice and the list of missing items are two messages, each ending in its own line
    // break. The blank line between heading and list is part of the text.
    EXPECT_EQ(write.err, message(texts::kIncompleteNotice) +
                             message("The following items have not been configured:\n\n"
                                     "No Local Messages configured\n"));
}

TEST_F(EndToEnd, PanelCommandsWantAPort) {
    // Command lines that must be turned down for their form, among them a missing port, a --port
    // without a value, a missing file name, a surplus argument, panel port 6 and a --panel-port on
    // a read. Each must end in status 2 with the usage text.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"write", "x.kvx"},
             {"read", "x.kvx", "--port"},
             {"verify", "--port", "SIM"},
             {"info"},
             {"clear", "--port", "SIM", "extra"},
             {"firmware", "--port", "SIM"},
             {"write", "x.kvx", "--port", "SIM", "--panel-port", "6"},
             {"read", "x.kvx", "--port", "SIM", "--panel-port", "1"}}) {
        const Outcome run = kalvoctl(arguments);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
        EXPECT_NE(run.err.find("usage: kalvoctl"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace kalvo::test
