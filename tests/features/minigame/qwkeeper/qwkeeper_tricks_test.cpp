// Buying QWKeeper tricks and the ranking tables' rows.
#include <gtest/gtest.h>

#include "qwkeeper_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"

namespace vaelmoor::test {
namespace {

// Drives UseTrick and the ranking data without building windows, and reads the outcome from
// cooldowns, pending flags and sent messages. The money comes from own_, which SetUp publishes
// through the global g_pMyInfoState and TearDown withdraws before the member is destroyed. SetUp's
// last Sent() drops whatever the game start sent, so later reads hold only the test's own
// messages.
class QWKeeperTricksTest : public QWKeeperTest {
 protected:
  void SetUp() override {
    QWKeeperTest::SetUp();
    own_.OnStageEnter();
    g_pMyInfoState = &own_;
    game_->StartGame(false, 1, kOpponent);
    Sent();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    QWKeeperTest::TearDown();
  }
  MyInfoState own_;
};

TEST_F(QWKeeperTricksTest, AFiringTrickSpendsItsCooldownAndGoesToTheServer) {
  own_.Pockets().money = 100000;
  game_->UseTrick(game_->Players[0], 1, true);
  // Cooldowns are given in seconds and counted in frames, 40 to the second: 80 * 40 = 3200.
  EXPECT_EQ(game_->Tricks[1].CooldownLeft, 80 * 40);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 554);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  // The cool-down refuses a second use; so does the money.
  game_->UseTrick(game_->Players[0], 1, true);
  // Trick 3 is not cooling down, so its refusal can only come from the 100 money.
  own_.Pockets().money = 100;
  game_->UseTrick(game_->Players[0], 3, true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(game_->Tricks[3].CooldownLeft, 0);
}

TEST_F(QWKeeperTricksTest, AnAttackOnAGuardedOpponentIsReportedBlockedAndStillSpent) {
  own_.Pockets().money = 100000;
  // Zero still counts as guarded; the guard is over only at -1.
  game_->Players[1].GuardTimer = 0;
  game_->UseTrick(game_->Players[0], 4, true);
  EXPECT_EQ(SentCodes(), (std::vector<std::pair<uint16_t, uint8_t>>{{565, 1}}));
  EXPECT_EQ(game_->Tricks[4].CooldownLeft, 60 * 40);
}

TEST_F(QWKeeperTricksTest, PendingTricksWaitForTheBoardAndThe1PGameHasOnlyThree) {
  own_.Pockets().money = 100000;
  QWKeeperPlayerRecord& p = game_->Players[0];
  game_->UseTrick(p, 0, false);
  EXPECT_EQ(p._bTrick0Pending, 1);
  EXPECT_EQ(game_->Tricks[0].CooldownLeft, 0) << "the change spends it when it is done";
  game_->UseTrick(p, 2, false);
  EXPECT_EQ(p._bTrick2Pending, 0) << "one pending trick at a time";
  // Clearing the flag keeps the one-pending rule from being what refuses the next two calls. Index
  // 6 lies past the last trick, 5.
  p._bTrick0Pending = 0;
  game_->UseTrick(p, 5, false);
  game_->UseTrick(p, 6, true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(game_->Tricks[5].CooldownLeft, 0);
}

TEST_F(QWKeeperTricksTest, EmptyRankRowsShowDashesAndNamesStayWithinTheirBytes) {
  std::vector<uint8_t> m(652, 0);
  WriteFieldMsgHeader(m.data(), 558, 652, 0);
  std::memset(m.data() + 332, 'A', 20);  // today's first name fills its 20 bytes
  // Row 1's name starts right after row 0's 20 bytes, so a read that ran on for a terminator would
  // pick up this 'B'.
  m[332 + 20] = 'B';
  // The 12-byte header and the first 320-byte table put today's table at 332; its ten 20-byte
  // names take 200 bytes, and the first figure column follows.
  PutLe32(m.data() + 332 + 200, 77);
  game_->OnRankTables(m.data(), m.size());
  EXPECT_EQ(game_->RankName(1, 0), std::u16string(20, u'A'));
  EXPECT_EQ(game_->RankTables[1].Col1[0], 77);
  EXPECT_EQ(game_->RankName(1, 2), u"---");
  // The third figure is stored 6 too high, so an empty row holds 6 and shows 0.
  EXPECT_EQ(game_->RankTables[1].Col3[2] - 6, 0);
  EXPECT_EQ(game_->RankName(0, 0), u"") << "the total table is readied when its tab is shown";
  game_->FillRankRows(0);
  EXPECT_EQ(game_->RankName(0, 0), u"---");
}

TEST_F(QWKeeperTricksTest, TheRequestGateCountsDownToZero) {
  game_->RequestCooldown = 2;
  for (int32_t i = 0; i < 4; ++i) game_->TickRequestCooldown();
  EXPECT_EQ(game_->RequestCooldown, 0);
}

}  // namespace
}  // namespace vaelmoor::test
