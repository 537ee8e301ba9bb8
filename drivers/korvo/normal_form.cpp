#include "normal_form.h"

#include "korvo_numbers.h"
#include "korvo_tables.h"
#include "korvo_texts.h"

namespace kalvo::drivers::korvo {

std::optional<std::string> normalForm(CDexmor& dexmor, const EncodedAddress& address) {
    if (address.station > kHighestStation) return {};
    std::string text = std::to_string(address.station) + "-";

    const ModbusTable* table = findModbusTable(address.table);
    if (!table) return fail(dexmor, texts::kEncodedBadTable);
    if (!table->holds(address.reg)) return fail(dexmor, texts::kEncodedBadRegister);

    // Registers no name covers (input registers, holding registers above 8192)
    // keep only the station part and index 0.
    if (const NameRow* row = findNameRow(address.table, address.reg)) {
        text += row->name;
        text += std::to_string(row->index(address.reg));
    } else {
        text += "0";
    }
    return text;
}

}  // namespace kalvo::drivers::korvo
