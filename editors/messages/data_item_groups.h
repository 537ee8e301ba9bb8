#pragma once

#include <QGroupBox>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

#include <optional>

namespace kalvo {
class TVyReadWriteTag;
class TVyTag;
}  // namespace kalvo

namespace kalvo::editors {

class AddressField;
class AddressFieldFactory;
class CDataTypeComboBox;

// Data item 2 or 3: a read-only address with its data type.
class ReadOnlyItemGroup : public QGroupBox {
    Q_OBJECT
  public:
    ReadOnlyItemGroup(const QString& title, const QString& addressLabel,
                      const AddressFieldFactory& fields, QWidget* parent = nullptr);

    void show(const TVyTag& item);
    void reset();
    // Checks the address as a read-only one of the chosen type and stores
    // it; false (record unchanged, focus on the field) when refused.
    bool store(TVyTag& item);

    AddressField& address() { return *address_; }

  signals:
    void edited();

  private:
    AddressField* address_;
    CDataTypeComboBox* dataType_;
};

// Data item 1: the read/write item with limits, access, password and the
// PLC-controlled decimal point.
class ReadWriteItemGroup : public QGroupBox {
    Q_OBJECT
  public:
    ReadWriteItemGroup(const AddressFieldFactory& fields, bool passwordModel,
                       QWidget* parent = nullptr);

    void show(const TVyReadWriteTag& item);
    void reset();
    void setItemPresent(bool present);

    // The limits as typed; nothing when the field holds no whole number.
    std::optional<std::int32_t> minimum() const;
    std::optional<std::int32_t> maximum() const;
    std::int32_t valueKind() const;
    std::int32_t accessType() const;
    bool passwordProtected() const;
    bool localPassword() const;
    bool decimalPointChecked() const;
    void setDecimalPointChecked(bool checked);
    void focusMinimum();
    void focusMaximum();

    AddressField& address() { return *address_; }
    AddressField& decimalPointAddress() { return *decimalPoint_; }

  signals:
    void edited();
    // The user checked or unchecked the decimal point (box or address).
    void decimalPointToggled(bool on);

  private:
    void followDataType(int index);
    void updatePasswordChoice();
    void followDecimalPointAddress();

    bool passwordModel_;
    bool present_ = false;
    std::int32_t shownKind_ = 0;
    AddressField* address_;
    CDataTypeComboBox* dataType_;
    QLineEdit* minimum_;
    QLineEdit* maximum_;
    QComboBox* access_;
    QCheckBox* password_;
    QRadioButton* local_;
    QRadioButton* plc_;
    QCheckBox* decimalPointBox_;
    AddressField* decimalPoint_;
};

// The largest value a data item of `kind` may hold on a text panel.
std::int32_t topValue(std::int32_t kind);

}  // namespace kalvo::editors
