#include "blocks/lua_block.h"

#include <cstring>
#include <string>

#include <lua.hpp>

#include "blocks/block_convert.h"
#include "blocks/lua_budget.h"
#include "device/clock.h"
#include "device/heap.h"
#include "device/registers.h"

static_assert(sizeof(lua_Number) == sizeof(float) && sizeof(lua_Integer) == 4,
              "the script interpreter is built with 32-bit numbers (LUA_32BITS)");

namespace {

constexpr uint16_t kScriptBlockType = 140;

const char kDefaultScript[] = "function onTimer100ms()\nA1 = E1 * 2\nend\n\nfunction onCreate()\nend";

const char* const kInputNames[DspScriptLuaE8A4::kInputCount] = {"E1", "E2", "E3", "E4",
                                                                 "E5", "E6", "E7", "E8"};
const char* const kOutputNames[DspScriptLuaE8A4::kOutputCount] = {"A1", "A2", "A3", "A4"};

// Every byte of every interpreter goes through here, counted by the heap
// gauge; a size of 0 releases the block and answers null.
void* ScriptHeapResize(void* block, size_t size) { return dev_heap_realloc(block, size); }

// Error value raised when a call has used up a budget; no allocation is
// needed to raise it.
char g_budgetError;

using CallBudget = DspScriptLuaE8A4::CallBudget;

// The state's extra space holds the address of the block that made it.
DspScriptLuaE8A4* BlockOf(lua_State* L) { return *static_cast<DspScriptLuaE8A4**>(lua_getextraspace(L)); }

CallBudget& BudgetOf(lua_State* L) { return BlockOf(L)->GetCallBudget(); }

// Runs every kBudgetCheckInstructions instructions and stops the call once its
// instructions or its time are used up. From then on every instruction raises
// again, so a script that catches the error with pcall cannot go on.
void BudgetHook(lua_State* L, lua_Debug*) {
  CallBudget& budget = BudgetOf(L);
  if (!budget.spent) {
    budget.instructionsLeft -= DspScriptLuaE8A4::kBudgetCheckInstructions;
    if (budget.instructionsLeft > 0 && !blocks::LuaBudgetPassed(budget.deadlineUs)) return;
    budget.spent = true;
    lua_sethook(L, BudgetHook, LUA_MASKCOUNT, 1);
  }
  lua_pushlightuserdata(L, &g_budgetError);
  lua_error(L);
}

// Message handler of xpcall. An error raised by the hook reaches the handler
// with hooks still off, so once the budget is spent the script's handler is
// not run and the error passes unchanged.
int GuardedHandler(lua_State* L) {
  if (BudgetOf(L).spent) return 1;
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  return 1;
}

// xpcall(f, msgh, ...) with the handler wrapped by GuardedHandler.
int GuardedXpcall(lua_State* L) {
  luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_pushvalue(L, 2);
  lua_pushcclosure(L, GuardedHandler, 1);
  lua_replace(L, 2);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// load() for text chunks only: the mode argument is replaced by "t".
int TextOnlyLoad(lua_State* L) {
  if (lua_gettop(L) < 3) lua_settop(L, 3);
  lua_pushliteral(L, "t");
  lua_replace(L, 3);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// setmetatable() refusing finalizers: a __gc metamethod runs with hooks off
// (during a collection or the close of the state), beyond the budget's reach.
int SetMetatableWithoutGc(lua_State* L) {
  if (lua_type(L, 2) == LUA_TTABLE) {
    lua_pushliteral(L, "__gc");
    if (lua_rawget(L, 2) != LUA_TNIL) return luaL_error(L, "__gc metamethods are not supported");
    lua_pop(L, 1);
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

int PushClockByte(lua_State* L, int index) {
  lua_pushnumber(L, static_cast<lua_Number>(dev_clock_bytes()[index]));
  return 1;
}

int SysGetSecond(lua_State* L) { return PushClockByte(L, DEV_CLOCK_SECOND); }
int SysGetMinute(lua_State* L) { return PushClockByte(L, DEV_CLOCK_MINUTE); }
int SysGetHour(lua_State* L) { return PushClockByte(L, DEV_CLOCK_HOUR); }
int SysGetWeekday(lua_State* L) { return PushClockByte(L, DEV_CLOCK_WEEKDAY); }
int SysGetDay(lua_State* L) { return PushClockByte(L, DEV_CLOCK_DAY); }
int SysGetMonth(lua_State* L) { return PushClockByte(L, DEV_CLOCK_MONTH); }
int SysGetYear(lua_State* L) { return PushClockByte(L, DEV_CLOCK_YEAR); }

// User variable n = 1..100 is register n - 1.
bool UserVarIndex(lua_State* L, uint16_t& reg) {
  const lua_Integer n = lua_tointegerx(L, 1, nullptr);
  if (n < 1 || n > 100) return false;
  reg = static_cast<uint16_t>(n - 1);
  return true;
}

// sys_uservar_read(n [, signed]): signed 16-bit unless signed is given as 0.
int SysUserVarRead(lua_State* L) {
  const int args = lua_gettop(L);
  lua_Number result = 0;
  uint16_t reg = 0;
  if ((args == 1 || args == 2) && UserVarIndex(L, reg)) {
    const uint16_t word = dev_registers_user_var_get(reg);
    const bool asSigned = args == 1 || lua_tointegerx(L, 2, nullptr) != 0;
    result = asSigned ? static_cast<lua_Number>(static_cast<int16_t>(word)) : static_cast<lua_Number>(word);
  }
  lua_pushnumber(L, result);
  return 1;
}

// sys_uservar_write(n, value [, flag]): the low 16 bits of value; the flag is
// read and has no effect.
int SysUserVarWrite(lua_State* L) {
  const int args = lua_gettop(L);
  uint16_t reg = 0;
  if ((args == 2 || args == 3) && UserVarIndex(L, reg)) {
    const lua_Integer value = lua_tointegerx(L, 2, nullptr);
    if (args == 3) static_cast<void>(lua_tointegerx(L, 3, nullptr));
    dev_registers_user_var_set(reg, static_cast<uint16_t>(static_cast<uint32_t>(value)));
  }
  return 0;
}

// sys_alias(name, alias).
int SysAlias(lua_State* L) {
  if (lua_gettop(L) < 2) return 0;
  size_t nameLength = 0;
  size_t aliasLength = 0;
  const char* name = lua_tolstring(L, 1, &nameLength);
  const char* alias = lua_tolstring(L, 2, &aliasLength);
  if (name == nullptr || alias == nullptr) return 0;
  DspScriptLuaE8A4* block = blocks::LuaBlockFind(L);
  if (block == nullptr) return 0;
  block->SetAlias(name, alias, aliasLength);
  return 0;
}

struct SysFunction {
  const char* name;
  lua_CFunction function;
};

const SysFunction kSysFunctions[] = {
    {"sys_alias", SysAlias},
    {"sys_get_hour", SysGetHour},
    {"sys_get_minute", SysGetMinute},
    {"sys_get_second", SysGetSecond},
    {"sys_get_weekday", SysGetWeekday},
    {"sys_get_year", SysGetYear},
    {"sys_get_month", SysGetMonth},
    {"sys_get_day", SysGetDay},
    {"sys_uservar_write", SysUserVarWrite},
    {"sys_uservar_read", SysUserVarRead},
    {"sys_uv_write", SysUserVarWrite},
    {"sys_uv_read", SysUserVarRead},
};

DspScriptLuaE8A4* SelfOf(lua_State* L) { return static_cast<DspScriptLuaE8A4*>(lua_touserdata(L, 1)); }

}  // namespace

void* blocks::LuaBlockAlloc(void* ud, void* block, size_t oldSize, size_t newSize) {
  int32_t* total = static_cast<int32_t*>(ud);
  if (block == nullptr) oldSize = 0;  // a type tag, not a size
  if (newSize == 0) {
    ScriptHeapResize(block, 0);
    *total -= static_cast<int32_t>(oldSize);
    return nullptr;
  }
  if (newSize > static_cast<size_t>(DspScriptLuaE8A4::kHeapLimit) ||
      static_cast<int64_t>(*total) + static_cast<int64_t>(newSize) - static_cast<int64_t>(oldSize) >
          DspScriptLuaE8A4::kHeapLimit) {
    return nullptr;
  }
  void* resized = ScriptHeapResize(block, newSize);
  if (resized == nullptr) {
    // The interpreter relies on shrinking never failing: keep the larger block.
    if (block == nullptr || newSize > oldSize) return nullptr;
    resized = block;
  }
  *total += static_cast<int32_t>(newSize) - static_cast<int32_t>(oldSize);
  return resized;
}

DspScriptLuaE8A4* blocks::LuaBlockFind(lua_State* state) {
  if (state == nullptr) return nullptr;
  DspScriptLuaE8A4* block = BlockOf(state);
  if (block == nullptr || block->GetLuaState() != state) return nullptr;
  // A block stands in the program once a circuit holds it under its type number.
  if (block->GetParentCircuit() == nullptr || block->GetTypeId() != kScriptBlockType) return nullptr;
  return block;
}

DspScriptLuaE8A4::DspScriptLuaE8A4() {
  AddInputs(kInputCount);
  AddOutputs(kOutputCount);
  AddParameter(DspParameter(DspParameterType::String, kDefaultScript));  // kScript
  LoadScript(kDefaultScript, sizeof kDefaultScript - 1);
}

DspScriptLuaE8A4::~DspScriptLuaE8A4() {
  scriptOk_ = false;
  CloseState();
}

bool DspScriptLuaE8A4::ApplyParameter(int32_t index, const DspParameter& param) {
  const bool stored = StoreParameter(index, param);
  if (stored && static_cast<uint32_t>(index) == kScript) {
    const std::string* text = param.GetString();
    if (text != nullptr) LoadScript(text->data(), text->size());
  }
  return stored;
}

void DspScriptLuaE8A4::CloseState() {
  if (luaState_ == nullptr) return;
  lua_close(luaState_);
  luaState_ = nullptr;
}

void DspScriptLuaE8A4::StartBudget(bool load) {
  budget_.spent = false;
  budget_.instructionsLeft = kInstructionBudget;
  budget_.load = load;
  budget_.deadlineUs = load ? blocks::LuaBudgetBeginLoad(budget_.startUs) : blocks::LuaBudgetBeginCall(budget_.startUs);
  // With nothing left of the pass, the first instruction stops the call.
  const int every = budget_.deadlineUs > budget_.startUs ? kBudgetCheckInstructions : 1;
  lua_sethook(luaState_, BudgetHook, LUA_MASKCOUNT, every);
}

void DspScriptLuaE8A4::EndBudget() {
  if (!budget_.load) blocks::LuaBudgetEndCall(budget_.startUs);
}

bool DspScriptLuaE8A4::RunProtected(int (*step)(lua_State*), bool load) {
  lua_State* L = luaState_;
  const int top = lua_gettop(L);
  StartBudget(load);
  lua_pushcfunction(L, step);
  lua_pushlightuserdata(L, this);
  const int status = lua_pcall(L, 1, 0, 0);
  EndBudget();
  lua_settop(L, top);
  return status == LUA_OK;
}

int DspScriptLuaE8A4::OpenLibrariesStep(lua_State* L) {
  DspScriptLuaE8A4* self = SelfOf(L);
  luaL_requiref(L, "_G", luaopen_base, 1);
  lua_settop(L, -2);
  // No files of the host, and no unverified bytecode.
  lua_pushnil(L);
  lua_setglobal(L, "dofile");
  lua_pushnil(L);
  lua_setglobal(L, "loadfile");
  lua_getglobal(L, "load");
  lua_pushcclosure(L, TextOnlyLoad, 1);
  lua_setglobal(L, "load");
  lua_getglobal(L, "setmetatable");
  lua_pushcclosure(L, SetMetatableWithoutGc, 1);
  lua_setglobal(L, "setmetatable");
  lua_getglobal(L, "xpcall");
  lua_pushcclosure(L, GuardedXpcall, 1);
  lua_setglobal(L, "xpcall");
  if (self->wantMath_) {
    luaL_requiref(L, "math", luaopen_math, 1);
    lua_settop(L, -2);
  }
  for (const SysFunction& f : kSysFunctions) {
    lua_pushcclosure(L, f.function, 0);
    lua_setglobal(L, f.name);
  }
  return 0;
}

bool DspScriptLuaE8A4::LoadScript(const char* text, size_t length) {
  hasOnTimer100ms_ = false;
  hasOnCreate_ = false;
  scriptOk_ = false;
  std::memset(inputAliases_, 0, sizeof inputAliases_);
  std::memset(outputAliases_, 0, sizeof outputAliases_);
  CloseState();
  allocatedBytes_ = 0;

  lua_State* L = lua_newstate(blocks::LuaBlockAlloc, &allocatedBytes_);
  if (L == nullptr) return false;
  luaState_ = L;
  *static_cast<DspScriptLuaE8A4**>(lua_getextraspace(L)) = this;

  // The text up to its first NUL, as a C string is read.
  const char* nul = text != nullptr ? static_cast<const char*>(std::memchr(text, '\0', length)) : nullptr;
  const std::string script =
      text != nullptr ? std::string(text, nul != nullptr ? static_cast<size_t>(nul - text) : length) : std::string();
  hasOnCreate_ = script.find("onCreate(") != std::string::npos;
  hasOnTimer100ms_ = script.find("onTimer100ms(") != std::string::npos;
  wantMath_ = script.find("math.") != std::string::npos;

  if (!RunProtected(OpenLibrariesStep, true)) return false;

  const int top = lua_gettop(L);
  int status = luaL_loadbufferx(L, script.c_str(), script.size(), script.c_str(), "t");
  if (status == LUA_OK) {
    StartBudget(true);
    status = lua_pcall(L, 0, LUA_MULTRET, 0);
    EndBudget();
  }
  lua_settop(L, top);
  scriptOk_ = status == LUA_OK;
  return scriptOk_;
}

void DspScriptLuaE8A4::PushIoGlobals() {
  lua_State* L = luaState_;
  for (int32_t k = 0; k < kOutputCount; ++k) {
    const lua_Number v = blocks::ToSingle(outputValues_[k]);
    lua_pushnumber(L, v);
    lua_setglobal(L, kOutputNames[k]);
    if (outputAliases_[k][0] != '\0') {
      lua_pushnumber(L, v);
      lua_setglobal(L, outputAliases_[k]);
    }
  }
  for (int32_t k = 0; k < kInputCount; ++k) {
    const lua_Number v = blocks::ToSingle(inputValues_[k]);
    lua_pushnumber(L, v);
    lua_setglobal(L, kInputNames[k]);
    if (inputAliases_[k][0] != '\0') {
      lua_pushnumber(L, v);
      lua_setglobal(L, inputAliases_[k]);
    }
  }
}

void DspScriptLuaE8A4::PullOutputs() {
  lua_State* L = luaState_;
  for (int32_t k = 0; k < kOutputCount; ++k) {
    const char* name = outputAliases_[k][0] != '\0' ? outputAliases_[k] : kOutputNames[k];
    lua_getglobal(L, name);
    int isNumber = 0;
    const lua_Number v = lua_tonumberx(L, -1, &isNumber);
    outputValues_[k] = isNumber ? static_cast<double>(v) : 0.0;
    lua_pop(L, 1);
  }
}

void DspScriptLuaE8A4::SetAlias(const char* name, const char* alias, size_t aliasLength) {
  if (name == nullptr || alias == nullptr || aliasLength >= kAliasSize) return;
  char* slot = nullptr;
  if (name[0] == 'E' && name[1] >= '1' && name[1] <= '8') {
    slot = inputAliases_[name[1] - '1'];
  } else if (name[0] == 'A' && name[1] >= '1' && name[1] <= '4') {
    slot = outputAliases_[name[1] - '1'];
  } else {
    return;
  }
  std::memcpy(slot, alias, aliasLength);
  slot[aliasLength] = '\0';
  PushIoGlobals();
}

int DspScriptLuaE8A4::CallbackStep(lua_State* L) {
  DspScriptLuaE8A4* self = SelfOf(L);
  self->PushIoGlobals();
  lua_getglobal(L, self->pendingCall_);
  lua_call(L, 0, 0);
  self->PullOutputs();
  return 0;
}

int DspScriptLuaE8A4::PullStep(lua_State* L) {
  SelfOf(L)->PullOutputs();
  return 0;
}

bool DspScriptLuaE8A4::CallScriptFunction(const char* name) {
  pendingCall_ = name;
  const bool ok = RunProtected(CallbackStep);
  pendingCall_ = nullptr;
  // An error ends only the call: the outputs are read back all the same.
  if (!ok) RunProtected(PullStep);
  return ok;
}

void DspScriptLuaE8A4::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  if (luaState_ == nullptr || !scriptOk_ || !hasOnTimer100ms_) return;
  for (int32_t k = 0; k < kInputCount; ++k) {
    double v = 0.0;
    if (inputs.GetValue(k, v)) inputValues_[k] = v;
  }
  if (hasOnCreate_) {
    CallScriptFunction("onCreate");
    hasOnCreate_ = false;
  }
  CallScriptFunction("onTimer100ms");
  for (int32_t k = 0; k < kOutputCount; ++k) outputs.SetValue(k, outputValues_[k]);
}
