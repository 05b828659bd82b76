#include "skills/owner_anchored_skill_effects.h"

#include <gtest/gtest.h>

#include <memory>

#include "objects/player_object.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class OwnerAnchoredSkillEffectsTest : public EffectKindTest {};

struct PlaceCase {
  int32_t kind;
  int8_t ownerFacing;
  int8_t effectFacing;
  float moveSpeed;
  double x, y;  // where the effect stands after one update
};

// The local caster stands at (400, 300); the effect starts at (500, 300) on frame 0.
TEST_F(OwnerAnchoredSkillEffectsTest, EachGroupStandsAtItsPlaceBesideTheCaster) {
  const PlaceCase cases[] = {
      {1233, -1, 1, 0.0f, 399.0, 300.0},   // A: one pixel to the caster's front
      {1233, 1, -1, 0.0f, 401.0, 300.0},   // A
      {1298, 1, 1, 12.0f, 412.0, 300.0},   // C: pinned, then drifted
      {1245, 1, 1, 0.0f, 400.0, 300.0},    // D
      {1263, -1, 1, 0.0f, 400.0, 300.0},   // E
      {1285, 1, -1, 0.0f, 427.0, 270.0},   // F: x + 28 + the effect's facing
      {1288, -1, 1, 0.0f, 382.0, 270.0},   // G
      {1264, 1, 1, 0.0f, 380.0, 300.0},    // H
      {1302, 1, -1, 0.0f, 395.0, 300.0},   // I: the effect's own facing
      {1232, -1, 1, 0.0f, 500.0, 300.0},   // B: never moves
      {1764, -1, 1, 0.0f, 400.0, 300.0},   // B: except 1764
      {1238, -1, -1, 0.0f, 384.0, 300.0},  // N
      {1249, -1, 1, 0.0f, 392.0, 270.0},   // N, the local caster
      {1260, 1, 1, 0.0f, 363.0, 305.0},    // O, the local caster
      {1856, 1, -1, 0.0f, 385.0, 300.0},   // S
      {1868, -1, 1, 0.0f, 380.0, 300.0},   // T
      {1851, 1, 1, 0.0f, 400.0, 260.0},    // V
      {1854, 1, 1, 0.0f, 400.0, 270.0},    // V
      {1831, 1, 1, 0.0f, 400.0, 300.0},    // U
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.kind);
    own_->SetDirection(c.ownerFacing);
    jObject_Effect& e = Parent(c.kind);
    e.SetDirection(c.effectFacing);
    e.moveSpeed = c.moveSpeed;
    Show(e, 0, 0, 3);
    Update(e);
    EXPECT_DOUBLE_EQ(e.GetX(), c.x);
    EXPECT_DOUBLE_EQ(e.GetY(), c.y);
    EXPECT_EQ(e.inUse, 1);
  }
}

TEST_F(OwnerAnchoredSkillEffectsTest, MarkersFaceRightAndSitOnAnotherPlayer) {
  Player(0, 30, 800.0, 200.0, -1);
  for (const int32_t kind : {1238, 1249}) {
    jObject_Effect& e = Parent(kind);
    e.serverId = 30;
    e.SetDirection(-1);
    Show(e, 0, 0, 3);
    Update(e);
    EXPECT_DOUBLE_EQ(e.GetX(), kind == 1238 ? 784.0 : 800.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 200.0);
    EXPECT_EQ(e.GetDirection(), 1);
  }
}

