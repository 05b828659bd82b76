// The message box's replies that use a pocket-3 ticket, move to the kept warp target or answer
// a skill row's question.
#include "ui/events/box_item_replies.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_database.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/state_inventory.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/inventory_window_case.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks a reply button in the shared message box and checks which message goes out, or that none
// does. Each test first fills a pocket, the stage state or a skill row, then calls Reply, which
// puts a new button in the box, marks the question as open and clicks. SetUp connects a field
// session because the replies send through it. Sent covers only the messages since it was last
// read, so each step counts from zero.
class BoxItemRepliesTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    g_pMyInfoState->loaded = 1;
    GetStageState() = {};
    SetInventoryPort(&inventory_);
  }
  void TearDown() override {
    // The port is a member of this fixture, so it is taken away before the fixture is destroyed.
    // The item database and the stage state are globals and would carry a test's items or warp
    // target into the next test.
    SetInventoryPort(nullptr);
    GetItemDatabase() = ItemDatabase{};
    GetStageState() = {};
    test::UiCaseTest::TearDown();
  }
  // The reply's button in the shown box (a question of `kind`).
  static void Reply(uint32_t id, int32_t kind) {
    // Removing the id first keeps a repeated Reply in one test from leaving two buttons with the
    // same id.
    SystemMessageDialog.RemoveControl(id);
    SystemMessageDialog.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    SystemMessageDialog.SetVisible(1);
    CurrentMessageBoxKind = kind;
    Click(SystemMessageDialog.GetButton(id));
  }
  static void Put(int32_t slot, int32_t item, uint8_t locked = 0) {
    // Index 2 is pocket 3: the array counts from 0, while the message names the pocket by its
    // number.
    ItemData& d = g_pMyInfoState->Pockets().pockets[2][static_cast<size_t>(slot)];
    d = {};
    d.itemId = item;
    d.Count = 1;
    d.Locked = locked;
  }

  StateInventory inventory_;
};

// The kind outweighs the slot order: slot 2 comes first but holds 8890182, slot 5 is locked, so
// slot 7 is sent.
TEST_F(BoxItemRepliesTest, TheTicketReplyUsesTheFirstUnlockedTicketOfThePreferredKind) {
  Put(2, 8890182);
  Put(5, 8860111, 1);
  Put(7, 8860111);
  Reply(37605, 37604);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 111);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 7) << "8860111 before 8890182, the locked one skipped";
  EXPECT_EQ(GetUiState().TicketUseFlag, 1);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(CurrentMessageBoxKind, -1);

  // 8890200 wins from the last slot over both kinds still in the pocket. TicketUseFlag is still 1
  // from the first reply and does not hold this one back.
  Put(9, 8890200);
  Reply(37605, 37604);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][13], 9);

  // Item id 0 empties a slot for the search. Slot 5 keeps its locked ticket, so a locked ticket
  // alone counts as none.
  for (int32_t slot : {2, 7, 9}) Put(slot, 0);
  GetUiState().TicketUseFlag = 0;
  Reply(37605, 37604);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GetUiState().TicketUseFlag, 0);
  EXPECT_EQ(CurrentMessageBoxKind, -1) << "the box still goes";
}

// Before any target is kept, the warp goes to the start town's gate.
TEST_F(BoxItemRepliesTest, TheWarpReplyWithoutAKeptTargetMovesToTheStartTown) {
  ResetStageState();
  Reply(37606, 37607);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 133);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 1);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 90);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 200);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 644);
}

// Four different values, so that two swapped fields would fail the test.
TEST_F(BoxItemRepliesTest, TheWarpReplyMovesToTheKeptTarget) {
  StageState& s = GetStageState();
  s.WarpTheme = 20;
  s.WarpStage = 3;
  s.WarpX = 1200;
  s.WarpY = 640;
  Reply(37606, 37607);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 133);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 20);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 3);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 1200);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 640);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(CurrentMessageBoxKind, -1);
}

TEST_F(BoxItemRepliesTest, TheSkillRowAnswerNamesTheRowsSkillAndItsItemsCell) {
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8841016, u"Tome"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  BuildSkillDialog();
  CGUIDialog& window = GetInventoryDialogs().SkillDialog;
  CGUIRadioButton* tab = window.GetRadioButton(kSkillTab1Radio);
  // The tab is added only if the build made none; the call hands it back through the last
  // argument, and the next line needs it.
  if (tab == nullptr) window.AddRadioButton(kSkillTab1Radio, 3, 10, 10, nullptr, 0, 1, 0, &tab);
  tab->checked = 1;
  g_pMyInfoState->Skills().skillTab1[2].id = 21301;

  AskSkillRowConfirm(kSkillFirstRowButton + 2);
  Reply(37077, 37076);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 746);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0u) << "no tome: the defaults";
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0xFFFFFFFFu);
  EXPECT_EQ(SystemMessageDialog.visible, 1) << "the box stays";
  // No new question comes before this click, so nothing is left to answer.
  Reply(37077, 37076);
  EXPECT_TRUE(Sent().empty()) << "the row's answer runs once";

  // With the item in slot 4 the message carries the skill id from the row, 21301, and the slot in
  // byte 20.
  Put(4, 8841016);
  AskSkillRowConfirm(kSkillFirstRowButton + 2);
  Reply(37077, 37076);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 21301u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 2u);
  EXPECT_EQ(sent[0][20], 4);

  // The item and the skill are still in place, so the tab alone stops the message.
  tab->checked = 0;
  AskSkillRowConfirm(kSkillFirstRowButton + 2);
  Reply(37077, 37076);
  EXPECT_TRUE(Sent().empty()) << "only while the second tab shows";
}

}  // namespace
}  // namespace vaelmoor
