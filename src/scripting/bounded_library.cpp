#include "scripting/bounded_library.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "lauxlib.h"
#include "scripting/script_state.h"
#include "scripting/scripting_settings.h"

namespace vaelmoor {

namespace {

constexpr int kMaxCaptures = 32;
constexpr ptrdiff_t kCapUnfinished = -1;
constexpr ptrdiff_t kCapPosition = -2;
constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";
// Nesting of the matcher's recursion (one level per capture, optional item and backtracking
// repetition): deeper patterns are refused before they exhaust the C stack.
constexpr int32_t kMaxMatchDepth = 200;
// Matcher steps between two charges to the budget.
constexpr int32_t kStepBatch = 1024;

unsigned char Byte(char c) {
  return static_cast<unsigned char>(c);
}

struct MatchState {
  const char* src_init;
  const char* src_end;
  lua_State* L;
  int level;
  int32_t depth;
  int64_t pending;
  struct {
    const char* init;
    ptrdiff_t len;
  } capture[kMaxCaptures];
};

MatchState NewMatchState(lua_State* L, const char* s, size_t length) {
  MatchState ms{};
  ms.L = L;
  ms.src_init = s;
  ms.src_end = s + length;
  return ms;
}

// One step of the matcher, `cost` when the item is a set (each test of a character walks it).
void Step(MatchState* ms, int64_t cost = 1) {
  ms->pending += cost;
  if (ms->pending < kStepBatch) return;
  ChargeScriptWork(ms->L, ms->pending);
  ms->pending = 0;
}

// The steps of one test of a character against the item from `p` to `ep`: a set is walked
// whole, and may be as long as the pattern.
int64_t ItemCost(const char* p, const char* ep) {
  if (*p != '[') return 1;
  return 1 + static_cast<int64_t>(static_cast<size_t>(ep - p) / kScriptBytesPerStep);
}

void ChargeRest(MatchState* ms) {
  ChargeScriptWork(ms->L, ms->pending);
  ms->pending = 0;
}

int CheckCapture(MatchState* ms, int l) {
  l -= '1';
  if (l < 0 || l >= ms->level || ms->capture[l].len == kCapUnfinished)
    return luaL_error(ms->L, "invalid capture index");
  return l;
}

int CaptureToClose(MatchState* ms) {
  int level = ms->level;
  for (level--; level >= 0; level--)
    if (ms->capture[level].len == kCapUnfinished) return level;
  return luaL_error(ms->L, "invalid pattern capture");
}

const char* ClassEnd(MatchState* ms, const char* p) {
  switch (*p++) {
    case kEscape:
      if (*p == '\0') luaL_error(ms->L, "malformed pattern (ends with '%%')");
      return p + 1;
    case '[': {
      const char* start = p - 1;
      if (*p == '^') p++;
      do {
        if (*p == '\0') {
          Step(ms, ItemCost(start, p));
          luaL_error(ms->L, "malformed pattern (missing ']')");
        }
        if (*(p++) == kEscape && *p != '\0') p++;
      } while (*p != ']');
      // Finding the end walks the set.
      Step(ms, ItemCost(start, p + 1));
      return p + 1;
    }
    default:
      return p;
  }
}

bool MatchClass(int c, int cl) {
  bool res;
  switch (std::tolower(cl)) {
    case 'a':
      res = std::isalpha(c) != 0;
      break;
    case 'c':
      res = std::iscntrl(c) != 0;
      break;
    case 'd':
      res = std::isdigit(c) != 0;
      break;
    case 'l':
      res = std::islower(c) != 0;
      break;
    case 'p':
      res = std::ispunct(c) != 0;
      break;
    case 's':
      res = std::isspace(c) != 0;
      break;
    case 'u':
      res = std::isupper(c) != 0;
      break;
    case 'w':
      res = std::isalnum(c) != 0;
      break;
    case 'x':
      res = std::isxdigit(c) != 0;
      break;
    case 'z':
      res = (c == 0);
      break;
    default:
      return cl == c;
  }
  return std::isupper(cl) ? !res : res;
}

bool MatchBracketClass(int c, const char* p, const char* ec) {
  bool sig = true;
  if (*(p + 1) == '^') {
    sig = false;
    p++;
  }
  while (++p < ec) {
    if (*p == kEscape) {
      p++;
      if (MatchClass(c, Byte(*p))) return sig;
    } else if (*(p + 1) == '-' && p + 2 < ec) {
      p += 2;
      if (Byte(*(p - 2)) <= c && c <= Byte(*p)) return sig;
    } else if (Byte(*p) == c) {
      return sig;
    }
  }
  return !sig;
}

bool SingleMatch(int c, const char* p, const char* ep) {
  switch (*p) {
    case '.':
      return true;
    case kEscape:
      return MatchClass(c, Byte(*(p + 1)));
    case '[':
      return MatchBracketClass(c, p, ep - 1);
    default:
      return Byte(*p) == c;
  }
}

const char* Match(MatchState* ms, const char* s, const char* p);

const char* MatchBalance(MatchState* ms, const char* s, const char* p) {
  if (*p == 0 || *(p + 1) == 0) luaL_error(ms->L, "unbalanced pattern");
  if (s >= ms->src_end || *s != *p) return nullptr;
  const int b = *p;
  const int e = *(p + 1);
  int cont = 1;
  while (++s < ms->src_end) {
    Step(ms);
    if (*s == e) {
      if (--cont == 0) return s + 1;
    } else if (*s == b) {
      cont++;
    }
  }
  return nullptr;
}

const char* MaxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  const int64_t cost = ItemCost(p, ep);
  ptrdiff_t i = 0;
  while (s + i < ms->src_end && SingleMatch(Byte(*(s + i)), p, ep)) {
    Step(ms, cost);
    i++;
  }
  // Tries the longest repetition first, giving back one at a time.
  while (i >= 0) {
    const char* res = Match(ms, s + i, ep + 1);
    if (res != nullptr) return res;
    i--;
  }
  return nullptr;
}

const char* MinExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  const int64_t cost = ItemCost(p, ep);
  for (;;) {
    const char* res = Match(ms, s, ep + 1);
    if (res != nullptr) return res;
    Step(ms, cost);
    if (s < ms->src_end && SingleMatch(Byte(*s), p, ep))
      s++;
    else
      return nullptr;
  }
}

