/*
 * Keeps a process-wide map from port names to makers and creates ports from it. Each access to the
 * map holds one mutex, while the makers themselves run outside it.
 */
#include "comm/link/port_registry.h"

#include <map>
#include <mutex>

#include "comm/link/serial_byte_port.h"

namespace kalvo {
namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, TVyPortRegistry::Maker> makers;
};

// Built on first use, so a peer may register from another file's static initialiser whatever the
// order.
Registry& registry() {
    static Registry instance;
    return instance;
}

// Stands in for a peer whose maker gave nothing: it never opens.
class UnopenablePort : public TVyBytePort {
  public:
    bool open(const std::string&) override { return false; }
    bool setTimeouts(const TVyPortTimeouts&) override { return false; }
    bool setLineSettings(std::int32_t) override { return false; }
    bool write(std::span<const std::uint8_t>) override { return false; }
    ReadResult readByte(std::uint8_t&) override { return ReadResult::Failed; }
    void close() override {}
};

}  // namespace

void TVyPortRegistry::add(const std::string& name, Maker maker) {
    std::lock_guard guard(registry().lock);
    registry().makers[name] = std::move(maker);
}

void TVyPortRegistry::remove(const std::string& name) {
    std::lock_guard guard(registry().lock);
    registry().makers.erase(name);
}

// The names come out sorted, as the map keeps them.
std::vector<std::string> TVyPortRegistry::names() {
    std::lock_guard guard(registry().lock);
    std::vector<std::string> result;
    for (const auto& entry : registry().makers) result.push_back(entry.first);
    return result;
}

std::unique_ptr<TVyBytePort> TVyPortRegistry::make(const std::string& name) {
    // The maker is copied so that it can run after the lock is released; one that called back into
    // the registry would otherwise deadlock on the non-recursive mutex.
    Maker maker;
    {
        std::lock_guard guard(registry().lock);
        auto it = registry().makers.find(name);
        if (it != registry().makers.end()) maker = it->second;
    }
    // An empty function registered under a name also ends here and gives a serial port.
    if (!maker) return std::make_unique<TVySerialBytePort>();
    std::unique_ptr<TVyBytePort> port = maker();
    // A registered name does not fall back to a serial device when its maker returns null; the
    // caller gets a port whose open fails.
    if (!port) return std::make_unique<UnopenablePort>();
    return port;
}

}  // namespace kalvo
