/*
 * Steps the soul change of CVaelmoor_Musa frame by frame and checks what it draws, sends, emits
 * and frees. The change is a state number: 0 gathers, 1 closes the curtains, 3 waits to send the
 * request, 4 waits for the change object, 5 opens the curtains and -1 is rest. UpdateSoulState
 * moves 0 to 1, 1 to 3, 3 to 4 and 5 to -1, while StepSoulObjects leads out of 4. Tests set a
 * state directly and step from there. Globals such as SoulCurtainSprite and SoulSummonActive are
 * shared with the player code. Further fixtures cover body particles and the appearance lookup.
 */
#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "counted_effect.h"
#include "my_player_test_support.h"
#include "resources/effect_group.h"
#include "resources/effect_resources.h"
#include "support/object_map_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/sprite_particles_fake.h"

namespace vaelmoor::test {
namespace {

// The soul-warrior change as the own player runs it: the curtain sprite's halves are `width`
// pixels wide, the scene's own player has the change's target id.
class SoulChangeTest : public MyPlayerTest {
 protected:
  // The global is a raw pointer to the sprite that curtain_ owns, so it must be set again whenever
  // a new sprite replaces the old one.
  void UseCurtain(uint16_t width) {
    curtain_ = MakeSprite({{width, 600}, {width, 600}}, &calls_);
    SoulCurtainSprite = curtain_.get();
  }
  // Meets both conditions for going on: the scene has an own player, and its server id equals the
  // id the change waits for.
  void TargetOwnPlayer() {
    pools_.has_my_player = true;
    pools_.my_player.SetServerId(42);
    player_.m_soulTargetId = 42;
  }

