/*
 * Checks how the player object owns its attached objects and how it keeps its equipment layers in
 * step with the body and draws them. The tests set the player's fields directly, call one
 * synchronise or draw method and compare the layer state or the recorded draw calls. The fixtures
 * build on each other: the draw fixture adds a recording body sprite, the aura fixture adds four
 * ground marks, and the look fixture loads a small see-through table from disk. Sprites and motion
 * sets reach the player as raw pointers, so the fixture or the test body keeps them alive while it
 * draws.
 */
#include <memory>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "counted_effect.h"
#include "my_player_test_support.h"
#include "objects/objects_state.h"
#include "platform/wide_text.h"
#include "support/cash_shop_port_fake.h"
#include "support/scratch_dir.h"
#include "support/special_costume_port_fake.h"
#include "tables/record_file_writer.h"
#include "tables/table_catalogue.h"

namespace vaelmoor::test {
namespace {

using MyPlayerLayersTest = MyPlayerTest;

// Adds one to the caller's counter when destroyed, so a test can tell a single deletion from a
// leak or a double delete. The counter is borrowed and has to outlive the object.
class CountedObject : public jObject {
 public:
  explicit CountedObject(int* deletions) : deletions_(deletions) {}
  ~CountedObject() override { ++*deletions_; }

 private:
  int* deletions_;
};

TEST_F(MyPlayerLayersTest, ResetDeletesTheOwnedObjectsExactlyOnce) {
  // Both counters sit outside the inner block because the player's destructor still writes to them
  // when the block ends.
  int effects = 0;
  int companions = 0;
  {
    jObject_MyPlayer player;
    player.m_attachedEffectA = std::make_unique<CountedEffect>(&effects);
    player.m_attachedEffectB = std::make_unique<CountedEffect>(&effects);
    player.m_attachedEffectC = std::make_unique<CountedEffect>(&effects);
    player.m_auraEffects.push_back(std::make_unique<CountedEffect>(&effects));
    player.m_auraEffects.push_back(std::make_unique<CountedEffect>(&effects));
    player.m_guildMark = std::make_unique<jDib16>();
    player.m_companion = std::make_unique<CountedObject>(&companions);
    player.Reset();
    // Three attached effects and two auras make 5 deletions.
    EXPECT_EQ(effects, 5);
    EXPECT_EQ(companions, 1);
    EXPECT_TRUE(player.m_auraEffects.empty());
    EXPECT_EQ(player.m_guildMark, nullptr);
    // A second Reset finds nothing left to delete, so both counts must stay put. A pointer left
    // behind by the first one would raise them here.
    player.Reset();
    EXPECT_EQ(effects, 5);
    EXPECT_EQ(companions, 1);

    player.m_attachedEffectB = std::make_unique<CountedEffect>(&effects);
    // Resets are over by now, so this deletion can only come from the call itself: 5 becomes 6.
    player.DeleteAttachedEffectB();
    EXPECT_EQ(effects, 6);
    player.DeleteAttachedEffectB();  // none attached: only the pointer stays null
    player.m_attachedEffectA = std::make_unique<CountedEffect>(&effects);
    // Only effect A is attached at this point, which makes the step from 6 to 7 its own deletion.
    player.ReleaseAttachment();
    EXPECT_EQ(effects, 7);
    // Left in place on purpose: no release call follows, so the count of 2 after the block proves
    // that the destructor frees the companion.
    player.m_companion = std::make_unique<CountedObject>(&companions);
  }
  EXPECT_EQ(effects, 7);
  EXPECT_EQ(companions, 2);  // the destructor took the last one
}

// The link is borrowed, which is why plain stack objects can stand in for the effects. Release
// clears the pointer in either case, but takes the effect out of use only when its type is 32201;
// type 1001 stays in use because it may belong to something else by then.
TEST_F(MyPlayerLayersTest, ReleaseLinkedEffectStopsOnlyItsOwnKind) {
  jObject_Effect own;
  own.typeId = 32201;
  own.inUse = 1;
  jObject_Effect other;
  other.typeId = 1001;
  other.inUse = 1;
  player_.m_linkedEffect = &other;
  player_.ReleaseLinkedEffect();
  EXPECT_EQ(other.inUse, 1);
  EXPECT_EQ(player_.m_linkedEffect, nullptr);
  player_.m_linkedEffect = &own;
  player_.ReleaseLinkedEffect();
  EXPECT_EQ(own.inUse, 0);
  player_.ReleaseLinkedEffect();  // nothing linked
}

TEST_F(MyPlayerLayersTest, EquipLayerOfASpriteGroup) {
  // The mapping is not one to one: 49 and 50 share the dress, 51 and 53 the second dress, 55 and
  // 56 the hair. The test compares addresses, so the method must return the player's own layer and
  // not a copy.
  const std::pair<int32_t, MyPlayerLayer> groups[] = {
      {48, kLayerWeapon},         {49, kLayerDress},  {50, kLayerDress}, {51, kLayerDress2},
      {53, kLayerDress2},         {54, kLayerMantle}, {55, kLayerHair},  {56, kLayerHair},
      {57, kLayerFace},           {58, kLayerFace2},  {59, kLayerEye},   {60, kLayerHairAccessory},
      {63, kLayerWeaponAccessory}};
  for (const auto& [group, layer] : groups) {
    SCOPED_TRACE(group);
    EXPECT_EQ(player_.GetEquipLayer(group), &player_.Layer(layer));
  }
  // Groups 61 and 62 lie between mapped ones and still give null, so a check on the range 48 to 63
  // alone would not do.
  for (int32_t group : {47, 61, 62, 64, 65}) EXPECT_EQ(player_.GetEquipLayer(group), nullptr);
}

TEST_F(MyPlayerLayersTest, LayersFollowTheBodyAndTheMantleLoopsItsShortMotion) {
  std::vector<MotionSpec> specs(32, MotionSpec{u"m", {Frame(2), Frame(2)}});
  // Motion 3 has twelve frames on the body and four on the mantle, so body frames 4 to 11 do not
  // exist on the mantle.
  specs[3].frames.assign(12, Frame(2));
  auto bodySet = MakeMotionSet(specs);
  std::vector<MotionSpec> mantleSpecs(32, MotionSpec{u"m", {Frame(2), Frame(2)}});
  mantleSpecs[3].frames.assign(4, Frame(2));
  auto mantleSet = MakeMotionSet(mantleSpecs);
  player_.motionSet = bodySet.get();
  player_.active = 1;
  player_.SetEquipLayer(kLayerMantle, nullptr, mantleSet.get());
  player_.SetEquipLayer(kLayerDress, nullptr, mantleSet.get());
  // Position, facing, motion and frame are all set on the body alone; the layer has to pick up
  // each of them in the one synchronisation below.
  player_.SetPos(120.0, 80.0);
  player_.SetDirection(-1);
  player_.SetAction(3);
  player_.SetFrame(3);
  player_.SyncEquipLayer(kLayerMantle);
  CSpriteInstance& mantle = player_.Layer(kLayerMantle);
  EXPECT_EQ(mantle.motion(), 3);
  EXPECT_EQ(mantle.frame(), 3);
  EXPECT_EQ(mantle.x(), 120.0);
  EXPECT_EQ(mantle.direction, -1);
  player_.SetVisible(1);
  player_.SyncEquipLayer(kLayerMantle);
  EXPECT_EQ(mantle.loop, 1);  // its shown byte follows the body's shown byte
  player_.SetFrame(4);  // past the mantle's last frame: the old frame is refused, then wrapped
  player_.SyncEquipLayer(kLayerMantle);
  EXPECT_EQ(mantle.frame(), 3);
  // A motion played once leaves the layer shown; a hidden body hides it.
  player_.SetLoop(0);
  player_.SyncEquipLayer(kLayerMantle);
  EXPECT_EQ(mantle.loop, 1);
  player_.SetVisible(0);
  player_.SyncEquipLayer(kLayerMantle);
  EXPECT_EQ(mantle.loop, 0);
  player_.SetVisible(1);
  mantle.SetFrame(3);
  player_.SetFrame(5);
  player_.SyncEquipLayer(kLayerMantle);
  // Only the bound is checked: with four frames the last valid index is 3, while the body stands
  // at 5.
  EXPECT_LE(mantle.frame(), 3);

  // A disabled weapon still has its colour put back; a disabled hair keeps its own.
  CSpriteInstance& weapon = player_.Layer(kLayerWeapon);
  CSpriteInstance& hair = player_.Layer(kLayerHair);
  // Any value other than white will do here. It shows whether SyncLayers wrote the colour or left
  // it alone.
  weapon.colour = 0x12345678u;
  hair.colour = 0x12345678u;
  player_.SyncLayers();
  EXPECT_EQ(weapon.colour, 0xFFFFFFFFu);
  EXPECT_EQ(hair.colour, 0x12345678u);
}

TEST_F(MyPlayerLayersTest, WeaponGlowColours) {
  struct Case {
    int32_t skill;
    int32_t level;
    int32_t motion;
    uint32_t colour;
  };
  // A colour needs a listed skill, a matching motion and a level above 0; the three rows that
  // break one of these expect plain 0. That differs from 0xFF000000, an opaque black which two of
  // the glowing rows return, so callers can't treat black as no glow.
  const Case cases[] = {
      {31101, 4, 11, 0xFFB4B4B4u}, {31101, 15, 11, 0xFFEEEEEEu}, {31107, 1, 31, 0xFFEAEAEAu},
      {31207, 4, 12, 0xFFB45A5Au}, {31207, 15, 12, 0xFF000000u}, {31301, 2, 13, 0xFF121212u},
      {31308, 1, 17, 0xFF000000u}, {31101, 0, 11, 0u},           {31101, 4, 10, 0u},
      {12345, 4, 11, 0u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill * 100 + c.level);
    player_.m_nUseSkillId = c.skill;
    player_.SetAction(c.motion);
    player_.SetFrame(1);
    // The second argument carries the level of the case, which is where WeaponGlowColour finds it.
    player_.SetFrameHold(1, c.level);
    EXPECT_EQ(player_.WeaponGlowColour(), c.colour);
  }
  player_.m_nUseSkillId = 31101;
  player_.SetAction(11);
  player_.SetFrameHold(0, 4);
  // The colour is the one from the first row, skill 31101 at level 4 in motion 11. Begin and End
  // act on several weapon layers, and the checks sample a different layer each time.
  player_.BeginWeaponGlow();
  EXPECT_EQ(player_.Layer(kLayerWeapon2).colour, 0xFFB4B4B4u);
  EXPECT_TRUE(player_.Layer(kLayerWeaponAccessory).additiveColour());
  player_.EndWeaponGlow();
  EXPECT_FALSE(player_.Layer(kLayerWeapon).additiveColour());
}

// Gives the player a 40 x 60 body image centred on its position, so at (200, 150) it is drawn from
// (180, 120). Each draw lands in calls_.
class MyPlayerDrawTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    std::vector<MotionSpec> specs(32, MotionSpec{u"m", {Frame(2), Frame(2)}});
    // The tests use frames 3 and 4 of motion 12, which the two-frame default would not have.
    specs[12].frames.assign(5, Frame(2));
    set_ = MakeMotionSet(specs);
    sprite_ = MakeSprite({{40, 60}}, &calls_);
    player_.motionSet = set_.get();
    player_.sprite = sprite_.get();
    player_.SetPos(200.0, 150.0);
  }
  // Declared before the sprite, which holds a pointer to it, so that the sprite is destroyed
  // first.
  std::vector<DrawCall> calls_;
  std::unique_ptr<jSprite> sprite_;
};

