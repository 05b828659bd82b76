/*
 * Books hits through HitBookkeeping::Book and checks what they leave behind: spark particles, hit
 * effects, a turned or ended parent, and a follow-up effect of kind 1777. Shot builds the parent
 * in pool slot 0, Book gets it with a HitScan value and the fixed kVictim, and Made then finds new
 * effects in the other slots. Sparks are not looked up in the pool; a ParticleEmitPortFake records
 * them while it is in scope.
 */
#include <gtest/gtest.h>

#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "skills/effect_spawn_fixture.h"
#include "skills/hit_bookkeeping.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

// What a used-up hit shows: sparks, hit effects and the follow-up of kind 1776. Effect packs
// hold the follow-up and hit kinds, so these are real pool effects.
class HitSparksTest : public EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    LoadSkillEffects({1776, 1777, 1791});
    LoadHitEffects({2635, 2640});
  }

  // A hit of `kind` and `skill` with `hits` left, at (300, 200) facing left in layer 2.
  static jObject_Effect& Shot(int32_t kind, int32_t skill, int8_t hits = 3) {
    // Slot 0 is refilled by every call, so a reference from an earlier Shot then shows the new
    // hit.
    jObject_Effect& e = PooledEffect(0, kind, 300.0, 200.0);
    e.skillId = skill;
    e.fxState = hits;
    e.layer = 2;
    e.angle = 15.0f;
    e.direction = -1;
    return e;
  }

  // The effects of `kind` in the pool, other than slot 0.
  static std::vector<jObject_Effect*> Made(int32_t kind) {
    std::vector<jObject_Effect*> found;
    for (jObject_Effect& e : g_pProject->effects) {
      if (&e != &g_pProject->effects[0] && e.inUse != 0 && e.typeId == kind) found.push_back(&e);
    }
    return found;
  }

  // Its place and layer differ from those of Shot: x 320 against 300, y 210 against 200, layer 1
  // against 2. A position or layer taken from the wrong one of the two therefore shows up.
  static constexpr HitVictim kVictim{40, 320.0, 210.0, 1};
};

TEST_F(HitSparksTest, SparksBySkillOnTheLocalPlayerAndOnMonsters) {
  // The skill alone is not enough: 10303 sparks with kind 1211 but not with 1212. The scan counts
  // as well, since the same pair sparks for kLocalPlayer and stays silent for kPlayers and
  // kFactionPlayers.
  struct Case {
    int32_t skill, kind;
    HitScan scan;
    int32_t sprite;  // 0: no spark
    int32_t group;
  } cases[] = {
      {10303, 1211, HitScan::kLocalPlayer, 2035, 0}, {11303, 1211, HitScan::kMonsterHit, 2035, 0},
      {10303, 1212, HitScan::kMonsterHit, 0, 0},     {10505, 1201, HitScan::kMonsterHit, 2524, 0},
      {10304, 1213, HitScan::kMonsterHit, 2036, 0},  {11306, 1219, HitScan::kLocalPlayer, 2039, 0},
      {10307, 1221, HitScan::kLocalPlayer, 1221, 0}, {11307, 1221, HitScan::kMonsterHit, 2040, 0},
      {10512, 1201, HitScan::kMonsterHit, 1338, 1},  {32504, 1201, HitScan::kLocalPlayer, 2537, 1},
      {13506, 1201, HitScan::kMonsterHit, 2724, 0},  {32502, 1201, HitScan::kMonsterHit, 1451, 1},
      {33305, 1201, HitScan::kMonsterHit, 0, 0},     {10303, 1211, HitScan::kPlayers, 0, 0},
      {10303, 1211, HitScan::kFactionPlayers, 0, 0},
  };
  for (const Case& c : cases) {
    ParticleEmitPortFake particles;
    jObject_Effect& e = Shot(c.kind, c.skill);
    HitBookkeeping::Book(e, c.scan, kVictim);
    if (c.sprite == 0) {
      EXPECT_TRUE(particles.emissions.empty()) << c.skill << " " << c.kind;
      continue;
    }
    ASSERT_EQ(particles.emissions.size(), 1u) << c.skill;
    const auto& spark = particles.emissions[0];
    EXPECT_EQ(spark.kind, 1015);
    EXPECT_EQ(spark.motion, c.group) << c.skill;
    // The spark appears at the effect, not at the victim, and takes over the effect's layer, angle
    // and facing.
    EXPECT_FLOAT_EQ(spark.x, 300.0f);
    EXPECT_FLOAT_EQ(spark.y, 200.0f);
    EXPECT_EQ(spark.layer, 2u);
    EXPECT_FLOAT_EQ(spark.angle, 15.0f);
    EXPECT_EQ(spark.facing, -1);
  }
}

