// The pet and carried-object messages on the installed stage: the own pet records, the owners'
// pets in both pools and the object carried from player to player.
#include "stage/stage_pet_messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "field/field_state.h"
#include "field/pet_messages.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage_spawning.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// Fixture that gives one other player, server id 40, a pet at index 3 of each pool, next to the
// own character with id 5. The handlers are called directly with raw message bytes, so a test sees
// just what one message changes.
class StagePetMessagesTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadBodyLookPack();
    LoadMap(1, 1);
    MyCharacterId = 5;
    state_ = std::make_unique<MyInfoState>();
    // The handlers reach the own pet records through this global, so it has to point at the test's
    // state before a message goes out.
    g_pMyInfoState = state_.get();
    state_->OnStageEnter();
    owner_ = CreatePlayer(*stage_, LoadAvatarPart(kTestBodyLook), GetAvatarPart(kTestBodyLook),
                          1001, 0, 300, 200, 1);
    ASSERT_NE(owner_, nullptr);
    owner_->serverId = 40;
    owner_->visible = 1;
    // The owner has one pet in each pool, so a test can tell which pool a message reached. Index 3
    // keeps both clear of index 0, which the tests use for the own pet and the carried object.
    pet_a_ = Pet(g_pProject->pets.At(3), owner_);
    pet_b_ = Pet(g_pProject->petsB.At(3), owner_);
  }
  void TearDown() override {
    // The global is cleared before the state it points at is destroyed, so nothing in the base
    // teardown can reach a dead object.
    g_pMyInfoState = nullptr;
    state_.reset();
    StageTest::TearDown();
  }
  // Turns an existing pool entry into a shown pet and returns the same pointer. The pool keeps
  // ownership, and the owner may be null, as for the carried object.
  static jObject_PET* Pet(jObject_PET* pet, jObject* owner) {
    pet->inUse = 1;
    pet->visible = 1;
    pet->owner = owner;
    return pet;
  }
  // A message of `size` bytes (below 256) with i32 values from offset 12.
  static std::vector<uint8_t> Message(size_t size, const std::vector<int32_t>& values) {
    std::vector<uint8_t> m(size, 0);
    m[4] = static_cast<uint8_t>(size);  // the header's length
    // The caller must leave room for the values: 12 + 4 * count may not pass the size, so 16 bytes
    // hold one value, 20 hold two and 24 hold three.
    for (size_t i = 0; i < values.size(); ++i) std::memcpy(m.data() + 12 + 4 * i, &values[i], 4);
    return m;
  }
  // Builds a 44-byte rename with the owner id at 12, the name from 17 and the slot at 40. The name
  // has 23 bytes before the slot, so at most 22 characters keep a closing zero.
  static std::vector<uint8_t> Rename(int32_t owner, const char* name, int32_t slot) {
    std::vector<uint8_t> m = Message(44, {owner});
    m[16] = 1;
    std::memcpy(m.data() + 17, name, std::strlen(name));
    std::memcpy(m.data() + 40, &slot, 4);
    return m;
  }
  StringTableFixture strings_{{}, {{1113079, "gone"}, {1113076, "stopped"}}};
  std::unique_ptr<MyInfoState> state_;
  jObject_Player* owner_ = nullptr;
  jObject_PET* pet_a_ = nullptr;
  jObject_PET* pet_b_ = nullptr;
};

TEST_F(StagePetMessagesTest, RenamesReachTheOwnersPetsAndTheOwnRecordsOnlyWhenTheyExist) {
  // Slot 2 means the pet in pool B and slot 1 the one in pool A, so this rename must leave pet_a_
  // unnamed.
  std::vector<uint8_t> m = Rename(40, "Rex", 2);
  OnPetRename(m.data(), m.size());
  EXPECT_EQ(pet_b_->petName.view(), u"Rex");
  EXPECT_EQ(pet_a_->petName.view(), u"");
  // The own character: pet A's object and record take the name; an empty record keeps none.
  jObject_PET* own = Pet(g_pProject->pets.At(0), g_pProject->GetMyPlayer());
  ASSERT_NE(g_pProject->GetMyPlayer(), nullptr);
  // The same id as MyCharacterId, so a message for owner 5 is about the own character.
  g_pProject->GetMyPlayer()->serverId = 5;
  m = Rename(5, "Moss", 1);
  OnPetRename(m.data(), m.size());
  EXPECT_EQ(own->petName.view(), u"") << "no own pet A record yet";
  EXPECT_TRUE(state_->Pets().ownPetA.name.empty());
  // A non-zero id makes the record count as present. The same bytes are sent again, so the record
  // alone decides whether object and record take the name.
  state_->Pets().ownPetA.id = 9210101;
  OnPetRename(m.data(), m.size());
  EXPECT_EQ(own->petName.view(), u"Moss");
  EXPECT_EQ(state_->Pets().ownPetA.name, u"Moss");
}

