/*
 * Checks the particle manager from emission through update to drawing, using one fixture under
 * three alias names so that the reports group by stage. A test emits groups into a layer, often
 * overwrites fields of the stored particles to reach a chosen state, then runs updates or a layer
 * draw. Results are read back from the group lists or from draws_, where the test sprites record
 * what was drawn. Loops that emit repeatedly clear the manager first, because Group() and First()
 * with no arguments read the first group of layer 1. RenderFps, g_pProject and SceneParticles are
 * globals that also steer the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "particle_test_support.h"
#include "world/particle_kinds.h"
#include "world/particle_manager.h"
#include "world/particle_sprite_instance.h"

namespace vaelmoor {
namespace {

using test::MakeParticleMotions;
using test::ParticleFrame;
using test::ParticleTest;

using ParticleEmission = ParticleTest;

// A request for nine particles is cut to six, while zero or a negative count still adds a group,
// stored with count 0. Such a group has no live particle, so the sweep after an update removes it
// like a dead one.
TEST_F(ParticleEmission, CountIsCutToSixAndAnEmptyGroupGoesInTheNextUpdate) {
  EmitKind(1003, 300.0f, 200.0f, 9);
  ASSERT_EQ(manager_.GroupCount(1), 1);
  EXPECT_EQ(Group()->count, 6);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Group()->particles[i].live, 1) << i;

  manager_.Clear();
  EmitKind(1003, 300.0f, 200.0f, 0);
  EmitKind(1003, 300.0f, 200.0f, -2);
  EXPECT_EQ(manager_.GroupCount(1), 2);
  EXPECT_EQ(Group()->count, 0);
  // With two empty groups the sweep frees index 0, the count falls to 1, and index 1 is already
  // past the end. The survivor has moved to index 0 and goes in the following update.
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 1);  // the second waits: the sweep counts the shrinking list
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 0);
}

TEST_F(ParticleEmission, RefusedWhenDisabledWithoutResourcesOrAboveLayerTwo) {
  // A newly constructed manager is disabled, so this emission is refused although its sprite and
  // motion set are valid.
  ParticleManager off;
  off.Emit(1003, &sprite_, &motions_, 0, 300, 200, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0);
  EXPECT_EQ(off.GroupCount(1), 0);
  manager_.Emit(1003, nullptr, &motions_, 0, 300, 200, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0);
  manager_.Emit(1003, &sprite_, nullptr, 0, 300, 200, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0);
  EmitKind(1003, 300, 200, 1, 3);
  // The layer is unsigned, so -1 arrives as 4294967295 and is refused for being above two, just
  // like 3.
  EmitKind(1003, 300, 200, 1, static_cast<uint32_t>(-1));
  // Looking at the three layers shows that a refused layer number is not redirected into a valid
  // one.
  for (int32_t layer = 0; layer < 3; ++layer) EXPECT_EQ(manager_.GroupCount(layer), 0);
  EmitKind(1003, 300, 200, 1, 0);
  EmitKind(1003, 300, 200, 1, 2);
  EXPECT_EQ(manager_.GroupCount(0), 1);
  EXPECT_EQ(manager_.GroupCount(1), 0);
  EXPECT_EQ(manager_.GroupCount(2), 1);
}

TEST_F(ParticleEmission, CommonSetUpAndGroupSettings) {
  // The arguments after the resources are motion, x, y, count, gravity, layer, collide and tag;
  // the last two are facing and the switch that turns culling off. Distinct values make a swapped
  // pair show up in the checks below.
  manager_.Emit(1045, &sprite_, &motions_, 3, 310.5f, 220.25f, 2, 1.5f, 2, 1, 77, 3.0f, -4.0f, 0.0f,
                1.0f, -1, 0);
  const tagPARTICLELIST& g = *Group(2);
  EXPECT_EQ(g.count, 2);
  EXPECT_FLOAT_EQ(g.gravity, 1.5f);
  EXPECT_EQ(g.collide, 1);
  EXPECT_EQ(g.tag, 77);
  EXPECT_FLOAT_EQ(g.drag, 0.01f);
  // The second particle is read, so the set-up has to reach beyond the first entry of the group.
  const Particle& p = g.particles[1];
  EXPECT_EQ(p.kind, 1045);
  EXPECT_EQ(p.motion, 3);
  EXPECT_EQ(p.frame, 0);
  // The starting delay comes from the record of the motion's first frame, not from the emission
  // call.
  EXPECT_EQ(p.delay, 5);
  EXPECT_EQ(p.loop, 1);
  EXPECT_EQ(p.floorLayer, 2);
  EXPECT_EQ(p.facing, -1);
  EXPECT_FLOAT_EQ(p.x, 310.5f);
  EXPECT_FLOAT_EQ(p.y, 220.25f);
  EXPECT_FLOAT_EQ(p.alpha, 255.0f);
  EXPECT_FLOAT_EQ(p.red, 255.0f);
  // A motion the set does not have keeps motion 0.
  manager_.Emit(1045, &sprite_, &motions_, 40, 300, 200, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
  EXPECT_EQ(First(0).motion, 0);
}

TEST_F(ParticleEmission, TimeStepAndRestitutionByKind) {
  struct Case {
    int32_t kind;
    float timeStep;
    float restitution;
  };
  // 1045 and 1099 stand for kinds without a rule of their own: step 0.4 and restitution 0.6. The
  // first five rows change only the step; the seven after them change only the restitution, to 0.
  const Case cases[] = {{1002, 0.6f, 0.6f}, {1014, 0.6f, 0.6f}, {1035, 0.6f, 0.6f},
                        {1058, 0.6f, 0.6f}, {1021, 0.8f, 0.6f}, {1003, 0.4f, 0.0f},
                        {1011, 0.4f, 0.0f}, {1022, 0.4f, 0.0f}, {1025, 0.4f, 0.0f},
                        {1026, 0.4f, 0.0f}, {1040, 0.4f, 0.0f}, {1057, 0.4f, 0.0f},
                        {1045, 0.4f, 0.6f}, {1099, 0.4f, 0.6f}};
  for (const Case& c : cases) {
    manager_.Clear();
    EmitKind(c.kind);
    EXPECT_FLOAT_EQ(Group()->timeStep, c.timeStep) << c.kind;
    EXPECT_FLOAT_EQ(Group()->restitution, c.restitution) << c.kind;
  }
}

TEST_F(ParticleEmission, BelowThirtyFpsOnlySixKindsAreEmitted) {
  // These kinds are still emitted when the frame rate is low; the other kinds in the range are
  // dropped below 30.
  const std::vector<int32_t> kept = {1002, 1010, 1035, 1051, 1058, 1059};
  // 29 and 30 sit on either side of the limit, and 0 shows that a rate of zero counts as slow
  // rather than as unknown.
  for (int32_t fps : {29, 0, 30, 60}) {
    RenderFps = fps;
    for (int32_t kind = kParticleKindFirst; kind <= kParticleKindLast; ++kind) {
      manager_.Clear();
      EmitKind(kind);
      const bool exempt = std::find(kept.begin(), kept.end(), kind) != kept.end();
      // The || binds tighter than the ?:, so this reads as (fps >= 30 || exempt) ? 1 : 0.
      EXPECT_EQ(manager_.GroupCount(1), fps >= 30 || exempt ? 1 : 0) << kind << " at " << fps;
    }
  }
  // Template emission sheds by the template's kind.
  RenderFps = 29;
  manager_.Clear();
  Particle templ;
  templ.Init();
  // The sprite has to be set, since a template without one is refused whatever its kind; with it,
  // only the kind can decide between the two calls below.
  templ.sprite = &sprite_;
  templ.kind = 1003;
  manager_.EmitFromTemplate(0, 300, 200, 1, 0, 1, 0, 0, 1, &templ, 0.5f, 0.2f);
  templ.kind = 1002;
  manager_.EmitFromTemplate(0, 300, 200, 1, 0, 1, 0, 0, 1, &templ, 0.5f, 0.2f);
  // One group remains from two calls: 1003 was shed at 29 and 1002 was kept.
  EXPECT_EQ(manager_.GroupCount(1), 1);
  EXPECT_EQ(First().kind, 1002);
}

// The accepted area is the 1024 x 768 view widened by 300 on each side, edges included. With the
// camera at (500, 100) that is x from 200 to 1824 and y from -200 to 868.
TEST_F(ParticleEmission, CullingAroundTheCameraIncludesItsBounds) {
  view_.cameraX = 500.0f;
  view_.cameraY = 100.0f;
  struct Case {
    float x, y;
    uint8_t noCull;
    bool emitted;
  };
  // In the rows that keep culling on, the coordinate not under test lies well inside its range, so
  // a single edge decides the result. The last row is far outside on both axes and passes only
  // because culling is turned off.
  const Case cases[] = {
      {200.0f, 300.0f, 0, true},
      {199.9f, 300.0f, 0, false},
      {500.0f + 1024 + 300, 300.0f, 0, true},
      {500.0f + 1024 + 300.5f, 300.0f, 0, false},
      {600.0f, -200.0f, 0, true},
      {600.0f, -200.5f, 0, false},
      {600.0f, 100.0f + 768 + 300, 0, true},
      {600.0f, 100.0f + 768 + 301, 0, false},
      {-5000.0f, 9000.0f, 1, true},
  };
  for (const Case& c : cases) {
    manager_.Clear();
    manager_.Emit(1003, &sprite_, &motions_, 0, c.x, c.y, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, c.noCull);
    EXPECT_EQ(manager_.GroupCount(1), c.emitted ? 1 : 0) << c.x << "," << c.y;
  }
  // Without a map view nothing is culled.
  g_pProject = nullptr;
  manager_.Clear();
  EmitKind(1003, -5000.0f, -5000.0f);
  EXPECT_EQ(manager_.GroupCount(1), 1);
}

// The template supplies the look and motion of the particles, while motion number, position,
// count, layer, time step and drag come from the call. No update runs before the checks, so the
// values are those of the emission itself.
TEST_F(ParticleEmission, TemplateCopiesItsRecordAndReplacesStepAndDrag) {
  Particle templ;
  templ.Init();
  templ.kind = 1038;
  templ.sprite = &sprite_;
  templ.motionSet = &motions_;
  templ.mass = 3.0f;
  templ.loop = 1;
  templ.facing = -1;
  templ.scale = 0.7f;
  templ.angle = 15.0f;
  templ.red = 10.0f;
  templ.green = 20.0f;
  templ.blue = 30.0f;
  templ.vx = 1.0f;
  templ.vy = 2.0f;
  templ.life = 33;
  templ.animate = 0;
  templ.alphaStep = -4.0f;
  templ.alpha = 12.0f;  // not copied
  manager_.EmitFromTemplate(2, 120.0f, 130.0f, 3, 0.5f, 0, 0, 0, 1, &templ, 0.9f, 0.25f);
  const tagPARTICLELIST& g = *Group(0);
  EXPECT_EQ(g.count, 3);
  // The call's 0.9 and 0.25 stand in place of the step chosen by kind and the drag of 0.01 that
  // Emit gives.
  EXPECT_FLOAT_EQ(g.timeStep, 0.9f);
  EXPECT_FLOAT_EQ(g.drag, 0.25f);
  const Particle& p = g.particles[2];
  EXPECT_EQ(p.kind, 1038);
  EXPECT_EQ(p.motion, 2);
  EXPECT_FLOAT_EQ(p.mass, 3.0f);
  EXPECT_EQ(p.facing, -1);
  EXPECT_FLOAT_EQ(p.scale, 0.7f);
  EXPECT_FLOAT_EQ(p.angle, 15.0f);
  EXPECT_FLOAT_EQ(p.red, 10.0f);
  EXPECT_FLOAT_EQ(p.blue, 30.0f);
  EXPECT_FLOAT_EQ(p.vy, 2.0f);
  EXPECT_EQ(p.life, 33);
  EXPECT_EQ(p.animate, 0);
  // The test never sets fading on the template, only an alphaStep of -4, and the particle comes
  // out fading. No scale step was given, so scaling stays off.
  EXPECT_EQ(p.fading, 1);
  EXPECT_FLOAT_EQ(p.alphaStep, -4.0f);
  EXPECT_EQ(p.scaling, 0);
  // Opacity starts at full even though the template holds 12.
  EXPECT_FLOAT_EQ(p.alpha, 255.0f);
  EXPECT_EQ(p.floorLayer, 0);
  EXPECT_FLOAT_EQ(p.x, 120.0f);
  // A template without a sprite is refused; a missing motion set is not.
  templ.motionSet = nullptr;
  manager_.EmitFromTemplate(0, 0, 0, 1, 0, 0, 0, 0, 1, &templ, 0.9f, 0.25f);
  // Two groups: the first emission and the one whose template had no motion set. The two refused
  // calls below must leave this number unchanged.
  EXPECT_EQ(manager_.GroupCount(0), 2);
  templ.sprite = nullptr;
  manager_.EmitFromTemplate(0, 0, 0, 1, 0, 0, 0, 0, 1, &templ, 0.9f, 0.25f);
  manager_.EmitFromTemplate(0, 0, 0, 1, 0, 0, 0, 0, 1, nullptr, 0.9f, 0.25f);
  EXPECT_EQ(manager_.GroupCount(0), 2);
}

using ParticleUpdate = ParticleTest;

// Ageing has two sources, the physics step and the frame step, each taking one from life. A still
// particle skips the first, so 60 lasts 30 updates when moving and 60 when still. A life of -1 is
// never counted down.
TEST_F(ParticleUpdate, MovingLosesTwoPerUpdateStillOneEndlessNever) {
  EmitKind(1045);  // life 250, no behaviour
  Particle& moving = First();
  moving.life = 60;
  Update(29);
  EXPECT_EQ(moving.live, 1);
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 0);

  EmitKind(1045);
  // First() is fetched afresh because the group that the earlier reference points into was freed
  // when its particle died.
  First().life = 60;
  First().still = 1;
  Update(59);
  EXPECT_EQ(First().live, 1);
  EXPECT_EQ(First().life, 1);
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 0);

  EmitKind(1005);  // life -1
  Update(500);
  EXPECT_EQ(manager_.GroupCount(1), 1);
  EXPECT_EQ(First().live, 1);
}

// The update that brings alpha to 0 sets life to 0 but leaves the particle live, so its group
// survives that update's sweep. The next update finds the life used up and frees the group, after
// which p must not be used.
TEST_F(ParticleUpdate, FadingToZeroIsDrawnOnceMoreThenDies) {
  EmitKind(1045);
  Particle& p = First();
  p.fading = 1;
  p.alpha = 10.0f;
  p.alphaStep = -10.0f;
  Update();
  EXPECT_FLOAT_EQ(p.alpha, 0.0f);
  EXPECT_EQ(p.life, 0);
  EXPECT_EQ(p.live, 1);
  manager_.DrawLayerTinted(&screen_, 1, 255, 255, 255, -1);
  ASSERT_EQ(draws_.size(), 1u);
  // The top byte of the colour is alpha, so the particle is submitted once fully transparent.
  EXPECT_EQ(draws_[0].colour >> 24, 0u);
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 0);
}

// Nine is itself outside the range: 8.95 + 0.05 reaches it and the scale falls to 0 instead of
// stopping at the limit. The other start, 0.05 - 0.05, lands on 0 directly.
TEST_F(ParticleUpdate, ScalingToNineOrBelowZeroGivesZero) {
  for (float start : {8.95f, 0.05f}) {
    manager_.Clear();
    EmitKind(1045);
    Particle& p = First();
    p.scaling = 1;
    p.scale = start;
    p.scaleStep = start > 1.0f ? 0.05f : -0.05f;
    Update();
    EXPECT_FLOAT_EQ(p.scale, 0.0f) << start;
  }
}

TEST_F(ParticleUpdate, FramesAdvanceByDelayAndLoopOrHold) {
  MakeParticleMotions(motions_, {{ParticleFrame(2), ParticleFrame(1), ParticleFrame(2)}});
  EmitKind(1045);  // no behaviour: loop stays as emitted (on)
  Particle& p = First();
  p.still = 1;
  EXPECT_EQ(p.delay, 2);
  // The frame is compared before the update, so entry n is the state after n updates. Delays of 2,
  // 1 and 2 give a cycle of five, and the sixth entry is back on frame 0.
  const int32_t expected[] = {0, 0, 1, 2, 2, 0, 0, 1};  // a frame shows for its delay
  for (int32_t f : expected) {
    EXPECT_EQ(p.frame, f);
    Update();
  }
  // With loop off, the last frame stays once its delay has run down to 0, instead of going back to
  // frame 0.
  p.loop = 0;
  p.frame = 2;
  p.delay = 1;
  Update(3);
  EXPECT_EQ(p.frame, 2);
  EXPECT_EQ(p.delay, 0);
  // animate 0 keeps a middle frame.
  p.frame = 1;
  // Frame 1 is not the last one, so staying on it must come from animate and not from the motion
  // having ended.
  p.animate = 0;
  Update(3);
  EXPECT_EQ(p.frame, 1);
}

// Without a frame record the frame step is skipped as a whole, and fading is part of it: alpha
// stays at 255 in spite of a step of -5. Only the physics step ages the particle, so 250 becomes
// 247 in three updates.
TEST_F(ParticleUpdate, WithoutAFrameRecordNothingAnimatesOrDraws) {
  MakeParticleMotions(motions_, {{}});
  EmitKind(1045);
  Particle& p = First();
  p.fading = 1;
  p.alphaStep = -5.0f;
  Update(3);
  EXPECT_EQ(p.life, 247);  // aged only by the physics step
  EXPECT_FLOAT_EQ(p.alpha, 255.0f);
  manager_.DrawLayerTinted(&screen_, 1, 255, 255, 255, -1);
  EXPECT_TRUE(draws_.empty());
}

TEST_F(ParticleUpdate, DeadGroupsAreFreedAfterTheirLayersPass) {
  for (int32_t i = 0; i < 3; ++i) EmitKind(1045);
  // A moving particle loses two per update, but a life of 1 must still end in death and not be
  // taken for the endless -1.
  Group(1, 0)->particles[0].life = 1;
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 2);
  // Every group dead at once: the sweep's index meets the shrinking count half way.
  for (int32_t i = 0; i < 2; ++i) Group(1, i)->particles[0].live = 0;
  for (int32_t i = 0; i < 4; ++i) EmitKind(1045);
  // Together with the two survivors marked above, this makes six dead groups. The sweep frees at
  // index 0, 1 and 2 while the count drops to 3, then stops; the next passes leave 1 and then 0.
  for (int32_t i = 2; i < 6; ++i) Group(1, i)->particles[0].live = 0;
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 3);
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 1);
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 0);
}

TEST_F(ParticleUpdate, ClearFreesEveryLayerAndAllowsNewEmissions) {
  EmitKind(1045, 300, 200, 3, 0);
  EmitKind(1045, 300, 200, 3, 1);
  EmitKind(1045, 300, 200, 3, 2);
  EXPECT_TRUE(manager_.Clear());
  for (int32_t layer = 0; layer < 3; ++layer) EXPECT_EQ(manager_.GroupCount(layer), 0);
  manager_.DrawLayerTinted(&screen_, 1, 255, 255, 255, -1);
  EXPECT_TRUE(draws_.empty());
  // Clearing does not disable the manager, so it accepts an emission straight away.
  EmitKind(1045);
  EXPECT_EQ(manager_.GroupCount(1), 1);
  // A disabled manager still clears.
  ParticleManager off;
  EXPECT_TRUE(off.Clear());
}

// Creation is guarded: a second call keeps the existing manager rather than replacing it, so
// pointers already taken stay valid. The test relies on the global being null at its start and
// releases the manager so that it is null again at the end.
TEST_F(ParticleUpdate, SceneParticlesAreCreatedEnabledOnce) {
  EXPECT_EQ(SceneParticles, nullptr);
  CreateSceneParticles();
  ASSERT_NE(SceneParticles, nullptr);
  ParticleManager* first = SceneParticles;
  EXPECT_EQ(first->IsEnabled(), 1);
  CreateSceneParticles();
  EXPECT_EQ(SceneParticles, first);
  ReleaseSceneParticles();
  EXPECT_EQ(SceneParticles, nullptr);
}

using ParticleDrawing = ParticleTest;

TEST_F(ParticleDrawing, OnlyTheAskedLayerIsDrawnInListOrder) {
  EmitKind(1045, 100, 100, 1, 0);
  EmitKind(1045, 200, 100, 2, 1);
  EmitKind(1045, 300, 100, 1, 1);
  EmitKind(1045, 400, 100, 1, 2);
  manager_.DrawLayerTinted(&screen_, 1, 255, 255, 255, -1);
  ASSERT_EQ(draws_.size(), 3u);
  // Centred 40 x 40 images: the image's corner is 20 left of the particle.
  EXPECT_EQ(draws_[0].x, 180);
  EXPECT_EQ(draws_[1].x, 180);
  EXPECT_EQ(draws_[2].x, 280);
  draws_.clear();
  manager_.DrawLayer(&screen_, 2, 255, 255, 255, 0, 0);
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].x, 380);
  draws_.clear();
  // Layer numbers outside 0 to 2 draw nothing, in both draw calls.
  manager_.DrawLayer(&screen_, 3, 255, 255, 255, 0, 0);
  manager_.DrawLayerTinted(&screen_, -1, 255, 255, 255, -1);
  EXPECT_TRUE(draws_.empty());
}

TEST_F(ParticleDrawing, ViewOffsetFrameOffsetFacingAndCulling) {
  // The frame record holds delay, image number, and x and y offset. Facing -1 mirrors the x
  // offset, which is why 6 is subtracted below, while the y offset of -4 is applied unchanged.
  MakeParticleMotions(motions_, {{ParticleFrame(5, 0, 6, -4)}});
  const Rect view{100, 50, 1124, 818};
  EmitKind(1045, 300, 200);
  First().facing = -1;
  manager_.DrawLayerTinted(&view, 1, 255, 255, 255, -1);
  ASSERT_EQ(draws_.size(), 1u);
  // Anchor (300 - 6 - 100, 200 - 50 - 4), image corner 20 up and left of it.
  EXPECT_EQ(draws_[0].x, 194 - 20);
  EXPECT_EQ(draws_[0].y, 146 - 20);
  EXPECT_EQ(draws_[0].mirror, -1);
  // Unrotated particles more than half their size off the screen are not drawn; rotated ones are.
  draws_.clear();
  // The anchor is 86 - 6 - 100 = -20, exactly half the 40-wide image, and that already counts as
  // off the screen. One unit further right, at -19, the particle is drawn.
  First().x = 100.0f - 20.0f + 6.0f;  // anchor x exactly -hw
  manager_.DrawLayerTinted(&view, 1, 255, 255, 255, -1);
  EXPECT_TRUE(draws_.empty());
  First().x += 1.0f;
  manager_.DrawLayerTinted(&view, 1, 255, 255, 255, -1);
  EXPECT_EQ(draws_.size(), 1u);
  // Rotated: the anchor goes back by the frame offset, which becomes the pivot.
  draws_.clear();
  First().x = 300.0f;
  First().angle = 10.0f;
  manager_.DrawLayerTinted(&view, 1, 255, 255, 255, -1);
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].x, 200 - 20);
  EXPECT_EQ(draws_[0].y, 150 - 20);
  EXPECT_FLOAT_EQ(draws_[0].angle, 10.0f);
  draws_.clear();
  // The angle is still 10, so the screen test is skipped and the particle is drawn although its
  // anchor is at -1000.
  First().x = -900.0f;
  manager_.DrawLayerTinted(&view, 1, 255, 255, 255, -1);
  EXPECT_EQ(draws_.size(), 1u);
}

// A layer's draw keeps the frame it looked up for the next particle: each particle below
// differs from the one before in one of motion set, motion, frame and sprite only, and each
// must still draw its own frame.
TEST_F(ParticleDrawing, EachParticleDrawsItsOwnFrameWithinOneLayer) {
  MakeParticleSprite(sprite_, {{40, 40}, {40, 40}, {40, 40}}, &draws_);
  // Image 2 is 60 wide here and 40 in sprite_, so a size kept from the previous sprite would show
  // as a corner at 280 instead of 270.
  jSprite wide;
  MakeParticleSprite(wide, {{40, 40}, {40, 40}, {60, 60}}, &draws_);
  MakeParticleMotions(motions_, {{ParticleFrame(5, 0), ParticleFrame(5, 1)},
                                 {ParticleFrame(5, 2), ParticleFrame(5, 0)}});
  jMotionSet other;
  MakeParticleMotions(other, {{ParticleFrame(5, 1)}, {ParticleFrame(5, 0), ParticleFrame(5, 2)}});
  // An emission holds six particles at most, so the seventh needs a second group. The lookup is
  // therefore also tested across a group boundary.
  EmitKind(1045, 300, 200, 6);
  EmitKind(1045, 300, 200, 1);
  struct Case {
    jMotionSet* set;
    int32_t motion;
    int32_t frame;
    jSprite* sprite;
  };
  // From row to row the change is the frame, the motion, the set, the sprite, then a null set. The
  // last row returns to the first frame after the particle that has none.
  const Case cases[] = {
      {&motions_, 0, 0, &sprite_}, {&motions_, 0, 1, &sprite_}, {&motions_, 1, 1, &sprite_},
      {&other, 1, 1, &sprite_},    {&other, 1, 1, &wide},       {nullptr, 1, 1, &wide},
      {&motions_, 0, 0, &sprite_},
  };
  Particle* particles[] = {&Group(1, 0)->particles[0], &Group(1, 0)->particles[1],
                           &Group(1, 0)->particles[2], &Group(1, 0)->particles[3],
                           &Group(1, 0)->particles[4], &Group(1, 0)->particles[5],
                           &Group(1, 1)->particles[0]};
  for (size_t i = 0; i < std::size(cases); ++i) {
    Particle& p = *particles[i];
    p.motionSet = cases[i].set;
    p.motion = cases[i].motion;
    p.frame = cases[i].frame;
    p.sprite = cases[i].sprite;
    // A zero angle keeps the particles on the unrotated path, where the frame offset is part of
    // the anchor.
    p.angle = 0.0f;
  }
  manager_.DrawLayerTinted(&screen_, 1, 255, 255, 255, -1);
  // The particle without a motion set draws nothing; the wide frame's corner is 30 left.
  const std::vector<std::pair<int, int32_t>> expected = {{0, 280}, {1, 280}, {0, 280},
                                                         {2, 280}, {2, 270}, {0, 280}};
  ASSERT_EQ(draws_.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(draws_[i].id, expected[i].first) << i;
    EXPECT_EQ(draws_[i].x, expected[i].second) << i;
  }
}

// DrawLayer writes the position back to the particle rounded to one decimal, so 300.26 becomes
// 300.3. The offset of (50, -20) affects only where the image is drawn and is not stored.
TEST_F(ParticleDrawing, DrawLayerShiftsByTheOffsetAndRoundsPositions) {
  EmitKind(1045, 300.26f, 200.04f, 1, 0);
  manager_.DrawLayer(&screen_, 0, 255, 255, 255, 50, -20);
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].x, 350 - 20);
  EXPECT_EQ(draws_[0].y, 180 - 20);
  EXPECT_FLOAT_EQ(First(0).x, 300.3f);
  EXPECT_FLOAT_EQ(First(0).y, 200.0f);
  // The tinted draw leaves positions alone.
  First(0).x = 300.26f;
  manager_.DrawLayerTinted(&screen_, 0, 255, 255, 255, -1);
  EXPECT_FLOAT_EQ(First(0).x, 300.26f);
}

TEST_F(ParticleDrawing, ColourRulesByKind) {
  struct Case {
    int32_t kind;
    uint32_t plain;   // DrawLayer with (10, 20, 30), alpha 200, own colour (1, 2, 3)
    uint32_t tinted;  // DrawLayerTinted with (10, 20, 30)
  };
  // Colours are alpha, red, green, blue, and 200 is C8. Rule A repeats alpha in all four bytes; B
  // uses the particle's own colour in DrawLayer but grey in the tinted draw. C takes 50 from red
  // and green, giving 96; D scales the passed colour by alpha and cuts the fraction; the default
  // passes it through.
  const Case cases[] = {
      {1001, 0xC8C8C8C8u, 0xC8C8C8C8u},  // A
      {1002, 0xC8010203u, 0xC8C8C8C8u},  // B
      {1004, 0xC89696C8u, 0xC89696C8u},  // C
      {1033, 0xC8070F17u, 0xC8070F17u},  // D: 10 x 200 / 255 = 7.8 -> 7, 15, 23
      {1045, 0xC80A141Eu, 0xC80A141Eu},  // default
  };
  for (const Case& c : cases) {
    manager_.Clear();
    EmitKind(c.kind, 300, 200, 1, 0);
    Particle& p = First(0);
    p.alpha = 200.0f;
    p.angle = 0.0f;
    p.red = 1.0f;
    p.green = 2.0f;
    p.blue = 3.0f;
    draws_.clear();
    manager_.DrawLayer(&screen_, 0, 10, 20, 30, 0, 0);
    manager_.DrawLayerTinted(&screen_, 0, 10, 20, 30, -1);
    ASSERT_EQ(draws_.size(), 2u) << c.kind;
    EXPECT_EQ(draws_[0].colour, c.plain) << c.kind;
    EXPECT_EQ(draws_[1].colour, c.tinted) << c.kind;
  }
  // Rule C wraps below 50.
  manager_.Clear();
  EmitKind(1004, 300, 200, 1, 0);
  First(0).alpha = 30.0f;
  First(0).angle = 0.0f;
  draws_.clear();
  manager_.DrawLayerTinted(&screen_, 0, 10, 20, 30, -1);
  ASSERT_EQ(draws_.size(), 1u);
  // 30 - 50 is -20, which wraps in a byte to 236, or EC, for red and green, while alpha and blue
  // stay at 30, or 1E.
  EXPECT_EQ(draws_[0].colour, 0x1EECEC1Eu);
}

// A kind other than -1 as the last argument selects that kind and also replaces its colour rule
// with alpha in all four bytes. Unfiltered, 1004 at alpha 100 would have given 0x64323264.
TEST_F(ParticleDrawing, KindFilterDrawsOnlyThatKindInGrey) {
  for (int32_t kind : {1004, 1033, 1045, 1035}) EmitKind(kind, 300, 200, 1, 1);
  for (int32_t i = 0; i < 4; ++i) {
    Group(1, i)->particles[0].alpha = 100.0f;
    Group(1, i)->particles[0].angle = 0.0f;
  }
  for (int32_t kind : {1004, 1033, 1045}) {
    draws_.clear();
    manager_.DrawLayerTinted(&screen_, 1, 10, 20, 30, kind);
    ASSERT_EQ(draws_.size(), 1u) << kind;
    EXPECT_EQ(draws_[0].colour, 0x64646464u) << kind;
  }
  draws_.clear();
  // No particle of this kind was emitted, so the filter leaves nothing to draw.
  manager_.DrawLayerTinted(&screen_, 1, 10, 20, 30, 1060);
  EXPECT_TRUE(draws_.empty());
}

// The seam owns a manager of its own, separate from SceneParticles, which starts disabled.
// Enable() has to come before Emit, or the emission would be refused.
TEST_F(ParticleDrawing, SpriteInstanceSeamDrivesItsOwnManager) {
  std::unique_ptr<SpriteParticles> seam = CreateSpriteInstanceParticles();
  // The cast relies on the factory returning a SpriteInstanceParticles, and the reference is valid
  // only while seam is alive.
  auto& own = static_cast<SpriteInstanceParticles&>(*seam).Manager();
  EXPECT_EQ(own.IsEnabled(), 0);
  seam->Enable();
  own.Emit(1045, &sprite_, &motions_, 0, 10.0f, 20.0f, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1);
  seam->Update(1024, 768, 0, 0);
  ASSERT_EQ(own.GroupCount(0), 1);
  seam->DrawLayer(screen_, 0, 255, 255, 255, 100, 200);
  ASSERT_EQ(draws_.size(), 1u);
  // The draw offset of (100, 200) is added to the position (10, 20), and the corner lies 20 up and
  // left of that.
  EXPECT_EQ(draws_[0].x, 110 - 20);
  EXPECT_EQ(draws_[0].y, 220 - 20);
  seam->Clear();
  EXPECT_EQ(own.GroupCount(0), 0);
}

}  // namespace
}  // namespace vaelmoor
