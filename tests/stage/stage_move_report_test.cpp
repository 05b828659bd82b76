// The own character's position as the peers learn it through the stage's installed ports: the
// PlayerSync broadcast after the own info and the PlayerMoveTo that answers a peer's PlayerSync,
// each with the own pets.
#include "stage/stage_move_report.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "../support/udp_endpoint.h"
#include "field/field_state.h"
#include "field/own_state_stage_port.h"
#include "field/peer_slots.h"
#include "field/peer_sync_port.h"
#include "field/stage_messages_port.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "stage/stage_messenger_adapter.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Reads a little-endian float from a message: the four bytes are assembled as an integer first,
// then their bits are copied, so the offset needs no alignment.
float F32(const std::vector<uint8_t>& m, size_t at) {
  const uint32_t bits = GetLe32(m.data() + at);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

// Swaps the two bytes of a port, which gives network order on a little-endian machine: 5000 is
// 0x1388 and becomes 0x8813, or 34835.
uint16_t NetworkPort(uint16_t port) {
  return static_cast<uint16_t>((port >> 8) | (port << 8));
}

// Puts the own character in peer slot 9 and a rival in slot 5, both on theme 3, stage 4. The
// rival's port belongs to a real UDP endpoint, so the tests read what actually went over the
// loopback. LocalPlayer stays unset, which lets each test first check the case without an own
// player.
class MoveReportTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MyCharacterId = 9;
    // The socket has to be open before BoundPort is read for the own slot.
    ASSERT_EQ(GetUdpClient().OpenSocket(), 1);
    const uint16_t own = NetworkPort(GetUdpClient().BoundPort());
    SetPeerSlot(9, "127.0.0.1", "127.0.0.1", u"Own", u"Own", own, 3, 4);
    SetPeerSlot(5, "127.0.0.1", "127.0.0.1", u"Rival", u"Rival", NetworkPort(peer_.port()), 3, 4);
    GetStageState().CurrentTheme = 3;
    GetStageState().CurrentStage = 4;
    player_.SetPos(321.0, 654.0);
    player_.moveSpeed = 4.5f;
    // The guild id and the war number travel one higher than stored: 41 goes out as 42 and 2 as 3.
    player_.m_guildId = 41;
    player_.m_combat.warNumber = 2;
  }
  void TearDown() override {
    // The stage holds a plain pointer to the fixture's player, so it is cleared before that player
    // goes away.
    stage_->LocalPlayer = nullptr;
    ArenaRelayMode = 0;
    ResetAllPeerSlots();
    GetUdpClient().ResetState();
    StageTest::TearDown();
  }
  // The datagrams the peer got of one type.
  std::vector<std::vector<uint8_t>> Got(uint16_t type) {
    std::vector<std::vector<uint8_t>> of_type;
    // Collecting takes the waiting datagrams out of the endpoint, and those of other types are
    // dropped here. A test therefore cannot ask for two types from the same batch. The size check
    // comes first because the type is read from bytes 2 and 3.
    for (auto& m : peer_.Collect())
      if (m.size() >= kFieldMsgHeaderSize && GetLe16(m.data() + 2) == type) of_type.push_back(m);
    return of_type;
  }

  UdpEndpoint peer_;
  jObject_MyPlayer player_;
};

