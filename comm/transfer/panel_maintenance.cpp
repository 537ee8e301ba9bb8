/*
 * Runs single exchanges with a panel outside any transfer job. Each opens its own link, sends one
 * command and turns the reply into a result that carries either the answer or a text saying why
 * there is none. The link closes when the function returns, which leaves the port free for the
 * next call.
 */
#include "comm/transfer/panel_maintenance.h"

#include "comm/comm_texts.h"
#include "comm/protocol/error_reply.h"
#include "model/panel_catalog.h"
#include "comm/protocol/panel_replies.h"
#include "comm/protocol/plain_commands.h"
#include "plchost/driver_catalog.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/status_id_reply.h"
#include "comm/protocol/std_reply.h"

namespace kalvo {
namespace {

namespace texts = comm_texts;

// The cast of a null reply gives null too, so no answer and an answer of an unexpected type both
// end in the general text.
std::string failureText(const TVyXResp* reply) {
    if (auto* error = dynamic_cast<const TVyErrorResp*>(reply)) return error->errorText();
    return comm_texts::kUnknownError;
}

}  // namespace

TVyClearOutcome clearPanelMemory(const std::string& portName, std::int32_t speed) {
    // Declared before the link and therefore destroyed after it.
    const TVyPanelReplies replies;
    TVyXComm link(portName, speed, replies);
    if (!link.usable()) return {false, link.errorText()};
    TVyClrMemCmd clear;
    const std::unique_ptr<TVyXResp> reply = link.transact(clear);
    if (auto* ack = dynamic_cast<const TVyStdResp*>(reply.get())) {
        // A panel that refused says why; only status 0 cleared anything.
        if (!ack->succeeded()) return {false, ack->errorText()};
        return {true, texts::kMemoryCleared};
    }
    // Reached when the reply is no standard acknowledgement: an error reply, another type or none
    // at all.
    return {false, failureText(reply.get())};
}

TVyPanelStatus readPanelStatus(const std::string& portName, std::int32_t speed) {
    const TVyPanelReplies replies;
    TVyXComm link(portName, speed, replies);
    if (!link.usable()) return {std::nullopt, link.errorText()};
    TVyStatusIdCmd statusId;
    const std::unique_ptr<TVyXResp> reply = link.transact(statusId);
    if (auto* status = dynamic_cast<const TVyStatusIdResp*>(reply.get())) {
        // The error text stays empty on success; callers tell the cases apart by statusId.
        return {status->statusId(), {}};
    }
    return {std::nullopt, failureText(reply.get())};
}

std::vector<std::pair<std::string, std::string>> panelStatusFields(const TVyStatusId& id,
                                                                   const DriverCatalog& drivers) {
    // Null when no installed driver matches both codes; the driver field is then shown empty while
    // its revision still comes from the panel.
    const DriverEntry* driver = drivers.find(id.plcMfgCode(), id.plcModelCode());
    return {
        {texts::kStatusModelLabel, panelModelName(id.panelModel())},
        {texts::kStatusFirmwareLabel, id.firmwareRevisionText()},
        {texts::kStatusMemoryLabel, id.memorySizeText()},
        {texts::kStatusDriverLabel, driver ? driver->name : std::string{}},
        {texts::kStatusDriverRevisionLabel, id.plcDriverRevisionText()},
    };
}

}  // namespace kalvo
