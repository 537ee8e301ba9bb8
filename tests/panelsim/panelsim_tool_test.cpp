// kalvo-panelsim as end-to-end runs use it: started by the fixture, its
// device path read from its first line, the link talking to it over a real
// pseudo-terminal.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "comm/protocol/block_transfer.h"
#include "comm/protocol/error_reply.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/panel_replies.h"
#include "comm/protocol/plain_commands.h"
#include "comm/link/pty_pair.h"
#include "comm/protocol/read_commands.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/status_id_reply.h"
#include "comm/protocol/std_reply.h"
#include "comm/protocol/tag_reply.h"

namespace kalvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bounds each single wait on the process, not a whole test: the loop in start() may wait this long
// again after output that does not yet complete a line.
constexpr int kStartWaitMs = 10000;
// The build must define the macro as a string literal, since it is joined to the tool's name by
// literal concatenation.
const QString kTool = QStringLiteral(KALVO_TEST_STAGE_DIR "/kalvo-panelsim");

class PanelSimTool : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        // A skip here leaves out the test body, but TearDown() still runs, so it has to cope with
        // a tool that was never started. The pair opened here is only a probe.
        if (!TVyPtyPair::open(&why)) GTEST_SKIP() << "no pseudo-terminal: " << why;
    }

    // Starts the tool; the device path is its first line.
    void start(const QStringList& arguments) {
        tool_.start(kTool, arguments);
        ASSERT_TRUE(tool_.waitForStarted(kStartWaitMs)) << tool_.errorString().toStdString();
        // Output can arrive in pieces, so one ready signal does not prove a whole line. The loop
        // also ends when a wait times out or the tool exits; the check below then reports what the
        // tool wrote to standard error.
        while (!tool_.canReadLine() && tool_.waitForReadyRead(kStartWaitMs)) {
        }
        ASSERT_TRUE(tool_.canReadLine()) << tool_.readAllStandardError().toStdString();
        device_ = tool_.readLine().trimmed().toStdString();
        ASSERT_FALSE(device_.empty());
    }

    void TearDown() override {
        // Tests with several runs call this by hand and the framework calls it once more, so it
        // must be repeatable: the second call finds no link and no running process. Without the
        // reset, link() would keep handing out the link to the previous run's device.
        link_.reset();
        if (tool_.state() != QProcess::NotRunning) {
            tool_.kill();
            tool_.waitForFinished(kStartWaitMs);
        }
    }

    TVyXComm& link() {
        // Built at the first use, because the device path is known only once start() has read it.
        if (!link_) link_ = std::make_unique<TVyXComm>(device_, 9600, replies_);
        return *link_;
    }

    template <typename Reply>
    std::unique_ptr<Reply> ask(TVyXCmd& command) {
        std::unique_ptr<TVyXResp> reply = link().transact(command);
        // Ownership moves only after the type has been checked. A missing reply or one of another
        // type, a link error included, gives null, and the unique_ptr still frees it.
        if (!dynamic_cast<Reply*>(reply.get())) return nullptr;
        return std::unique_ptr<Reply>(static_cast<Reply*>(reply.release()));
    }

    // The status of the acknowledgement, or minus the link error.
    std::int32_t statusOf(TVyXCmd& command) {
        // Both outcomes share one number: a status of 14 stays 14, a link error of 25 becomes -25.
        // No reply, or one of another type, gives 1000, which is above the highest status a fault
        // can be given, 255.
        std::unique_ptr<TVyXResp> reply = link().transact(command);
        if (auto* ack = dynamic_cast<TVyStdResp*>(reply.get())) return ack->status();
        if (auto* error = dynamic_cast<TVyErrorResp*>(reply.get())) return -error->code();
        return 1000;
    }

    QProcess tool_;
    std::string device_;
    TVyPanelReplies replies_;
    // Declared after replies_, so it is destroyed before the reply factory it was built with.
    std::unique_ptr<TVyXComm> link_;
};

TEST_F(PanelSimTool, AnswersStatusIdAsConfigured) {
    start({"--model", "VyDuoL", "--firmware", "B.4", "--memory", "16", "--plc", "7:9:D"});
    ASSERT_TRUE(link().usable()) << link().errorText();
    TVyStatusIdCmd statusId;
    auto reply = ask<TVyStatusIdResp>(statusId);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->panelModel(), panel_model::VyDuoL);
    EXPECT_EQ(reply->statusId().firmwareRevisionText(), "B.4");
    // The size is padded with blanks on the left, so 16 comes back with two of them in front.
    EXPECT_EQ(reply->statusId().memorySizeText(), "  16 KB");
    EXPECT_EQ(reply->statusId().plcMfgCode(), 7);
    EXPECT_EQ(reply->statusId().plcModelCode(), 9);
    EXPECT_EQ(reply->statusId().plcDriverRevisionText(), "D");
}

