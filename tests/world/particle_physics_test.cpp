#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "objects/game_object.h"
#include "particle_test_support.h"
#include "platform/crt_random.h"
#include "support/scene_effect_sprite_port_fake.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

using test::MakeParticleMotions;
using test::MakeParticleSprite;
using test::ParticleDraw;
using test::ParticleFrame;
using test::ParticleTest;
using test::SetParticleBoxes;

using ParticlePhysics = ParticleTest;

// A live particle of the test sprite at (x, y) with velocity (vx, vy) over floor layer 1.
Particle Loose(jSprite* sprite, jMotionSet* motions, float x, float y, float vx, float vy) {
  Particle p;
  p.Init();
  p.kind = 1045;
  p.sprite = sprite;
  p.motionSet = motions;
  p.live = 1;
  p.life = 100;
  p.mass = 5.0f;
  p.floorLayer = 1;
  p.x = x;
  p.y = y;
  p.vx = vx;
  p.vy = vy;
  return p;
}

TEST_F(ParticlePhysics, MoveIntegratesForcesAndClampsAcceleration) {
  Particle p = Loose(&sprite_, &motions_, 100, 100, 2, 0);
  p.forceX = -10.0f;
  p.Move(0.5f, 20.0f, 640, 320);
  EXPECT_EQ(p.life, 99);
  EXPECT_FLOAT_EQ(p.ax, -2.0f);
  EXPECT_FLOAT_EQ(p.ay, 4.0f);
  EXPECT_FLOAT_EQ(p.vx, 1.0f);
  EXPECT_FLOAT_EQ(p.vy, 2.0f);
  EXPECT_FLOAT_EQ(p.x, 100.5f);
  EXPECT_FLOAT_EQ(p.y, 101.0f);
  // Whatever the gravity, force and mass, the acceleration stays within 15.
  p.mass = 0.1f;
  p.forceX = 1000.0f;
  p.Move(0.4f, -5000.0f, 640, 320);
  EXPECT_FLOAT_EQ(p.ax, 15.0f);
  EXPECT_FLOAT_EQ(p.ay, -15.0f);
  // A zero mass moves nothing instead of spreading an invalid number.
  p.mass = 0.0f;
  p.forceX = p.forceY = 0.0f;
  p.Move(0.4f, 0.0f, 640, 320);
  EXPECT_FALSE(std::isnan(p.x));
  // Life 0 stops the step.
  p.life = 0;
  const float x = p.x;
  p.Move(0.4f, 0.0f, 640, 320);
  EXPECT_FLOAT_EQ(p.x, x);
}

TEST_F(ParticlePhysics, LeavingTheWorldByMoreThan100EndsTheParticleThatUpdate) {
  struct Case {
    float x, y;
    bool ends;
  };
  const Case cases[] = {{-99.0f, 100.0f, false}, {-101.0f, 100.0f, true}, {739.0f, 100.0f, false},
                        {741.0f, 100.0f, true},  {100.0f, -101.0f, true}, {100.0f, 421.0f, true},
                        {100.0f, 419.0f, false}};
  for (const Case& c : cases) {
    manager_.Clear();
    manager_.Emit(1045, &sprite_, &motions_, 0, c.x, c.y, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1);
    Update();
    EXPECT_EQ(manager_.GroupCount(1), c.ends ? 0 : 1) << c.x << "," << c.y;
  }
}

TEST_F(ParticlePhysics, FloorBounceKeepsRestitutionAcrossTheFloor) {
  FloorRow(1, 5, 10);  // the floor line at y 170
  struct Case {
    float restitution;
    float vy, y;
  };
  for (const Case& c : {Case{0.6f, -6.0f, 168.9f}, Case{0.0f, 0.0f, 169.5f}}) {
    Particle p = Loose(&sprite_, &motions_, 100.0f, 170.5f, 2.0f, 10.0f);
    p.CollideWithFloor(0.4f, c.restitution, 320);
    EXPECT_NEAR(p.vx, 2.0f, 1e-4f) << c.restitution;
    EXPECT_NEAR(p.vy, c.vy, 1e-4f) << c.restitution;
    EXPECT_NEAR(p.x, 100.0f, 1e-4f) << c.restitution;
    EXPECT_NEAR(p.y, c.y, 1e-4f) << c.restitution;
    EXPECT_EQ(p.floorLayer, 1);
  }
}

