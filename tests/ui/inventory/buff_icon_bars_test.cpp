// The buff bars' blink and the buff bar's hover rectangles.
#include "ui/inventory/buff_icon_bars.h"

#include <gtest/gtest.h>

#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "support/sized_sprite.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_test_support.h"
#include "ui/inventory/slot_cases.h"

namespace vaelmoor {
namespace {

// Checks the blink arithmetic, the hover rectangles, the cell-to-renderer table and the cooldown
// sweep of the buff icon bars. The first four tests pass plain numbers or cell ids and open no
// window. The last one uses the inventory fixture, because it adds icons to dialogs and reads the
// sweep frame back from the recorded image draws. It shares the global stage pointer and the
// sprite store with the code it drives, so it fills both first and clears both at its end.
TEST(BuffIconBarsTest, IconsBlinkInTurnsOf20UnitsBelow200) {
  struct Case {
    int32_t remaining;
    int32_t alpha;
  };
  // The time left is cut into turns of 20: 0 to 19 is faint, 20 to 39 solid, 40 faint again. 199 /
  // 20 = 9 is an odd turn and so solid; from 200 on there is no blinking, and a negative time
  // counts as faint.
  for (const Case& c : {Case{0, 55}, Case{19, 55}, Case{20, 255}, Case{39, 255}, Case{40, 55},
                        Case{199, 255}, Case{200, 255}, Case{5000, 255}, Case{-3, 55}}) {
    EXPECT_EQ(BuffBlinkAlpha(c.remaining), c.alpha) << c.remaining;
    // The alpha is the top byte over white, so 55 gives 0x37FFFFFF.
    EXPECT_EQ(BuffBlinkColour(c.remaining), (static_cast<uint32_t>(c.alpha) << 24) | 0xFFFFFFu)
        << c.remaining;
  }
}

TEST(BuffIconBarsTest, TheSkillBuffBarShowsACellOnlyBelow200) {
  EXPECT_TRUE(SkillBuffCellShown(199));
  EXPECT_FALSE(SkillBuffCellShown(200)) << "solid on the buff bar, nothing here";
  EXPECT_FALSE(SkillBuffCellShown(1000));
}

TEST(BuffIconBarsTest, HoverRectanglesReachFurtherInTheFirstColumnAndRow) {
  const BuffHoverRect first = BuffCellHoverRect(kBuffBarFirstCell, 500, 100);
  EXPECT_EQ(first.left, 503);
  EXPECT_EQ(first.right - first.left, 30);
  EXPECT_EQ(first.bottom - first.top, 30);
  const BuffHoverRect second = BuffCellHoverRect(18623, 500, 100);
  EXPECT_EQ(second.left, 471) << "one column to the left";
  EXPECT_EQ(second.right - second.left, 28);
  EXPECT_EQ(second.bottom - second.top, 30);
  // Twelve cells make a row, so this is the first column of the second row: top 100 - 32 = 68,
  // with the wide 30 of its column and the lower 28 of a later row.
  const BuffHoverRect row1 = BuffCellHoverRect(kBuffBarFirstCell + 12, 500, 100);
  EXPECT_EQ(row1.top, 68) << "rows grow upward, 32 apart";
  EXPECT_EQ(row1.right - row1.left, 30);
  EXPECT_EQ(row1.bottom - row1.top, 28);
  // Index 26 is two full rows of 12 plus 2, hence two steps up and two to the left: top 36, left
  // 439.
  const BuffHoverRect last = BuffCellHoverRect(kBuffBarLastCell, 500, 100);
  EXPECT_EQ(last.top, 36) << "the 27th icon sits in the third row";
  EXPECT_EQ(last.left, 503 - 32 * 2);
  // Left and top inside, right and bottom outside.
  EXPECT_TRUE(first.Contains(503, 100));
  EXPECT_FALSE(first.Contains(533, 100));
  EXPECT_FALSE(first.Contains(503, 130));
}

TEST(BuffIconBarsTest, EachBarDrawsItsOwnCellsAndASeventhPassiveIconNothing) {
  struct Case {
    int32_t cell;
    void (*render)(CGUISlot&);
  };
  for (const Case& c :
       {Case{kSkillIconStripFirstCell, &RenderPassiveSkillIcon},
        Case{kSkillIconStripLastDrawnCell, &RenderPassiveSkillIcon},
        Case{kBuffBarFirstCell, &RenderBuffBarCell}, Case{kBuffBarLastCell, &RenderBuffBarCell},
        Case{kSkillBuffBarFirstCell, &RenderSkillBuffCell},
        Case{kSkillBuffBarLastCell, &RenderSkillBuffCell}}) {
    const SlotCase* found = FindSlotCase(c.cell);
    ASSERT_NE(found, nullptr) << c.cell;
    EXPECT_EQ(found->render, c.render) << c.cell;
  }
  const SlotCase* seventh = FindSlotCase(18617);
  EXPECT_TRUE(seventh == nullptr || seventh->render == nullptr);
  EXPECT_EQ(PassiveIconAlpha(18617), 0);
}

class BuffSweepTest : public test::InventoryTest {};

// A skill buff's sweep runs from the duration it was added with; removing an icon before it
// moves the later icon's time and total down together.
TEST_F(BuffSweepTest, SkillBuffSweepsRunFromTheDurationTheBuffStartedWith) {
  MyStage stage;
  g_pMyStage = &stage;
  std::vector<test::ImageDrawCall> calls;
  GetInventorySprites().coolTime =
      test::FramesOfSize(std::vector<std::pair<int, int>>(60, {20, 20}), &calls);
  CGUIDialog& bar = Dialog(kSkillBuffBarDialogId, 600, 50, 100, 30);
  AddSkillBuffIcon(stage, 11201, 120);
  AddSkillBuffIcon(stage, 11202, 180);
  ASSERT_NE(bar.GetSlot(32102), nullptr);
  stage.BuffBarsData().SkillBuffTimes[2] = 90;  // the second icon is half through
  // Draws one cell on a cleared log and returns its cooldown frame, or -1 when none was drawn.
  auto frameOf = [&](uint32_t cell) {
    calls.clear();
    RenderSkillBuffCell(*bar.GetSlot(cell));
    for (const test::ImageDrawCall& c : calls)
      if (const int frame = test::FrameOfCall(*GetInventorySprites().coolTime, c); frame >= 0)
        return frame;
    return -1;
  };
  // 90 of 180 is left, so half of the 60 frames have passed.
  EXPECT_EQ(frameOf(32102), 30);
  EXPECT_EQ(frameOf(kSkillBuffBarFirstCell), 0) << "untouched: the sweep's first frame";
  // If the removed icon's total of 120 stayed at index 1, the remaining 90 would read as a quarter
  // gone instead of a half.
  RemoveSkillBuffIcon(stage, 11201);
  ASSERT_NE(bar.GetSlot(kSkillBuffBarFirstCell), nullptr);
  EXPECT_EQ(bar.GetSlot(kSkillBuffBarFirstCell)->ContentId, 11202);
  EXPECT_EQ(stage.BuffBarsData().SkillBuffTotals[1], 180);
  EXPECT_EQ(frameOf(kSkillBuffBarFirstCell), 30) << "time and total moved down together";
  stage.BuffBarsData().SkillBuffTimes[1] = 0;
  EXPECT_EQ(frameOf(kSkillBuffBarFirstCell), -1) << "a finished sweep draws nothing";

  // The buff bar keeps its totals the same way.
  Dialog(kBuffBarDialogId, 300, 100, 300, 40);
  AddBuffIcon(stage, 8800011, 400);
  EXPECT_EQ(stage.BuffBarsData().BuffTotals[1], 400);
  EXPECT_EQ(stage.BuffBarsData().BuffTimes[1], 400);
  // The sprite's frames record into the local calls vector, so they must go before it does.
  GetInventorySprites().coolTime.reset();
  g_pMyStage = nullptr;
}

}  // namespace
}  // namespace vaelmoor
