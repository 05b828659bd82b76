/*
 * Writes values into the scene's own character and pets and reads them back through
 * SceneFieldOwnPlayer, then goes the other way with its setters. The port gets no scene when it is
 * built: it follows g_pProject at the time of each call, so the answers change with that pointer.
 */
#include "world/scene_field_own_player.h"

#include <gtest/gtest.h>

#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "scene_test_support.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The field's view of the scene's own character and pet pool A.
class SceneFieldOwnPlayerTest : public test::SceneTest {
 protected:
  jObject_MyPlayer& CreateOwn() {
    jObject_MyPlayer* me = scene().CreateMyPlayer(&sprite_, &motions_, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
    EXPECT_NE(me, nullptr);
    return *me;
  }
  // Fills the slot directly instead of taking a free one, so a test can use slot 0, which
  // GetFreePet never hands out, or leave a slot marked free. The pet keeps the bare owner pointer,
  // so the owner must outlive the lookups.
  void PlacePet(int32_t slot, jObject* owner, double x, double y, uint8_t in_use = 1) {
    jObject_PET& pet = scene().pets[slot];
    pet.inUse = in_use;
    pet.owner = owner;
    pet.x = x;
    pet.y = y;
  }

  // The character keeps pointers to both of these, and CreateMyPlayer returns null if either is
  // missing.
  jSprite sprite_;
  jMotionSet motions_;
  SceneFieldOwnPlayer port_;
};

TEST_F(SceneFieldOwnPlayerTest, NoOwnCharacterOrNoSceneReadsAsNoPlayer) {
  EXPECT_FALSE(port_.OwnPlayer().has_value());
  port_.SetDeathState(1);  // nothing to set
  port_.SetMode(6);
  port_.SetReviveCountdown(120);
  EXPECT_FALSE(port_.OwnPlayer().has_value());

  CreateOwn();
  jObject_Player owner;
  owner.serverId = 5;
  PlacePet(3, &owner, 1.0, 2.0);
  // Only the pointer is taken away. The character and a matching pet still exist, so the empty
  // answers must come from the null scene; the last check confirms the character was there
  // throughout.
  jProject* scene_here = g_pProject;
  g_pProject = nullptr;
  EXPECT_FALSE(port_.OwnPlayer().has_value());
  EXPECT_TRUE(port_.PetsOf(5).empty());
  g_pProject = scene_here;
  EXPECT_TRUE(port_.OwnPlayer().has_value());
}

TEST_F(SceneFieldOwnPlayerTest, TheReadFieldsComeFromTheOwnCharacter) {
  jObject_MyPlayer& me = CreateOwn();
  // In tenths this is 1234.6, which rounds to 1235 and reads as 123.5; -67.5 already lies on a
  // tenth and stays as it is.
  me.x = 123.46;
  me.y = -67.5;
  me.m_skillUseSerial = 417;  // the value SetSkillId counts
  me.m_nModeCode = 2;
  me.serverId = 9001;
  me.m_dead = 3;
  me.SetDirection(-1);
  const auto p = port_.OwnPlayer();
  ASSERT_TRUE(p.has_value());
  EXPECT_FLOAT_EQ(p->x, 123.5f) << "read rounded to 0.1";
  EXPECT_FLOAT_EQ(p->y, -67.5f);
  EXPECT_EQ(p->value, 417);
  EXPECT_EQ(p->direction, 255) << "facing left goes out as 255";
  EXPECT_EQ(p->mode, 2);
  EXPECT_EQ(p->specialMode, 2);
  EXPECT_EQ(p->index, 9001);
  // The value 3 must come through whole, not reduced to a 0 or 1 flag.
  EXPECT_EQ(p->state, 3);
  // What the character does not carry yet reads as 0.
  EXPECT_EQ(p->counter, 0);
  EXPECT_EQ(p->statusByte, 0);
  EXPECT_EQ(p->deathSound, 0);
  EXPECT_EQ(p->countValue, 0);
  EXPECT_EQ(p->flagI, 0);
  EXPECT_EQ(p->captureByte, 0);
  EXPECT_EQ(p->reportFlag, 0);

  me.SetDirection(1);
  me.m_nModeCode = 0;
  me.m_dead = 0;
  EXPECT_EQ(port_.OwnPlayer()->direction, 1);
  EXPECT_EQ(port_.OwnPlayer()->mode, 0);
  EXPECT_EQ(port_.OwnPlayer()->state, 0);
}

// The second quick-slot bar's byte and the byte after it are the soul form and its dress.
TEST_F(SceneFieldOwnPlayerTest, TheSecondBarBytesAreTheSoulFormAndItsDress) {
  jObject_MyPlayer& me = CreateOwn();
  struct Case {
    uint8_t form, dress;
  };
  // In the middle case the two bytes differ, so a port that swapped them would give 0 and 1
  // instead of 1 and 0 and fail.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{1, 1}}) {
    SCOPED_TRACE(testing::Message() << int{c.form} << int{c.dress});
    me.m_soulForm = c.form;
    me.m_soulPartsHidden = c.dress;
    const auto p = port_.OwnPlayer();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->soulForm, c.form);
    EXPECT_EQ(p->soulPartsHidden, c.dress);
  }
}

