// A peer's target effect: the hit effect of its kind on the named character.
#include "features/field_handlers/relay_peer_movement.h"

#include <gtest/gtest.h>

#include <vector>

#include "features/features_wiring.h"
#include "features_test_fixture.h"
#include "field/relay_message_registry.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

class RelayPeerMovementTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    test::LoadPartPack(40, "data/obj/effect/normal", {2105});
    InstallFeatures();
  }
  static std::vector<uint8_t> Target(int32_t id, int32_t kind) {
    std::vector<uint8_t> m(24, 0);
    PutLe32(m.data() + 16, static_cast<uint32_t>(id));
    PutLe32(m.data() + 20, static_cast<uint32_t>(kind));
    return m;
  }
  static std::vector<jObject_Effect*> Effects(int32_t kind) {
    std::vector<jObject_Effect*> found;
    for (jObject_Effect& e : g_pProject->effects)
      if (e.inUse != 0 && e.typeId == kind) found.push_back(&e);
    return found;
  }
  static void Relay(const std::vector<uint8_t>& m, size_t size) {
    RelayMessageHandler* handler = GetRelayMessageRegistry().Find(703);
    ASSERT_NE(handler, nullptr);
    handler->OnRelayMessage(m.data(), size);
  }
};

TEST_F(RelayPeerMovementTest, EffectLandsOnTheNamedCharacter) {
  PlacePlayer(6, 777, 300.0, 250.0, -1);
  Relay(Target(778, 2105), 24);
  EXPECT_TRUE(Effects(2105).empty());
  Relay(Target(777, 2105), 20);  // short
  EXPECT_TRUE(Effects(2105).empty());

  Relay(Target(777, 2105), 24);
  const auto effects = Effects(2105);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_DOUBLE_EQ(effects[0]->GetX(), 300.0);
  EXPECT_EQ(effects[0]->GetServerId(), 777);
}

TEST_F(RelayPeerMovementTest, TheOwnCharacterTakesItsOwnEffect) {
  jObject_MyPlayer* own = g_pProject->GetMyPlayer();
  ASSERT_NE(own, nullptr);
  own->inUse = 1;
  own->SetPos(120.0, 260.0);
  Relay(Target(kOwnId, 2105), 24);
  const auto effects = Effects(2105);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_DOUBLE_EQ(effects[0]->GetX(), 120.0);
}

}  // namespace
}  // namespace vaelmoor
