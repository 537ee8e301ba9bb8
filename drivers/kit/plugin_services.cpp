/*
 * Carries out the plug-in's exported calls on the PluginDefinition it is handed, and keeps no
 * state of its own between them. Address calls check their pointers, build a fresh CDexmor
 * carrying the caller's message setting, and leave the parsing or rebuilding to the plug-in's
 * grammar. Attribute calls build an AttributeFile from the identity and the layout for each
 * request. Display texts go into fixed buffers through copyText and appendText, which cut what
 * does not fit.
 */
#include "drivers/kit/plugin_services.h"

#include <QApplication>
#include <cstring>

#include "dexmor/dexmor.h"
#include "drivers/kit/attribute_dialog.h"
#include "drivers/kit/attribute_file.h"
#include "drivers/kit/kit_texts.h"

namespace kalvo::drivers {
namespace {

// strncpy adds no terminator when the text fills the count, so the last byte is set by hand. With
// size 4, "Korvo" becomes "Kor"; a null text becomes an empty one.
void copyText(char* out, std::size_t size, const char* text) {
    if (size == 0) return;
    std::strncpy(out, text ? text : "", size - 1);
    out[size - 1] = '\0';
}

// Needs out to be terminated already. With 5 characters in a buffer of 8, copyText gets the last 3
// bytes and adds at most 2 characters; a full buffer stays as it is.
void appendText(char* out, std::size_t size, const char* text) {
    const std::size_t used = std::strlen(out);
    if (used + 1 < size) copyText(out + used, size - used, text);
}

QString pathText(const char* path) {
    return path ? QString::fromUtf8(path) : QString();
}

CDexmor dexmorWith(bool showMessages) {
    CDexmor dexmor;
    dexmor.m_bShowMessages = showMessages;
    return dexmor;
}

}  // namespace

// copyText must come first, because the appends look for the terminator it leaves; size must
// therefore be at least 1.
void composeDisplayName(const PluginIdentity& identity, char* out, std::size_t size) {
    copyText(out, size, identity.mfgName);
    appendText(out, size, " ");
    appendText(out, size, identity.modelName);
    appendText(out, size, " ");
    appendText(out, size, identity.protocolName);
    appendText(out, size, identity.revisionSuffix);
}

void fillDetails(const PluginIdentity& identity, PLC_DETAILS& details) {
    // sizeof gives the capacity only while these members are arrays, not pointers.
    composeDisplayName(identity, details.displayName, sizeof details.displayName);
    copyText(details.driverImageName, sizeof details.driverImageName, identity.driverImageName);
    details.mfgCode = identity.mfgCode;
    details.modelCode = identity.modelCode;
    details.protocolCode = identity.protocolCode;
    copyText(details.mfgName, sizeof details.mfgName, identity.mfgName);
    copyText(details.modelName, sizeof details.modelName, identity.modelName);
    copyText(details.protocolName, sizeof details.protocolName, identity.protocolName);
    copyText(details.helpFileName, sizeof details.helpFileName, identity.helpFileName);
    details.addressHelpContext = identity.addressHelpContext;
    details.dialogHelpContext = identity.dialogHelpContext;
    details.encodedAddressLength = identity.encodedAddressLength;
    details.sizeValue2 = identity.sizeValue2;
    details.sizeValue3 = identity.sizeValue3;
    details.sizeValue4 = identity.sizeValue4;
    details.sizeValue5 = identity.sizeValue5;
    details.flag1 = identity.flag1;
    details.flag2 = identity.flag2;
    details.flag3 = identity.flag3;
}

bool validateAddress(const PluginDefinition& plugin, bool showMessages, PLC_ADDRESS_INFO* info,
                     char* text) {
    if (!info || !text) return false;
    CDexmor dexmor = dexmorWith(showMessages);
    return plugin.grammar.validate(dexmor, *info, text);
}

bool rebuildAddress(const PluginDefinition& plugin, bool showMessages, PLC_ADDRESS_INFO* info,
                    char* out) {
    if (!out) return false;
    // Cleared before info is checked, so a refused call leaves an empty text instead of old
    // contents.
    out[0] = '\0';
    if (!info) return false;
    CDexmor dexmor = dexmorWith(showMessages);
    return plugin.grammar.rebuild(dexmor, *info, out);
}

bool attributeFileExists(const PluginDefinition& plugin, const char* path) {
    return AttributeFile(plugin.identity, plugin.attributes).exists(pathText(path));
}

bool attributeFileMatches(const PluginDefinition& plugin, const char* path) {
    return AttributeFile(plugin.identity, plugin.attributes).matches(pathText(path));
}

bool createDefaultAttributeFile(const PluginDefinition& plugin, const char* path) {
    if (!path || !*path) {
        DexmorShowMessage(kit_texts::kAtrSaveFailed, kit_texts::kAtrFileErrorStyle);
        return false;
    }
    return AttributeFile(plugin.identity, plugin.attributes).writeDefaults(pathText(path));
}

bool launchAttributeDialog(const PluginDefinition& plugin, bool showMessages, const char* path) {
    const AttributeFile file(plugin.identity, plugin.attributes);
    const QString filePath = pathText(path);
    // matches is asked only of a file that exists. Defaults are written before the application
    // check, so this step runs even when no dialog can open; the result of the write is not used.
    if (!file.exists(filePath) || !file.matches(filePath)) file.writeDefaults(filePath);
    // Without a widget application there is nothing to show the dialog on.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    const AttributeDialogSpec& spec = plugin.dialog;
    // A null help file or a zero context in the spec falls back to the identity's value.
    AttributeDialog dialog(spec, file, filePath, showMessages,
                           spec.helpFile ? spec.helpFile : plugin.identity.helpFileName,
                           spec.helpContext ? spec.helpContext : plugin.identity.dialogHelpContext);
    dialog.exec();
    return true;
}

}  // namespace kalvo::drivers
