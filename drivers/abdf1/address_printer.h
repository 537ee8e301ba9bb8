#pragma once

#include "drivers/abdf1/abdf1_variant.h"
#include "plcapi/plcapi.h"

class CDexmor;

namespace kalvo::drivers::abdf1 {

// Renders an encoded DF1 address in its canonical form (N7:10, B3:4/2, S:5,
// T4:0.ACC, 5-N7:0, I:010/03).
class AddressPrinter {
  public:
    AddressPrinter(const Abdf1Variant& variant, CDexmor& dexmor);

    // Writes into `out` (PLC_REBUILD_BUFFER_SIZE bytes) only on success; shows
    // one message and returns false for a block it cannot render.
    bool print(PLC_ADDRESS_INFO& info, char* out);

  private:
    bool fail(const Message& message);

    const Abdf1Variant& variant_;
    CDexmor& dexmor_;
};

}  // namespace kalvo::drivers::abdf1
