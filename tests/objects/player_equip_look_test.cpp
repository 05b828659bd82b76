/*
 * Checks how a set of equipment ids becomes the sprite layers of a player. Each id is accepted
 * only inside the number bands of its part; an id outside them leaves that layer empty without
 * failing the call. Every application rebuilds the look from the ids given and finishes by handing
 * the player to the event costume port, whose fake records the calls.
 */
#include "objects/player_equip_look.h"

#include <gtest/gtest.h>

#include <memory>

#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "support/event_costume_port_fake.h"

namespace vaelmoor {
namespace {

using L = jObject_Player;

class PlayerEquipLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    motions_ = test::MakeUniformMotionSet(32);
    player_.motionSet = motions_.get();
    player_.active = 1;
    player_.SetPos(120.04, 80.06);
  }
  void TearDown() override { ResetObjectsState(); }

  std::unique_ptr<jMotionSet> motions_;
  test::EventCostumePortFake costumes_;
  jObject_Player player_;
};

// The ids sit at or near the ends of their bands, such as 8110000 for the dress and 8799999 for
// the face, so a band narrowed by one would show up here.
TEST_F(PlayerEquipLookTest, EachIdInItsBandDressesItsLayer) {
  PlayerEquipIds ids;
  ids.weapon = 18010000;
  ids.dress = 8110000;
  ids.dress2 = 9609999;
  ids.mantle = 8410005;
  ids.hair = 9010000;
  ids.eye = 9110001;
  ids.face = 8799999;
  ids.face2 = 9410000;
  ids.hairAccessory = 7300001;
  ids.weaponAccessory = 7419999;
  ASSERT_TRUE(ApplyPlayerEquipLook(&player_, ids));
  struct Case {
    L::LayerIndex layer;
    uint32_t item;
  };
  for (const Case& c :
       {Case{L::kWeaponLayer, 18010000u}, Case{L::kDressLayer, 8110000u},
        Case{L::kDress2Layer, 9609999u}, Case{L::kMantleLayer, 8410005u},
        Case{L::kHairLayer, 9010000u}, Case{L::kEyeLayer, 9110001u}, Case{L::kFaceLayer, 8799999u},
        Case{L::kFace2Layer, 9410000u}, Case{L::kHairAccessoryLayer, 7300001u},
        Case{L::kWeaponAccLayer, 7419999u}}) {
    const CSpriteInstance& layer = player_.Layer(c.layer);
    EXPECT_EQ(layer.value, c.item) << c.layer;
    EXPECT_EQ(layer.b0, 1) << c.layer;
  }
  EXPECT_EQ(player_.blinkAlpha, 255);
  ASSERT_EQ(costumes_.players.size(), 1u) << "the event costume comes last";
  EXPECT_EQ(costumes_.players[0], &player_);
}

TEST_F(PlayerEquipLookTest, AHatTakesTheHairsPlaceAndOutOfBandIdsLeaveTheirPartEmpty) {
  PlayerEquipIds ids;
  ids.hair = 9010000;
  ids.hat = 8610001;
  ids.dress = 8210000;   // just past its band
  // Weapons have more than one band: 8010001 and 18010000 are both accepted in other tests, while
  // this id is not.
  ids.weapon = 7950000;  // between two weapon bands
  ids.mantle = 0;
  ids.eye = 9110000 - 1;
  ASSERT_TRUE(ApplyPlayerEquipLook(&player_, ids));
  // Hat and hair share one layer, and a valid hat wins. With a hat id outside its band, as below,
  // the same layer falls back to the hair id.
  EXPECT_EQ(player_.Layer(L::kHairLayer).value, 8610001u);
  for (L::LayerIndex empty : {L::kDressLayer, L::kWeaponLayer, L::kMantleLayer, L::kEyeLayer}) {
    EXPECT_EQ(player_.Layer(empty).value, 0u) << empty;
    EXPECT_EQ(player_.Layer(empty).b0, 0) << empty;
  }
  ids.hat = 8690000;  // not a hat: the hair shows
  ASSERT_TRUE(ApplyPlayerEquipLook(&player_, ids));
  EXPECT_EQ(player_.Layer(L::kHairLayer).value, 9010000u);
}

TEST_F(PlayerEquipLookTest, RedressingEmptiesWhatIsNoLongerWornAndANullPlayerIsRefused) {
  PlayerEquipIds ids;
  ids.mantle = 8410005;
  ids.weapon = 8010001;
  ASSERT_TRUE(ApplyPlayerEquipLook(&player_, ids));
  // No id in this test asks for a transform, so finding this layer at 0 afterwards shows that old
  // layers are emptied first, not merely overwritten by new items.
  player_.Layer(L::kTransformLayer).value = 5;
  ids.mantle = 0;
  ASSERT_TRUE(ApplyPlayerEquipLook(&player_, ids));
  EXPECT_EQ(player_.Layer(L::kMantleLayer).value, 0u);
  EXPECT_EQ(player_.Layer(L::kTransformLayer).value, 0u);
  EXPECT_EQ(player_.Layer(L::kWeaponLayer).value, 8010001u);
  EXPECT_FALSE(ApplyPlayerEquipLook(nullptr, ids));
  // Only the two accepted calls reach the costume port; the null player is turned away before it.
  EXPECT_EQ(costumes_.players.size(), 2u);
}

TEST_F(PlayerEquipLookTest, APlayerNotYetReadyIsDressedButHidden) {
  // The item number is stored even while the player is inactive, so ids applied early are not
  // lost.
  player_.active = 0;
  PlayerEquipIds ids;
  ids.dress = 8110000;
  ASSERT_TRUE(ApplyPlayerEquipLook(&player_, ids));
  EXPECT_EQ(player_.Layer(L::kDressLayer).value, 8110000u);
  EXPECT_EQ(player_.Layer(L::kDressLayer).b0, 0);
}

}  // namespace
}  // namespace vaelmoor
