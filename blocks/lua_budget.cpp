#include "blocks/lua_budget.h"

#include "device/tick.h"

namespace blocks {
namespace {

uint64_t g_passLeftUs = kLuaBudgetPassUs;

}  // namespace

void LuaBudgetBeginPass() { g_passLeftUs = kLuaBudgetPassUs; }

uint64_t LuaBudgetBeginCall(uint64_t& startUs) {
  startUs = dev_tick_us();
  const uint64_t budget = g_passLeftUs < kLuaBudgetCallUs ? g_passLeftUs : kLuaBudgetCallUs;
  return startUs + budget;
}

uint64_t LuaBudgetBeginLoad(uint64_t& startUs) {
  startUs = dev_tick_us();
  return startUs + kLuaBudgetCallUs;
}

void LuaBudgetEndCall(uint64_t startUs) {
  const uint64_t spent = dev_tick_us() - startUs;
  g_passLeftUs = spent < g_passLeftUs ? g_passLeftUs - spent : 0;
}

bool LuaBudgetPassed(uint64_t deadlineUs) { return dev_tick_us() >= deadlineUs; }

}  // namespace blocks