TEST_F(ParticlePhysics, FallingParticlesLandAndStayAboveTheFloor) {
  FloorRow(1, 5, 10);
  manager_.Emit(1045, &sprite_, &motions_, 0, 100, 100, 1, 10.0f, 1, 1, 0, 0, 0, 0, 1, 1, 0);
  Particle& p = First();
  float lowest = 0.0f;
  for (int32_t i = 0; i < 120; ++i) {
    Update();
    lowest = std::max(lowest, p.y);
  }
  EXPECT_EQ(p.live, 1);
  EXPECT_LT(lowest, 172.0f);
  EXPECT_GT(p.y, 160.0f);
  // Floor layer 0 never lands: it falls out of the world.
  manager_.Clear();
  manager_.Emit(1045, &sprite_, &motions_, 0, 100, 100, 1, 10.0f, 0, 1, 0, 0, 0, 0, 1, 1, 0);
  for (int32_t i = 0; i < 120 && manager_.GroupCount(0) > 0; ++i) Update();
  EXPECT_EQ(manager_.GroupCount(0), 0);
}

TEST_F(ParticlePhysics, LandingOnTheOtherLayerKeepsThatLayer) {
  FloorRow(2, 5, 10);
  Particle p = Loose(&sprite_, &motions_, 100.0f, 170.5f, 0.0f, 10.0f);
  p.CollideWithFloor(0.4f, 0.6f, 320);
  EXPECT_EQ(p.floorLayer, 2);
  EXPECT_LT(p.vy, 0.0f);
  // Without a floor layer nothing lands and no wall is tested.
  Particle q = Loose(&sprite_, &motions_, 100.0f, 170.5f, 0.0f, 10.0f);
  q.floorLayer = 0;
  q.CollideWithFloor(0.4f, 0.6f, 320);
  EXPECT_FLOAT_EQ(q.vy, 10.0f);
  EXPECT_FLOAT_EQ(q.y, 170.5f);
}

TEST_F(ParticlePhysics, RisingParticlesOnlyMeetWalls) {
  FloorRow(1, 5, 10);
  Particle up = Loose(&sprite_, &motions_, 100.0f, 170.5f, 0.0f, -3.0f);
  up.CollideWithFloor(0.4f, 0.6f, 320);
  EXPECT_FLOAT_EQ(up.vy, -3.0f);
  EXPECT_FLOAT_EQ(up.y, 170.5f);
  // A floor pixel ahead at the particle's height is a wall: vx turns and keeps 0.8.
  grid_.GetCell(1, 3, 3)->floorHeight[102 - 96] = 99 - 96;
  Particle ahead = Loose(&sprite_, &motions_, 100.0f, 100.5f, 5.0f, 0.0f);
  ahead.CollideWithFloor(0.4f, 0.6f, 320);
  EXPECT_FLOAT_EQ(ahead.vx, -4.0f);
  EXPECT_FLOAT_EQ(ahead.vy, 0.0f);
  // Out of reach (k < 0.4 x 2 + 1): nothing.
  Particle slow = Loose(&sprite_, &motions_, 100.0f, 100.5f, 2.0f, 0.0f);
  slow.CollideWithFloor(0.4f, 0.6f, 320);
  EXPECT_FLOAT_EQ(slow.vx, 2.0f);
  // Moving left finds no wall behind.
  Particle back = Loose(&sprite_, &motions_, 100.0f, 100.5f, -5.0f, 0.0f);
  back.CollideWithFloor(0.4f, 0.6f, 320);
  EXPECT_FLOAT_EQ(back.vx, -5.0f);
}