TEST_F(SceneFieldOwnPlayerTest, PetsOfAnOwnerAreTheLiveOnesOfPoolAInPoolOrder) {
  jObject_Player mine;
  mine.serverId = 7;
  jObject_Player other;
  other.serverId = 8;
  PlacePet(0, &mine, 1.0, 2.0);   // the own pet's slot counts too
  PlacePet(4, &other, 9.0, 9.0);  // someone else's
  PlacePet(5, &mine, 3.5, 4.5);
  PlacePet(6, &mine, 7.0, 7.0, 0);  // released
  PlacePet(7, nullptr, 8.0, 8.0);   // no owner
  PlacePet(kPetSlots - 1, &mine, 5.0, 6.0);
  scene().petsB[2].inUse = 1;  // pool B is not asked
  scene().petsB[2].owner = &mine;

  const auto pets = port_.PetsOf(7);
  // Stops the test on a wrong count, since the indexing below needs three entries: slots 0, 5 and
  // the last one.
  ASSERT_EQ(pets.size(), 3u);
  EXPECT_FLOAT_EQ(pets[0].x, 1.0f);
  EXPECT_FLOAT_EQ(pets[0].y, 2.0f);
  EXPECT_FLOAT_EQ(pets[1].x, 3.5f);
  EXPECT_FLOAT_EQ(pets[1].y, 4.5f);
  EXPECT_FLOAT_EQ(pets[2].x, 5.0f);
  EXPECT_FLOAT_EQ(pets[2].y, 6.0f);
  ASSERT_EQ(port_.PetsOf(8).size(), 1u);
  // The ownerless pet in slot 7 must not turn up under -1 either.
  EXPECT_TRUE(port_.PetsOf(-1).empty());
}

TEST_F(SceneFieldOwnPlayerTest, TheSettersWriteTheOwnCharacter) {
  jObject_MyPlayer& me = CreateOwn();
  port_.SetDeathState(1);
  EXPECT_EQ(me.GetStatusValue(), 1);
  EXPECT_EQ(port_.OwnPlayer()->state, 1) << "the death message reads it back";
  port_.SetMode(6);
  EXPECT_EQ(me.m_modeValue, 6);
  EXPECT_EQ(me.m_nModeCode, 0) << "the mode int, not the mode byte";
  port_.SetReviveCountdown(120);  // not kept by the character yet
  EXPECT_EQ(me.GetStatusValue(), 1);
  EXPECT_EQ(me.m_modeValue, 6);
}

}  // namespace
}  // namespace vaelmoor