TEST_F(MoveReportTest, TheOwnInfosBroadcastTellsThePeersWhereTheOwnCharacterStands) {
  GetOwnStateStagePort().BroadcastOwnSync();  // no own player yet: nothing
  EXPECT_TRUE(Got(38).empty());
  stage_->LocalPlayer = &player_;
  GetOwnStateStagePort().BroadcastOwnSync();
  const auto syncs = Got(38);
  ASSERT_EQ(syncs.size(), 3u);  // three times over plain UDP
  const std::vector<uint8_t>& m = syncs[0];
  ASSERT_EQ(m.size(), 124u);
  // The body starts after the 12 header bytes with the own character id; position and speed follow
  // as floats from byte 16.
  EXPECT_EQ(GetLe32(m.data() + 12), 9u);
  EXPECT_FLOAT_EQ(F32(m, 16), 321.0f);
  EXPECT_FLOAT_EQ(F32(m, 20), 654.0f);
  EXPECT_FLOAT_EQ(F32(m, 24), 4.5f);
  EXPECT_EQ(GetLe32(m.data() + 32), 42u);  // guild id + 1
  EXPECT_EQ(GetLe16(m.data() + 118), 3u);  // no bonus item: side id + 1
  EXPECT_EQ(m[120], 0);                    // no big-hit mark
}

TEST_F(MoveReportTest, UdpOverTcpOnAFactionMapSendsTheReportOnce) {
  stage_->LocalPlayer = &player_;
  // With the relay mode on and this map, one copy is sent where plain UDP sends three.
  ArenaRelayMode = 1;
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 22;
  // Both slots move along with the stage's own map values, so the rival still shares the map with
  // the own character.
  PeerSlots()[9].theme = PeerSlots()[5].theme = 10;
  PeerSlots()[9].stage = PeerSlots()[5].stage = 22;
  GetOwnStateStagePort().BroadcastOwnSync();
  EXPECT_EQ(Got(38).size(), 1u);
}

TEST_F(MoveReportTest, APeersSyncIsAnsweredWithTheOwnPositionToThatPeerAlone) {
  GetPeerSyncPort().AnswerPeerSync(5);  // no own player yet: nothing
  EXPECT_TRUE(Got(40).empty());
  stage_->LocalPlayer = &player_;
  GetPeerSyncPort().AnswerPeerSync(5);
  const auto moves = Got(40);
  ASSERT_EQ(moves.size(), 1u);
  const std::vector<uint8_t>& m = moves[0];
  ASSERT_EQ(m.size(), 36u);
  EXPECT_EQ(GetLe16(m.data()), 0x0105);
  EXPECT_EQ(GetLe16(m.data() + 4), 36);
  EXPECT_EQ(GetLe16(m.data() + 6), 0x0151);
  EXPECT_EQ(GetLe32(m.data() + 12), 9u);
  // The addressed peer's id follows the sender's, so the position starts at byte 20 here and not
  // at 16 as in message 38.
  EXPECT_EQ(GetLe32(m.data() + 16), 5u);
  EXPECT_FLOAT_EQ(F32(m, 20), 321.0f);
  EXPECT_FLOAT_EQ(F32(m, 24), 654.0f);
  EXPECT_FLOAT_EQ(F32(m, 28), 4.5f);
  EXPECT_EQ(m[32], static_cast<uint8_t>(player_.GetDirection()));
  // The three bytes after the direction have to be zero, not leftover memory.
  EXPECT_EQ(std::vector<uint8_t>(m.begin() + 33, m.end()), std::vector<uint8_t>(3, 0));
  GetPeerSyncPort().AnswerPeerSync(2500);  // no such peer
  EXPECT_TRUE(Got(40).empty());
}

TEST_F(MoveReportTest, TheBigHitAndTheNewcomersSyncAreFilledFromTheOwnPlayer) {
  // Without an own player the port returns an empty optional, so a caller has to check it before
  // using the message.
  EXPECT_FALSE(GetStageMessagesPort().OwnSync().has_value());
  stage_->LocalPlayer = &player_;
  const std::optional<FieldMsg38> sync = GetStageMessagesPort().OwnSync();
  ASSERT_TRUE(sync.has_value());
  const uint8_t* m = sync->data();
  EXPECT_EQ(GetLe32(m + 12), 9u);
  EXPECT_EQ(GetLe32(m + 32), 42u);
  EXPECT_EQ(GetLe16(m + 118), 3u);
}

