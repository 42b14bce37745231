#pragma once

// The Modbus block kinds that both transports build, and the constants they
// share. Each row of MODBUS_BLOCK_KINDS makes one class per transport,
// DspModbusRTU<name> and DspModbusTCP<name>, derived from the transport's
// Read, Write or Status block.
#include <cstdint>

#include "engine/engine.h"

namespace blocks {

// Function codes the blocks create their requests with.
constexpr uint8_t kModbusReadCoils = 1;
constexpr uint8_t kModbusReadDiscreteInputs = 2;
constexpr uint8_t kModbusReadHoldingRegisters = 3;
constexpr uint8_t kModbusReadInputRegisters = 4;
constexpr uint8_t kModbusWriteSingleCoil = 5;
constexpr uint8_t kModbusWriteSingleRegister = 6;

// Parameter defaults.
constexpr int32_t kModbusDefaultSlave = 1;
constexpr int32_t kModbusDefaultPollInterval = 2;  // index into the poll-interval table
constexpr int32_t kModbusDefaultByteOrder = 3;     // words swapped

// What a block's value is. Bit: a coil or discrete input. Word16: one
// register; a read adds the signed parameter, a write takes a trigger input.
// Word32: a register pair; a read adds the data type and byte order parameters.
enum class ModbusFormat : uint8_t { None, Bit, Word16, Word32 };

// Data type parameter of a 32-bit read: how the converted register pair is read.
enum ModbusDataType : int32_t {
  kModbusFloat32 = 0,
  kModbusUnsigned32 = 1,
  kModbusSigned32 = 2,
};

// One row of the list: the request a block creates and the format of its value.
struct ModbusBlockKind {
  uint8_t function;  // 0: the block owns no request
  uint8_t words;
  ModbusFormat format;
};

// name, block role, function code, words, format
#define MODBUS_BLOCK_KINDS(X) \
  X(CoilRead, Read, blocks::kModbusReadCoils, 1, Bit) \
  X(CoilWrite, Write, blocks::kModbusWriteSingleCoil, 1, Bit) \
  X(DiscreteInput, Read, blocks::kModbusReadDiscreteInputs, 1, Bit) \
  X(InputReg, Read, blocks::kModbusReadInputRegisters, 1, Word16) \
  X(HoldingRegRead, Read, blocks::kModbusReadHoldingRegisters, 1, Word16) \
  X(HoldingRegWrite, Write, blocks::kModbusWriteSingleRegister, 1, Word16) \
  X(DeviceStatus, Status, 0, 0, None) \
  X(InputReg32, Read, blocks::kModbusReadInputRegisters, 2, Word32) \
  X(HoldingRegRead32, Read, blocks::kModbusReadHoldingRegisters, 2, Word32)

// Appends the format parameters of a read block, after its poll interval:
// signed (Word16), or data type and byte order (Word32).
inline void ModbusKindAddFormatParameters(DspComponent& block, ModbusFormat format) {
  if (format == ModbusFormat::Word16) {
    block.AddParameter(DspParameter(DspParameterType::Int, 0));
  } else if (format == ModbusFormat::Word32) {
    block.AddParameter(DspParameter(DspParameterType::Int, kModbusFloat32));
    block.AddParameter(DspParameter(DspParameterType::Int, kModbusDefaultByteOrder));
  }
}

}  // namespace blocks
