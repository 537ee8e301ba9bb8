#pragma once

// Every text the real-PLC memory of a test run shows: on the display's last
// line, in the Test Run window's status, or when a run cannot start.

namespace kalvo::modbus_texts {

// The PLC did not answer in its time-out, or answered what is no Modbus reply.
inline constexpr const char* kPlcNotResponding = "PLC not responding";

// A project whose PLC is not one of the Modbus plug-ins'; %s is the PLC's
// name as the PLC list shows it.
inline constexpr const char* kNotModbus =
    "Test Run on a real PLC speaks Modbus RTU; this project's PLC is %s.";

// The PLC answered with a Modbus exception: its name by exception code.
struct ExceptionName {
    int code;
    const char* text;
};
inline constexpr ExceptionName kExceptionNames[] = {
    {1, "Illegal function"},
    {2, "Illegal data address"},
    {3, "Illegal data value"},
    {4, "Server device failure"},
    {5, "Acknowledge"},
    {6, "Server device busy"},
    {7, "Negative acknowledge"},
    {8, "Memory parity error"},
    {10, "Gateway path unavailable"},
    {11, "Gateway target device failed to respond"},
};

}  // namespace kalvo::modbus_texts
