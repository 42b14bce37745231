#pragma once

#include <cstdint>
#include <vector>

// One value on one input or output port of a component.
//
// has value: the signal carries a value in the current pass (cleared at fixed
// points of the pass). updated: a value was stored since the last consuming
// read (GetUpdatedValue); clearing the value does not clear it.
class DspSignal {
 public:
  DspSignal() = default;
  DspSignal(const DspSignal&) = default;
  DspSignal& operator=(const DspSignal&) = default;
  virtual ~DspSignal();

  // has value := false; value and updated unchanged.
  void ClearValue();

  // false, and no change, when source is null or has no value; otherwise takes
  // the source value and sets both flags.
  bool CopyValueFrom(const DspSignal* source);

  // false (out untouched) when the signal has no value.
  bool GetValue(double& out) const;

  // Consuming read: false (out untouched) when not updated; otherwise writes the
  // value and clears updated. Does not look at the has-value flag.
  bool GetUpdatedValue(double& out);

  // Stores the value and sets both flags; always true.
  bool SetValue(const double& value);

  int32_t GetTag() const;
  void SetTag(int32_t tag);

 private:
  double value_ = 0.0;
  bool hasValue_ = false;
  bool updated_ = false;
  int32_t tag_ = -1;
};

// The ordered inputs or outputs of one component.
//
// Every index is signed; a negative index or one at or beyond the count is out
// of range, and the operation answers false / null and changes nothing.
class DspSignalBus {
 public:
  DspSignalBus() = default;
  DspSignalBus(const DspSignalBus&) = default;
  DspSignalBus& operator=(const DspSignalBus&) = default;
  virtual ~DspSignalBus();

  // Appends n new signals; nothing for n <= 0.
  void AddSignals(int32_t n);
  int32_t GetSignalCount() const;

  DspSignal* GetSignal(int32_t index);
  const DspSignal* GetSignal(int32_t index) const;

  // false when out of range or source is null; else DspSignal::CopyValueFrom.
  bool SetSignal(int32_t index, const DspSignal* source);

  // true and index written back when in range.
  bool HasSignal(int32_t index, int32_t& out) const;

  void ClearAllValues();
  void ClearValue(int32_t index);

  bool GetValue(int32_t index, double& out) const;
  bool GetUpdatedValue(int32_t index, double& out);
  bool SetValue(int32_t index, const double& value);

  // Writes the tag; true only when it is not -1.
  bool GetSignalTag(int32_t index, int32_t& tag) const;
  bool SetSignalTag(int32_t index, int32_t tag);

  void RemoveAllSignals();
  bool RemoveLastSignal();

 private:
  bool InRange(int32_t index) const {
    return static_cast<uint64_t>(static_cast<int64_t>(index)) < signals_.size();
  }

  std::vector<DspSignal> signals_;
};
