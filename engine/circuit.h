#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"

// One network of components with ids unique within it. The list order is the
// processing order. The circuit never destroys a component: removal cuts its
// wires both ways and clears its parent.
class DspCircuit : public DspComponent {
 public:
  DspCircuit();
  // Removes every component (they stay alive, parentless and unwired).
  ~DspCircuit() override;

  // Refuses itself, null, a component with a parent or already listed, and an
  // id already taken. A non-negative id below the count inserts at list
  // position id; any other id appends.
  bool AddComponent(DspComponent* component, int16_t id);

  int32_t GetComponentCount() const;
  DspComponent* GetComponent(int32_t index) const;
  DspComponent* GetComponentById(uint16_t id) const;
  bool FindComponent(const DspComponent* component, int32_t& index) const;
  bool FindComponent(DspComponent* component, int32_t& index);
  bool FindComponentById(uint16_t id, int32_t& index) const;

  void RemoveComponent(DspComponent* component);
  void RemoveComponentById(uint16_t id);
  void RemoveComponentAt(int32_t index);
  void RemoveAllComponents();
  // Cuts every wire into and out of the component at index.
  void DisconnectComponentAt(int32_t index);

  bool ConnectOutputToInput(uint16_t sourceId, int16_t sourceOutput, uint16_t targetId, int16_t targetInput);
  bool DisconnectOutputFromInput(uint16_t sourceId, int16_t sourceOutput, uint16_t targetId,
                                 int16_t targetInput);

  // The circuit name, separate from the component name of the base.
  std::string GetName() const;
  void SetName(const std::string& name);

  bool IsUsed() const;
  void SetUsed();
  void ClearUsed();

  // Ticks every listed component in list order, then resets them all.
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  bool InRange(int32_t index) const {
    return static_cast<uint64_t>(static_cast<int64_t>(index)) < components_.size();
  }

  std::vector<DspComponent*> components_;  // not owned
  std::string circuitName_;
  bool used_ = false;
};