  // Declared before curtain_ and so destroyed after it: the sprite's images hold a pointer to this
  // log.
  std::vector<DrawCall> calls_;
  std::unique_ptr<jSprite> curtain_;
};

// The width is compared before the 60 is added. With width 310, an offset of 300 is still short
// and becomes 360; only the next frame sets it to 310. With width 300 the fifth step lands on the
// width and stays there.
TEST_F(SoulChangeTest, TheCurtainsCloseSixtyPixelsAFrameUpToTheirWidth) {
  struct Case {
    uint16_t width;
    std::vector<int32_t> offsets;
  };
  const Case cases[] = {{300, {60, 120, 180, 240, 300, 300, 300}},
                        {310, {60, 120, 180, 240, 300, 360, 310, 310}}};
  for (const Case& c : cases) {
    UseCurtain(c.width);
    // State, frame count and offset start afresh for each case; an offset left at 300 would spoil
    // the second series.
    player_.m_soulState = 1;
    player_.m_soulFrames = 0;
    player_.m_curtainOffset = 0;
    std::vector<int32_t> seen;
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      player_.UpdateSoulState();
      seen.push_back(player_.m_curtainOffset);
    }
    EXPECT_EQ(seen, c.offsets) << c.width;
  }
}

// The curtain's frame gives the width to close up to. With none, whether the sprite or only its
// frames are absent, the offset must keep its 20.
TEST_F(SoulChangeTest, WithoutACurtainFrameTheOffsetStays) {
  player_.m_soulState = 1;
  player_.m_curtainOffset = 20;
  player_.UpdateSoulState();
  EXPECT_EQ(player_.m_curtainOffset, 20);
  curtain_ = std::make_unique<jSprite>();  // a sprite without frames
  SoulCurtainSprite = curtain_.get();
  player_.UpdateSoulState();
  EXPECT_EQ(player_.m_curtainOffset, 20);
}

// Counts the calls instead of emitting, so the test needs no body sprite or collision boxes and no
// random draw can sway the result.
class CountingMusa : public CVaelmoor_Musa {
 public:
  void EmitSoulParticles() override { ++emitted; }
  int emitted = 0;
};

TEST_F(SoulChangeTest, TheChangeGathersThenClosesForFortyFramesAndShowsItsObject) {
  UseCurtain(300);
  CountingMusa musa;
  musa.Reset();
  int deletions = 0;
  musa.m_soulEffectA = std::make_unique<CountedEffect>(&deletions);
  musa.m_soulValue = 3.0f;
  musa.m_soulValue2 = 4;
  musa.m_soulState = 0;
  // Gathering takes ten updates: nine leave state 0, the tenth enters state 1 with the frame count
  // at 0.
  for (int i = 0; i < 9; ++i) musa.UpdateSoulState();
  EXPECT_EQ(musa.m_soulState, 0);
  musa.UpdateSoulState();
  EXPECT_EQ(musa.m_soulState, 1);
  EXPECT_EQ(musa.m_soulFrames, 0);

  // The 300 pixel curtain is shut after five frames, yet state 1 lasts its full 40. The object
  // therefore stays hidden through 39 updates and is shown by the fortieth.
  for (int i = 0; i < 39; ++i) musa.UpdateSoulState();
  EXPECT_EQ(musa.m_soulState, 1);
  EXPECT_EQ(musa.m_soulEffectA->active, 0);
  musa.UpdateSoulState();
  // 50 updates have run, but the count is 40, the number spent in state 1.
  EXPECT_EQ(musa.emitted, 40);
  EXPECT_EQ(musa.m_soulState, 3);
  EXPECT_EQ(musa.m_soulEffectA->active, 1);
  EXPECT_EQ(musa.m_soulFrames, 0);
  EXPECT_EQ(musa.m_soulValue, 0.0f);
  EXPECT_EQ(musa.m_soulValue2, 0);
  EXPECT_EQ(musa.m_curtainOffset, 300);
  EXPECT_EQ(deletions, 0);
}

TEST_F(SoulChangeTest, TheRequestGoesOnceAndOnlyForTheOwnPlayer) {
  // Four different bytes make the byte order visible: the serial appears in the packet as 04 03 02
  // 01, low byte first, from offset 8.
  SendSerial = 0x01020304u;
  player_.m_soulState = 3;
  player_.m_soulTargetId = 42;
  player_.UpdateSoulState();  // no own player in the scene: it waits
  EXPECT_EQ(player_.m_soulState, 3);
  pools_.has_my_player = true;
  pools_.my_player.SetServerId(41);
  player_.UpdateSoulState();  // another id: it waits
  EXPECT_TRUE(sent_.sent.empty());

  TargetOwnPlayer();
  // The first update sends and enters state 4; the second finds state 4 and must not send again.
  player_.UpdateSoulState();
  player_.UpdateSoulState();
  ASSERT_EQ(sent_.sent.size(), 1u);
  EXPECT_EQ(sent_.sent[0].to, 'f');
  const std::vector<uint8_t> expected = {0x05, 0x01, 0x60, 0x02, 0x10, 0x00, 0x75, 0x03,
                                         0x04, 0x03, 0x02, 0x01, 0x02, 0x00, 0x00, 0x00};
  EXPECT_EQ(sent_.sent[0].bytes, expected);
  EXPECT_EQ(player_.m_soulState, 4);
}

// Opening mirrors the closing: the offset may overshoot for one frame and is corrected on the
// next, here from -30 to 0.
TEST_F(SoulChangeTest, TheCurtainsOpenFiftyPixelsAFrameAndThePauseBegins) {
  UseCurtain(300);
  player_.m_soulState = 5;
  player_.m_curtainOffset = 120;
  player_.UpdateSoulState();  // no own player with the target id: nothing moves
  EXPECT_EQ(player_.m_curtainOffset, 120);

  TargetOwnPlayer();
  SoulSummonActive = 1;
  std::vector<int32_t> seen;
  for (int i = 0; i < 4; ++i) {
    player_.UpdateSoulState();
    seen.push_back(player_.m_curtainOffset);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{70, 20, -30, 0}));
  // Ten more updates after the offset reached 0 still belong to state 5. The eleventh ends the
  // change, starts the cooldown and clears SoulSummonActive.
  for (int i = 4; i < 14; ++i) player_.UpdateSoulState();
  EXPECT_EQ(player_.m_soulState, 5);
  player_.UpdateSoulState();
  EXPECT_EQ(player_.m_soulState, -1);
  EXPECT_EQ(player_.m_soulCooldown, CVaelmoor_Musa::kCooldownFrames);
  EXPECT_EQ(SoulSummonActive, 0);

