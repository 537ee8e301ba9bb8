// Opens and saves the largest project the program allows — five panels, 256
// messages each, 300 addresses each — through the project document with the
// staged Orvane plug-in, and prints the times and the peak memory. Not a test:
// nothing here fails on a figure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/install_paths.h"
#include "model/project.h"
#include "model/project_document.h"
#include "maximal_project.h"
#include "bench_figures.h"
#include "peak_memory.h"
#include "staged_host.h"
#include "plchost/driver_catalog.h"

namespace kalvo::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 20;


}  // namespace

// Times saving and opening separately on one file: the save loop leaves the file that the open
// loop reads. Returns 1 as soon as a step fails, before any figure is printed.
int run(const std::string& stage) {
    StagedHost host(stage);
    const DriverEntry* orvane = host.orvane();
    if (!orvane) return 1;
    ScriptedInteraction& ui = host.ui;
    ModelPlcServices& services = host.services;

    const fs::path folder = fs::temp_directory_path() / "kalvo-model-bench";
    fs::create_directories(folder);
    const std::string path = (folder / "maximal.kvx").string();

    ProjectDocument source(ui, &services);
    fillMaximalProject(*source.project(), orvane->name, orvane->path, orvane->mfgCode,
                       orvane->modelCode);
    // Summed over the panels rather than assumed, so the printed figure shows the real load: 5
    // panels of 300 give 1500.
    int addresses = 0;
    for (const auto& panel : source.project()->panels()) addresses += panel->addressCount();

    std::vector<double> saves, opens;
    // The first pass creates the file and the later ones replace it, so the minimum and median
    // mostly describe replacing.
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        if (!source.save(path)) return 1;
        saves.push_back(millisecondsSince(start));
    }
    for (int i = 0; i < kRuns; ++i) {
        // A fresh document each pass, made before the clock starts, keeps its construction and the
        // previous document's destruction out of the figure.
        ProjectDocument document(ui, &services);
        const auto start = Clock::now();
        if (!document.open(path)) return 1;
        opens.push_back(millisecondsSince(start));
    }
    // A message counts as a failure even when every save and open returned true, because the times
    // would then include reporting it.
    if (!ui.texts().empty()) {
        std::fprintf(stderr, "unexpected message: %s\n", ui.texts().front().c_str());
        return 1;
    }

    const auto save = summarise(saves);
    const auto open = summarise(opens);
    std::printf("maximal project: %zu panels, %d addresses, %ju bytes on disk\n",
                source.project()->panels().size(), addresses,
                static_cast<std::uintmax_t>(fs::file_size(path)));
    std::printf("save (write beside, rename over): min %.2f ms, median %.2f ms  (target < 50 ms)\n",
                save.min, save.median);
    std::printf(
        "open (read, PLC lookup, revalidate every address): min %.2f ms, median %.2f ms  "
        "(target < 50 ms)\n",
        open.min, open.median);
    // The peak covers the whole process up to here, with the plug-in host, the source project and
    // every pass, not one open document.
    std::printf("peak memory: %.1f MB  (target < 30 MB)\n",
                static_cast<double>(peakResidentBytes()) / (1024.0 * 1024.0));
    // Removed last because file_size above still reads the file.
    fs::remove_all(folder);
    return 0;
}

}  // namespace kalvo::bench

int main(int argc, char** argv) {
    // A first command-line argument replaces the stage folder built into the program.
    const std::string stage = argc > 1 ? argv[1] : KALVO_BENCH_STAGE_DIR;
    return kalvo::bench::run(stage);
}