// The guild state answer's report: the new guild values on the own player, once to the peers,
// with the position to a tenth.
TEST_F(MoveReportTest, TheGuildReportGivesTheOwnPlayerItsGuildAndTellsThePeersOnce) {
  StageMessengerAdapter adapter;
  EXPECT_FALSE(adapter.ReportOwnGuild(7, 3));  // no own player: nothing
  EXPECT_TRUE(Got(38).empty());
  stage_->LocalPlayer = &player_;
  // The two values show rounding to the nearest tenth: 12.34 becomes 12.3, and 7.96 becomes 8.0
  // where cutting off would give 7.9.
  player_.SetPos(12.34, 7.96);
  ASSERT_TRUE(adapter.ReportOwnGuild(7, 3));
  EXPECT_EQ(player_.m_guildId, 7);
  EXPECT_EQ(player_.m_combat.warNumber, 3);
  const auto reports = Got(38);
  // One copy arrives here, unlike the three of BroadcastOwnSync over plain UDP.
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<uint8_t>& m = reports[0];
  ASSERT_EQ(m.size(), 124u);
  EXPECT_FLOAT_EQ(F32(m, 16), 12.3f);
  EXPECT_FLOAT_EQ(F32(m, 20), 8.0f);
  EXPECT_EQ(GetLe32(m.data() + 32), 8u);   // guild id + 1
  EXPECT_EQ(GetLe16(m.data() + 118), 4u);  // no bonus item: alliance code + 1

  adapter.SetOwnSecondGuildValue(5);
  EXPECT_EQ(player_.m_secondGuildValue, 5);

  // Losing the guild takes the values off the own player and reports nothing.
  player_.m_guildWords.fill(9);
  adapter.ClearOwnGuild();
  EXPECT_EQ(player_.m_guildId, -1);
  EXPECT_EQ(player_.m_combat.warNumber, -1);
  EXPECT_EQ(player_.m_secondGuildValue, -1);
  EXPECT_EQ(player_.m_guildWords, (std::array<uint32_t, 10>{}));
  EXPECT_TRUE(Got(38).empty());
}

// Adds the own pets to the move report. The local player is set for each test, and the first place
// of both pet pools is reset before the base fixture takes the scene down.
class PetReportTest : public MoveReportTest {
 protected:
  void SetUp() override {
    MoveReportTest::SetUp();
    stage_->LocalPlayer = &player_;
  }
  void TearDown() override {
    g_pProject->pets[0].Reset();
    g_pProject->petsB[0].Reset();
    MoveReportTest::TearDown();
  }
  // Fills the first place of a pool with a pet whose speeds and offsets all differ, so a test can
  // tell which field a sent value came from. Calling it again on the same pool rewrites the same
  // pet, but leaves ridden, holdStill and fadeState as they were.
  static jObject_PET& OwnPet(ObjectPool<jObject_PET>& pool, uint8_t moveKind, uint8_t petClass) {
    jObject_PET& pet = pool[0];
    pet.inUse = 1;
    pet.moveKind = moveKind;
    pet.petClass = petClass;
    pet.SetPos(100.0, 200.0);
    pet.targetSpeed = 3.0f;
    pet.moveSpeed = 6.0f;
    pet.riseSpeed = -2.0f;
    pet.moveMode = 4;
    pet.attachKind = 2;
    pet.attachId = 77;
    pet.attachOffsetX = 1.5f;
    pet.attachOffsetY = 2.5f;
    return pet;
  }
};

