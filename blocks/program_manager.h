#pragma once

// Internals shared by the program manager and the monitor and edit commands.
#include <cstdint>

class DspCircuit;

namespace blocks {

// LoadBlockProgram over an image of the given number of words.
void LoadBlockProgramWords(const uint16_t* image, uint32_t words);

// Removes every component of the circuit and destroys it.
void DestroyCircuitBlocks(DspCircuit& circuit);

// The monitor and the pending edit command, for a selector that is not 0xFFFF.
// Answers false when the pass must end at once with the command left pending.
bool ServeEditWindow(uint16_t selector);

}  // namespace blocks