TEST_F(MyPlayerDrawTest, TheBodyIsDrawnAtItsPositionAndTheLungeLeavesXAlone) {
  player_.Draw(Rect{0, 0, 800, 600}, -1);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].x, 200 - 20);
  EXPECT_EQ(calls_[0].y, 150 - 30);
  EXPECT_EQ(calls_[0].colour, 0xFFFFFFFFu);

  calls_.clear();
  // Skill 31406 in motion 12 at frame 3 draws the body 10 pixels to the left, at 190. The shift is
  // for drawing only: x must read 200 again afterwards, or the character would creep with every
  // draw.
  player_.m_nUseSkillId = 31406;
  player_.SetAction(12);
  player_.SetFrame(3);
  player_.Draw(Rect{0, 0, 800, 600}, -1);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].x, 190 - 20);
  EXPECT_EQ(player_.x, 200.0);

  calls_.clear();
  // The draw ends early without a body frame, and that path has to undo the shift as well.
  player_.sprite = nullptr;  // no body frame: nothing, and x is still restored
  player_.Draw(Rect{0, 0, 800, 600}, -1);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(player_.x, 200.0);
}

// The attached effects follow the character where it stands: the base on its feet, the attached
// one above a listed base (higher in soul form), the balloon kinds ahead of its head. The
// composited draw puts the balloon 3 pixels nearer and 2 higher.
TEST_F(MyPlayerDrawTest, TheAttachedEffectsFollowTheCharacter) {
  const auto attach = [](std::unique_ptr<jObject_Effect>& slot, int32_t type) {
    slot = std::make_unique<jObject_Effect>();
    slot->typeId = type;
  };
  attach(player_.m_attachedEffectA, 6000005);
  attach(player_.m_attachedEffectB, 2106);  // a listed base
  attach(player_.m_attachedEffectC, 3000);
  const Rect view{0, 0, 800, 600};
  player_.m_nUseSkillId = 31406;  // the lunge shifts the body, not the effects
  player_.SetAction(12);
  player_.SetFrame(3);
  player_.Draw(view, -1);
  // The balloon stands 43 ahead and 62 above the feet: 200 + 43 = 243 and 150 - 62 = 88. Effect C
  // is 40 above the feet because its base is listed. All are measured from 200, not from the
  // shifted 190.
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectA->GetX(), 243.0);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectA->GetY(), 88.0);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectB->GetX(), 200.0);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectB->GetY(), 150.0);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectC->GetY(), 110.0);

  player_.SetPos(300.0, 160.0);
  player_.SetDirection(-1);
  player_.m_soulForm = 1;
  player_.Draw(view, -1);
  // Facing left mirrors the balloon's offset, 300 - 43 = 257. Soul form lifts the base by 60 to
  // 100 and effect C by 110 to 50.
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectA->GetX(), 257.0);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectB->GetY(), 100.0);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectC->GetY(), 50.0);

  // Without a listed base effect C drops to the feet, and an effect A that is no balloon kind
  // stands there too.
  player_.m_soulForm = 0;
  player_.m_attachedEffectB->typeId = 3000;  // not listed
  player_.m_attachedEffectA->typeId = 4000;  // not a balloon
  player_.Draw(view, -1);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectA->GetX(), 300.0);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectA->GetY(), 160.0);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectC->GetY(), 160.0);

  player_.m_attachedEffectA->typeId = 6000005;
  player_.DrawComposited(view, 0xFFFFFFFFu, 0);
  // The offsets shrink to 40 across and grow to 64 up: 300 - 40 = 260 and 160 - 64 = 96.
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectA->GetX(), 260.0);
  EXPECT_DOUBLE_EQ(player_.m_attachedEffectA->GetY(), 96.0);
}

