#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "field/monster_action_msg.h"
#include "gui/gui_services.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "resources/effect_resources.h"
#include "resources/sprite.h"
#include "skills/skills_state.h"
#include "skills/skills_test_fixture.h"
#include "stage/monster_messages_port.h"
#include "stage/stage_state.h"
#include "support/feature_windows_port_fake.h"
#include "support/mini_games_port_fake.h"
#include "support/monster_contact_port_fake.h"
#include "support/monster_effect_port_fake.h"
#include "support/pack_file_builder.h"
#include "support/skill_effect_spawn_port_fake.h"
#include "world/map_view.h"

namespace vaelmoor::test {

// The skills fixture on map (5, 3), where the server placed the own character, with a map
// view over a 2048-pixel world seen from (0, 0), monsters with 19 motions, and the fakes of the
// effects, numbers, sparks, feature windows and mini-games.
class CombatTest : public SkillsTest {
 protected:
  static constexpr int32_t kTheme = 5;
  static constexpr int32_t kStage = 3;

  void SetUp() override {
    SkillsTest::SetUp();
    // The skills' own spawner is installed by the base; these tests watch the sparks.
    SetSkillEffectSpawnPort(&sparks_);
    ResetSkillsState();
    ResetObjectsState();
    ResetGuiState();
    g_pProject->mapView = std::make_unique<jMapView>();
    g_pProject->mapView->worldRect = {0, 0, 2048, 2048};
    SetMap(kTheme, kStage);
    motions_ = MakeUniformMotionSet(19);
    sprite_ = MakeSprite({{40, 30}}, &calls_);
    ReleaseEffectResources();
    CreateEffectResources();
  }
  void TearDown() override {
    SetMonsterMessagesPort(nullptr);
    ReleaseEffectResources();
    AccountLevel = 0;
    ResetGuiState();
    ResetObjectsState();
    ResetSkillsState();
    SkillsTest::TearDown();
  }

  static void SetMap(int32_t theme, int32_t stage) {
    g_pProject->theme = theme;
    g_pProject->stage = stage;
    StageState& state = GetStageState();
    state.WarpTheme = state.CurrentTheme = theme;
    state.WarpStage = state.CurrentStage = stage;
  }

  // Monster slot `slot` in use at (x, y), of kind `kind` with server id `id`, standing (motion
  // 0) and facing right.
  jObject_Monster& Monster(int32_t slot, int32_t id, int32_t kind, double x = 300.0,
                           double y = 300.0) {
    jObject_Monster& monster = *g_pProject->GetMonster(slot);
    monster.Reset();
    monster.inUse = 1;
    monster.active = 1;
    monster.serverId = id;
    monster.typeId = kind;
    monster.sprite = sprite_.get();
    monster.motionSet = motions_.get();
    monster.SetPos(x, y);
    monster.SetAction(0);
    monster.direction = 1;
    return monster;
  }

  // A message of `kind` for monster `id` at (300, 300), facing right.
  static MonsterActionMsg Message(uint8_t kind, int32_t id) {
    MonsterActionMsg m;
    m.msg = kind;
    m.id = id;
    m.x = 300;
    m.y = 300;
    m.dir = 1;
    return m;
  }

  // The monster attack effect pack ("mattack") with a one-frame record for each id.
  static void WriteMonsterEffectPack(const std::vector<uint32_t>& ids) {
    WriteEffectPack(43, "data/obj/effect/mattack", ids);
  }
  // The pack of effect group `group` at `stem` with a one-frame record for each id.
  static void WriteEffectPack(int32_t group, const std::string& stem,
                              const std::vector<uint32_t>& ids) {
    std::vector<PackRecord> sprites, motions;
    for (uint32_t id : ids) {
      sprites.push_back({0, 0, {id}, PlainSpriteRecord("fx", 1)});
      motions.push_back({0, 0, {id}, PlainMotionRecord("fx", 1)});
    }
    std::filesystem::create_directories(std::filesystem::path(stem).parent_path());
    WriteBytes(stem + ".csp", SpritePackBytes(sprites));
    WriteBytes(stem + ".cmo", MotionPackBytes(motions));
    const std::u16string wide(stem.begin(), stem.end());
    ASSERT_TRUE(LoadSpriteIntoEx(group, u"./" + wide + u".csp", u"./" + wide + u".cmo", false));
  }
  static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  static int32_t PoolEffects(int32_t kind) {
    int32_t n = 0;
    for (const jObject_Effect& effect : g_pProject->effects)
      n += effect.inUse != 0 && effect.typeId == kind ? 1 : 0;
    return n;
  }

  std::vector<SkillEffectSpawnPortFake::Request> Sparks() const {
    std::vector<SkillEffectSpawnPortFake::Request> out;
    for (const auto& r : sparks_.requests)
      if (r.call == SkillEffectSpawnPortFake::Call::kHit) out.push_back(r);
    return out;
  }

  MonsterEffectPortFake effects_;
  MonsterContactPortFake numbers_;
  SkillEffectSpawnPortFake sparks_;
  FeatureWindowsPortFake windows_;
  MiniGamesPortFake games_;

 private:
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> motions_;
  std::unique_ptr<jSprite> sprite_;
};

}  // namespace vaelmoor::test
