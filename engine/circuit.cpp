/*
 * Keeps an ordered list of component pointers, wires them together by id and runs them. Adding
 * sets the component's parent and id; removing cuts its wires, drops it from the list and then
 * clears the parent. Lookups by id or pointer are linear searches that deliver a list index, which
 * changes when components are inserted or removed before it. Wires are made and cut by the target
 * component, while the circuit only resolves the ids.
 */
#include "engine/circuit.h"

DspCircuit::DspCircuit() = default;

// Remaining components are detached, so none keeps a parent pointer to a destroyed circuit.
DspCircuit::~DspCircuit() { RemoveAllComponents(); }

bool DspCircuit::AddComponent(DspComponent* component, int16_t id) {
  int32_t index;
  if (component == nullptr || component == this || component->GetParentCircuit() != nullptr ||
      FindComponent(static_cast<const DspComponent*>(component), index) ||
      FindComponentById(static_cast<uint16_t>(id), index)) {
    return false;
  }
  component->SetParentCircuit(this);
  component->SetId(id);
  // The id doubles as the wanted list position. With three components listed, id 1 is inserted at
  // position 1 and shifts the later ones, while ids 3, 7 and -1 append.
  if (InRange(id)) {
    components_.insert(components_.begin() + id, component);
  } else {
    components_.push_back(component);
  }
  return true;
}

int32_t DspCircuit::GetComponentCount() const { return static_cast<int32_t>(components_.size()); }

DspComponent* DspCircuit::GetComponent(int32_t index) const { return InRange(index) ? components_[index] : nullptr; }

DspComponent* DspCircuit::GetComponentById(uint16_t id) const {
  int32_t index;
  return FindComponentById(id, index) ? components_[index] : nullptr;
}

bool DspCircuit::FindComponent(const DspComponent* component, int32_t& index) const {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i] == component) {
      index = static_cast<int32_t>(i);
      return true;
    }
  }
  return false;
}

bool DspCircuit::FindComponent(DspComponent* component, int32_t& index) {
  // The cast selects the const overload; without it this function would call itself endlessly.
  return FindComponent(static_cast<const DspComponent*>(component), index);
}

bool DspCircuit::FindComponentById(uint16_t id, int32_t& index) const {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->GetId() == id) {
      index = static_cast<int32_t>(i);
      return true;
    }
  }
  return false;
}

void DspCircuit::RemoveComponent(DspComponent* component) {
  int32_t index;
  if (FindComponent(static_cast<const DspComponent*>(component), index)) RemoveComponentAt(index);
}

void DspCircuit::RemoveComponentById(uint16_t id) {
  int32_t index;
  if (FindComponentById(id, index)) RemoveComponentAt(index);
}

void DspCircuit::RemoveComponentAt(int32_t index) {
  if (!InRange(index)) return;
  DspComponent* component = components_[index];
  // Must come before the erase, because it finds the component by its index in the list.
  DisconnectComponentAt(index);
  // Erase the one entry before clearing the parent: SetParentCircuit then finds
  // nothing left to remove here.
  components_.erase(components_.begin() + index);
  // Skipped if the component no longer names this circuit as its parent.
  if (component->GetParentCircuit() == this) component->SetParentCircuit(nullptr);
}

void DspCircuit::RemoveAllComponents() {
  while (!components_.empty()) RemoveComponentAt(0);
}

void DspCircuit::DisconnectComponentAt(int32_t index) {
  if (!InRange(index)) return;
  DspComponent* component = components_[index];
  component->DisconnectAllInputs();
  // The list still contains the component itself, so a wire from its own output to its own input
  // is covered too.
  for (DspComponent* c : components_) c->DisconnectSource(component);
}

bool DspCircuit::ConnectOutputToInput(uint16_t sourceId, int16_t sourceOutput, uint16_t targetId,
                                      int16_t targetInput) {
  DspComponent* source = GetComponentById(sourceId);
  DspComponent* target = GetComponentById(targetId);
  if (source == nullptr || target == nullptr) return false;
  // The target decides whether the output and input numbers are acceptable; its answer is passed
  // on.
  return target->ConnectInput(source, sourceOutput, targetInput);
}

bool DspCircuit::DisconnectOutputFromInput(uint16_t sourceId, int16_t sourceOutput, uint16_t targetId,
                                           int16_t targetInput) {
  DspComponent* source = GetComponentById(sourceId);
  DspComponent* target = GetComponentById(targetId);
  if (source == nullptr || target == nullptr) return false;
  return target->DisconnectInput(source, sourceOutput, targetInput);
}

std::string DspCircuit::GetName() const { return circuitName_; }

void DspCircuit::SetName(const std::string& name) { circuitName_ = name; }

bool DspCircuit::IsUsed() const { return used_; }

void DspCircuit::SetUsed() { used_ = true; }

void DspCircuit::ClearUsed() { used_ = false; }

void DspCircuit::Process(DspSignalBus&, DspSignalBus&) {
  // Resetting starts only after the last Tick, so no component is reset while others in the list
  // still have to run. The count is read again on every pass, and the two bus arguments are not
  // used.
  for (int32_t i = 0; i < GetComponentCount(); ++i) components_[i]->Tick();
  for (int32_t i = 0; i < GetComponentCount(); ++i) components_[i]->ResetTick();
}
