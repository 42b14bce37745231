#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/parameter.h"
#include "engine/signal.h"
#include "engine/wire.h"

class DspCircuit;

// Base class of every function block and of the circuit.
//
// Evaluation is pull-based: Tick first ticks every component that feeds this
// one, copies their outputs into its inputs, clears its own outputs and runs
// Process. The ticked flag makes each component run once per pass; a wire that
// closes a loop delivers the previous pass's value.
class DspComponent {
 public:
  DspComponent();
  // Leaves its circuit (cutting every wire into and out of it), then drops its
  // own input wires.
  virtual ~DspComponent();

  DspComponent(const DspComponent&) = delete;
  DspComponent& operator=(const DspComponent&) = delete;

  // Computes the outputs from the inputs; the base does nothing.
  virtual void Process(DspSignalBus& inputs, DspSignalBus& outputs);
  // Takes a new parameter value; the base answers false and stores nothing.
  virtual bool ApplyParameter(int32_t index, const DspParameter& param);

  // Ports (sized by block constructors).
  void AddInputs(int32_t count);
  void AddOutputs(int32_t count);
  int32_t GetInputCount() const;
  int32_t GetOutputCount() const;

  // Parameters.
  uint32_t AddParameter(const DspParameter& param);  // answers the new index
  int32_t GetParameterCount() const;
  const DspParameter* GetParameter(int32_t index) const;
  bool GetParameter(int32_t index, DspParameter& out) const;  // by Assign
  bool SetParameter(int32_t index, const DspParameter& param);  // ApplyParameter
  bool StoreParameter(int32_t index, const DspParameter& param);  // Assign, types equal

  // Identity.
  void SetId(int16_t id);
  uint16_t GetId() const;  // low 16 bits; 65535 for a new component
  void SetTypeId(uint16_t typeId);
  uint16_t GetTypeId() const;
  void SetPosition(uint16_t x, uint16_t y);
  uint16_t GetPositionX() const;
  uint16_t GetPositionY() const;
  void SetName(const std::string& name);
  std::string GetName() const;
  DspCircuit* GetParentCircuit() const;
  // Leaves the previous parent (which erases it from its list) and stores the
  // new one; does not add the component to the new parent's list.
  void SetParentCircuit(DspCircuit* parent);

  // Wires into this component.
  bool ConnectInput(DspComponent* source, int16_t sourceOutput, int16_t input);
  bool DisconnectInput(const DspComponent* source, int16_t sourceOutput, int16_t input);
  void DisconnectAllInputs();
  void DisconnectSource(const DspComponent* source);
  void DisconnectInputIndex(int32_t input);
  const DspWireBus& GetInputWires() const;

  // The pass.
  void Tick();
  // Clears every input's value and the ticked flag; outputs keep their values.
  void ResetTick();
  // Consuming read of an output (live monitor).
  bool GetUpdatedOutputValue(int32_t output, double& value);

  // Port queries: true and the index written back when 0 <= index < count.
  bool HasInput(int32_t index, int32_t& out) const;
  bool HasOutput(int32_t index, int32_t& out) const;
  const DspSignal* GetOutputSignal(int32_t index) const;
  bool SetInputSignal(int32_t index, const DspSignal* signal);

  // Tag queries (no tag is ever set, so these answer false in practice).
  bool GetOutputTag(int32_t index, int32_t& tag) const;
  bool GetInputSourceTag(int32_t input, int32_t& tag) const;
  bool GetInputTag(int32_t index) const;

 private:
  DspCircuit* parent_ = nullptr;  // not owned
  DspSignalBus inputs_;
  DspSignalBus outputs_;
  std::vector<DspParameter> params_;
  int32_t id_ = -1;
  uint16_t posX_ = 0;
  uint16_t posY_ = 0;
  uint16_t typeId_ = 0;
  std::string name_;
  DspWireBus inputWires_;
  bool ticked_ = false;
};
