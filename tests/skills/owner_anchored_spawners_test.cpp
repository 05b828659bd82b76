/*
 * Drives anchor effects and their launched children one update at a time and checks when a child
 * appears, where it stands and what it takes over. Show sets the motion, frame and ticks left,
 * Update runs the kind's code, and Made collects the children of a kind. Later tests update the
 * children themselves: flying ones use up a counter, others head for a move target and stop or
 * burst there.
 */
#include "skills/owner_anchored_spawners.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class OwnerAnchoredSpawnersTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    // The kinds that the anchors launch have to be loaded before a launch can make them.
    LoadSkillEffects({1555, 1557, 1561, 1565, 1572, 1657, 1757, 1768, 1999});
  }
  // An anchor of the local player's skill 31000 (level 2), power 50, 3 hits, counter 150.
  jObject_Effect& Anchor(int32_t kind) {
    jObject_Effect& e = Parent(kind);
    e.attackPower = 50;
    e.fxState = 3;
    e.SetLink(31000, 2);
    F::Counter(e) = 150;
    return e;
  }
};

TEST_F(OwnerAnchoredSpawnersTest, AnchorLaunchesAtTheLastTickOfItsFramesTurnedLikeTheCaster) {
  own_->SetDirection(-1);
  const auto five = MakeMotionSet({{u"m0", std::vector<MotionFrame>(5, Frame(4))}});
  jObject_Effect& e = Anchor(1571);
  e.motionSet = five.get();
  // Turned against the caster on purpose, so the -1 found on the children can only come from the
  // caster.
  e.SetDirection(1);
  // With two ticks left nothing is launched, so the count is still frame - 1; the second update,
  // at one tick, adds the child.
  for (int32_t frame = 1; frame <= 3; ++frame) {
    Show(e, 0, frame, 2);
    Update(e);
    EXPECT_EQ(Made(1572).size(), static_cast<size_t>(frame - 1));
    e.SetDelay(1);
    Update(e);
  }
  EXPECT_EQ(e.inUse, 1);
  // Frame 4 is the last of five. The effect ends there although four ticks are left.
  Show(e, 0, 4, 4);
  Update(e);
  EXPECT_EQ(e.inUse, 0);  // the last frame showed
  const auto made = Made(1572);
  ASSERT_EQ(made.size(), 3u);
  // Seen from the caster at (400, 300) facing left, the children stand 70 ahead, 10 ahead and 50
  // behind, and go from 20 below to 10 and then 40 above.
  const double at[3][2] = {{330, 320}, {390, 290}, {450, 260}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(made[i]->GetX(), at[i][0]) << i;
    EXPECT_DOUBLE_EQ(made[i]->GetY(), at[i][1]) << i;
    EXPECT_EQ(made[i]->GetDirection(), -1);
    EXPECT_EQ(made[i]->workA, 150);
    EXPECT_EQ(made[i]->workB, 150);
    EXPECT_EQ(made[i]->attackPower, 50);
    EXPECT_EQ(made[i]->fxState, 3);
    EXPECT_EQ(made[i]->skillFlag, 2);
    EXPECT_EQ(made[i]->targetId, -1);
    EXPECT_EQ(made[i]->IsLoop(), 0);
  }
  EXPECT_DOUBLE_EQ(e.GetX(), 400.0);  // pinned to the caster
}

TEST_F(OwnerAnchoredSpawnersTest, PairAnchorsLaunchAtTheCasterThenAhead) {
  struct Case {
    int32_t kind;
    double ahead;
  };
  for (const Case c : {Case{1554, 100.0}, Case{1556, 50.0}, Case{1564, 50.0}}) {
    jObject_Effect& e = Anchor(c.kind);
    e.fxFlagK = 1;
    Show(e, 0, 0, 1);
    Update(e);
    Show(e, 0, 2, 1);
    Update(e);
    // In these three pairs the child's kind is the anchor's plus one.
    const auto made = Made(c.kind + 1);
    ASSERT_EQ(made.size(), 2u) << c.kind;
    // A shadow's effect without its shadow stands where it is (500).
    EXPECT_DOUBLE_EQ(made[0]->GetX(), 500.0);
    EXPECT_DOUBLE_EQ(made[1]->GetX(), 500.0 + c.ahead);
    EXPECT_EQ(made[1]->fxFlagK, 1);
    for (jObject_Effect* m : made) m->inUse = 0;
  }
}

