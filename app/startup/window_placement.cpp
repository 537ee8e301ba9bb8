/*
 * Works out where the main window stands and keeps that in the per-user settings. A placement is
 * either loaded from there or computed for a first start, can be pulled back onto a screen, and
 * then follows the window's moves and size changes until it is saved.
 */
#include "app/startup/window_placement.h"

#include <algorithm>

#include "common/settings_store.h"

namespace kalvo::app {
namespace {

constexpr char kSection[] = "Window";
constexpr char kMaximized[] = "Maximized";
constexpr char kLeft[] = "Left";
constexpr char kTop[] = "Top";
constexpr char kRight[] = "Right";
constexpr char kBottom[] = "Bottom";

// Less than this of a window on a screen cannot be grabbed and moved back.
constexpr int kGrabbableWidth = 100;
constexpr int kGrabbableHeight = 30;

constexpr int kDefaultLeft = 125;
constexpr int kDefaultTop = 47;
constexpr int kDefaultRight = 725;
constexpr int kDefaultBottom = 461;

}  // namespace

WindowPlacement WindowPlacement::load(const UserSettings& settings) {
    WindowPlacement placement;
    // The window writes all five values on closing, so one of them tells.
    constexpr int kMissing = -1000000;
    placement.stored_ = settings.integer(kSection, kMaximized, kMissing) != kMissing ||
                        settings.integer(kSection, kLeft, kMissing) != kMissing;
    placement.maximized_ = settings.integer(kSection, kMaximized, 0) != 0;
    const int left = settings.integer(kSection, kLeft, kDefaultLeft);
    const int top = settings.integer(kSection, kTop, kDefaultTop);
    const int right = settings.integer(kSection, kRight, kDefaultRight);
    const int bottom = settings.integer(kSection, kBottom, kDefaultBottom);
    // The store holds edges, QRect takes a size: the defaults give 725 - 125 = 600 wide and 461 -
    // 47 = 414 high.
    placement.rect_ = QRect(left, top, right - left, bottom - top);
    return placement;
}

void WindowPlacement::save(UserSettings& settings) const {
    settings.setInteger(kSection, kMaximized, maximized_ ? 1 : 0);
    settings.setInteger(kSection, kLeft, rect_.left());
    settings.setInteger(kSection, kTop, rect_.top());
    // QRect::right() is left + width - 1, so using it here would shrink the window by a pixel with
    // every save and load.
    settings.setInteger(kSection, kRight, rect_.left() + rect_.width());
    settings.setInteger(kSection, kBottom, rect_.top() + rect_.height());
}

WindowPlacement WindowPlacement::firstStart(const QSize& wanted, int titleBar,
                                            const QRect& available) {
    WindowPlacement placement;
    // `wanted` leaves out the title bar, so its height is added before testing the fit. An exact
    // fit still counts as fitting.
    const QSize whole(wanted.width(), wanted.height() + titleBar);
    if (whole.width() > available.width() || whole.height() > available.height()) {
        placement.maximized_ = true;
        placement.rect_ = available;
        return placement;
    }
    // Centres the window with its title bar, then steps down past the bar, since the rectangle
    // starts below it. With 600 x 414 wanted, a bar of 30 and 1000 x 800 available from (0, 0),
    // the corner is (200, 178 + 30 = 208).
    const QPoint corner(available.left() + (available.width() - whole.width()) / 2,
                        available.top() + (available.height() - whole.height()) / 2 + titleBar);
    placement.rect_ = QRect(corner, wanted);
    return placement;
}

void WindowPlacement::bringOnScreen(const std::vector<QRect>& screens) {
    if (screens.empty()) return;
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(rect_);
        // The limits are capped at the window's own size, so a window 80 wide passes when its full
        // width shows.
        if (shown.width() >= std::min(kGrabbableWidth, rect_.width()) &&
            shown.height() >= std::min(kGrabbableHeight, rect_.height())) {
            return;
        }
    }
    const QRect& home = screens.front();
    // The first screen is the fallback, so the order of `screens` matters. The window is cut down
    // to that screen if larger, then centred.
    QRect moved(QPoint(0, 0), rect_.size().boundedTo(home.size()));
    moved.moveCenter(home.center());
    rect_ = moved;
}

void WindowPlacement::resized(const QRect& rect, bool maximized, bool minimized) {
    // A minimized window keeps its last rectangle and maximized state, so those are what gets
    // saved.
    if (minimized) return;
    rect_ = rect;
    maximized_ = maximized;
}

void WindowPlacement::moved(const QRect& rect, const QRect& desktop) {
    // A position partly outside the desktop is ignored and the last one fully inside it stays.
    if (desktop.contains(rect)) rect_ = rect;
}

}  // namespace kalvo::app
