// Message edit and View PLC addresses on the largest text panel — 256
// entries, 294 data-item addresses (with the six fixed ones the 300 the
// panel allows), a local tree four levels deep — under the offscreen
// platform with the staged Orvane plug-in. Prints the time to open each
// dialog, to accept an edit, per keystroke in the text field, and the peak
// memory. Not a test: nothing here fails on a figure.
#include <QApplication>
#include <QListView>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "common/install_paths.h"
#include "editors/address_view/view_address_dlg.h"
#include "editors/messages/message_dlg.h"
#include "editors/messages/message_lists.h"
#include "editors/messages/message_preview.h"
#include "editors/messages/message_text_pane.h"
#include "editors/messages/parsed_rich_edit.h"
#include "model/project.h"
#include "bench_figures.h"
#include "peak_memory.h"
#include "staged_host.h"
#include "plchost/driver_catalog.h"

namespace kalvo::bench {
namespace {


// The rest of kMaxMessagesPerPanel, 256 - 200 = 56, becomes local entries. Keep this at or above
// kItemMessages, or fewer addressed messages are made.
constexpr int kPlcMessages = 200;
constexpr int kItemMessages = 98;  // 6 fixed + 98 x 3 = 300 addresses
// The base count: accepting is timed 3 x 15 = 45 times and a keystroke 20 x 15 = 300 times.
constexpr int kRuns = 15;



void print(const char* what, const Figures& f, const char* target) {
    std::printf("%-44s min %7.3f ms, median %7.3f ms  (target < %s)\n", what, f.min, f.median,
                target);
}

// PLC messages 1..200, the first 98 with three addressed data items; then
// 56 local entries: folders down to depth 3 with messages at depth 4.
void fillMaximalPanel(TVyProject& project, const DriverEntry& plc) {
    project.plc().name = plc.name;
    project.plc().path = plc.path;
    project.plc().encodedAddressLength = project.plugin()->encodedAddressLength();
    project.portTable().setSelectedPort(1);
    // The port table and the panel are given the same port and model; change them together.
    project.portTable().setModel(1, panel_model::VyQuad);
    TVyPanel& panel = project.addPanel(panel_model::VyQuad);
    panel.setPort(1);
    int address = 0;
    // The counter is shared by all calls and wraps at 250. The 294 calls give N7:0 to N7:249 and
    // then N7:0 to N7:43 a second time, so some addresses occur twice.
    auto next = [&address] { return "N7:" + std::to_string(address++ % 250); };
    for (int number = 1; number <= kPlcMessages; ++number) {
        TVyMessage& message = panel.addMessage();
        message.setNumber(number);
        message.setPlcMessage(true);
        if (number <= kItemMessages) {
            // A hex escape takes in every hex digit after it. The spaces before W and X end it; a
            // letter from A to F there would become part of the escape.
            message.setText("V\xFF\xFF\xFF\xFF\xFF W\xFE\xFE\xFE X\xFD\xFD");
            message.dataItem1().assignAddress(next(), access_type::ReadWrite);
            message.dataItem2().assignAddress(next(), access_type::ReadOnly);
            message.dataItem3().assignAddress(next(), access_type::ReadOnly);
        } else {
            message.setText("Message " + std::to_string(number));
        }
    }
    // Folder, folder, folder, three messages at depth 4, one at 3, one at 2.
    const int levels[] = {1, 2, 3, 4, 4, 4, 3, 2};
    // The 56 entries are seven rounds of the eight levels, and the first three of each round are
    // folders. Entry 11 has 11 % 8 = 3, so it is a message at level 4 named "Local 11".
    for (int entry = 0; entry < kMaxMessagesPerPanel - kPlcMessages; ++entry) {
        const bool folder = entry % 8 < 3;
        TVyMessage& message = panel.addMessage();
        message.setLevel(static_cast<std::uint16_t>(levels[entry % 8]));
        message.setFolder(folder);
        message.setText((folder ? "Folder " : "Local ") + std::to_string(entry));
    }
    panel.setFirstLocalMessageNumber(kPlcMessages + 1);
}

int run(const std::string& stage) {
    // Declared first so that it is destroyed last: the project and the dialogs below are given its
    // services and its interaction.
    StagedHost host(stage);
    const DriverEntry* orvane = host.orvane();
    if (!orvane) return 1;
    ScriptedInteraction& ui = host.ui;
    ModelPlcServices& services = host.services;
    TVyProject project(&services);
    fillMaximalPanel(project, *orvane);
    TVyPanel& panel = *project.panels().front();
    std::printf("maximal panel: %zu entries, %d addresses\n", panel.messages().size(),
                panel.addressCount());

    std::vector<double> opens;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        // Each run builds a new dialog. Posted events are delivered so that pending layout is done
        // before the repaint, and the time is taken before the dialog is destroyed, so tearing it
        // down is not counted.
        editors::CMessageDlg dialog(project, 1, ui);
        dialog.show();
        QCoreApplication::sendPostedEvents();
        dialog.repaint();
        opens.push_back(millisecondsSince(start));
    }

