/*
 * Checks the player's smaller building blocks one at a time: picture layers, Reset, bounded
 * setters and lookups, id ranges and the per-tick frame step. Most tests use a bare player and set
 * its public fields directly. Layers and the bound effect are bare pointers to objects the test
 * owns, so these are declared before the player and outlive it. The frame step tests need a motion
 * set, because Process advances the frame by the delays of the current motion.
 */
#include "objects/player_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objects/object_fixtures.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {
namespace {

TEST(PlayerLayerTest, SetKeepsWhatItIsGivenAndEnablesOnlyAReadyPlayer) {
  jSprite sprite;
  jMotionSet motions;
  jObject_Player player;
  // An inactive player still stores the sprite and motions but keeps the layer's b0 at 0; the same
  // kind of call after active is set to 1 turns it on.
  player.active = 0;
  player.SetHairLayer(&sprite, &motions);
  EXPECT_EQ(player.Layer(jObject_Player::kHairLayer).sprite, &sprite);
  EXPECT_EQ(player.Layer(jObject_Player::kHairLayer).motionSet, &motions);
  EXPECT_EQ(player.Layer(jObject_Player::kHairLayer).b0, 0) << "not ready: stays disabled";
  player.active = 1;
  // A missing motion set doesn't keep the layer from being enabled.
  player.SetDressLayer(&sprite, nullptr);
  EXPECT_EQ(player.Layer(jObject_Player::kDressLayer).b0, 1);
  EXPECT_EQ(player.Layer(jObject_Player::kDressLayer).motionSet, nullptr);
  // The other layers stay empty.
  EXPECT_EQ(player.Layer(jObject_Player::kEyeLayer).sprite, nullptr);
  player.Reset();
  EXPECT_EQ(player.Layer(jObject_Player::kDressLayer).sprite, nullptr);
}

TEST(PlayerLayerTest, WeaponLayerIsEmptiedFirstOnlyWithTheResetFlag) {
  jSprite sprite;
  jObject_Player player;
  player.active = 1;
  player.Layer(jObject_Player::kWeaponLayer).value = 8010012u;
  // With flag 0 the sprite is replaced and the old value stays; with flag 1 the layer is emptied
  // first, which takes the value to 0.
  player.SetWeaponLayer(&sprite, nullptr, 0);
  EXPECT_EQ(player.Layer(jObject_Player::kWeaponLayer).value, 8010012u);
  EXPECT_EQ(player.Layer(jObject_Player::kWeaponLayer).sprite, &sprite);
  player.SetWeaponLayer(&sprite, nullptr, 1);
  EXPECT_EQ(player.Layer(jObject_Player::kWeaponLayer).value, 0u);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;

TEST(PlayerObjectTest, ResetRestoresTheDefaultsOfAFreshSlot) {
  jObject_Player player;
  // These values differ from the defaults, so a field that Reset forgets fails its check below.
  // For the arrays one entry stands for the rest.
  player.direction = -1;
  player.scale = 2.0f;
  player.m_alpha = 10.0f;
  player.m_skillLevel = 9;
  // Marks B and C are left at their defaults, yet all four must read -1 afterwards.
  player.m_groundMarkA = player.m_groundMarkD = 3;
  player.m_omokSeatA = player.m_omokSeatB = 1;
  player.m_guildId = player.m_teamId = 7;
  player.m_look3 = player.m_look5 = 0;
  player.m_titleStyleSet = 1;
  player.m_deathTextTimer = 3;
  player.m_titleColour = 0;
  player.m_targetIds[2] = 5;
  player.m_frameValues[4] = 8;
  player.m_soulState = 2;
  player.m_attachedEffectB = std::make_unique<jObject_Effect>();
  player.m_auraEffects.push_back(std::make_unique<jObject_Effect>());
  player.Reset();

  EXPECT_EQ(player.direction, 1);
  EXPECT_FLOAT_EQ(player.scale, 1.0f);
  EXPECT_FLOAT_EQ(player.m_alpha, 255.0f);
  EXPECT_EQ(player.m_skillLevel, 1);
  for (int8_t mark :
       {player.m_groundMarkA, player.m_groundMarkB, player.m_groundMarkC, player.m_groundMarkD})
    EXPECT_EQ(mark, -1);
  EXPECT_EQ(player.m_omokSeatA, -1);
  EXPECT_EQ(player.m_omokSeatB, -1);
  EXPECT_EQ(player.m_guildId, -1);
  EXPECT_EQ(player.m_teamId, -1);
  EXPECT_EQ(player.m_look3, 255);
  EXPECT_EQ(player.m_look5, 255);
  EXPECT_EQ(player.m_titleStyleSet, 255);
  EXPECT_EQ(player.m_deathTextTimer, 40);
  EXPECT_EQ(player.m_titleColour, 0xFF010101u);
  EXPECT_EQ(player.m_targetIds[2], -1);
  EXPECT_EQ(player.m_frameValues[4], 0);
  EXPECT_EQ(player.m_soulState, -1);
  EXPECT_EQ(player.m_attachedEffectB, nullptr);
  EXPECT_TRUE(player.m_auraEffects.empty());
}

TEST(PlayerObjectTest, AuraEffectLookupStaysInsideTheList) {
  jObject_Player player;
  player.m_auraEffects.push_back(std::make_unique<jObject_Effect>());
  player.m_auraEffects.push_back(std::make_unique<jObject_Effect>());
  EXPECT_EQ(player.GetAuraEffect(1), player.m_auraEffects[1].get());
  EXPECT_EQ(player.GetAuraEffect(-1), nullptr);
  EXPECT_EQ(player.GetAuraEffect(2), nullptr) << "an index equal to the size is outside";
}

TEST(PlayerObjectTest, ReleasingTheBoundEffectStopsOnlySkill32201) {
  // Both effects live on the stack: the player only points at them, and releasing one clears its
  // use flag at most and never deletes it.
  jObject_Effect other;
  other.skillId = 31101;
  other.inUse = 1;
  jObject_Effect bound;
  bound.skillId = 32201;
  bound.inUse = 1;
  jObject_Player player;
  player.m_boundEffect = &other;
  // The pointer is dropped whatever the skill; only the use flag depends on it being 32201.
  player.ReleaseBoundEffect();
  EXPECT_EQ(player.m_boundEffect, nullptr);
  EXPECT_EQ(other.inUse, 1) << "another skill's effect stays in use";
  player.m_boundEffect = &bound;
  player.ReleaseBoundEffect();
  EXPECT_EQ(bound.inUse, 0);
  player.ReleaseBoundEffect();  // nothing bound: no effect
}

TEST(PlayerObjectTest, IndexedSettersIgnoreIndexesOutsideTheirArrays) {
  jObject_Player player;
  // There are six target ids and five result flags, so 6 and 5 are the first indexes outside. The
  // writes further down use 5 and 4, the last ones inside.
  for (int32_t i : {-1, 6, 100}) player.SetTargetId(i, 42);
  for (int32_t i : {-1, 5, 100}) player.SetResultFlag(i, 9);
  for (int16_t id : player.m_targetIds) EXPECT_EQ(id, -1);
  for (uint8_t flag : player.m_resultFlags) EXPECT_EQ(flag, 0);
  player.SetTargetId(5, 10123);
  player.SetResultFlag(4, 1);
  EXPECT_EQ(player.m_targetIds[5], 10123);
  EXPECT_EQ(player.m_resultFlags[4], 1);
}

TEST(PlayerObjectTest, TitleTextIsCutToTheSign) {
  jObject_Player player;
  player.SetTitleText(u"Shop", 201);
  EXPECT_EQ(std::u16string(player.m_titleText.data()), u"Shop");
  EXPECT_EQ(player.m_titleValue, 201);
  const std::u16string longText(50, u'x');
  player.SetTitleText(longText, 200);
  // Of the 50 characters 31 remain, because the last element of the array is kept for the
  // terminating zero.
  EXPECT_EQ(std::u16string(player.m_titleText.data()), std::u16string(31, u'x'));
  EXPECT_EQ(player.m_titleText.back(), 0);
}

TEST(PlayerObjectTest, FishingRodsShowNoWeaponEffect) {
  struct Case {
    int32_t id;
    bool effect;
  };
  // Ids 8090011 to 8090020 are left out, with both ends tested from each side; an id of 0 counts
  // as an effect weapon.
  for (const Case& c : {Case{8090010, true}, Case{8090011, false}, Case{8090015, false},
                        Case{8090020, false}, Case{8090021, true}, Case{0, true}})
    EXPECT_EQ(jObject_Player::IsEffectWeaponId(c.id), c.effect) << c.id;
}

TEST(PlayerObjectTest, SoulWarriorSkillIdsAreTheEightBands) {
  for (int32_t id : {2010, 2017, 2025, 2047, 3010, 3037, 3047})
    EXPECT_TRUE(CVaelmoor_Musa::IsMusaSkillId(id)) << id;
  // The neighbours of the bands: 2009 and 3009 lie just below a first id, and 2018 and 2048 just
  // above a last one.
  for (int32_t id : {2009, 2018, 2048, 3009, 3018, 32201, 0})
    EXPECT_FALSE(CVaelmoor_Musa::IsMusaSkillId(id)) << id;
}

class PlayerFrameStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    motions_ = MakeMotionSet(
        {{u"stand", {Frame(2), Frame(2)}}, {u"walk", {Frame(3), Frame(3), Frame(3)}}});
    // Motion 1 is chosen because its delay of 3 and its third frame give the tests below room to
    // count.
    player_.motionSet = motions_.get();
    player_.SetAction(1);
  }
  std::unique_ptr<jMotionSet> motions_;
  jObject_Player player_;
};

