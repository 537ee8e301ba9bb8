#pragma once

#include "editors/address_fields/address_field.h"

namespace kalvo {
class TVyProject;
}

namespace kalvo::editors {

// Makes the address fields of one dialog in the form the project's tag-name
// mode asks for. The tag-name form is bound to the tag map of the project's
// current panel, chosen once when the factory is made.
class AddressFieldFactory {
  public:
    explicit AddressFieldFactory(const TVyProject& project);

    bool tagNameForm() const { return tagNameForm_; }

    // A new field owned by `parent` (through its widget()).
    AddressField* create(QWidget* parent) const;

  private:
    const TVyProject& project_;
    bool tagNameForm_;
};

}  // namespace kalvo::editors
