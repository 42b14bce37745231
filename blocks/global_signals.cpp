#include "blocks/global_signals.h"

namespace blocks {
namespace {

GlobalSignalSlot g_slots[kGlobalSignalSlots];

}  // namespace

uint32_t ClaimGlobalSignal() {
  for (uint32_t i = 0; i < kGlobalSignalSlots; ++i) {
    GlobalSignalSlot& s = g_slots[i];
    if (!s.used) {
      s.name = "Value 1";
      s.valid = false;
      s.used = true;
      return i;
    }
  }
  return kGlobalSignalSlots;
}

void ReleaseGlobalSignal(uint32_t slot) {
  if (slot < kGlobalSignalSlots) g_slots[slot].used = false;
}

void SetGlobalSignalName(uint32_t slot, const std::string& name) {
  if (slot < kGlobalSignalSlots && g_slots[slot].used) g_slots[slot].name = name;
}

void PublishGlobalSignal(uint32_t slot, const double* value) {
  if (slot >= kGlobalSignalSlots) return;
  GlobalSignalSlot& s = g_slots[slot];
  if (value != nullptr) {
    s.value = *value;
    s.valid = true;
  } else {
    s.valid = false;
  }
}

bool FindGlobalSignal(const std::string& name, double& value) {
  for (const GlobalSignalSlot& s : g_slots) {
    if (s.used && s.valid && s.name == name) {
      value = s.value;
      return true;
    }
  }
  return false;
}

void ClearGlobalSignals(bool reset) {
  for (GlobalSignalSlot& s : g_slots) {
    if (reset) {
      s = GlobalSignalSlot();
    } else {
      s.used = false;
      s.valid = false;
    }
  }
}

const GlobalSignalSlot& GetGlobalSignalSlot(uint32_t slot) {
  return g_slots[slot < kGlobalSignalSlots ? slot : 0];
}

}  // namespace blocks
