#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "device/device_state.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/shadow_stage_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "skills/skill_perform_port.h"
#include "skills/skills_wiring.h"
#include "stage/effect_update_port.h"
#include "stage/my_stage.h"
#include "stage/stage_skill_port.h"
#include "stage/stage_state.h"
#include "stage/target_test_port.h"
#include "state/my_info_state.h"
#include "state/skill_use_port.h"
#include "support/loopback_server.h"
#include "support/scratch_dir.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor::test {

// A fresh scene and a created stage whose local player (id 7) stands at (400, 300); everything
// is put back afterwards.
class SkillsTest : public ScratchDirTest {
 protected:
  static constexpr int32_t kOwnId = 7;

  void SetUp() override {
    ResetFieldState();
    ResetWorldState();
    ResetStageState();
    CreateWorldScene();
    stage_ = std::make_unique<MyStage>();
    g_pMyStage = stage_.get();
    stage_->StageStarted = 1;
    MyCharacterId = kOwnId;
    own_holder_ = std::make_unique<jObject_MyPlayer>();
    own_ = own_holder_.get();
    own_->inUse = 1;
    own_->SetPos(400.0, 300.0);
    stage_->LocalPlayer = own_;
    InstallSkills();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    own_info_.reset();
    SetEffectUpdatePort(nullptr);
    SetStageSkillPort(nullptr);
    SetSkillUsePort(nullptr);
    SetSkillPerformPort(nullptr);
    SetShadowStagePort(nullptr);
    SetSkillEffectSpawnPort(nullptr);
    SetTargetTestPort(nullptr);
    g_pMyStage = nullptr;
    stage_.reset();
    own_holder_.reset();
    ReleaseWorldScene();
    ResetStageState();
    ResetWorldState();
    ResetFieldState();
    ResetDeviceState();
  }

  // The field server connected to `server`.
  static void ConnectFieldServer(LoopbackServer& server) {
    ASSERT_TRUE(server.ok());
    GetFieldServer().SetCloseNotice(false);
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", server.port()), 1u);
    ASSERT_TRUE(server.WaitAccepted(1));
  }

  // A fresh loaded own state installed as the local player's; dropped in TearDown.
  MyInfoState& InstallOwnInfo() {
    own_info_ = std::make_unique<MyInfoState>();
    own_info_->OnStageEnter();
    own_info_->loaded = 1;
    g_pMyInfoState = own_info_.get();
    return *own_info_;
  }

  // Pool slot `slot`, reset and in use, of kind `kind` at (x, y).
  static jObject_Effect& PooledEffect(int32_t slot, int32_t kind, double x = 100.0,
                                      double y = 100.0) {
    jObject_Effect& effect = g_pProject->effects[slot];
    effect.Reset();
    effect.inUse = 1;
    effect.active = 1;
    effect.typeId = kind;
    effect.SetPos(x, y);
    return effect;
  }

  // Player slot `slot` in use with server id `id` at (x, y), facing `facing`.
  static jObject_Player& Player(int32_t slot, int32_t id, double x, double y, int8_t facing = 1) {
    jObject_Player& player = g_pProject->players[slot];
    player.inUse = 1;
    player.serverId = id;
    player.SetPos(x, y);
    player.direction = facing;
    return player;
  }

  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> own_holder_;
  std::unique_ptr<MyInfoState> own_info_;
  jObject_MyPlayer* own_ = nullptr;
};

}  // namespace vaelmoor::test
