#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/source_scan.h"
#include "support/source_tree.h"

namespace vaelmoor {
namespace build_ledger {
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

// Build sites of field messages: the functions that make a message of an id to send or hand on.
// Outside comments, strings and character literals, a function builds id N where it
//   (a) writes a header with `WriteFieldMsgHeader(out, N, ...)` (the header written by hand);
//   (b) makes a raw message with `NewFieldMessage<size>(N)` or
//   `NewUnnumberedFieldMessage<size>(N)`; (c) makes a named one with `NewFieldMessage<FieldMsgN>()`
//   or its unnumbered twin; (d) runs a temporary's Init: `FieldMsgN().Init()`,
//   `FieldMsgN{}.Init()`; (e) declares a `FieldMsgN name` object (no reference, no pointer, not
//   made by another
//       builder) and runs `name.Init()` or a `name.Set...(` writer in the same function, unless
//       the function copies a received message into it (`name.CopyReceived(`): that reads;
//   (f) fills a process-wide prefilled message: `PrefilledMsgN.Set...(` or `.Init()`.
// N is a literal, a constant declared `constexpr ... kName = <literal>;` (in the file, or else
// once over the tree), or each side of `cond ? a : b`; `FieldMsgN` may be spelled by an alias
// (`using MapMove = FieldMsg133;`). A header written for an id that is none of these (a helper's
// `type` parameter) is an unnamed site. A function is the text up to a `}` at a line's start,
// so a function builds an id once however many of its lines do. The ledger beside this file
// holds, per id built in two or more functions or with a header written by hand, its functions
// and the hand-written ones among them, and the count of unnamed sites; each may only fall.
constexpr const char* kLedgerName = "message_build_ledger.txt";

// The layout table, the layouts' own Init and the header writers define the forms; they build
// no message of their own.
const std::set<std::string> kFormFiles = {
    "net/field_msg_header.h",    "net/field_layout.h",          "net/field_layout.cpp",
    "field/field_msg_layouts.h", "field/field_msg_layouts.cpp", "field/field_msg_layout_table.h"};

// The names a text or the tree gives numbers and layouts: each name with every value it is
// given, so that a name given two values names none.
struct Names {
  std::map<std::string, std::set<uint32_t>> constants;  // `constexpr uint16_t kCancelType = 10;`
  std::map<std::string, std::set<uint32_t>> layouts;    // `using MapMove = FieldMsg133;`
};

// `FieldMsg<digits>` alone is the layout of that id.
bool LayoutWord(const std::string& word, uint32_t* id) {
  static const std::string kPrefix = "FieldMsg";
  return word.size() > kPrefix.size() && word.compare(0, kPrefix.size(), kPrefix) == 0 &&
         std::isdigit(static_cast<unsigned char>(word[kPrefix.size()])) &&
         Literal(word, kPrefix.size(), id) == word.size();
}

void ReadNames(std::string_view s, Names* names) {
  for (const auto& [name, value] : LiteralConstants(s)) names->constants[name].insert(value);
  for (size_t i = s.find("using"); i != std::string::npos; i = s.find("using", i + 1)) {
    if ((i > 0 && IsWord(s[i - 1])) || !std::isspace(static_cast<unsigned char>(s[i + 5])))
      continue;
    const size_t at = SkipSpace(s, i + 5);
    const std::string alias = WordAt(s, at);
    size_t j = SkipSpace(s, at + alias.size());
    if (alias.empty() || j >= s.size() || s[j] != '=') continue;
    j = SkipSpace(s, j + 1);
    const std::string layout = WordAt(s, j);
    uint32_t id = 0;
    if (LayoutWord(layout, &id) && SkipSpace(s, j + layout.size()) < s.size() &&
        s[SkipSpace(s, j + layout.size())] == ';')
      names->layouts[alias].insert(id);
  }
}

// What one text builds.
struct BuildSite {
  uint32_t id = 0;
  bool named = true;     // false: the id is not a constant (an unnamed site)
  bool by_hand = false;  // the header written with WriteFieldMsgHeader
  size_t function = 0;   // the function's number in the text
  size_t line = 0;
};

class SiteScanner {
 public:
  SiteScanner(std::string_view s, const Names& tree) : s_(s), tree_(tree) {
    ReadNames(s, &own_);
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i] == '}' && (i == 0 || s[i - 1] == '\n')) ends_.push_back(i);
  }