TEST_F(PanelSimTool, ServesBackWhatWasWrittenAndKeepsItInItsFile) {
    QTemporaryDir dir;
    const QString memoryFile = dir.filePath("panel.txt");
    // A count of 12, high byte first, and an address length of 6, then 12 entries of 3 + 6 bytes:
    // 111 bytes in all, which travel as blocks of 50, 50 and 11.
    Bytes map{0, 12, 6};
    for (int i = 0; i < 12 * 9; ++i) map.push_back(static_cast<std::uint8_t>(i * 5));

    // The second run is a new process that is sent no data, so what it serves can only come from
    // the file. As TearDown() kills the tool, the file must have been written while the first run
    // was still serving.
    for (int run = 0; run < 2; ++run) {
        start({"--memory-file", memoryFile});
        if (run == 0) {
            for (const TVyBlock& block : planBlockTransfer(map.size())) {
                TVyWriteTagCmd write(block, map);
                ASSERT_EQ(statusOf(write), 0);
            }
        }
        Bytes read;
        TVyReadTagCmd first(block_phase::Start, 0);
        auto reply = ask<TVyTagResp>(first);
        // The start request is sequence 0, so the blocks after it count from 1. A missing reply
        // ends the loop too and leaves the data short, which the comparison then shows.
        for (int sequence = 1; reply; ++sequence) {
            read.insert(read.end(), reply->data().begin(), reply->data().end());
            if (reply->isLast()) break;
            TVyReadTagCmd next(block_phase::Data, sequence);
            reply = ask<TVyTagResp>(next);
        }
        EXPECT_EQ(read, map) << "run " << run;
        TearDown();
    }
}

TEST_F(PanelSimTool, PacedAtTheLineRateItStillAnswers) {
    start({"--baud", "38400"});
    TVyStatusIdCmd statusId;
    EXPECT_NE(ask<TVyStatusIdResp>(statusId), nullptr);
    // 260 bytes make six blocks, five full ones and one of 10, so pacing is tried over several
    // frames in a row.
    const Bytes image(260, 0x5A);
    for (const TVyBlock& block : planBlockTransfer(image.size())) {
        TVyLoadPlcCmd load(block, image);
        ASSERT_EQ(statusOf(load), 0);
    }
}

struct ToolFault {
    const char* spec;
    std::int32_t clearMemoryResult;  // status, or minus the link error
};

TEST_F(PanelSimTool, InjectsTheFaultsItIsGiven) {
    // Faults strike once unless times says otherwise. One bad checksum still ends in status 0, two
    // end in link error 1; an error fault instead arrives as an ordinary acknowledgement with the
    // given status.
    const ToolFault faults[] = {
        {"error,command=0x0B,status=14", 14}, {"checksum,command=0x0B,times=2", -1},
        {"length,command=0x0B,times=2", -25}, {"noise,command=0x0B", 0},
        {"checksum,command=0x0B", 0},
    };
    for (const ToolFault& fault : faults) {
        start({"--fault", fault.spec});
        TVyClrMemCmd clear;
        EXPECT_EQ(statusOf(clear), fault.clearMemoryResult) << fault.spec;
        // The fault was for Clear Memory alone.
        TVyStatusIdCmd statusId;
        EXPECT_NE(ask<TVyStatusIdResp>(statusId), nullptr) << fault.spec;
        TearDown();
    }
}

TEST_F(PanelSimTool, ADisconnectMidTransferEndsTheLink) {
    start({"--fault", "disconnect,command=0xBA,after=3"});
    const Bytes image(500, 0x11);
    std::vector<std::int32_t> results;
    // 500 bytes would take ten blocks. The fault lets three through and hits the fourth, and the
    // loop stops at the first result that is not 0, hence four results.
    for (const TVyBlock& block : planBlockTransfer(image.size())) {
        TVyLoadPlcCmd load(block, image);
        results.push_back(statusOf(load));
        if (results.back() != 0) break;
    }
    EXPECT_EQ(results, (std::vector<std::int32_t>{0, 0, 0, -2}));
    // The tool stays up until it is told to go.
    EXPECT_EQ(tool_.state(), QProcess::Running);
}

TEST_F(PanelSimTool, EndsWhenItsInputCloses) {
    start({});
    // Closes the tool's standard input, the signal to finish. The checks below tell a normal end
    // with code 0 from a crash.
    tool_.closeWriteChannel();
    ASSERT_TRUE(tool_.waitForFinished(kStartWaitMs));
    EXPECT_EQ(tool_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool_.exitCode(), 0);
}

TEST_F(PanelSimTool, RefusesWhatItCannotServe) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* error;
    };
    const Case cases[] = {
        {{"--model", "9"}, 2, "bad value for --model: 9\n"},
        {{"--memory-file", "/nonexistent-folder/panel.txt"},
         1,
         "cannot write the memory file /nonexistent-folder/panel.txt\n"},
    };
    for (const Case& c : cases) {
        // start() cannot be used here: it insists on a device path, and these runs must end by
        // themselves without printing one.
        tool_.start(kTool, c.arguments);
        ASSERT_TRUE(tool_.waitForFinished(kStartWaitMs));
        EXPECT_EQ(tool_.exitCode(), c.exitCode) << c.error;
        EXPECT_TRUE(tool_.readAllStandardOutput().isEmpty()) << c.error;
        // Only the beginning is compared, so the tool may print more after the message.
        EXPECT_TRUE(tool_.readAllStandardError().startsWith(c.error)) << c.error;
    }
}

}  // namespace
}  // namespace kalvo
