/*
 * Calls the effect spawn port and the shadow stage port through their getters and checks the
 * outcome on the returned effects, on the player and in the pools of g_pProject. The tests set no
 * port themselves, so they rely on the base set-up having installed the real ones. The stage
 * pointer and the own info are shared state that decides whether a call can do anything.
 */
#include "skills/stage_effect_spawner.h"

#include <gtest/gtest.h>

#include "objects/player_shadow_object.h"
#include "objects/shadow_stage_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_spawn_fixture.h"
#include "state/skill_data.h"

namespace vaelmoor {
namespace {

class StageEffectSpawnerTest : public test::EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    // The first test spawns 2000 as the player's skill effect and 2001 as the hit, then attaches
    // 1263 to both the hit and the player.
    LoadSkillEffects({1263, 2000});
    LoadHitEffects({2001});
  }
};

TEST_F(StageEffectSpawnerTest, TheInstalledPortReachesTheStagesSpawners) {
  SkillEffectSpawnPort& port = GetSkillEffectSpawnPort();
  jObject_Player& player = Player(2, 55, 300.0, 300.0);
  jObject_Effect* skill = port.SpawnPlayerSkillEffect(player, 2000, 9, 0);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->serverId, 55);
  jObject_Effect* hit = port.SpawnHitEffect(55, 2001, 10, 20, 1, 2, 0, 0);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->layer, 2);
  // The parent must link to the very object that is returned, not to a second one.
  jObject_Effect* follow =
      port.AttachEffectToEffect(*hit, LoadEffectSprite(1263), GetEffectSprite(1263), 1263, 0);
  EXPECT_EQ(hit->followEffect.get(), follow);
  EXPECT_NE(
      port.AttachEffectToPlayerB(player, LoadEffectSprite(1263), GetEffectSprite(1263), 1263, 0, 1),
      nullptr);
  EXPECT_NE(player.m_soulEffectB, nullptr);
  EXPECT_NE(
      port.AttachEffectToPlayerC(player, LoadEffectSprite(1263), GetEffectSprite(1263), 1263, 0),
      nullptr);
  EXPECT_NE(player.m_attachedEffectC, nullptr);

  // Only the global is cleared; stage_ still owns the stage. The same spawn that succeeded above
  // must now give null.
  g_pMyStage = nullptr;
  EXPECT_EQ(port.SpawnHitEffect(55, 2001, 10, 20, 1, 2, 0, 0), nullptr);
  g_pMyStage = stage_.get();
}

TEST_F(StageEffectSpawnerTest, ShadowsPerformThroughTheFrameAndAreReleased) {
  MyInfoState& info = InstallOwnInfo();
  g_pProject->loaded = 1;
  // No learned skill in the slot: nothing is performed.
  EXPECT_FALSE(GetShadowStagePort().PerformSkill(1, 0));
  SkillData* slot = info.GetSlot(1, 0);
  ASSERT_NE(slot, nullptr);
  slot->id = 2012;  // no such record in the table either
  EXPECT_FALSE(GetShadowStagePort().PerformSkill(1, 0));

  jObject_PlayerShadow& a = g_pProject->playerShadows[1];
  jObject_PlayerShadow& b = g_pProject->playerShadows[2];
  a.inUse = b.inUse = 1;
  // Two shadows share id 70, so one release call has two matches: slot 1 is freed and slot 2 stays
  // in use.
  a.serverId = b.serverId = 70;
  GetShadowStagePort().ReleasePlayerShadow(70);
  EXPECT_EQ(a.inUse, 0);
  EXPECT_EQ(b.inUse, 1);  // only the first
}

}  // namespace
}  // namespace vaelmoor
