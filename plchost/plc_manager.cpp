/*
 * Turns the host's address and settings requests into calls on a plug-in's exports. Each request
 * looks up its export by name and falls back to a neutral result when the library or the export is
 * absent. Address checks pass through the plug-in first and the host's own rules second, and the
 * caller's descriptor changes only when both accept. Attributes travel between host and plug-in as
 * files: the host names a path, the plug-in writes it, and the bytes are read back into the
 * project. The derived manager differs only in owning the library it uses.
 */
#include "plc_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "attribute_file.h"
#include "common/install_paths.h"
#include "common/user_interaction.h"
#include "current_folder.h"
#include "host_texts.h"
#include "plugin_exports.h"
#include "plugin_library.h"
#include "quiet_address_check.h"

namespace kalvo {
namespace {

// Pairs of data type and the kind code passed to ValidatePlc. Type 2 gives 9, while type 1 is not
// listed and gives kOtherKind, 5.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 3> kKindByDataType{{
    {0, 8},
    {2, 9},
    {3, 6},
}};
constexpr std::int32_t kOtherKind = 5;

// The length comes from the plug-in as a signed number. Zero and negative values become 0, since a
// cast of -1 to std::size_t would give the largest possible length.
std::size_t encodedLengthOf(const PLC_DETAILS& details) {
    return details.encodedAddressLength > 0 ? static_cast<std::size_t>(details.encodedAddressLength)
                                            : 0;
}

}  // namespace

std::int32_t validationKind(std::int32_t dataType) {
    for (const auto& [type, kind] : kKindByDataType) {
        if (type == dataType) return kind;
    }
    return kOtherKind;
}

TVyPlcManager::TVyPlcManager(PluginLibrary* library, UserInteraction& ui)
    : library_(library), ui_(ui) {}

bool TVyPlcManager::isLoaded() const {
    return library_ && library_->isLoaded();
}

// The result tells whether the address was accepted, not whether the text was rewritten: a failed
// rebuild still returns true.
bool TVyPlcManager::validateAndNormalise(AddressDescriptor& descriptor, std::string& text,
                                         std::int32_t access, std::int32_t dataType,
                                         bool keepText) {
    if (text.empty()) return true;
    if (!validate(descriptor, text, access, dataType)) return false;
    if (!keepText) {
        // A plug-in that validates an address but cannot write it back has
        // already said so; the typed text is better than none.
        std::string rebuilt = rebuild(descriptor);
        if (!rebuilt.empty()) text = std::move(rebuilt);
    }
    return true;
}

bool TVyPlcManager::validate(AddressDescriptor& descriptor, const std::string& text,
                             std::int32_t access, std::int32_t dataType) {
    // An absent library and an absent export are treated alike, and both end in the P001 message.
    auto validatePlc = isLoaded() ? library_->function<ValidatePlcFn>(PLC_SYM_VALIDATE) : nullptr;
    if (!validatePlc) {
        tell(host_texts::kValidateMissing, MessageIcon::None);
        return false;
    }
    const std::size_t encodedLength = encodedLengthOf(details());

    // The plug-in may write into the text, so it gets its own copy.
    std::vector<char> writable(text.begin(), text.end());
    writable.push_back('\0');
    // Starts as a copy of the current descriptor, so the plug-in sees its present values. The
    // buffer pointer is cleared because it still belongs to the old descriptor; otherwise the
    // free() on the failure path would release that descriptor's memory.
    PLC_ADDRESS_INFO fresh = descriptor.info();
    fresh.encodedAddress = nullptr;

    const bool parsed =
        validatePlc(&fresh, writable.data(), access, validationKind(dataType), 0, 0);
    // The order matters: the host's checks read fields that the plug-in has filled in only when
    // parsing succeeded.
    if (parsed && hostAccepts(fresh, access)) {
        descriptor.adopt(fresh, encodedLength);
        return true;
    }
    // Reached when the plug-in or the host refuses. The plug-in may have allocated a buffer by
    // then, and free() accepts null if it did not.
    std::free(fresh.encodedAddress);
    return false;
}

