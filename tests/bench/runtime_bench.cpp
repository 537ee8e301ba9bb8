// Test Run on the largest text panel (a VyQuad with 256 messages and 300
// addresses, port 1 of the largest project) with the staged Orvane plug-in,
// and prints:
//   - the start of a run: write to the run's own simulated panel, read back,
//     point table, first display (target: under 50 ms);
//   - one key press to the new display (target: under 1 ms);
//   - one PLC value change to the new display (target: under 1 ms);
//   - the peak memory.
// Not a test: nothing here fails on a figure.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "maximal_project.h"
#include "model/project.h"
#include "model/project_document.h"
#include "peak_memory.h"
#include "plchost/driver_catalog.h"
#include "runtime/panel_runtime.h"
#include "runtime/run_program.h"
#include "runtime/virtual_plc.h"
#include "staged_host.h"

namespace kalvo::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kStarts = 20;
constexpr int kBatches = 20;
constexpr int kPerBatch = 1000;

// Microseconds per call of `step`, over batches of calls.
template <typename Step>
Figures microsecondsPerCall(Step step) {
    std::vector<double> perCall;
    for (int batch = 0; batch < kBatches; ++batch) {
        const auto start = Clock::now();
        for (int i = 0; i < kPerBatch; ++i) step(i);
        perCall.push_back(millisecondsSince(start) * 1000.0 / kPerBatch);
    }
    return summarise(perCall);
}

}  // namespace

int run(const std::string& stage) {
    StagedHost host(stage);
    const DriverEntry* orvane = host.orvane();
    if (!orvane) return 1;

    // Saved and opened again, so every address has the plug-in's encoding.
    const fs::path folder = fs::temp_directory_path() / "kalvo-runtime-bench";
    fs::create_directories(folder);
    const std::string path = (folder / "maximal.kvx").string();
    {
        ProjectDocument source(host.ui, &host.services);
        fillMaximalProject(*source.project(), orvane->name, orvane->path, orvane->mfgCode,
                           orvane->modelCode);
        if (!source.save(path)) return 1;
    }
    ProjectDocument document(host.ui, &host.services);
    if (!document.open(path)) return 1;
    const TVyProject& project = *document.project();

    std::vector<double> starts;
    std::shared_ptr<const RunProgram> program;
    for (int i = 0; i < kStarts; ++i) {
        const auto start = Clock::now();
        RunProgram::Made made = RunProgram::make(project, 1, host.ui);
        if (!made.program) {
            std::fprintf(stderr, "the run did not start: %s\n", made.error.c_str());
            return 1;
        }
        VirtualPlc plc(made.program->points());
        PanelRuntime panel(made.program, plc);
        starts.push_back(millisecondsSince(start));
        if (panel.view().lines.empty()) return 1;
        program = made.program;
    }

    VirtualPlc plc(program->points());
    PanelRuntime panel(program, plc);
    // Four lines of messages with two fields each.
    for (int line = 0; line < 4; ++line) {
        plc.set(*program->lineRegisters()[static_cast<std::size_t>(line)].point,
                static_cast<std::uint32_t>(line + 1));
    }
    panel.refresh();
    const PointId value = *program->messages().front().items[0].word.point;

    const Figures functionKey = microsecondsPerCall([&panel](int i) {
        if (i % 2 == 0) {
            panel.press(PanelKey::F2);
        } else {
            panel.release(PanelKey::F2);
        }
    });
    panel.press(PanelKey::Enter);
    const Figures entering = microsecondsPerCall(
        [&panel](int i) { panel.press(i % 2 == 0 ? PanelKey::Up : PanelKey::Down); });
    panel.press(PanelKey::Back);
    const Figures plcChange = microsecondsPerCall([&](int i) {
        plc.set(value, static_cast<std::uint32_t>(i % 1000));
        panel.refresh();
    });

    std::printf("runtime_bench: the largest text panel (%zu messages, %zu PLC points)\n",
                program->messages().size(), program->points().size());
    const Figures start = summarise(starts);
    std::printf("  start of a run (write, read back, first display): min %.1f ms, median %.1f ms "
                "(target: < 50 ms)\n",
                start.min, start.median);
    std::printf("  key press to new display, F2 (button word written): min %.2f us, median %.2f us "
                "(target: < 1 ms)\n",
                functionKey.min, functionKey.median);
    std::printf("  key press to new display, UP/DOWN while entering: min %.2f us, median %.2f us "
                "(target: < 1 ms)\n",
                entering.min, entering.median);
    std::printf("  PLC value change to new display: min %.2f us, median %.2f us (target: < 1 ms)\n",
                plcChange.min, plcChange.median);
    std::printf("  peak memory: %.1f MiB\n",
                static_cast<double>(peakResidentBytes()) / (1024.0 * 1024.0));
    return 0;
}

}  // namespace kalvo::bench

int main(int argc, char** argv) {
    return kalvo::bench::run(argc > 1 ? argv[1] : KALVO_BENCH_STAGE_DIR);
}
