/*
 * Sends the duel start (166) and the duel end (167) through the field registry and checks the
 * state they leave. A start closes the request windows and, when the own character fights a rival
 * who is present, flags the fighters and their shadows, loads the duel pictures on a worker and
 * starts a countdown that UpdateAfterWorldScene steps. An end clears the flags and sets the result
 * and how long it shows; on the arena maps it also writes notice lines.
 */
#include "skills/combat/duel_messages.h"
#include "gui/alliance_battle_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/system_message_ids.h"

#include <gtest/gtest.h>

#include <climits>

#include "field/field_message_registry.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "skills/combat/player_combat_fixture.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_war.h"
#include "stage/pvp.h"
#include "support/notice_lines_record.h"
#include "support/string_table_fixture.h"
#include "world/particle_manager.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kDuelRival = 21;
constexpr int32_t kDuelOther = 22;

// The duel with its windows in the dialog list: the request 40000 and the two battle requests
// it closes, all shown.
class DuelMessagesTest : public PlayerCombatTest {
 protected:
  void SetUp() override {
    PlayerCombatTest::SetUp();
    ClearRecentSystemMessages();
    for (CGUIDialog* d : {&request_, &closed_a_, &closed_b_}) {
      d->visible = 1;
      GUIManager.dialogList.Add(d);
    }
    request_.id = kNpcDialogId;
    closed_a_.id = kBattleRequestDialogId;
    closed_b_.id = kAllServerBattleRequestDialogId;
    // The button has to be there first, or its absence after the start would prove nothing.
    ASSERT_TRUE(request_.AddButton(40001, 0, 0, nullptr, 0, 0, nullptr));
  }
  void TearDown() override {
    // The list holds pointers to this fixture's own dialogs, so it is emptied before they are
    // destroyed.
    GUIManager.dialogList.RemoveAll();
    ClearRecentSystemMessages();
    PlayerCombatTest::TearDown();
  }

  // Through the field registry, as the dispatcher hands it over.
  static void Send(uint16_t id, int32_t first, int32_t second, int32_t third) {
    // Both messages share this layout: the id at 2 and three words from 12. For 166 the words are
    // the two fighters and the length in seconds; for 167 the first word is the id kept as the
    // result.
    FieldMsg166 m;
    m.Init();
    m.SetU16(2, id);
    m.SetU32(12, static_cast<uint32_t>(first));
    m.SetU32(16, static_cast<uint32_t>(second));
    m.SetU32(20, static_cast<uint32_t>(third));
    FieldMessageHandler* handler = GetFieldMessageRegistry().Find(id);
    ASSERT_NE(handler, nullptr) << id;
    handler->OnFieldMessage(m.data(), FieldMsg166::kBytes);
  }
  // Matches text, kind and centring together, so that another system message is not counted as the
  // refusal.
  static int32_t Refusals() {
    int32_t n = 0;
    for (const SystemMessageRecord& r : RecentSystemMessages())
      n += r.text == u"Not yours" && r.kind == kPlainNoticeKind && r.centre == 1 ? 1 : 0;
    return n;
  }

  StringTableFixture texts_{
      {}, {{1065030, "Not yours"}, {1065125, "Round %d"}, {1065049, "Third loss"}}};
  CGUIDialog request_;
  CGUIDialog closed_a_;
  CGUIDialog closed_b_;
};

TEST_F(DuelMessagesTest, ADuelOfTwoOthersOnlyTellsSoAndClosesTheDuelWindows) {
  jObject_Player& a = Character(3, kDuelRival);
  jObject_Player& b = Character(4, kDuelOther);
  Send(166, kDuelRival, kDuelOther, 10);
  EXPECT_EQ(Refusals(), 1);
  // The stage notes the duel as running even when the own character is not in it; the fighters'
  // flags and the countdown stay off.
  EXPECT_EQ(GetStageState().DuelRunning, 1);
  EXPECT_EQ(request_.visible, 0);
  EXPECT_EQ(request_.GetButton(40001), nullptr) << "its answer buttons go";
  EXPECT_EQ(closed_a_.visible, 0);
  EXPECT_EQ(closed_b_.visible, 0);
  EXPECT_EQ(a.m_combat.duelFlag, 0);
  EXPECT_EQ(b.m_combat.duelFlag, 0);
  EXPECT_EQ(stage_->Notices().PvpActive, 0);
  EXPECT_FALSE(stage_->Pvp().OwnsThread()) << "the duel pictures load only for the own duel";
  EXPECT_FALSE(stage_->Pvp().Active);
}