TEST_F(PlayerFrameStepTest, OmokResetStandsTheCharacterStill) {
  player_.m_omokSeatA = 2;
  player_.m_omokSeatB = 3;
  player_.m_omokFlag = 1;
  player_.moveSpeed = 5.0f;
  // Besides clearing the seats and the flag, this must also leave the walk motion and stop the
  // speed, or the character would walk on.
  player_.ResetOmokState();
  EXPECT_EQ(player_.GetMotion(), 0);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.m_omokSeatA, -1);
  EXPECT_EQ(player_.m_omokSeatB, -1);
  EXPECT_EQ(player_.m_omokFlag, 0);
}

TEST_F(PlayerFrameStepTest, AFrameHoldMakesTheFrameLastExactlyItsTicks) {
  // The frame's own delay is 3; the hold of 3 replaces it and ends the frame in its last tick.
  player_.m_frameValues[0] = 3;
  // The hold goes from 3 to 1 in these two ticks while the frame's delay stays untouched at 3.
  for (int i = 0; i < 2; ++i) {
    player_.Process();
    EXPECT_EQ(player_.GetFrame(), 0) << "tick " << i;
    EXPECT_EQ(player_.GetDelay(), 3) << "the delay is not counted while the hold runs";
  }
  // The hold reaches 0 and the frame moves on in the same tick, so a hold of 3 lasts three ticks
  // and not 3 plus the delay of 3.
  player_.Process();
  EXPECT_EQ(player_.m_frameValues[0], 0);
  EXPECT_EQ(player_.GetFrame(), 1) << "the frame advances in the tick the hold runs out";
}