  std::vector<BuildSite> Sites() {
    for (size_t i = 0; i < s_.size();) {
      if (!IsWord(s_[i]) || (i > 0 && IsWord(s_[i - 1])) ||
          std::isdigit(static_cast<unsigned char>(s_[i]))) {
        ++i;
        continue;
      }
      const std::string word = WordAt(s_, i);
      if (!AfterMember(s_, i)) At(i, word);
      i += word.size();
    }
    return found_;
  }

 private:
  // A name's one value: the text's own declaration first, else the tree's.
  bool Constant(const std::string& name, uint32_t* value) const {
    for (const auto* map : {&own_.constants, &tree_.constants}) {
      const auto it = map->find(name);
      if (it == map->end()) continue;
      if (it->second.size() != 1) return false;
      *value = *it->second.begin();
      return true;
    }
    return false;
  }
  bool Layout(const std::string& word, uint32_t* id) const {
    if (LayoutWord(word, id)) return true;
    for (const auto* map : {&own_.layouts, &tree_.layouts}) {
      const auto it = map->find(word);
      if (it == map->end()) continue;
      if (it->second.size() != 1) return false;
      *id = *it->second.begin();
      return true;
    }
    return false;
  }
  // One id operand: a literal or a constant, standing alone up to `stop`.
  bool Operand(std::string_view e, uint32_t* id) const {
    size_t b = 0;
    while (b < e.size() && std::isspace(static_cast<unsigned char>(e[b]))) ++b;
    size_t t = e.size();
    while (t > b && std::isspace(static_cast<unsigned char>(e[t - 1]))) --t;
    e = e.substr(b, t - b);
    if (e.empty()) return false;
    if (Literal(e, 0, id) == e.size()) return true;
    const std::string word = WordAt(e, 0);
    return word.size() == e.size() && !std::isdigit(static_cast<unsigned char>(word[0])) &&
           Constant(word, id);
  }
  // The ids of the argument [b, e): one operand, or both sides of `cond ? a : b`.
  std::vector<uint32_t> Ids(size_t b, size_t e) const {
    const std::string_view arg = s_.substr(b, e - b);
    uint32_t id = 0;
    if (Operand(arg, &id)) return {id};
    const size_t q = arg.find('?');
    const size_t c = arg.find(':', q == std::string::npos ? 0 : q);
    uint32_t other = 0;
    if (q != std::string::npos && c != std::string::npos && arg.find('?', q + 1) > c &&
        Operand(arg.substr(q + 1, c - q - 1), &id) && Operand(arg.substr(c + 1), &other))
      return {id, other};
    return {};
  }
  size_t FunctionAt(size_t at) const {
    return static_cast<size_t>(std::upper_bound(ends_.begin(), ends_.end(), at) - ends_.begin());
  }
  size_t FunctionEnd(size_t at) const {
    const auto it = std::upper_bound(ends_.begin(), ends_.end(), at);
    return it == ends_.end() ? s_.size() : *it;
  }
  void Add(uint32_t id, bool named, bool by_hand, size_t at) {
    found_.push_back({id, named, by_hand, FunctionAt(at), LineOf(s_, at)});
  }
  // `.Init(` or `.Set...(` right at `j`.
  bool Fills(size_t j) const {
    const std::string member = MemberAt(j);
    return member == "Init" || (member.size() > 3 && member.compare(0, 3, "Set") == 0);
  }
  // The member named by `.member` right at `j`, empty when none.
  std::string MemberAt(size_t j) const {
    j = SkipSpace(s_, j);
    if (j >= s_.size() || s_[j] != '.') return std::string();
    return WordAt(s_, SkipSpace(s_, j + 1));
  }

