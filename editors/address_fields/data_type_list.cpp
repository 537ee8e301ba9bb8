/*
 * Maps value kinds to the two entries; a kind of 2 shows as "BCD" and reads back as 0, not as 2.
 */
#include "editors/address_fields/data_type_list.h"

namespace kalvo::editors {

CDataTypeComboBox::CDataTypeComboBox(QWidget* parent) : QComboBox(parent) {
    addItem(QStringLiteral("BCD"));
    addItem(QStringLiteral("Binary"));
    setCurrentIndex(0);
}

void CDataTypeComboBox::setValueKind(std::int32_t kind) {
    setCurrentIndex(kind == 1 ? 1 : 0);
}

std::int32_t CDataTypeComboBox::valueKind() const {
    return currentIndex() == 1 ? 1 : 0;
}

}  // namespace kalvo::editors
