#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/source_scan.h"
#include "support/source_tree.h"

namespace vaelmoor {
namespace offset_ledger {
namespace {

using test::AfterMember;
using test::ArgumentEnd;
using test::Blank;
using test::IsWord;
using test::LineOf;
using test::Literal;
using test::LiteralConstants;
using test::SkipSpace;
using test::WordAt;

// Byte-offset sites: the reads and writes of a message's bytes by an integer literal (decimal
// or 0x hex) rather than by a field name. Outside comments, strings and character literals, a
// site is one of
//   (a) `GetLe16|GetLe32|GetLe64|PutLe16|PutLe32|PutLe64(` operand `+ <literal>`, the operand
//       a name or a chain of names and calls (`m`, `msg.data()`, `r->bytes()`);
//   (b) `.U8|.U16|.U32|.I32|.F32(<literal>` or the same after `->` (a message's reads);
//   (c) `SetU8|SetU16|SetU32|SetF32(<literal>` (a message's writes);
//   (d) `m|msg|message|body[<literal>]` or `m|msg|message|body + <literal>`, the names a raw
//       message pointer carries, not after `.`, `->` or `::`;
//   (e) a free reader or writer named for its width (`MsgU32`, `I32`, `NoticeU32`, `MsgText`)
//       or a record's (`PutRecordBytes`) called with an operand and then, as its second or
//       third argument, an offset that starts with a literal: `MsgI32(m, 16)`,
//       `NoticeU32(m, size, 12)`, `PutRecordU32(item, 44, 0)`;
//   (f) the source or target of `memcpy`/`memmove` written as an operand `+ <literal>`
//       (`memcpy(reply.data() + 289, ...)`, `memcpy(f, r + 4, 4)`);
//   (g) a call with a literal first argument of a local lambda that takes a byte offset first
//       and reaches bytes by it (`auto put16 = [&m](size_t at, uint16_t v) { ... m.data() + at
//       ... }; put16(4, 20);`).
//   (h) `name[<literal>]` or `name + <literal>` for any other name the text declares a byte
//       pointer (`const uint8_t* record = ...; record[40]`, `uint8_t* out` as a parameter);
//   (i) `<operand>.data() + <literal>` anywhere else: handed to any call
//       (`PutText(m.data() + 16, ...)`) or kept (`const uint8_t* p = m.data() + 12;`);
//   (j) a reader or writer that takes the width as its template argument, with the operand and
//       then a literal offset (`Read<int32_t>(body, 12)`, `At<uint16_t>(record, 52)`), or a
//       message's own `msg.Get<int32_t>(12)` / `msg.Set<uint8_t>(4, v)`;
//   (k) a width-named free reader or writer (`PutU16`, `PutI32`, `ReadU32`) handed
//       `<operand> + <literal>` (`PutI32(m.data() + 12, v)`).
// A (d), (h) or (i) inside an (a), (e), (f) or (k) counts once. The ledger beside this file holds
// each file's count; a count may only fall, and the change that lowers it lowers the row.
constexpr const char* kLedgerName = "byte_offset_ledger.txt";

// One site: where the offset's name chain starts (the object), the offset, and where it ends.
struct Site {
  std::string object;  // the name the offset is taken from (`m`, `msg`), empty if unknown
  uint32_t offset = 0;
  size_t end = 0;
  bool pointer = false;  // read through a raw pointer (`m[12]`, `GetLe32(m + 12)`)
  char form = 0;         // the form's letter, as the list above gives it
};

// An operand: a chain of names and empty calls (a, a.b, a->b(), a.data()) starting at `i`;
// returns its end, or `i` when there is none.
size_t ChainEnd(std::string_view s, size_t i) {
  if (i >= s.size() || !(std::isalpha(static_cast<unsigned char>(s[i])) || s[i] == '_')) return i;
  size_t j = i;
  while (j < s.size() && (IsWord(s[j]) || s[j] == '.' || s.compare(j, 2, "->") == 0 ||
                          s.compare(j, 2, "()") == 0)) {
    j += s.compare(j, 2, "->") == 0 || s.compare(j, 2, "()") == 0 ? 2 : 1;
  }
  return j;
}

// A free reader or writer named for its width, or a record's byte writer (form (e)).
bool IsWidthAccessor(const std::string& word) {
  if (word.empty() || (!std::isdigit(static_cast<unsigned char>(word.back())) && word[0] != 'M' &&
                       word[0] != 'P' && word[0] != 'G'))
    return false;
  static const char* const kWidths[] = {"U8",  "U16", "U32", "U64", "I8",
                                        "I16", "I32", "I64", "F32", "F64"};
  for (const char* width : kWidths) {
    const size_t n = std::char_traits<char>::length(width);
    if (word.size() >= n && word.compare(word.size() - n, n, width) == 0) return true;
  }
  return word == "MsgText" || word == "MsgBytes" || word.rfind("PutRecord", 0) == 0 ||
         word.rfind("GetRecord", 0) == 0;
}

// What a text's sites depend on beyond the word at hand: the local lambdas that take a byte
// offset first (form (g)) and where the first two arguments of each memcpy start (form (f)).
struct TextForms {
  std::set<std::string> offsetLambdas;
  std::set<size_t> copyArguments;
  std::set<std::string> bytePointers;  // (h): `[const] uint8_t* [const] name` declared anywhere
};

// The names the text declares as byte pointers: `uint8_t* out`, `const uint8_t *const p = ...`,
// `std::byte* b`, other than the raw message names that (d) counts.
void ReadBytePointers(std::string_view s, std::set<std::string>* names) {
  static const std::set<std::string> kRaw = {"m", "msg", "message", "body"};
  for (const std::string type : {"uint8_t", "byte"}) {
    for (size_t i = s.find(type); i != std::string::npos; i = s.find(type, i + 1)) {
      if ((i > 0 && IsWord(s[i - 1])) || IsWord(s[i + type.size()])) continue;
      size_t j = SkipSpace(s, i + type.size());
      if (j >= s.size() || s[j] != '*') continue;
      j = SkipSpace(s, j + 1);
      if (s.compare(j, 5, "const") == 0 && !IsWord(s[j + 5])) j = SkipSpace(s, j + 5);
      const std::string name = WordAt(s, j);
      const size_t after = SkipSpace(s, j + name.size());
      if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) ||
          kRaw.count(name) != 0 || after >= s.size() ||
          std::string_view("=,);").find(s[after]) == std::string_view::npos)
        continue;
      names->insert(name);
    }
  }
}

TextForms FormsOf(std::string_view s) {
  TextForms forms;
  ReadBytePointers(s, &forms.bytePointers);
  for (size_t i = 0; i < s.size(); ++i) {
    if ((s[i] != 'm' && s[i] != 'a') || (i > 0 && IsWord(s[i - 1]))) continue;
    const std::string word = WordAt(s, i);
    if (word == "memcpy" || word == "memmove") {
      size_t j = SkipSpace(s, i + word.size());
      if (j >= s.size() || s[j] != '(') continue;
      for (int arg = 0; arg < 2 && j < s.size() && s[j] != ')'; ++arg) {
        const size_t start = SkipSpace(s, j + 1);
        forms.copyArguments.insert(start);
        j = ArgumentEnd(s, start);
      }
    } else if (word == "auto") {
      // `auto [&] name = [captures](size_t at, ...) { body }`
      size_t j = SkipSpace(s, i + word.size());
      if (j < s.size() && s[j] == '&') j = SkipSpace(s, j + 1);
      const std::string name = WordAt(s, j);
      j = SkipSpace(s, j + name.size());
      if (name.empty() || j >= s.size() || s[j] != '=') continue;
      j = SkipSpace(s, j + 1);
      if (j >= s.size() || s[j] != '[') continue;
      j = s.find(']', j);
      if (j == std::string::npos) continue;
      j = SkipSpace(s, j + 1);
      if (j >= s.size() || s[j] != '(') continue;
      j = SkipSpace(s, j + 1);
      const std::string type = WordAt(s, j);
      if (type != "size_t") continue;
      j = SkipSpace(s, j + type.size());
      const std::string param = WordAt(s, j);
      const size_t open = s.find('{', j);
      if (param.empty() || open == std::string::npos) continue;
      size_t close = open;
      for (int depth = 0; close < s.size(); ++close) {
        if (s[close] == '{') ++depth;
        if (s[close] == '}' && --depth == 0) break;
      }
      // It reaches bytes by the offset: `+ at`, or `at` first to a width-named accessor.
      const std::string_view body = s.substr(open, close - open);
      for (size_t at = body.find(param); at != std::string::npos; at = body.find(param, at + 1)) {
        const size_t after = at + param.size();
        if ((at > 0 && IsWord(body[at - 1])) || (after < body.size() && IsWord(body[after])))
          continue;
        size_t b = at;
        while (b > 0 && std::isspace(static_cast<unsigned char>(body[b - 1]))) --b;
        bool reaches = b > 0 && body[b - 1] == '+';
        if (b > 0 && body[b - 1] == '(') {
          size_t w = b - 1;
          while (w > 0 && IsWord(body[w - 1])) --w;
          reaches = IsWidthAccessor(std::string(body.substr(w, b - 1 - w)));
        }
        if (reaches) {
          forms.offsetLambdas.insert(name);
          break;
        }
      }
    }
  }
  return forms;
}

// The casts and standard helpers whose template argument is no field's width.
bool IsCast(const std::string& word) {
  static const std::set<std::string> kNotReaders = {
      "static_cast", "reinterpret_cast", "const_cast", "bit_cast", "min",  "max",
      "clamp",       "numeric_limits",   "vector",     "array",    "span", "optional",
      "make_unique", "unique_ptr"};
  return kNotReaders.count(word) != 0;
}

// The site starting at the word at `i`, if there is one.
bool SiteAt(std::string_view s, size_t i, const TextForms& forms, Site* site) {
  static const std::set<std::string> kLe = {"GetLe16", "GetLe32", "GetLe64",
                                            "PutLe16", "PutLe32", "PutLe64"};
  static const std::set<std::string> kReads = {"U8", "U16", "U32", "I32", "F32"};
  static const std::set<std::string> kWrites = {"SetU8", "SetU16", "SetU32", "SetF32"};
  static const std::set<std::string> kRaw = {"m", "msg", "message", "body"};
  const std::string word = WordAt(s, i);
  size_t j = SkipSpace(s, i + word.size());
  // (f): an operand `+ <literal>` as a copy's source or target.
  if (forms.copyArguments.count(i) != 0) {
    const size_t chain = ChainEnd(s, i);
    const size_t plus = SkipSpace(s, chain);
    if (chain != i && plus < s.size() && s[plus] == '+' && plus + 1 < s.size() &&
        s[plus + 1] != '+' && s[plus + 1] != '=') {
      const size_t end = Literal(s, SkipSpace(s, plus + 1), &site->offset);
      if (end != std::string::npos) {
        const std::string operand(s.substr(i, chain - i));
        site->object = WordAt(operand, 0);
        site->pointer = site->object.size() == operand.size();
        site->end = end;
        site->form = 'f';
        return true;
      }
    }
  }
  // (g): a local offset lambda called with a literal offset.
  if (forms.offsetLambdas.count(word) != 0 && !AfterMember(s, i)) {
    if (j >= s.size() || s[j] != '(') return false;
    const size_t end = Literal(s, SkipSpace(s, j + 1), &site->offset);
    if (end == std::string::npos) return false;
    site->object.clear();
    site->end = end;
    site->form = 'g';
    return true;
  }
  // (e): a width-named free reader or writer with an operand and a literal offset; (k): the same
  // with `operand + <literal>` as its first argument (`PutI32(m.data() + 12, v)`).
  if (IsWidthAccessor(word) && kWrites.count(word) == 0 && kLe.count(word) == 0 &&
      (!AfterMember(s, i) || (i >= 2 && s.compare(i - 2, 2, "::") == 0))) {
    if (j >= s.size() || s[j] != '(') return false;
    const size_t start = SkipSpace(s, j + 1);
    const size_t chain = ChainEnd(s, start);
    if (chain == start) return false;
    size_t arg = SkipSpace(s, chain);
    if (arg + 1 < s.size() && s[arg] == '+' && s[arg + 1] != '+' && s[arg + 1] != '=') {
      const size_t end = Literal(s, SkipSpace(s, arg + 1), &site->offset);
      if (end == std::string::npos) return false;
      const std::string operand(s.substr(start, chain - start));
      site->object = WordAt(operand, 0);
      site->pointer = site->object.size() == operand.size();
      site->end = end;
      site->form = 'k';
      return true;
    }
    if (arg >= s.size() || s[arg] != ',') return false;
    size_t lit = SkipSpace(s, arg + 1);
    // A bound before the offset (`NoticeU32(m, size, 12)`) moves it to the third argument.
    const std::string bound = WordAt(s, lit);
    if (bound == "size" || bound == "length" || bound == "available") {
      arg = ArgumentEnd(s, lit);
      if (arg >= s.size() || s[arg] != ',') return false;
      lit = SkipSpace(s, arg + 1);
    }
    const size_t end = Literal(s, lit, &site->offset);
    const size_t next = end == std::string::npos ? 0 : SkipSpace(s, end);
    if (end == std::string::npos || next >= s.size() ||
        (s[next] != ',' && s[next] != ')' && s[next] != '+'))
      return false;
    const std::string operand(s.substr(start, chain - start));
    site->object = WordAt(operand, 0);
    site->pointer = site->object.size() == operand.size();
    site->end = end;
    site->form = 'e';
    return true;
  }
  if (kLe.count(word) != 0) {
    if (j >= s.size() || s[j] != '(') return false;
    j = SkipSpace(s, j + 1);
    const size_t start = j;
    // A chain of names and empty calls: a, a.b, a->b(), a.data().
    while (j < s.size() && (IsWord(s[j]) || s[j] == '.' || s.compare(j, 2, "->") == 0 ||
                            s.compare(j, 2, "()") == 0)) {
      j += s.compare(j, 2, "->") == 0 || s.compare(j, 2, "()") == 0 ? 2 : 1;
    }
    if (j == start || !(std::isalpha(static_cast<unsigned char>(s[start])) || s[start] == '_'))
      return false;
    const std::string chain(s.substr(start, j - start));
    j = SkipSpace(s, j);
    if (j >= s.size() || s[j] != '+') return false;
    const size_t end = Literal(s, SkipSpace(s, j + 1), &site->offset);
    if (end == std::string::npos) return false;
    site->object = WordAt(chain, 0);
    site->pointer = site->object.size() == chain.size();
    site->end = end;
    site->form = 'a';
    return true;
  }
  if ((kReads.count(word) != 0 && AfterMember(s, i)) || kWrites.count(word) != 0) {
    if (j >= s.size() || s[j] != '(') return false;
    const size_t end = Literal(s, SkipSpace(s, j + 1), &site->offset);
    if (end == std::string::npos) return false;
    // The object before `.U32(`: `msg.U32(12)` or `msg.data()`-less `this` writes.
    site->object.clear();
    if (AfterMember(s, i)) {
      size_t k = i - (s[i - 1] == '.' ? 1 : 2);
      size_t b = k;
      while (b > 0 && IsWord(s[b - 1])) --b;
      site->object = std::string(s.substr(b, k - b));
    }
    site->end = end;
    site->form = kWrites.count(word) != 0 ? 'c' : 'b';
    return true;
  }
  // (d) through a raw message name, (h) through another byte pointer.
  const bool raw = kRaw.count(word) != 0;
  if ((raw || forms.bytePointers.count(word) != 0) && !AfterMember(s, i)) {
    if (j < s.size() && s[j] == '[') {
      const size_t end = Literal(s, SkipSpace(s, j + 1), &site->offset);
      if (end == std::string::npos) return false;
      const size_t close = SkipSpace(s, end);
      if (close >= s.size() || s[close] != ']') return false;
      site->object = word;
      site->pointer = true;
      site->end = close + 1;
      site->form = raw ? 'd' : 'h';
      return true;
    }
    if (j < s.size() && s[j] == '+' &&
        (j + 1 >= s.size() || (s[j + 1] != '+' && s[j + 1] != '='))) {
      const size_t end = Literal(s, SkipSpace(s, j + 1), &site->offset);
      if (end == std::string::npos) return false;
      site->object = word;
      site->pointer = true;
      site->end = end;
      site->form = raw ? 'd' : 'h';
      return true;
    }
  }
  // (i): `<operand>.data() + <literal>` anywhere else (handed to a call, kept in a pointer).
  if (!AfterMember(s, i)) {
    const size_t chain = ChainEnd(s, i);
    const size_t plus = SkipSpace(s, chain);
    if (chain >= i + 6 && s.compare(chain - 6, 6, "data()") == 0 && plus + 1 < s.size() &&
        s[plus] == '+' && s[plus + 1] != '+' && s[plus + 1] != '=') {
      const size_t end = Literal(s, SkipSpace(s, plus + 1), &site->offset);
      if (end == std::string::npos) return false;
      site->object = word;
      site->end = end;
      site->form = 'i';
      return true;
    }
  }
  // (j): a reader or writer taking the width as its template argument, with a literal offset:
  // `Read<int32_t>(body, 12)`, `At<uint16_t>(record, 52)`, or a message's own
  // `msg.Get<int32_t>(12)`.
  if (j < s.size() && s[j] == '<' && !(i >= 5 && s.compare(i - 5, 5, "std::") == 0) &&
      !IsCast(word)) {
    static const std::set<std::string> kTypes = {"uint8_t",  "int8_t",  "uint16_t", "int16_t",
                                                 "uint32_t", "int32_t", "uint64_t", "int64_t",
                                                 "float",    "double"};
    const size_t type = SkipSpace(s, j + 1);
    const std::string name = WordAt(s, type);
    const size_t close = SkipSpace(s, type + name.size());
    if (kTypes.count(name) == 0 || close >= s.size() || s[close] != '>') return false;
    const size_t open = SkipSpace(s, close + 1);
    if (open >= s.size() || s[open] != '(') return false;
    size_t lit = SkipSpace(s, open + 1);
    site->object.clear();
    if (!AfterMember(s, i)) {
      const size_t first = ArgumentEnd(s, lit);
      if (first >= s.size() || s[first] != ',') return false;
      const size_t chain = ChainEnd(s, lit);
      if (chain != lit && SkipSpace(s, chain) == first) {
        const std::string operand(s.substr(lit, chain - lit));
        site->object = WordAt(operand, 0);
        site->pointer = site->object.size() == operand.size();
      }
      lit = SkipSpace(s, first + 1);
    }
    const size_t end = Literal(s, lit, &site->offset);
    const size_t next = end == std::string::npos ? 0 : SkipSpace(s, end);
    if (end == std::string::npos || next >= s.size() ||
        (s[next] != ',' && s[next] != ')' && s[next] != '+'))
      return false;
    site->end = end;
    site->form = 'j';
    return true;
  }
  return false;
}

// Every site of a blanked text, in order, with the line each lies on.
struct LocatedSite {
  Site site;
  size_t at = 0;
};

std::vector<LocatedSite> Sites(std::string_view s) {
  const TextForms forms = FormsOf(s);
  std::vector<LocatedSite> found;
  for (size_t i = 0; i < s.size();) {
    if (!IsWord(s[i]) || (i > 0 && IsWord(s[i - 1])) ||
        std::isdigit(static_cast<unsigned char>(s[i]))) {
      ++i;
      continue;
    }
    Site site;
    if (SiteAt(s, i, forms, &site)) {
      found.push_back({site, i});
      i = site.end;
    } else {
      i += WordAt(s, i).size();
    }
  }
  return found;
}

// The named fields of the layout table: message id to its fields' byte ranges.
struct NamedField {
  std::string name;
  uint32_t offset = 0;
  uint32_t size = 0;
};

uint32_t TypeBytes(const std::string& type) {
  if (type.find("64") != std::string::npos) return 8;
  if (type.find("8") != std::string::npos) return 1;
  if (type.find("16") != std::string::npos) return 2;
  return 4;
}

std::map<uint32_t, std::vector<NamedField>> NamedFields(std::string_view table) {
  std::map<uint32_t, std::vector<NamedField>> named;
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    const size_t row = line.find("  N(");
    if (row != 0) continue;
    const uint32_t id = static_cast<uint32_t>(std::stoul(line.substr(4)));
    // VM_FIELD(name, type, offset) and VM_ARRAY(name, type, offset, count), which covers count
    // fields from its offset on.
    for (const std::string macro : {"VM_FIELD(", "VM_ARRAY("}) {
      for (size_t at = line.find(macro); at != std::string::npos; at = line.find(macro, at + 1)) {
        const size_t open = at + macro.size();
        std::istringstream parts(line.substr(open, line.find(')', at) - open));
        std::string name, type, offset, count = "1";
        std::getline(parts, name, ',');
        std::getline(parts, type, ',');
        std::getline(parts, offset, ',');
        if (macro == "VM_ARRAY(") std::getline(parts, count, ',');
        named[id].push_back({name, static_cast<uint32_t>(std::stoul(offset)),
                             TypeBytes(type) * static_cast<uint32_t>(std::stoul(count))});
      }
    }
  }
  return named;
}