TEST_F(PlayerFrameStepTest, WithoutAHoldTheDelayCountsDown) {
  // A delay of 3 shows the frame for two more ticks and changes it in the third.
  player_.Process();
  player_.Process();
  EXPECT_EQ(player_.GetFrame(), 0);
  player_.Process();
  EXPECT_EQ(player_.GetFrame(), 1);
}

TEST_F(PlayerFrameStepTest, RideBobWrapsAtThirtyAndTheSoulHoldCountsDown) {
  player_.m_riding = 1;
  // Starting at 28 puts the wrap two ticks away: 29 is stored, and the next tick gives 0 instead
  // of 30.
  player_.m_rideBobCounter = 28;
  player_.m_soulHold = 1;
  player_.Process();
  EXPECT_EQ(player_.m_rideBobCounter, 29);
  EXPECT_EQ(player_.m_soulHold, 0);
  // The hold is already at 0 here and must stay there instead of going below.
  player_.Process();
  EXPECT_EQ(player_.m_rideBobCounter, 0);
  EXPECT_EQ(player_.m_soulHold, 0);
  // Off the mount the counter stands still, so it stays at 0 and doesn't become 1.
  player_.m_riding = 0;
  player_.Process();
  EXPECT_EQ(player_.m_rideBobCounter, 0);
}

}  // namespace
}  // namespace vaelmoor