  void At(size_t i, const std::string& word) {
    size_t j = SkipSpace(s_, i + word.size());
    uint32_t id = 0;
    if (word == "WriteFieldMsgHeader" && j < s_.size() && s_[j] == '(') {
      const size_t first = ArgumentEnd(s_, j + 1);
      if (first >= s_.size() || s_[first] != ',') return;
      const size_t second = ArgumentEnd(s_, first + 1);
      const std::vector<uint32_t> ids = Ids(first + 1, second);
      if (ids.empty()) Add(0, false, true, i);
      for (uint32_t each : ids) Add(each, true, true, i);
      return;
    }
    if ((word == "NewFieldMessage" || word == "NewUnnumberedFieldMessage") && j < s_.size() &&
        s_[j] == '<') {
      const size_t close = s_.find('>', j);
      if (close == std::string::npos) return;
      const size_t open = SkipSpace(s_, close + 1);
      if (open >= s_.size() || s_[open] != '(') return;
      const size_t arg = SkipSpace(s_, j + 1);
      uint32_t size = 0;
      if (Literal(s_, arg, &size) != std::string::npos) {
        const size_t end = ArgumentEnd(s_, open + 1);
        const std::vector<uint32_t> ids = Ids(open + 1, end);
        if (ids.empty()) Add(0, false, false, i);
        for (uint32_t each : ids) Add(each, true, false, i);
      } else if (Layout(WordAt(s_, arg), &id)) {
        Add(id, true, false, i);
      }
      return;
    }
    if (word.compare(0, 12, "PrefilledMsg") == 0 && word.size() > 12 &&
        Literal(word, 12, &id) == word.size()) {
      if (Fills(i + word.size())) Add(id, true, false, i);
      return;
    }
    if (!Layout(word, &id) || j >= s_.size()) return;
    if (s_.compare(j, 2, "()") == 0 || s_.compare(j, 2, "{}") == 0) {
      if (Fills(j + 2)) Add(id, true, false, i);
      return;
    }
    // `FieldMsgN name;`, `FieldMsgN name{};`, `FieldMsgN name = ...;`, filled later on.
    const std::string name = WordAt(s_, j);
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || name == "const")
      return;
    // Made from another builder (`MapMove m = NewMapMove();`), it is that builder's message.
    const size_t after = SkipSpace(s_, j + name.size());
    if (after >= s_.size() || std::string_view(";={").find(s_[after]) == std::string::npos) return;
    uint32_t same = 0;
    if (s_[after] == '=' && !Layout(WordAt(s_, SkipSpace(s_, after + 1)), &same)) return;
    const size_t stop = FunctionEnd(i);
    bool fills = false;
    for (size_t k = s_.find(name, after); k < stop; k = s_.find(name, k + 1)) {
      if ((k > 0 && IsWord(s_[k - 1])) || AfterMember(s_, k) ||
          (k + name.size() < s_.size() && IsWord(s_[k + name.size()])))
        continue;
      // A received message copied over its defaults is read, not built.
      if (MemberAt(k + name.size()) == "CopyReceived") return;
      fills = fills || Fills(k + name.size());
    }
    if (fills) Add(id, true, false, i);
  }

  std::string_view s_;
  const Names& tree_;
  Names own_;
  std::vector<size_t> ends_;
  std::vector<BuildSite> found_;
};

std::vector<BuildSite> BuildSites(std::string_view blanked, const Names& tree) {
  return SiteScanner(blanked, tree).Sites();
}

// "id@line" per site, "h" after a hand-written header, "?" for an unnamed one.
std::vector<std::string> Spelled(const std::vector<BuildSite>& sites) {
  std::vector<std::string> out;
  for (const BuildSite& s : sites)
    out.push_back((s.named ? std::to_string(s.id) : std::string("?")) + "@" +
                  std::to_string(s.line) + (s.by_hand ? "h" : ""));
  return out;
}

