#pragma once

// The table of block type numbers and the classes behind them.
#include <cstdint>

class DspComponent;

namespace blocks {

using BlockTypeMaker = DspComponent* (*)();

struct BlockTypeEntry {
  uint16_t type;          // block type number stored in the program image
  const char* className;  // class name, for diagnostics and tests
  BlockTypeMaker make;        // null while the class is not available
};

// The table entry of a type number, or null for a number that names no type.
const BlockTypeEntry* BlockTypeFind(uint16_t type);

// All entries, in increasing type number.
const BlockTypeEntry* BlockTypeTable(uint32_t& count);

// A new block of the type with its type number set, not yet in a circuit;
// null when the type is unknown or its class is not available.
DspComponent* BlockTypeMake(uint16_t type);

}  // namespace blocks
