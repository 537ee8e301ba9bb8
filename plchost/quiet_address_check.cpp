#include "quiet_address_check.h"

namespace kalvo {
namespace {

// A depth, so nested quiet checks end where the outermost one does.
thread_local int quietDepth = 0;

}  // namespace

QuietAddressCheck::QuietAddressCheck() {
    ++quietDepth;
}

QuietAddressCheck::~QuietAddressCheck() {
    --quietDepth;
}

bool QuietAddressCheck::active() {
    return quietDepth > 0;
}

}  // namespace kalvo
