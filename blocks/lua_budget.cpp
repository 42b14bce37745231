#include "blocks/lua_budget.h"

#include "device/tick.h"

namespace blocks {
namespace {

uint64_t g_passLeftUs = kScriptPassBudgetUs;

}  // namespace

void BeginScriptPass() { g_passLeftUs = kScriptPassBudgetUs; }

uint64_t BeginScriptCall(uint64_t& startUs) {
  startUs = dev_tick_us();
  const uint64_t budget = g_passLeftUs < kScriptCallBudgetUs ? g_passLeftUs : kScriptCallBudgetUs;
  return startUs + budget;
}

uint64_t BeginScriptLoad(uint64_t& startUs) {
  startUs = dev_tick_us();
  return startUs + kScriptCallBudgetUs;
}

void EndScriptCall(uint64_t startUs) {
  const uint64_t spent = dev_tick_us() - startUs;
  g_passLeftUs = spent < g_passLeftUs ? g_passLeftUs - spent : 0;
}

bool ScriptDeadlinePassed(uint64_t deadlineUs) { return dev_tick_us() >= deadlineUs; }

}  // namespace blocks