// The aura under the character: the four shared mark objects, chosen by the aura bytes (A
// 2241, B 2250, C 2747, D 2759), with 30 x 10 images whose draws are recorded.
class MyPlayerAuraTest : public MyPlayerDrawTest {
 protected:
  void SetUp() override {
    MyPlayerDrawTest::SetUp();
    // The recorders are named after the aura byte, not after the object. Byte A draws object A,
    // but byte B draws object D, byte C object B and byte D object C, hence the crossed pairs.
    for (auto [slot, sprite] :
         {std::pair{&GroundMarkObjectA, &a_}, std::pair{&GroundMarkObjectD, &b_},
          std::pair{&GroundMarkObjectB, &c_}, std::pair{&GroundMarkObjectC, &d_}}) {
      *slot = std::make_unique<jObject>();
      (*slot)->inUse = 1;
      (*slot)->active = 1;
      (*slot)->motionSet = set_.get();
      (*slot)->sprite = sprite->get();
    }
  }
  // These lists come before the sprites because each sprite is built with the address of its list.
  std::vector<DrawCall> aCalls_, bCalls_, cCalls_, dCalls_;
  std::unique_ptr<jSprite> a_ = MakeSprite({{30, 10}}, &aCalls_);
  std::unique_ptr<jSprite> b_ = MakeSprite({{30, 10}}, &bCalls_);
  std::unique_ptr<jSprite> c_ = MakeSprite({{30, 10}}, &cCalls_);
  std::unique_ptr<jSprite> d_ = MakeSprite({{30, 10}}, &dCalls_);
  const Rect view_{0, 0, 800, 600};
};

