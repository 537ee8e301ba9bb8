#pragma once

#include <string>
#include <vector>

namespace kalvo {

// While one lives on a thread, address checks on that thread say nothing: the
// plug-ins' messages and the host's own address messages are answered with
// their default button instead of being shown, and kept in the innermost
// scope, so that a caller that lists problems itself (a spreadsheet import)
// can tell why an address was refused. For a check whose failure the caller
// handles by itself (a pasted address the PLC rejects is just dropped).
// The plug-ins' own silent exports are no use here: they silence the plug-in
// for as long as it stays loaded.
class QuietAddressCheck {
  public:
    QuietAddressCheck();
    ~QuietAddressCheck();
    QuietAddressCheck(const QuietAddressCheck&) = delete;
    QuietAddressCheck& operator=(const QuietAddressCheck&) = delete;

    static bool active();
    // Keeps a message that was not shown; nothing when no scope is active.
    static void holdBack(const std::string& text);

    // The messages held back in this scope, oldest first.
    const std::vector<std::string>& heldBack() const { return heldBack_; }
    void clearHeldBack() { heldBack_.clear(); }

  private:
    QuietAddressCheck* outer_;
    std::vector<std::string> heldBack_;
};

}  // namespace kalvo