// Each update takes the move speed of 32 off the counter: 150, 118, 86, 54, 22, then 0 rather than
// -10. An empty counter does not end the child; reaching the last frame does.
TEST_F(OwnerAnchoredSpawnersTest, FlyingChildSpendsItsCounterThenEndsAtItsLastFrame) {
  jObject_Effect& e = Parent(1555, 100.0, 100.0);
  F::Counter(e) = 150;
  e.moveSpeed = 32.0f;
  std::vector<int32_t> counters;
  for (int32_t i = 0; i < 5; ++i) {
    Update(e);
    counters.push_back(F::Counter(e));
  }
  EXPECT_EQ(counters, (std::vector<int32_t>{118, 86, 54, 22, 0}));
  EXPECT_EQ(e.inUse, 1);
  Show(e, 0, 2, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(OwnerAnchoredSpawnersTest, WaveLaunchersPlaceTheirChildrenByOwner) {
  jObject_Effect& wave = Anchor(1755);
  wave.SetDirection(-1);
  Show(wave, 0, 2, 0);
  Update(wave);
  EXPECT_EQ(wave.inUse, 0);
  auto made = Made(1757);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 300.0);
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 280.0);
  // The anchor carries 3, so this state is not passed on unchanged, unlike the counter below.
  EXPECT_EQ(made[0]->fxState, 2);
  EXPECT_EQ(made[0]->workA, 150);
  // Taken out of use so that it does not count among later children.
  made[0]->inUse = 0;

  Player(0, 30, 800.0, 300.0);
  const auto six = MakeMotionSet({{u"m0", std::vector<MotionFrame>(6, Frame(4))}});
  for (const int32_t owner : {kOwnId, 30}) {
    jObject_Effect& e = Anchor(1767);
    e.serverId = owner;
    // Far from both owners, which makes the order visible: the child is placed from 600, by 40 for
    // the local player and 20 for another, and not from the place beside the owner where the
    // parent ends up.
    e.SetPos(600.0, 300.0);
    e.motionSet = six.get();
    Show(e, 0, 5, 4);
    Update(e);
    made = Made(1768);
    ASSERT_EQ(made.size(), 1u) << owner;
    EXPECT_DOUBLE_EQ(made[0]->GetX(), owner == kOwnId ? 640.0 : 620.0);
    made[0]->inUse = 0;
    // The parent stands 40 in front of its owner, 20 up.
    EXPECT_DOUBLE_EQ(e.GetX(), owner == kOwnId ? 440.0 : 840.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 280.0);
  }
}

// Arrival is noticed at the start of an update: a child already on its point drops its counter to
// 0 and loops motion 1.
TEST_F(OwnerAnchoredSpawnersTest, ChildToItsMoveTargetStopsAtOnceOnThePoint) {
  jObject_Effect& e = Parent(1821, 100.0, 100.0);
  F::Counter(e) = 80;
  e.moveSpeed = 32.0f;
  e.SetMoveTarget(100.0f, 100.0f);
  Update(e);
  EXPECT_EQ(F::Counter(e), 0);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(e.IsLoop(), 1);

  jObject_Effect& far = Parent(1821, 100.0, 100.0);
  F::Counter(far) = 80;
  far.moveSpeed = 32.0f;
  far.SetMoveTarget(180.9f, 100.0f);
  // From 100 at 32 an update the child reaches 132, then 164, and the third step is cut short at
  // 180. Only the fourth update finds it on the point and clears the counter.
  Update(far);
  Update(far);
  Update(far);
  EXPECT_DOUBLE_EQ(far.GetX(), 180.0);  // the point cut to whole numbers
  EXPECT_EQ(F::Counter(far), 80);       // the distance is not spent
  Update(far);
  EXPECT_EQ(F::Counter(far), 0);
}

TEST_F(OwnerAnchoredSpawnersTest, BurstingChildEndsOnThePointWithItsParticles) {
  // Nothing is passed on to the effect, yet the fake records its particles, so it has to exist
  // before the update.
  ParticleEmitPortFake particles;
  jObject_Effect& e = Parent(1644, 100.0, 100.0);
  // The step of 30 is longer than the 20 pixels to go, so one update both arrives and bursts, at
  // 120 and not at 130.
  e.moveSpeed = 30.0f;
  e.SetMoveTarget(120.0f, 100.0f);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  ASSERT_EQ(particles.emissions.size(), 1u);
  EXPECT_EQ(particles.emissions[0].kind, 1015);
  EXPECT_FLOAT_EQ(particles.emissions[0].x, 120.0f);
  EXPECT_FLOAT_EQ(particles.emissions[0].scale, 0.7f);
}

TEST_F(OwnerAnchoredSpawnersTest, TargetedLaunchNamesItsTargetById) {
  struct Case {
    int16_t id;
    uint8_t kind;
    int16_t launchedId;
  };
  for (const Case c : {Case{10005, 2, 5}, Case{42, 1, 42}, Case{-1, 0, -1}}) {
    jObject_Effect& e = Anchor(2726);
    e.targetId = c.id;
    e.targetKind = 4;
    // Names the kind to launch, which is why the children are looked up as 1999.
    e.fxShortC = 1999;
    e.fxFlagD = 3;
    Show(e, 0, 1, 1);
    Update(e);
    const auto made = Made(1999);
    ASSERT_EQ(made.size(), 1u) << c.id;
    // The launch takes the named target; the effect then copies its own over it.
    EXPECT_EQ(made[0]->targetKind, 4);
    EXPECT_EQ(made[0]->targetId, c.id);
    EXPECT_EQ(made[0]->moveSpeed, 20.0f);
    // A value of its own: the anchor's counter of 150 is not handed down here.
    EXPECT_EQ(made[0]->workA, 100);
    EXPECT_DOUBLE_EQ(made[0]->GetX(), 500.0);
    made[0]->inUse = 0;
  }
}

}  // namespace
}  // namespace vaelmoor::test
