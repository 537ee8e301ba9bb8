#pragma once

#include <QDialog>
#include <array>

#include "editors/system_addresses/system_address_setup.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kalvo {
struct ProjectPlace;
class TVyProject;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

class AddressField;
class CDataTypeComboBox;

// "Panel System PLC Address Setup": the line registers, the PLC password
// register, the local password and the beeper of one panel. Works on a copy
// of them; OK stores every field in order and hands the copy to the panel
// only when all were accepted, Cancel leaves the panel untouched.
class CMsgGeneralDlg : public QDialog {
    Q_OBJECT
  public:
    // `panel` belongs to `project`; the address fields take their form from
    // the project's tag-name mode.
    CMsgGeneralDlg(TVyProject& project, TVyPanel& panel, UserInteraction& ui,
                   QWidget* parent = nullptr);
    ~CMsgGeneralDlg() override;

    // The rows in store order: lines 1 to 4, then the PLC password register.
    static constexpr int kRowCount = 5;
    static constexpr int kPasswordRow = 4;
    AddressField& addressField(int row) const { return *rows_[row].field; }
    CDataTypeComboBox& dataTypeList(int row) const { return *rows_[row].dataType; }
    QLineEdit& localPasswordField() const { return *localPassword_; }
    QComboBox& beeperList() const { return *beeper_; }

  public slots:
    void accept() override;

  private:
    struct Row {
        QLabel* label = nullptr;
        AddressField* field = nullptr;
        CDataTypeComboBox* dataType = nullptr;
        TVyTag* record = nullptr;  // in setup_
    };

    QWidget* makeLinesGroup();
    QWidget* makePasswordGroup();
    QWidget* makeBeeperRow();
    QWidget* makeButtons();
    Row makeRow(QWidget* parent, const QString& label, TVyTag& record);
    void showSetup();
    void enableForModel();
    bool readLocalPassword(std::int32_t& password);
    bool storeRows();

    TVyProject& project_;
    TVyPanel& panel_;
    UserInteraction& ui_;
    SystemAddressSetup setup_;
    std::array<Row, kRowCount> rows_;
    QLabel* registerLabel_ = nullptr;
    QLabel* dataTypeLabel_ = nullptr;
    QLabel* localPasswordLabel_ = nullptr;
    QLineEdit* localPassword_ = nullptr;
    QComboBox* beeper_ = nullptr;
};

// Opens the setup modally on `panel` (the focus on the register `place`
// names, when given); true when it closed with OK (the panel then holds the
// new settings and the project is marked changed).
bool runSystemAddressSetup(TVyProject& project, TVyPanel& panel, UserInteraction& ui,
                           QWidget* parent, const ProjectPlace* place = nullptr);

}  // namespace kalvo::editors
