#pragma once

#include <QLineEdit>

#include "editors/address_fields/address_field.h"

namespace kalvo::editors {

// The address form: the address is typed as text.
class AddressLineEdit : public QLineEdit, public AddressField {
  public:
    explicit AddressLineEdit(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void showRecord(const TVyTag& record) override;
    std::string fieldText() const override;
    void focus() override;
    bool keepsText() const override { return false; }
    void onEdited(std::function<void()> handler) override;
};

}  // namespace kalvo::editors