TEST_F(OwnerAnchoredSkillEffectsTest, PlaysOnceAndEndsOrFadesOnFinish) {
  jObject_Effect& lean = Parent(1233);
  lean.SetLoop(1);
  Show(lean, 0, 2, 1);
  Update(lean);
  EXPECT_EQ(lean.IsLoop(), 0);
  EXPECT_EQ(lean.inUse, 1);  // one tick left
  Show(lean, 0, 2, 0);
  Update(lean);
  EXPECT_EQ(lean.inUse, 0);

  jObject_Effect& raised = Parent(1260);
  Show(raised, 0, 2, 0);
  Update(raised);
  EXPECT_EQ(raised.inUse, 1);
  EXPECT_EQ(raised.fading, 1);
  EXPECT_EQ(raised.alphaStep, -20.0f);

  // E fades on the last frame whatever the ticks left, and keeps looping.
  jObject_Effect& pinned = Parent(1263);
  pinned.SetLoop(1);
  Show(pinned, 0, 2, 3);
  Update(pinned);
  EXPECT_EQ(pinned.fading, 1);
  EXPECT_EQ(pinned.IsLoop(), 1);

  // W ends on the last frame with fewer than two ticks left.
  jObject_Effect& longLast = Parent(1841);
  Show(longLast, 0, 2, 2);
  Update(longLast);
  EXPECT_EQ(longLast.inUse, 1);
  Show(longLast, 0, 2, 1);
  Update(longLast);
  EXPECT_EQ(longLast.inUse, 0);
}

TEST_F(OwnerAnchoredSkillEffectsTest, StayingKindsFadeBySteps) {
  struct FadeCase {
    int32_t kind;
    int32_t frame;
    float step;
    float scale;
  };
  const FadeCase cases[] = {{2556, 0, -10.0f, 1.0f},
                            {2558, 0, -10.0f, 2.5f},
                            {1878, 0, 5.0f, 1.0f},
                            {1880, 1, 5.0f, 1.0f}};
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.kind);
    jObject_Effect& e = Parent(c.kind);
    Show(e, 0, c.frame, 3);
    Update(e);
    EXPECT_EQ(e.fading, 1);
    EXPECT_EQ(e.alphaStep, c.step);
    EXPECT_EQ(e.GetScale(), c.scale);
  }
  // 1334 fades only on frame 17; a three-frame motion never gets there.
  jObject_Effect& e = Parent(1334);
  Show(e, 0, 1, 3);
  Update(e);
  EXPECT_EQ(e.fading, 0);
}

TEST_F(OwnerAnchoredSkillEffectsTest, FadeInFromZeroIsOpaqueAfter51FramesAndStays) {
  jObject_Effect& e = Parent(1879);
  e.SetLoop(0);
  e.alpha = 0.0f;
  for (int32_t frame = 0; frame < 60; ++frame) {
    Show(e, 0, 0, 3);  // held on its first frame
    Update(e);
    e.Process();
    if (frame == 49) {
      EXPECT_LT(e.alpha, 255.0f);
    }
  }
  EXPECT_EQ(e.alpha, 255.0f);
  EXPECT_EQ(e.inUse, 1);
}

TEST_F(OwnerAnchoredSkillEffectsTest, Kind1806SpawnsItsFollowUpOnceAtFrameTwoWithOneTickLeft) {
  LoadSkillEffects({1807});
  jObject_Effect& e = Parent(1806);
  e.SetDirection(-1);
  e.SetLink(31500, 3);
  Show(e, 0, 2, 2);
  Update(e);
  EXPECT_TRUE(Made(1807).empty());
  Show(e, 0, 2, 1);
  e.SetPos(500.0, 300.0);
  Update(e);
  const auto made = Made(1807);
  ASSERT_EQ(made.size(), 1u);
  const jObject_Effect& child = *made[0];
  // The follow-up is placed from the effect before the effect leans to its caster.
  EXPECT_DOUBLE_EQ(child.GetX(), 500.0 - 205.0);
  EXPECT_DOUBLE_EQ(child.GetY(), 300.0);
  EXPECT_EQ(child.GetDirection(), -1);
  EXPECT_EQ(child.targetKind, 0);
  EXPECT_EQ(child.targetId, -1);
  EXPECT_EQ(child.fxState, 2);
  EXPECT_EQ(child.skillId, 31500);
  EXPECT_EQ(child.skillFlag, 3);
  EXPECT_EQ(child.GetScale(), 1.0f);
  EXPECT_EQ(e.fading, 0);  // one tick left: not finished

  // Its fade on finish replaces the ending; a clear alpha ends it.
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 1);
  EXPECT_EQ(e.alphaStep, -20.0f);
  e.alpha = 0.0f;
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(OwnerAnchoredSkillEffectsTest, FollowUpOfAGoneCasterIsSkipped) {
  LoadSkillEffects({1807});
  jObject_Effect& e = Parent(1806);
  e.serverId = 55;  // no such player
  Show(e, 0, 2, 1);
  Update(e);
  EXPECT_TRUE(Made(1807).empty());
  EXPECT_DOUBLE_EQ(e.GetX(), 501.0);  // the pose falls back to the effect itself
}