// Names a text gives a FieldMsg<id> object or a pointer into one: `FieldMsg531 info;`,
// `const FieldMsg108& m = ...`, `auto& m = PrefilledMsg414;`, `auto m = BuildFieldMsg108(...)`,
// `const uint8_t* m = info.data();`. Later declarations of a name replace earlier ones.
class MessageNames {
 public:
  void Declare(const std::string& name, uint32_t id) {
    ids_[name] = id;
    pointers_.erase(name);
  }
  // A `uint8_t*` into a message: the only name that `name[12]` and `name + 12` read through.
  void DeclarePointer(const std::string& name, uint32_t id) {
    ids_[name] = id;
    pointers_.insert(name);
  }
  void Forget(const std::string& name) {
    ids_.erase(name);
    pointers_.erase(name);
  }
  bool IsPointer(const std::string& name) const { return pointers_.count(name) != 0; }
  const uint32_t* Find(const std::string& name) const {
    const auto it = ids_.find(name);
    return it == ids_.end() ? nullptr : &it->second;
  }

  // Reads a declaration at the word at `i`, if there is one.
  void Read(std::string_view s, size_t i) {
    const std::string word = WordAt(s, i);
    uint32_t id = 0;
    for (const char* prefix : {"FieldMsg", "PrefilledMsg", "BuildFieldMsg"}) {
      const std::string p = prefix;
      if (word.size() > p.size() && word.compare(0, p.size(), p) == 0 &&
          Literal(word, p.size(), &id) == word.size()) {
        if (p == "FieldMsg") {
          // `FieldMsg531 [const] [&] name` followed by `;`, `=`, `{`, `,`, `)` or `(`.
          size_t j = SkipSpace(s, i + word.size());
          if (s.compare(j, 5, "const") == 0) j = SkipSpace(s, j + 5);
          if (j < s.size() && (s[j] == '&' || s[j] == '*')) j = SkipSpace(s, j + 1);
          const std::string name = WordAt(s, j);
          if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
              name != "const")
            Declare(name, id);
        } else if (p == "PrefilledMsg") {
          Declare(word, id);
          AssignedTo(s, i, id);
        } else {
          AssignedTo(s, i, id);
        }
        return;
      }
    }
    // `auto [&] name = ...` names something else unless the right side is a message.
    if (word == "auto") {
      size_t j = SkipSpace(s, i + word.size());
      if (j < s.size() && (s[j] == '&' || s[j] == '*')) j = SkipSpace(s, j + 1);
      const std::string name = WordAt(s, j);
      const size_t k = SkipSpace(s, j + name.size());
      if (!name.empty() && k < s.size() && s[k] == '=') Forget(name);
      return;
    }
    // `uint8_t* name = <known>.data()` aliases; any other right side drops the name.
    if (word == "uint8_t") {
      size_t j = SkipSpace(s, i + word.size());
      if (j >= s.size() || s[j] != '*') return;
      j = SkipSpace(s, j + 1);
      if (s.compare(j, 5, "const") == 0) j = SkipSpace(s, j + 5);
      const std::string name = WordAt(s, j);
      if (name.empty()) return;
      size_t k = SkipSpace(s, j + name.size());
      if (k >= s.size() || s[k] != '=') {
        Forget(name);
        return;
      }
      k = SkipSpace(s, k + 1);
      const std::string from = WordAt(s, k);
      const uint32_t* known = Find(from);
      const size_t after = k + from.size();
      if (known != nullptr &&
          (s.compare(after, 7, ".data()") == 0 || s.compare(after, 8, "->data()") == 0)) {
        DeclarePointer(name, *known);
      } else {
        Forget(name);
      }
    }
  }

 private:
  // `auto [&] name = <here>`: the name before the `=` on the same statement.
  void AssignedTo(std::string_view s, size_t i, uint32_t id) {
    size_t k = i;
    while (k > 0 && std::isspace(static_cast<unsigned char>(s[k - 1]))) --k;
    if (k == 0 || s[k - 1] != '=' ||
        (k >= 2 && std::string_view("=!<>+-*/").find(s[k - 2]) != std::string_view::npos))
      return;
    --k;
    while (k > 0 && std::isspace(static_cast<unsigned char>(s[k - 1]))) --k;
    size_t b = k;
    while (b > 0 && IsWord(s[b - 1])) --b;
    if (b < k) Declare(std::string(s.substr(b, k - b)), id);
  }

  std::map<std::string, uint32_t> ids_;
  std::set<std::string> pointers_;
};