TEST_F(PetReportTest, TheReportCarriesTheOwnPetsThatAreOut) {
  OwnPet(g_pProject->pets, 1, 1).ridden = 1;
  OwnPet(g_pProject->petsB, 2, 3);
  GetOwnStateStagePort().BroadcastOwnSync();
  const auto syncs = Got(38);
  ASSERT_FALSE(syncs.empty());
  const std::vector<uint8_t>& m = syncs[0];
  // Pet A walks: no target or flight values.
  EXPECT_EQ(m[36], 1);
  EXPECT_EQ(GetLe32(m.data() + 40), 9u);
  // The pet does have attach kind 2, but a walking pet sends zero for it.
  EXPECT_EQ(m[44], 0);
  EXPECT_FLOAT_EQ(F32(m, 52), 100.0f);
  // The speed sent is targetSpeed, 3, and not moveSpeed, which is 6.
  EXPECT_FLOAT_EQ(F32(m, 60), 3.0f);
  EXPECT_EQ(m[64], 4);
  EXPECT_FLOAT_EQ(F32(m, 68), 0.0f);
  EXPECT_EQ(m[116], 1) << "ridden and not stopped";
  // Pet B flies: target and flight values too.
  EXPECT_EQ(m[76], 1);
  EXPECT_EQ(m[84], 2);
  EXPECT_EQ(GetLe32(m.data() + 88), 77u);
  EXPECT_FLOAT_EQ(F32(m, 92), 100.0f);
  EXPECT_FLOAT_EQ(F32(m, 108), 1.5f);
  EXPECT_FLOAT_EQ(F32(m, 112), 2.5f);
}

// The guild report carries the own pets too, each position to a tenth like the player's.
TEST_F(PetReportTest, TheGuildReportCarriesTheOwnPetsWithTheirPositionsToATenth) {
  jObject_PET& a = OwnPet(g_pProject->pets, 1, 1);
  a.ridden = 1;
  // One coordinate rounds down and one up: 10.04 becomes 10.0 and 20.96 becomes 21.0.
  a.SetPos(10.04, 20.96);
  OwnPet(g_pProject->petsB, 2, 3).SetPos(30.26, 40.0);
  StageMessengerAdapter adapter;
  ASSERT_TRUE(adapter.ReportOwnGuild(7, 3));
  const auto reports = Got(38);
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<uint8_t>& m = reports[0];
  EXPECT_EQ(m[36], 1);
  EXPECT_EQ(GetLe32(m.data() + 40), 9u);
  EXPECT_FLOAT_EQ(F32(m, 52), 10.0f);
  EXPECT_FLOAT_EQ(F32(m, 56), 21.0f);
  EXPECT_EQ(m[116], 1);
  EXPECT_EQ(m[76], 1);
  EXPECT_FLOAT_EQ(F32(m, 92), 30.3f);
  EXPECT_FLOAT_EQ(F32(m, 96), 40.0f);
  EXPECT_EQ(GetLe32(m.data() + 88), 77u);
}

TEST_F(PetReportTest, APetPutAwayOrNeitherWalkingNorFlyingIsAbsent) {
  // Pet A would count as walking but has fade state 2, while pet B is out with a move kind that is
  // neither 1 nor 2. Either condition is enough to leave a pet out.
  OwnPet(g_pProject->pets, 1, 1).fadeState = 2;
  OwnPet(g_pProject->petsB, 3, 3);
  GetOwnStateStagePort().BroadcastOwnSync();
  const auto syncs = Got(38);
  ASSERT_FALSE(syncs.empty());
  EXPECT_EQ(syncs[0][36], 0);
  EXPECT_EQ(syncs[0][76], 0);
  EXPECT_EQ(syncs[0][65], 1) << "the untouched block keeps its initial facing";
  GetPeerSyncPort().AnswerPeerSync(5);
  // The answer to a single peer leaves out the put-away pet too.
  EXPECT_TRUE(Got(268).empty());
}

