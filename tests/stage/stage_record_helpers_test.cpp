/*
 * Checks the small helpers for target lists, sort orders and the clearing of loaded text entries.
 * Every test builds its own records and calls the helpers directly, so the tests share no state
 * and need no stage.
 */
#include "stage/stage_record_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "objects/effect_object.h"
#include "objects/seance_object.h"
#include "tables/table_records.h"

namespace vaelmoor::test {
namespace {

TEST(StageRecordHelpersTest, TargetEntriesAreZeroExtendedAndMinusOneOutsideTheList) {
  jObject_Effect effect;
  // A stored -1 is read as 16 unsigned bits and comes back as 65535. The result -1 is thus free to
  // mean an index outside 0 to 5.
  effect.idListA = {5, -1, 300, 4, 2, 77};
  jObject_Seance seance;
  seance.targetIds = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(GetTargetEntry(effect, 0), 5);
  EXPECT_EQ(GetTargetEntry(effect, 1), 65535);
  EXPECT_EQ(GetTargetEntry(effect, 5), 77);
  EXPECT_EQ(GetTargetEntry(effect, 6), -1);
  EXPECT_EQ(GetTargetEntry(effect, -1), -1);
  EXPECT_EQ(GetTargetEntry(seance, 5), 6);
  EXPECT_EQ(GetTargetEntry(seance, 100), -1);
}

TEST(StageRecordHelpersTest, DistancesSortAscendingAndNaNNeverComesFirst) {
  EXPECT_TRUE(LessByDistance({1, 2.0f}, {2, 3.0f}));
  EXPECT_FALSE(LessByDistance({1, 3.0f}, {2, 3.0f}));
  // A comparison with NaN is false from either side. The list sorted below holds no NaN, as
  // std::sort needs a consistent order.
  EXPECT_FALSE(LessByDistance({1, NAN}, {2, 3.0f}));
  EXPECT_FALSE(LessByDistance({1, 3.0f}, {2, NAN}));
  std::vector<std::pair<int32_t, float>> hits = {{1, 9.0f}, {2, 1.5f}, {3, 4.0f}};
  std::sort(hits.begin(), hits.end(), LessByDistance);
  EXPECT_EQ(hits[0].first, 2);
  EXPECT_EQ(hits[2].first, 1);
}

TEST(StageRecordHelpersTest, LevelsCompareAsUnsignedBytes) {
  TB_LEARNSKILL a{}, b{};
  a.cells04[0] = 12;
  // As a signed byte 200 would be -56 and sort before 12.
  b.cells04[0] = 200;
  EXPECT_TRUE(LessByLevelByte(&a, &b));
  EXPECT_FALSE(LessByLevelByte(&b, &a));
  EXPECT_FALSE(LessByLevelByte(&a, &a));
}

TEST(StageRecordHelpersTest, ClearingEntriesLeavesTheLoadersFieldsAlone) {
  NpcTextEntry npc;
  npc.Kind = 3;
  npc.Key1 = npc.Key2 = 9;
  npc.Text[0] = u'x';
  // A character far into the text, since clearing only the first one would also make the text look
  // empty.
  npc.Text[511] = u'y';
  npc.Params[5] = 4;
  // These two must outlast Clear, unlike the kind, the keys and the parameters.
  npc.DelayTime = 40;
  npc.Extra3 = 7;
  npc.Clear();
  EXPECT_EQ(npc.Kind, 0);
  EXPECT_EQ(npc.Key1, -1);
  EXPECT_EQ(npc.Key2, -1);
  EXPECT_EQ(npc.Text[0], 0);
  EXPECT_EQ(npc.Text[511], 0);
  EXPECT_EQ(npc.Params[5], -1);
  EXPECT_EQ(npc.NextStep, -1);
  EXPECT_EQ(npc.DelayTime, 40);
  EXPECT_EQ(npc.Extra3, 7);

  InDunEntry dungeon;
  dungeon.Id = 4;
  dungeon.Text[100] = u'z';
  dungeon.Theme = dungeon.Stage = 2;
  dungeon.LimitTime = 90;
  dungeon.Style = 1;
  dungeon.Clear();
  EXPECT_EQ(dungeon.Id, -1);
  EXPECT_EQ(dungeon.Text[100], 0);
  EXPECT_EQ(dungeon.Theme, -1);
  EXPECT_EQ(dungeon.Stage, -1);
  EXPECT_EQ(dungeon.LimitTime, -1);
  // Style is emptied to 0, while the other numbers here go to -1.
  EXPECT_EQ(dungeon.Style, 0);
  EXPECT_EQ(dungeon.Params[2], -1);
}

}  // namespace
}  // namespace vaelmoor::test