TEST(MessageBuildSites, AreFoundInEachForm) {
  Names tree;
  ReadNames(Blank("using MapMove = FieldMsg133;\n"
                  "inline constexpr uint16_t kShared = 0x0076;\n"
                  "constexpr uint16_t kTwice = 5; constexpr uint16_t kTwice = 6;\n"),
            &tree);
  const struct {
    const char* text;
    std::vector<std::string> sites;
  } kCases[] = {
      {"WriteFieldMsgHeader(m.data(), 133, 28, SendSerial.load());", {"133@1h"}},
      {"WriteFieldMsgHeader(reinterpret_cast<uint8_t*>(&m), kShared, sizeof(m), 0);", {"118@1h"}},
      {"constexpr uint16_t kCancelType = 0x1A;\nWriteFieldMsgHeader(out, kCancelType, 12, 0);",
       {"26@2h"}},
      {"WriteFieldMsgHeader(m, mode == 8 ? 174 : 175, 16, 0);", {"174@1h", "175@1h"}},
      {"WriteFieldMsgHeader(m, type, 12, 0); WriteFieldMsgHeader(m, kTwice, 12, 0);",
       {"?@1h", "?@1h"}},
      {"auto m = NewUnnumberedFieldMessage<12>(530); auto n = NewFieldMessage<16>(kShared);",
       {"530@1", "118@1"}},
      {"auto m = NewFieldMessage<20>(type);", {"?@1"}},
      {"auto m = NewFieldMessage<FieldMsg216>(); MapMove n = NewUnnumberedFieldMessage<MapMove>();",
       {"216@1", "133@1"}},
      {"template <typename Msg> Msg Make() { return NewFieldMessage<Msg>(); }", {}},
      {"Send(FieldMsg702().Init().SetSkillId(1)); Send(FieldMsg45{}.Init());", {"702@1", "45@1"}},
      {"FieldMsg133 move;\nmove.Init();", {"133@1"}},
      {"FieldMsg133 move{};\nmove.SetTheme(1);", {"133@1"}},
      {"MapMove move;\nmove . SetTheme(1);", {"133@1"}},
      {"FieldMsg531 info;\ninfo.CopyReceived(message, available);", {}},
      {"FieldMsg481 got;\ngot.Init();\ngot.CopyReceived(message, available);", {}},
      {"FieldMsg481 got;\ngot.Init();\n}\ngot.CopyReceived(message, available);", {"481@1"}},
      {"MapMove m = NewMapMove();\nm.SetWarpArgument(1);", {}},
      {"FieldMsg133 m = FieldMsg133{};\nm.SetTheme(1);", {"133@1"}},
      {"FieldMsg133 move;\n}\nmove.Init();", {}},
      {"const FieldMsg531& m = Held(); FieldMsg531* p = nullptr; p->Init();", {}},
      {"x = FieldMsg45::kBytes; y = sizeof(FieldMsg45); using MapMove = FieldMsg133;", {}},
      {"PrefilledMsg414.SetSlot(2); a = PrefilledMsg414.Slot(); PrefilledMsg108.Init();",
       {"414@1", "108@1"}},
      {"// WriteFieldMsgHeader(m, 133, 28, 0);\nLog(\"FieldMsg133 m; m.Init();\");", {}},
      {"other.WriteFieldMsgHeader(m, 133, 28, 0); auto b = BuildFieldMsg108(1);", {}},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Spelled(BuildSites(Blank(c.text), tree)), c.sites) << c.text;
}

// The same id in two statements of one function is one build site; in two functions, two.
TEST(MessageBuildSites, AFunctionBuildsAnIdOnce) {
  const std::string text = Blank(R"(void A() {
  WriteFieldMsgHeader(m, 133, 28, 0);
  if (x) { FieldMsg133 move; move.Init(); }
}
void B() {
  auto m = NewFieldMessage<FieldMsg133>();
}
)");
  const std::vector<BuildSite> sites = BuildSites(text, Names{});
  ASSERT_EQ(sites.size(), 3u);
  EXPECT_EQ(sites[0].function, sites[1].function);
  EXPECT_NE(sites[1].function, sites[2].function);
}

std::filesystem::path LedgerPath() {
  return test::SourceDir().parent_path() / "tests" / "app" / kLedgerName;
}

struct Row {
  size_t functions = 0;
  size_t by_hand = 0;
};

constexpr const char* kUnnamed = "unnamed";

// The ledger: `<id> <functions> <hand-written>` rows and one `unnamed <sites>` row.
std::map<std::string, Row> ReadLedger(std::vector<std::string>* problems) {
  std::map<std::string, Row> rows;
  std::ifstream in(LedgerPath());
  if (!in) problems->push_back("cannot read " + LedgerPath().string());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream parts(line);
    std::string key;
    Row row;
    const bool unnamed = line.rfind(kUnnamed, 0) == 0;
    if (!(parts >> key >> row.functions) || (!unnamed && !(parts >> row.by_hand)) ||
        rows.count(key) != 0) {
      problems->push_back("bad ledger row: " + line);
      continue;
    }
    rows[key] = row;
  }
  return rows;
}

