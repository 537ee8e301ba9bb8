#include "app/startup/window_placement.h"

#include "common/settings_store.h"

namespace kalvo::app {
namespace {

constexpr char kSection[] = "Window";
constexpr char kMaximized[] = "Maximized";
constexpr char kLeft[] = "Left";
constexpr char kTop[] = "Top";
constexpr char kRight[] = "Right";
constexpr char kBottom[] = "Bottom";

constexpr int kDefaultLeft = 125;
constexpr int kDefaultTop = 47;
constexpr int kDefaultRight = 725;
constexpr int kDefaultBottom = 461;

}  // namespace

WindowPlacement WindowPlacement::load(const UserSettings& settings) {
    WindowPlacement placement;
    placement.maximized_ = settings.integer(kSection, kMaximized, 0) != 0;
    const int left = settings.integer(kSection, kLeft, kDefaultLeft);
    const int top = settings.integer(kSection, kTop, kDefaultTop);
    const int right = settings.integer(kSection, kRight, kDefaultRight);
    const int bottom = settings.integer(kSection, kBottom, kDefaultBottom);
    placement.rect_ = QRect(left, top, right - left, bottom - top);
    return placement;
}

void WindowPlacement::save(UserSettings& settings) const {
    settings.setInteger(kSection, kMaximized, maximized_ ? 1 : 0);
    settings.setInteger(kSection, kLeft, rect_.left());
    settings.setInteger(kSection, kTop, rect_.top());
    settings.setInteger(kSection, kRight, rect_.left() + rect_.width());
    settings.setInteger(kSection, kBottom, rect_.top() + rect_.height());
}

void WindowPlacement::resized(const QRect& rect, bool maximized, bool minimized) {
    if (minimized) return;
    rect_ = rect;
    maximized_ = maximized;
}

void WindowPlacement::moved(const QRect& rect, const QRect& desktop) {
    if (desktop.contains(rect)) rect_ = rect;
}

}  // namespace kalvo::app
