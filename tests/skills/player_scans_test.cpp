#include "skills/player_scans.h"

#include <gtest/gtest.h>

#include <memory>

#include "hit_pass_fixture.h"
#include "platform/crt_random.h"
#include "skills/player_strikes.h"
#include "skills/skills_state.h"
#include "stage/effect_update_port.h"
#include "state/my_info_state.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kOwner = 20;

// An effect of player 20 among players 5 and 9 and the local player, all touching, on a stage
// where players fight (theme 10, stage 63).
class PlayerScansTest : public HitPassTest {
 protected:
  void SetUp() override {
    HitPassTest::SetUp();
    GetStageState().CurrentTheme = 10;
    GetStageState().CurrentStage = 63;
    MakeTouchable(*own_);
    own_->serverId = kOwnId;
    MakeTouchable(Player(0, 5, 405.0, 300.0));
    MakeTouchable(Player(1, 9, 395.0, 300.0));
    info_ = &InstallOwnInfo();
    info_->maxHp = info_->hp = 1000;
    CrtSrand(3);
  }
  void TearDown() override {
    ResetSkillsState();
    HitPassTest::TearDown();
  }

  jObject_Effect& Shot(int8_t hits) {
    jObject_Effect& effect = PooledEffect(0, 1300, 400.0, 300.0);
    effect.serverId = kOwner;
    effect.fxState = hits;
    effect.attackPower = 300;
    effect.fxFloatA = 0.0f;  // no status
    MakeTouchable(effect);
    return effect;
  }

  // The scans, then the strike test, as the pass runs them.
  bool Strike(jObject_Effect& effect) {
    bool may_hit = false;
    EXPECT_EQ(PlayerScans::Run(effect, may_hit), PlayerScanResult::kScanned);
    own_->SetLockState(0);
    PlayerStrikes::Run(effect, may_hit);
    return own_->GetLockState() != 0;
  }

  MyInfoState* info_ = nullptr;
};

TEST_F(PlayerScansTest, LowestIdsTakeTheHitsAndTheLocalPlayerOnlyBelowThem) {
  jObject_Effect& effect = Shot(2);
  EXPECT_FALSE(Strike(effect));  // 7 is above the lowest id hit (5)
  EXPECT_EQ(effect.GetHitPlayer(0), 5);
  EXPECT_EQ(effect.GetHitPlayer(1), 9);
  EXPECT_EQ(effect.GetHitPlayer(2), -1);

  MyCharacterId = 3;
  own_->serverId = 3;
  jObject_Effect& again = Shot(2);
  EXPECT_TRUE(Strike(again));  // 3 is below both
  EXPECT_EQ(again.GetHitPlayer(2), 3);
}

TEST_F(PlayerScansTest, UnlimitedHitsSkipOtherPlayersButStrikeTheLocalPlayer) {
  jObject_Effect& effect = Shot(-1);
  EXPECT_TRUE(Strike(effect));
  EXPECT_EQ(effect.GetHitPlayer(0), kOwnId);
  EXPECT_EQ(effect.GetHitPlayer(1), -1);
}

TEST_F(PlayerScansTest, OwnerAndItsPartyAreNeverHit) {
  g_pProject->players[0].m_partyId = 44;
  g_pProject->players[1].serverId = kOwner;  // the owner itself
  own_->m_partyId = 44;
  jObject_Effect& effect = Shot(3);
  effect.fxIntC = 44;  // the owner's party
  EXPECT_FALSE(Strike(effect));
  EXPECT_EQ(effect.GetHitPlayer(0), -1);
}

TEST_F(PlayerScansTest, FactionBattleSparesTheEffectsOwnSide) {
  GetSkillsState().FactionBattleState = 2;
  GetSkillsState().MyFactionSide = 1;
  g_pProject->players[0].m_factionSide = 1;
  g_pProject->players[1].m_factionSide = 2;
  jObject_Effect& effect = Shot(2);
  effect.fxIntD = 1;  // side 1, the local player's side
  EXPECT_FALSE(Strike(effect));
  EXPECT_EQ(effect.GetHitPlayer(0), 9);
  EXPECT_EQ(effect.GetHitPlayer(1), -1);
}

TEST_F(PlayerScansTest, OutsideFightsOnlyAFlaggedOwnerStrikesAndNoOtherPlayerIsHit) {
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 1;
  GetSkillsState().PvpExposed = 1;
  jObject_Player& owner = Player(2, kOwner, 900.0, 300.0);
  jObject_Effect& effect = Shot(3);
  EXPECT_FALSE(Strike(effect));
  owner.m_pvpFlag = 1;
  EXPECT_TRUE(Strike(effect));
  EXPECT_EQ(effect.GetHitPlayer(0), kOwnId);

  // Not exposed: the scans are skipped altogether.
  GetSkillsState().PvpExposed = 0;
  bool may_hit = true;
  EXPECT_EQ(PlayerScans::Run(Shot(3), may_hit), PlayerScanResult::kSkipped);
  EXPECT_FALSE(may_hit);
}

TEST_F(PlayerScansTest, EvasionOfAHundredEvadesTheNormalPath) {
  info_->evasion = 100;
  int32_t evaded = 0;
  for (int i = 0; i < 40; ++i) {
    jObject_Effect& effect = Shot(-1);
    bool may_hit = false;
    PlayerScans::Run(effect, may_hit);
    own_->SetLockState(0);
    PlayerStrikes::Run(effect, may_hit);
    if (own_->GetLockState() == -1) ++evaded;
  }
  // r <= 70 of 100: most strikes, never all but by chance, none above the share.
  EXPECT_GT(evaded, 15);
  EXPECT_LT(evaded, 40);
}

TEST_F(PlayerScansTest, Skill32508LateInItsFlightEndsTheUpdate) {
  jObject_Effect& effect = Shot(2);
  effect.skillId = 32508;
  effect.workA = 361;
  bool may_hit = false;
  EXPECT_EQ(PlayerScans::Run(effect, may_hit), PlayerScanResult::kEndUpdate);
}

}  // namespace
}  // namespace vaelmoor::test