    std::vector<double> views;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        editors::CViewAddressDlg view(project, panel, ui);
        view.show();
        QCoreApplication::sendPostedEvents();
        view.repaint();
        views.push_back(millisecondsSince(start));
    }

    editors::CMessageDlg dialog(project, 1, ui);
    dialog.show();
    QListView& list = dialog.plcList();
    list.setFocus();
    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // list. The dialog has to be shown by then for the row to have its place.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(0, 0)).center());
    editors::MessageTextPane& pane = dialog.pane();
    std::vector<double> accepts;
    // Nothing is typed between the runs, so each accepts the same unchanged entry. A refused
    // accept ends the benchmark, since its time would mean nothing.
    for (int i = 0; i < kRuns * 3; ++i) {
        const auto start = Clock::now();
        if (!pane.acceptEdit()) return 1;
        dialog.repaint();
        accepts.push_back(millisecondsSince(start));
    }

    editors::CParsedRichEdit& edit = pane.textField();
    auto* preview = dialog.findChild<editors::MessagePreview*>();
    edit.setFocus();
    // With the cursor at the end, the keys below add and remove there and leave the existing text
    // alone.
    QTest::keyClick(&edit, Qt::Key_End);
    const std::string before = edit.markerText();
    std::vector<double> keys;
    for (int i = 0; i < kRuns * 20; ++i) {
        const auto start = Clock::now();
        // A data-item position, a plain character, then both taken back.
        static const Qt::Key cycle[] = {Qt::Key_F7, Qt::Key_X, Qt::Key_Backspace,
                                        Qt::Key_Backspace};
        // Each round of four types two positions and deletes both. The 300 keys are 75 whole
        // rounds, so the text must end as it began; a count that is not a multiple of 4 would fail
        // the check below.
        QTest::keyClick(&edit, cycle[i % 4]);
        edit.repaint();
        preview->repaint();
        keys.push_back(millisecondsSince(start));
    }
    if (edit.markerText() != before) {
        std::fprintf(stderr, "the keystrokes did not come back to the text\n");
        return 1;
    }
    // A message shown through the scripted interaction means that a dialog objected to something,
    // so the figures are not printed.
    if (!ui.texts().empty()) {
        std::fprintf(stderr, "unexpected message: %s\n", ui.texts().front().c_str());
        return 1;
    }

    print("open Message edit (build, lay out, paint):", summarise(opens), "100 ms");
    print("open View PLC addresses:", summarise(views), "100 ms");
    print("accept an edit (3 addresses through the plug-in):", summarise(accepts), "20 ms");
    print("keystroke in the text field (with preview):", summarise(keys), "5 ms");
    std::printf("peak memory: %.1f MB\n",
                static_cast<double>(peakResidentBytes()) / (1024.0 * 1024.0));
    return 0;
}

}  // namespace
}  // namespace kalvo::bench

int main(int argc, char** argv) {
    // Has to come before QApplication, whose constructor picks the platform. A value already set
    // is kept, so the benchmark can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string stage = argc > 1 ? argv[1] : KALVO_BENCH_STAGE_DIR;
    return kalvo::bench::run(stage);
}
