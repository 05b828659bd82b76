/*
 * Drives the enchant particle emitter against hand-built effect records and checks the particles
 * that land in the sprite instance's own manager. A test fills the global record table, gives the
 * body's frame its collision boxes, emits, and reads the groups back from layer 0. A record is
 * chosen by the instance's effect kind and level, and the boxes decide how many particles come out
 * and where. Tests that foresee random values seed the C runtime generator, draw the same numbers
 * first, then seed it again before emitting, so the emitter's order of draws is part of what they
 * check.
 */
#include "world/enchant_particles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/app_globals.h"
#include "device/device_state.h"
#include "device/input_layer.h"
#include "device/sprite_instance.h"
#include "platform/crt_random.h"
#include "platform/input_keys.h"
#include "support/event_map_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/scene_effect_sprite_port_fake.h"
#include "world/particle_sprite_instance.h"
#include "world/particle_test_support.h"
#include "world/scene_sprite_instance_world.h"

namespace vaelmoor {
namespace {

constexpr int32_t kEffectSprite = 321;

// A record of the emitter's byte layout.
class RecordBuilder {
 public:
  // The record is zeroed first, so an offset that a test does not set reads as 0, which leaves the
  // random switches at 73, 90, 99 and 104 off. The three colours at 43, 45 and 47 start at 255,
  // which is why a test that sets only 43 can tell its record by the red value.
  RecordBuilder(uint16_t kind, uint16_t low, uint16_t high) {
    std::memset(&record_, 0, sizeof(record_));
    U16(2, 1000).U16(4, kind).U16(6, low).U16(8, high).U16(14, kEffectSprite);
    U16(43, 255).U16(45, 255).U16(47, 255).U16(51, 30);
  }
  // The setter's name fixes the width written, not the literal: U16(43, 1) writes two bytes
  // although 1 is an int. A wrong setter would spill into the neighbouring field or leave part of
  // the old value.
  RecordBuilder& U16(size_t at, uint16_t v) { return Put(at, v); }
  RecordBuilder& F32(size_t at, float v) { return Put(at, v); }
  RecordBuilder& U8(size_t at, uint8_t v) { return Put(at, v); }
  TB_ENCHANTEFFECT Build() const { return record_; }

 private:
  template <typename T>
  RecordBuilder& Put(size_t at, T v) {
    // Several fields lie at odd offsets such as 23 or 43, so the value is copied bytewise; storing
    // through a cast pointer would be an unaligned write.
    std::memcpy(reinterpret_cast<uint8_t*>(&record_) + at, &v, sizeof(T));
    return *this;
  }
  TB_ENCHANTEFFECT record_;
};

// Starts from a state in which one emission succeeds: a map that allows effects, a scene, a sprite
// for the record and an instance of kind 3 at level 7. A test then spoils or changes just the part
// it is about.
class EnchantParticlesTest : public test::ParticleTest {
 protected:
  void SetUp() override {
    test::ParticleTest::SetUp();
    SetSpriteInstanceWorld(&world_);
    // The record names its sprite by number, so the fake has to hold it under the same index that
    // RecordBuilder writes at offset 14.
    effects_.sprites[kEffectSprite] = &sprite_;
    effects_.motionSets[kEffectSprite] = &motions_;
    location_.theme = 3;
    location_.stage = 1;
    test::MakeParticleSprite(body_, {{40, 60}}, &draws_);
    test::MakeParticleMotions(bodyMotions_, {{test::ParticleFrame(5)}});
    instance_.Reset();
    instance_.sprite = &body_;
    instance_.motionSet = &bodyMotions_;
    instance_.SetMotion(0);
    instance_.setPosition(300, 200);
    instance_.SetPartValue(7);
    instance_.SetEnchantFlag(1);  // kind 3
  }
  void TearDown() override {
    // The world is a member of the fixture, so the global pointer must be cleared before the
    // fixture is destroyed. AccountLevel is global too, and the keypad test raises it.
    SetSpriteInstanceWorld(nullptr);
    AccountLevel = 0;
    test::ParticleTest::TearDown();
  }
  void Boxes(const std::vector<CollisionBox>& boxes) {
    test::SetParticleBoxes(body_.frames[0], boxes);
  }
  ParticleManager& Manager() {
    auto* own = dynamic_cast<SpriteInstanceParticles*>(instance_.GetParticles());
    EXPECT_NE(own, nullptr) << "the scene gives instances real particle managers";
    return own->Manager();
  }
  // Reading removes nothing, so particles of earlier emissions in the same test are still counted.
  // The cursor belongs to the list and must be reset before walking it.
  std::vector<Particle> Emitted() {
    std::vector<Particle> out;
    CList<tagPARTICLELIST*>& list = Manager().Layer(0);
    list.ResetCursor();
    while (tagPARTICLELIST* g = list.GetNext()) {
      for (int32_t i = 0; i < g->count; ++i) out.push_back(g->particles[i]);
    }
    return out;
  }
  // Where a box's spawn point lies before its random part (the box as the frame gives it for
  // the instance's scale and facing).
  void Anchor(const CollisionBox& given, int32_t& x, int32_t& y) {
    // GetBoxRect takes an index, so the box is looked up by its bytes; of two identical boxes the
    // first is found.
    int32_t index = 0;
    while (index < body_.frames[0].boxCount &&
           std::memcmp(&body_.frames[0].boxes[index], &given, sizeof(given)) != 0)
      ++index;
    CollisionBox b;
    body_.frames[0].GetBoxRect(b, index, instance_.scale(), instance_.direction);
    const Rect view = *view_.GetViewRect();
    int32_t px = 0;
    int32_t py = 0;
    instance_.GetScreenPosition(view, &px, &py);
    Rect r;
    // ASSERT_TRUE may only be used in a function returning void, hence the results come back
    // through the reference parameters.
    ASSERT_TRUE(instance_.GetFrameScreenRect(view, r));
    // The result is relative to the instance's screen position. Facing -1 measures from the
    // frame's right edge instead of its left, and the vertical part does not depend on the facing
    // here.
    x = (instance_.direction == -1 ? r.right : r.left) + b.left - px;
    y = b.top + r.top - py;
  }

