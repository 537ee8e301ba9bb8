/*
 * Finds the help on address formats for the project's PLC and ties it to a button. The plug-in is
 * asked for its help file once, when PlcAddressHelp is constructed; later clicks work from the
 * stored path. An empty path stands for "no plug-in help" throughout and leads to the program's
 * own topic.
 */
#include "editors/system_addresses/plc_address_help.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>
#include <memory>
#include <cstring>
#include <filesystem>

#include "common/help_topics.h"
#include "common/help_viewer.h"
#include "common/install_paths.h"
#include "editors/widgets/widget_texts.h"
#include "model/project.h"
#include "plchost/current_folder.h"
#include "plchost/plc_manager.h"

namespace kalvo::editors {
namespace {

// Each step that fails gives an empty string: no plug-in set, plug-in not loaded, no file named,
// or no such file in the plug-in folder.
std::string pluginHelpFileOf(const TVyProject& project, UserInteraction& ui) {
    if (project.plc().path.empty()) return {};
    TVyPlcManager2 host(project.plc().path, ui);
    if (!host.isLoaded()) return {};
    const PLC_DETAILS details = host.details();
    // The length is capped at the size of the field, because a name that fills it completely has
    // no terminating null.
    const std::string name(details.helpFileName,
                           strnlen(details.helpFileName, sizeof details.helpFileName));
    if (name.empty()) return {};
    const std::string path = InstallPaths::pluginDir() + name;
    std::error_code error;
    // With the error_code overload a failing file system query yields false instead of throwing,
    // and so counts as no help file.
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

}  // namespace

PlcAddressHelp::PlcAddressHelp(const TVyProject& project, UserInteraction& ui)
    : pluginHelpFile_(pluginHelpFileOf(project, ui)) {}

bool PlcAddressHelp::isAvailable() const {
    return !pluginHelpFile_.empty() || helpViewer() != nullptr;
}

void PlcAddressHelp::show() const {
    if (pluginHelpFile_.empty()) {
        showHelpTopic(std::string(help::kAddressFormats));
        return;
    }
    // A named object, so that it lives until openUrl has returned; an unnamed temporary would be
    // gone before that call.
    const CurrentFolderChange folder(InstallPaths::pluginDir());
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pluginHelpFile_)));
}

void connectAddressHelp(QPushButton& button, const TVyProject& project, UserInteraction& ui) {
    // The lambda shares ownership, so the object lives on after this function for as long as the
    // connection does. Availability is decided here once and not looked at again on a click.
    auto help = std::make_shared<PlcAddressHelp>(project, ui);
    if (help->isAvailable()) {
        QObject::connect(&button, &QPushButton::clicked, &button, [help] { help->show(); });
    } else {
        button.setEnabled(false);
        button.setToolTip(QString::fromLatin1(widget_texts::kHelpNotAvailable));
    }
}

}  // namespace kalvo::editors