  // The second step finds 0 and must leave it there rather than go negative.
  player_.m_soulCooldown = 1;
  player_.StepSoulCooldown();
  player_.StepSoulCooldown();
  EXPECT_EQ(player_.m_soulCooldown, 0);
}

TEST_F(SoulChangeTest, TheCurtainIsDrawnOnlyWhileTheChangeCoversTheScreen) {
  UseCurtain(300);
  player_.m_curtainOffset = 120;
  // Neighbours of the covering states: at rest, gathering, and the values 2 and 6 must draw
  // nothing even though the offset is 120.
  for (int32_t state : {-1, 0, 2, 6}) {
    player_.m_soulState = state;
    player_.DrawSoulCurtain();
  }
  EXPECT_TRUE(calls_.empty());
  player_.m_soulState = 4;
  player_.DrawSoulCurtain();
  ASSERT_EQ(calls_.size(), 2u);
  // The left half slides in from outside the screen: at x = 120 - 300 = -180 its right edge stands
  // at 120. The right half starts 120 pixels before the screen's right edge.
  EXPECT_EQ(calls_[0].x, 120 - 300);
  EXPECT_EQ(calls_[0].y, 0);
  EXPECT_EQ(calls_[1].x, GetScreenWidth() - 120);
}

TEST_F(SoulChangeTest, PartsAndIdsOfTheSoulWarrior) {
  // Kinds 66 to 72 map to the soul layers. Addresses are compared, so GetPart must hand out the
  // layer itself and not a copy.
  const std::pair<int32_t, CVaelmoor_Musa::SoulPart> parts[] = {
      {66, CVaelmoor_Musa::kSoulWeapon}, {67, CVaelmoor_Musa::kSoulDress},
      {68, CVaelmoor_Musa::kSoulMantle}, {69, CVaelmoor_Musa::kSoulHair},
      {70, CVaelmoor_Musa::kSoulEye},    {71, CVaelmoor_Musa::kSoulFace},
      {72, CVaelmoor_Musa::kSoulHair2}};
  for (const auto& [kind, part] : parts)
    EXPECT_EQ(player_.GetPart(kind), &player_.SoulPartLayer(part));
  // 65 and 73 lie just outside the range on either side.
  for (int32_t kind : {65, 73, 74, 0}) EXPECT_EQ(player_.GetPart(kind), nullptr) << kind;

  // 3047 and 3048 pin an upper edge; the other ids are samples inside or outside their ranges.
  EXPECT_FALSE(CVaelmoor_Musa::IsMusaSkillId(2018));
  EXPECT_TRUE(CVaelmoor_Musa::IsMusaSkillId(3047));
  EXPECT_TRUE(CVaelmoor_Musa::IsMusaSkillId(2010));
  EXPECT_FALSE(CVaelmoor_Musa::IsMusaSkillId(3048));
  EXPECT_FALSE(CVaelmoor_Musa::IsMusaBodyId(1074));
  EXPECT_TRUE(CVaelmoor_Musa::IsMusaBodyId(1078));
  EXPECT_TRUE(CVaelmoor_Musa::IsMusaRangeId(1600));
  EXPECT_FALSE(CVaelmoor_Musa::IsMusaRangeId(1701));
}

