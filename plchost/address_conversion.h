#pragma once

#include "address_conversion_log.h"

namespace kalvo {

class TVyPlcManager;
class TVyProject;
class TVyTag;

// Validates one address with the new PLC's plug-in and writes it in that
// PLC's form; an address the plug-in rejects (after its own message) is
// emptied. Every non-empty address gets a log line. False when rejected.
bool convertOneAddress(TVyPlcManager& newPlc, TVyTag& record, ConversionLog& log);

// Every address of every panel; one rejected address does not stop the rest.
ConversionLog convertAllAddresses(TVyPlcManager& newPlc, TVyProject& project);

}  // namespace kalvo
