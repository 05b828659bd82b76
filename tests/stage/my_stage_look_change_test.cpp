/*
 * Builds look-change messages (FieldMsg92) and checks what OnCharacterLookChange does to the
 * character whose server id they carry: its pets or spirit, its equipment ids, the values on its
 * layers and its costume. The fixture supplies another character with id 40, and tests that need
 * the local player create one with id 5, equal to MyCharacterId, because the two are handled on
 * separate paths. Theme, stage and wedding costumes are shared state that a test sets before the
 * message arrives, since the change reads them at that moment. One test sends the message through
 * the map objects port to show that it reaches the same handler.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "device/sprite_instance.h"
#include "field/field_state.h"
#include "field/map_objects_port.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_world_data.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Sets the scene for message 92: one visible character on a loaded map, with a spirit and a pet
// placed by hand in slot 3 of their pools.
class LookChangeTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The pack comes first because the character below is built from one of its parts. The other
    // two entries are the fixed costumes of the event maps.
    LoadPartPack(49, "data/Avatar/Avatar_dress", {kTestBodyLook, 8192001, 8192002});
    LoadMap(1, 1);
    MyCharacterId = 5;
    other_ = CreatePlayer(*stage_, LoadAvatarPart(kTestBodyLook), GetAvatarPart(kTestBodyLook),
                          1001, 0, 300, 200, 1);
    ASSERT_NE(other_, nullptr);
    other_->serverId = 40;
    other_->visible = 1;
    spirit_ = g_pProject->seances.At(3);
    spirit_->inUse = 1;
    spirit_->owner = other_;
    // The spirit refers to its owner both by pointer and by server id, so the two have to agree.
    spirit_->ownerId = 40;
    pet_ = g_pProject->pets.At(3);
    pet_->inUse = 1;
    pet_->owner = other_;
  }
  // The least a change needs: the character's id at 12 and the body look at 68, which is stored as
  // piece 11. The pieces are not in one even row: E2 is at 40, E10 at 64, and 52 between them is a
  // pet id.
  static FieldMsg92 Change(uint32_t id) {
    FieldMsg92 m;
    m.Init();
    m.SetU32(12, id);
    m.SetU32(68, kTestBodyLook);
    return m;
  }
  jObject_Player* other_ = nullptr;
  jObject_Seance* spirit_ = nullptr;
  jObject_PET* pet_ = nullptr;
};

TEST_F(LookChangeTest, WithPetsUnchangedOnlyTheSpiritIsRenewed) {
  FieldMsg92 m = Change(40);
  // Byte 116 says whether the pets changed. With 0 the pet id at 52 is ignored, so the record's
  // pet stays 0, and the spirit is renewed instead.
  m.SetU8(116, 0);
  m.SetU32(52, 9210101);
  OnCharacterLookChange(*stage_, m);
  EXPECT_EQ(spirit_->fadeMode, 2) << "no spirit was made: the old one fades out";
  EXPECT_FLOAT_EQ(spirit_->alpha, 170.0f);
  EXPECT_EQ(pet_->fadeState, 0) << "the pets are left alone";
  EXPECT_EQ(other_->m_stageRecord.petA.id, 0);
}

TEST_F(LookChangeTest, WithPetsChangedThePetsAreRenewedAndTheSpiritStays) {
  FieldMsg92 m = Change(40);
  // With 1 it is the other way round: the pets are renewed from the id at 52 and the name at 72,
  // and the spirit is not touched.
  m.SetU8(116, 1);
  m.SetU32(52, 9210101);
  std::memcpy(m.data() + 72, "Pup", 3);
  OnCharacterLookChange(*stage_, m);
  EXPECT_EQ(spirit_->fadeMode, 0);
  EXPECT_EQ(pet_->fadeState, 2) << "no pet was made: the old one fades out";
  EXPECT_FLOAT_EQ(pet_->fadeValue, 255.0f);
  EXPECT_EQ(other_->m_stageRecord.petA.id, 9210101) << "the record is kept for a later spawn";
  EXPECT_EQ(other_->m_stageRecord.petA.name, u"Pup");
}

TEST_F(LookChangeTest, HiddenPiecesAreStoredAsZero) {
  FieldMsg92 m = Change(40);
  m.SetU32(64, 7410001);  // E10
  m.SetU32(40, 9510001);  // E2
  // A piece has its own show flag, 160 for E10 and 154 for E2. Both ids are in the message, but
  // only the one whose flag is set is stored.
  m.SetU8(160, 0);
  m.SetU8(154, 1);
  OnCharacterLookChange(*stage_, m);
  EXPECT_EQ(other_->m_equipIds[10], 0);
  EXPECT_EQ(other_->m_equipIds[2], 9510001);
  EXPECT_EQ(other_->m_equipIds[11], static_cast<int32_t>(kTestBodyLook));
}

TEST_F(LookChangeTest, TheEventMapsEndEveryChangeInTheFixedCostume) {
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, LoadAvatarPart(kTestBodyLook),
                                         GetAvatarPart(kTestBodyLook), 1001, 0, 100, 200, 1);
  ASSERT_NE(own, nullptr);
  own->serverId = 5;
  stage_->LocalPlayer = own;
  // The costume follows the body kind, which another character has in its stage record and the
  // local player in m_characterKind. Kind 1 gets 8192001 and kind 2 gets 8192002.
  other_->m_stageRecord.bodyKind = 2;
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 96;
  for (uint32_t id : {5u, 40u}) {
    FieldMsg92 m = Change(id);
    m.SetU32(36, kTestBodyLook);  // E1: the message's own dress
    OnCharacterLookChange(*stage_, m);
  }
  // The kind is set after the loop, so the change is sent once more; the dress checked below comes
  // from this last one.
  own->m_characterKind = 1;
  FieldMsg92 own_change = Change(5);
  own_change.SetU32(36, kTestBodyLook);
  OnCharacterLookChange(*stage_, own_change);
  EXPECT_EQ(own->Layer(kLayerDress).value, 8192001u);
  EXPECT_EQ(other_->Layer(jObject_Player::kDressLayer).value, 8192002u);
  // Elsewhere the message's dress is worn.
  GetStageState().CurrentStage = 95;
  OnCharacterLookChange(*stage_, own_change);
  EXPECT_EQ(own->Layer(kLayerDress).value, kTestBodyLook);
}

// The look change carries the part values as the appearance does: value A and the part byte on
// both weapon-side layers, value B on the dress, (internet-cafe type, grade) on all three; any
// non-zero flag applies, for the own character and another alike.
TEST_F(LookChangeTest, ThePartValuesReachTheLayersOfBothPaths) {
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, LoadAvatarPart(kTestBodyLook),
                                         GetAvatarPart(kTestBodyLook), 1001, 0, 100, 200, 1);
  ASSERT_NE(own, nullptr);
  own->serverId = 5;
  stage_->LocalPlayer = own;
  // The message carries the grade but not the type. The two characters store different types, 2
  // and 1, so a layer shows whose value it was given.
  own->m_appearance.pcBangType = 2;
  other_->m_appearance.pcBangType = 1;
  for (uint32_t id : {5u, 40u}) {
    SCOPED_TRACE(id);
    FieldMsg92 m = Change(id);
    // The flags are 2 and 1 on purpose, since a test for exactly 1 would miss the first.
    m.SetU8(157, 2);    // flag A
    m.SetU16(162, 13);  // value A
    m.SetU8(158, 1);    // flag B
    m.SetU16(164, 14);  // value B
    m.SetU8(166, 6);    // part byte
    m.SetU8(159, 3);    // grade
    OnCharacterLookChange(*stage_, m);
    // The local player and other characters number their layers differently, so each layer is
    // picked by its own constant.
    const bool mine = id == 5;
    CSpriteInstance& weapon =
        mine ? own->Layer(kLayerWeapon) : other_->Layer(jObject_Player::kWeaponLayer);
    CSpriteInstance& weapon2 =
        mine ? own->Layer(kLayerWeapon2) : other_->Layer(jObject_Player::kWeapon2Layer);
    CSpriteInstance& dress =
        mine ? own->Layer(kLayerDress) : other_->Layer(jObject_Player::kDressLayer);
    for (CSpriteInstance* layer : {&weapon, &weapon2}) {
      EXPECT_EQ(layer->enchantLevel(), 13);
      EXPECT_EQ(layer->enchant(0), 6);
    }
    EXPECT_EQ(dress.enchantLevel(), 14);
    for (CSpriteInstance* layer : {&weapon, &weapon2, &dress}) {
      EXPECT_EQ(layer->enchant(1), mine ? 2 : 1) << "the stored internet-cafe type";
      EXPECT_EQ(layer->enchant(2), 3);
    }
  }
  // For another character the grade is also kept in its record.
  EXPECT_EQ(other_->m_stageRecord.pcBangGrade, 3);
}

// On the wedding stage the own look change dresses the costume of the role the message gives.
TEST_F(LookChangeTest, OnTheWeddingStageTheOwnChangeWearsTheMessagesRolesCostume) {
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, LoadAvatarPart(kTestBodyLook),
                                         GetAvatarPart(kTestBodyLook), 1001, 0, 100, 200, 1);
  ASSERT_NE(own, nullptr);
  own->serverId = 5;
  own->m_characterKind = 1;
  // Starts with a role other than the message's, to show that byte 177 overwrites the stored one
  // for the local player.
  own->m_weddingRole = 3;
  stage_->LocalPlayer = own;
  std::array<jSprite, 3> sprites;
  WeddingCostumeSet set;
  for (size_t i = 0; i < 3; ++i) set.sprites[i] = &sprites[i];
  stage_->WorldData().WeddingSystem = &set;
  GetStageState().CurrentTheme = 101;
  GetStageState().CurrentStage = 3;
  FieldMsg92 m = Change(5);
  m.SetU8(177, 1);  // the groom
  OnCharacterLookChange(*stage_, m);
  EXPECT_EQ(own->m_weddingRole, 1);
  // Role 1 wears sprite 0. Role 2 below takes sprite 1 as the dress and sprite 2 in the hair.
  EXPECT_EQ(own->Layer(kLayerDress).sprite, &sprites[0]);
  // Another character: the bride's costume when the change's role matches its body kind and
  // its stored role.
  other_->m_stageRecord.bodyKind = 2;
  other_->m_stageRecord.weddingRole = 2;
  FieldMsg92 bride = Change(40);
  bride.SetU8(177, 2);
  OnCharacterLookChange(*stage_, bride);
  EXPECT_EQ(other_->Layer(jObject_Player::kDressLayer).sprite, &sprites[1]);
  EXPECT_EQ(other_->Layer(jObject_Player::kHairAccessoryLayer).sprite, &sprites[2]);
  // The same message again, now against a stored role of 1: for another character the stored role
  // is compared, not replaced, and the costume stays off.
  other_->m_stageRecord.weddingRole = 1;
  OnCharacterLookChange(*stage_, bride);
  EXPECT_NE(other_->Layer(jObject_Player::kDressLayer).sprite, &sprites[1])
      << "a stored role apart";
  // The set and its sprites are locals, so the stage must let go of them before the test ends.
  stage_->WorldData().WeddingSystem = nullptr;
}

TEST_F(LookChangeTest, TheMapObjectHandOffReachesTheStage) {
  FieldMsg92 m = Change(40);
  m.SetU32(64, 7410001);
  m.SetU8(160, 1);
  GetMapObjectsPort().OnMapObjectMessage(92, m.data(), FieldMsg92::kBytes);
  EXPECT_EQ(other_->m_equipIds[10], 7410001);
  // A character that is not shown changes nothing.
  FieldMsg92 stranger = Change(77);
  OnCharacterLookChange(*stage_, stranger);
}

}  // namespace
}  // namespace vaelmoor::test
