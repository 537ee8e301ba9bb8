#include "editors/system_addresses/system_address_setup.h"

namespace kalvo::editors {

SystemAddressSetup SystemAddressSetup::of(const TVyPanel& panel) {
    // Copy-constructed, not assigned: the copies must answer to the panel's
    // project, whose plug-in checks what the dialog stores in them.
    return SystemAddressSetup{panel.lineRegisters(), panel.plcPasswordRegister(),
                              panel.localPassword(), panel.beeperEnabled()};
}

void SystemAddressSetup::applyTo(TVyPanel& panel) const {
    panel.lineRegisters() = lines;
    panel.plcPasswordRegister() = plcPassword;
    panel.setLocalPassword(localPassword);
    panel.setBeeperEnabled(beeper);
}

}  // namespace kalvo::editors
