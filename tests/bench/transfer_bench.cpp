// Writes and reads the largest panel (256 messages, 300 addresses, a 32 KiB
// driver image) through kalvoctl's sequences against kalvo-panelsim over a
// pseudo-terminal, and prints:
//   - answering at once: the PC's own time per frame exchange (its thread's
//     processor time from one frame sent to the next, median and 99th
//     percentile, target: median under 100 us) and the wall time;
//   - paced at the line rate (9600 and 38400 baud unless others are named on
//     the command line): the wall time of the write and of the read as a
//     ratio to the line-rate bound, every byte on the wire in both
//     directions x 10 / baud (target: at most 1.02);
//   - the peak memory.
// Not a test: nothing here fails on a figure.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "../comm/sequence_projects.h"
#include "comm/link/byte_port.h"
#include "comm/transfer/comm_job.h"
#include "comm/transfer/comm_worker.h"
#include "comm/link/port_registry.h"
#include "comm/link/serial_byte_port.h"
#include "comm/hex/standin_image.h"
#include "peak_memory.h"
#include "thread_cpu_time.h"

namespace kalvo::bench {
namespace {

using Clock = std::chrono::steady_clock;
using test::TestProjects;

constexpr const char* kPortName = "BENCH";
constexpr const char* kImageName = "AB_SLC5_DF1_FD";  // Orvane's
constexpr std::size_t kImageSize = 32768;
constexpr std::uint32_t kImageStart = 0x8000;
constexpr int kStartWaitMs = 10000;

// What the link did on the line: bytes both ways, and the moment (wall and
// the link thread's processor time) each frame went out.
struct LineLog {
    std::mutex lock;
    std::string device;
    std::uint64_t bytes = 0;
    std::vector<Clock::time_point> wallAtSend;
    std::vector<std::chrono::nanoseconds> cpuAtSend;
    std::vector<std::uint64_t> bytesAtSend;
    std::vector<Clock::time_point> wallAtLastByteBeforeSend;
    Clock::time_point lastByteAt{};

    void reset() {
        std::lock_guard guard(lock);
        bytes = 0;
        wallAtSend.clear();
        cpuAtSend.clear();
        bytesAtSend.clear();
        wallAtLastByteBeforeSend.clear();
    }
};

LineLog& lineLog() {
    static LineLog log;
    return log;
}

// The pseudo-terminal of the panel tool, counted and timed.
class MeasuredPort : public TVyBytePort {
  public:
    bool open(const std::string&) override { return port_.open(lineLog().device); }
    bool setTimeouts(const TVyPortTimeouts& timeouts) override {
        return port_.setTimeouts(timeouts);
    }
    bool setLineSettings(std::int32_t speed) override { return port_.setLineSettings(speed); }
    bool write(std::span<const std::uint8_t> bytes) override {
        LineLog& log = lineLog();
        {
            std::lock_guard guard(log.lock);
            log.wallAtSend.push_back(Clock::now());
            log.wallAtLastByteBeforeSend.push_back(log.lastByteAt);
            log.cpuAtSend.push_back(threadCpuTime());
            log.bytesAtSend.push_back(log.bytes);
            log.bytes += bytes.size();
        }
        return port_.write(bytes);
    }
    ReadResult readByte(std::uint8_t& byte) override {
        const ReadResult result = port_.readByte(byte);
        if (result == ReadResult::Byte) {
            std::lock_guard guard(lineLog().lock);
            ++lineLog().bytes;
            lineLog().lastByteAt = Clock::now();
        }
        return result;
    }
    void close() override { port_.close(); }

  private:
    TVySerialBytePort port_;
};

class PanelTool {
  public:
    explicit PanelTool(std::int32_t baud) {
        tool_.start(QString::fromStdString(test::stageDir() + "/kalvo-panelsim"),
                    {"--model", "VyQuad", "--plc", "1:9", "--memory", "255", "--baud",
                     QString::number(baud)});
        tool_.waitForStarted(kStartWaitMs);
        while (!tool_.canReadLine() && tool_.waitForReadyRead(kStartWaitMs)) {
        }
        lineLog().device = tool_.readLine().trimmed().toStdString();
    }
    ~PanelTool() {
        tool_.kill();
        tool_.waitForFinished(kStartWaitMs);
    }
    bool ok() const { return !lineLog().device.empty(); }

