/*
 * Binds one DF1 variant to the address grammar interface, so the same code serves each plug-in's
 * syntax.
 */
#pragma once

#include "drivers/abdf1/abdf1_variant.h"
#include "drivers/kit/address_grammar.h"

namespace kalvo::drivers::abdf1 {

class Abdf1Grammar : public AddressGrammar {
  public:
    explicit constexpr Abdf1Grammar(const Abdf1Variant& variant) : variant_(variant) {}

    bool validate(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* text) const override;
    bool rebuild(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* out) const override;

  private:
    // Held by reference: the variant must outlive this object, as the namespace-scope constants
    // do.
    const Abdf1Variant& variant_;
};

}  // namespace kalvo::drivers::abdf1
