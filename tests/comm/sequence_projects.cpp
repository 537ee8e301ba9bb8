/*
 * Builds projects for the transfer tests, from an empty one to one that fills a panel's address
 * limit, with a real plug-in judging every address. emptyProject() finds the driver in the catalog
 * and loads it, and the typical and maximal builders then add a panel and fill it. Fixed addresses
 * go in first, because the maximal builder counts them to see how many are left for data items.
 * Projects are handed a pointer to the shared services, so the TestProjects object has to outlive
 * them.
 */
#include "sequence_projects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/install_paths.h"
#include "model/message_markers.h"
#include "plchost/driver_discovery.h"
#include "plchost/plc_manager.h"

namespace kalvo::test {
namespace {

// Also the default value kind of assignAddress(), so calls that name no kind assign a binary word.
constexpr std::int32_t kBinaryWord = 1;
constexpr std::int32_t kBcdWord = 0;

// Cycles through the PLC's addresses; the same address may well serve twice.
class AddressSource {
  public:
    explicit AddressSource(const TestPlc& plc) : plc_(plc) {}
    // Wraps round at the end of the list: with four addresses the fifth call returns the first
    // again. The list must not be empty, since its size is the divisor.
    const std::string& next() { return plc_.addresses[next_++ % plc_.addresses.size()]; }

  private:
    const TestPlc& plc_;
    std::size_t next_ = 0;
};

// The PLC password register counts only while a data item asks for it.
void fillFixedAddresses(TVyPanel& panel, AddressSource& addresses, bool plcPassword) {
    if (!panel.isSetPointModel()) {
        assignAddress(panel.buttonsLeds().ledWord(), addresses.next());
        assignAddress(panel.buttonsLeds().buttonWord(), addresses.next());
        panel.buttonsLeds().ledControl() = {0, 1, 2, 1, 0};
        panel.buttonsLeds().buttonAction() = {2, 1, 0, 0, 1};
    }
    // The register array has kLineRegisterCount entries, so a panel with more display lines gets
    // no register for the rest.
    const int lines = std::min(panel.displayLines(), kLineRegisterCount);
    for (int line = 0; line < lines; ++line) {
        assignAddress(panel.lineRegisters()[line], addresses.next());
    }
    if (panel.model() == panel_model::VyDuoP) {
        assignAddress(panel.annunciatorWord(), addresses.next());
        // typicalProject() passes true because its speed item is password protected and, on this
        // model, does not use the local password. maximalProject() has no such item and passes
        // false.
        if (plcPassword) assignAddress(panel.plcPasswordRegister(), addresses.next());
    }
}

// The number decides the variant, so neighbouring values differ. Number 2 is a binary word with
// limits 2 to 9002, while number 3 is BCD, read-only and limited to 3 to 9003. The largest upper
// limit, 9256 for number 256, still has four digits.
void addSetPointValue(TVyPanel& panel, std::int32_t number, AddressSource& addresses,
                      bool plcDecimalPoint) {
    TVyMessage& message = addMessage(panel, number, "Setpoint " + std::to_string(number), true);
    message.setSetPointValue(true);
    auto& item = message.dataItem1();
    assignAddress(item, addresses.next(), number % 2 == 0 ? kBinaryWord : kBcdWord);
    auto& options = item.options();
    options.rangeGiven = true;
    options.upperLimit = 9000 + number;
    options.lowerLimit = number;
    options.accessType = number % 3 == 0 ? access_type::ReadOnly : access_type::ReadWrite;
    if (plcDecimalPoint) {
        options.plcControlledDecimalPoint = true;
        assignAddress(item.decimalPointAddress(), addresses.next());
    } else {
        // Cycles through 1 to 4: number 3 gives 4 and number 4 gives 1.
        options.fixedDecimalPoint = static_cast<std::uint16_t>(number % 4 + 1);
    }
}

}  // namespace

// The number is taken as given, so callers must keep numbers distinct within a panel.
TVyMessage& addMessage(TVyPanel& panel, std::int32_t number, std::string text, bool plc) {
    TVyMessage& message = panel.addMessage();
    message.setNumber(number);
    message.setText(std::move(text));
    message.setPlcMessage(plc);
    return message;
}

const std::vector<TestPlc>& testPlcs() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid, as AddressSource needs.
    static const std::vector<TestPlc> plcs{
        {"Korvo", 34, 1, {"0-C12", "0-C13", "0-C40", "0-C7"}},
        {"Tavlin", 31, 3, {"V2000", "V1400", "V2001", "V2377"}},
        {"Orvane", 1, 9, {"N7:0", "N7:1", "B3:4", "N7:12"}},
        {"Pellix", 1, 4, {"N7:0", "N7:5", "B3:2", "N7:9"}},
        {"Surrat", 1, 8, {"N7:3", "N7:4", "B3:1", "N7:20"}},
    };
    return plcs;
}