const char* StartCapture(MatchState* ms, const char* s, const char* p, ptrdiff_t what) {
  const int level = ms->level;
  if (level >= kMaxCaptures) luaL_error(ms->L, "too many captures");
  ms->capture[level].init = s;
  ms->capture[level].len = what;
  ms->level = level + 1;
  const char* res = Match(ms, s, p);
  if (res == nullptr) ms->level--;
  return res;
}

const char* EndCapture(MatchState* ms, const char* s, const char* p) {
  const int l = CaptureToClose(ms);
  ms->capture[l].len = s - ms->capture[l].init;
  const char* res = Match(ms, s, p);
  if (res == nullptr) ms->capture[l].len = kCapUnfinished;
  return res;
}

const char* MatchCapture(MatchState* ms, const char* s, int l) {
  l = CheckCapture(ms, l);
  // A position capture has no text: Lua compares its marker as a length no subject can have,
  // so it never matches.
  if (ms->capture[l].len == kCapPosition) return nullptr;
  const size_t len = static_cast<size_t>(ms->capture[l].len);
  ChargeScriptWork(ms->L, static_cast<int64_t>(len / kScriptBytesPerStep));
  if (static_cast<size_t>(ms->src_end - s) >= len && std::memcmp(ms->capture[l].init, s, len) == 0)
    return s + len;
  return nullptr;
}