TEST_F(MyPlayerAuraTest, TheAuraBytesChooseOneObjectInTheirOrder) {
  player_.Draw(view_, -1);
  EXPECT_TRUE(aCalls_.empty() && bCalls_.empty() && cCalls_.empty() && dCalls_.empty())
      << "a fresh character has no aura";

  player_.m_nAuraA = 0;
  player_.m_nAuraB = 1;  // B wins over A
  player_.Draw(view_, -1);
  EXPECT_TRUE(aCalls_.empty());
  ASSERT_EQ(bCalls_.size(), 1u);
  EXPECT_EQ(bCalls_[0].kind, "region");

  player_.m_nAuraB = -1;
  // The lists are not cleared between these draws, so the counts add up. A count of 1 here also
  // confirms that the earlier draw with B on left A alone.
  player_.Draw(view_, -1);
  EXPECT_EQ(aCalls_.size(), 1u) << "A at 0 is on";

  player_.m_nAuraC = 1;
  player_.m_nAuraD = 1;  // D before C; the placed objects stand where the character does
  player_.SetPos(260.0, 170.0);
  player_.Draw(view_, -1);
  EXPECT_EQ(dCalls_.size(), 1u);
  EXPECT_TRUE(cCalls_.empty());
  // Object C is the one that aura byte D draws, so it is the object moved to the character.
  EXPECT_DOUBLE_EQ(GroundMarkObjectC->x, 260.0);
  EXPECT_DOUBLE_EQ(GroundMarkObjectC->y, 170.0);
  // Zero does not mean the same for each byte: A at 0 is drawn, while D at 0 gives way to C.
  player_.m_nAuraD = 0;
  player_.Draw(view_, -1);
  EXPECT_EQ(cCalls_.size(), 1u);

  aCalls_.clear();
  player_.m_nAuraC = -1;
  // Byte A is still 0, which would draw its mark in normal form, so the empty list is due to soul
  // form alone.
  player_.m_soulForm = 1;
  player_.Draw(view_, -1);
  EXPECT_TRUE(aCalls_.empty()) << "never in soul form";

  player_.m_soulForm = 0;
  player_.Reset();
  EXPECT_EQ(player_.m_nAuraA, -1);
  EXPECT_EQ(player_.m_nAuraD, -1);
}

