// Other players and player shadows in the stage's world update: every shown player runs its
// tick each frame; the stage makes shadows attached to their owners, updates them each frame
// and frees those whose owner is gone.
#include <gtest/gtest.h>

#include <vector>

#include "field/field_own_player_port.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/shadow_stage_port.h"
#include "platform/clock.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_world_data.h"
#include "stage_test_fixture.h"
#include "support/scene_event_state_port_fake.h"
#include "world/field_role_server.h"
#include "world/world_settings.h"
#include "world/world_wiring.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kOtherId = 7;

class StagePlayersTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    InstallWorld();  // the scene's map, pools and particles, as the client runs them
    SetTestClock(100000, LocalTime{});
    LoadBodyLookPack();
    LoadMap(1, 1);
    MyCharacterId = 3;
    FieldMsg30 own = Appearance(3, 200, 300);
    OnCharacterAppear(*stage_, own);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
    FieldMsg30 other = Appearance(kOtherId, 500, 300);
    OnCharacterAppear(*stage_, other);
    stage_->StageStarted = 1;
  }
  void TearDown() override {
    ClearTestClock();
    SetObjectMapPort(nullptr);
    SetObjectPoolPort(nullptr);
    SetParticleEmitPort(nullptr);
    SetFieldOwnPlayerPort(nullptr);
    StageTest::TearDown();
  }
  static jObject_Player* Other() {
    for (jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.serverId == kOtherId) return &p;
    return nullptr;
  }
  jObject_PlayerShadow* MakeShadow(jObject* owner, uint8_t own) {
    return CreatePlayerShadow(*stage_, owner->sprite, owner->motionSet, owner->GetTypeId(), 0,
                              owner->x, owner->y, owner->GetDirection(), owner, own);
  }
};

TEST_F(StagePlayersTest, AnotherCharacterIsInThePlayerPoolAndTicksEveryFrame) {
  jObject_Player* other = Other();
  ASSERT_NE(other, nullptr);
  EXPECT_NE(static_cast<jObject*>(other), static_cast<jObject*>(stage_->LocalPlayer));
  for (int frame = 0; frame < 3; ++frame) {
    AdvanceTestClock(30);
    stage_->UpdateWorld();
    EXPECT_EQ(other->tickTime, TickCount()) << "frame " << frame;
  }
  EXPECT_EQ(stage_->WorldData().PlayerCount, 1u) << "the local player is not in the pool";
}

// On the duel stages of theme 102 the update runs only the opponent message 669 named; other
// maps run every shown player.
TEST_F(StagePlayersTest, OnTheDuelStagesOnlyTheNamedOpponentRuns) {
  FieldMsg30 third = Appearance(kOtherId + 1, 600, 300);
  OnCharacterAppear(*stage_, third);
  jObject_Player* other = Other();
  jObject_Player* bystander = nullptr;
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.serverId == kOtherId + 1) bystander = &p;
  ASSERT_NE(other, nullptr);
  ASSERT_NE(bystander, nullptr);
  jObject_PlayerShadow* own_shadow = MakeShadow(stage_->LocalPlayer, 1);
  jObject_PlayerShadow* their_shadow = MakeShadow(other, 0);
  jObject_PlayerShadow* bystander_shadow = MakeShadow(bystander, 0);
  ASSERT_TRUE(own_shadow != nullptr && their_shadow != nullptr && bystander_shadow != nullptr);
  own_shadow->serverId = 3;
  their_shadow->serverId = kOtherId;
  bystander_shadow->serverId = kOtherId + 1;
  Duel.BattleMatchPlayerA = 3;
  Duel.BattleMatchPlayerB = kOtherId;
  GetStageState().CurrentTheme = 102;
  GetStageState().CurrentStage = 5;
  AdvanceTestClock(30);
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().PlayerCount, 1u);
  EXPECT_EQ(other->tickTime, TickCount());
  EXPECT_NE(bystander->tickTime, TickCount());
  EXPECT_GT(own_shadow->m_alpha, 0.0f) << "the own shadow fades in";
  EXPECT_GT(their_shadow->m_alpha, 0.0f);
  EXPECT_FLOAT_EQ(bystander_shadow->m_alpha, 0.0f) << "a bystander's shadow is not run";

  GetStageState().CurrentStage = 33;
  AdvanceTestClock(30);
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().PlayerCount, 2u);
  EXPECT_EQ(bystander->tickTime, TickCount());
  Duel = {};
}

// While the gt_ event runs on its map the update runs only the players of the own team.
TEST_F(StagePlayersTest, DuringTheGtEventOnlyTheOwnTeamRuns) {
  SceneEventStatePortFake events;
  jObject_Player* other = Other();
  ASSERT_NE(other, nullptr);
  stage_->LocalPlayer->m_marks.teamNumber = 2;
  other->m_marks.teamNumber = 1;
  events.gtEvent = true;
  AdvanceTestClock(30);
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().PlayerCount, 0u);
  EXPECT_NE(other->tickTime, TickCount());
  other->m_marks.teamNumber = 2;
  AdvanceTestClock(30);
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().PlayerCount, 1u);
  EXPECT_EQ(other->tickTime, TickCount());
}

