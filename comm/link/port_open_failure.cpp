/*
 * Explains a port that would not open: one function finds the group whose membership would help,
 * and the other turns that group into the message.
 */
#include "comm/link/port_open_failure.h"

#include <QFileDevice>
#include <QFileInfo>

#include "comm/comm_texts.h"
#include "tagmap/fill_in_order.h"

namespace kalvo {

std::string groupThatMayUse(const std::string& device) {
#if defined(__linux__)
    const QFileInfo file(QString::fromStdString(device));
    const auto groupUse = QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    // The group needs both rights, as the link reads and writes. A device with mode 0660 can yield
    // its group; one with 0640 yields nothing, since joining would not allow writing.
    if (file.exists() && !(file.isReadable() && file.isWritable()) &&
        (file.permissions() & groupUse) == groupUse) {
        return file.group().toStdString();
    }
#else
    (void)device;
#endif
    return {};
}

std::string portOpenFailureText(const std::string& refusedGroup) {
    std::string text = comm_texts::kOpenPortFailed;
    if (refusedGroup.empty()) return text;
    // Both marks of the hint name the group.
    return text + '\n' + fillInOrder(comm_texts::kOpenPortGroupHint, {refusedGroup, refusedGroup});
}

}  // namespace kalvo
