// A monster's status hit starts the local player's condition, which its frame update then runs:
// the hit and the condition read one set of fields.

#include <gtest/gtest.h>

#include "hit_pass_fixture.h"
#include "net/wire_bytes.h"
#include "platform/crt_random.h"
#include "skills/monster_effect_strikes.h"
#include "skills/skills_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_stats.h"
#include "state/state_own_vitals.h"
#include "support/player_report_sink_fake.h"

namespace vaelmoor::test {
namespace {

class MonsterStatusConditionTest : public HitPassTest {
 protected:
  void SetUp() override {
    HitPassTest::SetUp();
    MakeTouchable(*own_);
    own_->serverId = kOwnId;
    info_ = &InstallOwnInfo();
    info_->Stats().maxHp = info_->Stats().hp = 1000;
    info_->Character().level = 10;
    SetOwnVitalsPort(&vitals_);
    CrtSrand(7);
  }
  void TearDown() override {
    SetOwnVitalsPort(nullptr);
    ResetSkillsState();
    HitPassTest::TearDown();
  }

  // The condition losses the server heard of over `frames` condition frames.
  std::vector<int32_t> RunCondition(int32_t frames) {
    PlayerReportSinkFake sink(*own_);
    for (int32_t i = 0; i < frames; ++i) {
      own_->UpdateCondition();
      if (--own_->m_wConditionFrames < 0) break;
    }
    std::vector<int32_t> losses;
    for (const auto& s : sink.sent)
      if (s.to == 'f' && GetLe16(s.bytes.data() + 2) == 70)
        losses.push_back(static_cast<int32_t>(GetLe32(s.bytes.data() + 12)));
    return losses;
  }

  MyInfoState* info_ = nullptr;
  StateOwnVitals vitals_;
};

TEST_F(MonsterStatusConditionTest, ATableStatusHitLosesHitPointsOverTime) {
  jObject_Effect& effect = PooledEffect(0, 3494, 410.0, 300.0);  // status 12 for 400 frames
  effect.serverId = 3;
  effect.attackPower = 220;
  effect.casterLevel = 20;
  MakeTouchable(effect);
  ASSERT_TRUE(MonsterEffectStrikes::Run(effect, 410.0));
  ASSERT_EQ(own_->m_nCondition, 12);
  ASSERT_EQ(own_->m_wConditionFrames, 400);
  ASSERT_EQ(own_->m_nConditionPower, 20);

  info_->Stats().hp = 5000;
  // Frames 400, 360, ..., 0: eleven losses of 3 x (20 varied by 10 %).
  const std::vector<int32_t> losses = RunCondition(401);
  ASSERT_EQ(losses.size(), 11u);
  int32_t total = 0;
  for (const int32_t loss : losses) {
    EXPECT_GE(loss, 54);
    EXPECT_LE(loss, 63);
    total += loss;
  }
  EXPECT_EQ(info_->Stats().hp, 5000 - total);
}

TEST_F(MonsterStatusConditionTest, AHoldStatusStopsTheCharacter) {
  jObject_Effect& effect = PooledEffect(0, 3472, 410.0, 300.0);  // status 1 for 200 frames
  effect.serverId = 3;
  effect.attackPower = 220;
  MakeTouchable(effect);
  MonsterEffectStrikes::Run(effect, 410.0);
  ASSERT_EQ(own_->m_nCondition, 1);
  own_->moveSpeed = 4.0f;
  own_->UpdateCondition();
  EXPECT_EQ(own_->moveSpeed, 0.0f);
}

}  // namespace
}  // namespace vaelmoor::test
