/*
 * Pairs each new with one delete: blocks are taken out of their circuit before they are freed,
 * circuits are emptied before they go, and a failed creation gives null and leaves nothing behind.
 */
#include "blocks/program_circuits.h"

#include <cstdint>

#include "blocks/block_factory.h"
#include "engine/engine.h"

namespace blocks {

void ProgramCircuits::DestroyBlocks(DspCircuit& circuit) {
  while (circuit.GetComponentCount() > 0) {
    DspComponent* block = circuit.GetComponent(0);
    circuit.RemoveComponent(block);
    delete block;
  }
}

void ProgramCircuits::Destroy() {
  // Every existing circuit, used or not: the circuits own no block, we do.
  for (DspCircuit*& c : circuits_) {
    if (c == nullptr) continue;
    DestroyBlocks(*c);
    delete c;
    c = nullptr;
  }
}

void ProgramCircuits::Make() {
  Destroy();
  for (DspCircuit*& c : circuits_) c = new DspCircuit();
}

DspCircuit* ProgramCircuits::Circuit(uint16_t index) const {
  return index < kBlockCircuitCount ? circuits_[index] : nullptr;
}

DspComponent* ProgramCircuits::CreateBlock(uint16_t circuitIndex, uint16_t blockId, uint16_t typeNumber) {
  DspCircuit* circuit = Circuit(circuitIndex);
  if (circuit == nullptr) return nullptr;
  DspComponent* block = BlockTypeMake(typeNumber);
  if (block == nullptr) return nullptr;
  // After a refusal no circuit holds the block, so it has to be freed here or it would leak.
  if (!circuit->AddComponent(block, static_cast<int16_t>(blockId))) {
    delete block;
    return nullptr;
  }
  return block;
}

}  // namespace blocks