TEST_F(MyPlayerAuraTest, TheUnderlayPulsesAroundTheFeetAndTheCompositeCullsItOffScreen) {
  player_.m_nAuraA = 1;
  // The width rises by 16 and falls back over 112 counts, 8 pixels per 28: 30, 38, 46, 38, 30. The
  // height stays at 10. The counter is a signed byte, and 112 still fits.
  for (auto [pulse, width] : {std::pair{0, 30}, std::pair{28, 38}, std::pair{56, 46},
                              std::pair{84, 38}, std::pair{112, 30}}) {
    aCalls_.clear();
    player_.m_pulseCounter = static_cast<int8_t>(pulse);
    player_.Draw(view_, -1);
    ASSERT_EQ(aCalls_.size(), 1u) << pulse;
    EXPECT_EQ(aCalls_[0].width, width) << pulse;
    EXPECT_EQ(aCalls_[0].height, 10) << pulse;
  }
  player_.SetAction(12);
  // Frame 4 is the last of the five in motion 12. The composited draw must leave the body on it,
  // since the next update goes on from there.
  player_.SetFrame(4);
  aCalls_.clear();
  player_.DrawComposited(view_, 0x80FFFFFFu, 0);
  ASSERT_EQ(aCalls_.size(), 1u);
  EXPECT_EQ(aCalls_[0].colour, 0x80FFFFFFu);
  EXPECT_EQ(player_.GetFrame(), 4) << "the frame is put back";

  aCalls_.clear();
  player_.SetPos(-16.0, 150.0);  // the centre beyond the widened screen's left edge
  player_.DrawComposited(view_, 0xFFFFFFFFu, 0);
  EXPECT_TRUE(aCalls_.empty());
}

// Soul parts whose every frame draws its one sub-image on `key`, in a colour of their own.
std::unique_ptr<jMotionSet> KeyedMotions(int16_t key) {
  MotionFrame frame = Frame(2);
  // The key decides the drawing order of the parts: the soul look test expects -10 first, then 2,
  // then 14.
  frame.pass0 = key;
  return MakeMotionSet(std::vector<MotionSpec>(32, MotionSpec{u"k", {frame, frame}}));
}