  SceneSpriteInstanceWorld world_;
  EnchantParticleEmitter emitter_;
  test::SceneEffectSpritePortFake effects_;
  test::MapLocationPortFake location_;
  test::EventMapPortFake eventMap_;
  // Declared ahead of instance_, which holds raw pointers to both; members are destroyed in
  // reverse order, so the instance goes first.
  jSprite body_;
  jMotionSet bodyMotions_;
  CSpriteInstance instance_;
};

TEST_F(EnchantParticlesTest, TheFirstMatchingRecordInTableOrderIsUsed) {
  // Level 7 misses the range 1 to 4 and fits both 5 to 9 and 7 to 7. Red 10 shows that the earlier
  // of the two wins, not the narrower one.
  EnchantEffectRecords = {RecordBuilder(3, 1, 4).U16(43, 1).Build(),
                          RecordBuilder(3, 5, 9).U16(43, 10).U16(16, 2).Build(),
                          RecordBuilder(3, 7, 7).U16(43, 20).Build()};
  Boxes({{0, 10, 0, 10}});
  emitter_.EmitEnchantParticles(instance_, 1);
  const std::vector<Particle> emitted = Emitted();
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].red, 10.0f);
  EXPECT_EQ(emitted[0].motion, 2);
  EXPECT_EQ(emitted[0].kind, 1000);
  EXPECT_EQ(emitted[0].sprite, &sprite_);

  // Level 10 lies in no range of kind 3: nothing more.
  instance_.SetPartValue(10);
  emitter_.EmitEnchantParticles(instance_, 1);
  EXPECT_EQ(Emitted().size(), 1u);
}

TEST_F(EnchantParticlesTest, NoMapNoQuizMapNoSceneAndNoManagerEmitNothing) {
  EnchantEffectRecords = {RecordBuilder(3, 0, 20).Build()};
  Boxes({{0, 10, 0, 10}});
  struct Case {
    const char* name;
    int32_t theme, stage;
    bool quiz;
  };
  // One condition is broken at a time: the quiz case uses theme 2 and stage 1, the same map that
  // is set again below for the case without a scene.
  for (const Case& c : {Case{"theme 0", 0, 1, false}, Case{"stage -1", 2, -1, false},
                        Case{"quiz map", 2, 1, true}}) {
    location_.theme = c.theme;
    location_.stage = c.stage;
    eventMap_.ox_quiz = c.quiz;
    emitter_.EmitEnchantParticles(instance_, 1);
    EXPECT_TRUE(Emitted().empty()) << c.name;
  }
  location_.theme = 2;
  location_.stage = 1;
  eventMap_.ox_quiz = false;
  g_pProject = nullptr;
  emitter_.EmitEnchantParticles(instance_, 1);
  EXPECT_TRUE(Emitted().empty()) << "no scene";
  // project_ still owns the scene; only the global pointer was taken away, so it can simply be put
  // back.
  g_pProject = project_.get();
  instance_.ReleaseParticles();
  emitter_.EmitEnchantParticles(instance_, 1);  // must not touch a missing manager
  instance_.Reset();
}