TEST_F(ParticlePhysics, AbsurdSpeedsSearchOnlyAsFarAsTheGrid) {
  FloorRow(1, 5, 10);
  // Falling at 1e9 still finds the floor line at 170 (the search starts above the grid).
  Particle fall = Loose(&sprite_, &motions_, 100.0f, 170.5f, 0.0f, 1e9f);
  fall.CollideWithFloor(0.4f, 0.0f, 320);
  EXPECT_FLOAT_EQ(fall.vy, 0.0f);
  // A wall far along the grid is still found; one beyond it is not looked for.
  grid_.GetCell(1, 19, 3)->floorHeight[31] = 99 - 96;
  Particle fast = Loose(&sprite_, &motions_, 100.0f, 100.5f, 1e9f, 0.0f);
  fast.CollideWithFloor(0.4f, 0.6f, 320);
  EXPECT_FLOAT_EQ(fast.vx, -0.8e9f);
  Particle away = Loose(&sprite_, &motions_, 100.0f, 100.5f, -1e9f, 0.0f);
  away.CollideWithFloor(0.4f, 0.6f, 320);
  EXPECT_FLOAT_EQ(away.vx, -1e9f);
}

TEST_F(ParticlePhysics, WithoutAMapViewNothingCollides) {
  FloorRow(1, 5, 10);
  g_pProject = nullptr;
  Particle p = Loose(&sprite_, &motions_, 100.0f, 170.5f, 2.0f, 10.0f);
  p.CollideWithFloor(0.4f, 0.6f, 320);
  EXPECT_FLOAT_EQ(p.vy, 10.0f);
  EXPECT_FLOAT_EQ(p.y, 170.5f);
}

TEST_F(ParticlePhysics, LandingReactionsChangeMotionAndSplash) {
  FloorRow(1, 5, 10);
  MakeParticleMotions(motions_, {{ParticleFrame(5)}, {ParticleFrame(5)}, {ParticleFrame(5)}});
  jSprite splash, drop;
  std::vector<ParticleDraw> unused;
  MakeParticleSprite(splash, {{10, 10}}, &unused);
  MakeParticleSprite(drop, {{10, 10}}, &unused);
  jMotionSet effectMotions;
  MakeParticleMotions(effectMotions, {{ParticleFrame(5)}});
  test::SceneEffectSpritePortFake effects;
  effects.sprites = {{2903, &splash}, {2904, &drop}};
  effects.motionSets = {{2903, &effectMotions}, {2904, &effectMotions}};
  CreateSceneParticles();

  struct Case {
    int32_t kind, motion, after;
  };
  for (const Case& c : {Case{1011, 0, 1}, Case{1011, 1, 1}, Case{1026, 0, 1}, Case{1026, 2, 2},
                        Case{1040, 1, 2}, Case{1040, 0, 0}, Case{1045, 0, 0}}) {
    MakeParticleMotions(motions_, std::vector<std::vector<MotionFrame>>(3, {ParticleFrame(5)}));
    Particle p = Loose(&sprite_, &motions_, 100.0f, 170.5f, 0.0f, 10.0f);
    p.kind = c.kind;
    p.StartMotion(c.motion);
    p.angle = p.angleBase = 12.0f;
    p.CollideWithFloor(0.4f, 0.0f, 320);
    EXPECT_EQ(p.motion, c.after) << c.kind << " from " << c.motion;
    if (c.kind == 1026 && c.motion == 0) {
      EXPECT_FLOAT_EQ(p.angleBase, 0.0f);
    }
  }
  EXPECT_EQ(SceneParticles->GroupCount(1), 0);

  // Kind 1025 in motion 0 always splashes (1028) and about every second time drops a 1027.
  int32_t drops = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    CrtSrand(seed);
    SceneParticles->Clear();
    Particle p = Loose(&sprite_, &motions_, 100.0f, 170.5f, 0.0f, 10.0f);
    p.kind = 1025;
    p.CollideWithFloor(0.4f, 0.0f, 320);
    EXPECT_EQ(p.motion, 1);
    CList<tagPARTICLELIST*>& list = SceneParticles->Layer(1);
    list.ResetCursor();
    const tagPARTICLELIST* first = list.GetNext();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->particles[0].kind, 1028);
    EXPECT_EQ(first->particles[0].sprite, &splash);
    EXPECT_NEAR(first->particles[0].x, 100.0f, 0.05f);
    if (const tagPARTICLELIST* second = list.GetNext()) {
      ++drops;
      EXPECT_EQ(second->particles[0].kind, 1027);
      EXPECT_EQ(second->particles[0].sprite, &drop);
      EXPECT_GE(second->particles[0].x, 89.9f);
      EXPECT_LE(second->particles[0].x, 110.0f);
    }
    // Landing again in motion 1 emits nothing.
    SceneParticles->Clear();
    p.y = 170.5f;
    p.vy = 10.0f;
    p.CollideWithFloor(0.4f, 0.0f, 320);
    EXPECT_EQ(SceneParticles->GroupCount(1), 0);
  }
  EXPECT_GT(drops, 8);
  EXPECT_LT(drops, 32);
}

