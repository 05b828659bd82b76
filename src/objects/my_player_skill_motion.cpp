// What the local player's skill motions share: braking, the step forward, the binding of a new
// skill effect, the two particle recipes and the end of a skill.

#include <cstdlib>

#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/particle_emit_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

bool jObject_MyPlayer::StepForward(int32_t distance) {
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return false;
  moveSpeed = 0.0f;
  speed = 0.0f;  // directly: the step is a stop, not a fall
  m_airState = 0;
  m_bAirborne = 0;
  const ObjectFloorStep d = map.StepOnFloors(GetX(), GetY() + 1.0, GetDirection(), distance, true);
  MoveWithBlockers(d.dx, d.dy);
  return true;
}

void jObject_MyPlayer::BindSkillEffect(jObject_Effect* e) const {
  if (e == nullptr) return;
  e->targetKind = 0;
  e->targetId = -1;
  e->fxState = static_cast<int8_t>(m_hitCount);
  e->SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
  e->moveSpeed = 0.0f;
}

jObject_Effect* jObject_MyPlayer::SpawnBoundEffect(int32_t id) {
  jObject_Effect* e = GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, id, m_skillId, 1);
  BindSkillEffect(e);
  return e;
}

jObject_Effect* jObject_MyPlayer::SpawnOwnHitEffect(int32_t id, int32_t facing) {
  return GetSkillEffectSpawnPort().SpawnHitEffect(GetServerId(), id, static_cast<int32_t>(x),
                                                  static_cast<int32_t>(y), facing, layer, 0, 1);
}

void jObject_MyPlayer::EmitCastFlash() {
  GetParticleEmitPort().Emit(1012, LoadEffectSprite(2210), GetEffectSprite(2210), 0,
                             static_cast<float>(GetX()), static_cast<float>(GetY()), 1, 0.0f,
                             static_cast<uint32_t>(layer), 0, 0, 0.0f, 0.0f, 0.0f, 1.0f,
                             GetDirection(), 0);
}

void jObject_MyPlayer::EmitBrakeDust() {
  static constexpr int32_t kBack[3] = {15, 25, 35};
  static constexpr int32_t kLift[3] = {5, 3, 1};
  static constexpr float kParam[3] = {-1.0f, -1.5f, -2.0f};
  const int8_t f = GetDirection() == 1 ? 1 : -1;
  for (int32_t i = 0; i < 3; ++i) {
    const double dy = GetY() - std::rand() % 7 - kLift[i];
    const int32_t r = std::rand() % 10;
    const double dx = f == 1 ? GetX() - kBack[i] - r : GetX() + kBack[i] + r;
    GetParticleEmitPort().Emit(1008, LoadEffectSprite(2201), GetEffectSprite(2201), i,
                               static_cast<float>(dx), static_cast<float>(dy), 1, kParam[i],
                               static_cast<uint32_t>(layer), 0, 0, 0.0f, -0.5f, 0.0f, 0.7f, f, 0);
  }
}

void jObject_MyPlayer::ClearSkillInUse(bool keepStep) {
  if (!keepStep) m_actionStep = 0;
  m_bHandShot = 0;
  m_bFrameEffectMode = 0;
  m_targetKind = 0;
  m_targetIds.fill(-1);
  m_hitCount = 0;
  m_nUseSkillId = 0;
  m_cUseSkillLevel = 1;
  m_effectKind = 0;
  m_effectKind2 = 0;
}

void jObject_MyPlayer::FinishSkill() {
  ClearSkillInUse(false);
  ChooseMoveMotion();
}

}  // namespace vaelmoor