TEST_F(EnchantParticlesTest, FlatBoxesSpawnOnTheirEdgeAndEmptyBoxesAreSkipped) {
  EnchantEffectRecords = {RecordBuilder(3, 0, 20).F32(23, 2.0f).F32(27, -1.0f).Build()};
  const CollisionBox thin{4, 4, 3, 8};   // width 0, height 5
  const CollisionBox empty{6, 6, 9, 9};  // no area
  const CollisionBox flat{1, 11, 5, 5};  // width 10, height 0
  Boxes({thin, empty, flat});
  CrtSrand(7);
  // A width of 0 still costs a draw, taken modulo 1. The empty box in the middle costs none, so
  // the third and fourth draws belong to the flat box; if it drew, the flat box's expected x would
  // be off.
  CrtRand();  // the thin box's x draw, mod 1
  const int32_t r2 = CrtRand();
  const int32_t r3 = CrtRand();
  const int32_t r4 = CrtRand();
  CrtSrand(7);
  emitter_.EmitEnchantParticles(instance_, 1);
  const std::vector<Particle> emitted = Emitted();
  ASSERT_EQ(emitted.size(), 2u);
  int32_t ax = 0;
  int32_t ay = 0;
  Anchor(thin, ax, ay);
  EXPECT_EQ(emitted[0].x, static_cast<float>(ax + 2));
  EXPECT_EQ(emitted[0].y, static_cast<float>(ay + r2 % 5 - 1));
  Anchor(flat, ax, ay);
  EXPECT_EQ(emitted[1].x, static_cast<float>(ax + r3 % 10 + 2));
  EXPECT_EQ(emitted[1].y, static_cast<float>(ay - 1)) << r4;
}

TEST_F(EnchantParticlesTest, RandomVelocitiesAndColoursFollowTheFacing) {
  // Offsets 74 and 78 are base and range of the x velocity when facing 1, 82 and 86 when facing
  // -1. Ranges are cut to whole numbers: 4.9 gives 100 to 103, and 3.0 gives -100 to -98. The
  // position offset at 31 is instead mirrored, +5 or -5.
  EnchantEffectRecords = {RecordBuilder(3, 0, 20)
                              .F32(31, 5.0f)
                              .F32(35, -3.0f)
                              .U8(73, 1)
                              .F32(74, 100.0f)
                              .F32(78, 4.9f)
                              .F32(82, -100.0f)
                              .F32(86, 3.0f)
                              .U8(90, 1)
                              .F32(91, 50.0f)
                              .F32(95, 0.5f)  // truncates to 0: the base, no division
                              .U8(99, 1)
                              .U16(100, 200)
                              .U16(102, 0)
                              .U8(104, 1)
                              .U16(105, 10)
                              .U16(107, 7)
                              .Build()};
  const CollisionBox box{0, 10, 0, 10};
  Boxes({box});
  for (int8_t facing : {int8_t{1}, int8_t{-1}}) {
    // Exactly one particle is expected for either facing, so the instance starts over and needs
    // its sprite, motion, place, level and flag again.
    instance_.Reset();
    instance_.sprite = &body_;
    instance_.motionSet = &bodyMotions_;
    instance_.SetMotion(0);
    instance_.setPosition(300, 200);
    instance_.SetPartValue(7);
    instance_.SetEnchantFlag(1);
    instance_.direction = facing;
    CrtSrand(11);
    const int32_t rx = CrtRand() % 10;
    const int32_t ry = CrtRand() % 10;
    const int32_t rvx = CrtRand() % (facing == 1 ? 4 : 3);
    CrtSrand(11);
    emitter_.EmitEnchantParticles(instance_, 1);
    const std::vector<Particle> emitted = Emitted();
    ASSERT_EQ(emitted.size(), 1u) << int(facing);
    const Particle& p = emitted[0];
    int32_t ax = 0;
    int32_t ay = 0;
    Anchor(box, ax, ay);
    const float x0 = static_cast<float>(ax + rx);
    const float y0 = static_cast<float>(ay + ry);
    EXPECT_EQ(p.x, facing == 1 ? x0 + 5.0f : x0 - 5.0f);
    EXPECT_EQ(p.vx, facing == 1 ? rvx + 100.0f : rvx - 100.0f);
    EXPECT_EQ(p.y, y0 - 3.0f);
    EXPECT_EQ(p.vy, 50.0f);
    EXPECT_EQ(p.red, 200.0f);
    // Base 10 and range 7 give 10 to 16. Only the bounds are checked, so the test does not depend
    // on which draw the colour uses.
    EXPECT_GE(p.green, 10.0f);
    EXPECT_LT(p.green, 17.0f);
    EXPECT_EQ(p.blue, 255.0f);
  }
}

