// The own character's position as the peers learn it through the stage's installed ports: the
// PlayerSync broadcast after the own info and the PlayerMoveTo that answers a peer's PlayerSync.
#include "stage/stage_move_report.h"

#include <gtest/gtest.h>

#include <cstring>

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
#include "stage/stage_messenger_adapter.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

float F32(const std::vector<uint8_t>& m, size_t at) {
  const uint32_t bits = GetLe32(m.data() + at);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

uint16_t NetworkPort(uint16_t port) {
  return static_cast<uint16_t>((port >> 8) | (port << 8));
}

class MoveReportTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MyCharacterId = 9;
    ASSERT_EQ(GetUdpClient().OpenSocket(), 1);
    const uint16_t own = NetworkPort(GetUdpClient().BoundPort());
    SetPeerSlot(9, "127.0.0.1", "127.0.0.1", u"Own", u"Own", own, 3, 4);
    SetPeerSlot(5, "127.0.0.1", "127.0.0.1", u"Rival", u"Rival", NetworkPort(peer_.port()), 3, 4);
    GetStageState().CurrentTheme = 3;
    GetStageState().CurrentStage = 4;
    player_.SetPos(321.0, 654.0);
    player_.moveSpeed = 4.5f;
    player_.m_combat.guildId = 41;
    player_.m_combat.warNumber = 2;
  }
  void TearDown() override {
    stage_->LocalPlayer = nullptr;
    ArenaRelayMode = 0;
    ResetAllPeerSlots();
    GetUdpClient().ResetState();
    StageTest::TearDown();
  }
  // The datagrams the peer got of one type.
  std::vector<std::vector<uint8_t>> Got(uint16_t type) {
    std::vector<std::vector<uint8_t>> of_type;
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
  ArenaRelayMode = 1;
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 22;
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
  EXPECT_EQ(GetLe32(m.data() + 16), 5u);
  EXPECT_FLOAT_EQ(F32(m, 20), 321.0f);
  EXPECT_FLOAT_EQ(F32(m, 24), 654.0f);
  EXPECT_FLOAT_EQ(F32(m, 28), 4.5f);
  GetPeerSyncPort().AnswerPeerSync(2500);  // no such peer
  EXPECT_TRUE(Got(40).empty());
}

TEST_F(MoveReportTest, TheBigHitAndTheNewcomersSyncAreFilledFromTheOwnPlayer) {
  uint8_t m[124] = {};
  EXPECT_FALSE(GetStageMessagesPort().FillOwnSync(m));
  stage_->LocalPlayer = &player_;
  ASSERT_TRUE(GetStageMessagesPort().FillOwnSync(m));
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
  player_.SetPos(12.34, 7.96);
  ASSERT_TRUE(adapter.ReportOwnGuild(7, 3));
  EXPECT_EQ(player_.m_combat.guildId, 7);
  EXPECT_EQ(player_.m_combat.warNumber, 3);
  const auto reports = Got(38);
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<uint8_t>& m = reports[0];
  ASSERT_EQ(m.size(), 124u);
  EXPECT_FLOAT_EQ(F32(m, 16), 12.3f);
  EXPECT_FLOAT_EQ(F32(m, 20), 8.0f);
  EXPECT_EQ(GetLe32(m.data() + 32), 8u);   // guild id + 1
  EXPECT_EQ(GetLe16(m.data() + 118), 4u);  // no bonus item: alliance code + 1

  // Losing the guild takes the values off the own player and reports nothing.
  adapter.ClearOwnGuild();
  EXPECT_EQ(player_.m_combat.guildId, -1);
  EXPECT_EQ(player_.m_combat.warNumber, -1);
  EXPECT_TRUE(Got(38).empty());
}

}  // namespace
}  // namespace vaelmoor::test
