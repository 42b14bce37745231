#pragma once

// Block program: the 30 circuits, their loading from and saving to the image in
// the holding registers, the 100 ms program pass with the live monitor and the
// online edit commands, and the block factory.
#include <cstdint>

#include "blocks/byte_order.h"

class DspCircuit;
class DspComponent;

constexpr uint16_t kBlockCircuitCount = 30;

// Throws away the running program and builds the circuits from the image words
// (normally &dev_holding_regs[HR_PROGRAM_IMAGE]; at most HR_PROGRAM_IMAGE_WORDS
// words are read). Selects no circuit and clears the pending edit command.
void LoadBlockProgram(const uint16_t* image);

// One processing call: runs a program pass when the millisecond tick has
// reached the previous pass's tick plus 100, then the heap gauge, the monitor
// and at most one edit command.
void TickBlockProgram(uint64_t tick);

// Allocation total in bytes reported by the allocation hook.
void SetHeapUsage(int32_t bytes);
// The heap gauge: the total in percent of 33792 bytes.
int32_t GetHeapUsagePercent();

// Writes every used circuit into the image area. When the program does not fit
// in the area, the area is left as it was.
void SaveBlockProgram();

// Makes a block of the type number, gives it the type and adds it to the
// circuit under the id. Null for a type number whose class is not available,
// a circuit that does not exist, or an id already taken in the circuit.
DspComponent* CreateBlock(uint16_t circuitIndex, uint16_t blockId, uint16_t typeNumber);

// Abort test of the loader; always answers no.
bool IsLoadAborted();

// The circuit at an index, or null (index 30 or more, or no program loaded).
DspCircuit* GetBlockCircuit(uint16_t circuitIndex);

namespace blocks {

// LoadBlockProgram over an image of the given number of words.
void LoadBlockProgramWords(const uint16_t* image, uint32_t words);

// Removes every component of the circuit and destroys it.
void DestroyCircuitBlocks(DspCircuit& circuit);

}  // namespace blocks

// Destroys every block and circuit and returns the manager to its state at
// library load (no program, first pass due at once, monitor flag set, heap
// total 0, no global signal slot used).
void UnloadBlockProgram();
