#pragma once

#include <cstdint>
#include <vector>

class DspComponent;

// One connection from an output of source to an input of the component that
// holds the wire.
struct DspWire {
  DspComponent* source = nullptr;  // not owned
  int32_t sourceOutput = 0;
  int32_t targetInput = 0;
};

// The wires that feed one component's inputs; at most one wire per input.
class DspWireBus {
 public:
  DspWireBus() = default;
  DspWireBus(const DspWireBus&) = default;
  DspWireBus& operator=(const DspWireBus&) = default;
  virtual ~DspWireBus();

  // false when an identical wire exists or source is null; otherwise replaces
  // any wire to the same target input and appends the new one, true.
  bool AddWire(DspComponent* source, int32_t sourceOutput, int32_t targetInput);

  int32_t GetWireCount() const;
  DspWire* GetWire(int32_t index);
  const DspWire* GetWire(int32_t index) const;

  // Erases the wire at index, keeping the order of the others.
  bool RemoveWire(int32_t index);
  // Erases the first wire equal in all three fields.
  bool RemoveWire(const DspComponent* source, int32_t sourceOutput, int32_t targetInput);
  void RemoveAllWires();

 private:
  bool InRange(int32_t index) const {
    return static_cast<uint64_t>(static_cast<int64_t>(index)) < wires_.size();
  }

  std::vector<DspWire> wires_;
};