const NamedField* Covering(const std::vector<NamedField>& fields, uint32_t offset) {
  for (const NamedField& f : fields)
    if (offset >= f.offset && offset < f.offset + f.size) return &f;
  return nullptr;
}

// The offset sites of one file that read or write a named field: "line: Name of <id>".
std::vector<std::string> NamedFieldSites(std::string_view blanked,
                                         const std::map<uint32_t, std::vector<NamedField>>& named,
                                         const MessageNames& members) {
  MessageNames names = members;
  const TextForms forms = FormsOf(blanked);
  std::vector<std::string> found;
  for (size_t i = 0; i < blanked.size();) {
    // A function's end (a brace at the line's start) ends its locals.
    if (blanked[i] == '}' && (i == 0 || blanked[i - 1] == '\n')) names = members;
    if (!IsWord(blanked[i]) || (i > 0 && IsWord(blanked[i - 1])) ||
        std::isdigit(static_cast<unsigned char>(blanked[i]))) {
      ++i;
      continue;
    }
    names.Read(blanked, i);
    Site site;
    const std::string word = WordAt(blanked, i);
    const bool raw_name = word == "m" || word == "msg" || word == "message" || word == "body";
    if (SiteAt(blanked, i, forms, &site)) {
      const uint32_t* id = names.Find(site.object);
      // A raw name is a pointer only when declared as one; `msg.data() + 12` and the member
      // forms know their object.
      if (id != nullptr && named.count(*id) != 0 && site.pointer == names.IsPointer(site.object)) {
        if (const NamedField* f = Covering(named.at(*id), site.offset)) {
          found.push_back(std::to_string(LineOf(blanked, i)) + ": " + f->name + " of " +
                          std::to_string(*id) + " at offset " + std::to_string(site.offset));
        }
      }
      i = site.end;
      continue;
    }
    // `known[12]`, `known + 12` for a pointer alias of any name, and `known.data() + 12`.
    if (!raw_name && !AfterMember(blanked, i)) {
      if (const uint32_t* id = names.Find(word); id != nullptr && named.count(*id) != 0) {
        size_t j = i + word.size();
        const bool through_data = blanked.compare(j, 7, ".data()") == 0;
        if (through_data) j += 7;
        if (through_data == names.IsPointer(word)) j = blanked.size();  // no access of a message
        j = SkipSpace(blanked, j);
        uint32_t offset = 0;
        size_t end = std::string::npos;
        if (j < blanked.size() && blanked[j] == '[') {
          end = Literal(blanked, SkipSpace(blanked, j + 1), &offset);
        } else if (j + 1 < blanked.size() && blanked[j] == '+' && blanked[j + 1] != '+' &&
                   blanked[j + 1] != '=') {
          end = Literal(blanked, SkipSpace(blanked, j + 1), &offset);
        }
        if (end != std::string::npos) {
          if (const NamedField* f = Covering(named.at(*id), offset)) {
            found.push_back(std::to_string(LineOf(blanked, i)) + ": " + f->name + " of " +
                            std::to_string(*id) + " at offset " + std::to_string(offset));
          }
        }
      }
    }
    i += word.size();
  }
  return found;
}

