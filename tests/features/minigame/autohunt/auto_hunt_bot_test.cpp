// The auto-hunt bot on a loaded map: the target it picks, how it measures and drops it, the
// states the distances lead to, the backing off, the stop request on low MP and the weapon
// classes of its attack skills.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../../objects/object_fixtures.h"
#include "../../features_test_fixture.h"
#include "device/input_layer.h"
#include "features/features_wiring.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "net/wire_bytes.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "skills/combat/mini_games_port.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "support/loopback_server.h"
#include "world/map_view.h"

namespace vaelmoor {
namespace {

// Each test drives its own AutoHunt, switched to running in SetUp without any server answer.
// Monsters are placed relative to the character at (400, 300), in slots that belong to the global
// project and so outlive a test unless they are emptied.
class AutoHuntBotTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    // ASSERT_NO_FATAL_FAILURE is needed because a fatal failure inside the helper returns from the
    // helper alone; without it SetUp would go on with no linked server.
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    g_pMyInfoState = info_.get();
    info_->Stats().mp = 500;
    own_.motionSet = motions_.get();
    own_.SetPos(400.0, 300.0);
    stage_->LocalPlayer = &own_;
    hunt_ = std::make_unique<AutoHunt>();
    hunt_->SetRunning(true);
  }
  void TearDown() override {
    // The bot goes first, while the stage and the info pointer it may use are still set. The
    // monster slots are then emptied because their motionSet points into this fixture.
    hunt_.reset();
    for (int32_t i = 0; i < 60; ++i)
      if (jObject_Monster* m = g_pProject->GetMonster(i)) m->inUse = m->active = 0;
    stage_->LocalPlayer = nullptr;
    g_pMyInfoState = nullptr;
    FeaturesTest::TearDown();
  }
  jObject_Monster& Monster(int32_t slot, int32_t id, double dx, double dy = 0.0) {
    jObject_Monster& m = *g_pProject->GetMonster(slot);
    m.inUse = m.active = m.visible = 1;
    m.serverId = id;
    m.motion = 0;
    m.motionSet = motions_.get();
    m.SetPos(own_.x + dx, own_.y + dy);
    return m;
  }
  std::vector<std::vector<uint8_t>> Sent(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    // Messages too short to hold a type are passed over before bytes 2 and 3 are read as the
    // little-endian type.
    for (const auto& m : test::ClientMessages(server_, 16))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == type) out.push_back(m);
    return out;
  }

  test::LoopbackServer server_;
  cInputLayer input_{false};
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  std::unique_ptr<jMotionSet> motions_ = test::MakeUniformMotionSet(32);
  jObject_MyPlayer own_;
  std::unique_ptr<AutoHunt> hunt_;
};

TEST_F(AutoHuntBotTest, TheNearestFightableMonsterThatDidNotJustDieBecomesTheTarget) {
  // Distances are 300, 80, 120 and 200. The one at 80 is out through motion 4 and the one at 120
  // as the last dead, so 14 at 200 wins over 11 at 300.
  Monster(0, 11, 300);
  Monster(1, 12, 80).motion = 4;
  Monster(2, 13, -120);
  Monster(3, 14, 0, -200);
  hunt_->AutoHuntBotSetLastDeadMonster(13);
  EXPECT_TRUE(hunt_->AutoHuntBotFindNearestMonster());
  EXPECT_EQ(hunt_->AutoHuntBotGetTarget(), 14);
  // A chosen target stays while another comes nearer; the nearest is still recorded.
  Monster(4, 15, 50);
  EXPECT_TRUE(hunt_->AutoHuntBotFindNearestMonster());
  EXPECT_EQ(hunt_->AutoHuntBotGetTarget(), 14);
  EXPECT_EQ(hunt_->nearestMonsterId, 15);
}

TEST_F(AutoHuntBotTest, ADyingTargetLeavesTheBotWhichThenPicksAnother) {
  InstallFeatures();
  MiniGamesPort& games = GetMiniGamesPort();
  EXPECT_EQ(games.AutoHuntTargetId(), -1) << "no assistant";
  // With no assistant created yet the port answers -1, and setting a target must be harmless too.
  // The fixture's own hunt_ is not the assistant that the port reaches.
  games.SetAutoHuntTargetId(7);
  AutoHunt& hunt = CreateAutoHunt();
  hunt.SetRunning(true);
  Monster(0, 21, 60);
  Monster(1, 22, 200);
  ASSERT_TRUE(hunt.AutoHuntBotFindNearestMonster());
  EXPECT_EQ(games.AutoHuntTargetId(), 21);
  // What the monster's death does with the port: clear the target, remember the dead one.
  games.SetAutoHuntTargetId(-1);
  games.SetAutoHuntLastDeadId(21);
  EXPECT_EQ(hunt.AutoHuntBotGetTarget(), -1);
  // Monster 21 still fills its slot and at 60 is the nearest, so its remembered id is what makes
  // the bot pass on to 22 at 200.
  ASSERT_TRUE(hunt.AutoHuntBotFindNearestMonster());
  EXPECT_EQ(hunt.AutoHuntBotGetTarget(), 22);
  ReleaseAutoHunt();
  SetMiniGamesPort(nullptr);
}

TEST_F(AutoHuntBotTest, WithoutAMonsterNothingIsChosen) {
  EXPECT_FALSE(hunt_->AutoHuntBotFindNearestMonster());
  EXPECT_EQ(hunt_->AutoHuntBotGetTarget(), -1);
}