TEST_F(MyPlayerDrawTest, TheSoulLookDrawsTheSoulPartsAroundTheBody) {
  const auto behind = KeyedMotions(-10);
  const auto front = KeyedMotions(2);
  const auto weaponKey = KeyedMotions(14);
  std::vector<DrawCall> parts;
  // The three parts share one sprite and so one list; their colours alone tell which part made a
  // draw.
  const auto partSprite = MakeSprite({{10, 10}}, &parts);
  player_.active = 1;
  player_.SetAvatarPart(CVaelmoor_Musa::kSoulMantle, partSprite.get(), behind.get());
  player_.SetAvatarPart(CVaelmoor_Musa::kSoulEye, partSprite.get(), front.get());
  player_.SetAvatarPart(CVaelmoor_Musa::kSoulWeapon, partSprite.get(), weaponKey.get());
  player_.SoulPartLayer(CVaelmoor_Musa::kSoulMantle).colour = 0xFF0000FFu;
  player_.SoulPartLayer(CVaelmoor_Musa::kSoulEye).colour = 0xFF00FF00u;
  player_.SoulPartLayer(CVaelmoor_Musa::kSoulWeapon).colour = 0xFFFF0000u;

  player_.Draw(Rect{0, 0, 800, 600}, -1);  // not in soul form: no soul part
  EXPECT_TRUE(parts.empty());

  player_.m_soulForm = 1;
  player_.Draw(Rect{0, 0, 800, 600}, -1);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].colour, 0xFF0000FFu);
  EXPECT_EQ(parts[1].colour, 0xFF00FF00u);
  EXPECT_EQ(parts[2].colour, 0xFFFF0000u);
  EXPECT_EQ(calls_.size(), 2u);  // the body, once per draw

  parts.clear();
  player_.m_soulPartsHidden = 1;  // only the soul weapon stays
  player_.Draw(Rect{0, 0, 800, 600}, -1);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].colour, 0xFFFF0000u);
}

// A special costume's mantle turns with the frame counter; while the cash shop is open with the
// soul parts hidden the soul look stands in for the costume.
TEST_F(MyPlayerDrawTest, TheMantleSpinsForASpecialCostumeAndTheShopHidesTheCostume) {
  SpecialCostumePortFake costumes;
  // Only 8493501 is listed as a special costume, so 8410001 in the last case keeps angle 0.
  costumes.items = {8493501};
  CashShopPortFake shop;
  const auto behind = KeyedMotions(-10);
  std::vector<DrawCall> mantleCalls;
  const auto mantleSprite = MakeSprite({{10, 10}}, &mantleCalls);
  player_.active = 1;
  player_.SetEquipLayer(kLayerMantle, mantleSprite.get(), behind.get());
  CSpriteInstance& mantle = player_.Layer(kLayerMantle);
  struct Case {
    uint32_t item;
    int32_t counter;
    float angle;
  };
  // The angles fit counter mod 360 plus 1: 100 gives 101, and 719 leaves 359 and gives 360.
  for (const Case& c :
       {Case{8493501u, 100, 101.0f}, Case{8493501u, 719, 360.0f}, Case{8410001u, 100, 0.0f}}) {
    mantleCalls.clear();
    mantle.value = c.item;
    UpdateFrameCounter = c.counter;
    player_.Draw(Rect{0, 0, 800, 600}, -1);
    ASSERT_EQ(mantleCalls.size(), 1u) << c.item;
    EXPECT_FLOAT_EQ(mantleCalls[0].angle, c.angle) << c.item << " at " << c.counter;
  }
  // The counter is global and is put back so that later tests start from 0.
  UpdateFrameCounter = 0;

  mantleCalls.clear();
  // Both conditions are needed to drop the costume. The three draws cover hidden with the shop
  // closed, hidden with it open, and open with nothing hidden; only the second leaves the mantle
  // out.
  player_.m_soulPartsHidden = 1;
  player_.Draw(Rect{0, 0, 800, 600}, -1);
  EXPECT_EQ(mantleCalls.size(), 1u) << "the shop is closed: the costume";
  mantleCalls.clear();
  shop.open = true;
  player_.Draw(Rect{0, 0, 800, 600}, -1);
  EXPECT_TRUE(mantleCalls.empty()) << "the shop open with the parts hidden: the soul look";
  player_.m_soulPartsHidden = 0;
  player_.Draw(Rect{0, 0, 800, 600}, -1);
  EXPECT_EQ(mantleCalls.size(), 1u);
}

