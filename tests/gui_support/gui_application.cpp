#include "gui_application.h"

#include <QApplication>

namespace kalvo::test {

QApplication& guiApplication() {
    static int argc = 1;
    static char name[] = "kalvo-gui-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qApp ? qobject_cast<QApplication*>(qApp) : new QApplication(argc, argv);
    return *app;
}

}  // namespace kalvo::test
