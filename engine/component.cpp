/*
 * Implements the receiving side of the component graph. Wires are stored at the component they
 * feed and point to their source, so Tick pulls values backwards: source outputs are copied into
 * the input bus, and Process turns that bus into the output bus. A new pass needs ResetTick first,
 * since a component that has already ticked returns at once. Parameters live in a separate list,
 * and the parent link is kept in step with the circuit's list through RemoveComponent.
 */
#include "engine/component.h"

#include "engine/circuit.h"

DspComponent::DspComponent() = default;

DspComponent::~DspComponent() {
  // The derived part is already destroyed here, so a virtual call made on this object while it
  // leaves the circuit reaches the base versions.
  if (parent_ != nullptr) parent_->RemoveComponent(this);
  DisconnectAllInputs();
}

void DspComponent::Process(DspSignalBus&, DspSignalBus&) {}

bool DspComponent::ApplyParameter(int32_t, const DspParameter&) { return false; }

void DspComponent::AddInputs(int32_t count) { inputs_.AddSignals(count); }

void DspComponent::AddOutputs(int32_t count) { outputs_.AddSignals(count); }

int32_t DspComponent::GetInputCount() const { return inputs_.GetSignalCount(); }

int32_t DspComponent::GetOutputCount() const { return outputs_.GetSignalCount(); }

uint32_t DspComponent::AddParameter(const DspParameter& param) {
  params_.push_back(param);
  return static_cast<uint32_t>(params_.size() - 1);
}

int32_t DspComponent::GetParameterCount() const { return static_cast<int32_t>(params_.size()); }

const DspParameter* DspComponent::GetParameter(int32_t index) const {
  // Sign extension turns a negative index into a huge unsigned number (-1 becomes
  // 18446744073709551615), so this one comparison rejects both ends.
  if (static_cast<uint64_t>(static_cast<int64_t>(index)) >= params_.size()) return nullptr;
  // Points into the vector, so a later AddParameter may reallocate the storage and leave the
  // pointer dangling.
  return &params_[index];
}

bool DspComponent::GetParameter(int32_t index, DspParameter& out) const {
  const DspParameter* p = GetParameter(index);
  return p != nullptr && out.Assign(*p);
}

// Goes through the virtual hook, so the block decides what to accept. StoreParameter skips the
// hook, which lets an override call it without recursing.
bool DspComponent::SetParameter(int32_t index, const DspParameter& param) { return ApplyParameter(index, param); }

bool DspComponent::StoreParameter(int32_t index, const DspParameter& param) {
  if (static_cast<uint64_t>(static_cast<int64_t>(index)) >= params_.size()) return false;
  return params_[index].Assign(param);
}

void DspComponent::SetId(int16_t id) { id_ = id; }

uint16_t DspComponent::GetId() const { return static_cast<uint16_t>(id_); }

void DspComponent::SetTypeId(uint16_t typeId) { typeId_ = typeId; }

uint16_t DspComponent::GetTypeId() const { return typeId_; }

void DspComponent::SetPosition(uint16_t x, uint16_t y) {
  posX_ = x;
  posY_ = y;
}

uint16_t DspComponent::GetPositionX() const { return posX_; }

uint16_t DspComponent::GetPositionY() const { return posY_; }

void DspComponent::SetName(const std::string& name) { name_ = name; }

std::string DspComponent::GetName() const { return name_; }

DspCircuit* DspComponent::GetParentCircuit() const { return parent_; }

void DspComponent::SetParentCircuit(DspCircuit* parent) {
  // Returning early for the same parent matters: going on would take the component off that
  // circuit's list while it still points there.
  if (parent == parent_ || static_cast<DspComponent*>(parent) == this) return;
  DspCircuit* previous = parent_;
  parent_ = nullptr;
  // With the pointer cleared, the previous circuit erases this component from its list.
  if (previous != nullptr) previous->RemoveComponent(this);
  // Stored last, so whatever the removal does to parent_ cannot overwrite the new value.
  parent_ = parent;
}

