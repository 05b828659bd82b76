/*
 * Checks the event map predicates at the edges of their theme and stage ranges. One group reads
 * the loaded map, which the tests set through the fake's theme and stage before each call; the
 * other takes the map as arguments. The faction rule mixes both, with the map from the fake and
 * the side as its argument.
 */
#include "gamedata/event_map_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/map_location_port_fake.h"

namespace vaelmoor {
namespace {

struct MapCase {
  int32_t theme;
  int32_t stage;
  bool expected;
};

// The tests over the loaded map, each with its edges and just outside them.
TEST(EventMapRulesTest, TheLoadedMapTestsHoldOnTheirRangesOnly) {
  // The fake is never handed to the rules; they find it through the map location they read, so it
  // has to be alive during every call.
  test::MapLocationPortFake map;
  struct Rule {
    const char* name;
    // A plain function pointer fits only the rules without parameters, which is why those taking a
    // map or a side have tests of their own.
    bool (*test)();
    std::vector<MapCase> cases;
  };
  // Each row brackets its range: for GtEvent in theme 105, stages 10 and 21 fail while 11 and 20
  // pass, and stage 15 fails in theme 104. Stages such as -5, 99 and -1 expect true where the
  // theme alone decides. The rules may overlap: 106/2 belongs to TraGr but not to TraGrField.
  const Rule rules[] = {
      {"GtEvent",
       &IsGtEventMap,
       {{105, 10, false}, {105, 11, true}, {105, 20, true}, {105, 21, false}, {104, 15, false}}},
      {"GtEventCopy", &IsGtEventMapCopy, {{105, 11, true}, {105, 0, false}}},
      {"PvpLeague",
       &IsPvpLeagueMatchMap,
       {{105, 0, false}, {105, 1, true}, {105, 3, true}, {105, 4, false}, {106, 2, false}}},
      {"InfinityDungeon",
       &IsInfinityDungeonMap,
       {{2001, 0, true}, {2001, -5, true}, {2010, 99, true}, {2000, 1, false}, {2011, 1, false}}},
      {"KbQuiz", &IsKbQuizMap, {{100, 43, true}, {100, 42, false}, {101, 43, false}}},
      {"TraGr", &IsTraGrMap, {{106, 2, true}, {106, 12, true}, {106, -1, true}, {105, 2, false}}},
      {"TraGrField",
       &IsTraGrFieldStage,
       {{106, 2, false}, {106, 3, true}, {106, 11, true}, {106, 12, false}, {106, 1, false}}},
      {"TraGrOne", &IsTraGrStageOne, {{106, 1, true}, {106, 2, false}, {107, 1, false}}},
  };
  for (const Rule& rule : rules) {
    for (const MapCase& c : rule.cases) {
      map.theme = c.theme;
      map.stage = c.stage;
      // All rules share this line, so the message has to name the rule and the map that failed.
      EXPECT_EQ(rule.test(), c.expected) << rule.name << " " << c.theme << "/" << c.stage;
    }
  }
}

TEST(EventMapRulesTest, TheWarMapTestsTakeTheirMapAndIgnoreTheLoadedOne) {
  test::MapLocationPortFake map;
  // The loaded map stays the same throughout, so a rule that read it instead of its arguments
  // would answer alike for 1/1 and 15/46, and one of the two checks would fail.
  map.theme = 10;
  map.stage = 41;
  EXPECT_FALSE(IsChaosWarMap(1, 1));
  EXPECT_TRUE(IsChaosWarMap(15, 46));
  EXPECT_FALSE(IsChaosWarMap(15, 47));
  // The lowest integer catches a range check whose subtraction wraps round into the range.
  EXPECT_FALSE(IsChaosWarMap(15, INT_MIN));
  // Runs one theme past each end, 300 and 311. Within the range lobby and stage exclude each
  // other: 305/0 is only a lobby, 305/1 and 305/3 are only stages, and 305/4 is neither.
  for (int32_t theme = 300; theme <= 311; ++theme) {
    const bool war = theme >= 301 && theme <= 310;
    EXPECT_EQ(IsChaosServerWarLobby(theme, 0), war) << theme;
    EXPECT_FALSE(IsChaosServerWarLobby(theme, 1)) << theme;
    EXPECT_FALSE(IsChaosServerWarStage(theme, 0)) << theme;
    EXPECT_EQ(IsChaosServerWarStage(theme, 1), war) << theme;
    EXPECT_EQ(IsChaosServerWarStage(theme, 3), war) << theme;
    EXPECT_FALSE(IsChaosServerWarStage(theme, 4)) << theme;
  }
}

TEST(EventMapRulesTest, TheMonsterBattleMapsAreTheme103Stages11To15) {
  const struct {
    int32_t theme, stage;
    bool battle;
  } cases[] = {{103, 10, false}, {103, 11, true},  {103, 15, true},  {103, 16, false},
               {103, 1, false},  {102, 12, false}, {104, 12, false}, {103, INT_MIN, false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsWhisperOfMonsterBattleMap(c.theme, c.stage), c.battle) << c.theme << "," << c.stage;
}

// Either side asks whether the map is the event's at all; other sides never are.
TEST(EventMapRulesTest, TheFactionEventMapAnswersAlikeForBothSides) {
  test::MapLocationPortFake map;
  // Themes 10 and 15 are two single values and not a range, as 11/25 shows: its stage lies inside
  // 21 to 28, yet it fails.
  const MapCase cases[] = {{10, 21, true},  {15, 21, true},  {15, 28, true}, {10, 20, false},
                           {15, 29, false}, {11, 25, false}, {10, -1, false}};
  for (const MapCase& c : cases) {
    map.theme = c.theme;
    map.stage = c.stage;
    EXPECT_EQ(IsFactionZoneEventMap(0), c.expected) << c.theme << "/" << c.stage;
    EXPECT_EQ(IsFactionZoneEventMap(1), c.expected) << c.theme << "/" << c.stage;
    // Sides other than 0 and 1 get false even on a map that counts, such as 10/21.
    EXPECT_FALSE(IsFactionZoneEventMap(2)) << c.theme << "/" << c.stage;
    EXPECT_FALSE(IsFactionZoneEventMap(-1)) << c.theme << "/" << c.stage;
  }
}

}  // namespace
}  // namespace vaelmoor
