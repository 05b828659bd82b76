/*
 * Checks effects that are tied to an owner or simply run out: what ends them, where they are
 * pinned and how they move. Effect builds one at (100, 100) with its motion still running, Finish
 * lets the motion run out, and Update advances one frame through the shared update port. An x
 * still at 100 therefore means that nothing pinned the effect.
 */
#include "skills/owner_bound_effects.h"

#include <gtest/gtest.h>

#include <memory>

#include "hit_pass_fixture.h"
#include "objects/monster_object.h"
#include "stage/effect_update_port.h"

namespace vaelmoor::test {
namespace {

// Effects on a one-frame motion set: a frame with its delay run out is a finished motion.
class OwnerBoundEffectsTest : public HitPassTest {
 protected:
  jObject_Effect& Effect(int32_t kind, double x = 100.0, double y = 100.0) {
    jObject_Effect& effect = PooledEffect(0, kind, x, y);
    MakeTouchable(effect);
    effect.active = 0;  // no hit pass: only the kind code and the edge checks
    // Two ticks keep the single frame running, so an effect ends by its motion only after Finish.
    effect.SetDelay(2);
    return effect;
  }
  static void Finish(jObject_Effect& effect) { effect.SetDelay(0); }
  // Kinds are reached through the port and not by calling their code directly, so the choice by
  // kind is covered too.
  static void Update(jObject_Effect& effect) { GetEffectUpdatePort().UpdateEffect(effect, false); }
};

TEST_F(OwnerBoundEffectsTest, PlayOnceEndsWhenItsMotionHasPlayedDrifterKeepsLooping) {
  jObject_Effect& once = Effect(1258);
  once.SetLoop(1);
  Update(once);
  EXPECT_EQ(once.IsLoop(), 0);
  EXPECT_EQ(once.inUse, 1);
  Finish(once);
  Update(once);
  EXPECT_EQ(once.inUse, 0);

  // This kind also clears its speed when it ends.
  jObject_Effect& stop = Effect(1967);
  stop.moveSpeed = 3.0f;
  Finish(stop);
  Update(stop);
  EXPECT_EQ(stop.inUse, 0);
  EXPECT_EQ(stop.moveSpeed, 0.0f);

  jObject_Effect& drift = Effect(2001);
  drift.SetDirection(-1);
  drift.moveSpeed = 2.5f;
  Update(drift);
  // Speed times facing: 100 - 2.5 = 97.5.
  EXPECT_DOUBLE_EQ(drift.GetX(), 97.5);
  EXPECT_EQ(drift.inUse, 1);
}

TEST_F(OwnerBoundEffectsTest, FollowersPinToTheirOwnerByOwnerKind) {
  Player(0, 5, 300.0, 200.0);
  Monster(0, 12, 600.0, 250.0);
  struct Case {
    uint8_t ownerKind;
    int32_t owner;
    double x, y;
  };
  // The owner kind decides where the id is looked up: 0 among players, 1 among monsters. Kind 4
  // finds no owner even though a player 5 exists, so that effect stays at (100, 100).
  for (const Case c : {Case{0, 5, 300.0, 200.0}, Case{1, 12, 600.0, 250.0},
                       Case{4, 5, 100.0, 100.0}, Case{0, kOwnId, 400.0, 300.0}}) {
    jObject_Effect& effect = Effect(2550);
    effect.fromMonster = c.ownerKind;
    effect.serverId = c.owner;
    Update(effect);
    EXPECT_DOUBLE_EQ(effect.GetX(), c.x) << static_cast<int>(c.ownerKind);
    EXPECT_DOUBLE_EQ(effect.GetY(), c.y) << static_cast<int>(c.ownerKind);
  }
}

TEST_F(OwnerBoundEffectsTest, EndsByAlphaScaleAndCounter) {
  jObject_Effect& faded = Effect(2228);
  faded.serverId = kOwnId;
  faded.alpha = 0.0f;
  Update(faded);
  EXPECT_EQ(faded.inUse, 0);
  EXPECT_DOUBLE_EQ(faded.GetX(), 400.0);  // pinned first

  jObject_Effect& grow = Effect(2102);
  grow.SetScale(1.0f);
  Update(grow);
  EXPECT_EQ(grow.inUse, 1);  // exactly 1.0 does not end it
  // The limit is strict, so the smallest step above 1.0 is enough to end it.
  grow.SetScale(1.01f);
  Update(grow);
  EXPECT_EQ(grow.inUse, 0);

  jObject_Effect& shrink = Effect(2245);
  shrink.SetScale(0.2f);
  Update(shrink);
  EXPECT_EQ(shrink.inUse, 0);
  EXPECT_EQ(shrink.IsLoop(), 1);

  jObject_Effect& timed = Effect(2745);
  timed.workA = 0;
  Update(timed);
  EXPECT_EQ(timed.inUse, 0);  // a counter of 0 ends in the first frame
  // The counter goes down before it is tested: 2 becomes 1 and the effect lives, then 1 becomes 0
  // and it ends.
  jObject_Effect& longer = Effect(2745);
  longer.workA = 2;
  Update(longer);
  EXPECT_EQ(longer.inUse, 1);
  Update(longer);
  EXPECT_EQ(longer.inUse, 0);
}

TEST_F(OwnerBoundEffectsTest, PinnedOffsetsFollowTheOwnersFacing) {
  own_->SetDirection(-1);
  jObject_Effect& front = Effect(2653);
  front.serverId = kOwnId;
  Update(front);
  // The owner at (400, 300) faces left, so 40 in front is 360; the 50 upwards do not depend on the
  // facing.
  EXPECT_DOUBLE_EQ(front.GetX(), 360.0);
  EXPECT_DOUBLE_EQ(front.GetY(), 250.0);

  jObject_Effect& above = Effect(1846);
  above.serverId = kOwnId;
  Update(above);
  EXPECT_DOUBLE_EQ(above.GetY(), 250.0);
}

// A local player that is not in use still holds the pinned kinds, but not the followers.
TEST_F(OwnerBoundEffectsTest, OnlyTheFollowersAskTheLocalPlayerToBeInUse) {
  own_->inUse = 0;
  struct Case {
    int32_t kind;
    bool pinned;
  } cases[] = {{2634, true},  {1846, true},  {2653, true}, {2745, true},
               {2228, false}, {2657, false}, {2530, false}};
  for (const Case& c : cases) {
    jObject_Effect& effect = Effect(c.kind);
    effect.serverId = kOwnId;
    // Kind 2745 counts this down and would end in its first update if it started at 0.
    effect.workA = 5;
    Update(effect);
    EXPECT_EQ(effect.GetX() != 100.0, c.pinned) << c.kind;
  }
}

TEST_F(OwnerBoundEffectsTest, PosePinnedWithoutAnOwnerClimbs32PixelsAFrame) {
  jObject_Effect& effect = Effect(2515, 100.0, 500.0);
  // Without an owner the effect's own place serves as the base, so the climb adds up: 500, 468,
  // 436.
  effect.serverId = 99;  // nobody
  Update(effect);
  EXPECT_DOUBLE_EQ(effect.GetY(), 468.0);
  Update(effect);
  EXPECT_DOUBLE_EQ(effect.GetY(), 436.0);
}

TEST_F(OwnerBoundEffectsTest, RisersMoveUpHalfAPixel) {
  jObject_Effect& effect = Effect(2201, 100.0, 500.0);
  // The motion has already run out, which shows that its end does not stop this kind.
  Finish(effect);
  Update(effect);
  EXPECT_DOUBLE_EQ(effect.GetY(), 499.5);
  EXPECT_EQ(effect.inUse, 1);  // no end of its own
}

}  // namespace
}  // namespace vaelmoor::test