TEST_F(OwnerAnchoredSkillEffectsTest, Kind1877ReadsItsLevelValueEveryFrame) {
  LoadSkills({{61200, {{2, 4.5f}}}}, 1, 9);
  jObject_Effect& e = Parent(1877);
  e.SetLink(61200, 2);
  Show(e, 0, 0, 3);
  Update(e);
  EXPECT_EQ(e.fxFloatA, 4.5f);
  EXPECT_EQ(e.ailmentKind, 9);
  // Outside the record's levels the value reads 0.
  e.SetLink(61200, 200);
  Update(e);
  EXPECT_EQ(e.fxFloatA, 0.0f);
}

TEST_F(OwnerAnchoredSkillEffectsTest, FadingCompanionGoesDownTenAFrameAndFreesItsCompanion) {
  jObject_Effect& e = Parent(1242);
  e.followEffect = std::make_unique<jObject_Effect>();
  jObject_Effect& follow = *e.followEffect;
  follow.inUse = 1;
  follow.motionSet = e.motionSet;
  follow.SetAction(0);
  follow.SetFrame(2);
  follow.alpha = 15.0f;
  Show(e, 0, 2, 3);
  e.alpha = 25.0f;
  Update(e);
  EXPECT_EQ(e.alpha, 15.0f);
  EXPECT_EQ(follow.fading, 1);
  EXPECT_EQ(follow.alphaStep, -20.0f);
  EXPECT_EQ(follow.inUse, 1);
  EXPECT_DOUBLE_EQ(follow.GetY(), 300.0 - 87.0);
  EXPECT_DOUBLE_EQ(e.GetX(), 400.0);
  follow.alpha = 0.0f;
  Update(e);
  Update(e);
  EXPECT_EQ(e.alpha, 0.0f);  // not below 0
  EXPECT_EQ(follow.inUse, 0);
  EXPECT_EQ(e.inUse, 1);  // not ended in this branch

  jObject_Effect& alone = Parent(1242);
  Show(alone, 0, 2, 3);
  Update(alone);
  EXPECT_EQ(alone.inUse, 0);
}

TEST_F(OwnerAnchoredSkillEffectsTest, SteppedOffsetsFollowTheCastersActionStep) {
  own_->m_wActionStep = 3;
  own_->SetDirection(-1);
  const double expected[] = {400.0 + 100.0, 400.0 + 50.0, 400.0 - 50.0, 400.0 - 100.0, 400.0};
  for (int32_t side = 0; side < 5; ++side) {
    SCOPED_TRACE(side);
    jObject_Effect& e = Parent(1279);
    e.fxIntD = side;
    Show(e, 0, 0, 3);
    Update(e);
    EXPECT_DOUBLE_EQ(e.GetX(), expected[side]);
  }
}

TEST_F(OwnerAnchoredSkillEffectsTest, FlashOnTheLastFrameStopsHittingAndFades) {
  jObject_Effect& e = Parent(1339);
  e.active = 1;
  Show(e, 0, 2, 3);
  Update(e);
  EXPECT_EQ(e.active, 0);
  EXPECT_EQ(e.fading, 1);
  EXPECT_DOUBLE_EQ(e.GetX(), 400.0);
}

}  // namespace
}  // namespace vaelmoor::test
