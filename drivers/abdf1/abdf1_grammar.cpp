/*
 * Turns address text into a descriptor and back by handing each call to a short-lived parser or
 * printer, built from the stored variant and the caller's CDexmor.
 */
#include "drivers/abdf1/abdf1_grammar.h"

#include <optional>

#include "drivers/abdf1/abdf1_address.h"
#include "drivers/abdf1/address_parser.h"
#include "drivers/abdf1/address_printer.h"

namespace kalvo::drivers::abdf1 {

bool Abdf1Grammar::validate(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* text) const {
    const std::optional<Abdf1Address> address = AddressParser(variant_, dexmor).parse(text);
    // An empty result stops here, so storeInDescriptor sees only a fully parsed address.
    return address && storeInDescriptor(*address, info);
}

bool Abdf1Grammar::rebuild(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* out) const {
    return AddressPrinter(variant_, dexmor).print(info, out);
}

}  // namespace kalvo::drivers::abdf1
