#include "features/feature_windows/feature_window_adapter.h"

#include <gtest/gtest.h>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_box_contents.h"
#include "gamedata/keyed_tables.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

class FeatureWindowAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameDataState(); }
  void TearDown() override { ResetGameDataState(); }
};

// The selection box's scroll range counts the records that hold an item, not the table's rows.
TEST_F(FeatureWindowAdapterTest, TheSelectionBoxCountIsItsRecordsThatHoldAnItem) {
  FeatureWindowAdapter adapter;
  EXPECT_EQ(adapter.PocketItemCount50526(), 0);
  for (int32_t item : {8800011, 0, 8800012, -5, 8800013}) {
    SelectBoxRecord row;
    row.a = 8856001;
    row.b = item;
    SelectBoxTable().push_back(row);
  }
  FillItemBoxContents(8856001);
  EXPECT_EQ(ItemBoxContentsCount(), 5);
  EXPECT_EQ(adapter.PocketItemCount50526(), 3);
  FillItemBoxContents(0);
  EXPECT_EQ(adapter.PocketItemCount50526(), 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The dungeon list's pressed look follows the stage's pressed-button mark.
TEST(FeatureWindowAdapterMarkTest, TheDungeonSelectionIsTheStagesPressedMark) {
  FeatureWindowAdapter adapter;
  int32_t selected = 7;
  EXPECT_FALSE(adapter.HellDungeonSelection(&selected)) << "no stage";
  MyStage stage;
  g_pMyStage = &stage;
  EXPECT_FALSE(adapter.HellDungeonSelection(&selected)) << "no mark";
  SetPressedButton(stage, 38110);
  ASSERT_TRUE(adapter.HellDungeonSelection(&selected));
  EXPECT_EQ(selected, 38110);
  stage.WindowsData().PressedButtonSet = 0;
  EXPECT_FALSE(adapter.HellDungeonSelection(&selected));
  g_pMyStage = nullptr;
}

}  // namespace
}  // namespace vaelmoor
