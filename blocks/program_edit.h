#pragma once

// Live monitor and online edit commands, served once per program pass while a
// circuit is selected.
#include <cstdint>

namespace blocks {

class ProgramCircuits;

// The monitor of the selected circuit and the pending edit command, which is
// then cleared; for a selector that is not 0xFFFF.
void ProgramEditServe(ProgramCircuits& circuits, uint16_t selector);

}  // namespace blocks
