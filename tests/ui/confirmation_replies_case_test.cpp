// The inventory questions' yes-replies, the cash shop's notice close and the run-user event's
// buttons.
#include "ui/events/confirmation_replies_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gate_player_port_fake.h"
#include "support/inventory_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class ConfirmationRepliesCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override { box_.id = 31000; }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    UiCaseTest::TearDown();
  }
  void Press(uint32_t id, int32_t kept = -1) {
    box_.visible = 1;
    box_.gameValues[0] = kept;
    // A box's buttons come with its question.
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  // Pocket 3 with two empty cells, and a local player standing still: the run may start.
  void RoomAndStillPlayer() {
    inventory_.slot_counts[3] = 2;
    inventory_.items[{3, 0}] = ItemData{};
    inventory_.items[{3, 1}] = ItemData{};
    players_.player = GatePlayerState{};
  }
  CGUIDialog box_;
  test::InventoryPortFake inventory_;
  test::GatePlayerPortFake players_;
  test::StringTableFixture strings_{{1032003, 1140040, 1022030}};
};

TEST_F(ConfirmationRepliesCaseTest, TheItemRepliesUseTheCellTheirQuestionKept) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Inventory().RightClickPocket = 4;
  Press(37748, 9);
  Inventory().Question70889Cell = 5;
  Press(38056);
  Inventory().Question38060Cell = 7;
  Press(38061);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  struct Use {
    uint8_t pocket;
    uint8_t cell;
  };
  const Use uses[] = {{4, 9}, {4, 5}, {3, 7}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Type(sent[i]), 111) << i;
    EXPECT_EQ(sent[i][12], uses[i].pocket) << i;
    EXPECT_EQ(sent[i][13], uses[i].cell) << i;
  }
  EXPECT_EQ(box_.visible, 0);

  // No kept cell, no question cell: the box closes and nothing goes.
  Press(37748, -1);
  EXPECT_EQ(box_.visible, 0);
  Inventory().Question38060Cell = 0xFF;
  Press(38061);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ConfirmationRepliesCaseTest, TheStartButtonSetsItsFlagFirstAndARunUnderWayRefuses) {
  struct Case {
    int32_t count;
    bool room_and_player;
    std::u16string text;
    int32_t kind;
    const char* name;
  };
  const Case cases[] = {{2, true, u"T1032003", 31102, "a run under way, room"},
                        {1, false, u"T1032003", 31102, "a run under way, no room"},
                        {0, false, u"T1022030", 31102, "no room, no player"},
                        {0, true, u"T1140040", 49077, "room and a still player"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GetUiState().RunUserCount = c.count;
    GetUiState().RunUserStarted = 0;
    inventory_.items.clear();
    players_.player.reset();
    if (c.room_and_player) RoomAndStillPlayer();
    ClearRecentSystemMessages();
    Press(49076);
    EXPECT_EQ(GetUiState().RunUserStarted, 1);
    ASSERT_FALSE(RecentSystemMessages().empty());
    EXPECT_EQ(RecentSystemMessages().back().text, c.text);
    EXPECT_EQ(RecentSystemMessages().back().kind, c.kind);
  }
}

TEST_F(ConfirmationRepliesCaseTest, TheRunUserRequestsAndTheListClose) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Press(49078);
  Press(49079);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 447);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(Type(sent[1]), 449);
  EXPECT_EQ(sent[1].size(), 12u);

  CGUIDialog& list = GetNpcQuestDialogs().RunListDialog;
  list.id = 49079;
  list.visible = 1;
  GUIManager.dialogList.Add(&list);
  Press(49081);
  EXPECT_EQ(list.visible, 0);
}

TEST_F(ConfirmationRepliesCaseTest, TheCashShopNoticeReplyHidesTheMessageBox) {
  SystemMessageDialog.visible = 1;
  Press(37940);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
