/*
 * Keeps the wires of one component in a flat list, in the order they were added, which is also the
 * order in which DspComponent::Tick pulls its sources.
 */
#include "engine/wire.h"

DspWireBus::~DspWireBus() { RemoveAllWires(); }

bool DspWireBus::AddWire(DspComponent* source, int32_t sourceOutput, int32_t targetInput) {
  if (source == nullptr) return false;
  // Checked before any replacement, so adding the same wire again leaves it at its place in the
  // order.
  for (const DspWire& w : wires_) {
    if (w.source == source && w.sourceOutput == sourceOutput && w.targetInput == targetInput) return false;
  }
  for (auto it = wires_.begin(); it != wires_.end(); ++it) {
    if (it->targetInput == targetInput) {
      wires_.erase(it);
      // The erase invalidates the iterator, and no second wire can share this input.
      break;
    }
  }
  wires_.push_back(DspWire{source, sourceOutput, targetInput});
  return true;
}

int32_t DspWireBus::GetWireCount() const { return static_cast<int32_t>(wires_.size()); }

DspWire* DspWireBus::GetWire(int32_t index) { return InRange(index) ? &wires_[index] : nullptr; }

const DspWire* DspWireBus::GetWire(int32_t index) const { return InRange(index) ? &wires_[index] : nullptr; }

bool DspWireBus::RemoveWire(int32_t index) {
  if (!InRange(index)) return false;
  // Later wires move down by one index, which loops that remove by index must allow for.
  wires_.erase(wires_.begin() + index);
  return true;
}

bool DspWireBus::RemoveWire(const DspComponent* source, int32_t sourceOutput, int32_t targetInput) {
  for (auto it = wires_.begin(); it != wires_.end(); ++it) {
    if (it->source == source && it->sourceOutput == sourceOutput && it->targetInput == targetInput) {
      wires_.erase(it);
      return true;
    }
  }
  return false;
}

void DspWireBus::RemoveAllWires() { wires_.clear(); }
