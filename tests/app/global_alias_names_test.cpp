#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "support/source_tree.h"

namespace vaelmoor {
namespace {

// A folder's value globals live in its state struct; the old global names stay as references to
// its members. A reader who greps for one name must find the other, so a reference carries the
// name of the member it stands for (case and underscores aside, and a leading g_).
std::string Normalized(std::string name) {
  if (name.starts_with("g_")) name.erase(0, 2);
  std::string out;
  for (char c : name)
    if (c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The alias's name and its member's, or nothing when the text is no namespace-scope alias.
bool AliasParts(const std::string& text, std::string& alias, std::string& member,
                std::string* path = nullptr) {
  static const std::regex pattern(
      R"(^[A-Za-z_][\w:<>,* ]*[\w>*]\s*&\s*(\w+)\s*=\s*(g_\w+((?:\.\w+)+));)");
  std::smatch m;
  if (!std::regex_search(text, m, pattern)) return false;
  alias = m[1];
  const std::string members = m[3];
  member = members.substr(members.rfind('.') + 1);
  if (path != nullptr) *path = m[2];
  return true;
}

TEST(GlobalAliasNamesTest, TheRuleSeesAnAliasAndItsMember) {
  struct Case {
    const char* text;
    bool alias;
    const char* name;
    const char* member;
  };
  const Case cases[] = {
      {"int32_t& GuildWarState = g_FieldState.guildWarState;", true, "GuildWarState",
       "guildWarState"},
      {"uint8_t& ViewingOtherPlayer = g_FieldState.fieldSendBlocked;", true, "ViewingOtherPlayer",
       "fieldSendBlocked"},
      {"std::atomic<int32_t>& MouseX = g_CoreState.mouse.mouseX;", true, "MouseX", "mouseX"},
      {"CGUIControl*& GUIFocusControl = g_GuiState.guiFocusControl;", true, "GUIFocusControl",
       "guiFocusControl"},
      {"  int32_t& local = g_GuiState.snapX;", false, "", ""},
      {"ShopState& GetShopState() {", false, "", ""},
  };
  for (const Case& c : cases) {
    std::string alias, member;
    ASSERT_EQ(AliasParts(c.text, alias, member), c.alias) << c.text;
    if (!c.alias) continue;
    EXPECT_EQ(alias, c.name);
    EXPECT_EQ(member, c.member);
  }
  EXPECT_EQ(Normalized("g_ShoutRecord"), Normalized("shoutRecord"));
  EXPECT_EQ(Normalized("NameTableCount"), Normalized("name_table_count"));
  EXPECT_NE(Normalized("ViewingOtherPlayer"), Normalized("fieldSendBlocked"));
}

TEST(GlobalAliasNamesTest, EveryGlobalAliasIsNamedForItsMemberAndAMemberHasOne) {
  std::string wrong;
  std::map<std::string, std::string> alias_of;
  for (const auto& [file, text] : test::SourceFiles()) {
    if (!file.ends_with(".cpp")) continue;
    std::istringstream in(text);
    std::string line, previous;
    for (int number = 1; std::getline(in, line); ++number) {
      // A long declaration wraps after its '='.
      std::string joined = line;
      if (!line.empty() && line[0] == ' ' && !previous.empty() && previous.back() == '=')
        joined = previous + " " + line.substr(line.find_first_not_of(' '));
      previous = line;
      if (joined.find(" g_") == std::string::npos) continue;
      std::string alias, member, path;
      if (!AliasParts(joined, alias, member, &path)) continue;
      const std::string where = "  " + file + ":" + std::to_string(number) + ": ";
      if (Normalized(alias) != Normalized(member)) wrong += where + alias + " is " + member + "\n";
      auto [kept, first] = alias_of.emplace(path, alias);
      if (!first && kept->second != alias)
        wrong += where + alias + " is also " + kept->second + " (" + path + ")\n";
    }
  }
  EXPECT_TRUE(wrong.empty())
      << "globals named otherwise than the member they stand for, or a second name of one:\n"
      << wrong;
}

}  // namespace
}  // namespace vaelmoor
