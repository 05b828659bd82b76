#include "skills/combat/player_sync.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "field/field_server.h"
#include "net/field_msg_header.h"
#include "objects/pet_object.h"
#include "objects/player_report_sink.h"
#include "objects/seance_object.h"
#include "skills/combat/player_combat_fixture.h"
#include "state/own_combat.h"
#include "state/party_state.h"
#include "support/event_map_port_fake.h"
#include "support/loopback_server.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kPeer = 21;

class PlayerSyncTest : public PlayerCombatTest {
 protected:
  // PlayerSync (38) of `who` at (500, 280), facing left, at `speed`, with the packed word.
  static std::vector<uint8_t> Sync(int32_t who, float speed, int16_t packed = -1) {
    std::vector<uint8_t> m = Message(38, 124);
    PutLe32(m.data() + 12, static_cast<uint32_t>(who));
    PutF32(m, 16, 500.0f);
    PutF32(m, 20, 280.0f);
    PutF32(m, 24, speed);
    m[28] = 255;
    PutLe32(m.data() + 32, 0);  // sync value A -1
    PutLe16(m.data() + 118, static_cast<uint16_t>(packed));
    return m;
  }
  static std::vector<uint8_t> Dead(int32_t who, int8_t state) {
    std::vector<uint8_t> m = Message(47, 20);
    PutLe32(m.data() + 12, static_cast<uint32_t>(who));
    m[16] = static_cast<uint8_t>(state);
    return m;
  }
};

TEST_F(PlayerSyncTest, TheSpeedChoosesTheMotion) {
  struct Case {
    float speed;
    uint8_t soul;
    int32_t motion;
  };
  const Case cases[] = {{0.0f, 0, 0}, {5.0f, 0, 1},  {9.5f, 0, 2},
                        {9.6f, 0, 3}, {11.0f, 1, 2}, {11.1f, 1, 3}};
  jObject_Player& p = Character(3, kPeer);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " soul " << int{c.soul});
    p.SetAction(3);
    p.m_soulForm = c.soul;
    Relay(Sync(kPeer, c.speed));
    EXPECT_EQ(p.GetMotion(), c.motion);
    EXPECT_FLOAT_EQ(p.moveSpeed, c.speed);
    EXPECT_DOUBLE_EQ(p.GetX(), 500.0);
    EXPECT_DOUBLE_EQ(p.GetY(), 280.0);
    EXPECT_EQ(p.GetDirection(), -1);
  }
  // A character in motion 15 or 16 keeps it; the display-record flag shows motion 14.
  p.SetAction(16);
  Relay(Sync(kPeer, 1.0f));
  EXPECT_EQ(p.GetMotion(), 16);
  p.SetAction(0);
  p.m_combat.routeTravel = 1;
  Relay(Sync(kPeer, 1.0f));
  EXPECT_EQ(p.GetMotion(), 14);
}

TEST_F(PlayerSyncTest, ThePackedWordGivesValueBAndTheBonusKind) {
  jObject_Player& p = Character(3, kPeer);
  Relay(Sync(kPeer, 0.0f, -1));
  EXPECT_EQ(p.m_combat.warNumber, -2);
  EXPECT_EQ(p.m_combat.bonusKind, 0);
  EXPECT_EQ(p.m_guildId, -1);
  Relay(Sync(kPeer, 0.0f, 2003));
  EXPECT_EQ(p.m_combat.warNumber, 2);
  EXPECT_EQ(p.m_combat.bonusKind, 2);
}