// Lua's pattern rules (single items, classes, sets, repetitions, captures, %b, %f, anchors),
// with each step counted.
const char* DoMatch(MatchState* ms, const char* s, const char* p) {
  for (;;) {
    Step(ms);
    switch (*p) {
      case '(':
        if (*(p + 1) == ')') return StartCapture(ms, s, p + 2, kCapPosition);
        return StartCapture(ms, s, p + 1, kCapUnfinished);
      case ')':
        return EndCapture(ms, s, p + 1);
      case '\0':
        return s;
      case kEscape:
        if (*(p + 1) == 'b') {
          s = MatchBalance(ms, s, p + 2);
          if (s == nullptr) return nullptr;
          p += 4;
          continue;
        }
        if (*(p + 1) == 'f') {
          p += 2;
          if (*p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
          const char* ep = ClassEnd(ms, p);
          Step(ms, 2 * ItemCost(p, ep));  // two characters tested
          const char previous = (s == ms->src_init) ? '\0' : *(s - 1);
          const char current = (s < ms->src_end) ? *s : '\0';
          if (MatchBracketClass(Byte(previous), p, ep - 1) ||
              !MatchBracketClass(Byte(current), p, ep - 1))
            return nullptr;
          p = ep;
          continue;
        }
        if (std::isdigit(Byte(*(p + 1)))) {
          s = MatchCapture(ms, s, Byte(*(p + 1)));
          if (s == nullptr) return nullptr;
          p += 2;
          continue;
        }
        break;
      case '$':
        if (*(p + 1) == '\0') return (s == ms->src_end) ? s : nullptr;
        break;
      default:
        break;
    }
    const char* ep = ClassEnd(ms, p);
    if (*p == '[') Step(ms, ItemCost(p, ep));  // a character tested
    const bool m = s < ms->src_end && SingleMatch(Byte(*s), p, ep);
    switch (*ep) {
      case '?': {
        if (m) {
          const char* res = Match(ms, s + 1, ep + 1);
          if (res != nullptr) return res;
        }
        p = ep + 1;
        continue;
      }
      case '*':
        return MaxExpand(ms, s, p, ep);
      case '+':
        return m ? MaxExpand(ms, s + 1, p, ep) : nullptr;
      case '-':
        return MinExpand(ms, s, p, ep);
      default:
        if (!m) return nullptr;
        s++;
        p = ep;
        continue;
    }
  }
}

const char* Match(MatchState* ms, const char* s, const char* p) {
  if (++ms->depth > kMaxMatchDepth) luaL_error(ms->L, "pattern too complex");
  const char* res = DoMatch(ms, s, p);
  --ms->depth;
  return res;
}

void PushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
  if (i >= ms->level) {
    if (i == 0)
      lua_pushlstring(ms->L, s, static_cast<size_t>(e - s));
    else
      luaL_error(ms->L, "invalid capture index");
    return;
  }
  const ptrdiff_t l = ms->capture[i].len;
  if (l == kCapUnfinished) luaL_error(ms->L, "unfinished capture");
  if (l == kCapPosition)
    lua_pushinteger(ms->L, ms->capture[i].init - ms->src_init + 1);
  else
    lua_pushlstring(ms->L, ms->capture[i].init, static_cast<size_t>(l));
}

int PushCaptures(MatchState* ms, const char* s, const char* e) {
  const int levels = (ms->level == 0 && s != nullptr) ? 1 : ms->level;
  luaL_checkstack(ms->L, levels, "too many captures");
  for (int i = 0; i < levels; i++) PushOneCapture(ms, i, s, e);
  return levels;
}

ptrdiff_t RelativePosition(lua_Integer pos, size_t len) {
  if (pos < 0) pos += static_cast<lua_Integer>(len) + 1;
  return pos >= 0 ? static_cast<ptrdiff_t>(pos) : 0;
}

// A plain search, charged by the bytes it compares.
const char* FindPlain(lua_State* L, const char* s, size_t l1, const char* p, size_t l2) {
  if (l2 == 0) return s;
  if (l2 > l1) return nullptr;
  const char* end = s + (l1 - l2) + 1;
  const int64_t charge = static_cast<int64_t>(l2 / kScriptBytesPerStep) + 1;
  int64_t pending = 0;
  while (s < end) {
    const char* hit = static_cast<const char*>(std::memchr(s, *p, static_cast<size_t>(end - s)));
    if (hit == nullptr) break;
    pending += charge + (hit - s) / static_cast<ptrdiff_t>(kScriptBytesPerStep);
    if (pending >= kStepBatch) {
      ChargeScriptWork(L, pending);
      pending = 0;
    }
    if (std::memcmp(hit + 1, p + 1, l2 - 1) == 0) return hit;
    s = hit + 1;
  }
  ChargeScriptWork(L, pending);
  return nullptr;
}