bool DspComponent::ConnectInput(DspComponent* source, int16_t sourceOutput, int16_t input) {
  int32_t unused;
  if (source == nullptr || !source->outputs_.HasSignal(sourceOutput, unused) || !inputs_.HasSignal(input, unused)) {
    return false;
  }
  // AddWire's answer is not passed on, so repeating an existing connection also answers true.
  inputWires_.AddWire(source, sourceOutput, input);
  return true;
}

bool DspComponent::DisconnectInput(const DspComponent* source, int16_t sourceOutput, int16_t input) {
  int32_t unused;
  if (source == nullptr || !source->outputs_.HasSignal(sourceOutput, unused) || !inputs_.HasSignal(input, unused)) {
    return false;
  }
  // True means that both ports exist, not that a wire was found between them.
  inputWires_.RemoveWire(source, sourceOutput, input);
  return true;
}

void DspComponent::DisconnectAllInputs() { inputWires_.RemoveAllWires(); }

void DspComponent::DisconnectSource(const DspComponent* source) {
  for (int32_t i = 0; i < inputWires_.GetWireCount();) {
    if (inputWires_.GetWire(i)->source == source) {
      // Erasing moves the next wire into slot i, so i must stay. With sources A, A, B and A to
      // remove, slot 0 is erased twice before B is passed over.
      inputWires_.RemoveWire(i);
    } else {
      ++i;
    }
  }
}

void DspComponent::DisconnectInputIndex(int32_t input) {
  for (int32_t i = 0; i < inputWires_.GetWireCount(); ++i) {
    if (inputWires_.GetWire(i)->targetInput == input) {
      inputWires_.RemoveWire(i);
      // One removal is enough because AddWire keeps at most one wire per input.
      return;
    }
  }
}

const DspWireBus& DspComponent::GetInputWires() const { return inputWires_; }

void DspComponent::Tick() {
  if (ticked_) return;
  // Set before the sources are ticked, so a loop ends here: if A feeds B and B feeds A, B's call
  // back into A returns at once and B reads the outputs A still holds.
  ticked_ = true;
  for (int32_t i = 0; i < inputWires_.GetWireCount(); ++i) {
    // Copy the wire first: the source's tick must not leave us holding a stale pointer.
    const DspWire wire = *inputWires_.GetWire(i);
    wire.source->Tick();
    // If the source output has no value, nothing is copied and the input stays as it was.
    inputs_.SetSignal(wire.targetInput, wire.source->outputs_.GetSignal(wire.sourceOutput));
  }
  // Must come after the pull, because a component in a loop needs these old outputs while the
  // inputs are gathered. Process then starts with no output value set.
  outputs_.ClearAllValues();
  Process(inputs_, outputs_);
}

void DspComponent::ResetTick() {
  // Without this, an input whose source delivers nothing would show the previous pass's value to
  // Process.
  inputs_.ClearAllValues();
  ticked_ = false;
}

bool DspComponent::GetUpdatedOutputValue(int32_t output, double& value) {
  return outputs_.GetUpdatedValue(output, value);
}

bool DspComponent::HasInput(int32_t index, int32_t& out) const { return inputs_.HasSignal(index, out); }

bool DspComponent::HasOutput(int32_t index, int32_t& out) const { return outputs_.HasSignal(index, out); }

const DspSignal* DspComponent::GetOutputSignal(int32_t index) const { return outputs_.GetSignal(index); }

bool DspComponent::SetInputSignal(int32_t index, const DspSignal* signal) { return inputs_.SetSignal(index, signal); }

bool DspComponent::GetOutputTag(int32_t index, int32_t& tag) const { return outputs_.GetSignalTag(index, tag); }

bool DspComponent::GetInputSourceTag(int32_t input, int32_t& tag) const {
  for (int32_t i = 0; i < inputWires_.GetWireCount(); ++i) {
    const DspWire* wire = inputWires_.GetWire(i);
    // Follows the wire back to the source's output port; an unconnected input answers false.
    if (wire->targetInput == input) return wire->source->GetOutputTag(wire->sourceOutput, tag);
  }
  return false;
}

bool DspComponent::GetInputTag(int32_t index) const {
  int32_t tag;
  return inputs_.GetSignalTag(index, tag);
}
