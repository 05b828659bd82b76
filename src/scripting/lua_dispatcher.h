#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lua.h"

namespace vaelmoor {

// One call into a global function of the scripts: name it with its argument and result counts,
// push the arguments, Call, pop the results (the last returned comes off first), destroy.
// Misuse and script errors are reported as text to the error callback (by default a line of the
// client log); nothing raises or throws. Whatever happens, destruction leaves the Lua stack as
// high as it was at construction. Objects nest strictly, like the stack slots they hold. Main
// thread only. An error that no protected call catches (the state's panic) is reported like a
// script error; it resets the state's stack, so the objects alive then call and pop nothing more.
class LuaDispatcherBase {
 public:
  using ErrorCallback = void (*)(const char* text);

  LuaDispatcherBase(lua_State* state, const char* function, int32_t argCount, int32_t resultCount);
  virtual ~LuaDispatcherBase();
  LuaDispatcherBase(const LuaDispatcherBase&) = delete;
  LuaDispatcherBase& operator=(const LuaDispatcherBase&) = delete;

  void PushBool(bool value);
  void PushInt(int32_t value);
  void PushString(const char* value);
  void PushPointer(void* value);
  void PushTable(const std::vector<int32_t>& values);
  void PushTable(const std::vector<std::string>& values);
  void PushTable(const std::map<std::string, std::string>& values);
  void PushTable(const std::map<int32_t, void*>& values);
  void PushTable(const std::map<int32_t, int32_t>& values);

  void Call();

  void PopBool(bool& out);
  void PopInt(int32_t& out);
  void PopPointer(void*& out);
  void PopString(std::string& out);
  void PopWString(std::u16string& out);
  void PopIntList(std::vector<int32_t>& out);
  void PopStringList(std::vector<std::string>& out);
  void PopWStringList(std::vector<std::u16string>& out);
  void PopIntMap(std::map<int32_t, int32_t>& out);
  void PopStringMap(std::map<std::string, std::string>& out);
  void PopPointerMap(std::map<int32_t, void*>& out);

  void SetErrorCallback(ErrorCallback callback) { m_pfnOnError = callback; }

 protected:
  lua_State* m_pLuaState;
  int32_t m_nArgCount;
  int32_t m_nResultCount;
  int32_t m_nPushed = 0;
  int32_t m_nResultsLeft = 0;
  int32_t m_nHandlerIndex = 0;
  ErrorCallback m_pfnOnError;

 private:
  // The constructor's work: the function and the handler on the stack.
  void Prepare(const char* function);
  // After the protected call: its results ready, or its error reported.
  void Finish(int result);
  bool BeginPush();
  // Whether a result is there to pop; reports "no more return value" otherwise.
  bool BeginPop();
  // After a conversion: on a type mismatch the value is reported and dropped all the same.
  void EndPop(bool converted, const char* expected);
  void Report(const char* text) const;
  // Runs `body`, turning the state's panic into a report that leaves this object unusable.
  template <typename Body>
  void Guarded(Body&& body);
  // Whether the state's stack is the one this object was made on (no panic since).
  bool Intact() const;

  int32_t base_top_ = 0;  // the stack height before construction
  int64_t resets_ = 0;    // the state's panics before construction
  bool usable_ = false;   // the function and the handler were found
};

// The call made at once: zero, one or two integer arguments, then the results are popped.
class LuaDispatcher : public LuaDispatcherBase {
 public:
  LuaDispatcher(lua_State* state, const char* function, int32_t resultCount);
  LuaDispatcher(lua_State* state, const char* function, int32_t resultCount, int32_t arg1);
  LuaDispatcher(lua_State* state, const char* function, int32_t resultCount, int32_t arg1,
                int32_t arg2);
};

// The default error callback: one line of the client log ("Script error: <text>").
void LogScriptError(const char* text);

}  // namespace vaelmoor