int FindAux(lua_State* L, bool find) {
  size_t l1 = 0;
  size_t l2 = 0;
  const char* s = luaL_checklstring(L, 1, &l1);
  const char* p = luaL_checklstring(L, 2, &l2);
  ptrdiff_t init = RelativePosition(luaL_optinteger(L, 3, 1), l1) - 1;
  if (init < 0)
    init = 0;
  else if (static_cast<size_t>(init) > l1)
    init = static_cast<ptrdiff_t>(l1);
  // The pattern is read whole for its specials.
  ChargeScriptWork(L, 1 + static_cast<int64_t>(l2 / kScriptBytesPerStep));
  if (find && (lua_toboolean(L, 4) || std::strpbrk(p, kSpecials) == nullptr)) {
    const char* s2 = FindPlain(L, s + init, l1 - static_cast<size_t>(init), p, l2);
    if (s2 != nullptr) {
      lua_pushinteger(L, s2 - s + 1);
      lua_pushinteger(L, static_cast<lua_Integer>(s2 - s + static_cast<ptrdiff_t>(l2)));
      return 2;
    }
  } else {
    const bool anchor = (*p == '^');
    if (anchor) p++;
    const char* s1 = s + init;
    MatchState ms = NewMatchState(L, s, l1);
    do {
      ms.level = 0;
      ms.depth = 0;
      const char* res = Match(&ms, s1, p);
      if (res != nullptr) {
        ChargeRest(&ms);
        if (find) {
          lua_pushinteger(L, s1 - s + 1);
          lua_pushinteger(L, res - s);
          return PushCaptures(&ms, nullptr, nullptr) + 2;
        }
        return PushCaptures(&ms, s1, res);
      }
    } while (s1++ < ms.src_end && !anchor);
    ChargeRest(&ms);
  }
  lua_pushnil(L);
  return 1;
}

int StringFind(lua_State* L) {
  return FindAux(L, true);
}

int StringMatch(lua_State* L) {
  return FindAux(L, false);
}

int GmatchStep(lua_State* L) {
  size_t ls = 0;
  const char* s = lua_tolstring(L, lua_upvalueindex(1), &ls);
  const char* p = lua_tostring(L, lua_upvalueindex(2));
  MatchState ms = NewMatchState(L, s, ls);
  for (const char* src = s + static_cast<size_t>(lua_tointeger(L, lua_upvalueindex(3)));
       src <= ms.src_end; src++) {
    ms.level = 0;
    ms.depth = 0;
    const char* e = Match(&ms, src, p);
    if (e != nullptr) {
      lua_Integer next = e - s;
      if (e == src) next++;  // an empty match moves on by one
      lua_pushinteger(L, next);
      lua_replace(L, lua_upvalueindex(3));
      ChargeRest(&ms);
      return PushCaptures(&ms, src, e);
    }
  }
  ChargeRest(&ms);
  return 0;
}

int StringGmatch(lua_State* L) {
  luaL_checkstring(L, 1);
  luaL_checkstring(L, 2);
  lua_settop(L, 2);
  lua_pushinteger(L, 0);
  lua_pushcclosure(L, &GmatchStep, 3);
  return 1;
}

void AddReplacementText(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
  size_t l = 0;
  const char* news = lua_tolstring(ms->L, 3, &l);
  for (size_t i = 0; i < l; i++) {
    Step(ms);
    if (news[i] != kEscape) {
      luaL_addchar(b, news[i]);
      continue;
    }
    i++;  // the escape; past the end it is the text's terminator, as in Lua
    if (!std::isdigit(Byte(news[i]))) {
      luaL_addchar(b, news[i]);
    } else if (news[i] == '0') {
      ms->pending += static_cast<int64_t>(static_cast<size_t>(e - s) / kScriptBytesPerStep);
      luaL_addlstring(b, s, static_cast<size_t>(e - s));
    } else {
      PushOneCapture(ms, news[i] - '1', s, e);
      ms->pending += static_cast<int64_t>(lua_objlen(ms->L, -1) / kScriptBytesPerStep);
      luaL_addvalue(b);
    }
  }
}

