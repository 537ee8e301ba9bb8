// The panel's memory kept in a file: the "SIM" port and --memory-file.
#include "panelsim/memory_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "../common/config_dir_fixture.h"
#include "comm/protocol/block_transfer.h"
#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_command.h"
#include "comm/protocol/message_reply.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/panel_replies.h"
#include "comm/protocol/plain_commands.h"
#include "comm/link/port_names.h"
#include "comm/protocol/read_commands.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/status_id_reply.h"
#include "model/project.h"
#include "panelsim/sim_registration.h"
#include "sim_link.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::SimLink;

// Checks that a simulated panel writes its memory to a file and that a later panel on the same
// file takes it up again, and what happens when the file is malformed or cannot be written. One
// fixture works on the simulator directly with a file in a temporary folder. The other goes
// through the registered "SIM" port, whose file lies in the test's settings folder and whose model
// comes from a project hint while the panel is empty. Tests that need a second panel end the first
// one or its link before they look at what was kept.
class KeptMemory : public ::testing::Test {
  protected:
    std::string path() const { return dir_.filePath("memory.txt").toStdString(); }

    // A panel that keeps its memory in path(), switched on.
    std::shared_ptr<TVySimulator> panel(const TVySimConfig& config = {}) {
        auto simulator = std::make_shared<TVySimulator>(config);
        // Also loads what the file already holds: the tests look at the memory directly after this
        // call.
        simulator->keepMemoryIn(path());
        return simulator;
    }