// One box and a count of 3 must give three groups of one particle, not one group of three.
TEST_F(EnchantParticlesTest, EachCountEmitsOneGroupWithTheRecordsArguments) {
  EnchantEffectRecords = {
      RecordBuilder(3, 0, 20).F32(61, 0.25f).F32(65, 0.5f).F32(69, 0.05f).F32(53, -2.0f).Build()};
  Boxes({{0, 10, 0, 10}});
  emitter_.EmitEnchantParticles(instance_, 3);
  CList<tagPARTICLELIST*>& list = Manager().Layer(0);
  list.ResetCursor();
  int groups = 0;
  while (tagPARTICLELIST* g = list.GetNext()) {
    ++groups;
    EXPECT_EQ(g->count, 1);
    EXPECT_EQ(g->timeStep, 0.25f);
    EXPECT_EQ(g->gravity, 0.5f);
    EXPECT_EQ(g->drag, 0.05f);
    EXPECT_EQ(g->particles[0].fading, 1);
    EXPECT_EQ(g->particles[0].alphaStep, -2.0f);
  }
  EXPECT_EQ(groups, 3);
  EXPECT_EQ(Manager().GroupCount(1) + Manager().GroupCount(2), 0);
}

TEST(EnchantEffectKindTest, TheBytesChooseTheKind) {
  struct Case {
    uint8_t e0, e1, e2, e3, e4;
    int32_t kind;
  };
  // The fifth byte wins over the rest, as 1,2,1,1,1 gives 2. With it at 0, 1,1,1,0,0 gives 3
  // although the third byte is set, and 0,2,0,1,0 falls through to 4.
  const Case cases[] = {
      {0, 0, 0, 0, 1, 2}, {1, 2, 1, 1, 1, 2}, {0, 2, 1, 0, 0, 1}, {0, 0, 1, 1, 0, 1},
      {1, 1, 1, 0, 0, 3}, {0, 2, 0, 1, 0, 4}, {0, 0, 0, 0, 0, 4}, {3, 0, 0, 0, 0, 3},
  };
  for (const Case& c : cases) {
    CSpriteInstance instance;
    const uint8_t bytes[] = {c.e0, c.e1, c.e2, c.e3, c.e4};
    for (int i = 0; i < 5; ++i) instance.SetEnchantByte(i, bytes[i]);
    EXPECT_EQ(EnchantEffectKind(instance), c.kind)
        << int(c.e0) << int(c.e1) << int(c.e2) << int(c.e3) << int(c.e4);
  }
}

TEST_F(EnchantParticlesTest, GameMastersSwitchTheEffectWithTheKeypad) {
  // The ranges include level 7, so the kind alone selects the record, and its red value names the
  // kind that was used.
  EnchantEffectRecords = {RecordBuilder(1, 0, 20).U16(43, 1).Build(),
                          RecordBuilder(3, 0, 20).U16(43, 3).Build(),
                          RecordBuilder(4, 0, 20).U16(43, 4).Build()};
  Boxes({{0, 10, 0, 10}});
  instance_.SetEnchantFlag(0);
  instance_.SetPartFlags(2, 0);
  cInputLayer layer(false);
  cInputLayer* input = &layer;
  input->PressKey(DIK_NUMPAD1);
  emitter_.EmitEnchantParticles(instance_, 1);  // not a game master: kind 4
  AccountLevel = 1;
  emitter_.EmitEnchantParticles(instance_, 1);  // e2 = 1 with e1 = 2: kind 1
  // The first key is let go before the second is pressed, so that just one switch is held during
  // an emission.
  input->ReleaseKey(DIK_NUMPAD1);
  input->PressKey(DIK_NUMPAD2);
  emitter_.EmitEnchantParticles(instance_, 1);  // e2 = 0, e0 = 1: kind 3
  input->ReleaseKey(DIK_NUMPAD2);
  std::vector<float> reds;
  for (const Particle& p : Emitted()) reds.push_back(p.red);
  EXPECT_EQ(reds, (std::vector<float>{4.0f, 1.0f, 3.0f}));
}

}  // namespace
}  // namespace vaelmoor
