// The answer to the item-use question 37607: refused while the own player is busy or the map
// forbids it; otherwise the item of the asked cell is used and its buff icon shows for the
// item's duration, except for the items that show none.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "../../state/state_test_items.h"
#include "gamedata/gamedata_state.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/stage_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Answers the item use question by clicking button 37609 in the message box, then checks the use
// message, the buff icon and the box itself. The asked cell travels in the box's gameValues[0],
// while the pocket comes from the inventory's RightClickPocket. Two items with the same duration,
// written to a test item file, separate the case with an icon from the one without. The duration
// is stored as the bit pattern of a float, which is why the records are written through a
// conversion.
uint32_t Bits(float f) {
  uint32_t b = 0;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

class ItemUseReply37609Test : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetStageState();
    state_->loaded = 1;
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    test::StateItemFile file;
    file.Add(6, test::ItemRecordWriter(6, 8890060).Field(4, Bits(30.0f)));
    file.Add(6, test::ItemRecordWriter(6, 8890177).Field(4, Bits(30.0f)));
    file.Load();
    // pockets[2] is pocket 3, the one RightClickPocket names below; cells 4 and 5 hold the two
    // items.
    state_->Pockets().pockets[2][4] = test::StateItem(8890060);
    state_->Pockets().pockets[2][5] = test::StateItem(8890177);
    Inventory().RightClickPocket = 3;
    bar_.id = kBuffBarDialogId;
    GUIManager.dialogList.Add(&bar_);
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    box_.AddButton(37609, 10, 10, nullptr, 0, 0, nullptr);
    GUIManager.dialogList.Add(&box_);
    g_pMyStage = &stage_;
  }
  void TearDown() override {
    ResetStageState();
    g_pMyStage = nullptr;
    // The busy test's player is a local that is already gone by now, so the stage must not keep
    // its address.
    stage_.LocalPlayer = nullptr;
    GUIManager.dialogList.RemoveAll();
    bar_.RemoveAllControls();
    box_.RemoveAllControls();
    ResetGameDataState();
    test::UiCaseTest::TearDown();
  }
  // An answer closes the box, so it is shown again before the click.
  void Answer(int32_t cell) {
    box_.visible = 1;
    box_.gameValues[0] = cell;
    Click(box_.GetButton(37609));
  }
  std::vector<std::vector<uint8_t>> ItemUses() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == 111) out.push_back(m);
    return out;
  }

  MyStage stage_;
  CGUIDialog bar_;
  CGUIDialog box_;
  test::StringTableFixture strings_{{1020007, 1073078}};
};

TEST_F(ItemUseReply37609Test, TheAskedItemIsUsedAndItsIconShowsForItsDuration) {
  Answer(4);
  const auto sent = ItemUses();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 4);
  ASSERT_EQ(BuffIconCount(stage_), 1);
  EXPECT_EQ(BuffIconAt(stage_, 0), 8890060u);
  // The time of icon 0 is read at index 1: 30 * 40 = 1200.
  EXPECT_EQ(stage_.BuffBarsData().BuffTimes[1], 1200) << "30 seconds of 40 ticks";
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(GetStageState().MessageBoxKeyBlock, 200) << "the stage's box keys rest";
}

TEST_F(ItemUseReply37609Test, SomeItemsAreUsedWithoutAnIcon) {
  // Cell 5 holds 8890177, whose record also gives 30 seconds, so the missing icon is due to the
  // item and not to its duration.
  Answer(5);
  EXPECT_EQ(ItemUses().size(), 1u);
  EXPECT_EQ(BuffIconCount(stage_), 0);
}

TEST_F(ItemUseReply37609Test, ABusyPlayerIsToldAndNothingIsUsed) {
  jObject_MyPlayer player;
  // A soul form of 1 is enough to make the player count as busy.
  player.m_soulForm = 1;
  stage_.LocalPlayer = &player;
  Answer(4);
  EXPECT_TRUE(ItemUses().empty());
  EXPECT_EQ(BuffIconCount(stage_), 0);
  const auto [text, r, g, b, life] = NewestNotice();
  EXPECT_EQ(text, StringText(1020007));
  // The refusal is a pure red notice with a life of 1600, not a message box.
  EXPECT_EQ(std::tuple(r, g, b, life), std::tuple(255, 0, 0, 1600));
  EXPECT_FALSE(box_.visible) << "the box closes on a refusal too";
  EXPECT_EQ(GetStageState().MessageBoxKeyBlock, 200);
}

}  // namespace
}  // namespace vaelmoor
