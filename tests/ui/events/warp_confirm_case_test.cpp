// The second band of warp yes-replies: targets, fees, the argument and the river reply's bank.
#include "ui/events/warp_confirm_case.h"

#include <gtest/gtest.h>

#include "net/login_state.h"
#include "state/own_pockets.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/npc_warp_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Answers the system message box with warp yes buttons and reads the move messages that result.
// Each test sets the money, AccountState, the pending argument or the map position, clicks through
// Reply, then collects with Moves. Targets are read at offsets 12 and 14, the fee at 20 and the
// argument at 24. Moves uses up what was sent, so call it once per reply and keep the result.
class WarpConfirmCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    AccountState = 0;
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
  }
  void TearDown() override {
    AccountState = 0;
    box_.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  // Builds the button anew for each click. Removing the id first keeps a repeated reply, such as
  // 37710 three times in one test, from leaving two controls with one id.
  void Reply(uint32_t id) {
    CGUIButton* b = nullptr;
    box_.RemoveControl(id);
    box_.AddButton(id, 10, 10, nullptr, 0, 0, &b);
    // An accepted reply hides the box, so it is shown again before each click.
    box_.visible = 1;
    Click(b);
  }
  std::vector<std::vector<uint8_t>> Moves() {
    std::vector<std::vector<uint8_t>> moves;
    for (auto& m : Sent())
      if (Type(m) == 133) moves.push_back(m);
    return moves;
  }
  CGUIDialog box_;
  test::MapLocationPortFake map_;
  test::StringTableFixture strings_{{1100031, 1010181, 1010144}};
};

TEST_F(WarpConfirmCaseTest, TheFeeIsChargedAtExactlyTheMoneyAndNotForAccessClass2) {
  state_->Pockets().money = 1000;
  Reply(37710);
  auto moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe16(moves[0].data() + 12), 42);
  EXPECT_EQ(GetLe16(moves[0].data() + 16), 1886);
  EXPECT_EQ(GetLe32(moves[0].data() + 20), 1000u);
  EXPECT_FALSE(box_.visible);
  // One below the fee of 1000: no move goes out and the notice appears instead.
  state_->Pockets().money = 999;
  Reply(37710);
  EXPECT_TRUE(Moves().empty());
  EXPECT_EQ(BoxTexts().back(), u"T1100031");
  // The money is still 999, so this move passes only because class 2 is charged 0.
  AccountState = 2;
  Reply(37710);
  moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe32(moves[0].data() + 20), 0u);
}

TEST_F(WarpConfirmCaseTest, OnlyTheArgumentRowsTakeThePendingArgument) {
  NpcWarpState& warp = GetNpcWarpState();
  warp.PendingWarpArgument = 55;
  Reply(37049);
  auto moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe32(moves[0].data() + 24), 1u);
  // This row sent 1 and left the 55 waiting; 37047 below sends the 55 and sets it back to 0.
  EXPECT_EQ(warp.PendingWarpArgument, 55u);
  Reply(37047);
  moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe32(moves[0].data() + 24), 55u);
  EXPECT_EQ(warp.PendingWarpArgument, 0u);
}

TEST_F(WarpConfirmCaseTest, TheRiverReplyCrossesToTheOtherBankOnlyFromTheme42Stage1) {
  struct Row {
    int32_t theme, stage;
    uint16_t toTheme, toStage;
  };
  // Theme and stage must both match: 42 and 1 lead to 3 and 1, while changing either one leads to
  // 27 and 22.
  for (const Row& row : {Row{42, 1, 3, 1}, Row{42, 2, 27, 22}, Row{1, 1, 27, 22}}) {
    map_.theme = row.theme;
    map_.stage = row.stage;
    Reply(37072);
    const auto moves = Moves();
    ASSERT_EQ(moves.size(), 1u) << row.theme << " " << row.stage;
    EXPECT_EQ(GetLe16(moves[0].data() + 12), row.toTheme);
    EXPECT_EQ(GetLe16(moves[0].data() + 14), row.toStage);
  }
}

TEST_F(WarpConfirmCaseTest, AHandlerRowKeepsTheBoxAfterARefusal) {
  // 10 is short of this row's fee of 3000.
  state_->Pockets().money = 10;
  Reply(37045);
  EXPECT_TRUE(Moves().empty());
  EXPECT_TRUE(box_.visible) << "the refusal's notice takes over";
  state_->Pockets().money = 3000;
  Reply(37045);
  const auto moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe32(moves[0].data() + 20), 3000u);
  EXPECT_FALSE(box_.visible);
}

}  // namespace
}  // namespace vaelmoor