// Each id's build sites and hand-written headers stay at its ledger row, and a new id is built
// in one function from its layout; a fall the row does not follow fails too.
TEST(MessageBuildLedger, EachIdKeepsItsRow) {
  const auto& files = test::SourceFiles();
  Names tree;
  for (const auto& [file, text] : files) ReadNames(Blank(text), &tree);
  std::map<uint32_t, std::set<std::pair<std::string, size_t>>> functions, by_hand;
  std::map<uint32_t, std::vector<std::string>> where;
  size_t unnamed = 0;
  std::vector<std::string> unnamed_where;
  for (const auto& [file, text] : files) {
    if (kFormFiles.count(file) != 0) continue;
    for (const BuildSite& site : BuildSites(Blank(text), tree)) {
      const std::string at = file + ":" + std::to_string(site.line);
      if (!site.named) {
        ++unnamed;
        unnamed_where.push_back(at);
        continue;
      }
      if (functions[site.id].insert({file, site.function}).second) where[site.id].push_back(at);
      if (site.by_hand) by_hand[site.id].insert({file, site.function});
    }
  }
  std::vector<std::string> problems;
  std::map<std::string, Row> rows = ReadLedger(&problems);
  const auto list = [](const std::vector<std::string>& places) {
    std::string out;
    for (const std::string& p : places) out += "\n  " + p;
    return out;
  };
  size_t several = 0, several_by_hand = 0;
  for (const auto& [id, built] : functions) {
    const size_t n = built.size();
    const size_t hand = by_hand.count(id) != 0 ? by_hand.at(id).size() : 0;
    several += n > 1 ? 1 : 0;
    several_by_hand += n > 1 && hand > 0 ? 1 : 0;
    const std::string key = std::to_string(id);
    const auto row = rows.find(key);
    if (row == rows.end()) {
      if (n > 1 || hand > 0)
        problems.push_back("message " + key + " is built in " + std::to_string(n) + " functions, " +
                           std::to_string(hand) +
                           " of them writing its header by hand: build it once, from its layout "
                           "(FieldMsg" +
                           key + "), and call that builder" + list(where[id]));
      continue;
    }
    if (n > row->second.functions || hand > row->second.by_hand)
      problems.push_back("message " + key + " rose from " + std::to_string(row->second.functions) +
                         " build sites (" + std::to_string(row->second.by_hand) + " by hand) to " +
                         std::to_string(n) + " (" + std::to_string(hand) +
                         "): call its builder instead" + list(where[id]));
    else if (n < row->second.functions || hand < row->second.by_hand)
      problems.push_back("message " + key + " fell to " + std::to_string(n) + " build sites (" +
                         std::to_string(hand) + " by hand): lower its row" +
                         (n <= 1 && hand == 0 ? " (remove it)" : ""));
    rows.erase(row);
  }
  const auto unnamed_row = rows.find(kUnnamed);
  const size_t allowed = unnamed_row == rows.end() ? 0 : unnamed_row->second.functions;
  if (unnamed > allowed)
    problems.push_back("unnamed build sites rose from " + std::to_string(allowed) + " to " +
                       std::to_string(unnamed) + ": write the id as a constant" +
                       list(unnamed_where));
  else if (unnamed < allowed)
    problems.push_back("unnamed build sites fell to " + std::to_string(unnamed) +
                       ": lower its row");
  if (unnamed_row != rows.end()) rows.erase(unnamed_row);
  for (const auto& [key, row] : rows)
    problems.push_back("message " + key + " is built nowhere now: remove its row");
  for (const std::string& p : problems) ADD_FAILURE() << p;
  std::cout << functions.size() << " message ids built, " << several << " of them in two or more "
            << "functions (" << several_by_hand << " with a header written by hand), " << unnamed
            << " unnamed sites\n";
}

}  // namespace
}  // namespace build_ledger
}  // namespace vaelmoor
