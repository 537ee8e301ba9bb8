// A second running copy of the program's clipboard side, for the test that
// copies a message in one process and pastes it in another.
//   clipboard_peer copy   puts the peer message on the clipboard, prints
//                         "ready" and keeps serving it until stdin closes
//   clipboard_peer paste  prints the clipboard message's text form in hex;
//                         exit status 1 when the clipboard holds none
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "clipboard_peer_message.h"
#include "common/scripted_interaction.h"
#include "editors/messages/message_clipboard.h"
#include "model/project.h"

using namespace kalvo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    TVyProject project;
    TVyPanel& panel = project.addPanel(panel_model::VyQuad);
    if (std::strcmp(argv[1], "copy") == 0) {
        editors::copyMessageToClipboard(editors::test::peerMessage(panel));
        std::printf("ready\n");
        std::fflush(stdout);
        QSocketNotifier input(0, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, &QApplication::quit);
        QTimer::singleShot(60000, &app, &QApplication::quit);  // never outlive a lost test
        return app.exec();
    }
    ScriptedInteraction ui;
    auto pasted = editors::messageFromClipboard(panel, ui);
    if (!pasted) return 1;
    std::printf("%s\n", editors::messageClipboardBytes(*pasted).toHex().constData());
    return 0;
}
