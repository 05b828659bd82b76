// The relay messages of other clients' pets: speed and facing, the pet's line, and the messages
// that only look the pet up; each reaches its handler through the relay registry.
#include "features/field_handlers/pet_relay_handlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "features/features_wiring.h"
#include "features_test_fixture.h"
#include "field/relay_message_registry.h"
#include "gamedata/item_database.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Sends hand-built relay messages to the handlers found in the relay registry and watches one pet
// of another player. A handler finds the pet through the owner id in the message, so the fixture
// places the owner first and links the pet to it. Speed messages change facing and speed, say
// messages the topic and line, and the look-up types must leave the pet as it was.
constexpr int32_t kOwner = 612;

class PetRelayHandlersTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    jObject_Player& owner = PlacePlayer(4, kOwner, 100.0, 100.0, 1);
    pet_ = &g_pProject->pets[7];
    pet_->inUse = 1;
    pet_->owner = &owner;
    pet_->SetDirection(1);
    PetSayEntry entry;
    // Only this list has lines. Its three entries are where the bound of 3 in the say test comes
    // from.
    entry.lists[4] = {u"one", u"two", u"three"};
    GetItemDatabase().PetSayTable = {entry};
  }
  void TearDown() override {
    GetItemDatabase().PetSayTable.clear();
    FeaturesTest::TearDown();
  }
  static void Relay(uint32_t type, const std::vector<uint8_t>& m) {
    RelayMessageHandler* handler = GetRelayMessageRegistry().Find(type);
    ASSERT_NE(handler, nullptr) << type;
    handler->OnRelayMessage(m.data(), m.size());
  }
  static std::vector<uint8_t> Speed(int32_t owner, int8_t facing, float speed) {
    std::vector<uint8_t> m(32, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(owner));
    // Facing is a single signed byte at 16, so -1 travels as 0xFF; the speed follows as a float at
    // 20.
    m[16] = static_cast<uint8_t>(facing);
    std::memcpy(m.data() + 20, &speed, sizeof speed);
    return m;
  }
  static std::vector<uint8_t> Say(int32_t owner, int32_t kind, int32_t line) {
    std::vector<uint8_t> m(28, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(owner));
    PutLe32(m.data() + 16, static_cast<uint32_t>(kind));
    PutLe32(m.data() + 20, static_cast<uint32_t>(line));
    return m;
  }

  jObject_PET* pet_ = nullptr;
};

TEST_F(PetRelayHandlersTest, SpeedSetsFacingAndSpeedUnclamped) {
  Relay(271, Speed(kOwner, -1, 42.5f));
  EXPECT_EQ(pet_->GetDirection(), -1);
  EXPECT_FLOAT_EQ(pet_->moveSpeed, 42.5f);
  // Another owner's message finds no pet.
  Relay(271, Speed(kOwner + 1, 1, 3.0f));
  EXPECT_FLOAT_EQ(pet_->moveSpeed, 42.5f);
}

TEST_F(PetRelayHandlersTest, HiddenPetKeepsItsSpeedButStillSpeaks) {
  pet_->bodyHidden = 1;
  Relay(271, Speed(kOwner, -1, 9.0f));
  // The speed is still the initial 0, as the 9.0 was not taken over.
  EXPECT_FLOAT_EQ(pet_->moveSpeed, 0.0f);
  Relay(280, Say(kOwner, 2, 1));
  EXPECT_EQ(pet_->sayTopic, 2);
  EXPECT_EQ(pet_->sayLine, 1);
}

TEST_F(PetRelayHandlersTest, SayOutsideTheListPicksALineAndLookUpsChangeNothing) {
  Relay(280, Say(kOwner, 2, 99));
  EXPECT_EQ(pet_->sayTopic, 2);
  EXPECT_GE(pet_->sayLine, 0);
  EXPECT_LT(pet_->sayLine, 3);
  // A kind beyond the topics is ignored.
  pet_->sayTopic = -1;
  Relay(280, Say(kOwner, 11, 0));
  EXPECT_EQ(pet_->sayTopic, -1);
  // A short copy is dropped.
  std::vector<uint8_t> short_say = Say(kOwner, 2, 0);
  RelayMessageHandler* say = GetRelayMessageRegistry().Find(280);
  ASSERT_NE(say, nullptr);
  // The buffer is whole, but the stated length of 20 ends before the line word at 20, so the
  // handler has to go by the length it is given.
  say->OnRelayMessage(short_say.data(), 20);
  EXPECT_EQ(pet_->sayTopic, -1);
  // Facing -1 and speed 5 differ from the pet's 1 and 0, so a handler that wrote either would be
  // noticed.
  for (uint32_t type : {274u, 276u, 278u}) Relay(type, Speed(kOwner, -1, 5.0f));
  EXPECT_FLOAT_EQ(pet_->moveSpeed, 0.0f);
  EXPECT_EQ(pet_->GetDirection(), 1);
}

}  // namespace
}  // namespace vaelmoor
