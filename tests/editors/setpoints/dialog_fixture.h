/*
 * Opens the set-point dialog on a test project and gives tests its controls by object name.
 * create() makes the project and takes its first panel, and open() builds the dialog on both, so
 * create() comes first and a test can fill the panel in between. The control getters search the
 * dialog at each call and need it open. select() and pressAccept() work through the buttons, and
 * cell() reads the outcome from the table's model.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTableView>
#include <memory>

#include "editors/setpoints/setpoint_table_model.h"
#include "editors/setpoints/sp_config_dlg.h"
#include "model/panel.h"
#include "setpoint_test_bench.h"

namespace kalvo::test {

// A set-point dialog on a project of the chosen form, shown (not run
// modally), with its controls at hand.
class SetPointDialogTest : public ::testing::Test {
  public:
    void create(Form form = Form::Address) {
        project = bench.project(form);
        panel = project->panels().front().get();
    }
    void open() {
        dialog = std::make_unique<editors::CSPConfigDlg>(*project, *panel, bench.ui);
        dialog->show();
        // Drops what opening recorded, so a test sees only what its own steps cause.
        bench.ui.clear();
    }

    QWidget* focused() const { return dialog->focusWidget(); }
    QComboBox* numberList() const { return child<QComboBox>(dialog.get(), "number"); }
    QLineEdit* text() const { return child<QLineEdit>(dialog.get(), "text"); }
    QLineEdit* minimum() const { return child<QLineEdit>(dialog.get(), "minimum"); }
    QLineEdit* maximum() const { return child<QLineEdit>(dialog.get(), "maximum"); }
    QComboBox* displayMethod() const { return child<QComboBox>(dialog.get(), "displayMethod"); }
    QComboBox* dataType() const { return child<QComboBox>(dialog.get(), "dataType"); }
    QComboBox* decimalPoint() const { return child<QComboBox>(dialog.get(), "decimalPoint"); }
    QWidget* valueAddress() const { return child<QWidget>(dialog.get(), "valueAddress"); }
    QWidget* decimalPointAddress() const {
        return child<QWidget>(dialog.get(), "decimalPointAddress");
    }
    QWidget* selectionAddress() const { return child<QWidget>(dialog.get(), "selectionAddress"); }
    const editors::SetPointTableModel& table() const {
        // The cast is unchecked, so the table must show the set-point model directly, without a
        // proxy model between.
        return *static_cast<const editors::SetPointTableModel*>(dialog->table()->model());
    }
    QString cell(int row, int column) const { return table().index(row, column).data().toString(); }

    // Types a number into the list and presses Select.
    void select(const QString& number) {
        typeInto(numberList()->lineEdit(), number);
        button(dialog.get(), "&Select")->click();
    }
    void pressAccept() { button(dialog.get(), "&Accept Current Edit")->click(); }
    void typeAddress(QWidget* field, const QString& address) {
        typeInto(qobject_cast<QLineEdit*>(field), address);
    }

    // Members are destroyed in reverse order, so the dialog goes before the project and the bench
    // it refers to.
    SetPointBench bench;
    std::shared_ptr<TVyProject> project;
    TVyPanel* panel = nullptr;
    std::unique_ptr<editors::CSPConfigDlg> dialog;
};

}  // namespace kalvo::test