std::filesystem::path LedgerPath() {
  return test::SourceDir().parent_path() / "tests" / "app" / kLedgerName;
}

std::map<std::string, size_t> ReadLedger(std::vector<std::string>* problems) {
  std::map<std::string, size_t> rows;
  std::ifstream in(LedgerPath());
  if (!in) problems->push_back("cannot read " + LedgerPath().string());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream parts(line);
    std::string file;
    size_t count = 0;
    if (!(parts >> file >> count) || rows.count(file) != 0) {
      problems->push_back("bad ledger row: " + line);
      continue;
    }
    rows[file] = count;
  }
  return rows;
}

TEST(ByteOffsetSites, AreCountedByEachPattern) {
  const std::string text = Blank(R"(
    x = GetLe32(m + 12) + GetLe16(msg.data() + 0x10);   // a a
    PutLe32(r->bytes() + 4, v);                          // a
    y = msg.U8(12) + p->U32(20) + msg.U16(kOffset);      // b b, a named constant is no site
    msg.SetU32(16, 1); SetU8(3, 0);                      // c c
    z = m[12] + body[0] + message + 36 + values[3];      // d d d, values[] is no message
    q = other.m[4] + m + i + m++;                        // after a member, not a literal: none
    // m[12] in a comment and "m[12]" in a string are no sites
  )");
  std::vector<std::string> seen;
  for (const LocatedSite& s : Sites(text))
    seen.push_back(s.site.object + "@" + std::to_string(s.site.offset));
  EXPECT_EQ(seen, (std::vector<std::string>{"m@12", "msg@16", "r@4", "msg@12", "p@20", "msg@16",
                                            "@3", "m@12", "body@0", "message@36"}));
}

