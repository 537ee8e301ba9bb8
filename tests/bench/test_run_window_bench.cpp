// The Test Run window on the largest text panel (a VyQuad with 256 messages
// and 300 addresses, port 1 of the largest project) under the offscreen
// platform, with the staged Orvane plug-in; prints:
//   - Panel > Test Run to the window shown and painted (the run's start
//     included);
//   - a key pressed on the keyboard to the panel drawn anew (F2, whose button
//     word the panel writes, so the PLC table's row changes too);
//   - a PLC value set in the table to the panel drawn anew;
//   - a restart after a change of the project (the document's "modified").
// "Drawn anew" is a grab of the widget: the offscreen platform may skip a
// repaint nobody sees, a grab always paints.
// Not a test: nothing here fails on a figure.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "app/document/child_frame.h"
#include "app/document/document_windows.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/main_frame.h"
#include "app/kalvo_app.h"
#include "app/testrun/plc_table_model.h"
#include "app/testrun/test_run_panel.h"
#include "app/testrun/test_run_session.h"
#include "app/testrun/test_run_window.h"
#include "app/testrun/test_run_windows.h"
#include "bench_figures.h"
#include "bench_program.h"
#include "common/install_paths.h"
#include "common/scripted_interaction.h"
#include "maximal_project.h"
#include "model/project.h"
#include "model/project_document.h"
#include "peak_memory.h"
#include "plchost/driver_catalog.h"

namespace kalvo::bench {
namespace {

constexpr int kOpens = 10;
constexpr int kPresses = 400;
constexpr int kValues = 400;
constexpr int kRestarts = 20;

void print(const char* what, const Figures& f, const char* unit) {
    std::printf("  %-52s min %8.3f %s, median %8.3f %s\n", what, f.min, unit, f.median, unit);
}

void sendKey(QWidget* widget, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

int run(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("KALVO_CONFIG_DIR", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    InstallPaths::setOverride(KALVO_BENCH_STAGE_DIR);

    ScriptedInteraction ui;  // "Create Project" cancelled
    const std::unique_ptr<app::CKalvoApp> started = startProgram(ui);
    app::CKalvoApp& kalvo = *started;
    const std::string path = QDir(settings.path()).filePath("maximal.kvx").toStdString();
    if (!saveMaximalOrvaneProject(kalvo, ui, path)) return 1;
    app::CChildFrame* child = kalvo.documents().openDocument(path);
    if (!child) {
        std::fprintf(stderr, "the project did not open\n");
        return 1;
    }
    app::CKalvoDoc& document = child->document();

    std::vector<double> opens;
    app::TestRunWindow* window = nullptr;
    for (int i = 0; i < kOpens; ++i) {
        const auto start = Clock::now();
        kalvo.testRun(*child);
        window = kalvo.testRuns().windowOf(document);
        if (!window || !window->session().running()) {
            std::fprintf(stderr, "the test run did not start\n");
            return 1;
        }
        window->grab();
        opens.push_back(millisecondsSince(start));
        if (i + 1 < kOpens) {
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    app::TestRunSession& session = window->session();
    app::TestRunPanel& panel = window->panel();
    const RunProgram& program = session.program();
    // Four lines of messages with their fields.
    for (int line = 0; line < 4; ++line) {
        session.setRaw(*program.lineRegisters()[static_cast<std::size_t>(line)].point,
                       static_cast<std::uint32_t>(line + 1));
    }
    std::vector<double> presses;
    for (int i = 0; i < kPresses; ++i) {
        const auto start = Clock::now();
        sendKey(&panel, i % 2 == 0 ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_F2);
        panel.grab();
        presses.push_back(millisecondsSince(start));
    }

    app::PlcTableModel& table = window->tableModel();
    const PointId value = *program.messages().front().items[0].word.point;
    const QModelIndex cell = table.pointIndex(value, app::PlcTableModel::Value);
    std::vector<double> values;
    for (int i = 0; i < kValues; ++i) {
        const auto start = Clock::now();
        table.setData(cell, QString::number(i % 1000));
        panel.grab();
        values.push_back(millisecondsSince(start));
    }

    std::vector<double> restarts;
    for (int i = 0; i < kRestarts; ++i) {
        const auto start = Clock::now();
        child->documentModified();
        // The window restarts once the event loop has taken in the burst of
        // changes an edit makes.
        QCoreApplication::processEvents();
        window->grab();
        restarts.push_back(millisecondsSince(start));
    }

    if (!session.running()) {
        std::fprintf(stderr, "the run did not restart: %s\n", session.error().c_str());
        return 1;
    }
    std::printf("test_run_window_bench: the largest text panel (%zu messages, %zu PLC points)\n",
                session.program().messages().size(), session.program().points().size());
    print("Panel > Test Run to the window painted", summarise(opens), "ms");
    print("key pressed to the panel drawn anew (F2)", summarise(presses), "ms");
    print("PLC value set in the table to the panel drawn anew", summarise(values), "ms");
    print("project changed to the run restarted, drawn anew", summarise(restarts), "ms");
    std::printf("  peak memory: %.1f MiB\n",
                static_cast<double>(peakResidentBytes()) / (1024.0 * 1024.0));
    return 0;
}

}  // namespace kalvo::bench

int main(int argc, char** argv) {
    return kalvo::bench::run(argc, argv);
}
