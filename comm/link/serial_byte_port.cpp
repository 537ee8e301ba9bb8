/*
 * Drives a QSerialPort with blocking calls. open() makes a new port object each time, and the
 * other calls fail unless that object exists and is open. Time-outs are only stored by
 * setTimeouts; write and readByte pass them to Qt's wait functions on each call.
 */
#include "comm/link/serial_byte_port.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSerialPort>
#include <QThread>

#include "comm/link/port_names.h"
#include "comm/link/port_open_failure.h"

namespace kalvo {
namespace {

// Qt SerialPort keeps a socket notifier even in blocking use, and a notifier
// in a thread without an event dispatcher writes warnings on stderr (which
// kalvoctl keeps for the program's own messages). Constructing an event loop
// gives a plain thread its dispatcher.
void ensureEventDispatcher() {
    if (QCoreApplication::instance() != nullptr &&
        QThread::currentThread()->eventDispatcher() == nullptr) {
        // The loop is never run and ends with this block, but the dispatcher made by its
        // constructor stays with the thread.
        QEventLoop givesThisThreadADispatcher;
    }
}

}  // namespace

TVySerialBytePort::TVySerialBytePort() = default;

TVySerialBytePort::~TVySerialBytePort() {
    close();
}

bool TVySerialBytePort::open(const std::string& name) {
    close();
    // Has to come before the QSerialPort is made and opened, since its notifier needs the
    // dispatcher.
    ensureEventDispatcher();
    // Cleared first, so that a successful open does not leave the group of an earlier refusal
    // behind.
    refusedOutsideGroup_.clear();
    const QString device = QString::fromStdString(systemPortName(name));
    port_ = std::make_unique<QSerialPort>();
    port_->setPortName(device);
    if (port_->open(QIODevice::ReadWrite)) return true;
    // port_ stays set but closed after a failed open, which is why the other methods test isOpen()
    // as well as the pointer.
    refusedOutsideGroup_ = groupThatMayUse(device.toStdString());
    return false;
}

std::string TVySerialBytePort::refusedOutsideGroup() const {
    return refusedOutsideGroup_;
}

bool TVySerialBytePort::setTimeouts(const TVyPortTimeouts& timeouts) {
    if (!port_ || !port_->isOpen()) return false;
    timeouts_ = timeouts;
    return true;
}

bool TVySerialBytePort::setLineSettings(std::int32_t speed) {
    if (!port_ || !port_->isOpen()) return false;
    // Stops at the first setting refused. Stop bits and flow control keep Qt's defaults.
    return port_->setBaudRate(speed) && port_->setDataBits(QSerialPort::Data8) &&
           port_->setParity(QSerialPort::NoParity);
}

bool TVySerialBytePort::write(std::span<const std::uint8_t> bytes) {
    if (!port_ || !port_->isOpen()) return false;
    port_->clearError();
    const auto size = static_cast<qint64>(bytes.size());
    if (port_->write(reinterpret_cast<const char*>(bytes.data()), size) != size) return false;
    return port_->waitForBytesWritten(timeouts_.writeMs(bytes.size()));
}

TVyBytePort::ReadResult TVySerialBytePort::readByte(std::uint8_t& byte) {
    if (!port_ || !port_->isOpen()) return ReadResult::Failed;
    if (port_->bytesAvailable() == 0) {
        // error() keeps its last value, so an old error must go before the wait; otherwise the
        // time-out test below could judge by it.
        port_->clearError();
        if (!port_->waitForReadyRead(timeouts_.singleByteReadMs())) {
            return port_->error() == QSerialPort::TimeoutError ? ReadResult::TimedOut
                                                               : ReadResult::Failed;
        }
    }
    char value = 0;
    if (!port_->getChar(&value)) return ReadResult::Failed;
    byte = static_cast<std::uint8_t>(value);
    return ReadResult::Byte;
}

void TVySerialBytePort::close() {
    if (port_ && port_->isOpen()) port_->close();
    port_.reset();
}

}  // namespace kalvo