const TestPlc& testPlc(const std::string& plugin) {
    for (const TestPlc& plc : testPlcs()) {
        if (plugin == plc.plugin) return plc;
    }
    // An unknown name throws instead of returning a fallback, so a misspelt plug-in cannot quietly
    // test another one.
    throw std::invalid_argument("no test PLC " + plugin);
}

std::string stageDir() {
    return KALVO_TEST_STAGE_DIR;
}

// Members are initialised in declaration order, so the catalog and ui_ exist before services_
// receives them. The lambda captures this, which ties the services to this object's place in
// memory.
TestProjects::TestProjects(const std::string& installDir)
    : catalog_(discoverDrivers(stageDir() + "/dll/")),
      services_([this]() -> const DriverCatalog& { return catalog_; }, ui_) {
    InstallPaths::setOverride(installDir);
}

TestProjects::~TestProjects() = default;

// No panel is added here; the callers do that.
std::unique_ptr<TVyProject> TestProjects::emptyProject(const TestPlc& plc) {
    auto project = std::make_unique<TVyProject>(&services_);
    const DriverEntry* entry = catalog_.find(plc.mfgCode, plc.modelCode);
    EXPECT_NE(entry, nullptr) << plc.plugin << " is not staged";
    // EXPECT does not stop the function, so this return keeps the null entry from being used
    // below; the project then has no PLC.
    if (!entry) return project;
    project->plc().name = entry->name;
    project->plc().path = entry->path;
    // This manager only serves to read the address length and the default attributes. The project
    // loads its own plug-in in reloadPlugin(), which comes last, once path and attributes are set.
    TVyPlcManager2 manager(entry->path, ui_);
    project->plc().encodedAddressLength = manager.details().encodedAddressLength;
    EXPECT_TRUE(manager.defaultAttributes(project->plc()));
    project->reloadPlugin();
    return project;
}

