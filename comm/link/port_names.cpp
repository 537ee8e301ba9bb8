/*
 * Maps the four fixed COM names to devices and gathers the names a user can pick. The list and the
 * lookup rest on the same table, so a chosen name can go straight to systemPortName.
 */
#include "comm/link/port_names.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <array>
#include <utility>

#include "comm/link/port_registry.h"

namespace kalvo {
namespace {

struct ComPort {
    const char* name;
    const char* device;
};

#ifdef _WIN32
constexpr std::array<ComPort, 4> kComPorts{
    {{"COM1", "COM1"}, {"COM2", "COM2"}, {"COM3", "COM3"}, {"COM4", "COM4"}}};
#else
constexpr std::array<ComPort, 4> kComPorts{{{"COM1", "/dev/ttyS0"},
                                            {"COM2", "/dev/ttyS1"},
                                            {"COM3", "/dev/ttyS2"},
                                            {"COM4", "/dev/ttyS3"}}};
#endif

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The match is exact and case-sensitive; "com1" comes back unchanged.
std::string systemPortName(const std::string& name) {
    for (const ComPort& port : kComPorts) {
        if (name == port.name) return port.device;
    }
    return name;
}

std::vector<std::string> portChoices() {
    std::vector<std::string> choices;
    std::vector<std::string> comDevices;
    for (const ComPort& port : kComPorts) {
        choices.emplace_back(port.name);
        comDevices.emplace_back(port.device);
    }
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef _WIN32
        const std::string name = info.portName().toStdString();
#else
        // The full path is needed here, because systemPortName passes names outside the table on
        // as they are.
        const std::string name = info.systemLocation().toStdString();
#endif
        // On Linux a reported /dev/ttyS0 is dropped because COM1 already stands for it, while
        // /dev/ttyUSB0 is added under its own path.
        if (!contains(comDevices, name) && !contains(choices, name)) choices.push_back(name);
    }
    for (const std::string& peer : TVyPortRegistry::names()) {
        if (!contains(choices, peer)) choices.push_back(peer);
    }
    return choices;
}

}  // namespace kalvo