TEST_F(SoulChangeTest, ResetPutsTheSoulBlockBackAndFreesItsObjectsOnce) {
  int deletions = 0;
  player_.m_soulEffectA = std::make_unique<CountedEffect>(&deletions);
  player_.m_soulEffectB = std::make_unique<CountedEffect>(&deletions);
  // Values away from rest, so that the checks below can tell a reset field from an untouched one.
  player_.m_soulForm = 1;
  player_.m_soulState = 4;
  player_.m_soulLevel = 12;
  player_.m_soulCooldown = 9;
  player_.m_curtainOffset = 60;
  player_.m_nBonusSkillId = 5;
  player_.m_nSpellValueB = 3;
  player_.SoulPartLayer(CVaelmoor_Musa::kSoulHair).b0 = 1;
  player_.Reset();
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(player_.m_soulForm, 0);
  EXPECT_EQ(player_.m_soulState, -1);
  EXPECT_EQ(player_.m_soulLevel, -1);
  EXPECT_EQ(player_.m_soulCooldown, 0);
  EXPECT_EQ(player_.m_curtainOffset, 0);
  EXPECT_EQ(player_.m_soulAlpha, 255);
  EXPECT_EQ(player_.m_soulTargetId, -1);
  EXPECT_EQ(player_.m_nBonusSkillId, -1);
  EXPECT_EQ(player_.m_nSpellValueB, -1);
  EXPECT_EQ(player_.SoulPartLayer(CVaelmoor_Musa::kSoulHair).b0, 0);
  // The first Reset has already freed both objects, so a second one must find nothing left to
  // delete and the count stays 2.
  player_.Reset();
  EXPECT_EQ(deletions, 2);
}

// The change's object of one frame that does not loop.
std::unique_ptr<CountedEffect> ChangeObject(int* deletions, jMotionSet* motions, int32_t type) {
  auto object = std::make_unique<CountedEffect>(deletions);
  // The motion set stays owned by the caller and has to outlive the object. It is assigned before
  // the motion is chosen and its frame delay loaded.
  object->motionSet = motions;
  object->inUse = 1;
  object->SetLoop(0);
  object->SetMotion(0);
  object->LoadFrameDelay();
  object->typeId = type;
  return object;
}

TEST_F(SoulChangeTest, TheChangeObjectEndsTheChangeWhenItsAnimationHasRunOut) {
  const std::unique_ptr<jMotionSet> once = MakeMotionSet({{u"once", {Frame(1)}}});
  struct Case {
    int32_t type;
    int32_t state;
    uint8_t sequence;
  };
  // Type 1 goes on to state 5 with SoulSummonActive set, so the curtains open next. Type 2 goes
  // straight to rest and leaves the flag at 0.
  for (const Case& c : {Case{1, 5, 1}, Case{2, -1, 0}}) {
    int deletions = 0;
    SoulSummonActive = 0;
    player_.m_soulState = 4;
    player_.m_soulEffectA = ChangeObject(&deletions, once.get(), c.type);
    player_.StepSoulObjects();  // not shown yet: it waits for the curtains
    EXPECT_EQ(deletions, 0);
    player_.m_soulEffectA->active = 1;
    // The loop stops as soon as the object is gone, so the test asks for an end within three steps
    // and not for an exact frame.
    for (int i = 0; i < 3 && player_.m_soulEffectA != nullptr; ++i) player_.StepSoulObjects();
    EXPECT_EQ(deletions, 1) << c.type;
    EXPECT_EQ(player_.m_soulEffectA, nullptr);
    EXPECT_EQ(player_.m_soulState, c.state) << c.type;
    EXPECT_EQ(SoulSummonActive, c.sequence) << c.type;
  }

  // The soul weapon's effect runs in soul form and goes once it is no longer in use.
  int deletions = 0;
  player_.m_soulForm = 1;
  player_.m_soulEffectB = std::make_unique<CountedEffect>(&deletions);
  player_.m_soulEffectB->inUse = 1;
  player_.StepSoulObjects();
  EXPECT_EQ(deletions, 0);
  player_.m_soulEffectB->inUse = 0;
  player_.StepSoulObjects();
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(player_.m_soulEffectB, nullptr);
}

