#pragma once

// Live monitor and online edit commands, served once per program pass while a
// circuit is selected.
#include <cstdint>

namespace blocks {

// The monitor and the pending edit command, for a selector that is not 0xFFFF.
// Answers false when the pass must end at once with the command left pending.
bool ServeEditWindow(uint16_t selector);

}  // namespace blocks