// The helper forms: width-named readers and record writers, copies by an offset, and local
// lambdas that take an offset first; a lambda that does not reach bytes by it is no form.
TEST(ByteOffsetSites, HelperFormsAreCounted) {
  const std::string text = Blank(R"(
    a = MsgI32(message, 12 + 8 * k) + NoticeU32(m, size, 24) + MsgText(r, 30, 20);  // e e e
    PutRecordU32(item, 44, 0); std::memcpy(field, r + name, 4);                      // e
    std::memcpy(reply.data() + 289, address, 4); memmove(out, record + 8, n);        // f f
    std::memcpy(m + 12, values, sizeof values);                                      // f
    const auto put16 = [&m](size_t at, uint16_t v) { std::memcpy(m.data() + at, &v, 2); };
    auto set = [&](size_t at, int32_t v) { record.SetU32(at, v); };
    const auto put = [&](size_t position, int32_t value) { parts[position - 1] = value; };
    put16(4, 20); set(12, id); put(3, 1); x.put16(2, 1);                             // g g
    b = msg.U32(12) + ClampI32(value, lower) + MsgI32(m, kOffset);                   // b
  )");
  std::vector<std::string> seen;
  for (const LocatedSite& s : Sites(text))
    seen.push_back(s.site.object + "@" + std::to_string(s.site.offset));
  EXPECT_EQ(seen, (std::vector<std::string>{"message@12", "m@24", "r@30", "item@44", "reply@289",
                                            "record@8", "m@12", "@4", "@12", "msg@12"}));
}

