/*
 * Replaces real PLC drivers in tests with an in-memory table and a plug-in that understands one
 * simple address grammar. Lookups go by (manufacturer, model), while load returns a plug-in for
 * whatever path it is given and opens no file. Both plug-in checks rely on fakeNormalForm, where
 * an empty result means refusal. Texts are logged before they are judged, so refused ones show up
 * in the shared log too. The encoded length is copied into a plug-in at load, so a later
 * setEncodedLength does not reach it.
 */
#include "fake_plc_services.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace kalvo::test {
namespace {

class FakePlugin : public PlcPlugin {
  public:
    FakePlugin(std::shared_ptr<FakePluginLog> log, std::int32_t length)
        : log_(std::move(log)), length_(length) {}

    bool validateAndNormalise(AddressDescriptor& descriptor, std::string& text, std::int32_t,
                              std::int32_t, bool keepText) override {
        // An empty text counts as valid, but it is not logged and the descriptor keeps whatever
        // encoding it had.
        if (text.empty()) return true;
        log_->validations.push_back(text);
        const std::string normal = fakeNormalForm(text);
        if (normal.empty()) return false;
        encode(descriptor, normal);
        // The encoding comes from the normal form either way; keepText only preserves the caller's
        // spelling. "n7:010" then stays as typed while "N7:10" is encoded.
        if (!keepText) text = normal;
        return true;
    }

    bool revalidate(AddressDescriptor& descriptor, const std::string& text, std::int32_t) override {
        if (text.empty()) return true;
        log_->revalidations.push_back(text);
        const std::string normal = fakeNormalForm(text);
        if (normal.empty()) return false;
        encode(descriptor, normal);
        return true;
    }

    std::int32_t encodedAddressLength() override { return length_; }

  private:
    void encode(AddressDescriptor& descriptor, const std::string& normal) {
        std::vector<std::uint8_t> block(static_cast<std::size_t>(length_), 0);
        // The block is zero-filled first, so with length 7 "N7:10" becomes five characters and two
        // zero bytes. A longer form is cut, so addresses sharing their first seven characters
        // encode alike.
        std::memcpy(block.data(), normal.data(), std::min(normal.size(), block.size()));
        descriptor.setEncoded(block);
        descriptor.info().valid = 1;
    }

    std::shared_ptr<FakePluginLog> log_;
    std::int32_t length_;
};

}  // namespace

std::string fakeNormalForm(const std::string& text) {
    // The test is case-sensitive and runs before upper-casing: "bad1" is refused, "Bad1" becomes
    // "BAD1".
    if (text.rfind("bad", 0) == 0) return {};
    std::string normal;
    std::size_t i = 0;
    // The cast matters because isalpha is undefined for negative char values, which bytes above
    // 127 can be.
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
        normal += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
    }
    // Refuses a text with no leading letter ("7:1") and one that is letters only ("N").
    if (normal.empty() || i == text.size()) return {};
    while (i < text.size()) {
        const char c = text[i];
        if (c == ':' || c == '.' || c == ',' || std::isalpha(static_cast<unsigned char>(c))) {
            normal += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            ++i;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return {};
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // Base 10 is explicit so that "010" gives 10, not octal 8. A run too long for long
        // saturates, so different huge numbers can share one normal form.
        normal += std::to_string(std::strtol(text.substr(i, end - i).c_str(), nullptr, 10));
        i = end;
    }
    return normal;
}

FakePlcServices::FakePlcServices() : log_(std::make_shared<FakePluginLog>()) {}

void FakePlcServices::install(std::uint8_t manufacturer, std::uint8_t model, std::string name,
                              std::string path) {
    installed_[{manufacturer, model}] = InstalledPlc{std::move(name), std::move(path)};
}

std::optional<InstalledPlc> FakePlcServices::findInstalled(std::uint8_t manufacturer,
                                                           std::uint8_t model) {
    ++lookups_;
    auto it = installed_.find({manufacturer, model});
    if (it == installed_.end()) return std::nullopt;
    return it->second;
}

std::unique_ptr<PlcPlugin> FakePlcServices::load(const std::string& path) {
    log_->loads.push_back(path);
    // The plug-in shares ownership of the log, so it can still record after this object is gone.
    return std::make_unique<FakePlugin>(log_, encodedLength_);
}

}  // namespace kalvo::test
