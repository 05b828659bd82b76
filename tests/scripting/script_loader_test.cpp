/*
 * Checks how a script name becomes a path in the script folder and how that file runs in the
 * shared Lua state. The fixture writes the scripts to disk; each run is judged by its return code,
 * 0 for success, and by the globals and the stack it leaves.
 */
#include "scripting/script_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "scripting_fixture.h"

namespace vaelmoor {
namespace {

using ScriptLoaderTest = test::ScriptingTest;

// A bare name gets the folder put in front, and a name that already has the folder may use either
// slash before the file. What remains must be a plain file name, so a further separator or an
// empty rest is refused.
TEST_F(ScriptLoaderTest, OnlyNamesInsideTheScriptFolderResolve) {
  struct Case {
    const char* path;
    const char* resolved;  // null: refused
  };
  const Case cases[] = {
      {"quest.luc", "./zKorea/Script/quest.luc"},
      {"./zKorea/Script/npc_a.luc", "./zKorea/Script/npc_a.luc"},
      {"./zKorea/Script\\npc_a.luc", "./zKorea/Script/npc_a.luc"},
      {"../quest.luc", nullptr},
      {"./zKorea/Script/../../etc/passwd", nullptr},
      {"sub/quest.luc", nullptr},
      {"sub\\quest.luc", nullptr},
      {"c:quest.luc", nullptr},
      {"/etc/passwd", nullptr},
      {"..", nullptr},
      {"", nullptr},
      {"./zKorea/Script/", nullptr},
      {"./zKorea/Other/npc_a.luc", nullptr},
  };
  for (const Case& c : cases) {
    std::string resolved, why;
    const bool ok = ResolveScriptPath(c.path, &resolved, &why);
    EXPECT_EQ(ok, c.resolved != nullptr) << c.path;
    // A failed expectation above does not end the loop, so a wrongly accepted path still gets
    // here, and its null must not be compared.
    if (ok && c.resolved != nullptr) {
      EXPECT_EQ(resolved, c.resolved) << c.path;
    }
    if (!ok) {
      EXPECT_FALSE(why.empty()) << c.path;
    }
  }
}

TEST_F(ScriptLoaderTest, ASourceFileRunsAndLeavesTheStackAsItWas) {
  WriteScript("npc_a.luc", "ranA = GET_PLAYER_LEVEL() + 1\n");
  // A value already on the stack shows that the run neither pops what it found nor leaves anything
  // of its own.
  lua_pushnumber(ScriptState, 9);
  EXPECT_EQ(RunScriptFile(ScriptState, "./zKorea/Script/npc_a.luc"), 0);
  EXPECT_EQ(lua_gettop(ScriptState), 1);
  EXPECT_EQ(Eval("ranA"), "1");
}

TEST_F(ScriptLoaderTest, BinaryMissingRefusedAndFailingFilesReportAndRunNothing) {
  WriteScript("binary.luc", std::string("\x1BLua\x51", 5) + "ran = 1");
  WriteScript("fails.luc", "ran = 2\nerror('broken quest')\n");
  WriteScript("syntax.luc", "function (");
  // These run before fails.luc, which sets the global ran to 2 and would spoil the nil check.
  for (const char* path : {"binary.luc", "missing.luc", "../binary.luc", "syntax.luc"}) {
    EXPECT_NE(RunScriptFile(ScriptState, path), 0) << path;
    EXPECT_EQ(Eval("ran"), "nil") << path;
  }
  EXPECT_NE(RunScriptFile(ScriptState, "fails.luc"), 0);
  EXPECT_EQ(Eval("ran"), "2");  // what ran before the error stays
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST_F(ScriptLoaderTest, AFailingScriptsErrorCarriesItsTraceback) {
  WriteScript("fails.luc", "local function inner() error('broken quest') end\ninner()\n");
  testing::internal::CaptureStderr();
  EXPECT_NE(RunScriptFile(ScriptState, "fails.luc"), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("broken quest"), std::string::npos) << err;
  EXPECT_NE(err.find("stack traceback"), std::string::npos) << err;
}

}  // namespace
}  // namespace vaelmoor
