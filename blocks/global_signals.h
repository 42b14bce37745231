#pragma once

// The global signal table: 100 named slots through which a publishing block of
// one circuit hands a value to reading blocks anywhere in the program.
#include <cstdint>
#include <string>

namespace blocks {

constexpr uint32_t kGlobalSignalSlots = 100;

struct GlobalSignalSlot {
  bool used = false;   // a publishing block owns the slot
  bool valid = false;  // the owner's input had a value when it last ran
  std::string name;
  double value = 0.0;
};

// Claims the first slot not used, named "Value 1" and not valid; answers its
// index, or kGlobalSignalSlots when all are used.
uint32_t GlobalSignalClaim();
// Frees a claimed slot; valid, name and value stay until it is claimed again.
void GlobalSignalRelease(uint32_t slot);
// Renames a used slot.
void GlobalSignalRename(uint32_t slot, const std::string& name);
// Publishes a value (valid) or its absence (not valid, value kept).
void GlobalSignalPublish(uint32_t slot, const double* value);
// The value of the first used and valid slot whose name matches exactly.
bool GlobalSignalFind(const std::string& name, double& value);
// Clears used and valid of every slot; with names too when reset is set.
void GlobalSignalsClear(bool reset);

const GlobalSignalSlot& GlobalSignalAt(uint32_t slot);

}  // namespace blocks