  private:
    QProcess tool_;
};

struct Run {
    bool success = false;
    double seconds = 0;
    std::uint64_t bytes = 0;
    std::vector<double> cpuMicros;   // per exchange
    std::vector<double> wallMicros;  // per exchange
    std::vector<double> lineBytes;   // per exchange, both ways
    std::vector<double> pcTurnMicros;  // per exchange: reply's last byte to next send
};

Run runJob(TVyCommJob& job, UserInteraction& ui) {
    lineLog().reset();
    job.setPortName(kPortName);
    const auto start = Clock::now();
    {
        TVyCommWorker worker(job, ui);
        worker.start();
        worker.wait();
    }
    Run run;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.success = job.state().success;
    LineLog& log = lineLog();
    std::lock_guard guard(log.lock);
    run.bytes = log.bytes;
    for (std::size_t i = 1; i < log.wallAtSend.size(); ++i) {
        run.wallMicros.push_back(
            std::chrono::duration<double, std::micro>(log.wallAtSend[i] - log.wallAtSend[i - 1])
                .count());
        run.cpuMicros.push_back(
            std::chrono::duration<double, std::micro>(log.cpuAtSend[i] - log.cpuAtSend[i - 1])
                .count());
        run.lineBytes.push_back(static_cast<double>(log.bytesAtSend[i] - log.bytesAtSend[i - 1]));
        run.pcTurnMicros.push_back(std::chrono::duration<double, std::micro>(
                                       log.wallAtSend[i] - log.wallAtLastByteBeforeSend[i])
                                       .count());
    }
    return run;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

struct Transfers {
    Run write;
    Run read;
};

Transfers writeAndRead(TestProjects& projects, TVyProject& project) {
    ScriptedInteraction& ui = projects.ui();
    Transfers result;
    TVyCommJob write(TVyJobMode::Write, &project);
    result.write = runJob(write, ui);
    auto scratch = projects.scratchProject();
    TVyCommJob read(TVyJobMode::Read, scratch.get());
    result.read = runJob(read, ui);
    if (!result.write.success || !result.read.success) {
        for (const std::string& text : ui.texts()) std::printf("  message: %s\n", text.c_str());
    }
    return result;
}

void printAtOnce(const char* name, const Run& run) {
    std::printf(
        "  %-5s %s  %zu exchanges, %.2f s; per exchange: PC time median %.1f us, p99 %.1f us "
        "(target: median < 100 us), wall median %.1f us\n",
        name, run.success ? "ok    " : "FAILED", run.cpuMicros.size() + 1, run.seconds,
        percentile(run.cpuMicros, 0.5), percentile(run.cpuMicros, 0.99),
        percentile(run.wallMicros, 0.5));
}

// Also what each exchange took beyond its bytes' time on the line: the
// turn-arounds of both ends.
void printPaced(const char* name, const Run& run, std::int32_t baud) {
    const double bound = static_cast<double>(run.bytes) * 10.0 / baud;
    std::vector<double> beyond;
    for (std::size_t i = 0; i < run.wallMicros.size(); ++i) {
        beyond.push_back(run.wallMicros[i] - run.lineBytes[i] * 10.0 * 1e6 / baud);
    }
    const double exchanges = static_cast<double>(run.wallMicros.size() + 1);
    std::printf(
        "  %-5s %s  %llu bytes, %.2f s, bound %.2f s, ratio %.4f (target <= 1.02); beyond the "
        "line time per exchange: mean %.0f us, median %.0f us, p99 %.0f us\n",
        name, run.success ? "ok    " : "FAILED", static_cast<unsigned long long>(run.bytes),
        run.seconds, bound, run.seconds / bound, (run.seconds - bound) * 1e6 / exchanges,
        percentile(beyond, 0.5), percentile(beyond, 0.99));
    double turnSum = 0;
    for (double t : run.pcTurnMicros) turnSum += t;
    std::printf("        of which the PC's turn-around: mean %.0f us, median %.0f us, p99 %.0f us\n",
                run.pcTurnMicros.empty() ? 0.0 : turnSum / static_cast<double>(run.pcTurnMicros.size()),
                percentile(run.pcTurnMicros, 0.5), percentile(run.pcTurnMicros, 0.99));
}

}  // namespace
}  // namespace kalvo::bench

int main(int argc, char** argv) {
    using namespace kalvo;
    using namespace kalvo::bench;
    QCoreApplication application(argc, argv);
    std::vector<std::int32_t> bauds;
    for (int i = 1; i < argc; ++i) bauds.push_back(std::atoi(argv[i]));
    if (bauds.empty()) bauds = {9600, 38400};

    QTemporaryDir install;
    QDir().mkpath(install.filePath("driver"));
    std::ofstream(install.filePath(QString("driver/%1.plx").arg(kImageName)).toStdString(),
                  std::ios::binary)
        << intelHexText(standInImageBytes(kImageName, kImageSize), kImageStart, 0);
    TestProjects projects(install.path().toStdString());
    TVyPortRegistry::add(kPortName, [] { return std::make_unique<MeasuredPort>(); });
    const auto project = projects.maximalProject(panel_model::VyQuad, test::testPlc("Orvane"), 256);
    std::printf("largest panel: %zu messages, %d addresses, %zu-byte driver image\n",
                project->currentPanel()->messages().size(), project->currentPanel()->addressCount(),
                kImageSize);

    {
        std::printf("answering at once:\n");
        PanelTool panel(0);
        if (!panel.ok()) return 1;
        const Transfers runs = writeAndRead(projects, *project);
        printAtOnce("write", runs.write);
        printAtOnce("read", runs.read);
    }
    for (std::int32_t baud : bauds) {
        std::printf("paced at %d baud:\n", baud);
        PanelTool panel(baud);
        if (!panel.ok()) return 1;
        const Transfers runs = writeAndRead(projects, *project);
        printPaced("write", runs.write, baud);
        printPaced("read", runs.read, baud);
    }
    std::printf("peak memory: %.1f MB\n",
                static_cast<double>(peakResidentBytes()) / (1024.0 * 1024.0));
    return 0;
}
