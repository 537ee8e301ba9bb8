#include "editors/setpoints/setpoint_clipboard.h"

#include "common/user_interaction.h"
#include "common/vy_exception.h"
#include "editors/address_fields/address_store.h"
#include "editors/widgets/clipboard_format.h"
#include "model/message.h"
#include "model/panel.h"

namespace kalvo::editors {
namespace {

QString format() {
    return QString::fromLatin1(kSetPointClipboardFormat);
}

}  // namespace

void copySetPoint(const TVyMessage& message) {
    std::string text;
    message.appendTextForm(text);
    putOnClipboard(format(), QByteArray(text.data(), qsizetype(text.size())));
}

bool clipboardHoldsSetPoint() {
    return clipboardHolds(format());
}

std::optional<TVyMessage> setPointFromClipboard(TVyPanel& panel, UserInteraction& ui) {
    const std::optional<QByteArray> data = clipboardData(format());
    if (!data) return std::nullopt;
    std::string text = data->toStdString();
    TVyMessage message(panel);
    try {
        if (!message.readTextForm(text, ui)) return std::nullopt;
    } catch (const TVyException& error) {
        ui.showError(error.text());
        return std::nullopt;
    }
    return message;
}

void fitPastedSetPoint(TVyMessage& message, bool keepText) {
    constexpr std::size_t kTextLength = 16;
    TVyReadWriteTag& item = message.dataItem1();
    const std::int32_t access = item.options().accessType == access_type::ReadOnly
                                    ? access_type::ReadOnly
                                    : access_type::ReadWrite;
    keepPastedAddressOrClear(item, keepText, access, item.valueKind());
    if (item.options().plcControlledDecimalPoint)
        keepPastedAddressOrClear(item.decimalPointAddress(), keepText, access_type::ReadWrite,
                                 value_kind::BcdWord);
    if (message.text().size() > kTextLength) message.setText(message.text().substr(0, kTextLength));
    message.setPlcMessage(true);
    message.setSetPointValue(true);
    message.setFolder(false);
    message.setLevel(0);
}

}  // namespace kalvo::editors