TEST_F(AutoHuntBotTest, TheTrackerMeasuresTheTargetAndChoosesTheState) {
  struct Case {
    double dx, dy;
    int32_t state;  // after the tracking step of state 3
    bool kept;
  };
  const Case cases[] = {
      {80, 0, 11, true},      // in range: the attack check
      {30, 10, 11, true},     // too close, but the attack check comes after the tracker
      {-60, 20, 11, true},    // in range on the left
      {1200, 0, 3, false},    // too far: dropped
      {100, -600, 3, false},  // too far below: dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    // A target kept by the row before would otherwise carry over, since slot 0 and id 21 are
    // reused in each row.
    hunt_->AutoHuntBotSetTarget(-1);
    hunt_->botState = 3;
    Monster(0, 21, c.dx, c.dy);
    hunt_->AutoHuntBotHunt();
    EXPECT_EQ(hunt_->botState, c.state);
    EXPECT_EQ(hunt_->AutoHuntBotGetTarget(), c.kept ? 21 : -1);
    // The measurements are checked for dropped targets as well. The horizontal one is absolute,
    // with the side kept in direction, while the vertical one keeps a flipped sign: -600 is
    // recorded as 600 and 10 as -10.
    EXPECT_EQ(hunt_->targetDx, static_cast<int32_t>(std::abs(c.dx)));
    EXPECT_EQ(hunt_->targetDy, static_cast<int32_t>(-c.dy));
    EXPECT_EQ(hunt_->direction, c.dx > 0 ? 1 : -1);
  }
}

TEST_F(AutoHuntBotTest, BackingOffFlipsTheArrowEachFrameUntilTheMonsterIsFiftyAway) {
  Monster(0, 31, 20);
  // The tracker is called directly, because AutoHuntBotHunt runs the attack check after it and
  // would replace state 15 with 11.
  hunt_->AutoHuntBotTrackTarget();
  ASSERT_EQ(hunt_->botState, 15);
  ASSERT_EQ(hunt_->direction, 1);
  hunt_->AutoHuntBotBackOff();
  EXPECT_TRUE(input_.IsKeyDown(203)) << "away from a monster on the right: left";
  EXPECT_EQ(hunt_->direction, -1);
  hunt_->AutoHuntBotBackOff();
  EXPECT_TRUE(input_.IsKeyDown(205));
  EXPECT_FALSE(input_.IsKeyDown(203));
  EXPECT_EQ(hunt_->botState, 15);
  // The distance is moved from 20 to exactly 50, which already ends the backing off and returns
  // the bot to state 2.
  g_pProject->GetMonster(0)->SetPos(own_.x + 50.0, own_.y);
  hunt_->AutoHuntBotBackOff();
  EXPECT_EQ(hunt_->botState, 2);
}

TEST_F(AutoHuntBotTest, LowMpAsksToStopEveryStepAndTheStepStillMoves) {
  info_->Stats().mp = 60;
  hunt_->botState = 3;
  hunt_->AutoHuntBotHunt();
  // The state is put back so that both calls start from the same step. Two requests for two calls
  // show that an unanswered stop is asked for again.
  hunt_->botState = 3;
  hunt_->AutoHuntBotHunt();
  const auto stops = Sent(0x0744);
  ASSERT_EQ(stops.size(), 2u);
  for (const auto& m : stops) EXPECT_EQ(m[12], 0);
  EXPECT_TRUE(hunt_->IsRunning()) << "only the server's answer stops the bot";
}

TEST_F(AutoHuntBotTest, TheStatesStepOnlyWhileRunning) {
  // State 1 stays put while stopped; running, it leads to 2 with subState 5, then to 3. State 7 is
  // set by hand and leads to 4.
  hunt_->botState = 1;
  hunt_->SetRunning(false);
  hunt_->AutoHuntBotStep();
  EXPECT_EQ(hunt_->botState, 1);
  hunt_->SetRunning(true);
  hunt_->AutoHuntBotStep();
  EXPECT_EQ(hunt_->botState, 2);
  EXPECT_EQ(hunt_->subState, 5);
  hunt_->AutoHuntBotStep();
  EXPECT_EQ(hunt_->botState, 3);
  hunt_->botState = 7;
  hunt_->AutoHuntBotStep();
  EXPECT_EQ(hunt_->botState, 4);
}

TEST_F(AutoHuntBotTest, AttackSlotsAreTriedInRotationAndTheWeaponClassesHaveTheirRanges) {
  // Starting at 2, the tries cover 2, 3, 4, 5, 0 and 1 and end at 2 again, so a failed round
  // leaves the rotation unchanged.
  hunt_->skillRotation = 2;
  EXPECT_FALSE(hunt_->AutoHuntBotUseSkills()) << "no skill in any slot";
  EXPECT_EQ(hunt_->skillRotation, 2) << "six tries bring the rotation round";
  // Classes 0, 34 and 255 share this wide range. Class 33 ends at 7929999, just below its start,
  // so the two do not overlap.
  const std::pair<int32_t, int32_t> any{7930000, 8089999};
  EXPECT_EQ(AutoHunt::WeaponClassRange(0), any);
  EXPECT_EQ(AutoHunt::WeaponClassRange(34), any);
  EXPECT_EQ(AutoHunt::WeaponClassRange(255), any);
  EXPECT_EQ(AutoHunt::WeaponClassRange(16), (std::pair{18020000, 18049999}));
  EXPECT_EQ(AutoHunt::WeaponClassRange(21), (std::pair{18080101, 18089605}));
  EXPECT_EQ(AutoHunt::WeaponClassRange(33), (std::pair{7920000, 7929999}));
}

}  // namespace
}  // namespace vaelmoor
