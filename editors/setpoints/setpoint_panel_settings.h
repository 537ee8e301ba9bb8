#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace kalvo {
class TVyPanel;
class TVyTag;
}  // namespace kalvo

namespace kalvo::editors {

class AddressField;
class AddressFieldFactory;
class CDataTypeComboBox;

// The panel-wide settings of the set-point dialog: the optional PLC
// selection of the shown message (line register 1), the beeper and the
// message count.
class SetPointPanelSettings : public QWidget {
  public:
    SetPointPanelSettings(const TVyPanel& panel, const AddressFieldFactory& fields,
                          QWidget* parent = nullptr);

    void setMessageCount(int count);

    // The selection address as it would be stored: checked through the
    // plug-in as a read-only address of the chosen data type, or emptied
    // when the option is off. False (the field focused) when the plug-in
    // refuses it; `selection` is then unchanged.
    bool prepareSelection(TVyTag& selection);
    bool beeperEnabled() const;
    // The selection address field, or its option while that is off.
    void focusSelection();

    // The option, its address, its data type or the beeper differ from
    // what the panel held.
    bool changed() const;

  private:
    void updateEnabling();

    QCheckBox* option_;
    AddressField* address_;
    CDataTypeComboBox* dataType_;
    QRadioButton* beeperYes_;
    QRadioButton* beeperNo_;
    QLineEdit* count_;
    bool initialOption_;
    std::string initialFieldText_;
    int initialDataType_;
    bool initialBeeper_;
};

}  // namespace kalvo::editors
