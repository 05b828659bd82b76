#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/source_tree.h"

namespace vaelmoor {
namespace kept_names {
namespace {

// The function names the client keeps, so that a reader who knows a function's name finds it by
// grep: kept_function_names.txt lists one `Class::Function` or `Function` per line. A bare
// name must be declared or called somewhere in src/ (`Name(`); a `Class::Function` must be
// written so, or `Function(` must stand in a file that names `Class` (a member defined in its
// class). A rename that drops a listed name fails here: keep the name.

bool IsWord(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

struct SourceNames {
  std::map<std::string, std::set<size_t>> words;  // word to the files that hold it
  std::map<std::string, std::set<size_t>> calls;  // word followed by `(` to its files
  std::set<std::string> qualified;                // `A::B` as written
};

const SourceNames& Names() {
  static const SourceNames names = [] {
    SourceNames n;
    size_t index = 0;
    for (const auto& [file, text] : test::SourceFiles()) {
      const std::string_view s = text;
      std::string previous;
      size_t previous_end = 0;
      for (size_t i = 0; i < s.size();) {
        if (!IsWord(s[i]) || std::isdigit(static_cast<unsigned char>(s[i]))) {
          while (i < s.size() && IsWord(s[i])) ++i;  // the rest of a number
          if (i < s.size()) ++i;
          continue;
        }
        size_t j = i;
        while (j < s.size() && IsWord(s[j])) ++j;
        const std::string word(s.substr(i, j - i));
        n.words[word].insert(index);
        size_t k = j;
        while (k < s.size() && (s[k] == ' ' || s[k] == '\t')) ++k;
        if (k < s.size() && s[k] == '(') n.calls[word].insert(index);
        if (i >= 2 && previous_end == i - 2 && s.compare(i - 2, 2, "::") == 0)
          n.qualified.insert(previous + "::" + word);
        previous = word;
        previous_end = j;
        i = j;
      }
      ++index;
    }
    return n;
  }();
  return names;
}

bool Kept(const std::string& name) {
  const SourceNames& n = Names();
  const size_t sep = name.find("::");
  if (sep == std::string::npos) return n.calls.count(name) != 0;
  if (n.qualified.count(name) != 0) return true;
  const std::string owner = name.substr(0, sep);
  std::string member = name.substr(sep + 2);
  if (!member.empty() && member[0] == '~') member.erase(0, 1);
  const auto files = n.words.find(owner);
  const auto calls = n.calls.find(member);
  if (files == n.words.end() || calls == n.calls.end()) return false;
  for (size_t f : calls->second)
    if (files->second.count(f) != 0) return true;
  return false;
}

std::vector<std::string> Listed() {
  std::ifstream in(test::SourceDir().parent_path() / "tests" / "app" / "kept_function_names.txt");
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) names.push_back(line);
  return names;
}

TEST(KeptFunctionNames, EveryListedNameIsInTheSources) {
  const std::vector<std::string> names = Listed();
  ASSERT_FALSE(names.empty()) << "kept_function_names.txt is missing";
  for (const std::string& name : names) EXPECT_TRUE(Kept(name)) << name << " is gone from src/";
}

// The rules on names that are not there: a word without a call, a member in no file of its
// class, and a qualified name written nowhere.
TEST(KeptFunctionNames, ANameOnlyCountsWhereItIsAFunction) {
  EXPECT_TRUE(Kept("ItemDatabase::UnpackPetValue"));
  EXPECT_TRUE(Kept("InitFieldLayout"));
  EXPECT_FALSE(Kept("FieldLayout"));  // a type, never called
  EXPECT_FALSE(Kept("ItemDatabase::InitFieldLayout"));
  EXPECT_FALSE(Kept("NoSuchFunctionAnywhere"));
}

}  // namespace
}  // namespace kept_names
}  // namespace vaelmoor
