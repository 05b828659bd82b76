#include "skills/combat/map_object_ambience.h"

#include <gtest/gtest.h>

#include "net/net_state.h"
#include "objects/map_object.h"
#include "objects/npc_object.h"
#include "platform/crt_random.h"
#include "skills/combat/combat_test_fixture.h"
#include "skills/combat/map_object_behaviours.h"
#include "stage/my_stage_war.h"
#include "support/particle_emit_port_fake.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

class MapObjectAmbienceTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    motions_ = MakeUniformMotionSet(4);
    sprite_ = MakeSprite({{40, 30}}, nullptr);
    g_pProject->mapView->viewRect = {0, 0, 800, 600};
    MessengerWarState = {};
  }
  void TearDown() override {
    MessengerWarState = {};
    CombatTest::TearDown();
  }

  // Collision boxes of the object sprite's only frame.
  void SetBoxes(std::initializer_list<CollisionBox> boxes) {
    jSpriteFrame& frame = sprite_->frames[0];
    frame.boxCount = static_cast<int32_t>(boxes.size());
    frame.boxes = std::make_unique<CollisionBox[]>(boxes.size());
    int32_t i = 0;
    for (const CollisionBox& b : boxes) frame.boxes[i++] = b;
  }
  jObject_Object& Object(int32_t pool, int32_t kind) {
    jObject_Object& o = (*g_pProject->MapObjectPool(pool))[0];
    o.Reset();
    o.inUse = 1;
    o.typeId = kind;
    o.sprite = sprite_.get();
    o.motionSet = motions_.get();
    o.SetPos(400.0, 300.0);
    o.SetAction(0);
    return o;
  }
  void Frames(jObject_Object& o, int32_t pool, int32_t n) {
    for (int32_t i = 0; i < n; ++i) ProcessMapObject(*stage_, &o, pool);
  }

  std::unique_ptr<jMotionSet> motions_;
  std::unique_ptr<jSprite> sprite_;
  ParticleEmitPortFake particles_;
};

// The done-when: on theme 63 the crackle plays exactly on the frame whose draw % 60 is 0.
TEST_F(MapObjectAmbienceTest, TheBurningRuinsCrackleOnTheirDraw) {
  RecordingSoundPlayer sounds({"sound/ETC/ES_Burning_Ruins.wav"});
  g_pProject->theme = 63;
  jObject_Object& o = Object(4, 1);
  CrtSrand(7);
  int32_t first = 0;
  while (CrtRand() % 60 != 0) ++first;
  CrtSrand(7);
  Frames(o, 4, first);
  EXPECT_TRUE(sounds.Started().empty());
  Frames(o, 4, 1);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 545);
  EXPECT_EQ(sounds.Started()[0].path, "sound/ETC/ES_Burning_Ruins.wav");
}

// Sparkles come from points inside the frame's boxes; a box without width gives none.
TEST_F(MapObjectAmbienceTest, SparklesRiseFromTheCollisionBoxes) {
  SetBoxes({{.left = -10, .right = -5, .top = 5, .bottom = 10},
            {.left = 0, .right = 0, .top = 0, .bottom = 20}});
  jObject_Object& o = Object(5, 3105012);
  Rect box;
  ASSERT_TRUE(o.GetDrawBox(*g_pProject->mapView->GetViewRect(), &box));
  Frames(o, 5, 3000);
  ASSERT_FALSE(particles_.emissions.empty());
  for (const auto& e : particles_.emissions) {
    EXPECT_EQ(e.kind, 1023);
    EXPECT_EQ(e.layer, 1u);
    EXPECT_GE(e.x, box.left - 10);
    EXPECT_LT(e.x, box.left - 5);
    EXPECT_GE(e.y, box.top + 5);
    EXPECT_LT(e.y, box.top + 10);
  }
  // Only the pools 4, 5 and 7 emit.
  particles_.emissions.clear();
  jObject_Object& layer = Object(8, 3105012);
  Frames(layer, 8, 3000);
  EXPECT_TRUE(particles_.emissions.empty());
}

// After an emission kind 3203001 waits 400 calls, one per call however many boxes it has.
TEST_F(MapObjectAmbienceTest, TheEmitterPauseCountsCalls) {
  const CollisionBox b{.left = 0, .right = 10, .top = 0, .bottom = 10};
  SetBoxes({b, b, b});
  jObject_Object& o = Object(4, 3203001);
  for (int i = 0; i < 5000 && particles_.emissions.empty(); ++i) Frames(o, 4, 1);
  ASSERT_EQ(particles_.emissions.size(), 1u);
  EXPECT_EQ(particles_.emissions[0].kind, 1040);
  // A box after the emitting one in the same call already uses up a step.
  const int32_t left = GetSkillsState().EmitterPauseCount;
  EXPECT_TRUE(left == 400 || left == 399);
  Frames(o, 4, left - 1);
  EXPECT_EQ(GetSkillsState().EmitterPauseCount, 1);
  EXPECT_EQ(particles_.emissions.size(), 1u);
}

TEST_F(MapObjectAmbienceTest, WarMarkersShowBySide) {
  stage_->War().OwnSideId = 4;
  MessengerWarState.sideA = 4;
  jObject_Object& o = Object(7, 3900019);
  o.alpha = 100.0f;
  // Below war stage 2 the markers keep their look and throw particles.
  Frames(o, 7, 200);
  EXPECT_FLOAT_EQ(o.alpha, 100.0f);
  EXPECT_FALSE(particles_.emissions.empty());
  EXPECT_EQ(particles_.emissions[0].kind, 1010);
  MessengerWarState.stage = 9;
  particles_.emissions.clear();
  Frames(o, 7, 50);
  EXPECT_FLOAT_EQ(o.alpha, 0.0f);
  EXPECT_TRUE(particles_.emissions.empty());
  MessengerWarState.stage = 10;
  Frames(o, 7, 1);
  EXPECT_FLOAT_EQ(o.alpha, 255.0f);
  // Side B hides it; neither side leaves it.
  MessengerWarState.sideA = 5;
  MessengerWarState.sideB = 4;
  Frames(o, 7, 1);
  EXPECT_FLOAT_EQ(o.alpha, 0.0f);
  MessengerWarState.sideB = 6;
  o.alpha = 120.0f;
  Frames(o, 7, 1);
  EXPECT_FLOAT_EQ(o.alpha, 120.0f);
}

// An NPC out of view never sounds; in view the listener is the local player.
TEST_F(MapObjectAmbienceTest, NpcsSoundOnlyInView) {
  RecordingSoundPlayer sounds({"sound/ETC/chungumgwan_effect1.wav"});
  jObject_NPC& npc = g_pProject->npcs[0];
  npc.inUse = 1;
  npc.typeId = 4910001;
  npc.sprite = sprite_.get();
  npc.motionSet = motions_.get();
  npc.SetAction(0);
  npc.SetPos(5000.0, 300.0);
  for (int i = 0; i < 5000; ++i) PlayNpcAmbientSound(*stage_, &npc);
  EXPECT_TRUE(sounds.Started().empty());
  npc.SetPos(420.0, 300.0);
  for (int i = 0; i < 5000 && sounds.Started().empty(); ++i) PlayNpcAmbientSound(*stage_, &npc);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 450);
}

}  // namespace
}  // namespace vaelmoor::test
