/*
 * Builds player lists (message 68) and leave messages (message 31) byte by byte, sends them
 * through the field server and checks the scene fake and the peer slots afterwards. A listed
 * player takes two paths, one entry handed to the stage and one slot filled at the player's index,
 * and a leave message undoes both. The slots are global, so a test that reuses an index has to
 * reset them between runs. The leave tests also cover the board game, which ends when the opponent
 * goes.
 */
#include <cstring>

#include "core/code_page_fonts.h"
#include "field_test_support.h"
#include "support/keeper_game_port_fake.h"
#include "support/omok_game_port_fake.h"

namespace vaelmoor::test {
namespace {

// An entry has its index at 0, a name field of 164 bytes at 4, the public address at 168, the
// local address at 172 and the port at 176. The remaining bytes stay zero in these tests.
constexpr size_t kEntryBytes = 268;

// The players of the map (message 68) and a character leaving it (message 31).
class MapPlayersTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    SetKeeperGamePort(&game_);
    SetOmokGamePort(&omok_);
    // Names travel as bytes and are stored as UTF-16 in the slots. 949 is the Korean code page;
    // TearDown sets the global back to 0.
    ClientCodePage = 949;
    ConnectTo(server_);
    SendSerial = 5;
    MyCharacterId = 7;
    // The slots take their map from these two values: the first test expects theme 3 and stage 4
    // in a filled slot.
    stage_.warp_theme = 3;
    stage_.warp_stage = 4;
  }
  void TearDown() override {
    SetKeeperGamePort(nullptr);
    SetOmokGamePort(nullptr);
    ClientCodePage = 0;
    FieldTest::TearDown();
  }
  // A player list of `entries` entries (the message's size follows) claiming `count`; entry i
  // has index indexes[i] (100 + i past the list), name "P<i>", addresses 10.0.0.i and
  // 192.168.1.i, port 9000 + i.
  static std::vector<uint8_t> PlayerList(uint32_t count, size_t entries,
                                         const std::vector<int32_t>& indexes = {}) {
    std::vector<uint8_t> m(16 + entries * kEntryBytes);
    // The header's size is 16 bits wide, so a list can hold at most 244 entries: 16 + 244 * 268 =
    // 65408. The largest list used here, 200 entries, takes 53616 bytes.
    WriteFieldMsgHeader(m.data(), 68, static_cast<uint16_t>(m.size()), 0);
    PutLe32(m.data() + 12, count);
    for (size_t i = 0; i < entries; ++i) {
      uint8_t* e = m.data() + 16 + i * kEntryBytes;
      const int32_t index = i < indexes.size() ? indexes[i] : static_cast<int32_t>(100 + i);
      PutLe32(e, static_cast<uint32_t>(index));
      const std::string name = "P" + std::to_string(i);
      // The name is copied without a terminator; the zero that ends it comes from the vector,
      // which starts out zeroed.
      std::memcpy(e + 4, name.data(), name.size());
      const uint8_t pub[4] = {10, 0, 0, static_cast<uint8_t>(i)};
      const uint8_t local[4] = {192, 168, 1, static_cast<uint8_t>(i)};
      std::memcpy(e + 168, pub, 4);
      std::memcpy(e + 172, local, 4);
      PutLe16(e + 176, static_cast<uint16_t>(9000 + i));
    }
    return m;
  }
  static void Dispatch(const std::vector<uint8_t>& m) {
    // The type is read back from the header at offset 2, so the same helper serves both messages.
    GetFieldServer().OnPacket(GetLe16(m.data() + 2), m.data(), m.size());
  }
  static std::vector<uint8_t> LeftMap(int32_t index) {
    std::vector<uint8_t> m(16);
    WriteFieldMsgHeader(m.data(), 31, 16, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(index));
    return m;
  }

  KeeperGamePortFake game_;
  OmokGamePortFake omok_;
  LoopbackServer server_;
};

TEST_F(MapPlayersTest, EachListedPlayerIsCreatedAndGetsAPeerSlot) {
  // Index -1 is skipped without ending the list: the entry after it still gets slot 41, with the
  // name and addresses of entry 2.
  Dispatch(PlayerList(3, 3, {40, -1, 41}));
  ASSERT_EQ(stage_.list_entries.size(), 2u);
  EXPECT_EQ(GetLe32(stage_.list_entries[0].data()), 40u);
  EXPECT_EQ(GetLe32(stage_.list_entries[1].data()), 41u);
  const CUserData& slot = PeerSlots()[41];
  EXPECT_EQ(slot.live, 1u);
  EXPECT_EQ(slot.public_address, "10.0.0.2");
  EXPECT_EQ(slot.local_address, "192.168.1.2");
  // A copy: the address is packed, and a reference to its port could be misaligned.
  const uint16_t port_network = slot.address.port_network;
  EXPECT_EQ(port_network, 9002) << "the entry's port word, as it arrived";
  EXPECT_EQ(slot.name, u"P2");
  EXPECT_EQ(slot.second_name, u"P2");
  EXPECT_EQ((std::array<int32_t, 2>{slot.theme, slot.stage}), (std::array<int32_t, 2>{3, 4}));
  EXPECT_EQ(PeerSlots()[40].live, 1u);
  EXPECT_EQ(CountLivePeers(), 2);
  EXPECT_TRUE(messages_.field_ids.empty());
  EXPECT_TRUE(stage_.tutorial_players.empty());
}