// A count of -1 means no limit, so nothing is used up and nothing sparks. At 0 the monster scan is
// silent, while the local player scan still sparks.
TEST_F(HitSparksTest, OnlyAHitThatWasUsedUpSparks) {
  struct Case {
    const char* name;
    int8_t hits;
    HitScan scan;
    bool spark;
  } cases[] = {{"unlimited on the local player", -1, HitScan::kLocalPlayer, false},
               {"unlimited on a monster", -1, HitScan::kMonsterHit, false},
               {"none left on a monster", 0, HitScan::kMonsterHit, false},
               {"none left on the local player still counts", 0, HitScan::kLocalPlayer, true},
               {"the last on a monster", 1, HitScan::kMonsterHit, true}};
  for (const Case& c : cases) {
    ParticleEmitPortFake particles;
    jObject_Effect& e = Shot(1201, 10505, c.hits);
    HitBookkeeping::Book(e, c.scan, kVictim);
    EXPECT_EQ(particles.emissions.size(), c.spark ? 1u : 0u) << c.name;
  }
}

TEST_F(HitSparksTest, PiercingSparksNeedHitsLeftAndAnotherVictimThanTheTarget) {
  // Skill 11104 needs hits remaining after this one: 3 leaves 2 and sparks, 1 leaves 0 and does
  // not. In the last case the victim's id 40 is the effect's own target, which suppresses the
  // spark even with 3 hits.
  struct Case {
    int8_t hits;
    int16_t target;
    bool spark;
  } cases[] = {{3, -1, true}, {1, -1, false}, {3, 40, false}};
  for (const Case& c : cases) {
    ParticleEmitPortFake particles;
    jObject_Effect& e = Shot(1201, 11104, c.hits);
    e.targetId = c.target;
    HitBookkeeping::Book(e, HitScan::kMonsterHit, kVictim);
    ASSERT_EQ(particles.emissions.size(), c.spark ? 1u : 0u) << int{c.hits} << " " << c.target;
    if (c.spark) {
      EXPECT_EQ(particles.emissions[0].motion, 0);
    }
  }
}

TEST_F(HitSparksTest, HitEffectsAtTheVictimOrTheEffect) {
  jObject_Effect& e = Shot(1201, 33306);
  HitBookkeeping::Book(e, HitScan::kMonsterHit, kVictim);
  auto at_victim = Made(2635);
  ASSERT_EQ(at_victim.size(), 1u);
  EXPECT_DOUBLE_EQ(at_victim[0]->GetX(), 320.0);
  // The effect sits 30 above the victim: 210 - 30 = 180.
  EXPECT_DOUBLE_EQ(at_victim[0]->GetY(), 180.0);
  EXPECT_EQ(at_victim[0]->layer, 1) << "the victim's layer";

  // This refills slot 0 while the 2635 effect stays in the pool; Made separates the two by kind.
  jObject_Effect& own_shot = Shot(1201, 33310);
  HitBookkeeping::Book(own_shot, HitScan::kLocalPlayer, kVictim);
  auto at_effect = Made(2640);
  ASSERT_EQ(at_effect.size(), 1u);
  EXPECT_DOUBLE_EQ(at_effect[0]->GetX(), 300.0);
  EXPECT_DOUBLE_EQ(at_effect[0]->GetY(), 200.0);
  EXPECT_EQ(at_effect[0]->layer, 2) << "the effect's layer";
}

TEST_F(HitSparksTest, Skill33310EndsTheOverheadKindsOfAPresentOwner) {
  struct Case {
    const char* name;
    int32_t kind, owner;
    uint8_t inUse;
  } cases[] = {{"local player's 1791", 1791, kOwnId, 0},
               {"present player's 1795", 1795, 5, 0},
               {"absent player's 1793", 1793, 6, 1},
               {"another kind", 1792, kOwnId, 1}};
  Player(0, 5, 600.0, 300.0);
  for (const Case& c : cases) {
    // Five hits leave four after the booking, so an effect that ends here does so because of its
    // kind and owner, not because its hits ran out.
    jObject_Effect& e = Shot(c.kind, 33310, 5);
    e.serverId = c.owner;
    HitBookkeeping::Book(e, HitScan::kMonsterHit, kVictim);
    EXPECT_EQ(e.inUse, c.inUse) << c.name;
  }
}

