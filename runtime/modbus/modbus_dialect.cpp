/*
 * Recognises the Modbus plug-in behind a project by the two codes at the head of its attribute
 * bytes; the reachability check rests on that same lookup, so the two cannot disagree.
 */
#include "runtime/modbus/modbus_dialect.h"

#include "drivers/korvo/korvo_codes.h"
#include "drivers/tavlin/tavlin_codes.h"
#include "model/project_plc.h"
#include "runtime/modbus/modbus_texts.h"
#include "tagmap/fill_in_order.h"

namespace kalvo {
namespace {

// Offsets of the plug-in codes an attribute file starts with.
constexpr std::size_t kMfgByte = 0;
constexpr std::size_t kModelByte = 1;

struct DialectCodes {
    std::uint8_t mfg;
    std::uint8_t model;
    ModbusDialect dialect;
};

// A new dialect needs a row here, or its projects count as not reachable over Modbus.
constexpr DialectCodes kDialects[] = {
    {tavlin::kMfgCode, tavlin::kModelCode, ModbusDialect::Tavlin},
    {drivers::korvo::kMfgCode, drivers::korvo::kModelCode, ModbusDialect::Korvo},
};

}  // namespace

std::optional<ModbusDialect> modbusDialectOf(const TVyProjectPlc& plc) {
    // Both code bytes must exist before they are compared, so an array of 0 or 1 bytes has no
    // dialect.
    if (plc.attributes.size() <= kModelByte) return std::nullopt;
    for (const DialectCodes& codes : kDialects) {
        if (plc.attributes[kMfgByte] == codes.mfg && plc.attributes[kModelByte] == codes.model) {
            return codes.dialect;
        }
    }
    return std::nullopt;
}

bool reachableOverModbus(const TVyProjectPlc& plc) {
    return modbusDialectOf(plc).has_value();
}

std::string notModbusText(const TVyProjectPlc& plc) {
    return fillInOrder(modbus_texts::kNotModbus, {plc.name});
}

}  // namespace kalvo
