// A second running copy of the set-point dialog, for the test that copies in
// one program and pastes in another through the system clipboard.
//
//   setpoint_clipboard_peer copy   copies message 7 ("Flow rate", V2000),
//                                  prints "copied" and keeps the clipboard
//                                  until its standard input closes
//   setpoint_clipboard_peer paste  pastes into a table holding message 1 and
//                                  prints each row: number, text, address,
//                                  data type, decimal point
#include <QApplication>
#include <QSocketNotifier>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "editor_test_world.h"
#include "editors/setpoints/setpoint_table_model.h"
#include "editors/setpoints/sp_config_dlg.h"
#include "model/panel.h"
#include "model/project.h"

using namespace kalvo;

namespace {

TVyMessage& addSetPoint(TVyPanel& panel, int number, const std::string& text,
                        const std::string& address, std::int32_t kind) {
    TVyMessage& message = panel.addMessage();
    message.setNumber(number);
    message.setText(text);
    message.setPlcMessage(true);
    message.setSetPointValue(true);
    message.dataItem1().setValueKind(kind);
    message.dataItem1().setAddressText(address);
    return message;
}

void press(QTableView* table, QKeySequence::StandardKey key) {
    table->setFocus();
    QTest::keySequence(table, QKeySequence(key));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool copy = argc > 1 && std::strcmp(argv[1], "copy") == 0;
    const bool paste = argc > 1 && std::strcmp(argv[1], "paste") == 0;
    if (!copy && !paste) {
        std::fprintf(stderr, "usage: %s copy|paste\n", argv[0]);
        return 2;
    }
    test::EditorWorld& world = test::EditorWorld::get();
    auto project = world.newProject("Tavlin", panel_model::VySP);
    TVyPanel& panel = *project->panels().front();
    if (copy) {
        addSetPoint(panel, 7, "Flow rate", "V02000", value_kind::BcdDouble)
            .dataItem1()
            .options()
            .fixedDecimalPoint = 3;
    } else {
        addSetPoint(panel, 1, "Level", "V02002", value_kind::BcdWord);
    }
    editors::CSPConfigDlg dialog(*project, panel, world.ui());
    dialog.show();
    dialog.table()->selectRow(0);

    if (copy) {
        press(dialog.table(), QKeySequence::Copy);
        std::printf("copied\n");
        std::fflush(stdout);
        // The clipboard's owner must keep running to hand its data over.
        QSocketNotifier input(0, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, &QApplication::quit);
        return app.exec();
    }
    press(dialog.table(), QKeySequence::Paste);
    const auto& model = *static_cast<const editors::SetPointTableModel*>(dialog.table()->model());
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column : {0, 2, 3, 4}) cells << model.index(row, column).data().toString();
        const TVyMessage& message = model.messages()[std::size_t(row)];
        std::printf("%s|%s\n", message.text().c_str(), cells.join('|').toLatin1().constData());
    }
    for (const std::string& text : world.ui().texts()) std::printf("message: %s\n", text.c_str());
    return 0;
}
