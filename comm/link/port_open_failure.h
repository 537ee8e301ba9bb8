#pragma once

#include <string>

namespace kalvo {

// The group a device belongs to when this user may not use it but could by
// joining that group (Linux gives serial devices to "dialout"); empty when
// the device does not exist, is usable, or joining would not help. Qt, like
// the system, reports a device in use by another program as a permission
// error too, so the file's own permissions decide.
std::string groupThatMayUse(const std::string& device);

// What a port that would not open shows: the link's open error, and on the
// next line the hint to join `refusedGroup` when it is not empty.
std::string portOpenFailureText(const std::string& refusedGroup);

}  // namespace kalvo
