#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "../../features_test_fixture.h"
#include "features/features_wiring.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "platform/crt_random.h"
#include "skills/box_sprite_fixture.h"
#include "skills/effect_hit_pass.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_stats.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kAttackerId = 20;

// Another player's strike falling on the local player, through the effects' hit pass, on the
// event's battle map (theme 103, stage 12) with the features installed: the event's team rule
// decides whether the strike lands. Side 1 spares its own; side 2 fights everyone.
class BattleMapStrikeTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    info_ = std::make_unique<MyInfoState>();
    info_->OnStageEnter();
    info_->loaded = 1;
    info_->Stats().maxHp = info_->Stats().hp = 1000;
    info_->Combat().evasion = 0;
    g_pMyInfoState = info_.get();
    set_ = test::MakeMotionSet(
        {{u"m0", {test::Frame(3)}}, {u"m1", {test::Frame(3)}}, {u"m2", {test::Frame(3)}}});
    sprite_ = test::MakeBoxSprite(&calls_);
    own_.inUse = 1;
    own_.active = 1;
    own_.serverId = kOwnId;
    own_.SetPos(400.0, 300.0);
    own_.sprite = sprite_.get();
    own_.motionSet = set_.get();
    stage_->LocalPlayer = &own_;
    GetStageState().CurrentTheme = 103;
    GetStageState().CurrentStage = 12;
    CrtSrand(3);
  }
  void TearDown() override {
    stage_->LocalPlayer = nullptr;
    g_pMyInfoState = nullptr;
    FeaturesTest::TearDown();
  }

  // The event's state message: phase 3 is the battle.
  static void EventPhase(uint8_t phase) {
    std::array<uint8_t, 20> m{};
    PutLe32(m.data(), 1016);
    m[12] = phase;
    GetWhisperOfMonsterEvent().OnEventState(m.data(), m.size());
    ASSERT_EQ(GetWhisperOfMonsterEvent().phase, phase);
  }

  // One frame of the hit pass over a fresh shot of side `side` on the local player; whether it
  // landed.
  bool StrikeOfSide(uint8_t side) {
    jObject_Effect& effect = g_pProject->effects[0];
    effect.Reset();
    effect.inUse = 1;
    effect.active = 1;
    effect.typeId = 1300;
    effect.SetPos(400.0, 300.0);
    effect.serverId = kAttackerId;
    effect.fxState = -1;  // unlimited hits
    effect.attackPower = 300;
    effect.fxFloatA = 0.0f;  // no status
    effect.fxFlagN = side;
    effect.sprite = sprite_.get();
    effect.motionSet = set_.get();
    own_.SetLockState(0);
    own_.m_nHitSource = -1;
    EffectHitPass::Run(effect, effect.GetX());
    return own_.m_nHitSource == kAttackerId && own_.GetLockState() != 0;
  }

  jObject_MyPlayer own_;
  std::unique_ptr<MyInfoState> info_;
  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jMotionSet> set_;
  std::unique_ptr<jSprite> sprite_;
};

TEST_F(BattleMapStrikeTest, InTheBattleTheHitPassSparesTheOwnSideAndStrikesTheOther) {
  struct Case {
    const char* name;
    uint8_t phase, attackerSide, ownState, ownSide;
    bool lands;
  } cases[] = {
      {"a fellow of side 1", 3, 1, 6, 1, false},
      {"side 2 strikes its own side too", 3, 2, 6, 2, true},
      {"side 2 on side 1", 3, 2, 6, 1, true},
      {"the other side", 3, 1, 6, 2, true},
      {"a player not taking part", 3, 1, 0, 2, false},
      {"before the battle", 2, 1, 6, 1, true},
  };
  for (const Case& c : cases) {
    EventPhase(c.phase);
    own_.m_battleBytes = {c.ownState, c.ownSide};
    EXPECT_EQ(StrikeOfSide(c.attackerSide), c.lands) << c.name;
  }
}

// Off the battle map the event keeps no team rule: a strike of the own side lands.
TEST_F(BattleMapStrikeTest, OffTheBattleMapTheOwnSideIsStruck) {
  EventPhase(3);
  own_.m_battleBytes = {6, 1};
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 63;  // a map where players fight
  EXPECT_TRUE(StrikeOfSide(1));
}

}  // namespace
}  // namespace vaelmoor
