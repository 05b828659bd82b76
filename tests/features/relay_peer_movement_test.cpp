// A peer's target effect (the hit effect of its kind on the named character) and its kite moves.
#include "features/field_handlers/relay_peer_movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "features/features_wiring.h"
#include "features_test_fixture.h"
#include "field/relay_message_registry.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_effect_record.h"
#include "objects/player_object.h"
#include "skills/combat/player_relay.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Sends relay messages as raw bytes and checks what they leave on the characters: an effect at the
// named character's place for 703, and the guild, war and kite values for the kite moves. The base
// fixture loads the pack for effect kind 2105 and installs the features, after which the handler
// of 703 can be found in the registry. The kite fixture builds on it, adds a camera position and
// goes in through the players' move handler. Peers are placed with PlacePlayer, while the own
// character comes from the project and has to be marked in use first.
class RelayPeerMovementTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    test::LoadPartPack(40, "data/obj/effect/normal", {2105});
    InstallFeatures();
  }
  // The character's id sits at 16 and the effect kind at 20; the rest stays zero.
  static std::vector<uint8_t> Target(int32_t id, int32_t kind) {
    std::vector<uint8_t> m(24, 0);
    PutLe32(m.data() + 16, static_cast<uint32_t>(id));
    PutLe32(m.data() + 20, static_cast<uint32_t>(kind));
    return m;
  }
  // Collects the used entries of this kind from the project's effects. The pointers lead into the
  // project itself, so they are good only while its entries stay put.
  static std::vector<jObject_Effect*> Effects(int32_t kind) {
    std::vector<jObject_Effect*> found;
    for (jObject_Effect& e : g_pProject->effects)
      if (e.inUse != 0 && e.typeId == kind) found.push_back(&e);
    return found;
  }
  // The size is passed apart from the bytes so that a test can announce fewer than the buffer
  // holds; 20 cuts off the kind. A failed ASSERT leaves only this function, not the test that
  // called it.
  static void Relay(const std::vector<uint8_t>& m, size_t size) {
    RelayMessageHandler* handler = GetRelayMessageRegistry().Find(703);
    ASSERT_NE(handler, nullptr);
    handler->OnRelayMessage(m.data(), size);
  }
};