using ParticleCatch = ParticleTest;

// An effect object at (300, 200) whose 40 x 40 frame carries one box 30..40 x 0..10 from its
// draw box's corner; the particles' frame carries a box 0..10 x 0..10.
class ParticleCatchTest : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    SetParticleBoxes(sprite_.frames[0], {{0, 10, 0, 10}});
    MakeParticleSprite(effectSprite_, {{40, 40}}, &draws_);
    SetParticleBoxes(effectSprite_.frames[0], {{30, 40, 0, 10}});
    MakeParticleMotions(effectMotions_, {{ParticleFrame(5)}});
    effect_.sprite = &effectSprite_;
    effect_.motionSet = &effectMotions_;
    effect_.x = 300.0;
    effect_.y = 200.0;
    effect_.layer = 1;
  }
  jSprite effectSprite_;
  jMotionSet effectMotions_;
  jObject effect_;
};

TEST_F(ParticleCatchTest, CatchesTheFirstOverlappingParticleOfTheKind) {
  EmitKind(1003, 319.0f, 200.0f);  // its box ends one pixel short
  EmitKind(1045, 320.0f, 200.0f);  // another kind
  EmitKind(1003, 320.0f, 200.0f);  // edges touch
  EmitKind(1003, 325.0f, 201.0f);
  const Point caught = manager_.CatchParticle(&screen_, 1003, &effect_);
  EXPECT_EQ(caught.x, 320);
  EXPECT_EQ(caught.y, 200);
  EXPECT_EQ(Group(1, 2)->particles[0].life, 0);
  EXPECT_EQ(Group(1, 3)->particles[0].life, 600);
  EXPECT_EQ(Group(1, 0)->particles[0].life, 600);
  // The caught one dies in the next update; the others live on.
  Update();
  EXPECT_EQ(manager_.GroupCount(1), 3);
  EXPECT_EQ(Group(1, 2)->particles[0].kind, 1003);
  EXPECT_GT(Group(1, 2)->particles[0].x, 325.0f);
}

TEST_F(ParticleCatchTest, NothingToCatchAnswersMinusOne) {
  EmitKind(1003, 319.0f, 200.0f);
  const Point none{-1, -1};
  EXPECT_EQ(manager_.CatchParticle(&screen_, 1003, &effect_).x, none.x);
  EXPECT_EQ(Group()->particles[0].life, 600);
  EmitKind(1003, 320.0f, 200.0f, 1, 2);  // another layer than the effect's
  EXPECT_EQ(manager_.CatchParticle(&screen_, 1003, &effect_).y, -1);
  effect_.layer = 3;
  EXPECT_EQ(manager_.CatchParticle(&screen_, 1003, &effect_).x, -1);
  effect_.layer = 2;
  EXPECT_EQ(manager_.CatchParticle(&screen_, 1003, &effect_).x, 320);
  EXPECT_EQ(manager_.CatchParticle(&screen_, 1003, nullptr).x, -1);
  ParticleManager off;
  EXPECT_EQ(off.CatchParticle(&screen_, 1003, &effect_).x, -1);
}

TEST_F(ParticleCatchTest, MirroredBoxesArePlacedFromTheRightEdge) {
  // Facing -1 the particle's box spans -10..0 from its draw box's right edge: x + 10 .. x + 20.
  EmitKind(1003, 300.0f, 200.0f);
  First().facing = -1;
  // The effect's box is 310..320; touching at 310.
  const Point caught = manager_.CatchParticle(&screen_, 1003, &effect_);
  EXPECT_EQ(caught.x, 300);
  Rect box;
  ASSERT_TRUE(First().GetDrawBox(screen_, &box));
  EXPECT_EQ(box.left, 280);
  EXPECT_EQ(box.right, 320);
  EXPECT_EQ(box.top, 180);
  EXPECT_EQ(box.bottom, 220);
}

}  // namespace
}  // namespace vaelmoor