void AddReplacement(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
  lua_State* L = ms->L;
  switch (lua_type(L, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
      AddReplacementText(ms, b, s, e);
      return;
    case LUA_TFUNCTION: {
      lua_pushvalue(L, 3);
      const int n = PushCaptures(ms, s, e);
      lua_call(L, n, 1);
      break;
    }
    case LUA_TTABLE:
      PushOneCapture(ms, 0, s, e);
      lua_gettable(L, 3);
      break;
    default:
      break;
  }
  if (!lua_toboolean(L, -1)) {
    lua_pop(L, 1);
    lua_pushlstring(L, s, static_cast<size_t>(e - s));
  } else if (!lua_isstring(L, -1)) {
    luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
  }
  luaL_addvalue(b);
}

int StringGsub(lua_State* L) {
  size_t srcl = 0;
  const char* src = luaL_checklstring(L, 1, &srcl);
  const char* p = luaL_checkstring(L, 2);
  const int tr = lua_type(L, 3);
  const int max_s = luaL_optint(L, 4, static_cast<int>(srcl + 1));
  const bool anchor = (*p == '^');
  if (anchor) p++;
  luaL_argcheck(L,
                tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE,
                3, "string/function/table expected");
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  MatchState ms = NewMatchState(L, src, srcl);
  int n = 0;
  while (n < max_s) {
    ms.level = 0;
    ms.depth = 0;
    const char* e = Match(&ms, src, p);
    if (e != nullptr) {
      n++;
      AddReplacement(&ms, &b, src, e);
    }
    if (e != nullptr && e > src)
      src = e;
    else if (src < ms.src_end)
      luaL_addchar(&b, *src++);
    else
      break;
    if (anchor) break;
  }
  luaL_addlstring(&b, src, static_cast<size_t>(ms.src_end - src));
  ChargeRest(&ms);
  luaL_pushresult(&b);
  lua_pushinteger(L, n);
  return 2;
}

// string.rep with its result's size checked against the cap before anything is built.
int StringRep(lua_State* L) {
  size_t l = 0;
  const char* s = luaL_checklstring(L, 1, &l);
  const lua_Integer n = luaL_checkinteger(L, 2);
  if (n <= 0 || l == 0) {
    lua_pushliteral(L, "");
    return 1;
  }
  const size_t count = static_cast<size_t>(n);
  const size_t cap = GetScriptingSettings().memoryLimitBytes;
  // Refused as the allocator would refuse it, before any of it is built.
  if (count > cap / l) return luaL_error(L, "not enough memory");
  const size_t total = l * count;
  ChargeScriptWork(L, static_cast<int64_t>(total / kScriptBytesPerStep));
  // Built outside the state (at most the cap, for the moment of the copy), doubling what is
  // there, so that the state holds the result only once.
  std::string out(total, '\0');
  std::memcpy(out.data(), s, l);
  size_t done = l;
  while (done < total) {
    const size_t chunk = done < total - done ? done : total - done;
    std::memcpy(out.data() + done, out.data(), chunk);
    done += chunk;
  }
  lua_pushlstring(L, out.data(), total);
  return 1;
}

// Bytes of the string arguments from `first` on.
size_t StringBytes(lua_State* L, int first, int last) {
  size_t bytes = 0;
  for (int i = first; i <= last; ++i) {
    if (lua_type(L, i) == LUA_TSTRING) bytes += lua_objlen(L, i);
  }
  return bytes;
}

lua_CFunction Original(lua_State* L) {
  return lua_tocfunction(L, lua_upvalueindex(1));
}

// Charges the bytes of the string results the call left on top.
int ChargeResults(lua_State* L, int results) {
  const int top = lua_gettop(L);
  ChargeScriptWork(
      L, static_cast<int64_t>(StringBytes(L, top - results + 1, top) / kScriptBytesPerStep));
  return results;
}

// The library function in upvalue 1, charged by the string it makes (sub, char, format,
// concat).
int ByOutput(lua_State* L) {
  ChargeScriptWork(L, 1);
  return ChargeResults(L, Original(L)(L));
}

// The same, also charged by the strings it reads whole (upper, lower, reverse, os.date,
// tonumber).
int ByInputAndOutput(lua_State* L) {
  ChargeScriptWork(
      L, 1 + static_cast<int64_t>(StringBytes(L, 1, lua_gettop(L)) / kScriptBytesPerStep));
  return ChargeResults(L, Original(L)(L));
}

// The budget checked only: the work is small or runs in Lua (tostring, unpack, byte).
int Checked(lua_State* L) {
  ChargeScriptWork(L, 1);
  return Original(L)(L);
}

// print writes one line to the log: its values as tostring makes them, tab-separated, control
// bytes of the values as spaces, cut to a line's bytes and to what is left of the call's
// allowance. Each value is charged by its length (tostring may make a large string).
int BoundedPrint(lua_State* L) {
  const int n = lua_gettop(L);
  ChargeScriptWork(L, 1);
  std::string line;
  lua_getglobal(L, "tostring");
  for (int i = 1; i <= n; ++i) {
    lua_pushvalue(L, -1);
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    if (text == nullptr) return luaL_error(L, "'tostring' must return a string to 'print'");
    ChargeScriptWork(L, static_cast<int64_t>(length / kScriptBytesPerStep));
    if (i > 1 && line.size() < kScriptPrintLineBytes) line += '\t';
    for (size_t k = 0; k < length && line.size() < kScriptPrintLineBytes; ++k)
      line += Byte(text[k]) < 0x20 || text[k] == 0x7F ? ' ' : text[k];
    lua_pop(L, 1);
  }
  // The line's prefix and end count too, so that empty lines are bounded as well.
  constexpr size_t kLineOverhead = 16;
  const size_t wanted = line.size() + kLineOverhead;
  const size_t taken = TakeScriptPrintBytes(L, wanted);
  if (taken == 0) return 0;
  // The line that spends the allowance says so, however little of it is left.
  const bool cut = taken < wanted || ScriptPrintBytesLeft(L) == 0;
  line.resize(taken > kLineOverhead ? taken - kLineOverhead : 0);
  ScriptLog("Script: print: " + line +
            (cut ? " (the call's print allowance is spent; the rest is dropped)" : ""));
  return 0;
}

// table.insert and table.remove at a position move the elements after it; upvalue 2 is the
// argument count that gives the position (insert: 3, remove: 2).
int ByShift(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const int64_t length = static_cast<int64_t>(lua_objlen(L, 1));
  int64_t moved = 0;
  if (lua_gettop(L) >= lua_tointeger(L, lua_upvalueindex(2))) {
    const int64_t position = static_cast<int64_t>(lua_tointeger(L, 2));
    moved = position >= 1 && position <= length ? length - position + 1 : 0;
  }
  ChargeScriptWork(L, 1 + moved);
  return Original(L)(L);
}

// collectgarbage: a collection or a step is charged by the heap it walks, and the collector's
// pace stays within bounds: never so eager that one small allocation sets off a whole cycle, nor
// lazier than Lua's default, where garbage would fill the state up to its cap (every call starts
// at the default pace again: ProtectedScriptCall).
constexpr lua_Number kMinPause = 100;
constexpr lua_Number kMaxPause = LUAI_GCPAUSE;
constexpr lua_Number kMinStepMultiplier = LUAI_GCMUL;
constexpr lua_Number kMaxStepMultiplier = 1000;

// `value` within [low, high]; not a number gives `high`.
lua_Number Bounded(lua_Number value, lua_Number low, lua_Number high) {
  if (!(value <= high)) return high;
  return value < low ? low : value;
}

int BudgetedCollect(lua_State* L) {
  const char* option = luaL_optstring(L, 1, "collect");
  ChargeScriptWork(L, 1);
  if (std::strcmp(option, "collect") == 0 || std::strcmp(option, "step") == 0) {
    const int64_t heap = static_cast<int64_t>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024;
    ChargeScriptWork(L, heap / static_cast<int64_t>(kScriptBytesPerStep));
  } else if (std::strcmp(option, "setpause") == 0 || std::strcmp(option, "setstepmul") == 0) {
    const bool pause = std::strcmp(option, "setpause") == 0;
    lua_Number value = luaL_optnumber(L, 2, 0);
    value = pause ? Bounded(value, kMinPause, kMaxPause)
                  : Bounded(value, kMinStepMultiplier, kMaxStepMultiplier);
    lua_settop(L, 1);
    lua_pushnumber(L, value);
  }
  return Original(L)(L);
}

// table.sort as Lua's own (the same quicksort, so the same order and the same errors), with
// each comparison charged: without an order function two strings are compared in C, as long as
// the shorter one, and an adversarial order makes the sort quadratic.
class ChargedSort {
 public:
  explicit ChargedSort(lua_State* L) : L_(L), by_function_(!lua_isnil(L, 2)) {}
  ~ChargedSort() = default;
  ChargedSort(const ChargedSort&) = delete;
  ChargedSort& operator=(const ChargedSort&) = delete;

  void Sort(int l, int u) {
    while (l < u) {  // the larger part loops, the smaller recurses
      lua_rawgeti(L_, 1, l);
      lua_rawgeti(L_, 1, u);
      if (Less(-1, -2))  // a[u] < a[l]?
        Swap(l, u);
      else
        lua_pop(L_, 2);
      if (u - l == 1) break;
      int i = (l + u) / 2;
      lua_rawgeti(L_, 1, i);
      lua_rawgeti(L_, 1, l);
      if (Less(-2, -1)) {  // a[i] < a[l]?
        Swap(i, l);
      } else {
        lua_pop(L_, 1);
        lua_rawgeti(L_, 1, u);
        if (Less(-1, -2))  // a[u] < a[i]?
          Swap(i, u);
        else
          lua_pop(L_, 2);
      }
      if (u - l == 2) break;
      lua_rawgeti(L_, 1, i);  // the pivot
      lua_pushvalue(L_, -1);
      lua_rawgeti(L_, 1, u - 1);
      Swap(i, u - 1);
      // a[l] <= P == a[u-1] <= a[u]: only l+1 to u-2 is left to partition.
      i = l;
      int j = u - 1;
      for (;;) {
        while (lua_rawgeti(L_, 1, ++i), Less(-1, -2)) {
          if (i > u) luaL_error(L_, "invalid order function for sorting");
          lua_pop(L_, 1);
        }
        while (lua_rawgeti(L_, 1, --j), Less(-3, -1)) {
          if (j < l) luaL_error(L_, "invalid order function for sorting");
          lua_pop(L_, 1);
        }
        if (j < i) {
          lua_pop(L_, 3);  // the pivot, a[i], a[j]
          break;
        }
        Swap(i, j);
      }
      lua_rawgeti(L_, 1, u - 1);
      lua_rawgeti(L_, 1, i);
      Swap(u - 1, i);  // the pivot into its place
      if (i - l < u - i) {
        j = l;
        i = i - 1;
        l = i + 2;
      } else {
        j = i + 1;
        i = u;
        u = j - 2;
      }
      Sort(j, i);
    }
  }

  void ChargeRest() {
    ChargeScriptWork(L_, pending_);
    pending_ = 0;
  }

 private:
  // Whether the value at `a` sorts before the one at `b` (both relative to the top).
  bool Less(int a, int b) {
    int64_t cost = 1;
    if (!by_function_ && lua_type(L_, a) == LUA_TSTRING && lua_type(L_, b) == LUA_TSTRING) {
      const size_t shorter = std::min(lua_objlen(L_, a), lua_objlen(L_, b));
      cost += static_cast<int64_t>(shorter / kScriptBytesPerStep);
    }
    pending_ += cost;
    if (pending_ >= kStepBatch) ChargeRest();
    if (!by_function_) return lua_lessthan(L_, a, b) != 0;
    lua_pushvalue(L_, 2);
    lua_pushvalue(L_, a - 1);  // one below: the function
    lua_pushvalue(L_, b - 2);  // two below: the function and a
    lua_call(L_, 2, 1);
    const bool less = lua_toboolean(L_, -1) != 0;
    lua_pop(L_, 1);
    return less;
  }

  // Stores the two values on top at `i` and `j` (the top one at j).
  void Swap(int i, int j) {
    lua_rawseti(L_, 1, i);
    lua_rawseti(L_, 1, j);
  }

  lua_State* L_;
  bool by_function_;
  int64_t pending_ = 0;
};

int BudgetedSort(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const int n = luaL_getn(L, 1);
  luaL_checkstack(L, 40, "");  // the recursion's depth is at most log2 of the length
  if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_settop(L, 2);
  ChargeScriptWork(L, 1);
  ChargedSort sort(L);
  sort.Sort(1, n);
  sort.ChargeRest();
  return 0;
}

// table.foreach and table.foreachi as Lua's own, each element charged: with a C function as
// the callback, no instruction runs between two elements.
int BudgetedForeachi(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  const int n = luaL_getn(L, 1);
  for (int i = 1; i <= n; i++) {
    ChargeScriptWork(L, 1);
    lua_pushvalue(L, 2);
    lua_pushinteger(L, i);
    lua_rawgeti(L, 1, i);
    lua_call(L, 2, 1);
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 1);
  }
  return 0;
}