std::unique_ptr<TVyProject> TestProjects::typicalProject(PANEL_TYPE model, const TestPlc& plc) {
    auto project = emptyProject(plc);
    TVyPanel& panel = project->addPanel(model);
    AddressSource addresses(plc);
    fillFixedAddresses(panel, addresses, true);
    if (panel.isSetPointModel()) {
        // Value 1 is BCD and value 4 binary, both with a fixed decimal point, while value 2 takes
        // its decimal point from the PLC. None is divisible by 3, so all are read-write.
        for (std::int32_t number : {1, 2, 4})
            addSetPointValue(panel, number, addresses, number == 2);
        return project;
    }

    // The runs of \xFF, \xFE and \xFD in these texts go with the first, second and third data
    // items, so text and assigned items must be changed together.
    TVyMessage& speed = addMessage(panel, 1, "Speed \xFF\xFF\xFF\xFF rpm", true);
    assignAddress(speed.dataItem1(), addresses.next());
    auto& speedOptions = speed.dataItem1().options();
    speedOptions.rangeGiven = true;
    speedOptions.upperLimit = 65535;
    speedOptions.lowerLimit = 10;
    speedOptions.passwordProtected = true;
    speedOptions.localPassword = model != panel_model::VyDuoP;

    TVyMessage& temperature = addMessage(panel, 3, "T \xFF\xFF\xFF\xFC \xFE\xFE \xFD", true);
    temperature.dataItem1().options().plcControlledDecimalPoint = true;
    temperature.dataItem1().options().accessType = access_type::ReadOnly;
    assignAddress(temperature.dataItem1(), addresses.next(), kBcdWord);
    assignAddress(temperature.dataItem1().decimalPointAddress(), addresses.next());
    assignAddress(temperature.dataItem2(), addresses.next());
    assignAddress(temperature.dataItem3(), addresses.next(), kBcdWord);

    addMessage(panel, 7, "Plain PLC message", true);
    // One past the highest PLC message, 7. The local messages below count down from 256, well
    // clear of it.
    panel.setFirstLocalMessageNumber(8);

    TVyMessage& folder = addMessage(panel, 256, "Settings", false);
    folder.setFolder(true);
    TVyMessage& pump = addMessage(panel, 255, "Pump \xFF\xFF\xFF", false);
    // Level 1 places this message and the next one under the folder added just before them.
    pump.setLevel(1);
    assignAddress(pump.dataItem1(), addresses.next());
    addMessage(panel, 254, "About", false).setLevel(1);

    panel.setLocalPassword(4321);
    panel.setBeeperEnabled(false);
    return project;
}

std::unique_ptr<TVyProject> TestProjects::maximalProject(PANEL_TYPE model, const TestPlc& plc,
                                                         int messages) {
    auto project = emptyProject(plc);
    TVyPanel& panel = project->addPanel(model);
    AddressSource addresses(plc);
    fillFixedAddresses(panel, addresses, false);
    if (panel.isSetPointModel()) {
        // Each value has its address; the first few a decimal point address too.
        const int extra = kMaxAddressesPerPanel - panel.addressCount() - messages;
        for (int number = 1; number <= messages; ++number) {
            addSetPointValue(panel, number, addresses, number <= extra);
        }
        return project;
    }
    // PLC messages from 1 and six local items numbered 256 down.
    const int plcMessages = messages - 6;
    // Every message uses one address, and what remains goes to second items. If 4 fixed addresses
    // are in use, 256 messages leave 300 - 4 - 256 = 40, so messages 1 to 40 get a second item.
    // Local messages never get one, so in that case at least 151 messages are needed to reach 300.
    const int withSecondItem = kMaxAddressesPerPanel - panel.addressCount() - messages;
    for (int number = 1; number <= plcMessages; ++number) {
        const bool second = number <= withSecondItem;
        TVyMessage& message = addMessage(
            panel, number,
            "M" + std::to_string(number) + " \xFF\xFF\xFF\xFF\xFF" + (second ? " \xFE\xFE" : ""),
            true);
        assignAddress(message.dataItem1(), addresses.next());
        if (second) assignAddress(message.dataItem2(), addresses.next());
    }
    panel.setFirstLocalMessageNumber(plcMessages + 1);
    for (int i = 0; i < messages - plcMessages; ++i) {
        TVyMessage& local =
            addMessage(panel, 256 - i, "L" + std::to_string(i) + " \xFF\xFF", false);
        assignAddress(local.dataItem1(), addresses.next());
    }
    EXPECT_EQ(panel.addressCount(), kMaxAddressesPerPanel);
    return project;
}

// Has a panel but no PLC chosen, and its model is a fixed starting point that is not matched to
// the panel being read.
std::unique_ptr<TVyProject> TestProjects::scratchProject() {
    auto project = std::make_unique<TVyProject>(&services_);
    project->addPanel(panel_model::VyDuo);
    return project;
}

void assignAddress(TVyTag& tag, const std::string& text, std::int32_t valueKind) {
    // Set first, so that the kind is already in place when the address is assigned.
    tag.setValueKind(valueKind);
    EXPECT_TRUE(tag.assignAddress(text, access_type::ReadWrite)) << text;
}

}  // namespace kalvo::test
