#pragma once

// The 30 circuits of the block program and the blocks in them: made, looked up
// and destroyed here, since the circuits own no block.
#include <cstdint>

class DspCircuit;
class DspComponent;

namespace blocks {

constexpr uint16_t kBlockCircuitCount = 30;

class ProgramCircuits {
 public:
  // The circuit at an index, or null (index 30 or more, or no circuits made).
  DspCircuit* Circuit(uint16_t index) const;

  // Makes a block of the type number, gives it the type and adds it to the
  // circuit under the id. Null for a type number whose class is not available,
  // a circuit that does not exist, or an id already taken in the circuit.
  DspComponent* CreateBlock(uint16_t circuitIndex, uint16_t blockId, uint16_t typeNumber);

  // Destroys the circuits there are, then makes all 30, empty and not in use.
  void Make();

  // Destroys every block and circuit; Circuit answers null afterwards.
  void Destroy();

  // Removes every component of the circuit and destroys it.
  static void DestroyBlocks(DspCircuit& circuit);

 private:
  DspCircuit* circuits_[kBlockCircuitCount] = {};
};

}  // namespace blocks
