/*
 * Runs one script function per object through a protected call, keeping track of the Lua stack
 * slots it uses. The constructor records the stack height and places the traceback handler below
 * the function; the pushes add arguments, Call runs the function once, and the pops take results
 * from the top. Steps that touch the stack run inside Guarded, which turns a panic of the state
 * into a report. The counters m_nPushed and m_nResultsLeft decide what is allowed next, and
 * usable_ and Intact tell whether the stack still belongs to this object.
 */
#include "scripting/lua_dispatcher.h"

#include <string>

#include "scripting/lua_conversions.h"
#include "scripting/script_state.h"

namespace vaelmoor {

namespace {

// Stack room every push or table build needs beyond the value itself.
constexpr int kPushRoom = 4;

// A global of the raw globals table: a script's metatable on the globals cannot run here,
// outside any protected call.
bool PushGlobalFunction(lua_State* state, const char* name) {
  lua_pushstring(state, name);
  lua_rawget(state, LUA_GLOBALSINDEX);
  if (lua_isfunction(state, -1)) return true;
  lua_pop(state, 1);
  return false;
}

}  // namespace

void LogScriptError(const char* text) {
  ScriptLog(std::string("Script error: ") + text);
}

// After a panic the stack no longer holds this call's slots, so the object is made unusable and
// its result count set to 0. The destructor then does not report results as left over.
template <typename Body>
void LuaDispatcherBase::Guarded(Body&& body) {
  try {
    body();
  } catch (const ScriptPanic& panic) {
    usable_ = false;
    m_nResultsLeft = 0;
    Report((std::string("the script state was reset: ") + panic.what()).c_str());
  }
}

// Compares the state's reset count with the one taken at construction. A difference means that the
// recorded heights and the handler index no longer describe the stack.
bool LuaDispatcherBase::Intact() const {
  return m_pLuaState != nullptr && ScriptStateResets(m_pLuaState) == resets_;
}

LuaDispatcherBase::LuaDispatcherBase(lua_State* state, const char* function, int32_t argCount,
                                     int32_t resultCount)
    : m_pLuaState(state),
      m_nArgCount(argCount),
      m_nResultCount(resultCount),
      m_pfnOnError(&LogScriptError) {
  if (state == nullptr) {
    Report("no script state");
    return;
  }
  // The height must be taken before Prepare pushes anything, as the destructor returns the stack
  // to it. Errors up to the end of construction go to LogScriptError, because another callback can
  // be set only afterwards.
  base_top_ = lua_gettop(state);
  resets_ = ScriptStateResets(state);
  Guarded([&] { Prepare(function); });
}

void LuaDispatcherBase::Prepare(const char* function) {
  lua_State* state = m_pLuaState;
  const int32_t argCount = m_nArgCount;
  const int32_t resultCount = m_nResultCount;
  if (argCount < 0 || resultCount < 0 || !lua_checkstack(state, argCount + kPushRoom)) {
    Report("the call does not fit on the script stack");
    return;
  }
  if (!PushGlobalFunction(state, function)) {
    Report((std::string("no script function ") + function).c_str());
    return;
  }
  m_nHandlerIndex = lua_gettop(state);
  if (!PushGlobalFunction(state, "_TRACEBACK")) {
    Report("no _TRACEBACK");
    lua_settop(state, base_top_);
    return;
  }
  // Moves the handler below the function, so that the arguments follow the function directly. From
  // a height of 5 the function is first at 6 and the handler at 7; afterwards the handler is at 6
  // and the function at 7.
  lua_insert(state, m_nHandlerIndex);
  // Set last, so each early return above leaves the object unable to push or call.
  usable_ = true;
}

LuaDispatcherBase::~LuaDispatcherBase() {
  if (m_pLuaState == nullptr) return;
  if (m_nResultsLeft != 0) Report("not all return values popped");
  // Drained, failed, refused or never called alike: the stack goes back to its height before
  // construction, so that no slot of this call outlives it. After a reset nothing of it is left.
  if (Intact() && lua_gettop(m_pLuaState) > base_top_) lua_settop(m_pLuaState, base_top_);
}

void LuaDispatcherBase::Report(const char* text) const {
  if (m_pfnOnError != nullptr) m_pfnOnError(text);
}

bool LuaDispatcherBase::BeginPush() {
  if (m_nPushed >= m_nArgCount) {
    Report("too many arguments");
    return false;
  }
  // Counted even when nothing can be placed on the stack, so a missing function is reported once
  // by Prepare and not again by Call as a wrong argument count.
  ++m_nPushed;
  return usable_ && Intact() && lua_checkstack(m_pLuaState, kPushRoom);
}

void LuaDispatcherBase::PushBool(bool value) {
  Guarded([&] {
    if (BeginPush()) PushLuaBool(m_pLuaState, value);
  });
}
void LuaDispatcherBase::PushInt(int32_t value) {
  Guarded([&] {
    if (BeginPush()) PushLuaInt(m_pLuaState, value);
  });
}
void LuaDispatcherBase::PushString(const char* value) {
  Guarded([&] {
    if (BeginPush()) PushLuaString(m_pLuaState, value != nullptr ? value : "");
  });
}
void LuaDispatcherBase::PushPointer(void* value) {
  Guarded([&] {
    if (BeginPush()) PushLuaPointer(m_pLuaState, value);
  });
}
void LuaDispatcherBase::PushTable(const std::vector<int32_t>& values) {
  Guarded([&] {
    if (BeginPush()) PushLuaTable(m_pLuaState, values);
  });
}
void LuaDispatcherBase::PushTable(const std::vector<std::string>& values) {
  Guarded([&] {
    if (BeginPush()) PushLuaTable(m_pLuaState, values);
  });
}
void LuaDispatcherBase::PushTable(const std::map<std::string, std::string>& values) {
  Guarded([&] {
    if (BeginPush()) PushLuaTable(m_pLuaState, values);
  });
}
void LuaDispatcherBase::PushTable(const std::map<int32_t, void*>& values) {
  Guarded([&] {
    if (BeginPush()) PushLuaTable(m_pLuaState, values);
  });
}
void LuaDispatcherBase::PushTable(const std::map<int32_t, int32_t>& values) {
  Guarded([&] {
    if (BeginPush()) PushLuaTable(m_pLuaState, values);
  });
}

void LuaDispatcherBase::Call() {
  // A wrong count leaves usable_ as it is, so the caller can push the missing arguments and call
  // again.
  if (m_nPushed != m_nArgCount) {
    Report("not enough or too many arguments");
    return;
  }
  // Without its function, or once made, there is nothing (more) to call.
  if (!usable_) return;
  // Cleared before the call, so that a second Call never runs the function again, whatever the
  // first one's outcome.
  usable_ = false;
  if (!Intact()) {
    Report("the script state was reset");
    return;
  }
  Guarded([&] {
    Finish(ProtectedScriptCall(m_pLuaState, m_nArgCount, m_nResultCount, m_nHandlerIndex));
  });
}

void LuaDispatcherBase::Finish(int result) {
  // A failed call keeps its count, so a push after it is one too many.
  if (result == 0) {
    m_nPushed = 0;
    m_nResultsLeft = m_nResultCount;
    return;
  }
  std::string text;
  // A failed conversion leaves the error value on the stack, so it is popped by hand.
  // m_nResultsLeft stays 0, and later pops report that nothing is there.
  if (!PopLuaString(m_pLuaState, text)) {
    text = "(the error is not a text)";
    lua_pop(m_pLuaState, 1);
  }
  Report(text.c_str());
}

bool LuaDispatcherBase::BeginPop() {
  if (m_nResultsLeft >= 1 && Intact()) return true;
  Report("no more return value");
  return false;
}

// The failed conversion left the value on top. Dropping it keeps stack and count in step, so the
// next pop gets the next result and not the same one again.
void LuaDispatcherBase::EndPop(bool converted, const char* expected) {
  if (!converted) {
    Report((std::string("the result is not ") + expected).c_str());
    lua_pop(m_pLuaState, 1);
  }
  --m_nResultsLeft;
}

void LuaDispatcherBase::PopBool(bool& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(PopLuaBool(m_pLuaState, out), "a boolean");
  });
}
void LuaDispatcherBase::PopInt(int32_t& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(PopLuaInt(m_pLuaState, out), "a number");
  });
}
void LuaDispatcherBase::PopPointer(void*& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(PopLuaPointer(m_pLuaState, out), "a light userdata");
  });
}
void LuaDispatcherBase::PopString(std::string& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(PopLuaString(m_pLuaState, out), "a string");
  });
}
void LuaDispatcherBase::PopWString(std::u16string& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(PopLuaWString(m_pLuaState, out), "a string");
  });
}
// New elements are appended to what `out` already holds; PopIntMap, by contrast, replaces the
// contents.
void LuaDispatcherBase::PopIntList(std::vector<int32_t>& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(ReadLuaTable(m_pLuaState, out), "a table");
  });
}
void LuaDispatcherBase::PopStringList(std::vector<std::string>& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(ReadLuaTable(m_pLuaState, out), "a table");
  });
}
void LuaDispatcherBase::PopWStringList(std::vector<std::u16string>& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(ReadLuaTable(m_pLuaState, out), "a table");
  });
}
void LuaDispatcherBase::PopIntMap(std::map<int32_t, int32_t>& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(ReadLuaTable(m_pLuaState, out), "a table");
  });
}
void LuaDispatcherBase::PopStringMap(std::map<std::string, std::string>& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(ReadLuaTable(m_pLuaState, out), "a table");
  });
}
void LuaDispatcherBase::PopPointerMap(std::map<int32_t, void*>& out) {
  Guarded([&] {
    if (BeginPop()) EndPop(ReadLuaTable(m_pLuaState, out), "a table");
  });
}

LuaDispatcher::LuaDispatcher(lua_State* state, const char* function, int32_t resultCount)
    : LuaDispatcherBase(state, function, 0, resultCount) {
  Call();
}

LuaDispatcher::LuaDispatcher(lua_State* state, const char* function, int32_t resultCount,
                             int32_t arg1)
    : LuaDispatcherBase(state, function, 1, resultCount) {
  PushInt(arg1);
  Call();
}

// The arguments are pushed in parameter order, so the script function receives arg1 first.
LuaDispatcher::LuaDispatcher(lua_State* state, const char* function, int32_t resultCount,
                             int32_t arg1, int32_t arg2)
    : LuaDispatcherBase(state, function, 2, resultCount) {
  PushInt(arg1);
  PushInt(arg2);
  Call();
}

}  // namespace vaelmoor
