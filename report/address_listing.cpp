/*
 * Gathers one panel's PLC addresses as ready-made texts for the view and the printout.
 * addressListing() takes the project and PLC names, then the panel-level items, then a row for
 * each address held by a message, with the helpers appending to the same AddressListing.
 * Panel-level items go into two lists because the view and the printout name them differently and
 * order the password entries differently. Rows and their places are filled side by side, so a
 * row's index also finds its place.
 */
#include "report/address_listing.h"

#include <QString>

#include "model/panel.h"
#include "model/project.h"
#include "model/read_write_tag.h"
#include "model/shown_address.h"
#include "report/report_texts.h"

namespace kalvo::report {
namespace {

namespace texts = report_texts;

std::string shownAddress(const TVyProject& project, const TVyTag& tag) {
    return kalvo::shownAddress(tag, project.tagNameMode());
}

std::string hiddenPassword(const TVyPanel& panel) {
    // A password of 0 counts as none and gives an empty text; any other gives a fixed text, so the
    // number itself does not enter the listing.
    return panel.localPassword() != 0 ? texts::kHiddenPassword : "";
}

// The panel-level items in the view's order, each under the view's name and
// the printout's; the model decides which apply.
void addPanelAddresses(const TVyProject& project, const TVyPanel& panel, AddressListing& listing) {
    auto add = [&](const std::string& viewName, const std::string& printedName,
                   const std::string& address) {
        listing.viewPanelAddresses.push_back({viewName, address});
        listing.printedPanelAddresses.push_back({printedName, address});
    };
    const bool setPoint = panel.isSetPointModel();
    const bool keypad = panel.model() == panel_model::VyDuoP;
    // A set-point model lists one line; otherwise the count becomes 2 or 4, so 1 display line
    // lists 2 and 3 display lines list 4. lineRegisters() must hold that many entries.
    const int lines = setPoint ? 1 : (panel.displayLines() > 2 ? 4 : 2);
    for (int line = 0; line < lines; ++line) {
        add(texts::kViewLineNames[line], QString(texts::kListingLine).arg(line + 1).toStdString(),
            shownAddress(project, panel.lineRegisters()[line]));
    }
    if (!setPoint) {
        add(texts::kViewButtons, texts::kListingButtons,
            shownAddress(project, panel.buttonsLeds().buttonWord()));
        add(texts::kViewLeds, texts::kListingLeds,
            shownAddress(project, panel.buttonsLeds().ledWord()));
    }
    if (keypad) {
        add(texts::kViewAnnunciator, texts::kListingAnnunciator,
            shownAddress(project, panel.annunciatorWord()));
        // The password entries bypass add() because their order differs: the view puts the local
        // password first, the printout the password register.
        listing.viewPanelAddresses.push_back({texts::kViewLocalPassword, hiddenPassword(panel)});
        listing.viewPanelAddresses.push_back(
            {texts::kViewPasswordRegister, shownAddress(project, panel.plcPasswordRegister())});
        listing.printedPanelAddresses.push_back(
            {texts::kListingPasswordRegister, shownAddress(project, panel.plcPasswordRegister())});
        listing.printedPanelAddresses.push_back(
            {texts::kListingLocalPassword, hiddenPassword(panel)});
    }
}

std::string passwordUse(const TVyReadWriteTag& item) {
    if (!item.options().passwordProtected) return texts::kPasswordNone;
    return item.options().localPassword ? texts::kPasswordLocal : texts::kPasswordPlc;
}

void addMessageRows(const TVyProject& project, const TVyPanel& panel, AddressListing& listing) {
    const bool keypad = panel.model() == panel_model::VyDuoP;
    using Field = ProjectPlace::Field;
    const auto& messages = panel.messages();
    for (int index = 0; index < static_cast<int>(messages.size()); ++index) {
        const TVyMessage& message = messages[static_cast<std::size_t>(index)];
        const std::string usedIn =
            message.isPlcMessage() ? std::to_string(message.number()) : texts::kLocalEntry;
        auto add = [&](bool present, const TVyTag& tag, Field field, const char* function,
                       const std::string& password) {
            // Returning before either push keeps rows and rowPlaces the same length. The item
            // number comes from the rows already there, so skipped addresses leave no gap: after 2
            // rows the next is "3".
            if (!present || !tag.hasAddress()) return;
            listing.rows.push_back({std::to_string(listing.rows.size() + 1),
                                    shownAddress(project, tag), usedIn, function, tag.accessText(),
                                    keypad ? password : ""});
            ProjectPlace place;
            place.port = panel.port();
            place.field = field;
            place.messageIndex = index;
            listing.rowPlaces.push_back(place);
        };
        const TVyReadWriteTag& item1 = message.dataItem1();
        add(message.dataItem1Present(), item1, Field::Item1, texts::kFunctionData1,
            passwordUse(item1));
        // The decimal point address is listed only while item 1 itself is present, even if its
        // option is set.
        add(message.dataItem1Present() && item1.options().plcControlledDecimalPoint,
            item1.decimalPointAddress(), Field::Item1DecimalPoint, texts::kFunctionDecimalPoint,
            texts::kPasswordNone);
        add(message.dataItem2Present(), message.dataItem2(), Field::Item2, texts::kFunctionData2,
            texts::kPasswordNone);
        add(message.dataItem3Present(), message.dataItem3(), Field::Item3, texts::kFunctionData3,
            texts::kPasswordNone);
    }
}

// Taking a reference to an array of exactly six makes a heading list of another length fail to
// compile, which keeps the loop in bounds.
AddressRow headings(const char* const (&names)[6]) {
    AddressRow row;
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = names[i];
    return row;
}

}  // namespace

AddressListing addressListing(const TVyProject& project, const TVyPanel& panel) {
    AddressListing listing;
    listing.projectName = project.fileName();
    listing.plcName = project.plc().name;
    addPanelAddresses(project, panel, listing);
    addMessageRows(project, panel, listing);
    return listing;
}

const AddressRow& viewTableHeadings() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const AddressRow row = headings(report_texts::kViewTableHeadings);
    return row;
}

const AddressRow& printedTableHeadings() {
    static const AddressRow row = headings(report_texts::kPrintedTableHeadings);
    return row;
}

}  // namespace kalvo::report