TEST_F(MyPlayerDrawTest, TheArrowFrameOfTheShootingMotionsComesFromTheWeaponCode) {
  // Frame i of the arrow sprite is 2 (i + 1) pixels wide, so its drawn left edge tells it.
  std::vector<DrawCall> arrows;
  std::vector<ImageSize> sizes;
  // Images are centred, so the left edge lies i + 1 pixels left of the anchor. Frame 25 is 52
  // wide; with dx 35 it starts at 235 - 26 = 209, and 235 - 209 - 1 gives 25 back.
  for (uint16_t i = 0; i < 40; ++i) sizes.push_back({static_cast<uint16_t>(2 * (i + 1)), 6});
  auto arrow = std::make_unique<jSprite>();
  arrow->frameCount = 40;
  arrow->frames = std::make_unique<jSpriteFrame[]>(40);
  for (int32_t i = 0; i < 40; ++i) {
    auto image = std::make_unique<RecordingImage>(&arrows);
    image->width = image->displayWidth = sizes[static_cast<size_t>(i)].width;
    image->height = image->displayHeight = 6;
    arrow->frames[i].image = std::move(image);
  }
  ArrowSprite = arrow.get();
  struct Case {
    int32_t code;
    int32_t weaponClass;
    int32_t frame;
    int32_t dx;
    int32_t dy;
  };
  // A weapon code picks the frame directly. With code 0 the weapon class decides instead, here
  // 1125 for frame 4. Code 1182 is the one row with its own anchor, (35, -40).
  const Case cases[] = {{1182, 0, 25, 35, -40},
                        {10005, 0, 36, 20, -34},
                        {1196, 0, 27, 20, -34},
                        {1170, 0, 19, 20, -34},
                        {0, 1125, 4, 20, -34}};
  player_.SetAction(29);
  player_.SetFrame(1);
  for (const Case& c : cases) {
    arrows.clear();
    own_.equip_motion_code = c.code;
    player_.m_nWeaponClass = c.weaponClass;
    player_.DrawArrow(Rect{0, 0, 800, 600});
    ASSERT_EQ(arrows.size(), 1u) << c.code;
    EXPECT_EQ(200 + c.dx - arrows[0].x - 1, c.frame) << c.code;
    EXPECT_EQ(arrows[0].y, 150 + c.dy - 3) << c.code;
  }
  arrows.clear();
  player_.SetFrame(0);  // only frames 1..3 carry the arrow
  player_.DrawArrow(Rect{0, 0, 800, 600});
  // Frame 1 would be valid in motion 29, so this draw shows that the motion is checked as well as
  // the frame.
  player_.SetAction(28);
  player_.SetFrame(1);
  player_.DrawArrow(Rect{0, 0, 800, 600});
  EXPECT_TRUE(arrows.empty());
}

// Layers of four-frame motions over a body whose motion 0 has twelve frames; the see-through
// list holds item 8650321 (flag 0) and 7300001 (flag 1).
class MyPlayerLookTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    std::vector<MotionSpec> body(32, MotionSpec{u"m", {Frame(2), Frame(2)}});
    body[0].frames.assign(12, Frame(2));
    set_ = MakeMotionSet(body);
    player_.motionSet = set_.get();
    player_.active = 1;
    player_.SetAction(0);
    parts_ = MakeMotionSet(
        std::vector<MotionSpec>(32, MotionSpec{u"p", std::vector<MotionFrame>(4, Frame(2))}));
    test::RecordFileWriter<TB_TGAAVATARLIST> writer(TgaAvatarlist::TextCells::kPositions);
    const TB_TGAAVATARLIST faded{1, {0}, 8650321, 0};
    const TB_TGAAVATARLIST blinking{2, {0}, 7300001, 1};
    writer.Add(faded).Add(blinking);
    g_pTgaAvatarlist = std::make_unique<TgaAvatarlist>();
    // The file goes to the very name the table object reports, and has to exist before Load reads
    // it.
    writer.Write(Utf16ToUtf8(g_pTgaAvatarlist->FileName()));
    ASSERT_TRUE(g_pTgaAvatarlist->Load());
  }
  void TearDown() override {
    // The table is global, so it is dropped here to keep its two items from affecting other tests.
    g_pTgaAvatarlist.reset();
    MyPlayerTest::TearDown();
  }
  // Puts an item on a layer with motions but no sprite, which is enough for colour, frame and
  // facing. The result refers to the player's own layer, so a second call for the same layer
  // changes what an earlier reference sees.
  CSpriteInstance& Set(MyPlayerLayer which, uint32_t item) {
    player_.SetEquipLayer(which, nullptr, parts_.get());
    player_.Layer(which).value = item;
    return player_.Layer(which);
  }

  ScratchDir scratch_;
  std::unique_ptr<jMotionSet> parts_;
};

