// The installed adapters' members that answer a constant: an empty body, or one that only returns
// 0, false, -1, nullptr or {}. Such a member is a null port in disguise unless a comment says why:
// "// Waits for: <what>" while what would answer it is not built, or "// Constant: <why>" where
// the constant is the answer itself. The comment stands right above the member or in its body.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#include "support/source_tree.h"

namespace vaelmoor {
namespace {

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool HasWord(std::string_view text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool starts = at == 0 || !IsWordChar(text[at - 1]);
    const size_t end = at + word.size();
    if (starts && (end == text.size() || !IsWordChar(text[end]))) return true;
  }
  return false;
}

// The index just past the bracket that closes the one at `open`, or npos.
size_t Matching(std::string_view text, size_t open, char left, char right) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == left) ++depth;
    if (text[i] == right && --depth == 0) return i + 1;
  }
  return std::string_view::npos;
}

struct AdapterClass {
  std::string name;
  std::string file;
  std::string body;  // the class body, for members defined inside it
};

// Classes that derive from a port ("class X final : public FooPort {") and that a wiring file
// names, so start-up installs them. Null twins are the ports' own defaults and stay out.
std::vector<AdapterClass> InstalledAdapters() {
  std::string wiring;
  for (const auto& [path, text] : test::SourceFiles()) {
    if (path.find("_wiring") != std::string::npos && path.ends_with(".cpp")) wiring += text;
  }
  std::vector<AdapterClass> adapters;
  for (const auto& [path, text] : test::SourceFiles()) {
    for (size_t at = 0; at < text.size();) {
      const size_t line_end = std::min(text.find('\n', at), text.size());
      const std::string_view line(text.data() + at, line_end - at);
      const bool head = line.starts_with("class ") || line.starts_with("struct ");
      if (head) {
        const size_t stop = text.find_first_of("{;", at);
        if (stop != std::string::npos && text[stop] == '{') {
          const std::string_view decl(text.data() + at, stop - at);
          const size_t name_start = decl.find(' ') + 1;
          size_t name_end = name_start;
          while (name_end < decl.size() && IsWordChar(decl[name_end])) ++name_end;
          const std::string name(decl.substr(name_start, name_end - name_start));
          const size_t colon = decl.find(':', name_end);
          const bool port_base = colon != std::string_view::npos &&
                                 decl.substr(colon).find("Port") != std::string_view::npos;
          if (port_base && !name.starts_with("Null") && HasWord(wiring, name)) {
            const size_t close = Matching(text, stop, '{', '}');
            adapters.push_back({name, path, text.substr(stop, close - stop)});
          }
        }
      }
      at = line_end + 1;
    }
  }
  return adapters;
}

// A body with its comments and white space taken out.
std::string Bare(std::string_view body) {
  std::string bare;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body.compare(i, 2, "//") == 0) {
      i = body.find('\n', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(body[i])) == 0) bare += body[i];
  }
  return bare;
}

bool IsConstant(std::string_view body) {
  static const std::set<std::string> kConstant = {"",          "return0;",       "returnfalse;",
                                                  "return-1;", "returnnullptr;", "return{};"};
  return kConstant.contains(Bare(body));
}

// The comment lines right above `at` (the start of a member's declaration).
std::string CommentAbove(std::string_view text, size_t at) {
  size_t line_start = text.rfind('\n', at == 0 ? 0 : at - 1);
  line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
  std::string comment;
  while (line_start > 0) {
    const size_t prev_end = line_start - 1;
    size_t prev_start = text.rfind('\n', prev_end == 0 ? 0 : prev_end - 1);
    prev_start = prev_start == std::string_view::npos ? 0 : prev_start + 1;
    std::string_view line = text.substr(prev_start, prev_end - prev_start);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())) != 0) {
      line.remove_prefix(1);
    }
    if (!line.starts_with("//")) break;
    comment = std::string(line) + "\n" + comment;
    line_start = prev_start;
  }
  return comment;
}

// "waits" for a "// Waits for:" line, "constant" for a "// Constant:" line, else empty.
std::string Mark(std::string_view comment) {
  std::istringstream in{std::string(comment)};
  std::string line;
  while (std::getline(in, line)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    const std::string_view rest = std::string_view(line).substr(start);
    if (rest.starts_with("// Waits for: ") && rest.size() > 14) return "waits";
    if (rest.starts_with("// Constant: ") && rest.size() > 13) return "constant";
  }
  return "";
}

struct Member {
  std::string where;  // file:line
  std::string name;   // Class::Member
  std::string mark;
  std::string comment;
};

