/*
 * Carries out single Modbus RTU requests through libmodbus and reduces their results to done,
 * exception or no answer. Opening connects libmodbus to the device first and then, where a relay
 * can be made, swaps the relay's descriptor into the context. Each request passes through begin(),
 * which clears old input and selects the slave, and its result through finish(). The destructor
 * undoes the swap before libmodbus closes the device.
 */
#include "runtime/modbus/modbus_line.h"

#include <modbus.h>

#include <cerrno>
#include <cstdint>

#include "comm/link/port_names.h"
#include "comm/link/port_open_failure.h"
#include "runtime/modbus/line_relay.h"

namespace kalvo {
namespace {

constexpr int kDataBits = 8;
constexpr int kFirstException = 1;  // Illegal function
constexpr int kLastException = 11;  // Gateway target device failed to respond

// libmodbus takes a time-out as seconds and microseconds: 2500 ms becomes 2 s and 500000
// microseconds.
std::uint32_t wholeSeconds(std::chrono::milliseconds time) {
    return static_cast<std::uint32_t>(time.count() / 1000);
}
std::uint32_t restInMicroseconds(std::chrono::milliseconds time) {
    return static_cast<std::uint32_t>(time.count() % 1000 * 1000);
}

}  // namespace

std::unique_ptr<ModbusLine> ModbusLine::open(const std::string& port,
                                             const ModbusLineSettings& settings,
                                             std::string& error) {
    const std::string device = systemPortName(port);
    modbus_t* context = modbus_new_rtu(device.c_str(), settings.baud, settings.parity, kDataBits,
                                       settings.stopBits);
    if (context == nullptr) {
        error = portOpenFailureText({});
        return nullptr;
    }
    modbus_set_response_timeout(context, wholeSeconds(settings.timeout),
                                restInMicroseconds(settings.timeout));
    if (modbus_connect(context) == -1) {
        // Nothing is connected at this point, so the context is freed without a close.
        modbus_free(context);
        error = portOpenFailureText(groupThatMayUse(device));
        return nullptr;
    }
    const int fd = modbus_get_socket(context);
    std::unique_ptr<LineRelay> relay = LineRelay::start(fd);
    // Without a relay libmodbus stays on the device itself; requests work the same, but
    // interrupt() then does nothing and a request runs to its time-out.
    if (relay) modbus_set_socket(context, relay->libraryEnd());
    return std::unique_ptr<ModbusLine>(new ModbusLine(context, fd, std::move(relay)));
}

ModbusLine::ModbusLine(modbus_t* context, int device, std::unique_ptr<LineRelay> relay)
    : context_(context), device_(device), relay_(std::move(relay)) {}

ModbusLine::~ModbusLine() {
    // The relay goes first; then libmodbus closes the device it opened and
    // gives it back its old settings.
    relay_.reset();
    // The context still holds the relay's descriptor, closed a moment ago; modbus_close() must be
    // given the device's own again, or the device would stay open.
    modbus_set_socket(context_, device_);
    modbus_close(context_);
    modbus_free(context_);
}

bool ModbusLine::begin(int slave) {
    if (relay_) relay_->dropStaleInput();
    return modbus_set_slave(context_, slave) == 0;
}

// Reads errno, so it must directly follow the libmodbus call. libmodbus reports an exception as
// MODBUS_ENOBASE plus its code: a difference of 2 is exception 2, illegal data address. System
// errors such as a time-out fall below the range, and libmodbus's own errors such as a bad
// checksum start just above 11.
ModbusOutcome ModbusLine::finish(int result) {
    if (result != -1) return {};
    const int code = errno - MODBUS_ENOBASE;
    if (code >= kFirstException && code <= kLastException) {
        return {ModbusOutcome::Kind::Exception, code};
    }
    // A time-out, a bad checksum, an answer from another slave or to
    // another question: all of it is a PLC that does not answer this one.
    return {ModbusOutcome::Kind::NoAnswer, 0};
}

ModbusOutcome ModbusLine::read(const ModbusSpan& span, std::vector<std::uint16_t>& wire) {
    // Sized before the request because libmodbus writes straight into it; after a failure its
    // contents are not values of the PLC.
    wire.assign(span.count, 0);
    if (!begin(span.slave)) return {ModbusOutcome::Kind::NoAnswer, 0};
    switch (span.table) {
        case ModbusTable::HoldingRegisters:
            return finish(modbus_read_registers(context_, span.start, span.count, wire.data()));
        case ModbusTable::InputRegisters:
            return finish(
                modbus_read_input_registers(context_, span.start, span.count, wire.data()));
        case ModbusTable::Coils:
        case ModbusTable::DiscreteInputs: {
            // libmodbus gives one byte per bit, which is widened to one 16-bit entry so that
            // callers handle bits and registers alike.
            std::vector<std::uint8_t> bits(span.count, 0);
            const int result =
                span.table == ModbusTable::Coils
                    ? modbus_read_bits(context_, span.start, span.count, bits.data())
                    : modbus_read_input_bits(context_, span.start, span.count, bits.data());
            wire.assign(bits.begin(), bits.end());
            return finish(result);
        }
    }
    return {ModbusOutcome::Kind::NoAnswer, 0};
}

ModbusOutcome ModbusLine::write(const ModbusSpan& span, const std::vector<std::uint16_t>& wire) {
    // Refused here without using the line, with the code of an illegal function; the size check
    // also keeps the copies below from reading past the end of wire.
    if (!span.writable() || wire.size() < span.count) return {ModbusOutcome::Kind::Exception, 1};
    if (!begin(span.slave)) return {ModbusOutcome::Kind::NoAnswer, 0};
    if (span.table == ModbusTable::HoldingRegisters) {
        // A single register or coil goes out with the Modbus function for one item, more with the
        // function for several.
        return finish(span.count == 1
                          ? modbus_write_register(context_, span.start, wire[0])
                          : modbus_write_registers(context_, span.start, span.count, wire.data()));
    }
    std::vector<std::uint8_t> bits(wire.begin(), wire.begin() + span.count);
    return finish(span.count == 1
                      ? modbus_write_bit(context_, span.start, bits[0])
                      : modbus_write_bits(context_, span.start, span.count, bits.data()));
}

ModbusOutcome ModbusLine::writeCoil(int slave, std::uint16_t address, bool on) {
    if (!begin(slave)) return {ModbusOutcome::Kind::NoAnswer, 0};
    return finish(modbus_write_bit(context_, address, on ? 1 : 0));
}

void ModbusLine::interrupt() {
    if (relay_) relay_->interrupt();
}

}  // namespace kalvo
