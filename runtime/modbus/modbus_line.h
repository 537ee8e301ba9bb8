#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/modbus/line_settings.h"
#include "runtime/modbus/modbus_target.h"

typedef struct _modbus modbus_t;

namespace kalvo {

class LineRelay;

// How one request ended.
struct ModbusOutcome {
    enum class Kind { Done, Exception, NoAnswer };
    Kind kind = Kind::Done;
    int exceptionCode = 0;  // with Exception

    bool done() const { return kind == Kind::Done; }
};

// The serial line to the PLC, a Modbus RTU master on libmodbus: libmodbus
// frames, checks and times every request. One thread uses it, except for
// interrupt().
class ModbusLine {
  public:
    // Opens `port` ("COM1".."COM4" or a device path) with `settings`;
    // nothing, and the transfers' port-open message in `error`, when it
    // would not open.
    static std::unique_ptr<ModbusLine> open(const std::string& port,
                                            const ModbusLineSettings& settings, std::string& error);
    ~ModbusLine();
    ModbusLine(const ModbusLine&) = delete;
    ModbusLine& operator=(const ModbusLine&) = delete;

    // Fills `wire` with the span's registers, or one entry of 0 or 1 per bit.
    ModbusOutcome read(const ModbusSpan& span, std::vector<std::uint16_t>& wire);
    // Writes registers (holding registers) or bits (coils) as read() gives them.
    ModbusOutcome write(const ModbusSpan& span, const std::vector<std::uint16_t>& wire);
    // One coil alone, so that its neighbours in the same word stay the PLC's.
    ModbusOutcome writeCoil(int slave, std::uint16_t address, bool on);

    // From any thread: the request under way ends at once, and every later
    // one fails, so the thread using the line can stop.
    void interrupt();

  private:
    ModbusLine(modbus_t* context, int device, std::unique_ptr<LineRelay> relay);
    bool begin(int slave);
    ModbusOutcome finish(int result);

    modbus_t* context_;
    int device_;
    std::unique_ptr<LineRelay> relay_;
};

}  // namespace kalvo