TEST_F(HitSparksTest, Skills33504And33511TurnToTheirEndMotionOnce) {
  const auto motions = MakeMotionSet({{u"m0", {Frame(3)}}, {u"m1", {Frame(3)}}});
  for (int32_t skill : {33504, 33511}) {
    jObject_Effect& e = Shot(1201, skill);
    e.motionSet = motions.get();
    HitBookkeeping::Book(e, HitScan::kMonsterHit, kVictim);
    EXPECT_EQ(e.motion, 1) << skill;
  }
}

// The follow-up inherits the skill values and starts 20 above its parent.
void ExpectFollowUp(const jObject_Effect& next, const jObject_Effect& old) {
  // targetKind is compared with the parent because the callers use different values, 2 and 1; the
  // other expected values are the same for both.
  EXPECT_EQ(next.attackPower, 120);
  EXPECT_EQ(next.fading, 0);
  EXPECT_FLOAT_EQ(next.alphaStep, 0.0f);
  EXPECT_EQ(next.direction, -1);
  EXPECT_EQ(next.targetKind, old.targetKind);
  // One below the 3 hits that Shot gives the parent.
  EXPECT_EQ(next.fxState, 2);
  EXPECT_EQ(next.skillId, 33301);
  EXPECT_EQ(next.skillFlag, 6);
  EXPECT_FLOAT_EQ(next.fxFloatA, 2.5f);
  EXPECT_DOUBLE_EQ(next.GetX(), 300.0);
  EXPECT_DOUBLE_EQ(next.GetY(), 180.0);
}

// Adds to a Shot the values that a follow-up inherits. A caller that needs another targetKind sets
// it after this call, as the target player test does.
jObject_Effect& Kind1776(jObject_Effect& e, int32_t owner) {
  e.serverId = owner;
  e.attackPower = 120;
  e.skillFlag = 6;
  e.fxFloatA = 2.5f;
  e.targetKind = 2;
  return e;
}

TEST_F(HitSparksTest, Kind1776OfTheLocalPlayerLeavesItsFollowUpOnAMonster) {
  jObject_Effect& e = Kind1776(Shot(1776, 33301), kOwnId);
  HitBookkeeping::Book(e, HitScan::kMonsterHit, kVictim);
  auto made = Made(1777);
  ASSERT_EQ(made.size(), 1u);
  ExpectFollowUp(*made[0], e);
  EXPECT_EQ(made[0]->serverId, kOwnId);
  EXPECT_EQ(e.inUse, 1) << "the parent flies on";

  // Another skill's 1776 makes none.
  jObject_Effect& other = Kind1776(Shot(1776, 33302), kOwnId);
  HitBookkeeping::Book(other, HitScan::kMonsterHit, kVictim);
  // Still 1, because the follow-up of the first booking stays in its own slot.
  EXPECT_EQ(Made(1777).size(), 1u);
}

TEST_F(HitSparksTest, Kind1776OnItsTargetPlayerEndsWithOrWithoutAFollowUp) {
  Player(0, 5, 600.0, 300.0);
  jObject_Effect& e = Kind1776(Shot(1776, 33301), 5);
  e.targetKind = 1;
  e.targetId = 40;
  HitBookkeeping::Book(e, HitScan::kPlayers, kVictim);
  EXPECT_EQ(e.inUse, 0);
  auto made = Made(1777);
  ASSERT_EQ(made.size(), 1u);
  ExpectFollowUp(*made[0], e);
  EXPECT_EQ(made[0]->serverId, 5);

  // An owner that is gone makes no follow-up, but the effect still ends.
  made[0]->inUse = 0;
  jObject_Effect& orphan = Kind1776(Shot(1776, 33301), 6);
  orphan.targetKind = 1;
  orphan.targetId = 40;
  HitBookkeeping::Book(orphan, HitScan::kPlayers, kVictim);
  EXPECT_EQ(orphan.inUse, 0);
  EXPECT_TRUE(Made(1777).empty());
}

}  // namespace
}  // namespace vaelmoor::test
