#pragma once

// A player with 32 motions of six frames (delay 4) standing on a floor line at (400, 300),
// facing right, with every port its skill motions reach faked.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/skill_tables.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "support/effect_steering_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/player_own_state_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {

class PlayerMotionTest : public ::testing::Test {
 protected:
  using Call = SkillEffectSpawnPortFake::Call;
  using F = SkillEffectFields;

  void SetUp() override {
    // Skill loads append to the table: each test starts from no skill records.
    GetSkillTable().Clear();
    std::vector<MotionSpec> specs(
        32, {u"m", {Frame(4), Frame(4), Frame(4), Frame(4), Frame(4), Frame(4)}});
    motions_ = MakeMotionSet(specs);
    player_.motionSet = motions_.get();
    player_.serverId = 12;
    player_.layer = 1;
    player_.SetPos(400.0, 300.0);
    player_.m_attackSkillId = 700;
    map_.AddFloor(1, 0, 2048, 301);
  }
  void TearDown() override { ResetObjectsState(); }

  // Motion m shown at frame `frameIndex` with the delay counter at `delayValue`.
  void Show(int32_t m, int32_t frameIndex, int32_t delayValue) {
    if (player_.GetMotion() != m) player_.SetAction(m);
    player_.SetFrame(frameIndex);
    player_.SetDelay(delayValue);
  }
  void AtEnd(int32_t m) { Show(m, 5, 0); }
  std::vector<SkillEffectSpawnPortFake::Request> Made(Call call) const { return spawner_.Of(call); }
  // The effects made, in order, of one kind.
  std::vector<jObject_Effect*> EffectsOf(int32_t kind) const {
    std::vector<jObject_Effect*> out;
    for (const auto& e : spawner_.effects)
      if (e->typeId == kind) out.push_back(e.get());
    return out;
  }

  std::unique_ptr<jMotionSet> motions_;
  ObjectMapPortFake map_;
  ObjectPoolPortFake pool_;
  ParticleEmitPortFake particles_;
  EffectSteeringPortFake steering_;
  PlayerOwnStatePortFake own_;
  SkillEffectSpawnPortFake spawner_;
  jObject_Player player_;
};

}  // namespace vaelmoor::test
