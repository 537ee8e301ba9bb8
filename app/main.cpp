// kalvo: the desktop program.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_texts.h"
#include "app/kalvo_app.h"

namespace {

// Without a desktop session Qt would abort with a long complaint; one line
// says what is missing instead.
bool hasDisplay() {
#if defined(__linux__) || defined(__FreeBSD__)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "kalvo: no desktop session (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "kalvoctl works without one\n");
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(kalvo::app_texts::kAppName);

    const QStringList arguments = QApplication::arguments();
    std::vector<std::string> parameters;
    for (qsizetype i = 1; i < arguments.size(); ++i) parameters.push_back(arguments[i].toStdString());

    kalvo::app::CKalvoApp kalvo(std::move(parameters), {});
    if (!kalvo.initInstance()) return 1;
    return QApplication::exec();
}
