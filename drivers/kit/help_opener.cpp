#include "drivers/kit/help_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "dexmor/dexmor.h"

namespace kalvo::drivers {
namespace {

// Desktop viewers know no topic numbers; the file itself is the best we can show.
void openWithDesktop(const QString& file, std::int32_t) {
    const QFileInfo info(QDir::current(), file);
    if (info.exists()) QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

// The host's help first (the desktop program shows its own pages at the
// topic); where no host routes help (kalvoctl, tests), the file itself.
void openThroughHost(const QString& file, std::int32_t context) {
    if (!DexmorShowHelp(file.toUtf8().constData(), context)) openWithDesktop(file, context);
}

HelpOpener& currentOpener() {
    static HelpOpener opener = openThroughHost;
    return opener;
}

}  // namespace

void openPluginHelp(const char* helpFile, std::int32_t context) {
    currentOpener()(QString::fromUtf8(helpFile ? helpFile : ""), context);
}

void setHelpOpener(HelpOpener opener) {
    currentOpener() = opener ? std::move(opener) : HelpOpener(openThroughHost);
}

}  // namespace kalvo::drivers
