#include "blocks/global_signals.h"

namespace blocks {
namespace {

// Built on first use, so that loading the library runs no constructor.
using SlotTable = GlobalSignalSlot[kGlobalSignalSlots];

SlotTable& Slots() {
  static SlotTable slots;
  return slots;
}

}  // namespace

uint32_t GlobalSignalClaim() {
  for (uint32_t i = 0; i < kGlobalSignalSlots; ++i) {
    GlobalSignalSlot& s = Slots()[i];
    if (!s.used) {
      s.name = "Value 1";
      s.valid = false;
      s.used = true;
      return i;
    }
  }
  return kGlobalSignalSlots;
}

void GlobalSignalRelease(uint32_t slot) {
  if (slot < kGlobalSignalSlots) Slots()[slot].used = false;
}

void GlobalSignalRename(uint32_t slot, const std::string& name) {
  if (slot < kGlobalSignalSlots && Slots()[slot].used) Slots()[slot].name = name;
}

void GlobalSignalPublish(uint32_t slot, const double* value) {
  if (slot >= kGlobalSignalSlots) return;
  GlobalSignalSlot& s = Slots()[slot];
  if (value != nullptr) {
    s.value = *value;
    s.valid = true;
  } else {
    s.valid = false;
  }
}

bool GlobalSignalFind(const std::string& name, double& value) {
  for (const GlobalSignalSlot& s : Slots()) {
    if (s.used && s.valid && s.name == name) {
      value = s.value;
      return true;
    }
  }
  return false;
}

void GlobalSignalsClear(bool reset) {
  for (GlobalSignalSlot& s : Slots()) {
    if (reset) {
      s = GlobalSignalSlot();
    } else {
      s.used = false;
      s.valid = false;
    }
  }
}

const GlobalSignalSlot& GlobalSignalAt(uint32_t slot) {
  return Slots()[slot < kGlobalSignalSlots ? slot : 0];
}

}  // namespace blocks