// A soul part copies the body's motion, frame and direction only if its b0 is set and m_soulForm
// is on; each condition is tried on its own.
TEST_F(SoulChangeTest, SoulPartsFollowTheBodyOnlyWhenSetAndInSoulForm) {
  const std::unique_ptr<jMotionSet> parts = MakeUniformMotionSet(32);
  player_.active = 1;
  player_.SetPos(100.0, 80.0);
  // The sprite may be null here because only the motion state is compared, never a drawing.
  player_.SetAvatarPart(CVaelmoor_Musa::kSoulDress, nullptr, parts.get());
  CSpriteInstance& dress = player_.SoulPartLayer(CVaelmoor_Musa::kSoulDress);
  EXPECT_EQ(dress.b0, 1);
  player_.SetDirection(-1);
  player_.SetAction(3);
  EXPECT_EQ(dress.motion(), 0);  // not in soul form: the action leaves the parts alone
  player_.m_soulForm = 1;
  player_.SetAction(4);
  player_.SetFrame(1);
  // The direction was set before soul form began, so the part has to pick it up now together with
  // motion 4 and frame 1.
  player_.SyncAvatarPart(CVaelmoor_Musa::kSoulDress);
  EXPECT_EQ(dress.motion(), 4);
  EXPECT_EQ(dress.frame(), 1);
  EXPECT_EQ(dress.direction, -1);
  EXPECT_EQ(player_.SoulPartLayer(CVaelmoor_Musa::kSoulEye).motion(), 0);  // never set
  player_.ResetAvatarPart(CVaelmoor_Musa::kSoulDress);
  EXPECT_EQ(dress.b0, 0);
}

// A body frame 40 x 60 whose collision boxes are given, on a map view at camera (100, 50).
class BodyParticlesTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    sprite_ = MakeSprite({{40, 60}}, &calls_);
    player_.sprite = sprite_.get();
    player_.SetPos(300.0, 200.0);
    map_.view = Rect{100, 50, 900, 650};
    auto own = std::make_unique<SpriteParticlesFake>();
    // Ownership moves to the player on the next line; this raw pointer keeps the fake readable and
    // is valid while m_particles holds it.
    own_ = own.get();
    player_.m_particles = std::move(own);
  }
  SpriteParticlesFake* own_ = nullptr;
  // A box is given as left, right, top, bottom in frame pixels. Each call replaces the boxes of
  // the single frame.
  void Boxes(std::initializer_list<CollisionBox> boxes) {
    jSpriteFrame& frame = sprite_->frames[0];
    frame.boxCount = static_cast<int32_t>(boxes.size());
    frame.boxes = std::make_unique<CollisionBox[]>(boxes.size());
    int32_t i = 0;
    for (const CollisionBox& b : boxes) frame.boxes[i++] = b;
  }
  std::vector<DrawCall> calls_;
  std::unique_ptr<jSprite> sprite_;
  ObjectMapPortFake map_;
  ParticleEmitPortFake particles_;
};

// Only the changes from mode 0 to 1 or 5 emit. The second of the three boxes is skipped, so 20 and
// 30 particles come from two boxes, ten or fifteen each if shared evenly.
TEST_F(BodyParticlesTest, RideModeBurstsComeFromEveryBoxButTheSecondUnderTheOldMode) {
  Boxes({{0, 30, 0, 70}, {0, 30, 0, 70}, {5, 25, 0, 60}});
  struct Case {
    uint8_t before;
    uint8_t mode;
    size_t emitted;
    float scale;
  };
  const Case cases[] = {
      {0, 1, 20, 2.4f}, {0, 5, 30, 3.0f}, {3, 5, 0, 0.0f}, {0, 2, 0, 0.0f}, {1, 0, 0, 0.0f}};
  for (const Case& c : cases) {
    own_->emissions.clear();
    // Written directly, since going through SetRideMode could itself emit a burst.
    player_.m_nModeCode = c.before;
    player_.SetRideMode(c.mode);
    EXPECT_EQ(player_.m_nModeCode, c.mode);
    ASSERT_EQ(own_->emissions.size(), c.emitted) << int(c.before) << "->" << int(c.mode);
    for (const auto& e : own_->emissions) {
      EXPECT_EQ(e.kind, 1021);
      EXPECT_EQ(e.gravity, -1.0f);
      EXPECT_EQ(e.scale, c.scale);
    }
  }
  EXPECT_TRUE(particles_.emissions.empty()) << "the character's own particles, not the scene's";
}

