// The sample world's rival as the client's own stage plays it: the relay's attack (43) puts the
// listed character into its wind-up, which leads into its skill motion.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "field/peer_slots.h"
#include "field/udp_client.h"
#include "field_role_fixture.h"
#include "objects/player_object.h"
#include "world/world_packs.h"

namespace vaelmoor::world {
namespace {

class FieldRoleRivalTest : public FieldRoleStageTest {
 protected:
  jObject_Player* Rival() const {
    const auto id = static_cast<int32_t>(FieldRoleServer::OtherCharacterIndex(settings_));
    for (jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.serverId == id) return &p;
    return nullptr;
  }
};

TEST_F(FieldRoleRivalTest, TheRelaysAttackPlaysTheRivalsAttackMotion) {
  Enter();
  ASSERT_TRUE(Frames([&] { return Rival() != nullptr; }, 100)) << "the rival was not listed";
  jObject_Player& rival = *Rival();
  ASSERT_NE(rival.GetMotion(), 10);
  const std::vector<uint8_t> attack = FieldRoleServer::RivalAttack(settings_);
  ASSERT_EQ(attack.size(), 60u);
  GetUdpClient().OnPacket(attack.data(), attack.size(), Ipv4SocketAddress{}, "relay");
  EXPECT_EQ(rival.GetMotion(), 10);
  EXPECT_EQ(rival.m_targetKind, 0) << "the swing has no target";
  EXPECT_NE(player_->GetMotion(), 10) << "the own character is not the attacker";
  EXPECT_EQ(rival.GetSkillStep(), 1);

  // Each shows its own marked picture, so that a picture tells them apart.
  auto shows = [](const jObject_Player& p, int16_t frame) {
    const MotionFrame* f = p.GetCurrentFrameRec();
    return f != nullptr && f->frame0 == frame;
  };
  EXPECT_TRUE(shows(rival, kMarkedMotions[0].frame)) << "the wind-up's picture";

  // The wind-up plays out into the skill motion; the listed weapon's strike frame shows the
  // swing's effect (the frame-code spawn), and the skill motion ends the action.
  EXPECT_EQ(rival.Layer(jObject_Player::kWeaponLayer).value,
            static_cast<uint32_t>(settings_.field_weapon));
  const auto swing = [] {
    for (const jObject_Effect& e : g_pProject->effects)
      if (e.inUse != 0 && e.typeId == kStrikeEffects[0]) return true;
    return false;
  };
  EXPECT_TRUE(Frames([&] { return rival.GetMotion() == 11; }, 200)) << "no skill motion";
  EXPECT_TRUE(Frames(swing, 40)) << "the weapon's strike frame spawned no effect";
  EXPECT_TRUE(shows(rival, kMarkedMotions[1].frame)) << "the skill motion's picture";
  EXPECT_TRUE(Frames([&] { return rival.GetMotion() != 11; }, 200)) << "the skill never ended";
  EXPECT_EQ(rival.GetSkillStep(), 0);
}

}  // namespace
}  // namespace vaelmoor::world

