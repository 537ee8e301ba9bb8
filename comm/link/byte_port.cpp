/*
 * Holds the out-of-line virtual destructor that lets ports be deleted through the interface.
 */
#include "comm/link/byte_port.h"

namespace kalvo {

TVyBytePort::~TVyBytePort() = default;

}  // namespace kalvo
