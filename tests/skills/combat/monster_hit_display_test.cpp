/*
 * Sends damage messages through OnMonsterAction and checks how a hit is shown: numbers, sparks,
 * the boss bar, condition effects and the monster's reaction. The message kind, the monster's type
 * and single message fields choose between the variants, so each test changes a few of these and
 * reads the fixture's recorders. Places of recent hits are remembered between messages, which
 * makes the order of hits within a test matter.
 */
#include "skills/combat/monster_hit_display.h"

#include <gtest/gtest.h>

#include "combat_test_fixture.h"
#include "platform/crt_random.h"
#include "skills/combat/monster_action.h"
#include "support/notice_lines_record.h"

namespace vaelmoor::test {
namespace {

class MonsterHitDisplayTest : public CombatTest {
 protected:
  // Leaves the direction, condition and extra fields as Message sets them; a test overrides those
  // it needs. The speed of 6 is what a pushed-back monster receives as accel.
  MonsterActionMsg Hit(uint8_t kind, int32_t id, int32_t damage, uint16_t hx, uint16_t hy) {
    MonsterActionMsg m = Message(kind, id);
    m.damage = damage;
    m.hitX = hx;
    m.hitY = hy;
    m.speed = 6.0f;
    return m;
  }
};

// A damage of -1 marks the miss: the number keeps -1 as its value, while the monster's hitDamage
// becomes 0. The mark stands at hitX itself, without the sideways offset of an ordinary number,
// and takes the monster's layer.
TEST_F(MonsterHitDisplayTest, MissOfTheThirdKindShowsTheMissMarkAndNoSparks) {
  jObject_Monster& monster = Monster(0, 0, 1000301);
  monster.layer = 2;
  MonsterActionMsg m = Hit(MSG_DAMAGE3, 0, -1, 400, 250);
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.hitDamage, 0);
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  const auto& n = numbers_.numbers[0];
  EXPECT_EQ(n.kind, 3);
  EXPECT_EQ(n.value, -1);
  EXPECT_EQ(n.x, 400);
  EXPECT_EQ(n.y, 218);
  EXPECT_EQ(n.layer, 2);
  EXPECT_EQ(n.dx, 0.0f);
  EXPECT_EQ(n.dy, -10.0f);
  EXPECT_TRUE(Sparks().empty());
}

// The same message is sent twice at hitX 400: the first number stands at 250 - 32 = 218, the
// second 50 lower at 268. The third, at 401, is back at 218 although the message is reused, so
// unlike a death, a hit must not leave the raised hitY in the message.
TEST_F(MonsterHitDisplayTest, ASecondHitAtTheSameHitXIsLiftedFiftyDown) {
  jObject_Monster& monster = Monster(0, 0, 1000301);
  MonsterActionMsg m = Hit(MSG_DAMAGE2, 0, 40, 400, 250);
  OnMonsterAction(*stage_, m);
  OnMonsterAction(*stage_, m);
  ASSERT_EQ(numbers_.numbers.size(), 2u);
  EXPECT_EQ(numbers_.numbers[0].y, 218);
  EXPECT_EQ(numbers_.numbers[1].y, 268);
  // Facing right: the number starts left of the hit, drifting left.
  EXPECT_EQ(numbers_.numbers[1].x, 380);
  EXPECT_EQ(numbers_.numbers[1].dx, -8.0f);
  EXPECT_EQ(numbers_.numbers[1].value, 40);
  // Another hitX: no lift.
  m.hitX = 401;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(numbers_.numbers[2].y, 218);
  EXPECT_EQ(monster.workFlagE, 1);
  EXPECT_EQ(monster.accel, 6.0f);
  EXPECT_EQ(monster.GetMotion(), 3);
}

// Both sparks are placed from hitY 250: 250 - 60 = 190 and 250 - 30 = 220. With dir 255 the number
// starts at 400 + 20 = 420. The extra number comes second, with extraKind as its kind, extraValue
// as its value and no sideways drift.
TEST_F(MonsterHitDisplayTest, FirstKindAddsItsMarkSparkAndExtraNumber) {
  Monster(0, 0, 1000301);
  MonsterActionMsg m = Hit(MSG_DAMAGE1, 0, 25, 400, 250);
  m.dir = 255;
  m.extraKind = 5;
  m.extraValue = 7;
  OnMonsterAction(*stage_, m);
  const auto sparks = Sparks();
  ASSERT_EQ(sparks.size(), 2u);
  EXPECT_EQ(sparks[0].kind, 2013);
  EXPECT_EQ(sparks[0].y, 190);
  EXPECT_EQ(sparks[1].kind, 2003);
  EXPECT_EQ(sparks[1].y, 220);
  ASSERT_EQ(numbers_.numbers.size(), 2u);
  // Facing left: right of the hit, drifting right.
  EXPECT_EQ(numbers_.numbers[0].x, 420);
  EXPECT_EQ(numbers_.numbers[0].dx, 10.0f);
  EXPECT_EQ(numbers_.numbers[1].kind, 5);
  EXPECT_EQ(numbers_.numbers[1].value, 7);
  EXPECT_EQ(numbers_.numbers[1].dx, 0.0f);
}

// The monster is put into motion 12 first, because the point is that the hit leaves it running.
// The number, both sparks and the boss bar appear as for any other hit, with effect 6460 and a
// notice added.
TEST_F(MonsterHitDisplayTest, SuperArmourKeepsTheTechniqueAndStillShowsTheHit) {
  AccountLevel = 2;
  WriteMonsterEffectPack({6460});
  jObject_Monster& monster = Monster(0, 0, 1010201);
  monster.SetAction(12);
  MonsterActionMsg m = Hit(MSG_DAMAGE1, 0, 25, 400, 250);
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetMotion(), 12);
  EXPECT_EQ(PoolEffects(6460), 1);
  EXPECT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(Sparks().size(), 2u);
  const auto notices = NoticeRecords();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices[0].text, u"[GM][GM]슈퍼아머발동[개발자]");
  // The boss bar of this type.
  ASSERT_EQ(windows_.bars.size(), 1u);
  EXPECT_EQ(windows_.shown, 1);
  EXPECT_FALSE(windows_.bars[0].heavy);
  EXPECT_EQ(windows_.bars[0].time, 400);
}

