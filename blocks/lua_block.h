#pragma once

// Lua script block: a user script with inputs E1..E8 and outputs A1..A4 that
// defines onCreate and onTimer100ms, run in its own interpreter state limited
// to 30000 bytes.
#include <cstddef>
#include <cstdint>

#include "engine/engine.h"

struct lua_State;

class DspScriptLuaE8A4 : public DspComponent {
 public:
  static constexpr int32_t kInputCount = 8;
  static constexpr int32_t kOutputCount = 4;
  static constexpr size_t kAliasSize = 32;  // 31 characters and the NUL
  static constexpr int32_t kHeapLimit = 30000;
  // Lua instructions one call of the script may run before it is stopped
  // like a failed call; its time budgets are in blocks/lua_budget.h. Both are
  // checked every kBudgetCheckInstructions instructions.
  static constexpr int kInstructionBudget = 1000000;
  static constexpr int kBudgetCheckInstructions = 100;

  // What the running call may still use.
  struct CallBudget {
    bool spent = false;  // the call used up a budget
    int instructionsLeft = 0;
    uint64_t startUs = 0;
    uint64_t deadlineUs = 0;
    bool load = false;  // a load's time is not the pass's
  };

  DspScriptLuaE8A4();
  ~DspScriptLuaE8A4() override;

  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  // Stores the value; a text for the script parameter is loaded too, every
  // time (a fresh interpreter, so onCreate runs again).
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

  // Discards the interpreter and starts one with the text. Answers whether the
  // text compiled and its chunk ran without error.
  bool LoadScript(const char* text, size_t length);

  // Sets the E and A globals (and their aliases) from the stored values; raises
  // Lua errors, so it runs only inside a protected call.
  void PushIoGlobals();
  // Reads the A globals (or their aliases) back; raises like PushIoGlobals.
  void PullOutputs();
  // Gives E1..E8 or A1..A4 an extra global name; an empty alias removes it.
  // Pushes the globals at once. Raises like PushIoGlobals.
  void SetAlias(const char* name, const char* alias, size_t aliasLength);

  lua_State* GetLuaState() const { return luaState_; }
  CallBudget& GetCallBudget() { return budget_; }
  bool IsScriptOk() const { return scriptOk_; }
  bool HasOnCreate() const { return hasOnCreate_; }
  bool HasOnTimer100ms() const { return hasOnTimer100ms_; }
  int32_t GetAllocatedBytes() const { return allocatedBytes_; }
  const char* GetInputAlias(int32_t k) const { return inputAliases_[k]; }
  const char* GetOutputAlias(int32_t k) const { return outputAliases_[k]; }

 private:
  enum Param : uint32_t { kScript };

  void CloseState();
  // Gives the next protected call fresh budgets, a call of the pass or a load;
  // EndBudget charges a call's time to the pass.
  void StartBudget(bool load);
  void EndBudget();
  // Runs a C step under lua_pcall with the budgets; false on error.
  bool RunProtected(int (*step)(lua_State*), bool load = false);
  bool CallScriptFunction(const char* name);

  static int OpenLibrariesStep(lua_State* L);
  static int CallbackStep(lua_State* L);
  static int PullStep(lua_State* L);

  lua_State* luaState_ = nullptr;
  double inputValues_[kInputCount] = {};
  double outputValues_[kOutputCount] = {};
  bool hasOnTimer100ms_ = false;
  bool hasOnCreate_ = false;
  bool scriptOk_ = false;
  char inputAliases_[kInputCount][kAliasSize] = {};
  char outputAliases_[kOutputCount][kAliasSize] = {};
  int32_t allocatedBytes_ = 0;
  bool wantMath_ = false;            // the text mentions "math."
  const char* pendingCall_ = nullptr;  // function name for CallbackStep
  CallBudget budget_;
};

namespace blocks {

// The interpreter's allocation function; `ud` points at the byte count of the
// state, which it keeps at or below 30000.
void* LuaBlockAlloc(void* ud, void* block, size_t oldSize, size_t newSize);

// The script block whose interpreter is `state`, read from the state's extra
// space; null when there is none or the block stands in no circuit under its
// type number.
DspScriptLuaE8A4* LuaBlockFind(lua_State* state);

}  // namespace blocks