// The sparkles are placed relative to the body, so they move with it.
TEST_F(BodyParticlesTest, SparklesLieInsideTheirBoxRelativeToTheBody) {
  Boxes({{10, 40, 0, 80}});  // one box: 20 px of width and 30 of height to pick from
  Rect screen;
  // The draw box is relative to the view. Adding the view's corner gives map coordinates, and
  // subtracting the body position (300, 200) gives the offsets that the particles carry.
  ASSERT_TRUE(player_.GetDrawBox(map_.view, &screen));
  player_.EmitBodyParticles(1, 50, 2.0f);
  ASSERT_EQ(own_->emissions.size(), 50u);
  for (const auto& e : own_->emissions) {
    EXPECT_EQ(e.kind, 1020);
    EXPECT_EQ(e.gravity, -1.5f);
    const float left = static_cast<float>(map_.view.left + screen.left + 10) - 300.0f;
    // Vertically the range starts 55 pixels below the box top and spans 80 - 50 = 30; horizontally
    // it starts at the box's left edge and spans 30 - 10 = 20.
    const float top = static_cast<float>(map_.view.top + screen.top + 0 + 50 + 5) - 200.0f;
    EXPECT_GE(e.x, left);
    EXPECT_LT(e.x, left + 20.0f);
    EXPECT_GE(e.y, top);
    EXPECT_LT(e.y, top + 30.0f);
  }
  own_->emissions.clear();
  player_.EmitBodyParticles(2, 5, 2.0f);  // an unknown kind emits nothing
  // Kind 1 emitted above, so the missing map view alone must stop it now.
  map_.has_map_view = false;
  player_.EmitBodyParticles(1, 5, 2.0f);
  EXPECT_TRUE(own_->emissions.empty());
  EXPECT_TRUE(particles_.emissions.empty());
}

// The own particles follow the camera each frame, and the soul particles are the soul part's,
// placed relative to the body too.
TEST_F(BodyParticlesTest, TheOwnAndSoulParticlesStepWithTheViewAndSitAtTheBody) {
  Boxes({{10, 40, 0, 80}});
  // The view {100, 50, 900, 650} gives a size of 800 x 600 and the camera at its left top corner.
  player_.ProcessInView(map_.view);
  ASSERT_FALSE(own_->updates.empty());
  EXPECT_EQ(own_->updates.back().viewWidth, 800);
  EXPECT_EQ(own_->updates.back().viewHeight, 600);
  EXPECT_EQ(own_->updates.back().cameraX, 100);
  EXPECT_EQ(own_->updates.back().cameraY, 50);

  auto soul = std::make_unique<SpriteParticlesFake>();
  SpriteParticlesFake* soul_ = soul.get();
  player_.m_soulParticles = std::move(soul);
  Rect screen;
  ASSERT_TRUE(player_.GetDrawBox(map_.view, &screen));
  // Each call emits with a chance of one in four. If the draws are independent, 40 misses in a row
  // have a chance of about 1 in 100,000.
  for (int i = 0; i < 40; ++i) player_.EmitSoulParticles();
  ASSERT_FALSE(soul_->emissions.empty()) << "one in four of 40 tries";
  for (const auto& e : soul_->emissions) {
    EXPECT_EQ(e.kind, 1010);
    // Unlike the sparkles, soul particles use the box's full width of 30 and full height of 80,
    // with only the 5 pixel shift downwards.
    const float left = static_cast<float>(map_.view.left + screen.left + 10) - 300.0f;
    const float top = static_cast<float>(map_.view.top + screen.top) - 200.0f + 5.0f;
    EXPECT_GE(e.x, left);
    EXPECT_LT(e.x, left + 30.0f);
    EXPECT_GE(e.y, top);
    EXPECT_LT(e.y, top + 80.0f);
  }
  EXPECT_TRUE(particles_.emissions.empty());
  // Reset clears and re-enables the own particles but keeps the object, which is why own_ can
  // still be read.
  player_.Reset();
  EXPECT_GE(own_->clears, 1);
  EXPECT_GE(own_->enables, 1);
}

