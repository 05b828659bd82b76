/*
 * Lets monster attacks strike the local player and checks both the condition they start and the
 * look attached to the player for it. SetUp loads the looks and gives the player a box sprite,
 * Attack() builds an effect with the same box close by, and MonsterEffectStrikes::Run does the
 * rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "platform/crt_random.h"
#include "resources/sprite.h"
#include "skills/box_sprite_fixture.h"
#include "skills/effect_spawn_fixture.h"
#include "skills/monster_effect_strikes.h"
#include "skills/skills_state.h"
#include "state/own_stats.h"

namespace vaelmoor::test {
namespace {

// Monster attacks that give a status of their own, with the status looks loaded, striking the
// local player at (400, 300).
class MonsterStatusLooksTest : public EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    LoadHitEffects({2107, 2113, 2615, 2910, 2911, 2912});
    set_ = MakeMotionSet({{u"m0", {Frame(3)}}, {u"m1", {Frame(3)}}});
    sprite_ = MakeBoxSprite(&calls_);
    // Raw pointers into the fixture's members, which live until after TearDown.
    own_->sprite = sprite_.get();
    own_->motionSet = set_.get();
    InstallOwnInfo().Stats().maxHp = 1000;
    g_pMyInfoState->Stats().hp = 1000;
    // A fixed seed keeps random rolls the same from run to run.
    CrtSrand(5);
  }
  void TearDown() override {
    ResetSkillsState();
    EffectSpawnTest::TearDown();
  }

  jObject_Effect& Attack(int32_t kind) {
    // Only 10 to the right of the player, so the two boxes overlap and the strike lands.
    jObject_Effect& effect = PooledEffect(0, kind, 410.0, 300.0);
    effect.serverId = 3;
    effect.attackPower = 220;
    effect.sprite = sprite_.get();
    effect.motionSet = set_.get();
    return effect;
  }

 private:
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> set_;
  std::unique_ptr<jSprite> sprite_;
};

TEST_F(MonsterStatusLooksTest, AStatusKindShowsItsLookOnTheLocalPlayer) {
  struct Case {
    int32_t kind;
    uint8_t hitKind;
    uint8_t status;
    int32_t look;
  } cases[] = {{3500, 25, 25, 2615}, {3459, 0, 26, 2113}, {3472, 0, 1, 2107},
               {3468, 0, 11, 2911},  {3494, 0, 12, 2912}, {3484, 0, 8, 2910}};
  for (const Case& c : cases) {
    // The look and condition of the case before are cleared, so that a leftover can't pass for
    // this one's result. Only 3500 is given an ailmentKind; the other kinds bring their status
    // with ailmentKind 0.
    own_->m_attachedEffectB.reset();
    own_->m_nCondition = 0;
    jObject_Effect& effect = Attack(c.kind);
    effect.ailmentKind = c.hitKind;
    ASSERT_TRUE(MonsterEffectStrikes::Run(effect, 410.0)) << c.kind;
    EXPECT_EQ(own_->m_nCondition, c.status) << c.kind;
    ASSERT_NE(own_->m_attachedEffectB, nullptr) << c.kind;
    EXPECT_EQ(own_->m_attachedEffectB->typeId, c.look) << c.kind;
  }
  // A plain attack shows nothing.
  own_->m_attachedEffectB.reset();
  // Kind 3500 again, now without the ailmentKind 25 that gave it look 2615 in the first case.
  jObject_Effect& plain = Attack(3500);
  MonsterEffectStrikes::Run(plain, 410.0);
  EXPECT_EQ(own_->m_attachedEffectB, nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
