/*
 * Stores port values together with two independent flags, one for the current pass and one for a
 * reader that polls for news. SetValue and CopyValueFrom raise both; ClearValue drops the first
 * and GetUpdatedValue the second. The bus checks the index and then forwards to the signal, so the
 * signal itself knows nothing of ports.
 */
#include "engine/signal.h"

#include <cstddef>

DspSignal::~DspSignal() = default;

void DspSignal::ClearValue() { hasValue_ = false; }

bool DspSignal::CopyValueFrom(const DspSignal* source) {
  // A source that was cleared but is still marked updated is refused too, and this signal then
  // keeps its old value and flags.
  if (source == nullptr || !source->hasValue_) return false;
  // Only the value travels; the tag of this signal stays as it is.
  value_ = source->value_;
  hasValue_ = true;
  updated_ = true;
  return true;
}

bool DspSignal::GetValue(double& out) const {
  if (!hasValue_) return false;
  out = value_;
  return true;
}

// After SetValue(2.5) and ClearValue, GetValue answers false, yet this still delivers 2.5 once and
// then answers false until the next store.
bool DspSignal::GetUpdatedValue(double& out) {
  if (!updated_) return false;
  out = value_;
  updated_ = false;
  return true;
}

bool DspSignal::SetValue(const double& value) {
  value_ = value;
  hasValue_ = true;
  updated_ = true;
  return true;
}

int32_t DspSignal::GetTag() const { return tag_; }

void DspSignal::SetTag(int32_t tag) { tag_ = tag; }

DspSignalBus::~DspSignalBus() = default;

void DspSignalBus::AddSignals(int32_t n) {
  if (n <= 0) return;
  // Existing signals keep their contents, but growth may move them, so pointers obtained from
  // GetSignal must not be held across this call.
  signals_.resize(signals_.size() + static_cast<std::size_t>(n));
}

int32_t DspSignalBus::GetSignalCount() const { return static_cast<int32_t>(signals_.size()); }

DspSignal* DspSignalBus::GetSignal(int32_t index) { return InRange(index) ? &signals_[index] : nullptr; }

const DspSignal* DspSignalBus::GetSignal(int32_t index) const {
  return InRange(index) ? &signals_[index] : nullptr;
}

bool DspSignalBus::SetSignal(int32_t index, const DspSignal* source) {
  if (!InRange(index) || source == nullptr) return false;
  return signals_[index].CopyValueFrom(source);
}

bool DspSignalBus::HasSignal(int32_t index, int32_t& out) const {
  if (!InRange(index)) return false;
  out = index;
  return true;
}

void DspSignalBus::ClearAllValues() {
  for (DspSignal& s : signals_) s.ClearValue();
}

void DspSignalBus::ClearValue(int32_t index) {
  if (InRange(index)) signals_[index].ClearValue();
}

bool DspSignalBus::GetValue(int32_t index, double& out) const {
  return InRange(index) && signals_[index].GetValue(out);
}

bool DspSignalBus::GetUpdatedValue(int32_t index, double& out) {
  return InRange(index) && signals_[index].GetUpdatedValue(out);
}

bool DspSignalBus::SetValue(int32_t index, const double& value) {
  if (!InRange(index)) return false;
  signals_[index].SetValue(value);
  return true;
}

bool DspSignalBus::GetSignalTag(int32_t index, int32_t& tag) const {
  if (!InRange(index)) return false;
  // Written before the test, so an untagged signal leaves -1 in tag, while an index out of range
  // leaves tag untouched.
  tag = signals_[index].GetTag();
  return tag != -1;
}

bool DspSignalBus::SetSignalTag(int32_t index, int32_t tag) {
  if (!InRange(index)) return false;
  signals_[index].SetTag(tag);
  return true;
}

void DspSignalBus::RemoveAllSignals() { signals_.clear(); }

bool DspSignalBus::RemoveLastSignal() {
  // pop_back on an empty vector is undefined, hence the test.
  if (signals_.empty()) return false;
  signals_.pop_back();
  return true;
}
