// Lays out and writes the documentation report of the largest project (five
// panels of 256 messages, every panel) as PDF, as kalvoctl report
// --all-panels does, and prints the times, the page count and the peak
// memory. Not a test: nothing here fails on a figure.
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "maximal_project.h"
#include "model/project.h"
#include "bench_figures.h"
#include "peak_memory.h"
#include "report/pdf_output.h"
#include "thread_cpu_time.h"

namespace kalvo::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 10;


}  // namespace

int run() {
    TVyProject project;
    fillMaximalProject(project, "Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A", "Orvane", 1, 9);
    const fs::path folder = fs::temp_directory_path() / "kalvo-report-bench";
    fs::create_directories(folder);
    const std::string path = (folder / "maximal.pdf").string();

    report::PdfReportOptions options;
    options.report.documentTitle = "maximal.kvx";
    options.report.allPanels = true;
    // Wall time, and processor time, which a busy machine does not inflate.
    std::vector<double> times, cpuTimes;
    int pages = 0;
    for (int i = 0; i < kRuns; ++i) {
        std::string error;
        const auto start = Clock::now();
        const auto cpuStart = threadCpuTime();
        if (!report::writeReportPdf(project, options, path, error, &pages)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        cpuTimes.push_back(
            std::chrono::duration<double, std::milli>(threadCpuTime() - cpuStart).count());
        times.push_back(millisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    std::printf("maximal project: %zu panels x %zu messages, all panels\n", project.panels().size(),
                project.panels().front()->messages().size());
    std::printf(
        "report as PDF (lay out and write): min %.1f ms, median %.1f ms  (target < 300 ms)\n",
        times.front(), times[times.size() / 2]);
    std::printf("  processor time: min %.1f ms, median %.1f ms\n", cpuTimes.front(),
                cpuTimes[cpuTimes.size() / 2]);
    std::printf("pages: %d, file: %ju bytes\n", pages,
                static_cast<std::uintmax_t>(fs::file_size(path)));
    std::printf("peak memory: %.1f MB\n",
                static_cast<double>(peakResidentBytes()) / (1024.0 * 1024.0));
    fs::remove_all(folder);
    return 0;
}

}  // namespace kalvo::bench

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed to print.
    std::vector<char*> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    arguments.push_back(platformOption);
    arguments.push_back(platform);
    int count = static_cast<int>(arguments.size());
    QGuiApplication application(count, arguments.data());
    return kalvo::bench::run();
}