void TVyPlcManager::tell(const std::string& text, MessageIcon icon) {
    if (QuietAddressCheck::active()) {
        QuietAddressCheck::holdBack(text);
    } else {
        ui_.showError(text, icon);
    }
}

// A bit address is refused first, whatever the access. In readOnly, 0 means no restriction and
// suits every request. Another value passes only if the request is read-only or write-only and
// equals it: a read-only address fails a write-only request, and also any request that is neither
// of the two.
bool TVyPlcManager::hostAccepts(const PLC_ADDRESS_INFO& info, std::int32_t access) {
    if (info.bitAddress == 1) {
        tell(host_texts::kDiscreteNotAllowed, MessageIcon::Stop);
        return false;
    }
    const bool accessMatches = (access == PLC_ACCESS_READ_ONLY || access == PLC_ACCESS_WRITE_ONLY)
                                   ? (info.readOnly == 0 || info.readOnly == access)
                                   : info.readOnly == 0;
    if (!accessMatches) {
        tell(host_texts::kInvalidAccessType, MessageIcon::Stop);
        return false;
    }
    return true;
}

// Unlike validateAndNormalise, this never rewrites the text. An empty text counts as valid and
// leaves the descriptor as it is.
bool TVyPlcManager::validateIfPresent(AddressDescriptor& descriptor, const std::string& text,
                                      std::int32_t access, std::int32_t dataType) {
    if (text.empty()) return true;
    return validate(descriptor, text, access, dataType);
}

std::string TVyPlcManager::rebuild(AddressDescriptor& descriptor) {
    auto rebuildAddress =
        isLoaded() ? library_->function<ReBuildAddressFn>(PLC_SYM_REBUILD) : nullptr;
    if (!rebuildAddress) return {};
    // Both buffers start zeroed and have the size the plug-in interface sets; only the first is
    // read back.
    std::array<char, PLC_REBUILD_BUFFER_SIZE> out{};
    std::array<char, PLC_REBUILD_BUFFER_SIZE> spare{};
    if (!rebuildAddress(&descriptor.info(), out.data(), spare.data())) return {};
    return boundedText(out.data(), out.size());
}

// The plug-in answers with one text of lines, each a name, a tab and a value.
// "Speed\t9600\nParity\tNone" gives the pairs Speed/9600 and Parity/None.
std::vector<std::pair<std::string, std::string>> TVyPlcManager::attributeSettings(
    const std::vector<std::uint8_t>& attributes) {
    auto describe = isLoaded() ? library_->function<DescribeAttributesFn>(
                                     PLC_SYM_DESCRIBE_ATTRIBUTES)
                               : nullptr;
    if (!describe) return {};
    std::vector<char> out(4096);
    if (!describe(attributes.data(), static_cast<std::int32_t>(attributes.size()), out.data(),
                  static_cast<std::int32_t>(out.size()))) {
        return {};
    }
    std::vector<std::pair<std::string, std::string>> settings;
    const std::string text = boundedText(out.data(), out.size());
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack a newline: find() then returns npos, and min() turns that into
        // the end of the text, which also ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        const std::size_t tab = line.find('\t');
        // Splits at the first tab only, so further tabs stay in the value. Lines without a tab are
        // skipped.
        if (tab != std::string::npos) settings.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        start = end + 1;
    }
    return settings;
}

// Asks the plug-in again at each call. Without a library, all fields are zero, so the texts are
// empty and the encoded length is 0.
PLC_DETAILS TVyPlcManager::details() {
    if (isLoaded()) return pluginDetails(*library_);
    PLC_DETAILS empty;
    std::memset(&empty, 0, sizeof empty);
    return empty;
}

std::string TVyPlcManager::driverName() {
    return isLoaded() ? pluginDisplayName(*library_) : "";
}

