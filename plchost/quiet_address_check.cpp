#include "quiet_address_check.h"

namespace kalvo {
namespace {

// The innermost scope; nested quiet checks end where the outermost one does.
thread_local QuietAddressCheck* innermost = nullptr;

}  // namespace

QuietAddressCheck::QuietAddressCheck() : outer_(innermost) {
    innermost = this;
}

QuietAddressCheck::~QuietAddressCheck() {
    innermost = outer_;
}

bool QuietAddressCheck::active() {
    return innermost != nullptr;
}

void QuietAddressCheck::holdBack(const std::string& text) {
    if (innermost) innermost->heldBack_.push_back(text);
}

}  // namespace kalvo