TEST_F(DuelMessagesTest, TheOwnDuelFlagsBothFightersAndCountsDownToTheFight) {
  jObject_Player& rival = Character(3, kDuelRival);
  jObject_Player& bystander = Character(4, kDuelOther);
  jObject_PlayerShadow& own_shadow = Shadow(0, kOwnId);
  jObject_PlayerShadow& rival_shadow = Shadow(5, kDuelRival);
  own_->m_stanceByte = 3;
  rival.m_combat.stanceByte = 2;
  // Starts at 1 so that the 0 after the message shows that the start shuts hits off; the two
  // stances above are nonzero for the same reason.
  stage_->War().PlayersHittable = 1;
  const int32_t restarts = stage_->Notices().DuelCountdown.restarts;
  Send(166, kOwnId, kDuelRival, 10);
  EXPECT_EQ(Refusals(), 0);
  EXPECT_EQ(own_->m_combat.duelFlag, 1);
  EXPECT_EQ(own_->m_stanceByte, 0);
  EXPECT_EQ(rival.m_combat.duelFlag, 1);
  EXPECT_EQ(rival.m_combat.stanceByte, 0);
  EXPECT_EQ(own_shadow.m_combat.duelFlag, 1);
  EXPECT_EQ(rival_shadow.m_combat.duelFlag, 1);
  EXPECT_EQ(bystander.m_combat.duelFlag, 0);
  EXPECT_EQ(stage_->War().PlayersHittable, 0) << "not before the countdown's opening";
  MyStageNotices& notices = stage_->Notices();
  EXPECT_EQ(notices.PvpActive, 1);
  // 10 seconds at 40 frames a second.
  EXPECT_EQ(notices.PvpTimeLeft, 400);
  EXPECT_EQ(notices.PvpTimeTotal, 400);
  EXPECT_EQ(notices.DuelCountdown.restarts, restarts + 1);
  // The pictures load on the stage's worker; once it is done they are ready, with no result.
  EXPECT_TRUE(stage_->Pvp().OwnsThread());
  // Stop comes before the checks on the pictures, because until then the worker may still be
  // loading them.
  stage_->Pvp().Stop();
  EXPECT_TRUE(stage_->Pvp().Active);
  EXPECT_EQ(stage_->Pvp().Mode, PVP::kNoResult);
  ASSERT_NE(stage_->Pvp().Particles, nullptr);
  EXPECT_NE(stage_->Pvp().Particles->IsEnabled(), 0);

  // The stage update: the fight opens once more than 6 whole seconds have passed.
  for (int32_t frame = 0; frame < 6 * 40; ++frame) UpdateAfterWorldScene(*stage_);
  // 400 - 240 frames leaves 160. One more update brings 159 and opens the fight.
  EXPECT_EQ(notices.PvpTimeLeft, 160);
  EXPECT_EQ(stage_->War().PlayersHittable, 0) << "exactly 6 seconds have passed";
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(stage_->War().PlayersHittable, 1);
  EXPECT_EQ(notices.DuelCountdown.remainingFrames, 159);
  EXPECT_EQ(notices.DuelCountdown.totalFrames, 400);
}

TEST_F(DuelMessagesTest, ADuelWithAnAbsentRivalOrAHugeLengthStaysSafe) {
  Send(166, kOwnId, kDuelRival, 10);
  EXPECT_EQ(Refusals(), 1) << "the rival is not on this map";
  EXPECT_EQ(stage_->Notices().PvpActive, 0);
  Character(3, kDuelRival);
  // The own id may stand in either place. INT32_MAX seconds times 40 does not fit in 32 bits, so
  // the result is held at the maximum; a negative length gives 0.
  Send(166, kDuelRival, kOwnId, INT32_MAX);
  EXPECT_EQ(stage_->Notices().PvpTimeLeft, INT32_MAX) << "the frame count is cut, not wrapped";
  Send(166, kDuelRival, kOwnId, -5);
  EXPECT_EQ(stage_->Notices().PvpTimeLeft, 0);
}

TEST_F(DuelMessagesTest, TheEndClearsEveryDuelFlagAndShowsTheOwnResultLonger) {
  jObject_Player& rival = Character(3, kDuelRival);
  jObject_PlayerShadow& shadow = Shadow(5, kDuelRival);
  // The start raises the flags that the end has to clear.
  Send(166, kOwnId, kDuelRival, 10);
  Send(167, kDuelRival, 1, 2);
  MyStageNotices& notices = stage_->Notices();
  EXPECT_EQ(GetStageState().DuelRunning, 0);
  EXPECT_EQ(notices.DuelResultId, kDuelRival);
  EXPECT_EQ(stage_->Pvp().Mode, kDuelRival);
  // The rival's id as result shows for 200 frames, 5 seconds, and the own id for 600, 15 seconds;
  // the time left takes the same value.
  EXPECT_EQ(notices.DuelCooldown, 200);
  EXPECT_EQ(notices.PvpTimeLeft, 200);
  EXPECT_EQ(notices.PvpActive, 1) << "the update keeps counting the countdown down";
  EXPECT_EQ(own_->m_combat.duelFlag, 0);
  EXPECT_EQ(rival.m_combat.duelFlag, 0);
  EXPECT_EQ(shadow.m_combat.duelFlag, 0);
  EXPECT_TRUE(NoticeRecords().empty()) << "no result lines off the arena";
  Send(167, kOwnId, 1, 2);
  EXPECT_EQ(notices.DuelCooldown, 600);
  EXPECT_EQ(notices.PvpTimeLeft, 600);
  EXPECT_EQ(stage_->Pvp().Mode, kOwnId);
}

TEST_F(DuelMessagesTest, TheArenaShowsTheRoundAndTheThirdLoss) {
  SetMap(10, 61);
  Send(167, kOwnId, 2, 4);
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"Round 4");
  EXPECT_EQ(NoticeRecords()[0].g, 50);
  EXPECT_EQ(NoticeRecords()[0].life, 1000);
  SetMap(10, 62);
  // A second word of 3 adds the loss line behind the round line, so this message brings two lines
  // and the total goes from 1 to 3.
  Send(167, kOwnId, 3, 5);
  const auto lines = NoticeRecords();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].text, u"Third loss");
  EXPECT_EQ(lines[2].r, 255);
  EXPECT_EQ(lines[2].g, 0);
}

}  // namespace
}  // namespace vaelmoor::test