int BudgetedForeach(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_pushnil(L);
  while (lua_next(L, 1)) {
    ChargeScriptWork(L, 1);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -3);
    lua_pushvalue(L, -3);
    lua_call(L, 2, 1);
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 2);  // the result and the value; the key stays for next
  }
  return 0;
}

// table.maxn walks the whole table: charged by its length before it does.
int ByLength(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  ChargeScriptWork(L, 1 + static_cast<int64_t>(lua_objlen(L, 1)));
  return Original(L)(L);
}

void Replace(lua_State* L, int library, const char* name, lua_CFunction function) {
  lua_pushcfunction(L, function);
  lua_setfield(L, library, name);
}

// Puts `wrapper` in place of the library's C function `name`, which becomes its upvalue 1;
// `extra` (when not 0) its upvalue 2.
void Wrap(lua_State* L, int library, const char* name, lua_CFunction wrapper, int extra = 0) {
  lua_getfield(L, library, name);
  if (!lua_iscfunction(L, -1)) {
    lua_pop(L, 1);
    return;
  }
  if (extra != 0) lua_pushinteger(L, extra);
  lua_pushcclosure(L, wrapper, extra != 0 ? 2 : 1);
  lua_setfield(L, library, name);
}

}  // namespace

void InstallBoundedLibrary(lua_State* state) {
  lua_getglobal(state, "string");
  const int strings = lua_gettop(state);
  Replace(state, strings, "find", &StringFind);
  Replace(state, strings, "match", &StringMatch);
  Replace(state, strings, "gmatch", &StringGmatch);
  Replace(state, strings, "gfind", &StringGmatch);
  Replace(state, strings, "gsub", &StringGsub);
  Replace(state, strings, "rep", &StringRep);
  for (const char* name : {"format", "sub", "char"}) Wrap(state, strings, name, &ByOutput);
  for (const char* name : {"upper", "lower", "reverse"})
    Wrap(state, strings, name, &ByInputAndOutput);
  Wrap(state, strings, "byte", &Checked);
  lua_pop(state, 1);
  lua_getglobal(state, "table");
  const int tables = lua_gettop(state);
  Wrap(state, tables, "concat", &ByOutput);
  Wrap(state, tables, "insert", &ByShift, 3);
  Wrap(state, tables, "remove", &ByShift, 2);
  Replace(state, tables, "sort", &BudgetedSort);
  Replace(state, tables, "foreach", &BudgetedForeach);
  Replace(state, tables, "foreachi", &BudgetedForeachi);
  Wrap(state, tables, "maxn", &ByLength);
  lua_pop(state, 1);
  Wrap(state, LUA_GLOBALSINDEX, "collectgarbage", &BudgetedCollect);
  Wrap(state, LUA_GLOBALSINDEX, "tonumber", &ByInputAndOutput);
  Replace(state, LUA_GLOBALSINDEX, "print", &BoundedPrint);
  lua_getglobal(state, "os");
  Wrap(state, lua_gettop(state), "date", &ByInputAndOutput);
  lua_pop(state, 1);
  // The loaders' parse charges the text it reads (LoadSourceChunk).
  for (const char* name : {"tostring", "unpack", "loadstring", "load"})
    Wrap(state, LUA_GLOBALSINDEX, name, &Checked);
}

}  // namespace vaelmoor
