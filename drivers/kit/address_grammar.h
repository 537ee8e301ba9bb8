#pragma once

#include "plcapi/plcapi.h"

class CDexmor;

namespace kalvo::drivers {

// One plug-in's address syntax. Both operations report through the given
// CDexmor, whose show-messages member the caller has already set.
class AddressGrammar {
  public:
    virtual ~AddressGrammar() = default;
    // On success fills `info` (allocating the encoded block with malloc) and
    // returns true; on failure shows its message and leaves `info` untouched.
    // `text` is a writable, zero-terminated copy the caller does not reuse.
    virtual bool validate(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* text) const = 0;
    // Writes the canonical text into `out` (PLC_REBUILD_BUFFER_SIZE bytes, set
    // empty first) or shows a message and returns false.
    virtual bool rebuild(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* out) const = 0;
};

}  // namespace kalvo::drivers
