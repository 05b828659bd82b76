/*
 * Checks how equipment ids, wedding roles and soul levels turn into sprites on the layers of the
 * local player, another player and an equipment NPC. The equipment ids go in as a PlayerEquipIds,
 * whereas role and level are read from the character, so those must be set before the look is
 * applied. On the wedding maps the same equip call also puts on the costume. Results are read back
 * from a layer's value, which names the part, and its sprite, which is null on a reset layer. The
 * wedding and growth fixtures build on LooksTest, which loads the part packs and the map that the
 * characters need.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/equip_npc_object.h"
#include "objects/my_player_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_world_data.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

class LooksTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadBodyLookPack();
    // One entry per pack, so hair 9010002 is a valid id with no part behind it.
    LoadPartPack(55, "data/Avatar/Avatar_hair", {9010001});
    LoadPartPack(56, "data/Avatar/Avatar_hat", {8610001});
    LoadMap(1, 1);
  }
  // The odd coordinates make rounding visible: 100.04 becomes 100.0 and 200.06 becomes 200.1 on a
  // layer.
  jObject_MyPlayer* Own() {
    return CreateMyPlayer(*stage_, LoadAvatarPart(kTestBodyLook), GetAvatarPart(kTestBodyLook),
                          1001, 0, 100.04, 200.06, 1);
  }
  jObject_Player* Other() {
    return CreatePlayer(*stage_, LoadAvatarPart(kTestBodyLook), GetAvatarPart(kTestBodyLook), 1001,
                        0, 300, 200, 1);
  }
};

TEST(EquipBandTest, EachSlotTakesItsBandsOnly) {
  struct Case {
    int32_t slot, id;
    bool in;
  };
  // The cases sit on the edges of the bands. Slot 0 has more than one band and ends one at
  // 17959999; slot 9 leaves out 7300000 and starts at 7300001. Id 7419999 fits slot 10 but not 11,
  // and a negative slot takes nothing.
  const Case cases[] = {{0, 7935000, true},   {0, 7950000, false},  {0, 17959999, true},
                        {0, 17960000, false}, {4, 9010001, true},   {5, 8610001, true},
                        {5, 8690000, false},  {9, 7300000, false},  {9, 7300001, true},
                        {10, 7419999, true},  {11, 7419999, false}, {-1, 8010000, false}};
  for (const Case& c : cases) EXPECT_EQ(InEquipBand(c.slot, c.id), c.in) << c.slot << " " << c.id;
}

TEST_F(LooksTest, TheHatWinsTheHairLayerOverTheHair) {
  struct Case {
    int32_t hat, hair;
    uint32_t shown;
  };
  // 8690000 is outside the hat band, so it counts as no hat and the hair shows. In the last case
  // the hair id is in its band but has no part.
  const Case cases[] = {{8610001, 9010001, 8610001},
                        {0, 9010001, 9010001},
                        {8690000, 9010001, 9010001},
                        {0, 0, 0},
                        // A part without a pack entry leaves its layer reset.
                        {0, 9010002, 0}};
  jObject_MyPlayer* own = Own();
  jObject_Player* other = Other();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(other, nullptr);
  // Both characters are kept for all cases, so an empty case also proves that the part from the
  // case before was taken off.
  for (const Case& c : cases) {
    PlayerEquipIds ids;
    ids.hat = c.hat;
    ids.hair = c.hair;
    ASSERT_TRUE(ApplyMyPlayerEquipLook(*stage_, own, ids));
    EXPECT_EQ(own->Layer(kLayerHair).value, c.shown) << c.hat << " " << c.hair;
    EXPECT_EQ(own->Layer(kLayerHair).sprite != nullptr, c.shown != 0);
    ASSERT_TRUE(ApplyPlayerEquipLook(*stage_, other, ids));
    // The missing part is checked on the local player only.
    if (c.hair != 9010002) {
      EXPECT_EQ(other->Layer(jObject_Player::kHairLayer).value, c.shown);
    }
  }
  // The layer remembers where its owner stood, to a tenth.
  PlayerEquipIds hat;
  hat.hat = 8610001;
  ApplyMyPlayerEquipLook(*stage_, own, hat);
  EXPECT_NEAR(own->Layer(kLayerHair).x(), 100.0, 1e-9);
  EXPECT_NEAR(own->Layer(kLayerHair).y(), 200.1, 1e-9);
  // Without a character both functions report false and touch nothing.
  EXPECT_FALSE(ApplyMyPlayerEquipLook(*stage_, nullptr, hat));
  EXPECT_FALSE(ApplyPlayerEquipLook(*stage_, nullptr, hat));
}

TEST_F(LooksTest, AnEquipmentNpcWearsItsPartsOnTheLayersItDraws) {
  jObject_EquipNPC npc;
  PlayerEquipIds ids;
  ids.hat = 8610001;
  ids.dress = kTestBodyLook;
  ASSERT_TRUE(ApplyEquipNpcLook(*stage_, &npc, ids));
  // The hat pack, group 56, goes to part 5 and the dress pack, group 49, to part 0.
  // GetPartForGroup must lead to the very same objects, since it links a group to its layer.
  EXPECT_EQ(npc.parts[5].value, 8610001u);
  EXPECT_EQ(npc.GetPartForGroup(56), &npc.parts[5]);
  EXPECT_EQ(npc.parts[0].value, kTestBodyLook);
  EXPECT_EQ(npc.GetPartForGroup(49), &npc.parts[0]);
  EXPECT_FALSE(ApplyEquipNpcLook(*stage_, nullptr, ids));
}

// Adds three costume pairs of sprite and motion set and moves the stage to the wedding theme, 101.
// The costume set only borrows the pairs; the two arrays own them.
class WeddingTest : public LooksTest {
 protected:
  void SetUp() override {
    LooksTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      sprites_[static_cast<size_t>(i)] = std::make_unique<jSprite>();
      motions_[static_cast<size_t>(i)] = std::make_unique<jMotionSet>();
      costumes_.sprites[static_cast<size_t>(i)] = sprites_[static_cast<size_t>(i)].get();
      costumes_.motions[static_cast<size_t>(i)] = motions_[static_cast<size_t>(i)].get();
    }
    stage_->WorldData().WeddingSystem = &costumes_;
    GetStageState().CurrentTheme = 101;
    // Stage 2 is the waiting room. A guest is dressed here already, the local player only in stage
    // 3.
    GetStageState().CurrentStage = 2;
  }
  WeddingCostumeSet costumes_;
  std::array<std::unique_ptr<jSprite>, 3> sprites_;
  std::array<std::unique_ptr<jMotionSet>, 3> motions_;
};

TEST_F(WeddingTest, ARoleTwoGuestWearsPairsTwoAndThreeMirroredAtTwoAndAHalf) {
  jObject_Player* guest = Other();
  ASSERT_NE(guest, nullptr);
  guest->m_stageRecord.weddingRole = 2;
  // Empty ids, so whatever the guest wears afterwards comes from the costume.
  ApplyPlayerEquipLook(*stage_, guest, PlayerEquipIds{});
  using L = jObject_Player;
  // Pairs count from one and the array from zero: pair two is index 1 and covers both dress
  // layers, pair three is index 2 and goes in the hair.
  EXPECT_EQ(guest->Layer(L::kHairAccessoryLayer).sprite, sprites_[2].get());
  EXPECT_EQ(guest->Layer(L::kDressLayer).sprite, sprites_[1].get());
  EXPECT_EQ(guest->Layer(L::kDress2Layer).sprite, sprites_[1].get());
  for (L::LayerIndex index :
       {L::kDressLayer, L::kDress2Layer, L::kEyeLayer, L::kFaceLayer, L::kFace2Layer, L::kHairLayer,
        L::kMantleLayer, L::kHairAccessoryLayer}) {
    EXPECT_EQ(guest->Layer(index).direction, -1) << index;
    EXPECT_FLOAT_EQ(guest->Layer(index).scale(), 2.5f) << index;
  }
  EXPECT_EQ(guest->Layer(L::kWeaponLayer).direction, 1) << "the weapon is not mirrored";
}

TEST_F(WeddingTest, TheOwnCostumeStepActsInTheHallOnly) {
  jObject_MyPlayer* own = Own();
  ASSERT_NE(own, nullptr);
  // Role and body kind have to agree for the local player, here 2 and 2.
  own->m_weddingRole = 2;
  own->m_characterKind = 2;
  ApplyMyPlayerEquipLook(*stage_, own, PlayerEquipIds{});
  EXPECT_EQ(own->Layer(kLayerDress).sprite, nullptr) << "stage 2 is the waiting room";
  GetStageState().CurrentStage = 3;
  ApplyMyPlayerEquipLook(*stage_, own, PlayerEquipIds{});
  EXPECT_EQ(own->Layer(kLayerDress).sprite, sprites_[1].get());
  EXPECT_EQ(own->Layer(kLayerHairAccessory).sprite, sprites_[2].get());
  // A role-1 character of the second kind is not dressed.
  own->m_weddingRole = 1;
  ApplyMyPlayerEquipLook(*stage_, own, PlayerEquipIds{});
  // Also shows that the dress put on just before is gone: applying empty ids clears the layer, and
  // no costume follows.
  EXPECT_EQ(own->Layer(kLayerDress).sprite, nullptr);
}

TEST_F(WeddingTest, NothingChangesOffTheWeddingMapsOrWithoutCostumes) {
  jObject_Player* guest = Other();
  ASSERT_NE(guest, nullptr);
  // Role 1 uses pair 0, which is why its motion set is the one taken away below.
  guest->m_stageRecord.weddingRole = 1;
  GetStageState().CurrentTheme = 100;
  ApplyWeddingCostume(*stage_, guest);
  EXPECT_EQ(guest->Layer(jObject_Player::kDressLayer).sprite, nullptr);
  GetStageState().CurrentTheme = 101;
  // A costume needs both halves of its pair. The sprite is still there, but without the motion set
  // nothing is put on.
  costumes_.motions[0] = nullptr;
  ApplyWeddingCostume(*stage_, guest);
  EXPECT_EQ(guest->Layer(jObject_Player::kDressLayer).sprite, nullptr);
}

// Loads the nine soul part groups, 66 to 74, which the growth looks pick their variants from.
class GrowthTest : public LooksTest {
 protected:
  void SetUp() override {
    LooksTest::SetUp();
    // Variants 1..8 (entries 0..7) of every soul part, and soul-dress weapon 5.
    for (int32_t group = 66; group <= 74; ++group) {
      int32_t entry = 0;
      // A part that can already be fetched means the group is loaded, so its pack is not added a
      // second time.
      if (LoadJQVAvatarPart(entry, 0, group) != nullptr) continue;
      static const char* kStems[] = {"JQV_weapon", "JQV_dress_2",   "JQV_mantle",
                                     "JQV_hair",   "JQV_Eye",       "JQV_face_2",
                                     "JQV_hair_2", "JQV_VaelDress", "VaelDress_Weapon"};
      // The names are in group order: group 66 takes the first and group 74, the soul-dress
      // weapon, the ninth.
      LoadPartPack(group, std::string("data/Avatar/JQV/") + kStems[group - 66],
                   {0, 1, 2, 3, 4, 5, 6, 7});
    }
  }
};

TEST_F(GrowthTest, TheLevelBandPicksTheVariants) {
  jObject_Player* player = Other();
  ASSERT_NE(player, nullptr);
  using M = CVaelmoor_Musa;
  struct Case {
    int32_t level;
    uint32_t hair, eye, weapon, hair2;  // 0: reset
  };
  // Each part changes at its own levels. At 6 only the hair moves on, to variant 2; at 66 the
  // second hair appears; at 96 eye and weapon reach 4 while the hair stays at 3. Levels 0 and 201
  // lie outside 1 to 200 and reset all four, even right after level 200 had filled them.
  const Case cases[] = {{1, 1, 1, 1, 0},  {6, 2, 1, 1, 0},   {65, 3, 3, 3, 0}, {66, 3, 3, 3, 1},
                        {96, 3, 4, 4, 2}, {200, 3, 8, 8, 5}, {0, 0, 0, 0, 0},  {201, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    player->m_soulLevel = c.level;
    // Returns true for a level out of range as well; only a missing player gives false.
    ASSERT_TRUE(ApplyPlayerGrowthLook(*stage_, player));
    EXPECT_EQ(player->SoulPartLayer(M::kSoulHair).value, c.hair) << c.level;
    EXPECT_EQ(player->SoulPartLayer(M::kSoulEye).value, c.eye) << c.level;
    EXPECT_EQ(player->SoulPartLayer(M::kSoulWeapon).value, c.weapon) << c.level;
    EXPECT_EQ(player->SoulPartLayer(M::kSoulHair2).value, c.hair2) << c.level;
    EXPECT_EQ(player->SoulPartLayer(M::kSoulHair2).sprite != nullptr, c.hair2 != 0) << c.level;
  }
  EXPECT_FALSE(ApplyPlayerGrowthLook(*stage_, nullptr));
}

TEST_F(GrowthTest, TheSoulDressTakesTheWeaponPartButKeepsTheBandsVariant) {
  jObject_MyPlayer* own = Own();
  ASSERT_NE(own, nullptr);
  // Level 30 falls in the band of weapon variant 2, the number that must still be on the layer at
  // the end.
  own->m_soulLevel = 30;
  ASSERT_TRUE(ApplyMyPlayerGrowthLook(*stage_, own));
  jSprite* plain = own->SoulPartLayer(CVaelmoor_Musa::kSoulWeapon).sprite;
  ASSERT_NE(plain, nullptr);
  // With the soul parts hidden and a dress index set, the weapon sprite comes from group 74 at
  // index 5, no longer from the level's own weapon group.
  own->m_soulPartsHidden = 1;
  own->m_soulDressIndex = 5;
  ASSERT_TRUE(ApplyMyPlayerGrowthLook(*stage_, own));
  int32_t entry = 0;
  EXPECT_EQ(own->SoulPartLayer(CVaelmoor_Musa::kSoulWeapon).sprite,
            LoadJQVAvatarPart(entry, 5, 74));
  // Sprite and value part ways here: the sprite is the dress weapon's, but the value stays the
  // band's 2 and does not become the dress index 5.
  EXPECT_EQ(own->SoulPartLayer(CVaelmoor_Musa::kSoulWeapon).value, 2u);
}

}  // namespace
}  // namespace vaelmoor::test