// hitKind 3 makes the bar heavy. Its maximum comes from the monster and its current value from the
// message, hence 5000 and 4000. A later hit on a type without a bar switches the shown one off.
TEST_F(MonsterHitDisplayTest, HeavyHitOnABossAndTheBarOffForOthers) {
  Monster(0, 0, 1007002).maxHp = 5000;
  MonsterActionMsg m = Hit(MSG_DAMAGE2, 0, 100, 400, 250);
  m.hitKind = 3;
  m.hp = 4000;
  OnMonsterAction(*stage_, m);
  ASSERT_EQ(windows_.bars.size(), 1u);
  EXPECT_TRUE(windows_.bars[0].heavy);
  EXPECT_EQ(windows_.bars[0].maxHp, 5000.0f);
  EXPECT_EQ(windows_.bars[0].hp, 4000.0f);
  Monster(1, 1, 1000301);
  MonsterActionMsg other = Hit(MSG_DAMAGE2, 1, 100, 400, 250);
  OnMonsterAction(*stage_, other);
  EXPECT_EQ(windows_.shown, 0);
}

// Condition 4 picks its effect by variant: 3 gives 2547, 0 gives 2110. It runs a fixed 200 ticks
// and ignores condTime, whereas condition 12 takes its 77 ticks from there. The spring divisor
// differs too, 100 against 200.
TEST_F(MonsterHitDisplayTest, ConditionEffectsByVariant) {
  struct Case {
    uint8_t cond;
    int32_t variant;
    int32_t effect;
    float scale;
  };
  for (const Case& c : {Case{4, 3, 2547, 1.3f}, Case{4, 0, 2110, 1.0f}, Case{12, 0, 2912, 1.33f}}) {
    SCOPED_TRACE(testing::Message() << int(c.cond) << " " << c.variant);
    jObject_Monster& monster = Monster(0, 0, 1000301);
    MonsterActionMsg m = Hit(MSG_DAMAGE2, 0, 10, 400, 250);
    m.cond = c.cond;
    m.effectVariant = c.variant;
    m.condTime = 77;
    OnMonsterAction(*stage_, m);
    ASSERT_NE(monster.effectA, nullptr);
    EXPECT_EQ(monster.effectA->typeId, c.effect);
    EXPECT_EQ(monster.effectA->GetScale(), c.scale);
    EXPECT_EQ(monster.ailmentTicks, c.cond == 12 ? 77 : 200);
    EXPECT_EQ(monster.springDivisor, c.cond == 12 ? 200 : 100);
  }
  // Condition 0 on a monster without a condition removes the 2110 effect.
  jObject_Monster& monster = Monster(0, 0, 1000301);
  // The monster owns its effect, so removing it leaves a null pointer that users of effectA must
  // expect.
  monster.effectA = std::make_unique<jObject_Effect>();
  monster.effectA->typeId = 2110;
  MonsterActionMsg m = Hit(MSG_DAMAGE2, 0, 10, 400, 250);
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.effectA, nullptr);
}

// For this type the message's side becomes the motion, and a damage of 10 still shows no number.
TEST_F(MonsterHitDisplayTest, TheWarSideTypeTakesItsSideAndShowsNoNumber) {
  jObject_Monster& monster = Monster(0, 0, 1000037);
  MonsterActionMsg m = Hit(MSG_DAMAGE1, 0, 10, 400, 250);
  m.side = 5;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetMotion(), 5);
  EXPECT_TRUE(numbers_.numbers.empty());
}

// The shown value is drawn at random between 10000 and 30000 and has nothing to do with the damage
// of 3. The fixed seed makes the run repeatable.
TEST_F(MonsterHitDisplayTest, TheEventBossShowsALargeRandomNumber) {
  Monster(0, 0, 1060061);
  CrtSrand(11);
  for (int i = 0; i < 5; ++i) {
    MonsterActionMsg m = Hit(MSG_DAMAGE1, 0, 3, 400, 250);
    OnMonsterAction(*stage_, m);
  }
  ASSERT_EQ(numbers_.numbers.size(), 5u);
  for (const auto& n : numbers_.numbers) {
    EXPECT_GE(n.value, 10000);
    EXPECT_LE(n.value, 30000);
  }
}

// elementShown holds a pending mark, and -1 means none. The spark comes after those of the hit and
// stands at the monster's x, 320, not at hitX 400. Setting the field back to -1 keeps the next hit
// from showing it again.
TEST_F(MonsterHitDisplayTest, PendingElementHitShowsOnceAtTheMonster) {
  jObject_Monster& monster = Monster(0, 0, 1000301, 320.0, 310.0);
  monster.elementShown = 3;
  MonsterActionMsg m = Hit(MSG_DAMAGE2, 0, 10, 400, 250);
  m.x = 320;
  m.y = 310;
  OnMonsterAction(*stage_, m);
  const auto sparks = Sparks();
  ASSERT_FALSE(sparks.empty());
  EXPECT_EQ(sparks.back().kind, 2563);
  EXPECT_EQ(sparks.back().x, 320);
  EXPECT_EQ(sparks.back().y, 250);
  EXPECT_EQ(monster.elementShown, -1);
}

}  // namespace
}  // namespace vaelmoor::test