// The forms beyond the message's own names: other byte pointers, `data() + N` anywhere,
// template-width readers and width-named writers handed `operand + N`.
TEST(ByteOffsetSites, PointerAndTemplateFormsAreCounted) {
  const std::string text = Blank(R"(
    void Fill(uint8_t* out, const uint8_t *const record, int n) {
      out[4] = record[40] + out[n];                                      // h h
      PutText(reply.data() + 16, name); const uint8_t* p = m.data() + 12;  // i i
      v = Read<int32_t>(body, 12 + 4 * n) + At<uint16_t>(ItemBytes(a, b), 52);  // j j
      msg.Set<uint8_t>(4, 1); w = msg.Get<int32_t>(kOffset);            // j
      PutI32(m.data() + 28, -1); PutU16(out + 2, 7); ReadU32(content.data() + at);  // k k
      q = std::min<int32_t>(a, 12) + static_cast<uint32_t>(x) + values.size() + 1 + p++;
      r = data() + 2; s = GetLe32(record + 8); t = count < 4 ? 1 : 2;   // i a
    }
    std::array<uint8_t, 4> word; word[2] = 1; int* other = nullptr; other[3] = 0;
  )");
  std::vector<std::string> seen;
  for (const LocatedSite& s : Sites(text))
    seen.push_back(std::string(1, s.site.form) + ":" + s.site.object + "@" +
                   std::to_string(s.site.offset));
  EXPECT_EQ(seen, (std::vector<std::string>{"h:out@4", "h:record@40", "i:reply@16", "i:m@12",
                                            "j:body@12", "j:@52", "j:@4", "k:m@28", "k:out@2",
                                            "i:data@2", "a:record@8"}));
}

TEST(ByteOffsetSites, AreFoundWhereTheyReadANamedField) {
  const std::map<uint32_t, std::vector<NamedField>> named = NamedFields(
      "  N(531, 531, 152, 152, kSerialZero, (VM_FIELD(RelationKind, uint8_t, 12) "
      "VM_FIELD(DivorceCount, int32_t, 120)))\n");
  MessageNames members;
  members.Declare("coupleInfo", 531);
  const std::string text = Blank(R"(
    const uint8_t* m = coupleInfo.data();
    a = m[12] + m[13] + GetLe32(m + 122);
    FieldMsg531 msg;
    b = msg.U8(12) + msg.U32(124) + coupleInfo.data()[12];
    const uint8_t* m = other;
    c = m[12];
    FieldMsg531 n;
}
    d = n.U8(12) + coupleInfo.data()[12];
    std::array<uint32_t, 13> coupleInfo{};
    e = coupleInfo[12];
  )");
  EXPECT_EQ(NamedFieldSites(text, named, members),
            (std::vector<std::string>{
                "3: RelationKind of 531 at offset 12", "3: DivorceCount of 531 at offset 122",
                "5: RelationKind of 531 at offset 12", "5: RelationKind of 531 at offset 12",
                "10: RelationKind of 531 at offset 12"}));
}

// A run of fields covers all its entries and a 64-bit field its eight bytes, no further.
TEST(ByteOffsetSites, NamedRunsAndWideFieldsCoverTheirBytes) {
  const auto named = NamedFields(
      "  N(79, 79, 5016, 5016, kSerialZero, (VM_FIELD(Count, int32_t, 12) "
      "VM_ARRAY(ServerId, uint32_t, 16, 200) VM_ARRAY(Facing, uint8_t, 4016, 200) "
      "VM_FIELD(Money, int64_t, 4400)))\n");
  ASSERT_EQ(named.count(79), 1u);
  const struct {
    uint32_t offset;
    const char* field;  // empty: no named field there
  } kCases[] = {{12, "Count"},   {15, "Count"},    {16, "ServerId"}, {815, "ServerId"},
                {816, ""},       {4016, "Facing"}, {4215, "Facing"}, {4216, ""},
                {4400, "Money"}, {4407, "Money"},  {4408, ""}};
  for (const auto& c : kCases) {
    const NamedField* f = Covering(named.at(79), c.offset);
    EXPECT_EQ(f == nullptr ? std::string() : f->name, c.field) << "offset " << c.offset;
  }
}

// Each file's count of byte-offset sites stays at its ledger row: a rise, or any site in a file
// the ledger does not list, fails; so does a fall the row does not follow.
TEST(ByteOffsetLedger, EachFileKeepsItsRow) {
  std::vector<std::string> problems;
  const std::map<std::string, size_t> rows = ReadLedger(&problems);
  std::map<std::string, size_t> counts;
  size_t total = 0;
  // scripts/byte-offset-sites reads the sites from the file this names.
  const char* listing_path = std::getenv("VAELMOOR_BYTE_OFFSET_SITES");
  std::ofstream listing;
  if (listing_path != nullptr) listing.open(listing_path);
  for (const auto& [file, text] : test::SourceFiles()) {
    const std::string blanked = Blank(text);
    const std::vector<LocatedSite> sites = Sites(blanked);
    for (const LocatedSite& s : sites)
      if (listing.is_open())
        listing << file << ":" << LineOf(blanked, s.at) << " (" << s.site.form << ") "
                << s.site.object << "@" << s.site.offset << "\n";
    if (!sites.empty()) counts[file] = sites.size();
    total += sites.size();
  }
  for (const auto& [file, n] : counts) {
    const auto row = rows.find(file);
    if (row == rows.end())
      problems.push_back(file + " has " + std::to_string(n) +
                         " byte-offset sites and no ledger row: name its fields instead");
    else if (n > row->second)
      problems.push_back(file + " rose from " + std::to_string(row->second) + " to " +
                         std::to_string(n) + " byte-offset sites: name the fields instead");
  }
  for (const auto& [file, row] : rows) {
    const auto count = counts.find(file);
    const size_t n = count == counts.end() ? 0 : count->second;
    if (n < row)
      problems.push_back(file + " fell from " + std::to_string(row) + " to " + std::to_string(n) +
                         " byte-offset sites: lower its row" + (n == 0 ? " (remove it)" : ""));
  }
  for (const std::string& p : problems) ADD_FAILURE() << p;
  std::cout << total << " byte-offset sites in " << counts.size() << " files\n";
}

