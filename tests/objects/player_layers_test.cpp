/*
 * Checks how a player's sprite layers take over the body's position, facing, motion, frame, scale
 * and draw mode. Setting a layer such as the dress on an active body synchronises it at once, and
 * later changes to the body reach it through its Sync call. The hair accessory and the eyes add
 * rules of their own, driven by item number, event role, body type and the stage fake. Weapon glow
 * and the lookup by group use players made inside the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "support/object_stage_port_fake.h"

namespace vaelmoor::test {
namespace {

// Three motions of three frames each, so motion 2 frame 1 is a valid place to follow.
std::unique_ptr<jMotionSet> ThreeByThree() {
  // The delays 2, 3 and 4 differ from frame to frame, so a loaded frame counter tells where it
  // came from: 4 means frame 2.
  std::vector<MotionSpec> specs;
  for (int i = 0; i < 3; ++i) specs.push_back({u"m", {Frame(2), Frame(3), Frame(4)}});
  return MakeMotionSet(specs);
}

class PlayerLayersTest : public ::testing::Test {
 protected:
  // An untouched layer reads x 0.0 and motion 0, so 10.25 and motion 2 here show whether a copy
  // took place.
  void SetUp() override {
    player_.active = 1;
    player_.x = 10.25;  // not on a tenth: the layers take it unrounded
    player_.y = 20.75;
    player_.direction = -1;
    player_.scale = 1.5f;
    player_.drawMode = 2;
    player_.loop = 0;
    player_.motion = 2;
    player_.frame = 1;
  }

  ObjectStagePortFake stage_;
  // The layers are given pointers to this set and to the sprite, so both are declared before the
  // player and outlive it.
  std::unique_ptr<jMotionSet> motions_ = ThreeByThree();
  jSprite sprite_;
  jObject_Player player_;
};

void ExpectFollowsBody(const CSpriteInstance& layer, const jObject_Player& body) {
  EXPECT_EQ(layer.x(), body.x);
  EXPECT_EQ(layer.y(), body.y);
  EXPECT_EQ(layer.direction, body.direction);
  EXPECT_EQ(layer.scale(), body.scale);
  EXPECT_EQ(layer.motion(), body.motion);
  EXPECT_EQ(layer.frame(), body.frame);
  EXPECT_EQ(layer.loop, body.visible);  // the shown byte, not the looping
  EXPECT_EQ(layer.space, body.drawMode);
}

TEST_F(PlayerLayersTest, SetSynchronisesAReadyLayerAndLaterSyncsFollowTheBody) {
  player_.SetDressLayer(&sprite_, motions_.get());
  const CSpriteInstance& dress = player_.Layer(jObject_Player::kDressLayer);
  EXPECT_EQ(dress.b0, 1);
  EXPECT_EQ(dress.x(), 10.25) << "unrounded";
  ExpectFollowsBody(dress, player_);

  player_.SetPos(40.0, 50.0);
  player_.direction = 1;
  player_.motion = 1;
  player_.frame = 2;
  // loop goes from 0 to 1 while visible is left alone, so a layer that copied loop by mistake
  // would fail one of the two comparisons.
  player_.loop = 1;
  player_.SyncDressLayer();
  ExpectFollowsBody(dress, player_);
  EXPECT_EQ(dress.frameCounter(), 4) << "the frame's delay is loaded";
}

TEST_F(PlayerLayersTest, LayerSetWhileNotReadyStaysDisabledAndIsNotSynchronised) {
  // On an inactive body the Set call still stores the sprite, but b0 stays 0 and Sync copies
  // nothing, although the body stands in motion 2.
  player_.active = 0;
  player_.SetFaceLayer(&sprite_, motions_.get());
  player_.SyncFaceLayer();
  const CSpriteInstance& face = player_.Layer(jObject_Player::kFaceLayer);
  EXPECT_EQ(face.b0, 0);
  EXPECT_EQ(face.sprite, &sprite_);
  EXPECT_EQ(face.x(), 0.0);
  EXPECT_EQ(face.motion(), 0);
}

TEST_F(PlayerLayersTest, NullSetsAreAcceptedAndResetEmptiesEveryLayer) {
  player_.SetHairLayer(nullptr, nullptr);
  player_.SyncHairLayer();
  EXPECT_EQ(player_.Layer(jObject_Player::kHairLayer).motion(), 0) << "no motion set: refused";
  player_.SetWeaponLayer(&sprite_, motions_.get(), 1);
  player_.SetTransformLayer(&sprite_, motions_.get());
  player_.Reset();
  for (int32_t i = 0; i < jObject_Player::kLayerCount; ++i) {
    const CSpriteInstance& layer = player_.Layer(static_cast<jObject_Player::LayerIndex>(i));
    EXPECT_EQ(layer.sprite, nullptr) << i;
    EXPECT_EQ(layer.b0, 0) << i;
  }
}

TEST_F(PlayerLayersTest, HairAccessorySetLeavesSynchronisingToItsCaller) {
  // Set enables this layer but leaves x at 0.0; the caller can write the item number first and
  // then call Sync, which reads it.
  player_.SetHairAccessoryLayer(&sprite_, motions_.get());
  CSpriteInstance& acc = player_.Layer(jObject_Player::kHairAccessoryLayer);
  EXPECT_EQ(acc.b0, 1);
  EXPECT_EQ(acc.x(), 0.0);
  player_.SyncHairAccessoryLayer();
  EXPECT_EQ(acc.x(), 10.25);
  EXPECT_EQ(acc.motion(), 2);
  EXPECT_EQ(acc.frame(), 1);
}

TEST_F(PlayerLayersTest, SomeAccessoriesFaceRightUnlessTheEventRoleIsTwo) {
  struct Case {
    uint32_t item;
    int32_t role;
    int8_t facing;
  };
  const Case cases[] = {{7300141, 0, 1},  {7300145, 1, 1},  {7300146, 0, 1},
                        {7300141, 2, -1}, {7300001, 0, -1}, {7300142, 0, -1}};
  for (const Case& c : cases) {
    // Item and role are written between Set and Sync because Sync is what applies them. The body
    // faces -1, so a 1 means the item overrode it: 7300141 does so in role 0 but follows the body
    // in role 2.
    player_.SetHairAccessoryLayer(&sprite_, motions_.get());
    CSpriteInstance& acc = player_.Layer(jObject_Player::kHairAccessoryLayer);
    acc.value = c.item;
    player_.m_eventRole = c.role;
    player_.SyncHairAccessoryLayer();
    EXPECT_EQ(acc.direction, c.facing) << c.item << " role " << c.role;
  }
}

TEST_F(PlayerLayersTest, AnimatedAccessoryStepsEveryTwentySyncsAndWrapsAtItsFrameCount) {
  player_.motion = 0;
  player_.SetHairAccessoryLayer(&sprite_, motions_.get());
  CSpriteInstance& acc = player_.Layer(jObject_Player::kHairAccessoryLayer);
  acc.value = 7300150;
  auto syncs = [&](int n) {
    for (int i = 0; i < n; ++i) player_.SyncHairAccessoryLayer();
  };
  syncs(19);
  EXPECT_EQ(player_.m_accessoryFrame, 0);
  EXPECT_EQ(acc.frame(), 0) << "its own frame, not the body's";
  syncs(1);
  EXPECT_EQ(player_.m_accessoryFrame, 1);
  EXPECT_EQ(acc.frame(), 1);
  syncs(20);
  EXPECT_EQ(player_.m_accessoryFrame, 2);
  // The third step raises the frame to 3, which the layer refuses since its frames run from 0 to
  // 2, so it goes on showing 2 while the player's own count wraps to 0. Twenty syncs later the
  // layer shows 1.
  syncs(20);
  EXPECT_EQ(player_.m_accessoryFrame, 0) << "motion 0 has three frames";
  EXPECT_EQ(acc.frame(), 2) << "frame 3 is refused";
  syncs(20);
  EXPECT_EQ(acc.frame(), 1);

  // An argument of zero puts the frame, which stood at 1, back to 0 in a single call.
  player_.StepAccessoryAnimation(0);
  EXPECT_EQ(player_.m_accessoryFrame, 0);
}

TEST_F(PlayerLayersTest, EventRoleTwoOnTheEventStageShowsTheBodyFrame) {
  player_.motion = 0;
  player_.frame = 2;
  player_.m_eventRole = 2;
  stage_.theme = 101;
  stage_.stage = 3;
  player_.SetHairAccessoryLayer(&sprite_, motions_.get());
  CSpriteInstance& acc = player_.Layer(jObject_Player::kHairAccessoryLayer);
  acc.value = 7300150;
  player_.SyncHairAccessoryLayer();
  EXPECT_EQ(acc.frame(), 2);
  // Role and theme stay as they were, so the stage number alone brings back the accessory's own
  // frame. That frame is still 0, because two syncs are far short of twenty.
  stage_.stage = 4;
  player_.SyncHairAccessoryLayer();
  EXPECT_EQ(acc.frame(), 0);
}

TEST_F(PlayerLayersTest, EyeEventHoldsTheEyesOfType1003Only) {
  player_.typeId = 1003;
  player_.SetEyeLayer(&sprite_, motions_.get());
  const CSpriteInstance& eye = player_.Layer(jObject_Player::kEyeLayer);
  EXPECT_EQ(eye.motion(), 2) << "no event";
  stage_.eye_event = true;
  player_.SyncEyeLayer();
  EXPECT_EQ(eye.motion(), 0);
  EXPECT_EQ(eye.frame(), 0);
  player_.typeId = 1004;
  player_.SyncEyeLayer();
  EXPECT_EQ(eye.motion(), 2);
}

TEST_F(PlayerLayersTest, WeaponTintIsPutBackEvenWhileDisabledButAMantleIsLeftAlone) {
  player_.active = 0;
  player_.SetWeaponLayer(&sprite_, motions_.get(), 1);
  player_.SetMantleLayer(&sprite_, motions_.get());
  player_.SetWeaponAccLayer(&sprite_, motions_.get());
  for (auto index : {jObject_Player::kWeaponLayer, jObject_Player::kMantleLayer,
                     jObject_Player::kWeaponAccLayer})
    player_.Layer(index).colour = 0xFF123456u;
  // The body is inactive, yet the weapon and its accessory are set back to white by their Sync
  // calls. The mantle keeps the test colour until it is set again on an active body.
  player_.SyncWeaponLayer();
  player_.SyncMantleLayer();
  player_.SyncWeaponAccLayer();
  EXPECT_EQ(player_.Layer(jObject_Player::kWeaponLayer).colour, 0xFFFFFFFFu);
  EXPECT_EQ(player_.Layer(jObject_Player::kWeaponAccLayer).colour, 0xFFFFFFFFu);
  EXPECT_EQ(player_.Layer(jObject_Player::kMantleLayer).colour, 0xFF123456u);
  player_.active = 1;
  player_.SetMantleLayer(&sprite_, motions_.get());
  EXPECT_EQ(player_.Layer(jObject_Player::kMantleLayer).colour, 0xFFFFFFFFu) << "unlisted";
}

// A body whose getters answer other values than its fields.
class MirroredPlayer : public jObject_Player {
 public:
  // With direction 1 and motion 2 in the fields, these getters answer -1 and 1, so a layer's
  // values reveal its source: the dress reads the fields, the weapon accessory and the soul dress
  // part read the getters.
  int8_t GetDirection() const override { return static_cast<int8_t>(-direction); }
  int32_t GetMotion() const override { return 1; }
};

TEST_F(PlayerLayersTest, SoulPartsAndTheWeaponAccessoryReadTheVirtualGetters) {
  MirroredPlayer body;
  body.active = 1;
  body.direction = 1;
  body.motion = 2;
  body.SetDressLayer(&sprite_, motions_.get());
  body.SetWeaponAccLayer(&sprite_, motions_.get());
  body.SetSoulDressPart(&sprite_, motions_.get());
  EXPECT_EQ(body.Layer(jObject_Player::kDressLayer).direction, 1);
  EXPECT_EQ(body.Layer(jObject_Player::kDressLayer).motion(), 2);
  EXPECT_EQ(body.Layer(jObject_Player::kWeaponAccLayer).direction, -1);
  EXPECT_EQ(body.Layer(jObject_Player::kWeaponAccLayer).motion(), 1);
  const CSpriteInstance& soul = body.SoulPartLayer(CVaelmoor_Musa::kSoulDress);
  EXPECT_EQ(soul.direction, -1);
  EXPECT_EQ(soul.motion(), 1);
  body.ResetSoulDressPart();
  EXPECT_EQ(soul.sprite, nullptr);
}

TEST_F(PlayerLayersTest, WeaponGlowBrightensTheGlowingSkillsInTheirAttackMotions) {
  struct Case {
    int32_t skill;
    int32_t motion;
    int32_t value;
    bool glows;
    uint32_t colour;
  };
  // The computed level is repeated in red, green and blue under full alpha: 144 is 0x90 and 36 is
  // 0x24. A value of 1 gives 18 - 18 = 0, black but still additive, while a value of 0 switches
  // nothing on.
  const Case cases[] = {
      {31101, 12, 4, true, 0xFF909090u},                                     // 24 x 6 = 144
      {31107, 30, 9, true, 0xFF181818u}, {31301, 11, 3, true, 0xFF242424u},  // 18 x 3 - 18
      {31301, 11, 1, true, 0xFF000000u}, {31101, 14, 4, false, 0},
      {31101, 12, 0, false, 0},          {31201, 12, 4, false, 0},
  };
  for (const Case& c : cases) {
    jObject_Player player;
    player.m_skillId = c.skill;
    player.motion = c.motion;
    player.frame = 5;
    player.m_frameValues[5] = c.value;
    CSpriteInstance& weapon = player.Layer(jObject_Player::kWeaponLayer);
    CSpriteInstance& acc = player.Layer(jObject_Player::kWeaponAccLayer);
    weapon.colour = 0xFFFFFFFFu;
    player.BeginWeaponGlow();
    EXPECT_EQ(weapon.additiveColour(), c.glows) << c.skill << " " << c.motion << " " << c.value;
    EXPECT_EQ(acc.additiveColour(), c.glows);
    EXPECT_EQ(weapon.colour, c.glows ? c.colour : 0xFFFFFFFFu) << c.skill << " " << c.value;
    player.EndWeaponGlow();
    EXPECT_FALSE(weapon.additiveColour());
    EXPECT_FALSE(acc.additiveColour());
  }
  jObject_Player outOfRange;
  outOfRange.m_skillId = 31101;
  outOfRange.motion = 12;
  // This is one past the last index of m_frameValues, so the frame has to be checked before the
  // table is read, and the glow stays off.
  outOfRange.frame = jObject_Player::kFrameValues;
  outOfRange.BeginWeaponGlow();
  EXPECT_FALSE(outOfRange.Layer(jObject_Player::kWeaponLayer).additiveColour());
}

TEST(PlayerLayerGroupTest, EachAvatarPackGroupFindsItsLayer) {
  jObject_Player player;
  struct Case {
    uint16_t group;
    int32_t layer;  // -1: none
  };
  const Case cases[] = {{48, jObject_Player::kWeaponLayer},
                        {49, jObject_Player::kDressLayer},
                        {50, jObject_Player::kDressLayer},
                        {51, jObject_Player::kDress2Layer},
                        {53, jObject_Player::kDress2Layer},
                        {54, jObject_Player::kMantleLayer},
                        {55, jObject_Player::kHairLayer},
                        {56, jObject_Player::kHairLayer},
                        {57, jObject_Player::kFaceLayer},
                        {58, jObject_Player::kFace2Layer},
                        {59, jObject_Player::kEyeLayer},
                        {60, jObject_Player::kHairAccessoryLayer},
                        {63, jObject_Player::kWeaponAccLayer},
                        {47, -1},
                        {61, -1},
                        {62, -1},
                        {65, -1}};
  for (const Case& c : cases) {
    // Addresses are compared, so the lookup has to return the player's own layer, not a copy. The
    // -1 rows become null before the cast, as -1 is no valid layer index.
    const CSpriteInstance* expected =
        c.layer < 0 ? nullptr : &player.Layer(static_cast<jObject_Player::LayerIndex>(c.layer));
    EXPECT_EQ(player.GetLayerByGroup(c.group), expected) << c.group;
  }
}

}  // namespace
}  // namespace vaelmoor::test