int LineOf(std::string_view text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// The members of the adapter, defined outside the class ("X::Member(...) {") or inside it
// ("Member(...) override {"), whose bodies are constant.
std::vector<Member> ConstantMembers(const AdapterClass& adapter) {
  std::vector<Member> found;
  const std::string qualifier = adapter.name + "::";
  for (const auto& [path, text] : test::SourceFiles()) {
    for (size_t at = text.find(qualifier); at != std::string::npos;
         at = text.find(qualifier, at + 1)) {
      if (at > 0 && IsWordChar(text[at - 1])) continue;
      size_t name_end = at + qualifier.size();
      while (name_end < text.size() && IsWordChar(text[name_end])) ++name_end;
      const std::string member =
          text.substr(at + qualifier.size(), name_end - at - qualifier.size());
      if (member.empty() || member == adapter.name || name_end >= text.size() ||
          text[name_end] != '(') {
        continue;
      }
      const size_t params_end = Matching(text, name_end, '(', ')');
      if (params_end == std::string::npos) continue;
      const size_t open = text.find_first_of("{;", params_end);
      if (open == std::string::npos || text[open] != '{') continue;
      const std::string_view between(text.data() + params_end, open - params_end);
      if (between.find_first_of("()=") != std::string_view::npos) continue;
      const size_t close = Matching(text, open, '{', '}');
      if (close == std::string::npos) continue;
      const std::string_view body(text.data() + open + 1, close - open - 2);
      if (!IsConstant(body)) continue;
      const std::string comment = CommentAbove(text, at) + std::string(body);
      found.push_back({path + ":" + std::to_string(LineOf(text, at)), adapter.name + "::" + member,
                       Mark(comment), comment});
    }
  }
  const std::string& text = test::SourceFiles().at(adapter.file);
  const size_t class_at = text.find(adapter.body);
  const std::string_view body_text = adapter.body;
  for (size_t at = body_text.find("override"); at != std::string_view::npos;
       at = body_text.find("override", at + 1)) {
    const size_t open = body_text.find_first_not_of(" \t\n", at + 8);
    if (open == std::string_view::npos || body_text[open] != '{') continue;
    const size_t close = Matching(body_text, open, '{', '}');
    if (close == std::string_view::npos) continue;
    const std::string_view body = body_text.substr(open + 1, close - open - 2);
    if (!IsConstant(body)) continue;
    // The member's name is the word before the last parameter list ahead of "override"; its
    // declaration starts on that name's line.
    const size_t paren = body_text.rfind('(', body_text.rfind(')', at));
    size_t name_start = paren;
    while (name_start > 0 && IsWordChar(body_text[name_start - 1])) --name_start;
    const size_t line_break = body_text.rfind('\n', name_start);
    const size_t decl_start = line_break == std::string_view::npos ? 0 : line_break + 1;
    const std::string member(body_text.substr(name_start, paren - name_start));
    const std::string comment = CommentAbove(text, class_at + decl_start) + std::string(body);
    found.push_back({adapter.file + ":" + std::to_string(LineOf(text, class_at + decl_start)),
                     adapter.name + "::" + member, Mark(comment), comment});
  }
  return found;
}

TEST(AdapterAnswersTest, FindsTheInstalledAdapters) {
  const std::vector<AdapterClass> adapters = InstalledAdapters();
  std::set<std::string> names;
  for (const AdapterClass& adapter : adapters) names.insert(adapter.name);
  // A few that start-up is known to install, and a null twin that it is not.
  for (const char* name : {"StageFlags", "StageOwnState", "StateFieldOwnState"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
  EXPECT_FALSE(names.contains("NullStageFlagsPort"));
  EXPECT_GT(adapters.size(), 100u);
}

TEST(AdapterAnswersTest, TheConstantTestSeesOnlyConstants) {
  const struct {
    const char* body;
    bool constant;
  } cases[] = {
      {"", true},
      {"\n  return 0;\n", true},
      {" return false; ", true},
      {"return -1;", true},
      {"return nullptr;", true},
      {"return {};", true},
      {"\n  // nothing to do\n", true},
      {"return 1;", false},
      {"return value_;", false},
      {"state = 0;", false},
      {"return {1, 2};", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsConstant(c.body), c.constant) << "[" << c.body << "]";
  EXPECT_EQ(Mark("// Waits for: the yut game\n"), "waits");
  EXPECT_EQ(Mark("  // Constant: the map has no second pair\n"), "constant");
  EXPECT_EQ(Mark("// Waits for:\n// answers zero\n"), "");
}

TEST(AdapterAnswersTest, EveryConstantAnswerSaysWhy) {
  std::ostringstream waiting;
  int unmarked = 0;
  for (const AdapterClass& adapter : InstalledAdapters()) {
    for (const Member& member : ConstantMembers(adapter)) {
      if (member.mark.empty()) {
        ++unmarked;
        ADD_FAILURE() << member.where << ": " << member.name
                      << " answers a constant; give it its answer, or say why with "
                         "\"// Waits for: <what>\" or \"// Constant: <why>\"";
      } else if (member.mark == "waits") {
        const size_t at = member.comment.find("// Waits for: ");
        waiting << "  " << member.name << ": "
                << member.comment.substr(at + 14, member.comment.find('\n', at) - at - 14) << "\n";
      }
    }
  }
  std::cout << "Adapter members that wait:\n" << waiting.str();
  EXPECT_EQ(unmarked, 0);
}

}  // namespace
}  // namespace vaelmoor