TEST_F(StagePetMessagesTest, ALeavingOrStoppingPetFadesOutAndTheOwnRecordFollows) {
  // Both values start non-zero, so the test shows which one each message clears: leaving clears
  // value1, stopping clears value2.
  pet_a_->value1 = 7;
  pet_a_->value2 = 3;
  std::vector<uint8_t> m = Message(16, {40});
  OnPetLeaves(m.data(), m.size());
  EXPECT_EQ(pet_a_->value1, 0);
  EXPECT_EQ(pet_a_->fadeState, 2);
  EXPECT_FLOAT_EQ(pet_a_->fadeValue, 255.0f);
  // Already leaving: the status goes, the fade value stays.
  pet_a_->value1 = 7;
  // A fade that is partly done. A second leave message must not set it back to 255, or the pet
  // would flash up again.
  pet_a_->fadeValue = 100.0f;
  OnPetLeaves(m.data(), m.size());
  EXPECT_EQ(pet_a_->value1, 0);
  EXPECT_FLOAT_EQ(pet_a_->fadeValue, 100.0f);
  // Back to no fade, so that the state 2 expected below can come only from the stop message.
  pet_a_->fadeState = 0;
  OnPetStops(m.data(), m.size());
  EXPECT_EQ(pet_a_->value2, 0);
  EXPECT_EQ(pet_a_->fadeState, 2);

  // The own pet's status (262) and stop (264) reach the record.
  state_->Pets().ownPetA.id = 9210101;
  state_->Pets().ownPetA.value2 = 4;
  // This message carries no owner id: the first value is the new status itself, here 12.
  m = Message(16, {12});
  OnOwnPetStatus(m.data(), m.size());
  EXPECT_EQ(state_->Pets().ownPetA.value1, 12) << "the record changes without a shown pet";
  // Here the first value is an owner again, the own id 5, and it leads the stop to the record's
  // value2.
  m = Message(16, {5});
  OnPetStops(m.data(), m.size());
  EXPECT_EQ(state_->Pets().ownPetA.value2, 0);
}

TEST_F(StagePetMessagesTest, TheCarriedObjectFollowsItsCarrierAndDropsAtTheGroundHolder) {
  // The carried object is entry 0 of pool A without an owner. It is tied to a player by its follow
  // target alone.
  jObject_PET* carried = Pet(g_pProject->pets.At(0), nullptr);
  std::vector<uint8_t> m = Message(16, {40});
  OnCarriedPickedUp(m.data(), m.size());
  EXPECT_EQ(carried->GetFollowTarget(), owner_);
  // No ground holder: the object stays where it is.
  carried->SetPos(10, 20);
  // The carrier's id 40 comes first, then the drop position x 500 and y 300.
  m = Message(24, {40, 500, 300});
  OnCarriedLost(m.data(), m.size());
  EXPECT_EQ(carried->GetFollowTarget(), owner_);
  EXPECT_DOUBLE_EQ(carried->x, 10.0);
  jObject_Player* ground = CreatePlayer(*stage_, LoadAvatarPart(kTestBodyLook),
                                        GetAvatarPart(kTestBodyLook), 1002, 0, 0, 0, 1);
  ASSERT_NE(ground, nullptr);
  // The holder is found by this server id. Once a player carries it, the very same message that
  // changed nothing above drops the object.
  ground->serverId = 99999999;
  ground->visible = 1;
  // Motion values that are not zero, to show that the drop also stops the object instead of
  // letting it drift on from its new place.
  carried->moveSpeed = 3.0f;
  carried->targetSpeed = 4.0f;
  carried->moveMode = 1;
  OnCarriedLost(m.data(), m.size());
  EXPECT_EQ(carried->GetFollowTarget(), ground);
  EXPECT_DOUBLE_EQ(carried->x, 500.0);
  EXPECT_DOUBLE_EQ(carried->y, 300.0);
  EXPECT_FLOAT_EQ(carried->moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(carried->targetSpeed, 0.0f);
  EXPECT_EQ(carried->moveMode, 0);
  // Taken over by the own character: it follows the own player.
  m = Message(20, {40, 5});
  OnCarriedTakenOver(m.data(), m.size());
  EXPECT_EQ(carried->GetFollowTarget(), g_pProject->GetMyPlayer());
}

}  // namespace
}  // namespace vaelmoor::test
