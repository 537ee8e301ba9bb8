#pragma once

namespace kalvo {

// While one lives on a thread, address checks on that thread say nothing: the
// plug-ins' messages and the host's own address messages are answered with
// their default button instead of being shown. For a check whose failure the
// caller handles by itself (a pasted address the PLC rejects is just dropped).
// The plug-ins' own silent exports are no use here: they silence the plug-in
// for as long as it stays loaded.
class QuietAddressCheck {
  public:
    QuietAddressCheck();
    ~QuietAddressCheck();
    QuietAddressCheck(const QuietAddressCheck&) = delete;
    QuietAddressCheck& operator=(const QuietAddressCheck&) = delete;

    static bool active();
};

}  // namespace kalvo