TEST_F(MyPlayerLookTest, ListedPiecesTurnSeeThroughWhileHidden) {
  CSpriteInstance& hair = Set(kLayerHair, 8650321);
  CSpriteInstance& mantle = Set(kLayerMantle, 8650321);
  CSpriteInstance& weapon = Set(kLayerWeapon, 8650321);
  CSpriteInstance& unlisted = Set(kLayerWeaponAccessory, 8010001);
  player_.m_nHideState = 1;
  player_.SyncLayers();
  // The alpha is 0x82, or 130, for this hair and 0x64, or 100, for the other listed pieces. The
  // unlisted accessory stays opaque although the hide state covers the whole character.
  EXPECT_EQ(hair.colour, 0x82FFFFFFu);  // the lighter hair ids
  EXPECT_EQ(mantle.colour, 0x64FFFFFFu);
  EXPECT_EQ(weapon.colour, 0x64FFFFFFu);
  EXPECT_EQ(unlisted.colour, 0xFFFFFFFFu);

  // A disabled weapon still gets its colour, a disabled hair does not.
  weapon.b0 = 0;
  hair.b0 = 0;
  player_.m_nHideState = 0;
  player_.SyncLayers();
  EXPECT_EQ(weapon.colour, 0xFFFFFFFFu);
  // The hair keeps the colour of the previous synchronisation, while the mantle, still enabled,
  // returns to white.
  EXPECT_EQ(hair.colour, 0x82FFFFFFu);
  EXPECT_EQ(mantle.colour, 0xFFFFFFFFu);
}

TEST_F(MyPlayerLookTest, AnAnimatedHairAccessoryStepsEveryTwentySynchronisationsAndWraps) {
  CSpriteInstance& acc = Set(kLayerHairAccessory, 7300150);
  // Both counters start at 0 so that the first step falls exactly on the twentieth call.
  player_.m_nHairAccTicks = 0;
  player_.m_nHairAccFrame = 0;
  std::vector<int32_t> frames;
  for (int i = 1; i <= 100; ++i) {
    player_.SyncEquipLayer(kLayerHairAccessory);
    // Samples are taken right after calls 20, 40, 60, 80 and 100. Call 80 is the wrap: the shown
    // frame stays at 3 until call 100.
    if (i % 20 == 0) frames.push_back(acc.frame());
  }
  // Four frames in its motion 0: 1, 2, 3, then the counter wraps and the next step shows 1.
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 3, 1}));

  // A plain accessory takes the body's frame.
  CSpriteInstance& plain = Set(kLayerHairAccessory, 7300001);
  player_.SetFrame(2);
  player_.SyncEquipLayer(kLayerHairAccessory);
  EXPECT_EQ(plain.frame(), 2);
  // An argument of 0 must leave the frame counter at 0.
  player_.StepHairAccFrame(0);
  EXPECT_EQ(player_.m_nHairAccFrame, 0);
}

TEST_F(MyPlayerLookTest, TheHairAccessoryFacingAndBlinkingColour) {
  player_.SetDirection(-1);
  struct Case {
    uint32_t item;
    int32_t role;
    int8_t direction;
  };
  // Item 7300145 faces right at role 0 even though the body faces left, but follows the body at
  // role 2. Item 7300150 follows the body at role 0.
  for (const Case& c : {Case{7300145, 0, 1}, Case{7300145, 2, -1}, Case{7300150, 0, -1}}) {
    player_.m_nMapRole = c.role;
    CSpriteInstance& acc = Set(kLayerHairAccessory, c.item);
    player_.SyncEquipLayer(kLayerHairAccessory);
    EXPECT_EQ(acc.direction, c.direction) << c.item << " role " << c.role;
  }
  // In the cash shop the special accessory faces right whatever the role.
  CashShopPortFake shop;
  shop.open = true;
  player_.m_nMapRole = 2;
  CSpriteInstance& in_shop = Set(kLayerHairAccessory, 7300145);
  player_.SyncEquipLayer(kLayerHairAccessory);
  EXPECT_EQ(in_shop.direction, 1);
  CSpriteInstance& plain = Set(kLayerHairAccessory, 7300150);
  player_.SyncEquipLayer(kLayerHairAccessory);
  EXPECT_EQ(plain.direction, -1);
  CSpriteInstance& blinking = Set(kLayerHairAccessory, 7300001);
  player_.blinkAlpha = 150;
  player_.SyncEquipLayer(kLayerHairAccessory);
  // Item 7300001 has flag 1, so its alpha comes from blinkAlpha, and 150 is 0x96. The hide state
  // is not set in this test.
  EXPECT_EQ(blinking.colour, 0x96FFFFFFu);
}

}  // namespace
}  // namespace vaelmoor::test
