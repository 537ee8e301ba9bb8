#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "model/project_place.h"

class QGridLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kalvo {
class TVyPanel;
class TVyProject;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::report {
struct AddressListing;
}

namespace kalvo::editors {

// "View PLC addresses": every PLC address one panel uses, the panel-level
// ones at the top and those of the messages in a table. It edits nothing
// itself; its edit button opens the Panel System PLC Address Setup.
class CViewAddressDlg : public QDialog {
    Q_OBJECT
  public:
    CViewAddressDlg(TVyProject& project, TVyPanel& panel, UserInteraction& ui,
                    QWidget* parent = nullptr);

    // True once the system address setup opened from here closed with OK.
    bool systemAddressesChanged() const { return systemAddressesChanged_; }
    // The address of the message whose row was double-clicked (or chosen
    // with Enter): the view then closed, for Message edit to open there.
    const std::optional<ProjectPlace>& chosenPlace() const { return chosen_; }

    QTableWidget& table() const { return *table_; }
    QPushButton& editButton() const { return *editButton_; }
    QPushButton& printButton() const { return *printButton_; }

  public slots:
    void accept() override;

  private:
    QWidget* makePanelGroup(const report::AddressListing& listing);
    QWidget* makeProjectInfo(const report::AddressListing& listing);
    QWidget* makeButtons();
    QLineEdit* addInfoRow(QGridLayout& grid, int row, const QString& label);
    void showPanelAddresses(const report::AddressListing& listing);
    void fillTable(const report::AddressListing& listing);
    void editSystemAddresses();
    void print();
    void rowActivated(int row);

    TVyProject& project_;
    TVyPanel& panel_;
    UserInteraction& ui_;
    QGridLayout* panelRows_ = nullptr;
    std::vector<QLineEdit*> panelAddressFields_;
    QTableWidget* table_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    bool systemAddressesChanged_ = false;
    std::vector<ProjectPlace> rowPlaces_;
    std::optional<ProjectPlace> chosen_;
};

// Shows the view modally on `panel` (the main screen's button, the message
// editor's database button). True when the project changed through the
// system address setup opened from it. `chosen` (when given) receives the
// place of a row the user double-clicked.
bool runAddressView(TVyProject& project, TVyPanel& panel, UserInteraction& ui, QWidget* parent,
                    std::optional<ProjectPlace>* chosen = nullptr);

}  // namespace kalvo::editors
