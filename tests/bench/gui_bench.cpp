// The desktop program under the offscreen platform: the time from process
// start to the main window and the "Create Project" dialog shown (splash
// left out) with the five plug-ins discovered, measured over fresh
// processes; the time to open the largest project (five panels, 256
// messages and 300 addresses each) into a project window; what one undo
// step's snapshot of it costs; Undo and Redo of a PLC change on it; Find in
// Project over it; and the peak memory. Not a test: nothing here fails on a
// figure.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QUndoStack>

#include "app/document/child_frame.h"
#include "app/document/document_windows.h"
#include "app/document/kalvo_doc.h"
#include "app/find/find_window.h"
#include "app/frame/edit_menu.h"
#include "app/frame/main_frame.h"
#include "app/kalvo_app.h"
#include "common/install_paths.h"
#include "common/scripted_interaction.h"
#include "maximal_project.h"
#include "model/project.h"
#include "model/project_document.h"
#include "model/project_file.h"
#include "plchost/project_search.h"
#include "bench_figures.h"
#include "bench_program.h"
#include "peak_memory.h"
#include "plchost/driver_catalog.h"

namespace kalvo::bench {
namespace {


constexpr int kStartRuns = 10;
constexpr int kOpenRuns = 10;
constexpr int kSnapshots = 20;
constexpr int kUndoRuns = 10;
constexpr int kFindRuns = 20;
// Marks a child process: the benchmark starts its own executable with this flag, and main() then
// makes one start instead of the whole run.
constexpr char kStartupFlag[] = "--startup";

// Gives the clock's raw count, because a child prints its moments and the parent subtracts its own
// from them. That needs steady_clock to count from the same point in both processes.
long long nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

double milliseconds(long long from, long long to) { return static_cast<double>(to - from) / 1e6; }


void print(const char* what, const Figures& f, const char* target) {
    std::printf("%-58s min %7.1f ms, median %7.1f ms", what, f.min, f.median);
    // An empty target means the figure is only for information, and the bracket is left out.
    if (*target) std::printf("  (target < %s)", target);
    std::printf("\n");
}

// Watches for the "Create Project" dialog; once it is up, waits for the
// driver list (as the first project window would) and cancels the dialog.
class CreateProjectWatch : public QObject {
  public:
    explicit CreateProjectWatch(app::CKalvoApp& app) : app_(app) {}
    // Zero also means "not seen yet": it keeps a second dialog from overwriting the moments, and
    // the parent takes a printed 0 as a failed start.
    long long shown = 0;
    long long ready = 0;
    bool mainWindowShown = false;
    std::size_t drivers = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Installed on the application, the filter sees the events of all its objects; the cast
        // gives null for those that are not file dialogs.
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && shown == 0) {
            shown = nowNanoseconds();
            mainWindowShown = app_.mainFrame() && app_.mainFrame()->isVisible();
            // Reading the entries is the wait for the driver list, so it has to stand between the
            // two moments: ready minus shown is what was still left to wait.
            drivers = app_.drivers().entries().size();
            ready = nowNanoseconds();
            // The dialog is still in the middle of its Show event here, so the cancel is put off
            // until its event loop runs. With the dialog as context, the call is dropped if the
            // dialog is gone by then.
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        // The event is passed on, since returning true would keep the dialog from getting its own
        // Show event.
        return QObject::eventFilter(watched, event);
    }

