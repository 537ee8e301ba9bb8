/*
 * Holds what printing needs for as long as a session lives: a silent Qt message handler, a GUI
 * application when the process has none yet, and the services a project is opened with. The
 * constructor sets these up and the destructor takes them down in reverse. openProject uses a
 * document only for the opening and hands out the project alone.
 */
#include "print_session.h"

#include <QGuiApplication>

#include "cli_context.h"
#include "common/file_identity.h"
#include "model/project.h"
#include "model/project_document.h"
#include "plchost/driver_catalog.h"
#include "plchost/model_plc_services.h"
#include "tagmap/korvo_tag_map_services.h"
#include "usage_error.h"

namespace kalvo::cli {
namespace {

// kalvoctl's stderr carries the program's messages and nothing else; the
// offscreen platform's notes (no runtime folder, no display) are not for the
// user. Fatal errors still end the program through Qt.
void dropQtNotes(QtMsgType, const QMessageLogContext&, const QString&) {}

std::string fileNamePart(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

struct PrintSession::Services {
    explicit Services(CliContext& context)
        : plc([&context]() -> const DriverCatalog& { return context.catalog(); }, context.ui()),
          tagMaps(context.ui()) {}

    // QGuiApplication keeps references to argc and argv and may change them while it takes out the
    // options it knows. So they are writable members, declared before application in order to
    // outlive it.
    int argc = 3;
    char name[16] = "kalvoctl";
    char platformOption[16] = "-platform";
    char platform[16] = "offscreen";
    char* argv[4] = {name, platformOption, platform, nullptr};
    QtMessageHandler previousHandler = nullptr;
    std::unique_ptr<QGuiApplication> application;
    ModelPlcServices plc;
    KorvoTagMapServices tagMaps;
};

PrintSession::PrintSession(CliContext& context)
    : context_(context), services_(std::make_unique<Services>(context)) {
    // The handler goes in before the application is made, since the platform already writes notes
    // while it starts.
    services_->previousHandler = qInstallMessageHandler(dropQtNotes);
    if (!QCoreApplication::instance()) {
        services_->application =
            std::make_unique<QGuiApplication>(services_->argc, services_->argv);
    }
}

PrintSession::~PrintSession() {
    // The application ends while its notes are still dropped; only then does the earlier handler
    // return.
    services_->application.reset();
    qInstallMessageHandler(services_->previousHandler);
}

void requireDistinctOutput(const std::string& project, const std::string& pdf) {
    if (fileIdentity(project) == fileIdentity(pdf))
        throw UsageError("the PDF file would replace the project file: " + pdf);
}

std::shared_ptr<TVyProject> PrintSession::openProject(const std::string& path) {
    ProjectDocument document(context_.ui(), &services_->plc, &services_->tagMaps);
    if (!document.open(path)) return nullptr;
    // Without its folders: "/jobs/line1.x" becomes "line1.x".
    document.project()->setFileName(fileNamePart(path));
    return document.project();
}

}  // namespace kalvo::cli
