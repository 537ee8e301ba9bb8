/*
 * Carries one set-point message over the clipboard under its own format name. Pasting takes two
 * steps: setPointFromClipboard() reads the message as it was copied, and fitPastedSetPoint() then
 * adapts it to the set-point panel.
 */
#include "editors/setpoints/setpoint_clipboard.h"

#include "common/user_interaction.h"
#include "editors/address_fields/address_store.h"
#include "editors/widgets/clipboard_format.h"
#include "editors/widgets/clipboard_message.h"
#include "model/message.h"
#include "model/panel_catalog.h"
#include "model/panel.h"

namespace kalvo::editors {
namespace {

QString format() {
    return QString::fromLatin1(kSetPointClipboardFormat);
}

}  // namespace

void copySetPoint(const TVyMessage& message) {
    putOnClipboard(format(), clipboardMessageBytes(message));
}

bool clipboardHoldsSetPoint() {
    return clipboardHolds(format());
}

std::optional<TVyMessage> setPointFromClipboard(TVyPanel& panel, UserInteraction& ui) {
    const std::optional<QByteArray> data = clipboardData(format());
    if (!data) return std::nullopt;
    // The view borrows the bytes of `data`, which must outlive the call; the explicit size keeps a
    // zero byte from ending them early.
    return readClipboardMessage(std::string_view(data->constData(), std::size_t(data->size())),
                                panel, ui);
}

void fitPastedSetPoint(TVyMessage& message, bool keepText) {
    const auto kTextLength = std::size_t(panelModelInfo(panel_model::VySP).charactersPerLine);
    TVyReadWriteTag& item = message.dataItem1();
    // Every access type but read only becomes read and write, because the display method list
    // offers just these two.
    const std::int32_t access = item.options().accessType == access_type::ReadOnly
                                    ? access_type::ReadOnly
                                    : access_type::ReadWrite;
    keepPastedAddressOrClear(item, keepText, access, item.valueKind());
    // The decimal point address counts only while the PLC controls the point; it is held as a BCD
    // word, as the edit pane stores it.
    if (item.options().plcControlledDecimalPoint)
        keepPastedAddressOrClear(item.decimalPointAddress(), keepText, access_type::ReadWrite,
                                 value_kind::BcdWord);
    // A text of 20 bytes keeps its first 16.
    if (message.text().size() > kTextLength) message.setText(message.text().substr(0, kTextLength));
    message.setPlcMessage(true);
    message.setSetPointValue(true);
    // A copied folder flag or level is overwritten, so neither survives the paste.
    message.setFolder(false);
    message.setLevel(0);
}

}  // namespace kalvo::editors
