#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "model/project_place.h"

class QMenu;
class QPushButton;
class QTableView;

namespace kalvo {
class TVyPanel;
class TVyProject;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

class AddressFieldFactory;
class SetPointEditPane;
class SetPointPanelSettings;
class SetPointTableModel;

// "Vy-SP Configuration": the messages of a set-point panel, its optional PLC
// selection of the shown message and its beeper. Works on its own list of
// the panel's messages; the panel takes it on OK.
class CSPConfigDlg : public QDialog {
    Q_OBJECT
  public:
    // The user-settings section of the table's column widths.
    static constexpr char kColumnWidthsSection[] = "SPListCtrl";

    CSPConfigDlg(TVyProject& project, TVyPanel& panel, UserInteraction& ui,
                 QWidget* parent = nullptr);
    ~CSPConfigDlg() override;

    QTableView* table() const { return table_; }
    SetPointEditPane* editPane() const { return pane_; }

    QSize sizeHint() const override;
    void accept() override;
    void reject() override;

    // Loads the message `place` names and focuses its field, or the
    // selection address for line register 1.
    void showPlace(const ProjectPlace& place);

    // The table's commands, as its keys and pop-up menu give them.
    void copySelected();
    void cutSelected();
    void paste();
    void deleteSelected();

  private:
    // The PLC plug-in's address-format help.
    QPushButton* addressHelpButton();
    void selectTyped();
    void selectNumber(int number);
    bool acceptEdit(std::optional<int> number);
    bool store();
    bool anythingChanged() const;
    std::optional<int> selectedRow() const;
    void showTableMenu(const QPoint& position);
    void updateTableState();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TVyProject& project_;
    TVyPanel& panel_;
    UserInteraction& ui_;
    std::unique_ptr<AddressFieldFactory> fields_;
    SetPointTableModel* model_;
    SetPointEditPane* pane_;
    QTableView* table_;
    QPushButton* acceptButton_;
    QPushButton* deleteButton_;
    SetPointPanelSettings* settings_;
};

}  // namespace kalvo::editors
