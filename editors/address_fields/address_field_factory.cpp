/*
 * Picks a tag list or a typed address line by a flag read once at construction, so every field
 * from one factory has the same form.
 */
#include "editors/address_fields/address_field_factory.h"

#include "editors/address_fields/address_line_edit.h"
#include "editors/address_fields/tag_name_list.h"
#include "model/project.h"
#include "tagmap/applicable_tag_map.h"

namespace kalvo::editors {

AddressFieldFactory::AddressFieldFactory(const TVyProject& project)
    : project_(project), tagNameForm_(project.tagNameMode()) {}

AddressField* AddressFieldFactory::create(QWidget* parent) const {
    if (tagNameForm_) return new TagNameList(applicableTagMap(project_), parent);
    return new AddressLineEdit(parent);
}

}  // namespace kalvo::editors
