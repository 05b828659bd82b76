/*
 * Checks what a hit does to the effect that caused it: which victims Accept lets through, and how
 * Book then uses up a hit, records the victim and stops, fades, redirects or ends the effect. In
 * fxState are the hits left, with -1 for unlimited. An effect can lose active, so that it hits no
 * more, and still play on while inUse is 1. The outcome depends on the effect's kind, skill and
 * target and on the HitScan that found the victim, so many tests repeat one hit with several
 * scans.
 */
#include "skills/hit_bookkeeping.h"

#include <cmath>

#include "skills_test_fixture.h"

namespace vaelmoor::test {
namespace {

using HitBookkeepingTest = SkillsTest;

// A kind that no hit rule names and that does not outlive its hits.
constexpr int32_t kPlainKind = 1201;

// The scans that are passed to Book. HitScan::kMonsterTouch appears below only with Accept, and a
// mere touch has its own entry, RunTouchRules.
constexpr HitScan kAllScans[] = {HitScan::kFactionPlayers, HitScan::kPlayers, HitScan::kLocalPlayer,
                                 HitScan::kMonsterHit};

TEST_F(HitBookkeepingTest, AHitUsesUpOneHitAndEntersTheHitList) {
  for (HitScan scan : kAllScans) {
    // Every round takes slot 0 again, and the checks for -1 need it to come back with empty hit
    // lists.
    jObject_Effect& e = PooledEffect(0, kPlainKind);
    e.fxState = 2;
    EXPECT_TRUE(HitBookkeeping::Book(e, scan, {5, 0.0, 0.0}));
    EXPECT_EQ(e.fxState, 1);
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.inUse, 1);
    const bool monster = scan == HitScan::kMonsterHit;
    EXPECT_EQ(monster ? e.GetHitMonster(0) : e.GetHitPlayer(0), 5);
    // Monsters and players have separate lists; a hit must leave the other one at -1.
    EXPECT_EQ(monster ? e.GetHitPlayer(0) : e.GetHitMonster(0), -1);
    HitBookkeeping::Book(e, scan, {6, 0.0, 0.0});
    EXPECT_EQ(e.fxState, 0);
    EXPECT_EQ(e.active, 0) << "hits used up";
    EXPECT_EQ(e.inUse, 1) << "no target kind: the effect plays on";
    EXPECT_EQ(monster ? e.GetHitMonster(1) : e.GetHitPlayer(1), 6);
  }
}

TEST_F(HitBookkeepingTest, UnlimitedHitsAreNeverUsedUp) {
  for (HitScan scan : kAllScans) {
    jObject_Effect& e = PooledEffect(0, kPlainKind);
    e.fxState = -1;
    e.targetKind = 2;
    // Book returns whether a hit was used up, so it is false here although the hit itself was
    // booked. Even with a target set, the effect goes on, because the rules that end it on its
    // last hit never apply.
    EXPECT_FALSE(HitBookkeeping::Book(e, scan, {5, 0.0, 0.0}));
    EXPECT_EQ(e.fxState, -1);
    EXPECT_EQ(e.active, 1);  // nothing used up, so nothing ends
    EXPECT_EQ(e.inUse, 1);
  }
}

TEST_F(HitBookkeepingTest, AFullHitListStaysUnchanged) {
  jObject_Effect& e = PooledEffect(0, kPlainKind);
  e.fxState = -1;
  // The list holds six victims. The seventh id is dropped and does not push out an older one, so
  // slots 0 to 5 keep 1 to 6. Unlimited hits keep the effect from ending before the list is full.
  for (int16_t id = 1; id <= 7; ++id) HitBookkeeping::Book(e, HitScan::kMonsterHit, {id, 0, 0});
  for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(e.GetHitMonster(i), static_cast<int16_t>(i + 1));
}

// At a count of 0 the two scans differ: a monster hit leaves it at 0 and returns false, while a
// player hit counts down to -1 and returns true.
TEST_F(HitBookkeepingTest, MonsterHitsOnlyUseUpPositiveCounts) {
  jObject_Effect& e = PooledEffect(0, kPlainKind);
  e.fxState = 0;
  EXPECT_FALSE(HitBookkeeping::Book(e, HitScan::kMonsterHit, {5, 0, 0}));
  EXPECT_EQ(e.fxState, 0);
  jObject_Effect& p = PooledEffect(1, kPlainKind);
  p.fxState = 0;
  EXPECT_TRUE(HitBookkeeping::Book(p, HitScan::kPlayers, {5, 0, 0}));
  EXPECT_EQ(p.fxState, -1);
}

TEST_F(HitBookkeepingTest, TargetedEffectsEndWithTheirHitsOrOnTheirTarget) {
  jObject_Effect& e = PooledEffect(0, kPlainKind);
  e.fxState = 1;
  e.targetKind = 2;
  e.targetId = 40;
  // Monster 12 is not the target 40. The effect ends because its last hit is used up, and a
  // targeted effect then leaves the pool instead of playing on.
  HitBookkeeping::Book(e, HitScan::kMonsterHit, {12, 0, 0});
  EXPECT_EQ(e.active, 0);
  EXPECT_EQ(e.inUse, 0);

  jObject_Effect& single = PooledEffect(1, kPlainKind);
  single.fxState = 3;
  single.targetKind = 1;
  single.targetId = 9;
  // Two of the three hits would be left, but reaching the target itself ends the effect. The
  // victim is still entered in the list first or last, in either case readable afterwards.
  HitBookkeeping::Book(single, HitScan::kPlayers, {9, 0, 0});
  EXPECT_EQ(single.active, 0);
  EXPECT_EQ(single.inUse, 0);
  EXPECT_EQ(single.GetHitPlayer(0), 9);
}

// For these kinds the hit on their own target does not end the effect, unlike the plain kind
// above. Their workA is cleared to 0, except for 1844, which keeps its 50.
TEST_F(HitBookkeepingTest, KindsThatKeepTheirSingleTargetMonsterStayActive) {
  for (int32_t kind : {1835, 1844, 1847}) {
    jObject_Effect& e = PooledEffect(0, kind);
    e.fxState = 3;
    e.targetKind = 2;
    e.targetId = 40;
    e.workA = 50;
    HitBookkeeping::Book(e, HitScan::kMonsterHit, {40, 0, 0});
    EXPECT_EQ(e.active, 1) << kind;
    EXPECT_EQ(e.inUse, 1) << kind;
    EXPECT_EQ(e.workA, kind == 1844 ? 50 : 0) << kind;
  }
}

TEST_F(HitBookkeepingTest, OneShotKindsEndUnlessTheirSkillKeepsThem) {
  struct Case {
    int32_t kind;
    int32_t skill;
    HitScan scan;
    bool ends;
  };
  const Case cases[] = {
      {1121, 0, HitScan::kPlayers, true},
      {1168, 0, HitScan::kMonsterHit, true},
      {1167, 0, HitScan::kMonsterHit, false},  // odd kinds in 1166..1200 are not one-shot
      {10001, 0, HitScan::kLocalPlayer, true},
      {10002, 0, HitScan::kLocalPlayer, false},
      {1184, 0, HitScan::kPlayers, true},
      {1184, 0, HitScan::kFactionPlayers, false},
      {1121, 10503, HitScan::kPlayers, false},
      {1121, 33109, HitScan::kPlayers, false},
      {1121, 33109, HitScan::kFactionPlayers, true},
  };
  // Five hits are available and no target is set, so an effect that ends here does so by the
  // one-shot rule alone. The scan matters as well: skill 33109 keeps kind 1121 alive on a kPlayers
  // hit but not on a kFactionPlayers hit.
  for (const Case& c : cases) {
    jObject_Effect& e = PooledEffect(0, c.kind);
    e.fxState = 5;
    e.skillId = c.skill;
    HitBookkeeping::Book(e, c.scan, {5, 0, 0});
    EXPECT_EQ(e.inUse == 0, c.ends) << c.kind << " skill " << c.skill;
  }
}

TEST_F(HitBookkeepingTest, StopAndFadeRules) {
  jObject_Effect& stop = PooledEffect(0, 1421);
  stop.fxState = 5;
  stop.workA = 90;
  HitBookkeeping::Book(stop, HitScan::kPlayers, {5, 0, 0});
  EXPECT_EQ(stop.workA, 0);

  jObject_Effect& fade = PooledEffect(1, 1496);
  fade.fxState = 5;
  HitBookkeeping::Book(fade, HitScan::kLocalPlayer, {7, 0, 0});
  EXPECT_EQ(fade.fading, 1);
  EXPECT_EQ(fade.alphaStep, -30.0f);

  jObject_Effect& pet = PooledEffect(2, 8001, 100.0, 100.0);
  pet.fxState = 5;
  pet.moveSpeed = 4.0f;
  pet.alpha = 30.0f;
  HitBookkeeping::Book(pet, HitScan::kMonsterHit, {5, 0, 0});
  EXPECT_EQ(pet.moveSpeed, 0.0f);
  EXPECT_EQ(pet.alpha, 255.0f);
  // The hit lifts the effect by 12 pixels, from 100 to 88, besides stopping it and making it fully
  // opaque.
  EXPECT_EQ(pet.GetY(), 88.0);

  // A monster only touched stops kind 1112 but not kind 1568, which a hit stops.
  jObject_Effect& touched = PooledEffect(3, 1112);
  touched.workA = 9;
  HitBookkeeping::RunTouchRules(touched);
  EXPECT_EQ(touched.workA, 0);
  jObject_Effect& second = PooledEffect(4, 1568);
  second.workA = 9;
  HitBookkeeping::RunTouchRules(second);
  EXPECT_EQ(second.workA, 9);
  second.fxState = 4;
  HitBookkeeping::Book(second, HitScan::kMonsterHit, {5, 0, 0});
  EXPECT_EQ(second.workA, 0);
}

TEST_F(HitBookkeepingTest, VanishKindsEndOnPlayersAndMonstersButNotOnTheLocalPlayer) {
  // kLocalPlayer is the one scan here that lets kind 1472 go on; the five hits rule out an end by
  // count.
  for (HitScan scan : kAllScans) {
    jObject_Effect& e = PooledEffect(0, 1472);
    e.fxState = 5;
    HitBookkeeping::Book(e, scan, {5, 0, 0});
    EXPECT_EQ(e.inUse == 0, scan != HitScan::kLocalPlayer);
  }
}

// The exception covers monsters only: the same kind still records a player it hits.
TEST_F(HitBookkeepingTest, NoHitListKindsRememberNobody) {
  jObject_Effect& e = PooledEffect(0, 1245);
  e.fxState = 5;
  HitBookkeeping::Book(e, HitScan::kMonsterHit, {5, 0, 0});
  EXPECT_EQ(e.GetHitMonster(0), -1);
  jObject_Effect& p = PooledEffect(1, 1245);
  p.fxState = 5;
  HitBookkeeping::Book(p, HitScan::kPlayers, {5, 0, 0});
  EXPECT_EQ(p.GetHitPlayer(0), 5);
}

TEST_F(HitBookkeepingTest, RedirectFliesOnBeyondTheVictim) {
  jObject_Effect& e = PooledEffect(0, kPlainKind, 100.0, 100.0);
  e.skillId = 31209;
  e.fxState = 1;
  e.targetKind = 2;
  e.targetId = 40;
  e.SetAction(0);
  // The victim raised by 35 stands 300 pixels to the right of the effect.
  HitBookkeeping::Book(e, HitScan::kMonsterHit, {12, 400.0, 135.0});
  EXPECT_EQ(e.workA, 400);
  EXPECT_FLOAT_EQ(e.aimX, 100.0f + 401.0f);
  EXPECT_FLOAT_EQ(e.aimY, 100.0f);
  EXPECT_EQ(e.targetKind, 0);
  EXPECT_EQ(e.GetTargetId(), -1);
}

// With a distance of 0 there is no direction to extend, and dividing by it would give an aim point
// that is not finite. The effect then aims 100 pixels along its own direction, 100 - 100 = 0 here,
// and workA keeps its 77.
TEST_F(HitBookkeepingTest, RedirectWithoutATargetOrAtDistanceZeroFliesStraightOn) {
  for (bool targeted : {false, true}) {
    jObject_Effect& e = PooledEffect(0, kPlainKind, 100.0, 100.0);
    e.skillId = 31209;
    e.fxState = 1;
    e.direction = -1;
    e.workA = 77;
    if (targeted) {
      e.targetKind = 2;
      e.targetId = 40;
    }
    // Victim at the effect's own point (after the 35-pixel raise).
    HitBookkeeping::Book(e, HitScan::kMonsterHit, {12, 100.0, 135.0});
    EXPECT_TRUE(std::isfinite(e.aimX));
    EXPECT_FLOAT_EQ(e.aimX, 0.0f) << targeted;
    EXPECT_FLOAT_EQ(e.aimY, 100.0f) << targeted;
    EXPECT_EQ(e.workA, 77) << targeted;
  }
}

TEST_F(HitBookkeepingTest, AcceptanceOfTargetOnlyAndAimedKinds) {
  jObject_Effect& only = PooledEffect(0, 1580);
  only.targetKind = 2;
  only.targetId = 40;
  // A target-only kind counts nobody but its target. Without a target, as with targetKind 0 below,
  // the restriction falls away.
  EXPECT_FALSE(HitBookkeeping::Accept(only, HitScan::kMonsterTouch, 41, true).counts);
  EXPECT_TRUE(HitBookkeeping::Accept(only, HitScan::kMonsterTouch, 40, true).counts);
  only.targetKind = 0;
  EXPECT_TRUE(HitBookkeeping::Accept(only, HitScan::kPlayers, 41, true).counts);

  jObject_Effect& aimed = PooledEffect(1, 1492);
  aimed.targetKind = 1;
  aimed.targetId = 9;
  aimed.workA = 30;
  EXPECT_FALSE(HitBookkeeping::Accept(aimed, HitScan::kPlayers, 5, true).counts);
  EXPECT_EQ(aimed.workA, 30);
  EXPECT_TRUE(HitBookkeeping::Accept(aimed, HitScan::kPlayers, 9, true).counts);
  // Accept is not a pure query: accepting the target also sets workA to 0, while the refused
  // victim before it left the 30 untouched.
  EXPECT_EQ(aimed.workA, 0);

  jObject_Effect& at_other = PooledEffect(2, 1493);
  at_other.targetKind = 1;
  at_other.targetId = 9;
  // Counting and damaging are separate answers. A local player who is not the target is booked on
  // the effect but takes no damage; once targetId is 7, he does.
  const HitAcceptance local = HitBookkeeping::Accept(at_other, HitScan::kLocalPlayer, 7, true);
  EXPECT_TRUE(local.counts) << "booked on the effect";
  EXPECT_FALSE(local.damages);
  at_other.targetId = 7;
  EXPECT_TRUE(HitBookkeeping::Accept(at_other, HitScan::kLocalPlayer, 7, true).damages);

  jObject_Effect& monster = PooledEffect(3, 1492);
  monster.targetKind = 1;
  // The effect is aimed at a player, so a monster touch is refused when the last argument is true
  // and counts when it is false.
  EXPECT_FALSE(HitBookkeeping::Accept(monster, HitScan::kMonsterTouch, 5, true).counts);
  EXPECT_TRUE(HitBookkeeping::Accept(monster, HitScan::kMonsterTouch, 5, false).counts);
}

}  // namespace
}  // namespace vaelmoor::test
