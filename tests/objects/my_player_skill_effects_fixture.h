#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/skill_tables.h"
#include "objects/my_player_skill_effects.h"
#include "objects/my_player_test_support.h"
#include "objects/player_skill_file.h"
#include "support/effect_steering_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/frame_box_hit_port_fake.h"
#include "support/object_finder_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {

// The local player at (500.04, 300.06) facing right with a pending step of skill `skill`, its
// body motions carrying frame event `event` on frame 0, at the tick the event acts on.
class SkillEffectsTest : public MyPlayerTest {
 protected:
  using Call = SkillEffectSpawnPortFake::Call;

  void SetUp() override {
    MyPlayerTest::SetUp();
    player_.active = 1;
    player_.x = 500.04;
    player_.y = 300.06;
    player_.SetDirection(1);
    player_.layer = 1;
    player_.m_skillId = 777;
    player_.m_soulState = -1;
    Event(0);
    Pending(1500, 1201, 0, 3, 2);
  }
  void TearDown() override {
    GetSkillTable().Clear();
    MyPlayerTest::TearDown();
  }

  // Frame 0 of every body motion carries `event`; the player is in motion 13 at the tick the
  // event acts on.
  void Event(int16_t event, int32_t delay = 1) {
    std::vector<MotionSpec> specs;
    for (int i = 0; i < 32; ++i) specs.push_back({u"b", {Frame(3, 0, 0, 0, event), Frame(3)}});
    body_ = MakeMotionSet(specs);
    player_.motionSet = body_.get();
    player_.SetAction(13);
    player_.SetDelay(delay);
  }
  void Pending(int32_t skill, int16_t a, int16_t b, uint16_t step, uint8_t hits, int8_t level = 3) {
    player_.SetPendingAction(skill, level);
    player_.SetPendingSkillA(a);
    player_.SetPendingSkillB(b);
    player_.m_wActionStep = step;
    player_.SetSkillStateByte(hits);
  }
  void Targets(uint8_t kind, std::initializer_list<int16_t> ids) {
    player_.m_targetKind = kind;
    player_.m_targetIds.fill(-1);
    size_t i = 0;
    for (int16_t id : ids) player_.m_targetIds[i++] = id;
  }
  // The record of the pending skill: column c at level L holds c * rowStep + L * levelStep.
  void Record(int32_t skill, double rowStep, double levelStep, int32_t rows = 6) {
    LoadSkill(skill, rows, rowStep, 0, levelStep);
  }
  std::vector<jObject_Effect*> Made() {
    std::vector<jObject_Effect*> out;
    for (auto& e : spawner_.effects) out.push_back(e.get());
    return out;
  }
  void Clear() {
    spawner_.requests.clear();
    spawner_.effects.clear();
    steering_.chased.clear();
    steering_.homed.clear();
  }

  std::unique_ptr<jMotionSet> body_;
  ScratchDir scratch_;
  SkillEffectSpawnPortFake spawner_;
  EffectSteeringPortFake steering_;
  ParticleEmitPortFake particles_;
  EventMapPortFake events_;
  FrameBoxHitPortFake boxes_;
  ObjectFinderPortFake aims_;
  ObjectMapPortFake map_;
};

}  // namespace vaelmoor::test
