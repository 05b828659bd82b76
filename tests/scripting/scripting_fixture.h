#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gamedata/shared_records.h"
#include "scripting/npc_script_registry.h"
#include "scripting/quest_data_binding.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "support/scoped_resource_config.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {

// Two script helpers the library tests compare answers with: show(...) gives the results as text,
// strings quoted; gm(s, p) what gmatch gives, joined.
inline constexpr const char* kShowAndGmatchScript =
    "function show(...) local out = {} for i = 1, select('#', ...) do "
    "local v = select(i, ...) out[#out + 1] = type(v) == 'string' and "
    "('\"' .. v .. '\"') or tostring(v) end return table.concat(out, ' ') end\n"
    "function gm(s, p) local r = {} for a, b in string.gmatch(s, p) do "
    "r[#r + 1] = tostring(a) .. (b and (':' .. tostring(b)) or '') end "
    "return table.concat(r, ',') end";

// A scratch folder with the area's script folder, ScriptState as start-up makes it (without
// quest.luc) and an own character state.
class ScriptingTest : public ::testing::Test {
 protected:
  ScriptingTest() {
    std::filesystem::create_directories("zKorea/Script");
    ScriptState = OpenSandboxedState();
    RegisterQuestDataBinding(ScriptState);
    RegisterScriptFunctions(ScriptState);
    KeepStartUpGlobals(ScriptState);
    g_pMyInfoState = state_.get();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetScriptingState();
    InitQuestTable(QuestTable);
  }

  static void WriteScript(const std::string& name, const std::string& text) {
    std::ofstream("zKorea/Script/" + name, std::ios::binary) << text;
  }

  // Runs source text on ScriptState; "" when it ran, otherwise the error text. The stack is
  // left as it was.
  static std::string Run(const std::string& code) {
    lua_State* L = ScriptState;
    const int top = lua_gettop(L);
    std::string error;
    if (LoadSourceChunk(L, code, "=test") != 0 || ProtectedScriptCall(L, 0, 0, 0) != 0) {
      const char* text = lua_tostring(L, -1);
      error = text != nullptr ? text : "?";
      if (error.empty()) error = "?";
    }
    lua_settop(L, top);
    return error;
  }

  // The value of a Lua expression as text ("nil", "function", a number's text, a string).
  static std::string Eval(const std::string& expression) {
    lua_State* L = ScriptState;
    const int top = lua_gettop(L);
    std::string out;
    if (LoadSourceChunk(L, "return " + expression, "=eval") != 0 ||
        ProtectedScriptCall(L, 0, 1, 0) != 0) {
      out = std::string("error: ") + lua_tostring(L, -1);
    } else if (lua_isnumber(L, -1) || lua_type(L, -1) == LUA_TSTRING) {
      out = lua_tostring(L, -1);
    } else if (lua_isboolean(L, -1)) {
      out = lua_toboolean(L, -1) ? "true" : "false";
    } else {
      out = lua_typename(L, lua_type(L, -1));
    }
    lua_settop(L, top);
    return out;
  }

  ScratchDir scratch_;
  ScopedResourceConfig config_{u"./zKorea"};
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

}  // namespace vaelmoor::test
