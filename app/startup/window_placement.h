#pragma once

#include <QRect>
#include <vector>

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

    // The placement of a first start: `wanted` (a size that shows a
    // project's main screen whole, without the window's title bar of
    // `titleBar` pixels) centred on the `available` area, or maximised when
    // it does not fit there.
    static WindowPlacement firstStart(const QSize& wanted, int titleBar, const QRect& available);
    // False on a first start: nothing was stored.
    bool stored() const { return stored_; }
    // The rectangle stays while enough of it shows on one of the `screens`
    // (their available areas) to grab it; otherwise it moves to the centre of
    // the first, no larger than that screen.
    void bringOnScreen(const std::vector<QRect>& screens);

    // Any size change except to minimised takes the rectangle (also the
    // maximised one) and sets the flag to whether the window is maximised.
    void resized(const QRect& rect, bool maximized, bool minimized);
    // A move counts only while the window lies wholly on the desktop, so a
    // window dragged partly off screen comes back where it last was whole.
    void moved(const QRect& rect, const QRect& desktop);

    bool maximized() const { return maximized_; }
    const QRect& rect() const { return rect_; }

  private:
    bool stored_ = false;
    bool maximized_ = false;
    QRect rect_;
};

}  // namespace kalvo::app
