#include "scripting/script_loader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "core/resource_config.h"
#include "lauxlib.h"
#include "platform/code_page.h"
#include "scripting/lua_conversions.h"
#include "scripting/script_state.h"
#include "scripting/scripting_settings.h"

namespace vaelmoor {

namespace {

constexpr char kBytecodeMark = '\x1B';
// The parser reads a chunk in pieces of this size, each charged to the running call's budget
// (and its deadline checked) before it is read.
constexpr size_t kLoadPieceBytes = 64 * 1024;

struct PieceReader {
  std::string_view text;
  size_t at = 0;
};

// lua_load's reader. An error raised here ends the parse as a syntax error would.
const char* ReadPiece(lua_State* state, void* data, size_t* size) {
  PieceReader* reader = static_cast<PieceReader*>(data);
  const size_t piece = std::min(reader->text.size() - reader->at, kLoadPieceBytes);
  *size = piece;
  if (piece == 0) return nullptr;
  ChargeScriptWork(state, 1 + static_cast<int64_t>(piece / kScriptBytesPerStep));
  const char* out = reader->text.data() + reader->at;
  reader->at += piece;
  return out;
}

// A script file's text and chunk name, loaded and run in one call.
struct FileChunk {
  std::string_view text;
  std::string name;
};

// Loads the chunk of the FileChunk in argument 1 and runs it; returns nil when it ran, or the
// load's error message (a run's error is raised as it is).
int LoadAndRun(lua_State* state) {
  const FileChunk* chunk = static_cast<const FileChunk*>(lua_touserdata(state, 1));
  lua_settop(state, 0);
  if (LoadSourceChunk(state, chunk->text, chunk->name.c_str()) != 0) return 1;
  lua_call(state, 0, 0);
  lua_pushnil(state);
  return 1;
}

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// Raw: a script's metatable on the globals would run here, outside every call and its limits.
int TracebackIndex(lua_State* state) {
  lua_pushliteral(state, "_TRACEBACK");
  lua_rawget(state, LUA_GLOBALSINDEX);
  if (lua_isfunction(state, -1)) return lua_gettop(state);
  lua_pop(state, 1);
  return 0;
}

// loadstring(text [, name]) with source only.
int SourceLoadString(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  const char* name = luaL_optstring(state, 2, text);
  if (LoadSourceChunk(state, std::string_view(text, length), name) == 0) return 1;
  lua_pushnil(state);
  lua_insert(state, -2);
  return 2;
}

// load(reader [, name]): the pieces are gathered first, so the first byte can be checked.
int SourceLoad(lua_State* state) {
  luaL_checktype(state, 1, LUA_TFUNCTION);
  const char* name = luaL_optstring(state, 2, "=(load)");
  luaL_Buffer buffer;
  lua_settop(state, 2);
  luaL_buffinit(state, &buffer);
  for (;;) {
    lua_pushvalue(state, 1);
    lua_call(state, 0, 1);
    if (lua_isnil(state, -1)) {
      lua_pop(state, 1);
      break;
    }
    if (!lua_isstring(state, -1)) return luaL_error(state, "reader function must return a string");
    if (lua_objlen(state, -1) == 0) {
      lua_pop(state, 1);
      break;
    }
    luaL_addvalue(&buffer);
  }
  luaL_pushresult(&buffer);
  size_t length = 0;
  const char* text = lua_tolstring(state, -1, &length);
  const std::string copy(text, length);
  lua_pop(state, 1);
  if (LoadSourceChunk(state, copy, name) == 0) return 1;
  lua_pushnil(state);
  lua_insert(state, -2);
  return 2;
}

}  // namespace

std::string ScriptFolder() {
  if (ResourceConfig == nullptr) return {};
  return WideToMultiByte(ScriptCodePage(), ResourceFolderText(ResourceConfig->script_folder));
}

bool ResolveScriptPath(std::string_view path, std::string* resolved, std::string* why) {
  const std::string folder = ScriptFolder();
  if (folder.empty()) {
    *why = "no script folder";
    return false;
  }
  std::string_view name = path;
  if (name.size() > folder.size() && name.substr(0, folder.size()) == folder &&
      IsSeparator(name[folder.size()]))
    name.remove_prefix(folder.size() + 1);
  if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos ||
      name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    *why = "not a name inside the script folder";
    return false;
  }
  *resolved = folder + "/" + std::string(name);
  return true;
}

int LoadSourceChunk(lua_State* state, std::string_view text, const char* chunk_name) {
  if (!text.empty() && text[0] == kBytecodeMark) {
    // The name may be the chunk's own text: only a short, printable piece of it is logged.
    std::string shown(chunk_name, std::min<size_t>(std::strlen(chunk_name), 64));
    for (char& c : shown)
      if (c < 0x20 || c > 0x7E) c = '?';
    ScriptLog("Script: binary chunk refused: " + shown);
    lua_pushstring(state, "binary chunks are not accepted");
    return LUA_ERRSYNTAX;
  }
  PieceReader reader{text};
  return lua_load(state, &ReadPiece, &reader, chunk_name);
}

void InstallSourceOnlyLoaders(lua_State* state) {
  lua_pushcfunction(state, &SourceLoadString);
  lua_setglobal(state, "loadstring");
  lua_pushcfunction(state, &SourceLoad);
  lua_setglobal(state, "load");
}

int RunScriptFile(lua_State* state, std::string_view path) {
  std::string resolved, why;
  if (!ResolveScriptPath(path, &resolved, &why)) {
    ScriptLog("Script: " + std::string(path) + " refused: " + why);
    return LUA_ERRFILE;
  }
  std::ifstream in(resolved, std::ios::binary);
  if (!in) {
    ScriptLog("Script: cannot open " + resolved);
    return LUA_ERRFILE;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || static_cast<uint64_t>(size) > GetScriptingSettings().memoryLimitBytes) {
    ScriptLog("Script: " + resolved + " is too large to run");
    return LUA_ERRFILE;
  }
  std::string text(static_cast<size_t>(size), '\0');
  if (!in.read(text.data(), size)) {
    ScriptLog("Script: cannot read " + resolved);
    return LUA_ERRFILE;
  }
  const int top = lua_gettop(state);
  const int handler = TracebackIndex(state);
  // Loaded inside the call, under its memory cap, budget and deadline.
  FileChunk chunk{text, "@" + resolved};
  lua_pushcfunction(state, &LoadAndRun);
  lua_pushlightuserdata(state, &chunk);
  int result = ProtectedScriptCall(state, 1, 1, handler);
  if (result == 0 && !lua_isnil(state, -1)) result = LUA_ERRSYNTAX;
  if (result != 0) {
    const char* message = lua_tostring(state, -1);
    ScriptLog("Script: " + resolved + " failed: " + (message != nullptr ? message : "?"));
  }
  lua_settop(state, top);
  return result;
}

}  // namespace vaelmoor
