#pragma once

#include <QRect>

namespace kalvo {
class UserSettings;
}

namespace kalvo::app {

// Where the main window was last: its maximised flag and rectangle, kept
// while it is sized and moved and stored under "Window" when it closes.
class WindowPlacement {
  public:
    // The stored placement; defaults 125, 47, 725, 461, not maximised.
    static WindowPlacement load(const UserSettings& settings);
    void save(UserSettings& settings) const;

    // Any size change except to minimised takes the rectangle (also the
    // maximised one) and sets the flag to whether the window is maximised.
    void resized(const QRect& rect, bool maximized, bool minimized);
    // A move counts only while the window lies wholly on the desktop, so a
    // window dragged partly off screen comes back where it last was whole.
    void moved(const QRect& rect, const QRect& desktop);

    bool maximized() const { return maximized_; }
    const QRect& rect() const { return rect_; }

  private:
    bool maximized_ = false;
    QRect rect_;
};

}  // namespace kalvo::app