// The places of a blanked text that write a field message's header by hand: the marker 0x0105
// spelled out, or the marker or the check word handed to a writer (`PutLe16(m, kFieldMsgMarker)`).
std::vector<size_t> HandWrittenHeaders(std::string_view s) {
  std::vector<size_t> found;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!IsWord(s[i]) || (i > 0 && IsWord(s[i - 1]))) continue;
    uint32_t value = 0;
    const size_t end = Literal(s, i, &value);
    if (end != std::string::npos) {
      if (value == 0x0105 && (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0))
        found.push_back(LineOf(s, i));
      i = end;
      continue;
    }
    const std::string word = WordAt(s, i);
    if (word == "kFieldMsgMarker" || word == "FieldMsgCheck") {
      // The call the word is an argument of.
      // The calls the word is an argument of, out to its statement.
      int depth = 0;
      bool written = false;
      for (size_t k = i; k > 0 && !written;) {
        --k;
        if (s[k] == ';' || s[k] == '{' || s[k] == '}') break;
        if (s[k] == ')') ++depth;
        if (s[k] != '(' || depth-- != 0) continue;
        depth = 0;
        size_t e = k;
        while (e > 0 && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
        size_t b = e;
        while (b > 0 && IsWord(s[b - 1])) --b;
        const std::string call(s.substr(b, e - b));
        written = call.rfind("Put", 0) == 0 || call.rfind("Store", 0) == 0 ||
                  call.rfind("Set", 0) == 0 || call.rfind("Write", 0) == 0;
      }
      if (written) found.push_back(LineOf(s, i));
    }
    i += word.size() - 1;
  }
  return found;
}

TEST(ByteOffsetSites, HandWrittenHeadersAreFound) {
  const std::string text = Blank(R"(
    PutLe16(m.data(), 0x0105);
    StoreLe16(&m[6], static_cast<uint16_t>(kFieldMsgMarker + 755 + 20));
    constexpr int32_t kWord = 0x105 | 411 << 16;
    PutLe16(out + 6, FieldMsgCheck(kFieldMsgMarker, type, size));
    if (GetLe16(head) != kFieldMsgMarker) return;
    if (GetLe16(head + 6) != FieldMsgCheck(kFieldMsgMarker, type, size)) return;
    WriteFieldMsgHeader(m, 967, 32, 0); x = 0x01050; y = 261; // "0x0105"
  )");
  EXPECT_EQ(HandWrittenHeaders(text), (std::vector<size_t>{2, 3, 4, 5, 5}));
}

// A field message's header is written only by its layout's Init and by WriteFieldMsgHeader
// (which NewFieldMessage calls); platform/'s window message numbers are no headers.
TEST(ByteOffsetLedger, NoMessageHeaderIsWrittenByHand) {
  static const std::set<std::string> kHeaderWriters = {"net/field_msg_header.h",
                                                       "net/field_layout.cpp"};
  for (const auto& [file, text] : test::SourceFiles()) {
    if (kHeaderWriters.count(file) != 0 || file.rfind("platform/", 0) == 0) continue;
    for (size_t line : HandWrittenHeaders(Blank(text)))
      ADD_FAILURE() << file << ":" << line
                    << " writes a message header by hand: build the message with "
                       "NewFieldMessage or its layout's Init";
  }
}

// The places of a blanked text that write a messenger id (3000-3999) by hand over a buffer's
// first two bytes: a 16-bit writer handed the buffer (a name, `m.data()`, `r->bytes()`, `&m[0]`)
// and the id as a literal or as a constant the text declares (`PutLe16(request, 3600)`,
// `StoreLe16(m.data(), kLogoutId)`); the id's two bytes stored one by one (`m[0] = 3214 & 0xFF`,
// `m[1] = 3214 >> 8`); or a record's id field set to it (`m.id = 3204`).
std::vector<size_t> HandWrittenMessengerIds(std::string_view s) {
  const auto is_messenger_id = [](uint32_t id) { return id >= 3000 && id <= 3999; };
  // The constants of the text that hold a messenger id: `constexpr uint16_t kLogoutId = 3208;`.
  std::map<std::string, uint32_t> constants;
  for (const auto& [name, value] : LiteralConstants(s))
    if (is_messenger_id(value)) constants[name] = value;
  // A messenger id at `j` standing alone as an argument: a literal or such a constant.
  const auto id_argument = [&](size_t j, size_t* end) {
    uint32_t id = 0;
    *end = Literal(s, j, &id);
    if (*end != std::string::npos) return is_messenger_id(id);
    const std::string word = WordAt(s, j);
    *end = j + word.size();
    return !word.empty() && constants.count(word) != 0;
  };
  std::vector<size_t> found;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!IsWord(s[i]) || (i > 0 && IsWord(s[i - 1]))) continue;
    const std::string word = WordAt(s, i);
    size_t j = SkipSpace(s, i + word.size());
    if ((word == "PutLe16" || word == "StoreLe16") && !AfterMember(s, i) && j < s.size() &&
        s[j] == '(') {
      j = SkipSpace(s, j + 1);
      if (j < s.size() && s[j] == '&') j = SkipSpace(s, j + 1);
      const size_t chain = ChainEnd(s, j);
      j = SkipSpace(s, chain);
      // `&m[0]` is the buffer's start too.
      if (j < s.size() && s[j] == '[') {
        uint32_t index = 1;
        const size_t close = Literal(s, SkipSpace(s, j + 1), &index);
        if (close == std::string::npos || index != 0) continue;
        j = SkipSpace(s, close);
        if (j >= s.size() || s[j] != ']') continue;
        j = SkipSpace(s, j + 1);
      }
      size_t end = 0;
      if (chain != i && j < s.size() && s[j] == ',' && id_argument(SkipSpace(s, j + 1), &end) &&
          SkipSpace(s, end) < s.size() && s[SkipSpace(s, end)] == ')')
        found.push_back(LineOf(s, i));
    } else if (!AfterMember(s, i) && j < s.size() && s[j] == '[') {
      // `m[0] = 3214 & 0xFF;` and `m[1] = 3214 >> 8;`
      uint32_t index = 0;
      const size_t close = Literal(s, SkipSpace(s, j + 1), &index);
      if (close == std::string::npos || index > 1) continue;
      j = SkipSpace(s, close);
      if (j >= s.size() || s[j] != ']') continue;
      j = SkipSpace(s, j + 1);
      if (j + 1 >= s.size() || s[j] != '=' || s[j + 1] == '=') continue;
      size_t end = 0;
      if (id_argument(SkipSpace(s, j + 1), &end)) {
        const size_t rest = SkipSpace(s, end);
        if (s.compare(rest, 1, "&") == 0 || s.compare(rest, 2, ">>") == 0)
          found.push_back(LineOf(s, i));
      }
    } else if (word == "id" && AfterMember(s, i) && j + 1 < s.size() && s[j] == '=' &&
               s[j + 1] != '=') {
      size_t end = 0;
      if (id_argument(SkipSpace(s, j + 1), &end) && SkipSpace(s, end) < s.size() &&
          s[SkipSpace(s, end)] == ';')
        found.push_back(LineOf(s, i));
    }
    i += word.size() - 1;
  }
  return found;
}

