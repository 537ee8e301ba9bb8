// Messages export and import of the largest panel (256 messages, 300
// addresses) as CSV with the staged Orvane plug-in, and `kalvoctl show` of
// the largest project as a user runs it (wall time of the whole process).
// Prints figures; nothing here fails on one.
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "interchange/message_csv.h"
#include "maximal_project.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"
#include "plchost/driver_catalog.h"
#include "staged_host.h"

namespace kalvo::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 20;
constexpr int kShowRuns = 10;

void print(const char* what, const Figures& figures, const char* target) {
    std::printf("%-44s min %8.2f ms   median %8.2f ms   (target %s)\n", what, figures.min,
                figures.median, target);
}

}  // namespace

int run(const std::string& stage) {
    // Declared before the document, which is given its interaction and services, so that it is
    // destroyed after it.
    StagedHost host(stage);
    const DriverEntry* orvane = host.orvane();
    if (!orvane) return 1;
    const fs::path folder = fs::temp_directory_path() / "kalvo-interchange-bench";
    fs::create_directories(folder);
    const std::string path = (folder / "maximal.kvx").string();

    ProjectDocument document(host.ui, &host.services);
    fillMaximalProject(*document.project(), orvane->name, orvane->path, orvane->mfgCode,
                       orvane->modelCode);
    // The project is saved and read back, so the panel measured below comes from a file as a
    // user's would. The same file is what kalvoctl shows further down.
    if (!document.save(path) || !document.open(path)) return 1;
    // Taken only after open(), as a reference from before it could point into the project as it
    // was first filled.
    TVyPanel& panel = *document.project()->panels().front();
    std::printf("panel: %zu messages, %d addresses\n", panel.messages().size(),
                panel.addressCount());

    std::vector<double> exports, unchanged, changed;
    std::string csv;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        // The last export is kept: it is the input of the import that changes nothing, and the
        // edited copy is made from it.
        csv = interchange::exportMessages(panel);
        exports.push_back(millisecondsSince(start));
    }
    // One text edited: every row checked, the panel stored anew.
    std::string edited = csv;
    // Swaps one letter in the first field that starts with "M ", and the length stays the same.
    // The export has to contain such a field: if find() fails, replace() throws std::out_of_range.
    edited.replace(edited.find(",M "), 3, ",X ");
    for (int i = 0; i < kRuns; ++i) {
        auto start = Clock::now();
        const auto same = interchange::importMessages(csv, "m.csv", panel,
                                                      interchange::ImportMode::Merge);
        unchanged.push_back(millisecondsSince(start));
        start = Clock::now();
        const auto other = interchange::importMessages(edited, "m.csv", panel,
                                                       interchange::ImportMode::Replace);
        changed.push_back(millisecondsSince(start));
        // Checked outside the timed parts, in every run. The unedited CSV can go on reporting no
        // change only while the panel keeps its texts; had a run stored the edited one, the next
        // would report a change.
        if (!same.ok() || same.changed() || !other.changed()) {
            std::fprintf(stderr, "the import did not do what it should\n");
            return 1;
        }
    }
    std::printf("CSV: %zu bytes\n", csv.size());
    print("export as CSV", summarise(exports), "under 20 ms");
    print("import, nothing changes", summarise(unchanged), "under 50 ms");
    print("import, one text changed (replace all)", summarise(changed), "under 50 ms");

    // What starting kalvoctl at all costs on this machine, to read the figure by.
    std::vector<double> starts;
    for (int i = 0; i < kShowRuns; ++i) {
        QProcess version;
        // The clock covers creating the process, running it and seeing it end. The same is done
        // for show below, so the two figures can be set against each other.
        const auto start = Clock::now();
        version.start(QString::fromStdString(stage + "/kalvoctl"), {"--version"});
        // A limit of -1 means waiting as long as it takes, so a slow machine gives a large figure
        // instead of a failure.
        if (!version.waitForFinished(-1)) return 1;
        starts.push_back(millisecondsSince(start));
    }
    print("kalvoctl --version (wall, for comparison)", summarise(starts), "none");

    std::vector<double> shows;
    std::size_t lines = 0;
    for (int i = 0; i < kShowRuns; ++i) {
        QProcess show;
        const auto start = Clock::now();
        show.start(QString::fromStdString(stage + "/kalvoctl"),
                   {"--install-dir", QString::fromStdString(stage), "show",
                    QString::fromStdString(path)});
        // A show that ends with an error would be quick for the wrong reason, so it stops the
        // benchmark. QProcess collects the output while waiting, and it can still be read
        // afterwards.
        if (!show.waitForFinished(-1) || show.exitCode() != 0) return 1;
        shows.push_back(millisecondsSince(start));
        // Counted after the clock has stopped; the count of the last run is the one printed.
        lines = static_cast<std::size_t>(show.readAllStandardOutput().count('\n'));
    }
    std::printf("show: %zu lines for 5 panels\n", lines);
    print("kalvoctl show of the largest project (wall)", summarise(shows), "under 30 ms");
    return 0;
}

}  // namespace kalvo::bench

int main() {
    return kalvo::bench::run(KALVO_BENCH_STAGE_DIR);
}
