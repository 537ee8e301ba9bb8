#pragma once

#include <QComboBox>
#include <cstdint>

namespace kalvo::editors {

// The data type list beside an address field of the text panels: entry 0
// "BCD", entry 1 "Binary"; the entry number is the record's value kind.
class CDataTypeComboBox : public QComboBox {
  public:
    explicit CDataTypeComboBox(QWidget* parent = nullptr);

    // Kinds the list does not offer show as "BCD".
    void setValueKind(std::int32_t kind);
    std::int32_t valueKind() const;
};

}  // namespace kalvo::editors