bool TVyPlcManager::createDefaultAttributeFile(const std::string& path) {
    auto create = isLoaded() ? library_->function<AtrPathFn>(PLC_SYM_ATR_CREATE_DEFAULT) : nullptr;
    return create && create(path.c_str());
}

// plc.attributes is replaced only after the file has been made and read, so a failure leaves the
// old bytes. The scratch file is deleted when its object goes out of scope, on every return.
bool TVyPlcManager::defaultAttributes(TVyProjectPlc& plc) {
    // A file of its own beside temp.atr, never temp.atr itself: another copy
    // of the program (a batch of kalvoctl converts, say) making defaults at
    // the same moment would otherwise hand us its plug-in's bytes.
    const QFileInfo shared(QString::fromStdString(InstallPaths::temporaryAttributeFile()));
    QTemporaryFile scratch(shared.dir().filePath(QStringLiteral("temp-XXXXXX.atr")));
    if (!scratch.open()) return false;
    scratch.close();  // the plug-in writes it by name
    const std::string path = scratch.fileName().toStdString();
    if (!createDefaultAttributeFile(path)) return false;
    auto bytes = readAttributeFile(path);
    if (!bytes) return false;
    plc.attributes = std::move(*bytes);
    return true;
}

// Prefers the PLC_SYM_LAUNCH_KALVO export and tries PLC_SYM_LAUNCH only when the first is absent,
// not when its dialog returns false.
bool TVyPlcManager::runDialog(const std::string& path) {
    if (!isLoaded()) return false;
    auto launch = library_->function<AtrPathFn>(PLC_SYM_LAUNCH_KALVO);
    if (!launch) launch = library_->function<AtrPathFn>(PLC_SYM_LAUNCH);
    return launch && launch(path.c_str());
}

bool TVyPlcManager::settingsDialog(TVyProjectPlc& plc, bool fromButton) {
    // Qt dialogs carry their resources in the plug-in itself, so unlike the
    // folder there is no resource search order to switch.
    std::unique_ptr<CurrentFolderChange> folder;
    if (fromButton) folder = std::make_unique<CurrentFolderChange>(InstallPaths::pluginDir());

    const std::string path = InstallPaths::temporaryAttributeFile();
    // When the project's bytes cannot be handed over, the dialog still runs
    // (on the plug-in's defaults) but what it leaves behind is not ours.
    const bool handedOver = writeAttributeFile(path, plc.attributes);
    if (!runDialog(path) || !handedOver) return false;

    auto bytes = readAttributeFile(path);
    // Identical bytes count as no change, so a dialog confirmed without edits gives the same false
    // as a cancelled one.
    if (!bytes || *bytes == plc.attributes) return false;
    plc.attributes = std::move(*bytes);
    return true;
}

// False means the plug-in names no image; `path` then keeps its old value.
bool TVyPlcManager::driverImagePath(std::string& path) {
    const std::string imageName = boundedText(details().driverImageName, PLC_TEXT_SIZE);
    if (imageName.empty()) return false;
    path = InstallPaths::driverImagePath(imageName);
    return true;
}

bool TVyPlcManager::revalidate(AddressDescriptor& descriptor, const std::string& text,
                               std::int32_t dataType) {
    if (text.empty()) return true;
    return validate(descriptor, text, PLC_ACCESS_READ_ONLY, dataType);
}

// The base class is built before owned_ exists, so it first gets a null library; the body then
// sets the real pointer.
TVyPlcManager2::TVyPlcManager2(const std::string& path, UserInteraction& ui)
    : TVyPlcManager(nullptr, ui), owned_(std::make_unique<PluginLibrary>(path)) {
    library_ = owned_.get();
}

// Defined here because destroying owned_ needs the full PluginLibrary type, which the header only
// declares.
TVyPlcManager2::~TVyPlcManager2() = default;

}  // namespace kalvo
