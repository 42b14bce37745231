#pragma once

// Time budgets of the script calls, on the device's elapsed-time clock: each
// call has its own, and all calls of one program pass share one, so that a
// pass stays well inside its 100 ms period however many scripts it runs.
#include <cstdint>

namespace blocks {

constexpr uint64_t kLuaBudgetCallUs = 5000;
constexpr uint64_t kLuaBudgetPassUs = 30000;

// Fills the pass budget again; called at the start of every program pass and
// of every program load.
void LuaBudgetBeginPass();

// Starts a call: answers the elapsed-time reading at which it must stop,
// the nearer of its own budget and what is left of the pass's.
uint64_t LuaBudgetBeginCall(uint64_t& startUs);
// Ends a call that started at `startUs`: its time is taken from the pass's budget.
void LuaBudgetEndCall(uint64_t startUs);

// Starts the run of a script's chunk when it is loaded: its own budget only,
// so a script set while the pass has nothing left still starts. Nothing is
// taken from the pass.
uint64_t LuaBudgetBeginLoad(uint64_t& startUs);

// True when the elapsed-time clock has reached `deadlineUs`.
bool LuaBudgetPassed(uint64_t deadlineUs);

}  // namespace blocks