// The sample world's second character reaches the stage as the dispatcher hands it over (one
// call per list entry).
TEST_F(StagePlayersTest, TheSampleWorldsListedCharacterIsInThePoolAndTicksEveryFrame) {
  world::WorldSettings settings;
  settings.rival_body_look = kTestBodyLook;
  const std::vector<uint8_t> list = world::FieldRoleServer::OtherCharacters(settings);
  ASSERT_EQ(GetLe32(list.data() + 12), 1u);
  GetFieldStagePort().OnCharacterListEntry(list.data() + 16);
  const auto id = static_cast<int32_t>(world::FieldRoleServer::OtherCharacterIndex(settings));
  jObject_Player* rival = nullptr;
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.serverId == id) rival = &p;
  ASSERT_NE(rival, nullptr) << "the listed character is not in the player pool";
  EXPECT_DOUBLE_EQ(rival->x, settings.start_x + world::FieldRoleServer::kOtherCharacterDx);
  for (int frame = 0; frame < 3; ++frame) {
    AdvanceTestClock(30);
    stage_->UpdateWorld();
    EXPECT_EQ(rival->tickTime, TickCount()) << "frame " << frame;
  }
}

TEST_F(StagePlayersTest, AMadeShadowIsAttachedPlacedAndFadesInWithTheWorldUpdate) {
  jObject_Player* owner = Other();
  ASSERT_NE(owner, nullptr);
  jObject_PlayerShadow* shadow = MakeShadow(owner, 0);
  ASSERT_NE(shadow, nullptr);
  EXPECT_NE(shadow, &g_pProject->playerShadows[0]) << "slot 0 is the local character's";
  EXPECT_EQ(shadow->GetOwner(), owner);
  EXPECT_EQ(shadow->nFadeState, 1);
  EXPECT_EQ(shadow->active, 1);
  EXPECT_FLOAT_EQ(shadow->m_alpha, 0.0f);
  // Warped to its owner: on the owner's spot one pixel up (the test map has no floor to walk on).
  EXPECT_DOUBLE_EQ(shadow->x, owner->x);
  EXPECT_DOUBLE_EQ(shadow->y, owner->y - 1.0);
  stage_->UpdateWorld();
  EXPECT_GT(shadow->m_alpha, 0.0f) << "the world update runs the shadow's fade-in";
  EXPECT_EQ(shadow->inUse, 1);

  jObject_PlayerShadow* own = MakeShadow(stage_->LocalPlayer, 1);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own, &g_pProject->playerShadows[0]);
  EXPECT_EQ(own->GetOwner(), static_cast<jObject*>(stage_->LocalPlayer));
}

TEST_F(StagePlayersTest, ShadowsWithoutAnOwnerOrWhoseOwnerLeftAreFreed) {
  jObject_Player* owner = Other();
  ASSERT_NE(owner, nullptr);
  jObject_PlayerShadow* gone = MakeShadow(owner, 0);
  jObject_PlayerShadow* orphan = MakeShadow(owner, 0);
  ASSERT_NE(gone, nullptr);
  ASSERT_NE(orphan, nullptr);
  ASSERT_NE(gone, orphan);
  orphan->SetOwner(nullptr);
  stage_->UpdateWorld();
  EXPECT_EQ(orphan->inUse, 0);
  EXPECT_EQ(gone->inUse, 1);
  owner->serverId = -1;
  stage_->UpdateWorld();
  EXPECT_EQ(gone->inUse, 0);
  EXPECT_EQ(gone->nFadeState, 0);
}

// The release itself is the skills' (their installer answers the port); the world update asks
// it for a shadow whose fade-out ended, and only for that one.
TEST_F(StagePlayersTest, AShadowWhoseFadeEndsIsReleasedThroughTheShadowPort) {
  struct Releases final : ShadowStagePort {
    Releases() { SetShadowStagePort(this); }
    ~Releases() override { SetShadowStagePort(nullptr); }
    bool PerformSkill(int32_t, int32_t) override { return false; }
    void ReleasePlayerShadow(int32_t ownerId) override { ids.push_back(ownerId); }
    std::vector<int32_t> ids;
  } releases;
  jObject_Player* owner = Other();
  ASSERT_NE(owner, nullptr);
  jObject_PlayerShadow* fading = MakeShadow(owner, 0);
  jObject_PlayerShadow* own = MakeShadow(stage_->LocalPlayer, 1);
  ASSERT_TRUE(fading != nullptr && own != nullptr);
  fading->serverId = kOtherId;
  own->serverId = 3;
  fading->nFadeState = 2;
  fading->m_alpha = 3.0f;
  stage_->UpdateWorld();
  EXPECT_EQ(releases.ids, (std::vector<int32_t>{kOtherId}));
  EXPECT_EQ(own->inUse, 1);
}

// A character leaving the own map frees the first in-use slot with its id and nothing
// else; without the map view the stage keeps its players.
TEST_F(StagePlayersTest, ALeavingCharacterFreesItsFirstInUseSlotOnly) {
  jObject_Player* first = Other();
  ASSERT_NE(first, nullptr);
  int32_t at = 0;
  while (at < 250 && &g_pProject->players[at] != first) ++at;
  ASSERT_LT(at, 249);
  jObject_Player* second = &g_pProject->players[at + 1];
  ASSERT_EQ(second->inUse, 0);
  second->inUse = 1;
  second->serverId = kOtherId;

  auto view = std::move(g_pProject->mapView);
  GetFieldStagePort().OnCharacterLeft(kOtherId);
  g_pProject->mapView = std::move(view);
  EXPECT_EQ(first->inUse, 1) << "no map view, no change";
  EXPECT_EQ(second->inUse, 1);

  GetFieldStagePort().OnCharacterLeft(kOtherId);
  EXPECT_EQ(first->inUse, 0);
  EXPECT_EQ(second->inUse, 1) << "only the first in-use slot with the id leaves";
  EXPECT_EQ(stage_->LocalPlayer->inUse, 1);
}

}  // namespace
}  // namespace vaelmoor::test