TEST_F(RelayPeerMovementTest, EffectLandsOnTheNamedCharacter) {
  PlacePlayer(6, 777, 300.0, 250.0, -1);
  // Nobody with id 778 was placed, so the message finds no target and must make no effect.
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

// Builds the 48 bytes of a kite move. The guild travels plus one, so 78 means guild 77 and 0 means
// none (-1). The word packs two values as kind * 1000 + side + 1: 2005 is kind 2 with side 4, 1003
// is kind 1 with side 2, and 0 is kind 0 with side -1.
std::vector<uint8_t> KiteMove(uint16_t type, int32_t sender, float x, float y, float stretchX,
                              int8_t stretchY, uint32_t guildPlusOne, int16_t word, uint32_t step) {
  std::vector<uint8_t> m(48, 0);
  PutLe16(m.data() + 2, type);
  PutLe32(m.data() + 12, static_cast<uint32_t>(sender));
  for (auto [at, value] : {std::pair<size_t, float>{16, x}, {20, y}, {24, stretchX}}) {
    // The float's bits are copied unchanged and then written as a little-endian word, so even a
    // NaN arrives as it was given.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    PutLe32(m.data() + at, bits);
  }
  m[28] = static_cast<uint8_t>(stretchY);
  m[29] = 255;
  PutLe32(m.data() + 32, guildPlusOne);
  PutLe16(m.data() + 36, static_cast<uint16_t>(word));
  PutLe32(m.data() + 40, step);
  return m;
}

// Both camera values carry a fraction, so the anchor checks can tell truncation from rounding:
// 100.7 must count as 100, not 101.
class PeerKiteMoveTest : public RelayPeerMovementTest {
 protected:
  void SetUp() override {
    RelayPeerMovementTest::SetUp();
    g_pProject->GetMapView()->cameraX = 100.7f;
    g_pProject->GetMapView()->cameraY = 40.2f;
  }
  // Through the relay handler of the players' moves, which hands kite moves on.
  static void Move(const std::vector<uint8_t>& m) { OnRelayPlayerMove(m.data(), m.size()); }
};

TEST_F(PeerKiteMoveTest, AKiteFlyerTakesItsValuesAndItsKiteFollows) {
  jObject_Player& flyer = PlacePlayer(9, 812, 400.0, 300.0, 1);
  flyer.m_effectRecord.shown = 1;
  flyer.m_effectRecord.mirrored = 1;
  Move(KiteMove(39, 812, 400.0f, 300.0f, 4.0f, -3, 78, 2005, 0x1234));
  EXPECT_EQ(flyer.m_guildId, 77);
  EXPECT_EQ(flyer.m_combat.warNumber, 4);
  EXPECT_EQ(flyer.m_combat.bonusKind, 2);
  EXPECT_EQ(flyer.m_combat.seriesStep, 0x34) << "another player keeps the low byte";
  EXPECT_EQ(flyer.GetDirection(), -1) << "it faces its kite on the left";
  // Anchored at the screen place against the camera truncated to (100, 40).
  EXPECT_EQ(flyer.m_effectRecord.pointAX, 300 - 220);
  // The flyer at (400, 300) stands at (300, 260) on the screen. The fixed offsets then give (80,
  // -47), so an anchor may lie above the top edge.
  EXPECT_EQ(flyer.m_effectRecord.pointAY, 260 - 307);
  EXPECT_EQ(flyer.m_effectRecord.dragX, 4);
  EXPECT_EQ(flyer.m_effectRecord.dragY, -3);

  // No stretch: the kite shrinks back by 2 a step. Side word 0: kind 0, side -1.
  Move(KiteMove(385, 812, 400.0f, 300.0f, 0.0f, 0, 0, 0, 7));
  // Both axes move two towards zero, whatever their sign: 4 becomes 2 and -3 becomes -1.
  EXPECT_EQ(flyer.m_effectRecord.dragX, 2);
  EXPECT_EQ(flyer.m_effectRecord.dragY, -1);
  EXPECT_EQ(flyer.m_combat.warNumber, -1);
  EXPECT_EQ(flyer.m_combat.bonusKind, 0);
  EXPECT_EQ(flyer.m_guildId, -1);
}

TEST_F(PeerKiteMoveTest, OnlyAShownKiteMovesAndBadNumbersAreRefused) {
  jObject_Player& walker = PlacePlayer(2, 813, 400.0, 300.0, 1);
  // A mark that differs from the 77 the messages carry, so any accepted move would show here.
  walker.m_guildId = 5;
  Move(KiteMove(39, 813, 400.0f, 300.0f, 4.0f, 2, 78, 2005, 1));
  EXPECT_EQ(walker.m_guildId, 5) << "no kite shown: nothing";
  EXPECT_DOUBLE_EQ(walker.GetX(), 400.0) << "nor is it an ordinary move";

  // With the kite shown, the refusals that follow can come only from the numbers or the length and
  // no longer from the missing kite.
  walker.m_effectRecord.shown = 1;
  // A NaN stretch and a position of 1e30 have no integer value, and converting either to an int is
  // undefined in C++; they have to be turned away before any field is stored.
  Move(KiteMove(39, 813, 400.0f, 300.0f, std::nanf(""), 2, 78, 2005, 1));
  Move(KiteMove(39, 813, 1e30f, 300.0f, 1.0f, 2, 78, 2005, 1));
  EXPECT_EQ(walker.m_guildId, 5);
  EXPECT_EQ(walker.m_effectRecord.dragX, 0);
  // A short copy is refused.
  const std::vector<uint8_t> whole = KiteMove(39, 813, 400.0f, 300.0f, 1.0f, 2, 78, 0, 1);
  // The buffer holds all 48 bytes but only 40 are announced, which ends just before the step.
  OnRelayPlayerMove(whole.data(), 40);
  EXPECT_EQ(walker.m_guildId, 5);
}

TEST_F(PeerKiteMoveTest, TheOwnKiteKeepsTheWholeSeriesStep) {
  jObject_MyPlayer* own = g_pProject->GetMyPlayer();
  ASSERT_NE(own, nullptr);
  own->inUse = 1;
  own->m_effectRecord.shown = 1;
  // The same step as in the peer's test, where only 0x34 was kept; the own character stores all of
  // 0x1234.
  Move(KiteMove(39, kOwnId, 250.0f, 200.0f, 1.0f, 1, 10, 1003, 0x1234));
  EXPECT_EQ(own->m_combat.seriesStep, 0x1234);
  EXPECT_EQ(own->m_guildId, 9);
  EXPECT_EQ(own->m_combat.warNumber, 2);
  EXPECT_EQ(own->m_combat.bonusKind, 1);
  EXPECT_EQ(own->GetDirection(), 1);
}

}  // namespace
}  // namespace vaelmoor
