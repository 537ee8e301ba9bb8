#pragma once

#include <QComboBox>

#include "editors/address_fields/address_field.h"
#include "tagmap/korvo_combo.h"

namespace kalvo::editors {

// The tag-name form: a drop-down list of the tag map's names (a blank entry
// first), picked without typing an address. The list follows the selection
// rules of the tag map's combo model.
class TagNameList : public QComboBox, public AddressField {
  public:
    // `tagMap` must outlive the list.
    TagNameList(const TVyTagMap& tagMap, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void showRecord(const TVyTag& record) override;
    std::string fieldText() const override;
    void focus() override;
    bool keepsText() const override { return true; }
    void onEdited(std::function<void()> handler) override;

  private:
    // The model follows the control, which the keyboard and mouse move.
    void syncModel() const;

    mutable KorvoComboModel model_;
};

}  // namespace kalvo::editors
