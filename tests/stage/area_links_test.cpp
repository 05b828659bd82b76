/*
 * Builds area link texts with AreaLinkLineText and AreaLinkText, hands them to ParseAreaLinkLine
 * or BuildAreaLinks, and checks what comes back. The line tests look at one map line on its own;
 * the table tests look at how the announced count, the line order and maps without a line shape
 * the nodes and the pointers between them. LinkMaps turns those pointers into theme and stage
 * pairs, so a whole link list compares in one step.
 */
#include "stage/area_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area_link_file.h"

namespace vaelmoor::test {
namespace {

using Pair = std::pair<int32_t, int32_t>;

std::vector<Pair> LinkMaps(const AreaLinkNode& node) {
  std::vector<Pair> out;
  // A null link becomes -99/-99, which no test uses as a map, so an unfilled entry shows up in the
  // comparison.
  for (const AreaLinkNode* link : node.Links)
    out.push_back(link != nullptr ? Pair{link->Theme, link->Stage} : Pair{-99, -99});
  return out;
}

TEST(AreaLinkLineTest, ReadsTheMapAndItsTenPairsLessTheirBase) {
  AreaLinkLine line;
  ASSERT_TRUE(ParseAreaLinkLine(AreaLinkLineText({1, 20, {{1, 21}, {2, 5}}}), line));
  EXPECT_EQ(line.Theme, 1);
  EXPECT_EQ(line.Stage, 20);
  EXPECT_EQ(line.Pairs[0][0], 1);
  EXPECT_EQ(line.Pairs[0][1], 21);
  EXPECT_EQ(line.Pairs[1][0], 2);
  EXPECT_EQ(line.Pairs[1][1], 5);
  // Slots past the two given are written as 10000-10000 and read back as 0.
  EXPECT_EQ(line.Pairs[9][0], 0);
}

TEST(AreaLinkLineTest, RefusesLinesThatAreNotWholeMapLines) {
  // The two bad-number cases reuse this line's ten pairs, so the first number is the only thing
  // wrong with them.
  const std::string good = AreaLinkLineText({1, 20, {{1, 21}}});
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"the last pair cut off", good.substr(0, good.rfind('-'))},
      {"the last number missing", good.substr(0, good.rfind('-') + 1)},
      {"a pair without its dash", "10001=10020, (1)10001 10021"},
      {"a number beyond 32 bits", "99999999999=10020" + good.substr(good.find(','))},
      {"longer than the line buffer", good + std::string(256, ' ')},
      {"a word for a number", "abc=10020" + good.substr(good.find(','))},
  };
  for (const Case& c : cases) {
    AreaLinkLine line;
    EXPECT_FALSE(ParseAreaLinkLine(c.text, line)) << c.what;
  }
}

TEST(AreaLinkLineTest, WhiteSpaceBetweenNumbersIsTakenAsTheScannerDoes) {
  AreaLinkLine line;
  std::string text = AreaLinkLineText({3, 4, {{5, 6}}});
  text.insert(text.find('=') + 1, "  ");
  ASSERT_TRUE(ParseAreaLinkLine(text + "\r", line));
  EXPECT_EQ(line.Stage, 4);
  EXPECT_EQ(line.Pairs[0][1], 6);
}

TEST(AreaLinkTableTest, LinksFollowTheTableOrderAndAMapNamedTwiceIsStoredOnce) {
  // Map 1-1 names 3-1 before 2-1 and 2-1 twice: three counted links, two filled, table order.
  const std::string text = AreaLinkText({{1, 1, {{3, 1}, {2, 1}, {2, 1}}}, {2, 1, {}}, {3, 1, {}}});
  std::vector<AreaLinkNode> nodes;
  ASSERT_TRUE(BuildAreaLinks(text, nodes));
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(LinkMaps(nodes[0]), (std::vector<Pair>{{2, 1}, {3, 1}, {-99, -99}}));
  // The 0-0 slots of a line are not counted as links.
  EXPECT_TRUE(nodes[1].Links.empty());
  EXPECT_EQ(nodes[0].Branch, -1);
  EXPECT_EQ(nodes[0].Hops, -1);
}

TEST(AreaLinkTableTest, APairWithoutALineOfItsOwnLeavesAnEmptyEntry) {
  std::vector<AreaLinkNode> nodes;
  ASSERT_TRUE(BuildAreaLinks(AreaLinkText({{1, 1, {{9, 9}, {2, 1}}}, {2, 1, {}}}), nodes));
  // 9-9 still counts, giving two entries: the link that was found moves to the front and the null
  // comes last.
  EXPECT_EQ(LinkMaps(nodes[0]), (std::vector<Pair>{{2, 1}, {-99, -99}}));
}

TEST(AreaLinkTableTest, TheCountIsBoundedByTheLinesPresent) {
  std::vector<AreaLinkNode> nodes;
  ASSERT_TRUE(BuildAreaLinks(AreaLinkText({{1, 1, {{2, 1}}}, {2, 1, {}}}, 2000000), nodes));
  EXPECT_EQ(nodes.size(), 2u);
}

TEST(AreaLinkTableTest, LinesBeyondTheCountAreNotRead) {
  std::vector<AreaLinkNode> nodes;
  ASSERT_TRUE(BuildAreaLinks(AreaLinkText({{1, 1, {{2, 1}}}, {2, 1, {}}}, 1), nodes));
  ASSERT_EQ(nodes.size(), 1u);
  // The line of 2-1 lies past the count of 1, so the link to it stays null.
  EXPECT_EQ(LinkMaps(nodes[0]), (std::vector<Pair>{{-99, -99}}));
}

TEST(AreaLinkTableTest, AShortLineIsRefusedAndTheOthersKeepTheirOrder) {
  std::string text = AreaLinkText({{1, 1, {{3, 1}}}});
  text += "10002=10001, (1)10001\n";
  text += AreaLinkLineText({3, 1, {{1, 1}}}) + "\n";
  // AreaLinkText announced one line; the count must be 3 for the short line and the one after it
  // to be reached.
  text.replace(0, text.find('\n'), std::to_string(100000003));
  std::vector<AreaLinkNode> nodes;
  ASSERT_TRUE(BuildAreaLinks(text, nodes));
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ((Pair{nodes[1].Theme, nodes[1].Stage}), (Pair{3, 1}));
  EXPECT_EQ(LinkMaps(nodes[0]), (std::vector<Pair>{{3, 1}}));
}

TEST(AreaLinkTableTest, ACountBelowOneGivesAnEmptyTableAndNoCountKeepsTheOldOne) {
  // Two nodes beforehand tell a cleared table from one left alone.
  std::vector<AreaLinkNode> nodes(2);
  ASSERT_TRUE(BuildAreaLinks("100000000\n" + AreaLinkLineText({1, 1, {}}) + "\n", nodes));
  EXPECT_TRUE(nodes.empty());
  nodes.resize(2);
  EXPECT_FALSE(BuildAreaLinks("", nodes));
  EXPECT_FALSE(BuildAreaLinks("maps\n", nodes));
  EXPECT_EQ(nodes.size(), 2u);
}

}  // namespace
}  // namespace vaelmoor::test
