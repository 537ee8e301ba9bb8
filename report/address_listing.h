#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/project_place.h"

namespace kalvo {
class TVyPanel;
class TVyProject;
}  // namespace kalvo

namespace kalvo::report {

// One panel-level address: the item's name and its address text.
struct PanelAddress {
    std::string name;
    std::string address;
};

using AddressRow = std::array<std::string, 6>;

// Everything the PLC address database view shows of one panel, so the view,
// its printout and `kalvoctl addresses` tell the same. Texts are 8-bit, as
// the model holds them.
struct AddressListing {
    std::string projectName;
    std::string plcName;
    // The view's top group; the printout names the same items its own way.
    std::vector<PanelAddress> viewPanelAddresses;
    std::vector<PanelAddress> printedPanelAddresses;
    // "ITEM No.", "Address", "Used in Message #", "Function", "Access Type",
    // "Password" for every address a message holds.
    std::vector<AddressRow> rows;
    // Where each row's address stands in the panel.
    std::vector<ProjectPlace> rowPlaces;
};

AddressListing addressListing(const TVyProject& project, const TVyPanel& panel);

// The view's headings of the table and the printout's.
const AddressRow& viewTableHeadings();
const AddressRow& printedTableHeadings();

}  // namespace kalvo::report