TEST(ByteOffsetSites, HandWrittenMessengerIdsAreFound) {
  const struct {
    const char* line;
    bool found;
  } kCases[] = {
      {"uint8_t request[2] = {}; PutLe16(request, 3600);", true},
      {"PutLe16( m ,3208 );", true},
      {"PutLe16(m, 0x0E10);", true},
      {"PutLe16(m, 3520u);", true},
      {"PutLe16(m.data(), 3632);", true},
      {"PutLe16(out->bytes(), 3502);", true},
      {"PutLe16(&m[0], 3113);", true},
      {"StoreLe16(letter.data(), 3902);", true},
      {"constexpr uint16_t kLogoutId = 3208; PutLe16(message, kLogoutId);", true},
      {"list[0] = 3214 & 0xFF;", true},
      {"list[1] = 3214 >> 8;", true},
      {"m.id = 3204;", true},
      {"record->id = 3514;", true},
      {"PutLe16(request + 2, 3600);", false},
      {"PutLe16(m.data() + 8, 3600);", false},
      {"PutLe16(&m[2], 3600);", false},
      {"PutLe16(m, 2999); PutLe16(m, 4000);", false},
      {"PutLe16(m, 3106 + 1);", false},
      {"MyPutLe16(m, 3106); x.PutLe16(m, 3106);", false},
      {"// PutLe16(m, 3106)", false},
      {"PutLe16(buffer, Id); PutLe16(m.data(), id);", false},
      {"constexpr uint16_t kPort = 4000; PutLe16(m, kPort);", false},
      {"PutLe16(m, kUnknownId);", false},
      {"list[2] = 3214 & 0xFF; list[0] == 3214 & 0xFF;", false},
      {"values[0] = 3214;", false},
      {"m.id = 3204 + k; m.id == 3204; m.kind = 3204;", false},
  };
  for (const auto& c : kCases) {
    const std::string text = Blank(c.line);
    EXPECT_EQ(HandWrittenMessengerIds(text).size(), c.found ? 1u : 0u) << c.line;
  }
}

// A messenger request's id is written only by the messenger link's builders and sends, from the
// id they are instantiated with, and by the Init of its record.
TEST(ByteOffsetLedger, NoMessengerIdIsWrittenByHand) {
  static const std::set<std::string> kIdWriters = {"net/messenger_request_records.cpp"};
  for (const auto& [file, text] : test::SourceFiles()) {
    if (file.rfind("platform/", 0) == 0 || kIdWriters.count(file) != 0) continue;
    for (size_t line : HandWrittenMessengerIds(Blank(text)))
      ADD_FAILURE() << file << ":" << line
                    << " writes a messenger id by hand: send it with SendMsg, SendCopyMsg or "
                       "SendDirect, or build it with NewMessengerRequest or NewMessengerRecord";
  }
}

// No byte-offset site reads or writes a field its message names in the layout table.
TEST(ByteOffsetLedger, NoSiteReadsANamedField) {
  const auto& files = test::SourceFiles();
  const auto table = files.find("field/field_msg_layout_table.h");
  ASSERT_NE(table, files.end());
  const auto named = NamedFields(table->second);
  ASSERT_FALSE(named.empty());
  // Members declared in headers, where the name says one message everywhere.
  MessageNames members;
  std::map<std::string, std::set<uint32_t>> header_names;
  for (const auto& [file, text] : files) {
    if (file.size() < 2 || file.compare(file.size() - 2, 2, ".h") != 0) continue;
    const std::string blanked = Blank(text);
    MessageNames in_header;
    for (size_t i = 0; i < blanked.size(); ++i) {
      if (i > 0 && IsWord(blanked[i - 1])) continue;
      if (blanked.compare(i, 8, "FieldMsg") != 0) continue;
      MessageNames one;
      one.Read(blanked, i);
      const std::string word = WordAt(blanked, i);
      size_t j = SkipSpace(blanked, i + word.size());
      if (blanked.compare(j, 5, "const") == 0) j = SkipSpace(blanked, j + 5);
      if (j < blanked.size() && (blanked[j] == '&' || blanked[j] == '*'))
        j = SkipSpace(blanked, j + 1);
      const std::string name = WordAt(blanked, j);
      if (const uint32_t* id = one.Find(name)) header_names[name].insert(*id);
    }
  }
  for (const auto& [name, ids] : header_names)
    if (ids.size() == 1) members.Declare(name, *ids.begin());
  for (const auto& [file, text] : files) {
    for (const std::string& site : NamedFieldSites(Blank(text), named, members))
      ADD_FAILURE() << file << ":" << site << " is read by offset: use its name";
  }
}

}  // namespace
}  // namespace offset_ledger
}  // namespace vaelmoor