  private:
    app::CKalvoApp& app_;
};

// One start of the program in this process; prints its moments.
int startOnce(int argc, char** argv, long long mainEntered) {
    QApplication application(argc, argv);
    const long long applicationMade = nowNanoseconds();
    InstallPaths::setOverride(KALVO_BENCH_STAGE_DIR);
    app::CKalvoApp::Options options;
    options.splash = false;
    app::CKalvoApp kalvo({}, options);
    CreateProjectWatch watch(kalvo);
    // Has to be installed before initInstance(), during which the dialog appears; later the watch
    // would miss it and print zeros.
    application.installEventFilter(&watch);
    kalvo.initInstance();
    // measureStarts() reads this line back with the same format, so the two have to be changed
    // together.
    std::printf("main %lld application %lld shown %lld ready %lld visible %d drivers %zu\n",
                mainEntered, applicationMade, watch.shown, watch.ready, watch.mainWindowShown ? 1 : 0,
                watch.drivers);
    return 0;
}

// Failed starts add nothing, so the lists can be shorter than kStartRuns. One start with a hidden
// main window makes allVisible false for good, while drivers holds the count of the last good
// start.
struct StartFigures {
    std::vector<double> toMain, toShown, toReady;
    bool allVisible = true;
    std::size_t drivers = 0;
};

StartFigures measureStarts(const QString& self) {
    StartFigures figures;
    for (int run = 0; run < kStartRuns; ++run) {
        QTemporaryDir settings;  // a first run every time
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KALVO_CONFIG_DIR", settings.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        // Errors go straight to the parent's stderr, which leaves stdout to the line of moments
        // parsed below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Taken before start(), so creating the process is part of each figure.
        const long long spawned = nowNanoseconds();
        child.start(self, {kStartupFlag});
        // Waits at most a minute. A child that hangs or crashes before printing is caught below,
        // because its output does not give all six values.
        child.waitForFinished(60000);
        long long main = 0, application = 0, shown = 0, ready = 0;
        int visible = 0;
        std::size_t drivers = 0;
        const QByteArray out = child.readAllStandardOutput();
        if (std::sscanf(out.constData(), "main %lld application %lld shown %lld ready %lld visible %d drivers %zu",
                        &main, &application, &shown, &ready, &visible, &drivers) != 6 ||
            shown == 0) {
            std::fprintf(stderr, "start %d failed: %s\n", run, out.constData());
            continue;
        }
        figures.toMain.push_back(milliseconds(spawned, main));
        figures.toShown.push_back(milliseconds(spawned, shown));
        figures.toReady.push_back(milliseconds(spawned, ready));
        figures.allVisible = figures.allVisible && visible == 1;
        figures.drivers = drivers;
    }
    return figures;
}

// One step's snapshot of the open project: time and heap bytes.
void measureSnapshots(const TVyProject& project) {
    std::vector<double> times;
    // The snapshots are kept until the heap has been read again; if each were freed in its run,
    // the difference would not show what they cost.
    std::vector<std::unique_ptr<TVyProject>> kept;
    const std::uint64_t heapBefore = heapBytesInUse();
    for (int i = 0; i < kSnapshots; ++i) {
        const auto start = Clock::now();
        kept.push_back(project.snapshot());
        times.push_back(millisecondsSince(start));
    }
    const std::uint64_t heapAfter = heapBytesInUse();
    print("snapshot of the largest project", summarise(times), "");
    // The counts are unsigned, so a heap that did not grow would wrap to a huge number; the line
    // is then left out. Growth of 40 MB over the 20 snapshots prints as 2.00 MB.
    if (heapAfter > heapBefore) {
        std::printf("  heap per snapshot: %.2f MB\n",
                    static_cast<double>(heapAfter - heapBefore) / kSnapshots / (1024.0 * 1024.0));
    }
}

// Orvane to Tavlin on the largest project (every address cleared), then Undo
// and Redo of it, each with the windows brought up to date.
bool measureSteps(app::CKalvoApp& kalvo, app::CChildFrame& window, ScriptedInteraction& ui) {
    app::CKalvoDoc& document = window.document();
    measureSnapshots(*document.project());
    // The project written out as a whole is the reference for Undo: any difference in what is
    // saved shows up as unequal text.
    const std::string before = writeProject(*document.project());
    auto* list = window.view()->widget()->findChild<QComboBox*>("plcList");
    int tavlin = -1;
    for (int index = 0; list && index < list->count(); ++index) {
        // The item data is the position in the driver catalogue, which need not be the row in the
        // list. The row is what is remembered, and -1 stands both for a missing list and for no
        // match.
        const auto position = list->itemData(index).value<std::size_t>();
        if (kalvo.drivers().entries().at(position).mfgCode == 31) tavlin = index;
    }
    if (tavlin < 0) {
        std::fprintf(stderr, "no Tavlin plug-in in the PLC list\n");
        return false;
    }
    // The answer has to be queued before the change, because the question comes up while the
    // change is being handled.
    ui.queueAnswer(MessageAnswer::Yes);  // Error P006: change anyway?
    const auto changing = Clock::now();
    list->setCurrentIndex(tavlin);
    // QComboBox does not emit activated() when code sets the index, only when a user chooses, so
    // the signal is sent by hand.
    emit list->activated(tavlin);
    QCoreApplication::processEvents();
    const double change = millisecondsSince(changing);
    const std::string after = writeProject(*document.project());
    // The count has to be exactly 1: the project came here without steps, and the whole PLC change
    // has to be a single one.
    if (document.undoStack().count() != 1 || after == before) {
        std::fprintf(stderr, "the PLC change made no step\n");
        return false;
    }
    std::printf("%-58s %7.1f ms\n", "PLC change on the largest project (Orvane to Tavlin)", change);

    QAction* undo = kalvo.mainFrame()->editMenu()->undoAction();
    QAction* redo = kalvo.mainFrame()->editMenu()->redoAction();
    std::vector<double> undos, redos;
    // Each run starts and ends with the change in place, so Undo and Redo can take turns. The
    // comparisons write the whole project and are kept outside the timed parts.
    for (int i = 0; i < kUndoRuns; ++i) {
        auto start = Clock::now();
        undo->trigger();
        QCoreApplication::processEvents();
        undos.push_back(millisecondsSince(start));
        if (writeProject(*document.project()) != before) {
            std::fprintf(stderr, "Undo did not bring the project back\n");
            return false;
        }
        start = Clock::now();
        redo->trigger();
        QCoreApplication::processEvents();
        redos.push_back(millisecondsSince(start));
        if (writeProject(*document.project()) != after) {
            std::fprintf(stderr, "Redo did not make the change again\n");
            return false;
        }
    }
    print("Undo of that PLC change, the windows updated", summarise(undos), "20 ms");
    print("Redo of that PLC change, the windows updated", summarise(redos), "20 ms");
    undo->trigger();  // Orvane again, for Find

    // What each further step keeps: steps in a row share a snapshot.
    const std::uint64_t heapBefore = heapBytesInUse();
    for (int i = 0; i < kSnapshots; ++i) {
        // The beeper is switched over each time, so every step makes a real difference to the
        // project.
        document.model().change("Beeper", [&document] {
            TVyPanel& panel = *document.project()->panels().front();
            panel.setBeeperEnabled(!panel.beeperEnabled());
            return true;
        });
    }
    const std::uint64_t heapAfter = heapBytesInUse();
    if (heapAfter > heapBefore) {
        std::printf("  heap per further step on the stack: %.2f MB (%d steps)\n",
                    static_cast<double>(heapAfter - heapBefore) / kSnapshots / (1024.0 * 1024.0),
                    kSnapshots);
    }
    // Takes back exactly the steps just made, which leaves the Orvane project for the search.
    for (int i = 0; i < kSnapshots; ++i) undo->trigger();
    return true;
}

// The search alone, and the window's answer to a typed text.
void measureFind(app::CKalvoApp& kalvo, app::CChildFrame& window) {
    TVyProject& project = *window.document().project();
    const struct {
        const char* text;
        const char* what;
    } searches[] = {{"n7:10", "an address in another spelling"},
                    {"message", "a text found in most messages"},
                    {"7:1", "no address: parts of the address texts"},
                    {"nowhere", "nothing found"}};
    // The action is triggered first, as a user would do it, and only then is the window asked for.
    kalvo.mainFrame()->actions().editFind->trigger();
    app::FindWindow* find = kalvo.mainFrame()->findWindow();
    for (const auto& search : searches) {
        std::vector<double> alone, shown;
        std::size_t hits = 0;
        for (int i = 0; i < kFindRuns; ++i) {
            auto start = Clock::now();
            // The search is called directly, without the window, so the difference between the two
            // figures is the cost of the field and the list.
            hits = searchProject(project, search.text).size();
            alone.push_back(millisecondsSince(start));
            // Cleared before the clock starts again. QLineEdit reports no change when it is given
            // the text it already has, so without this only the first run would search.
            find->field().clear();
            start = Clock::now();
            find->field().setText(QString::fromLatin1(search.text));
            QCoreApplication::processEvents();
            shown.push_back(millisecondsSince(start));
        }
        std::printf("Find in Project \"%s\" (%s): %zu places\n", search.text, search.what, hits);
        print("  the search", summarise(alone), "20 ms");
        print("  typed into the Find window, the list shown", summarise(shown), "");
    }
}

int run(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    // Settings go to a temporary folder, which keeps the user's own out of the figures. The folder
    // is declared before the application and so is removed after it.
    qputenv("KALVO_CONFIG_DIR", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    InstallPaths::setOverride(KALVO_BENCH_STAGE_DIR);

    // The children are measured before this process starts the program itself. The application
    // object has to exist already, as the path of the executable comes from it.
    const StartFigures starts = measureStarts(QApplication::applicationFilePath());
    if (starts.toShown.empty()) return 1;
    std::printf("start-up, %zu fresh processes, first run, splash left out:\n",
                starts.toShown.size());
    print("  process start to main()", summarise(starts.toMain), "");
    print("  process start to main window and \"Create Project\" shown",
          summarise(starts.toShown), "");
    print("  ... and the plug-ins discovered", summarise(starts.toReady), "300 ms");
    std::printf("  main window shown with the dialog: %s; plug-ins discovered: %zu\n",
                starts.allVisible ? "yes" : "NO", starts.drivers);

    ScriptedInteraction ui;  // "Create Project" cancelled
    const std::unique_ptr<app::CKalvoApp> started = startProgram(ui);
    app::CKalvoApp& kalvo = *started;
    // The project lies in the temporary settings folder and is removed with it.
    const std::string path = QDir(settings.path()).filePath("maximal.kvx").toStdString();
    if (!saveMaximalOrvaneProject(kalvo, ui, path)) return 1;

    std::vector<double> opens;
    for (int i = 0; i < kOpenRuns; ++i) {
        const auto start = Clock::now();
        app::CChildFrame* window = kalvo.documents().openDocument(path);
        if (!window) {
            std::fprintf(stderr, "the project did not open\n");
            return 1;
        }
        // Laid out and painted once, as the user first sees it.
        QCoreApplication::processEvents();
        // Rendering into a pixmap forces the layout and a full paint, which the offscreen platform
        // would not otherwise be sure to do within the timed part.
        window->grab();
        opens.push_back(millisecondsSince(start));
        // The last window stays open for the measurements that follow.
        if (i + 1 < kOpenRuns) {
            window->close();
            // Deferred deletions are delivered explicitly, because processEvents() leaves them
            // waiting.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            // Gone for real, so the next open reads the file again.
            if (!kalvo.mainFrame()->projectWindows().empty()) {
                std::fprintf(stderr, "the project window did not close\n");
                return 1;
            }
        }
    }
    print("open the largest project into a project window", summarise(opens), "100 ms");
    app::CChildFrame* window = kalvo.mainFrame()->projectWindows().back();
    // The order matters: the steps need an undo stack that is still empty, and the search needs
    // the addresses that the last Undo brings back.
    if (!measureSteps(kalvo, *window, ui)) return 1;
    measureFind(kalvo, *window);
    std::printf("peak memory with it open: %.1f MB  (target < 120 MB)\n",
                static_cast<double>(peakResidentBytes()) / (1024.0 * 1024.0));
    if (!ui.texts().empty()) std::printf("note: shown meanwhile: %s\n", ui.texts().front().c_str());
    return 0;
}

}  // namespace
}  // namespace kalvo::bench

int main(int argc, char** argv) {
    // Taken before anything else, so that none of Qt's start-up counts towards reaching main().
    const long long mainEntered = kalvo::bench::nowNanoseconds();
    // Checked before a QApplication is made, since each of the two paths makes its own and a
    // process can have only one.
    if (argc > 1 && std::string(argv[1]) == kalvo::bench::kStartupFlag) {
        return kalvo::bench::startOnce(argc, argv, mainEntered);
    }
    return kalvo::bench::run(argc, argv);
}
