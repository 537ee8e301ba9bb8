#pragma once

#include <memory>

#include "comm/link/byte_port.h"

class QSerialPort;

namespace kalvo {

// A real serial device or a pseudo-terminal's slave, through Qt SerialPort in
// its blocking mode. Needs a QCoreApplication in the process; the port may be
// used from any one thread.
class TVySerialBytePort : public TVyBytePort {
  public:
    TVySerialBytePort();
    ~TVySerialBytePort() override;

    // "COM1".."COM4" name the platform's first four serial devices; any other
    // name (a device path, a pty slave) is used as given.
    bool open(const std::string& name) override;
    bool setTimeouts(const TVyPortTimeouts& timeouts) override;
    bool setLineSettings(std::int32_t speed) override;
    bool write(std::span<const std::uint8_t> bytes) override;
    ReadResult readByte(std::uint8_t& byte) override;
    void close() override;

    std::string refusedOutsideGroup() const override;

  private:
    std::unique_ptr<QSerialPort> port_;
    TVyPortTimeouts timeouts_;
    std::string refusedOutsideGroup_;
};

}  // namespace kalvo
