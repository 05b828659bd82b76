/*
 * Checks what a player's DrawAvatar draws and where, by letting the sprites record their draws in
 * lists that are compared after each call. The lists keep growing from draw to draw, so a test
 * clears them between steps. The base fixture holds a body and one small sprite shared by two
 * pieces, and a derived one adds the ground marks. One test without a fixture covers the weapon
 * lookup in the player pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/special_costume_port_fake.h"

namespace vaelmoor::test {
namespace {

// 32 motions of five frames whose one sub-part carries the depth code.
std::unique_ptr<jMotionSet> CodedSet(int16_t code) {
  // 32 motions of five frames cover the highest numbers used by the tests, motion 31 and frame 3.
  MotionFrame f = Frame(2);
  f.pass0 = code;
  std::vector<MotionSpec> specs(32, MotionSpec{u"m", std::vector<MotionFrame>(5, f)});
  return MakeMotionSet(specs);
}

// A shown player with a 40 x 60 body at (200, 150) and a hair accessory at code 15 and a soul
// weapon at code -2 whose draws are recorded apart from the body's.
class PlayerDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTestClock(50000, LocalTime{});
    player_.sprite = body_.get();
    player_.motionSet = bodyMotions_.get();
    // Both flags come before the layer setters below: a layer given to a player that is not ready
    // stays disabled and is not drawn.
    player_.inUse = 1;
    player_.active = 1;
    player_.SetAction(0);
    player_.SetPos(200.0, 150.0);
    player_.SetHairAccessoryLayer(piece_.get(), accessoryMotions_.get());
    player_.SetSoulWeaponPart(piece_.get(), soulWeaponMotions_.get());
  }
  void TearDown() override {
    ClearTestClock();
    ResetObjectsState();
  }

  static constexpr Rect kView{0, 0, 800, 600};
  ObjectStagePortFake stage_;
  // The order of these members matters: sprites record into the lists and the player holds bare
  // pointers to sprites and motions, so destruction in reverse order removes each user before what
  // it uses.
  std::vector<DrawCall> bodyCalls_;
  std::vector<DrawCall> pieceCalls_;
  std::unique_ptr<jSprite> body_ = MakeSprite({{40, 60}}, &bodyCalls_);
  std::unique_ptr<jSprite> piece_ = MakeSprite({{10, 10}}, &pieceCalls_);
  std::unique_ptr<jMotionSet> bodyMotions_ = CodedSet(0);
  std::unique_ptr<jMotionSet> accessoryMotions_ = CodedSet(15);
  std::unique_ptr<jMotionSet> soulWeaponMotions_ = CodedSet(-2);
  jObject_Player player_;
};

TEST_F(PlayerDrawTest, BodyIsDrawnAtItsPositionAndTheLungeNeverOutlivesTheDraw) {
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  ASSERT_EQ(bodyCalls_.size(), 1u);
  // The 40 x 60 image is centred on the position, so half its size is taken off, giving 180 and
  // 120.
  EXPECT_EQ(bodyCalls_[0].x, 200 - 20);
  EXPECT_EQ(bodyCalls_[0].y, 150 - 30);

  bodyCalls_.clear();
  player_.m_skillId = 31406;
  player_.SetAction(12);
  player_.SetFrame(3);
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  ASSERT_EQ(bodyCalls_.size(), 1u);
  // Skill 31406 in frame 3 of motion 12 draws the body 10 further left, at 190, and the player's
  // own x must read 200 again after the call.
  EXPECT_EQ(bodyCalls_[0].x, 190 - 20);
  EXPECT_EQ(player_.x, 200.0);

  bodyCalls_.clear();
  // The skill, motion and frame of the lunge are still set, so this shows that the early end
  // leaves the position unchanged too.
  player_.SetPos(5000.0, 150.0);  // off screen: the draw ends early
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_TRUE(bodyCalls_.empty());
  EXPECT_EQ(player_.x, 5000.0);
}

TEST_F(PlayerDrawTest, TheDrawSynchronisesTheLayersWithTheTint) {
  player_.SetDressLayer(piece_.get(), accessoryMotions_.get());
  player_.SetPos(300.0, 160.0);
  player_.SetAction(4);
  player_.DrawAvatar(kView, 0x80FFFFFFu, 1.0f, 0);
  const CSpriteInstance& dress = player_.Layer(jObject_Player::kDressLayer);
  EXPECT_EQ(dress.x(), 300.0);
  EXPECT_EQ(dress.motion(), 4);
  EXPECT_EQ(dress.colour, 0x80FFFFFFu);
  EXPECT_EQ(player_.Layer(jObject_Player::kWeaponLayer).colour, 0xFFFFFFFFu) << "its own rule";
  EXPECT_EQ(player_.Layer(jObject_Player::kWeaponAccLayer).colour, 0xFFFFFFFFu) << "its own rule";
}

TEST_F(PlayerDrawTest, AHatHidesTheHairAccessory) {
  CSpriteInstance& hair = player_.Layer(jObject_Player::kHairLayer);
  struct Case {
    uint32_t hairItem;
    size_t pieces;
  };
  // Outside soul form the soul weapon is not drawn, so the count is that of the accessory alone.
  for (const Case& c : {Case{9010001u, 1u}, Case{8610000u, 0u}, Case{8689999u, 0u}}) {
    pieceCalls_.clear();
    hair.value = c.hairItem;
    player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
    EXPECT_EQ(pieceCalls_.size(), c.pieces) << c.hairItem;
  }
}

TEST_F(PlayerDrawTest, SoulFormDrawsTheSoulPartsUnlessPlain) {
  // Accessory and soul weapon share one sprite and one list, so a count of 1 shows that just one
  // of them was drawn. The hidden flag does not hold back the soul weapon.
  player_.m_soulForm = 1;
  player_.m_soulPartsHidden = 1;
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_EQ(pieceCalls_.size(), 1u) << "the soul weapon at -2, not the accessory";
  EXPECT_EQ(bodyCalls_.size(), 1u);

  pieceCalls_.clear();
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 1);
  EXPECT_EQ(pieceCalls_.size(), 1u) << "plain: the accessory at 15, no soul weapon";

  pieceCalls_.clear();
  player_.m_soulForm = 0;
  player_.m_rideMode = 3;
  player_.m_transformKind = 6;
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_EQ(pieceCalls_.size(), 1u) << "transformed in ride mode 3: the normal layers";
}

TEST_F(PlayerDrawTest, ScaleIsStoredAndNoBodyFrameDrawsNothing) {
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 2.0f, 0);
  EXPECT_EQ(player_.scale, 2.0f);
  bodyCalls_.clear();
  pieceCalls_.clear();
  // The pieces still have their own sprite, yet without a body frame they are skipped as well.
  player_.sprite = nullptr;
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_TRUE(bodyCalls_.empty());
  EXPECT_TRUE(pieceCalls_.empty());
}

// The pulsing ground mark: a 30 x 10 image, its region draws recorded.
class PlayerGroundEffectTest : public PlayerDrawTest {
 protected:
  void SetUp() override {
    PlayerDrawTest::SetUp();
    // Each slot gets an object, but only A and C get a sprite, each with its own list, so the
    // lists show which mark was chosen.
    for (auto* slot :
         {&GroundMarkObjectA, &GroundMarkObjectB, &GroundMarkObjectC, &GroundMarkObjectD}) {
      *slot = std::make_unique<jObject>();
      (*slot)->inUse = 1;
      (*slot)->motionSet = bodyMotions_.get();
    }
    GroundMarkObjectA->sprite = markA_.get();
    GroundMarkObjectC->sprite = markC_.get();
  }
  std::vector<DrawCall> markACalls_;
  std::vector<DrawCall> markCCalls_;
  std::unique_ptr<jSprite> markA_ = MakeSprite({{30, 10}}, &markACalls_);
  std::unique_ptr<jSprite> markC_ = MakeSprite({{30, 10}}, &markCCalls_);
};

TEST_F(PlayerGroundEffectTest, PulseWidensTheMarkBySixteenAtItsPeak) {
  // 0 selects a mark and does not mean off; with the default value none is drawn. The width grows
  // by 16 over 56 steps and is back after 56 more: 30 + 16 * 28 / 56 = 38, then 46 at 56 and 30 at
  // 112.
  player_.m_groundMarkA = 0;
  for (auto [pulse, width] :
       {std::pair{0, 30}, std::pair{28, 38}, std::pair{56, 46}, std::pair{112, 30}}) {
    markACalls_.clear();
    player_.m_pulseCounter = static_cast<int8_t>(pulse);
    player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
    ASSERT_EQ(markACalls_.size(), 1u) << pulse;
    EXPECT_EQ(markACalls_[0].width, width) << pulse;
  }
}

TEST_F(PlayerGroundEffectTest, DefaultsDrawNoMarkAndThePlacedMarkComesFirst) {
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_TRUE(markACalls_.empty());
  EXPECT_TRUE(markCCalls_.empty());

  // Both marks are set and only C is drawn, so C takes the place of A.
  player_.m_groundMarkA = 0;
  player_.m_groundMarkC = 1;
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_TRUE(markACalls_.empty());
  EXPECT_EQ(markCCalls_.size(), 1u);
  EXPECT_EQ(GroundMarkObjectC->x, 200.0);

  markCCalls_.clear();
  stage_.look_change = true;
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_TRUE(markCCalls_.empty()) << "the look change hides it";
  stage_.look_change = false;
  player_.m_soulForm = 1;
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_TRUE(markCCalls_.empty()) << "none in soul form";
}

TEST_F(PlayerDrawTest, AttachedEffectsAreHungAboveTheBody) {
  player_.direction = -1;
  player_.m_attachedEffectA = std::make_unique<jObject_Effect>();
  player_.m_attachedEffectA->typeId = 6000001;
  player_.m_attachedEffectB = std::make_unique<jObject_Effect>();
  player_.m_attachedEffectB->typeId = 2106;  // listed
  player_.m_attachedEffectC = std::make_unique<jObject_Effect>();
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  // Offsets are from the player at (200, 150) with direction -1: A hangs 43 to the left and 62 up,
  // B with its listed type stays level and C is 40 up.
  EXPECT_EQ(player_.m_attachedEffectA->x, 200.0 - 43.0);
  EXPECT_EQ(player_.m_attachedEffectA->y, 150.0 - 62.0);
  EXPECT_EQ(player_.m_attachedEffectB->y, 150.0);
  EXPECT_EQ(player_.m_attachedEffectC->y, 150.0 - 40.0);
  player_.m_soulForm = 1;
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_EQ(player_.m_attachedEffectB->y, 150.0 - 60.0);
  EXPECT_EQ(player_.m_attachedEffectC->y, 150.0 - 110.0);
  // Both types change before the next draw, still in soul form: B is level again, C is 60 up
  // instead of 110, and A is no longer moved sideways.
  player_.m_attachedEffectB->typeId = 9;
  player_.m_attachedEffectA->typeId = 7000000;
  player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_EQ(player_.m_attachedEffectB->y, 150.0);
  EXPECT_EQ(player_.m_attachedEffectC->y, 150.0 - 60.0);
  EXPECT_EQ(player_.m_attachedEffectA->x, 200.0);
}

TEST_F(PlayerDrawTest, BowMotionsShowTheArrowOfTheWeaponClass) {
  constexpr int32_t kArrows = 40;
  // The list gets its full size at once and must not grow, since each image keeps a pointer to its
  // own element.
  std::vector<std::vector<DrawCall>> drawn(kArrows);  // one record per arrow frame
  auto arrows = std::make_unique<jSprite>();
  arrows->frameCount = kArrows;
  arrows->frames = std::make_unique<jSpriteFrame[]>(kArrows);
  for (int32_t i = 0; i < kArrows; ++i) {
    auto image = std::make_unique<RecordingImage>(&drawn[static_cast<size_t>(i)]);
    image->width = image->displayWidth = 4;
    image->height = image->displayHeight = 2;
    arrows->frames[i].image = std::move(image);
  }
  ArrowSprite = arrows.get();
  struct Case {
    int32_t weaponClass;
    int32_t motion;
    int32_t frame;
    int32_t arrowFrame;  // -1: none
  };
  // Class 1130 shows an arrow in frame 1 of motion 30, but none in frame 0 or in motion 31.
  // Classes 1100 and 20000 show none even where 1130 does.
  const Case cases[] = {{1130, 30, 1, 9},  {1182, 29, 2, 25}, {10005, 30, 3, 36},
                        {1196, 30, 1, 27}, {1170, 30, 1, 19}, {1130, 30, 0, -1},
                        {1130, 31, 1, -1}, {1100, 30, 1, -1}, {20000, 30, 1, -1}};
  for (const Case& c : cases) {
    for (auto& calls : drawn) calls.clear();
    player_.m_weaponClass = c.weaponClass;
    player_.SetAction(c.motion);
    player_.SetFrame(c.frame);
    player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
    // shown keeps only the last frame that was drawn, so the check on the total is what rules out
    // a second arrow.
    int32_t shown = -1;
    size_t total = 0;
    for (int32_t i = 0; i < kArrows; ++i) {
      total += drawn[static_cast<size_t>(i)].size();
      if (!drawn[static_cast<size_t>(i)].empty()) shown = i;
    }
    EXPECT_EQ(shown, c.arrowFrame) << c.weaponClass << " " << c.motion << " " << c.frame;
    EXPECT_LE(total, 1u);
  }
}

TEST(PlayerAccessoryWeaponTest, TheLastPoolEntryWithTheServerIdNamesTheWeapon) {
  // The player's own weapon layer is never set here; the answer comes from the pool entry that has
  // the same server id.
  ObjectPoolPortFake pools;
  jObject_Player player;
  player.SetServerId(7);
  EXPECT_FALSE(player.IsAccessoryWeaponKind()) << "no entry";
  (*pools.players)[3].SetServerId(7);
  (*pools.players)[3].Layer(jObject_Player::kWeaponLayer).value = 8030001u;
  EXPECT_TRUE(player.IsAccessoryWeaponKind());
  (*pools.players)[9].SetServerId(7);
  (*pools.players)[9].Layer(jObject_Player::kWeaponLayer).value = 8010001u;
  EXPECT_FALSE(player.IsAccessoryWeaponKind()) << "the last entry holds";
  // The accepted ids are not one unbroken range: 18039605 and 18040000 count, while 18039606
  // between them does not.
  for (uint32_t item : {8049999u, 18030011u, 18039605u, 18040000u}) {
    (*pools.players)[9].Layer(jObject_Player::kWeaponLayer).value = item;
    EXPECT_TRUE(player.IsAccessoryWeaponKind()) << item;
  }
  (*pools.players)[9].Layer(jObject_Player::kWeaponLayer).value = 18039606u;
  EXPECT_FALSE(player.IsAccessoryWeaponKind());
}

TEST_F(PlayerDrawTest, ALayerSetBeforeThePlayerIsReadyIsNotDrawn) {
  // This player lacks the inUse and active flags that the fixture sets on player_, which is not
  // drawn here and so adds nothing to the lists.
  jObject_Player waiting;
  waiting.sprite = body_.get();
  waiting.motionSet = bodyMotions_.get();
  waiting.SetAction(0);
  waiting.SetPos(200.0, 150.0);
  waiting.SetHairAccessoryLayer(piece_.get(), accessoryMotions_.get());  // not ready: disabled
  waiting.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_EQ(bodyCalls_.size(), 1u);
  EXPECT_TRUE(pieceCalls_.empty());
}

TEST_F(PlayerDrawTest, OnlyASpecialCostumeMantleSpinsWithTheFrameCounter) {
  SpecialCostumePortFake costumes;
  costumes.items = {8493501};
  // The mantle gets its own list because the hair accessory is drawn too and would add to
  // pieceCalls_.
  std::vector<DrawCall> mantleCalls;
  std::unique_ptr<jSprite> mantle = MakeSprite({{10, 10}}, &mantleCalls);
  std::unique_ptr<jMotionSet> back = CodedSet(-10);
  player_.SetMantleLayer(mantle.get(), back.get());
  CSpriteInstance& layer = player_.Layer(jObject_Player::kMantleLayer);
  struct Case {
    uint32_t item;
    int32_t counter;
    float angle;
  };
  // The angles fit the counter modulo 360 plus 1: 100 gives 101, and 719 leaves 359 and gives 360,
  // not 0. The item missing from the costume list stays at 0.
  for (const Case& c : {Case{8493501u, 100, 101.0f}, Case{8493501u, 719, 0.0f + 360.0f},
                        Case{8410001u, 100, 0.0f}}) {
    mantleCalls.clear();
    layer.value = c.item;
    UpdateFrameCounter = c.counter;
    player_.DrawAvatar(kView, 0xFFFFFFFFu, 1.0f, 0);
    ASSERT_EQ(mantleCalls.size(), 1u) << c.item;
    EXPECT_FLOAT_EQ(mantleCalls[0].angle, c.angle) << c.item << " at " << c.counter;
  }
  // The counter is a global, so it is set back for the tests that follow.
  UpdateFrameCounter = 0;
}

}  // namespace
}  // namespace vaelmoor::test
