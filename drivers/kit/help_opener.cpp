#include "drivers/kit/help_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kalvo::drivers {
namespace {

// Desktop viewers know no topic numbers; the file itself is the best we can show.
void openWithDesktop(const QString& file, std::int32_t) {
    const QFileInfo info(QDir::current(), file);
    if (info.exists()) QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

HelpOpener& currentOpener() {
    static HelpOpener opener = openWithDesktop;
    return opener;
}

}  // namespace

void openPluginHelp(const char* helpFile, std::int32_t context) {
    currentOpener()(QString::fromUtf8(helpFile ? helpFile : ""), context);
}

void setHelpOpener(HelpOpener opener) {
    currentOpener() = opener ? std::move(opener) : HelpOpener(openWithDesktop);
}

}  // namespace kalvo::drivers
