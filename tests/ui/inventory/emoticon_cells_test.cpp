// The emoticon shortcut cells: the middle frame of the emoticon, and a click that picks the
// emoticon up or puts the held one in its place.
#include "ui/inventory/emoticon_cells.h"
#include "gui/cash_buy_ids.h"

#include <gtest/gtest.h>

#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/shop_state.h"
#include "platform/window_messages.h"
#include "state/emoticon_cheat_table.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/inventory/slot_mouse.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the emoticon shortcut cells through the common slot mouse handler and checks the shortcut
// table and the held emoticon afterwards. The fixture builds a dialog with a slot for the whole
// range of shortcut ids. The table and HeldEmoticonId are globals, so both are emptied before and
// after a test. An empty shortcut is 0 in the table, while an empty hand is -1.
class EmoticonCellsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    dialog_.id = kEmoticonDialogId;
    for (uint32_t id = kEmoticonFirstCell; id <= kEmoticonLastCell; ++id)
      ASSERT_TRUE(dialog_.AddSlot(id, 45, 52 + 42 * static_cast<int32_t>(id - kEmoticonFirstCell),
                                  0, 34, 34, 1, nullptr));
    GetEmoticonCheatTable().hotKeyEmoticon = {};
    HeldEmoticonId = -1;
  }
  void TearDown() override {
    GetEmoticonCheatTable().hotKeyEmoticon = {};
    HeldEmoticonId = -1;
    dialog_.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  void Press(uint32_t id) { HandleSlotMouse(*dialog_.GetSlot(id), WM_LBUTTONDOWN, 0, 0, 0, 0); }
  static int32_t Hot(int n) { return GetEmoticonCheatTable().hotKeyEmoticon[n]; }

  CGUIDialog dialog_;
};

TEST_F(EmoticonCellsTest, TheCellShowsTheMiddleFrame) {
  // The frame is half the count, rounded down: 5 gives 2 and 2 gives 1. A count of 0 gives 0, so
  // no negative index comes out.
  const struct {
    int32_t frames, shown;
  } cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(EmoticonCellFrame(c.frames), c.shown) << c.frames;
}

TEST_F(EmoticonCellsTest, AClickPicksUpOrReplacesAndAnEmptyCellStaysEmpty) {
  Press(kEmoticonFirstCell + 1);
  EXPECT_EQ(HeldEmoticonId, -1) << "nothing to pick up";
  EXPECT_EQ(Hot(1), 0);
  GetEmoticonCheatTable().hotKeyEmoticon[1] = 7;
  GetEmoticonCheatTable().hotKeyEmoticon[4] = 9;
  // Picking up is a move: 7 goes from entry 1 into the hand and leaves 0 behind.
  Press(kEmoticonFirstCell + 1);
  EXPECT_EQ(HeldEmoticonId, 7);
  EXPECT_EQ(Hot(1), 0);
  // The 9 in entry 4 is overwritten and lost, since the hand is emptied and does not receive it.
  Press(kEmoticonFirstCell + 4);
  EXPECT_EQ(Hot(4), 7) << "the held one replaces the shown one";
  EXPECT_EQ(HeldEmoticonId, -1) << "and the replaced one is not held";
}

TEST_F(EmoticonCellsTest, TheWindowsDropCellsOnlyLetTheHeldItemGo) {
  CGUIDialog d;
  d.id = kRecommendCashDialogId;
  ASSERT_TRUE(d.AddSlot(kRecommendCashSecondCell, 0, 0, 0, 34, 34, 1, nullptr));
  // A real item is held first, so the -1 after the click shows that the handler cleared it.
  HeldItemRef.Set(8010001, 1, 3);
  HandleSlotMouse(*d.GetSlot(kRecommendCashSecondCell), WM_LBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(d.GetSlot(kRecommendCashSecondCell)->ContentId, 0) << "the cell takes nothing";
}

}  // namespace
}  // namespace vaelmoor