// The guild word is the guild id plus one as an unsigned word: every word gives its id, the
// lowest signed one (found by the relay fuzz run) the largest id rather than an overflow; a
// position or speed out of range refuses the sync.
TEST_F(PlayerSyncTest, EveryGuildWordGivesItsIdAndUnusableNumbersRefuseTheSync) {
  jObject_Player& p = Character(3, kPeer);
  for (const auto& [word, id] : {std::pair{0x80000000u, 0x7FFFFFFF}, std::pair{0u, -1},
                                 std::pair{0xFFFFFFFFu, -2}, std::pair{8u, 7}}) {
    std::vector<uint8_t> m = Sync(kPeer, 0.0f);
    PutLe32(m.data() + 32, word);
    Relay(m);
    EXPECT_EQ(p.m_guildId, id) << word;
  }
  std::vector<uint8_t> far = Sync(kPeer, 0.0f);
  PutF32(far, 16, 1e30f);
  Relay(far);
  std::vector<uint8_t> fast = Sync(kPeer, std::numeric_limits<float>::infinity());
  fast[28] = 1;
  Relay(fast);
  EXPECT_DOUBLE_EQ(p.GetX(), 500.0);
  EXPECT_EQ(p.GetDirection(), -1);
}

TEST_F(PlayerSyncTest, TheOwnIndexMovesTheLocalPlayerAndItsSpirit) {
  jObject_Seance& spirit = g_pProject->seances[0];
  spirit.inUse = 1;
  spirit.owner = own_;
  own_->serverId = kOwnId;
  spirit.typeId = 6810004;
  std::vector<uint8_t> m = Sync(kOwnId, 6.0f, 1005);
  m[121] = 1;
  own_->SetAction(0);
  Relay(m);
  EXPECT_DOUBLE_EQ(own_->GetX(), 500.0);
  EXPECT_EQ(own_->GetMotion(), 2);
  EXPECT_EQ(spirit.GetDirection(), -1);
  EXPECT_EQ(spirit.ownerValueB, 4);
  EXPECT_DOUBLE_EQ(spirit.GetX(), 580.0);
  EXPECT_DOUBLE_EQ(spirit.GetY(), 180.0);
}

// Byte 120 at 1 shows the big-hit mark over another character for 200 updates.
TEST_F(PlayerSyncTest, TheBigHitByteStartsTheMarkOverAnotherCharacterOnly) {
  jObject_Player& p = Character(3, kPeer);
  std::vector<uint8_t> m = Sync(kPeer, 0.0f);
  m[120] = 2;
  Relay(m);
  EXPECT_EQ(p.m_bigHitShown, 0);
  m[120] = 1;
  Relay(m);
  EXPECT_EQ(p.m_bigHitShown, 1);
  EXPECT_EQ(p.m_bigHitTimer, 200);
}

// The peers' syncs and deaths look for their character among the player slots made: one for a
// character not on the map moves nobody and makes no slot past them.
TEST_F(PlayerSyncTest, ASyncOfNoCharacterHereMakesNoSlots) {
  jObject_Player& p = Character(3, kPeer, 100.0, 100.0);
  const int32_t made = g_pProject->players.Made();
  Relay(Sync(kPeer + 1, 1.0f));
  Relay(Dead(kPeer + 1, 1));
  EXPECT_EQ(g_pProject->players.Made(), made);
  EXPECT_DOUBLE_EQ(p.GetX(), 100.0);
  EXPECT_EQ(p.m_dead, 0);
  Relay(Sync(kPeer, 1.0f));
  EXPECT_DOUBLE_EQ(p.GetX(), 500.0);
}

TEST_F(PlayerSyncTest, AShortCopyIsRefused) {
  jObject_Player& p = Character(3, kPeer, 100.0, 100.0);
  const std::vector<uint8_t> m = Sync(kPeer, 1.0f);
  OnRelayPlayerSync(m.data(), 123);
  OnRelayPlayerDead(Dead(kPeer, 1).data(), 19);
  EXPECT_DOUBLE_EQ(p.GetX(), 100.0);
  EXPECT_EQ(p.m_dead, 0);
  OnRelayPlayerSync(m.data(), m.size());
  EXPECT_DOUBLE_EQ(p.GetX(), 500.0);
}

