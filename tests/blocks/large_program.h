#pragma once

// A program of chained logic and value blocks, for the speed and allocation checks.
#include <string>

#include "tests/blocks/program_builder.h"

namespace blocktest {

// Each circuit: a user-variable read and a constant feed a chain of gates; the
// chain's end is published as a global signal, read back, held in a flip-flop
// and written to a user variable.
inline ProgramBuilder ChainedProgram(int circuits, int blocksPerCircuit) {
  const uint16_t gates[] = {kAnd, kOr, kXor, kInvert, kCompareGreater, kAnd4, kOr4, kXor8};
  ProgramBuilder p;
  for (int c = 0; c < circuits; ++c) {
    const std::string signal = "Signal " + std::to_string(c);
    p.Circuit(static_cast<uint16_t>(c));
    p.Block(0, kUserVarRead, {Param::Int(static_cast<uint16_t>(c)), Param::Int(0)});
    p.Block(1, kDecimal, {Param::Float(1.0f)});
    const int last = blocksPerCircuit - 1;
    for (int id = 2; id < last - 3; ++id) {
      const uint16_t type = gates[id % 8];
      p.Block(static_cast<uint16_t>(id), type);
      p.Wire(static_cast<uint16_t>(id - 1), 0, static_cast<uint16_t>(id), 0);
      if (type != kInvert) p.Wire(1, 0, static_cast<uint16_t>(id), 1);
    }
    const uint16_t pub = static_cast<uint16_t>(last - 3);
    p.Block(pub, kGlobalInput, {Param::Text(signal)}).Wire(pub - 1, 0, pub, 0);
    p.Block(pub + 1, kGlobalOutput, {Param::Text(signal)});
    p.Block(pub + 2, kFlipFlopRS).Wire(pub + 1, 0, pub + 2, 0).Wire(0, 0, pub + 2, 2);
    p.Block(pub + 3, kUserVarWrite, {Param::Int(static_cast<uint16_t>(50 + c)), Param::Int(0)})
        .Wire(pub + 2, 0, pub + 3, 0);
  }
  return p;
}

}  // namespace blocktest
