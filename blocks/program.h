#pragma once

// The block program: its circuits of blocks, built from and saved to the image
// in the holding registers, run every 100 ms with the live monitor and the
// online edit commands. The device has one (Program::Device).
#include <cstdint>

#include "blocks/program_circuits.h"

namespace blocks {

class Program {
 public:
  // The device's program.
  static Program& Device();

  // The circuits and their blocks; none while no program is loaded.
  ProgramCircuits& Circuits() { return circuits_; }
  const ProgramCircuits& Circuits() const { return circuits_; }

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

 private:
  ProgramCircuits circuits_;
  uint64_t nextPassMs_ = 0;
  bool monitorActive_ = true;  // the first pass after library load saves the program
  int32_t heapBytesTotal_ = 0;
};

}  // namespace blocks
