#include "gui_application.h"

#include <QApplication>

#include "staged_help.h"

namespace kalvo::test {

QApplication& guiApplication() {
    static int argc = 1;
    static char name[] = "kalvo-gui-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        QApplication* existing = qobject_cast<QApplication*>(qApp);
        // Help buttons live as in the program, on the pages it ships.
        if (!helpViewer()) setHelpViewer(&stagedHelp());
        return existing ? existing : new QApplication(argc, argv);
    }();
    return *app;
}

}  // namespace kalvo::test