// The sync's two pet blocks move another character's pets as its own pet reports would: a
// walking pet as a PetMove, a flying one as a PetMoveBird. Unreported or put-away pets stay.
TEST_F(PlayerSyncTest, ThePetBlocksMoveTheCharactersPets) {
  jObject_Player& owner = Character(3, kPeer);
  std::unique_ptr<jMotionSet> motions = MakeUniformMotionSet(12);
  jObject_PET& walker = g_pProject->pets[4];
  jObject_PET& flyer = g_pProject->petsB[2];
  for (jObject_PET* pet : {&walker, &flyer}) {
    pet->inUse = 1;
    pet->owner = &owner;
    pet->motionSet = motions.get();
    pet->SetPos(600.0, 300.0);
  }
  walker.moveKind = 1;
  walker.petClass = 1;
  flyer.moveKind = 2;
  flyer.petClass = 3;
  std::vector<uint8_t> m = Sync(kPeer, 0.0f);
  m[36] = 1;
  PutLe32(m.data() + 40, static_cast<uint32_t>(kPeer));
  PutF32(m, 52, 480.0f);
  PutF32(m, 56, 250.0f);
  PutF32(m, 60, 3.0f);
  m[64] = 1;
  m[65] = 255;
  m[76] = 1;
  PutLe32(m.data() + 80, static_cast<uint32_t>(kPeer));
  m[84] = 2;
  PutLe32(m.data() + 88, 9);
  PutF32(m, 92, 470.0f);
  PutF32(m, 96, 240.0f);
  PutF32(m, 100, 2.0f);
  m[104] = 1;
  m[105] = 1;
  PutF32(m, 108, 4.0f);
  PutF32(m, 112, 5.0f);
  Relay(m);
  EXPECT_DOUBLE_EQ(walker.GetX(), 480.0);
  EXPECT_DOUBLE_EQ(walker.GetY(), 250.0);
  EXPECT_EQ(walker.GetDirection(), -1);
  EXPECT_FLOAT_EQ(walker.targetSpeed, 3.0f);
  EXPECT_DOUBLE_EQ(flyer.GetX(), 470.0);
  EXPECT_DOUBLE_EQ(flyer.GetY(), 240.0);
  EXPECT_EQ(flyer.attachKind, 2);
  EXPECT_EQ(flyer.attachId, 9);
  EXPECT_FLOAT_EQ(flyer.attachOffsetY, 5.0f);

  // Being put away (fade state 2), or not reported, the pet keeps its place.
  walker.fadeState = 2;
  PutF32(m, 52, 300.0f);
  m[76] = 0;
  PutF32(m, 92, 300.0f);
  Relay(m);
  EXPECT_DOUBLE_EQ(walker.GetX(), 480.0);
  EXPECT_DOUBLE_EQ(flyer.GetX(), 470.0);
}

// A party member's death report empties its current hit and skill points in the party table,
// whatever its dead byte; without a party nothing changes.
TEST_F(PlayerSyncTest, AMembersDeathEmptiesItsPartyGauges) {
  Character(3, kPeer);
  auto& members = GetPartyState().PartyMemberTable;
  for (const bool party : {true, false}) {
    SCOPED_TRACE(party);
    members[0].id = party ? kOwnId : -1;
    members[2].id = kPeer;
    members[2].gauges = {100, 80, 50, 40};
    members[3].id = 22;
    members[3].gauges = {100, 70, 50, 30};
    Relay(Dead(kPeer, 0));
    const std::array<uint32_t, 4> cleared{100, 0, 50, 0};
    const std::array<uint32_t, 4> kept{100, 80, 50, 40};
    EXPECT_EQ(members[2].gauges, party ? cleared : kept);
    EXPECT_EQ(members[3].gauges, (std::array<uint32_t, 4>{100, 70, 50, 30}));
  }
  members = {};
}