TEST_F(MapPlayersTest, TheCountIsCappedAndNeverReadsPastTheBytesReceived) {
  // The claimed count decides even when more has arrived: two entries with a count of 0 create
  // nobody.
  Dispatch(PlayerList(0, 2));
  EXPECT_TRUE(stage_.list_entries.empty());
  // 200 entries claimed, one received: the record's defaults stop the rest.
  Dispatch(PlayerList(200, 1));
  EXPECT_EQ(stage_.list_entries.size(), 1u);
  stage_.list_entries.clear();
  Dispatch(PlayerList(0xFFFFFFFFu, 200));  // a negative count
  EXPECT_TRUE(stage_.list_entries.empty());
  // Far more is claimed than the message holds, and the 200 entries that are there get created.
  Dispatch(PlayerList(100000, 200));
  EXPECT_EQ(stage_.list_entries.size(), 200u);
  // A header promising more than arrived reads only what arrived.
  auto cut = PlayerList(2, 2);
  // The cut leaves room for one of the two claimed entries. The stage's list was not cleared after
  // the 200 above, so the total becomes 201.
  cut.resize(16 + kEntryBytes);
  GetFieldServer().OnPacket(68, cut.data(), cut.size());
  EXPECT_EQ(stage_.list_entries.size(), 201u);
  // Too short for the count: nothing.
  GetFieldServer().OnPacket(68, cut.data(), 14);
  EXPECT_EQ(stage_.list_entries.size(), 201u);
}

TEST_F(MapPlayersTest, ANameWithoutItsEndStopsAtItsField) {
  auto m = PlayerList(1, 1, {50});
  // The fill covers bytes 4 to 167 of the entry and leaves no terminator in the name field.
  // Reading on would pull in the address at 168, so the name must consist of nothing but A, and
  // the address must still be correct.
  std::memset(m.data() + 16 + 4, 'A', 164);
  Dispatch(m);
  const std::u16string& name = PeerSlots()[50].name;
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name.find_first_not_of(u'A'), std::u16string::npos);
  EXPECT_EQ(PeerSlots()[50].public_address, "10.0.0.0");
}

TEST_F(MapPlayersTest, TheListIsIgnoredOnTheEventMapsAndFeedsTheTutorialGuide) {
  struct Case {
    int32_t theme, stage;
    bool guide;
    size_t created, tutorial;
  };
  // Maps 1/90 and 77/3 ignore the list altogether. Maps 1/96 and 64/91 create the players and also
  // pass them to the tutorial when a guide exists; 1/95 creates them but passes none on.
  const Case cases[] = {
      {1, 90, true, 0, 0},  {77, 3, true, 0, 0},   {1, 96, true, 2, 2},
      {64, 91, true, 2, 2}, {64, 91, false, 2, 0}, {1, 95, true, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage);
    stage_.warp_theme = c.theme;
    stage_.warp_stage = c.stage;
    stage_.tutorial_guide = c.guide;
    stage_.list_entries.clear();
    stage_.tutorial_players.clear();
    // Entry 0 gets index 100 in every case, so a slot left live by an earlier case would spoil the
    // check for a map that must create nothing.
    ResetAllPeerSlots();
    Dispatch(PlayerList(2, 2));
    EXPECT_EQ(stage_.list_entries.size(), c.created);
    EXPECT_EQ(stage_.tutorial_players.size(), c.tutorial);
    EXPECT_EQ(PeerSlots()[100].live, c.created > 0 ? 1u : 0u);
  }
}

TEST_F(MapPlayersTest, ACharacterLeavingTheMapIsRemovedAndItsSlotFreed) {
  Dispatch(PlayerList(1, 1, {12}));
  ASSERT_EQ(PeerSlots()[12].live, 1u);
  Dispatch(LeftMap(7));  // the own index: nothing
  EXPECT_TRUE(stage_.hidden.empty());
  Dispatch(LeftMap(12));
  EXPECT_EQ(stage_.hidden, std::vector<int32_t>{12});
  EXPECT_EQ(PeerSlots()[12].live, 0u);
  Dispatch(LeftMap(5000));  // outside the slots: only the scene is asked
  EXPECT_EQ(stage_.hidden, (std::vector<int32_t>{12, 5000}));
  // The index ends at byte 16, so 15 bytes are too few and the message is ignored. The temporary
  // vector lives until the call returns, which keeps its pointer valid.
  GetFieldServer().OnPacket(31, LeftMap(12).data(), 15);
  EXPECT_EQ(stage_.hidden.size(), 2u);
  EXPECT_EQ(omok_.ended, 0);
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(MapPlayersTest, TheBoardGamePartnerLeavingEndsTheGameAndTellsTheServer) {
  game_.exists = true;
  game_.opponent = 33;
  // Character 34 is not the opponent, so its leaving does not touch the running game.
  Dispatch(LeftMap(34));
  EXPECT_EQ(omok_.ended, 0);
  Dispatch(LeftMap(33));
  EXPECT_EQ(omok_.ended, 1);
  ASSERT_TRUE(server_.WaitReceived(12));
  // The wait asks for 12 bytes, while the message has 256. The pause gives the rest, and a
  // possible second message, time to arrive before the stream is split and counted.
  SleepMs(30);
  const auto sent = SplitClientStream(server_.received());
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 256u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 396u);
  // The body starts with the own index 7, not that of the opponent who left, followed by -1 as a
  // 32-bit value.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 7u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 446u);
}

}  // namespace
}  // namespace vaelmoor::test