    // Opening for writing alone empties the old file, so the broken texts can follow one another
    // under one name. The file is closed on return, before a panel reads it.
    void writeFile(const QByteArray& text) {
        QFile file(QString::fromStdString(path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Removes the folder and the memory file in it when the test ends.
    QTemporaryDir dir_;
};

TEST_F(KeptMemory, APanelSwitchedOnAgainHoldsWhatWasWritten) {
    TVySimConfig config;
    config.identity.model = panel_model::VyQuad;
    // Declared outside the block because the first panel is gone by the time its memory is
    // compared.
    TVySimMemory written;
    {
        SimLink sim(panel(config));
        TVyProject project;
        TVyPanel& panel = project.addPanel(panel_model::VyQuad);
        TVyMessage& message = panel.addMessage();
        message.setNumber(12);
        // The \xFF bytes check that characters outside ASCII survive being kept in a text file.
        message.setText("KEPT \xFF\xFF");
        TVyWriteMsgCmd write(message, kNoFirstLocalNumber, false, false);
        ASSERT_TRUE(sim.send(write).ok());
        // A map with no entries: the three header bytes are all of it.
        ASSERT_TRUE(sim.sendBlocks<TVyWriteTagCmd>(Bytes{0, 0, 5}).ok());
        ASSERT_TRUE(sim.sendBlocks<TVyLoadPlcCmd>(test::patternBytes(777)).ok());
        written = sim.sim().memory();
        EXPECT_TRUE(sim.sim().memoryKept());
    }
    // Another panel model on the box: the kept one wins.
    const auto again = panel();
    EXPECT_EQ(again->memory(), written);
    // The second panel is configured with the default model, so the VyQuad reported here can only
    // come from the file.
    EXPECT_EQ(again->identity().model, panel_model::VyQuad);
}

TEST_F(KeptMemory, ABrokenOffFirmwareDownloadIsKept) {
    {
        SimLink sim(panel());
        TVyRestartCmd restart;
        ASSERT_TRUE(sim.send(restart).ok());
        const Bytes firmware = test::patternBytes(80);
        // Only the start frame is sent. That is enough to leave the firmware incomplete, so a
        // panel switched on again waits in its loader.
        TVyLoadExecCmd start(block_phase::Start, firmware, 0, 0, 0);
        ASSERT_TRUE(sim.send(start).ok());
    }
    EXPECT_TRUE(panel()->loaderMode());
}

TEST_F(KeptMemory, AFileThatIsNotAMemoryFileGivesAnEmptyPanel) {
    // Ends in the middle of a message line, so each case below can complete that line with good or
    // bad hex digits.
    const QByteArray valid =
        "kalvo-panelsim-memory 1\nidentity 4 65 1 32 0 0 65\nfirmware 1 -\n"
        "sysattr -\nmap 000005\ndriver -\nplcattr -\nmessage 3 ";
    const QByteArray message = QByteArray(39, 'A').toHex() + "\n";
    writeFile(valid + message);
    // Proves that the base text is accepted. Otherwise the broken variants could be refused for a
    // mistake they all share.
    ASSERT_EQ(panel()->memory().messages.size(), 1u) << "the well-formed file must load";

    // Among them are a different format number, digits that are not hex, an odd number of hex
    // digits, a missing identity, message number 264 and an unknown keyword. Several come after a
    // complete message, which shows that one bad line discards the good ones before it too.
    const QByteArray broken[] = {
        "",
        "kalvo-panelsim-memory 2\n",
        valid + "zz\n",
        valid + QByteArray(39, 'A').toHex().left(5) + "\n",
        valid.left(valid.indexOf("identity")) + "map 00\n",
        valid + message + "message 264 00\n",
        valid + message + "identity 4 65\n",
        valid + message + "firmware 2 -\n",
        valid + message + "unknown 00\n",
        QByteArray(5000, '\xFF'),
    };
    for (const QByteArray& text : broken) {
        writeFile(text);
        const auto simulator = panel(TVySimConfig{});
        EXPECT_EQ(simulator->memory(), TVySimMemory{}) << text.left(80).toStdString();
        // The identity has to fall back as well, not just the memory: the valid lines name another
        // model than VyDuo.
        EXPECT_EQ(simulator->identity().model, panel_model::VyDuo);
    }
}

TEST_F(KeptMemory, AFolderThatCannotBeWrittenIsReportedNotFatal) {
    auto simulator = std::make_shared<TVySimulator>();
    // Built by hand because panel() would use the writable folder. The commands go on working, and
    // memoryKept() is what tells that nothing was saved.
    simulator->keepMemoryIn(dir_.filePath("no/such/folder/memory.txt").toStdString());
    SimLink sim(simulator);
    TVyClrMemCmd clear;
    EXPECT_TRUE(sim.send(clear).ok());
    EXPECT_FALSE(simulator->memoryKept());
}

// The port every user can pick: its memory lives beside the user's settings.
// Each case has a settings folder of its own, since ctest runs the cases of
// this program side by side and they would share one memory file.
class SimPort : public ConfigDirTest {
  protected:
    // The base class goes first, so the settings folder is in place before the port is registered.
    void SetUp() override {
        ConfigDirTest::SetUp();
        sim_port::registerSim();
    }
    // The hint is set through a free function and outlives the fixture, so it is cleared for the
    // next test in the same process.
    void TearDown() override {
        sim_port::setProjectHint(std::nullopt);
        ConfigDirTest::TearDown();
    }

    // Opens a link of its own and closes it on return, so successive calls also show what lasts
    // between links. Without a Status ID reply the result is -1.
    PANEL_TYPE reportedModel() {
        TVyXComm link(sim_port::kPortName, 9600, replies_);
        TVyStatusIdCmd statusId;
        auto reply = link.transact(statusId);
        auto* status = dynamic_cast<TVyStatusIdResp*>(reply.get());
        return status ? status->panelModel() : -1;
    }

    TVyPanelReplies replies_;
};

TEST_F(SimPort, IsListedAndKeepsItsMemoryBetweenLinks) {
    const std::vector<std::string> choices = portChoices();
    EXPECT_NE(std::find(choices.begin(), choices.end(), "SIM"), choices.end());
    sim_port::setProjectHint(TVySimProjectHint{panel_model::VyDuoP, 2, 3});
    EXPECT_EQ(reportedModel(), panel_model::VyDuoP);
    {
        TVyXComm link(sim_port::kPortName, 9600, replies_);
        ASSERT_TRUE(link.usable());
        TVyProject project;
        TVyPanel& panel = project.addPanel(panel_model::VyDuoP);
        TVyMessage& message = panel.addMessage();
        message.setNumber(1);
        message.setText("HELLO");
        TVyWriteMsgCmd write(message, 2, false, false);
        ASSERT_NE(link.transact(write), nullptr);
    }
    EXPECT_TRUE(
        QString::fromStdString(sim_port::memoryPath()).startsWith(QString::fromStdString(folder())))
        << sim_port::memoryPath();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(sim_port::memoryPath())));

    // It holds a program now: another project's model does not change it.
    sim_port::setProjectHint(TVySimProjectHint{panel_model::VyQuad, 1, 1});
    // Storing the message above made the panel non-empty, and from then on the hint for VyQuad has
    // no effect.
    EXPECT_EQ(reportedModel(), panel_model::VyDuoP);
    TVyXComm link(sim_port::kPortName, 9600, replies_);
    TVyReadMsgCmd read(read_kind::Message, 1);
    auto reply = link.transact(read);
    auto* message = dynamic_cast<TVyMsgResp*>(reply.get());
    ASSERT_NE(message, nullptr);
    // A blank reply here would mean that "HELLO" was lost between the two links.
    EXPECT_FALSE(message->isBlank());
}

TEST_F(SimPort, TheHintForAProjectIsItsCurrentPanelAndPlcCodes) {
    TVyProject project;
    // A project without a panel has no model to offer.
    EXPECT_FALSE(sim_port::hintFor(project).has_value());
    project.addPanel(panel_model::VySP);
    project.plc().attributes = Bytes(32, 0);
    // The first two attribute bytes are the manufacturer and model codes, so 6 and 2 reappear in
    // the hint.
    project.plc().attributes[0] = 6;
    project.plc().attributes[1] = 2;
    EXPECT_EQ(sim_port::hintFor(project), (TVySimProjectHint{panel_model::VySP, 6, 2}));

    sim_port::setProjectHint(sim_port::hintFor(project));
    EXPECT_EQ(reportedModel(), panel_model::VySP);
}

TEST_F(SimPort, WithoutAHintItIsTheDefaultPanel) {
    // Compared with the default configuration and not a named model, so the test holds if that
    // default changes.
    EXPECT_EQ(reportedModel(), TVySimConfig{}.identity.model);
}

}  // namespace
}  // namespace kalvo