namespace vaelmoor::world {
namespace {

// The rival learns where the own character stands: the relay's sync of the rival (38), sent three
// times as a peer's move report is, is answered with the own PlayerMoveTo (40), which reaches the
// relay with the rival as its peer. The first sync only points the rival's slot at the relay.
TEST_F(FieldRoleRivalTest, TheRivalsSyncIsAnsweredWithTheOwnPosition) {
  Enter();
  ASSERT_TRUE(Frames([&] { return Rival() != nullptr; }, 100)) << "the rival was not listed";
  const auto rival = FieldRoleServer::OtherCharacterIndex(settings_);
  const std::vector<uint8_t> sync = FieldRoleServer::RivalSync(settings_);
  Ipv4SocketAddress relay{};
  relay.family = 2;
  relay.port_network =
      static_cast<uint16_t>((role_->relay_port() >> 8) | (role_->relay_port() << 8));
  relay.address = 0x0100007Fu;
  auto answers = [&] {
    std::vector<std::vector<uint8_t>> found;
    for (const ReceivedMessage& m : role_->Messages())
      if (m.connection == 0 && m.payload.size() == 36 && GetLe16(m.payload.data() + 2) == 40)
        found.push_back(m.payload);
    return found;
  };
  for (int i = 0; i < 3; ++i) GetUdpClient().OnPacket(sync.data(), sync.size(), relay, "127.0.0.1");
  for (int w = 0; w < 100 && answers().size() < 2; ++w) SleepMs(5);
  const auto got = answers();
  ASSERT_EQ(got.size(), 2u)
      << "the relay should get the own position once per sync after the first";
  EXPECT_EQ(GetLe32(got[0].data() + 12), settings_.field_character_index);
  EXPECT_EQ(GetLe32(got[0].data() + 16), rival);
  EXPECT_FLOAT_EQ(std::bit_cast<float>(GetLe32(got[0].data() + 20)),
                  static_cast<float>(player_->GetX()));
}

// The rival, already on the map, learns where the own character stands when it arrives: the
// arrival (30) broadcasts the own sync (38), which reaches the relay once the rival's slot points
// there, without any sync of the rival to answer.
TEST_F(FieldRoleRivalTest, TheOwnArrivalTellsTheRivalWhereTheOwnCharacterStands) {
  Enter();
  ASSERT_TRUE(Frames([&] { return Rival() != nullptr; }, 100)) << "the rival was not listed";
  Ipv4SocketAddress relay{};
  relay.family = 2;
  relay.port_network =
      static_cast<uint16_t>((role_->relay_port() >> 8) | (role_->relay_port() << 8));
  relay.address = 0x0100007Fu;
  // One sync: it only points the rival's slot at the relay, and asks for no answer.
  const std::vector<uint8_t> sync = FieldRoleServer::RivalSync(settings_);
  GetUdpClient().OnPacket(sync.data(), sync.size(), relay, "127.0.0.1");
  auto own_syncs = [&] {
    std::vector<std::vector<uint8_t>> found;
    for (const ReceivedMessage& m : role_->Messages())
      if (m.connection == 0 && m.payload.size() == 124 && GetLe16(m.payload.data() + 2) == 38 &&
          GetLe32(m.payload.data() + 12) == settings_.field_character_index)
        found.push_back(m.payload);
    return found;
  };
  SleepMs(100);
  const size_t before = own_syncs().size();
  const std::vector<uint8_t> arrival = FieldRoleServer::OwnAppearance(settings_, "Walker");
  GetFieldServer().OnPacket(GetLe16(arrival.data() + 2), arrival.data(), arrival.size());
  for (int w = 0; w < 100 && own_syncs().size() < before + 3; ++w) SleepMs(5);
  const auto got = own_syncs();
  ASSERT_EQ(got.size(), before + 3) << "the arrival broadcasts the own sync three times";
  // The arrival made the own character anew: the one the entry kept is gone.
  player_ = g_pMyStage->LocalPlayer;
  ASSERT_NE(player_, nullptr);
  EXPECT_FLOAT_EQ(std::bit_cast<float>(GetLe32(got.back().data() + 16)),
                  static_cast<float>(player_->GetX()));
}

// The client answers a peer's sync to the address of the peer's slot: the world's own
// appearance and its list entry of the rival give both slots an address, so no answer goes to
// an empty one.
TEST_F(FieldRoleRivalTest, TheOwnAndTheRivalsSlotsHaveAnAddress) {
  Enter();
  ASSERT_TRUE(Frames([&] { return Rival() != nullptr; }, 100)) << "the rival was not listed";
  const CUserData& rival = PeerSlots()[FieldRoleServer::OtherCharacterIndex(settings_)];
  EXPECT_EQ(rival.public_address, "127.0.0.1");
  // The address is packed: its port is read by value, never bound by reference where it may
  // sit unaligned.
  EXPECT_NE(uint16_t{rival.address.port_network}, 0);
  const CUserData& own = PeerSlots()[settings_.field_character_index];
  EXPECT_EQ(own.public_address, "127.0.0.1");
  EXPECT_NE(uint16_t{own.address.port_network}, 0);
}

}  // namespace
}  // namespace vaelmoor::world
