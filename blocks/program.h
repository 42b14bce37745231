#pragma once

// The block program: 30 circuits of blocks, built from and saved to the image
// in the holding registers, run every 100 ms with the live monitor and the
// online edit commands. The device has one (Program::Device).
#include <cstdint>

class DspCircuit;
class DspComponent;

namespace blocks {

constexpr uint16_t kBlockCircuitCount = 30;

class Program {
 public:
  // The device's program.
  static Program& Device();

  // The circuit at an index, or null (index 30 or more, or no program loaded).
  DspCircuit* Circuit(uint16_t index) const;

  // Makes a block of the type number, gives it the type and adds it to the
  // circuit under the id. Null for a type number whose class is not available,
  // a circuit that does not exist, or an id already taken in the circuit.
  DspComponent* CreateBlock(uint16_t circuitIndex, uint16_t blockId, uint16_t typeNumber);

  // Throws away the running program and builds the circuits from the image
  // words (normally &dev_holding_regs[HR_PROGRAM_IMAGE]; at most `words`, by
  // default HR_PROGRAM_IMAGE_WORDS, are read). Selects no circuit and clears
  // the pending edit command.
  void Load(const uint16_t* image);
  void Load(const uint16_t* image, uint32_t words);

  // Writes every used circuit into the image area. When the program does not
  // fit in the area, the area is left as it was.
  void Save() const;

  // One processing call: runs a program pass when the millisecond tick has
  // reached the previous pass's tick plus 100, then the heap gauge, the
  // monitor and at most one edit command.
  void Tick(uint64_t tick);

  // Destroys every block and circuit and returns to the state at library load
  // (no program, first pass due at once, monitor flag set, heap total 0, no
  // global signal slot used).
  void Unload();

  // Allocation total in bytes reported by the allocation hook.
  void SetHeapUsage(int32_t bytes) { heapBytesTotal_ = bytes; }
  // The heap gauge: the total in percent of 33792 bytes.
  int32_t HeapUsagePercent() const;

  // Removes every component of the circuit and destroys it.
  static void DestroyBlocks(DspCircuit& circuit);

 private:
  void DestroyCircuits();

  DspCircuit* circuits_[kBlockCircuitCount] = {};
  uint64_t nextPassMs_ = 0;
  bool monitorActive_ = true;  // the first pass after library load saves the program
  int32_t heapBytesTotal_ = 0;
};

}  // namespace blocks
