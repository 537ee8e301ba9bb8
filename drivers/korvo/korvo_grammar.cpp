/*
 * Turns an address text into the five-byte block and back. validate converts the text to Modbus
 * form, checks it, tries normalForm on the result and only then fills the descriptor; rebuild runs
 * normalForm on a stored block.
 */
#include "korvo_grammar.h"

#include <cstdlib>
#include <cstring>

#include "korvo_numbers.h"
#include "korvo_tables.h"
#include "korvo_texts.h"
#include "modbus_check.h"
#include "modbus_text.h"
#include "normal_form.h"

namespace kalvo::drivers::korvo {

bool KorvoGrammar::validate(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* text) const {
    if (!text) return false;
    const auto modbus = toModbusText(dexmor, text);
    if (!modbus) return false;
    const auto address = checkModbusText(dexmor, *modbus);
    if (!address) return false;
    // Rebuilt before the descriptor is touched, so a failure leaves it as it was.
    if (!normalForm(dexmor, *address)) {
        fail(dexmor, texts::kRebuildTestFailed);
        return false;
    }

    // Comes from malloc and passes to the descriptor, so whoever releases it must use free.
    auto* block = static_cast<std::uint8_t*>(std::malloc(EncodedAddress::kLength));
    if (!block) return false;
    address->write(block);
    const ModbusTable& table = kModbusTables[address->table];
    info.encodedAddress = block;
    info.readOnly = table.readOnly ? 1 : 0;
    info.bitAddress = table.bitAddress ? 1 : 0;
    info.valid = 1;
    return true;
}

bool KorvoGrammar::rebuild(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* out) const {
    if (!out) return false;
    out[0] = '\0';
    if (!info.encodedAddress) return false;
    const auto text = normalForm(dexmor, EncodedAddress::read(info.encodedAddress));
    // A text of exactly the buffer size is refused too, since the terminator needs one more byte.
    if (!text || text->size() >= PLC_REBUILD_BUFFER_SIZE) return false;
    std::memcpy(out, text->c_str(), text->size() + 1);
    return true;
}

}  // namespace kalvo::drivers::korvo
