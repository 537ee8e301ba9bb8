#pragma once

#include "drivers/kit/address_grammar.h"

namespace kalvo::drivers::korvo {

// Korvo address texts: map values and normal forms, both checked as Modbus addresses.
class KorvoGrammar final : public AddressGrammar {
  public:
    bool validate(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* text) const override;
    bool rebuild(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* out) const override;
};

}  // namespace kalvo::drivers::korvo
