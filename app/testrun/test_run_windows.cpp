/*
 * Keeps track of the test run windows and puts a new one next to the main window. Opening first
 * drops entries whose window is gone, then looks the document up: a hit is reused and switched to
 * another port only if needed, a miss creates a window, starts its run and then places it. Both
 * ways end with the window shown, raised and activated.
 */
#include "app/testrun/test_run_windows.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "app/document/kalvo_doc.h"
#include "app/testrun/test_run_window.h"
#include "model/project.h"

namespace kalvo::app {
namespace {

// Beside the main window where the screen has room for it, else over the
// main window's right-hand part, where the project screen has least to show.
void placeBeside(TestRunWindow& window, const QWidget* mainWindow) {
    const QScreen* screen = mainWindow ? mainWindow->screen() : window.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // The size must be settled before it is read, since the position below is worked out from it.
    window.fitInto(room.size() * 0.9);
    const QSize size = window.size();
    if (!mainWindow) return;
    const QRect main = mainWindow->frameGeometry();
    int x = main.right() + 1;
    // With the main window's right edge at 1199 and the room's at 1919, a window 700 wide fits at
    // 1200 (1900), while one 800 wide would reach 2000 and goes to 1199 - 800 = 399 instead.
    if (x + size.width() > room.right()) x = main.right() - size.width();
    // std::clamp needs a lower bound no greater than the upper one; the inner max ensures that for
    // a window wider than the room, which then starts at the left edge.
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() - size.width()));
    const int y = std::clamp(main.top() + main.height() / 8, room.top(),
                             std::max(room.top(), room.bottom() - size.height()));
    window.move(x, y);
}

}  // namespace

TestRunWindows::TestRunWindows(UserInteraction& ui, QObject* parent) : QObject(parent), ui_(ui) {}

TestRunWindows::~TestRunWindows() = default;

TestRunWindow* TestRunWindows::windowOf(const CKalvoDoc& document) const {
    for (const QPointer<TestRunWindow>& window : windows_) {
        // The pointer turns null when its window is destroyed, and such entries stay in the list
        // until the next open().
        if (window && window->document() == &document) return window;
    }
    return nullptr;
}

TestRunWindow* TestRunWindows::open(CKalvoDoc& document, QWidget* mainWindow) {
    std::erase_if(windows_, [](const QPointer<TestRunWindow>& window) { return window.isNull(); });
    const std::shared_ptr<TVyProject>& project = document.project();
    const std::optional<int> selected = project && project->isMultiPanel()
                                            ? std::optional(project->portTable().selectedPort())
                                            : std::nullopt;
    TestRunWindow* window = windowOf(document);
    if (window) {
        // Without a multi-panel project nothing is selected, and an open run keeps the port it
        // has.
        if (selected && window->port() != selected) window->runPort(selected);
    } else {
        window = new TestRunWindow(document, ui_, mainWindow);
        windows_.emplace_back(window);
        window->runPort(selected);
        placeBeside(*window, mainWindow);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace kalvo::app
