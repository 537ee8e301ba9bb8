#pragma once

#include "drivers/kit/address_grammar.h"

namespace kalvo::tavlin {

// Koyo notation ([unit-]letters octal-number[/bit]) mapped onto Modbus tables.
class TavlinGrammar : public drivers::AddressGrammar {
  public:
    bool validate(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* text) const override;
    bool rebuild(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* out) const override;
};

}  // namespace kalvo::tavlin
