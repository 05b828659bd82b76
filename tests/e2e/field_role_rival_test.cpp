// The sample world's rival as the client's own stage plays it: the relay's attack (43) puts the
// listed character into its wind-up, which leads into its skill motion.
#include <gtest/gtest.h>

#include <vector>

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
