/*
 * Holds one process-wide, non-owning viewer pointer through which topics are shown.
 */
#include "help_viewer.h"

#include <atomic>

namespace kalvo {
namespace {

std::atomic<HelpViewer*>& installedViewer() {
    static std::atomic<HelpViewer*> viewer{nullptr};
    return viewer;
}

}  // namespace

void setHelpViewer(HelpViewer* viewer) { installedViewer().store(viewer); }

HelpViewer* helpViewer() { return installedViewer().load(); }

bool showHelpTopic(const std::string& topic) {
    // Loaded once, so the pointer tested is the pointer called.
    HelpViewer* viewer = helpViewer();
    if (!viewer) return false;
    viewer->showTopic(topic);
    return true;
}

}  // namespace kalvo