TEST_F(PlayerSyncTest, ADeathInViewPlaysItsSoundAndClearsTheEffects) {
  RecordingSoundPlayer sounds(
      {"sound/Cha_Effect/Cha_death_1.wav", "sound/Cha_Effect/Cha_death_2.wav"});
  jObject_Player& near = Character(3, kPeer, 600.0, 300.0);
  jObject_Player& far = Character(4, kPeer + 1, 1900.0, 300.0);
  near.m_auraEffects.push_back(std::make_unique<jObject_Effect>());
  near.m_combat.fallBoost = 1;
  Relay(Dead(kPeer, 0));
  EXPECT_EQ(near.m_dead, 0);
  EXPECT_TRUE(sounds.Started().empty());
  Relay(Dead(kPeer, 1));
  EXPECT_EQ(near.m_dead, 1);
  EXPECT_EQ(near.GetMotion(), 20);
  EXPECT_FLOAT_EQ(near.speed, 15.0f);
  EXPECT_EQ(near.m_combat.fallBoost, 0);
  EXPECT_TRUE(near.m_auraEffects.empty());
  EXPECT_EQ(near.m_auraEffects.capacity(), 0u);
  Relay(Dead(kPeer + 1, 1));
  EXPECT_FLOAT_EQ(far.speed, 8.0f);
  ASSERT_EQ(sounds.Started().size(), 1u);
  // A later sync of the dead character keeps it down.
  near.SetAction(0);
  Relay(Sync(kPeer, 1.0f));
  EXPECT_EQ(near.GetMotion(), 20);
}

TEST_F(PlayerSyncTest, TheOwnDeathReportsToTheFieldServerButNotOnTheEventMap) {
  RecordingSoundPlayer sounds({"sound/Cha_Effect/Cha_death_2.wav"});
  EventMapPortFake maps;
  info_->Combat().statusKind = 3;
  Relay(Dead(kOwnId, 1));
  EXPECT_EQ(own_->m_dead, 1);
  EXPECT_EQ(info_->Stats().hp, 0);
  EXPECT_EQ(info_->Stats().mp, 1);
  EXPECT_EQ(info_->Combat().statusKind, 0);
  EXPECT_EQ(info_->Combat().statusStrength, 1);
  EXPECT_EQ(own_->GetMotion(), 20);
  ASSERT_EQ(sink_.Of('f', 71).size(), 1u);
  EXPECT_EQ(sink_.Of('f', 71)[0].bytes.size(), 12u);
  EXPECT_TRUE(sounds.Started().empty());
  maps.gt_event = true;
  own_->m_soulForm = 1;
  Relay(Dead(kOwnId, 1));
  EXPECT_EQ(own_->GetMotion(), 16);
  EXPECT_EQ(sink_.Of('f', 71).size(), 1u);
}

// The death report leaves through the real sink and field link with the current send serial,
// as every other built field message does.
TEST_F(PlayerSyncTest, TheOwnDeathReportCarriesTheSendSerialOnTheWire) {
  LoopbackServer server;
  ASSERT_TRUE(server.ok());
  ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", server.port()), 1u);
  ASSERT_TRUE(server.WaitAccepted(1));
  own_->SetReportSink(&DefaultPlayerReportSink());
  SendSerial = 0x0A0B0C0D;
  Relay(Dead(kOwnId, 1));
  const bool arrived = server.WaitReceived(kFieldMsgHeaderSize);
  own_->SetReportSink(&sink_);
  GetFieldServer().Disconnect();
  SendSerial = kFirstSendSerial;
  ASSERT_TRUE(arrived);
  const std::vector<uint8_t> bytes = server.received();
  ASSERT_EQ(bytes.size(), kFieldMsgHeaderSize);
  EXPECT_EQ(GetLe16(bytes.data() + 2), 71u);
  EXPECT_EQ(GetLe16(bytes.data() + 4), kFieldMsgHeaderSize);
  EXPECT_EQ(GetLe32(bytes.data() + 8), 0x0A0B0C0Du);
}

}  // namespace
}  // namespace vaelmoor::test