TEST_F(PetReportTest, APeersSyncIsAnsweredWithTheWalkingPetToThatPeer) {
  OwnPet(g_pProject->pets, 1, 1);
  GetPeerSyncPort().AnswerPeerSync(5);
  // A walking pet is sent as message 268, a flying one as 270, each apart from the player's own
  // message 40.
  const auto moves = Got(268);
  ASSERT_EQ(moves.size(), 1u);
  const std::vector<uint8_t>& m = moves[0];
  ASSERT_EQ(m.size(), 36u);
  EXPECT_EQ(GetLe32(m.data() + 12), 9u);
  EXPECT_EQ(GetLe32(m.data() + 16), 5u);
  EXPECT_FLOAT_EQ(F32(m, 20), 100.0f);
  EXPECT_FLOAT_EQ(F32(m, 28), 3.0f);
  EXPECT_EQ(m[32], 4);
  EXPECT_EQ(m[34], 0);
  EXPECT_EQ(m[35], 1);
}

TEST_F(PetReportTest, AFlyingPetIsBroadcastAsTheRiderDrivesItOrAsItFlies) {
  struct Case {
    uint8_t ridden, stopped, ownRiding;
    bool riddenForm;
  };
  // The ridden pet takes the rider's form when it is not held still and the own player rides, and
  // also when it is held still and the own player does not ride. Held still with the own player
  // riding, or not ridden at all, it takes the ordinary form.
  for (const Case& c :
       {Case{1, 0, 1, true}, Case{1, 1, 0, true}, Case{1, 1, 1, false}, Case{0, 0, 0, false}}) {
    jObject_PET& pet = OwnPet(g_pProject->pets, 2, 1);
    // OwnPet does not touch these two bytes, so each pass has to set them or it would inherit the
    // values of the previous case.
    pet.ridden = c.ridden;
    pet.holdStill = c.stopped;
    player_.m_riding = c.ownRiding;
    GetPeerSyncPort().AnswerPeerSync(5);
    const auto flights = Got(270);
    ASSERT_EQ(flights.size(), 1u);
    const std::vector<uint8_t>& m = flights[0];
    ASSERT_EQ(m.size(), 56u);
    const std::string at =
        std::to_string(c.ridden) + std::to_string(c.stopped) + std::to_string(c.ownRiding);
    // The rider's form has 0 where the ordinary form names the peer, 5.
    EXPECT_EQ(GetLe32(m.data() + 16), c.riddenForm ? 0u : 5u) << at;
    EXPECT_EQ(m[20], c.riddenForm ? 0 : 2) << at;
    EXPECT_FLOAT_EQ(F32(m, 36), c.riddenForm ? 0.0f : 3.0f) << at;
    // Bytes 44 and 48 change meaning with the form: the rider's form carries moveSpeed 6 and
    // riseSpeed -2, the ordinary form the attach offsets 1.5 and 2.5.
    EXPECT_FLOAT_EQ(F32(m, 44), c.riddenForm ? 6.0f : 1.5f) << at;
    EXPECT_FLOAT_EQ(F32(m, 48), c.riddenForm ? -2.0f : 2.5f) << at;
    // For this pool the byte follows the form and not the pet's own ridden value: the third case
    // is ridden and still sends 0.
    EXPECT_EQ(m[52], c.riddenForm ? 1 : 0) << at;
    EXPECT_FLOAT_EQ(F32(m, 28), 100.0f) << at;
    EXPECT_EQ(m[53], 1) << at;
  }
  player_.m_riding = 0;
}

TEST_F(PetReportTest, TheSecondPoolsFlyingPetAlwaysFliesWithItsRideByte) {
  jObject_PET& pet = OwnPet(g_pProject->petsB, 2, 3);
  pet.ridden = 1;
  GetPeerSyncPort().AnswerPeerSync(5);
  const auto flights = Got(270);
  ASSERT_EQ(flights.size(), 1u);
  // Although ridden, this pet keeps the ordinary form, with the peer's id and the attach offset,
  // and byte 52 passes on its ridden value.
  EXPECT_EQ(GetLe32(flights[0].data() + 16), 5u);
  EXPECT_FLOAT_EQ(F32(flights[0], 44), 1.5f);
  EXPECT_EQ(flights[0][52], 1);
}

}  // namespace
}  // namespace vaelmoor::test
