/*
 * Looks up rows of the constant Korvo tables by linear search or by index. A miss gives null or
 * -1, and a returned row pointer points into the table itself, so it stays valid for the whole
 * run.
 */
#include "korvo_tables.h"

#include <algorithm>

namespace kalvo::drivers::korvo {

const TagType* findTagType(std::uint32_t number) {
    auto it = std::ranges::find(kTagTypes, number, &TagType::number);
    return it == kTagTypes.end() ? nullptr : &*it;
}

const TagType* findTagType(std::string_view name) {
    auto it = std::ranges::find(kTagTypes, name, &TagType::name);
    return it == kTagTypes.end() ? nullptr : &*it;
}

// Index and digit differ from the third table on: '3' gives 2, '4' gives 3 and '2' gives -1.
int tableOfDigit(char digit) {
    auto it = std::ranges::find(kModbusTables, digit, &ModbusTable::digit);
    return it == kModbusTables.end() ? -1 : static_cast<int>(it - kModbusTables.begin());
}

const ModbusTable* findModbusTable(std::uint32_t table) {
    return table < kModbusTables.size() ? &kModbusTables[table] : nullptr;
}

const NameRow* findNameRow(std::uint32_t table, std::uint32_t reg) {
    auto it = std::ranges::find_if(kNameRows, [&](const NameRow& row) {
        return row.table == table && reg >= row.firstRegister && reg <= row.lastRegister;
    });
    return it == kNameRows.end() ? nullptr : &*it;
}

}  // namespace kalvo::drivers::korvo