TEST_F(BodyParticlesTest, AnEffectValueIsScaledByItsOwnersWeapon) {
  MyCharacterId = 7;
  jObject_Player& other = (*pools_.players)[3];
  other.SetServerId(9);
  struct Case {
    int32_t owner;
    uint32_t weapon;
    int32_t value;
    int32_t scaled;
  };
  // In single precision 0.22 is slightly less, about 0.2199999988. So 50 gives 10.99999994 and is
  // cut to 10, and 100 gives 21.
  const Case cases[] = {
      {7, 0, 50, 10},          // the own character, not pooled: once by 0.22 (not 11)
      {7, 0, 100, 21},         //
      {9, 8020001, 100, 20},   // type 2
      {9, 8050000, 100, 20},   // type 5: 0.21 held in single precision
      {9, 8070001, 100, 18},   // type 7
      {9, 8010000, 100, 21},   // no type
      {11, 8020001, 100, 100}  // not found
  };
  for (const Case& c : cases) {
    // Set for each case, also when the owner is not player 9: id 11 must stay at 100 although a
    // typed weapon is in the pool.
    other.Layer(jObject_Player::kWeaponLayer).value = c.weapon;
    // Carries only an id, so the weapon has to come from the pooled player with that id and not
    // from this object.
    jObject owner;
    owner.SetServerId(c.owner);
    jObject* pointer = &owner;
    int32_t value = c.value;
    jObject_MyPlayer::ScaleEffectValue(&pointer, &value);
    EXPECT_EQ(value, c.scaled) << c.owner << " " << c.weapon;
  }
}

// Appearance group 77 (index 1) with two entries; id 500 is served by both.
class AppearanceTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    CreateEffectResources();
    EffectGroup group;
    auto entry = [](uint16_t kind, uint16_t sub, std::vector<uint32_t> ids) {
      auto e = std::make_unique<SpritePackEntry>();
      e->kind = kind;
      e->subKind = sub;
      e->ids = std::move(ids);
      return e;
    };
    // Order matters, because 500 is listed in this entry and the next. 0xFFFE read as a signed
    // 16-bit number is -2.
    group.spriteEntries.push_back(entry(0, 0xFFFE, {400, 500}));
    group.spriteEntries.push_back(entry(1, 7, {500, 600}));
    group.spriteEntries.push_back(entry(5, 3, {700}));
    ASSERT_TRUE(g_pEffectResources->SetGroup(77, std::move(group)));
  }
  void TearDown() override {
    // Also runs after the test that has already released the resources itself.
    ReleaseEffectResources();
    MyPlayerTest::TearDown();
  }
};

TEST_F(AppearanceTest, TheFirstEntryServingTheIdGivesTintAndValue) {
  struct Case {
    uint8_t group;
    int32_t id;
    bool found;
    uint32_t tint;
    int32_t value;
  };
  const Case cases[] = {
      {1, 500, true, 0xFF010101u, -2},  // the first entry wins; its value is signed
      {1, 600, true, 0xFFFFFFFFu, 7},   //
      {1, 700, true, 0xFFFFFFFFu, 3},   // an unknown tint is white
      {1, 800, false, 0, 0},            //
      {0, 500, false, 0, 0},            // another group holds nothing
      {3, 500, false, 0, 0},            // no such group
  };
  for (const Case& c : cases) {
    player_.m_nAppearanceGroup = c.group;
    player_.m_nAppearanceId = c.id;
    // Cleared first, so a failed lookup must leave both at 0 and no result of the previous case
    // can pass for a new one.
    player_.m_dwAppearanceTint = 0;
    player_.m_nAppearanceValue = 0;
    EXPECT_EQ(player_.LookUpAppearance(), c.found) << c.id << " in " << int(c.group);
    EXPECT_EQ(player_.m_dwAppearanceTint, c.tint) << c.id;
    EXPECT_EQ(player_.m_nAppearanceValue, c.value) << c.id;
  }
  ReleaseEffectResources();
  player_.m_nAppearanceGroup = 1;
  player_.m_nAppearanceId = 500;
  EXPECT_FALSE(player_.LookUpAppearance());  // without the packs
}

}  // namespace
}  // namespace vaelmoor::test
