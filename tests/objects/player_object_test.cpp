#include "objects/player_object.h"

#include <gtest/gtest.h>

#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {
namespace {

TEST(PlayerLayerTest, SetKeepsWhatItIsGivenAndEnablesOnlyAReadyPlayer) {
  jSprite sprite;
  jMotionSet motions;
  jObject_Player player;
  player.active = 0;
  player.SetHairLayer(&sprite, &motions);
  EXPECT_EQ(player.Layer(jObject_Player::kHairLayer).sprite, &sprite);
  EXPECT_EQ(player.Layer(jObject_Player::kHairLayer).motionSet, &motions);
  EXPECT_EQ(player.Layer(jObject_Player::kHairLayer).enabled, 0) << "not ready: stays disabled";
  player.active = 1;
  player.SetDressLayer(&sprite, nullptr);
  EXPECT_EQ(player.Layer(jObject_Player::kDressLayer).enabled, 1);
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
  player.Layer(jObject_Player::kWeaponLayer).itemId = 8010012;
  player.SetWeaponLayer(&sprite, nullptr, 0);
  EXPECT_EQ(player.Layer(jObject_Player::kWeaponLayer).itemId, 8010012);
  EXPECT_EQ(player.Layer(jObject_Player::kWeaponLayer).sprite, &sprite);
  player.SetWeaponLayer(&sprite, nullptr, 1);
  EXPECT_EQ(player.Layer(jObject_Player::kWeaponLayer).itemId, 0);
}

}  // namespace
}  // namespace vaelmoor
