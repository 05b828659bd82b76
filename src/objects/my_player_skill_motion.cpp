// What the local player's skill motions share: braking, the step forward, the binding of a new
// skill effect, the two particle recipes and the end of a skill.

#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/particle_emit_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

// Without a map view nothing is changed. Otherwise speed and air state are cleared before the
// walk, so the character moves as one that stands on the ground.
bool jObject_MyPlayer::StepForward(int32_t distance) {
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return false;
  moveSpeed = 0.0f;
  speed = 0.0f;  // directly: the step is a stop, not a fall
  m_airState = 0;
  m_bAirborne = 0;
  return StepAlongFloors(GetDirection(), distance);
}

bool jObject_MyPlayer::StepAlongFloors(int8_t facing, int32_t distance) {
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return false;
  // The floor search only yields an offset, and MoveWithBlockers does the move. The result true
  // means that a map view existed, not that the full distance was covered.
  const ObjectFloorStep d = map.StepOnFloors(GetX(), GetY() + 1.0, facing, distance, true);
  MoveWithBlockers(d.dx, d.dy);
  return true;
}

// Null is accepted, so a spawn result can be passed straight in. Target and speed are reset here,
// so a caller that wants its own must set them after binding.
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

// Any facing other than 1 counts as left, and the dust is put on the side away from the facing.
void jObject_MyPlayer::EmitBrakeDust() {
  static constexpr int32_t kBack[3] = {15, 25, 35};
  static constexpr int32_t kLift[3] = {5, 3, 1};
  static constexpr float kParam[3] = {-1.0f, -1.5f, -2.0f};
  const int8_t f = GetDirection() == 1 ? 1 : -1;
  for (int32_t i = 0; i < 3; ++i) {
    const double dy = GetY() - CrtRand() % 7 - kLift[i];
    const int32_t r = CrtRand() % 10;
    // The random part is 0 to 9, so the three puffs lie 15 to 24, 25 to 34 and 35 to 44 behind and
    // their bands never overlap. Facing right at x 100 with r 4, the first puff lands at 81.
    const double dx = f == 1 ? GetX() - kBack[i] - r : GetX() + kBack[i] + r;
    GetParticleEmitPort().Emit(1008, LoadEffectSprite(2201), GetEffectSprite(2201), i,
                               static_cast<float>(dx), static_cast<float>(dy), 1, kParam[i],
                               static_cast<uint32_t>(layer), 0, 0, 0.0f, -0.5f, 0.0f, 0.7f, f, 0);
  }
}

// `keepStep` serves a caller that still has to read the action step afterwards and then clears it
// itself. The level goes back to 1, not 0.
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

namespace vaelmoor {

// Copies a skill use onto the player and then starts the motion by attack kind. A player not in
// use or in motion 20 ignores the use entirely. An attack kind other than 1 or 2 updates the
// fields but starts no motion here.
void jObject_MyPlayer::StartOwnSkillUse(const OwnSkillUse& use, int32_t selectedSkillId) {
  if (inUse == 0 || GetMotion() == 20) return;
  SetPos(use.x, use.y);
  m_targetKind = use.targetKind;
  m_targetIds = use.targetIds;
  SetSkillId(use.reportedSkillId);
  m_wActionStep = use.actionStep;
  m_effectKind = use.effectA;
  m_effectKind2 = use.effectB;
  m_hitCount = use.skillState;
  m_nUseSkillId = use.useSkillId;
  m_cUseSkillLevel = use.useSkillLevel;
  m_bFrameEffectMode = use.attackKind;
  // For these two skills the value is a switch and not an amount: -1 sets the special flag,
  // anything else clears it, and the stored skill value stays 0. The flag must be set before the
  // frame hold below reads it.
  const bool special = use.useSkillId == 31304 || use.useSkillId == 32304;
  if (special) {
    m_fSkillValue = 0.0f;
    SetSpecialFlag(use.value == -1.0f ? 1 : 0);
  } else {
    m_fSkillValue = use.value;
  }
  m_tempWeaponId = use.tempWeaponId;
  m_nHitState = 0;
  m_lockState = 0;

  // The two kinds keep `use.step` in different fields: kind 1 puts it in the action step and
  // zeroes the spell serial, kind 2 does the reverse.
  if (use.attackKind == 1) {
    m_actionStep = use.step;
    m_nSpellSerial = 0;
    m_nHideState = 0;
    if (use.useSkillId == 29999) {
      SetAction(28);
      SetSpeed(-16.0f);
      float brake = 6.0f;
      // A standing character brakes with 6. Speed 4 gives 8, speed 6 gives 9, and speed 8 would
      // give 12 but is capped at 10.
      if (moveSpeed != 0.0f) {
        brake = moveSpeed > 5.0f ? moveSpeed * 1.5f : moveSpeed * 2.0f;
        if (brake > 10.0f) brake = 10.0f;
      }
      StartBraking(brake);
      return;
    }
    SetAction(10);
    if (use.useSkillId == 10111 || use.useSkillId == 11511) m_nChargeFrames = 20;
    // Tested last, so a selected 10111 ends with 10 charge frames instead of 20.
    if (selectedSkillId > 0 && use.useSkillId == selectedSkillId) m_nChargeFrames = 10;
  } else if (use.attackKind == 2) {
    SetAction(18);
    m_nSpellSerial = use.step;
    m_actionStep = 0;
    if (special) SetFrameHold(2, GetSpecialFlag() != 0 ? 200 : 20);
  }
}

void jObject_MyPlayer::StartOwnAttackEcho(uint8_t handShot, int16_t playerId, int16_t monsterId,
                                          int32_t step, int32_t reportedSkillId,
                                          uint16_t actionStep, int16_t effectA, int16_t effectB,
                                          uint8_t skillState) {
  if (GetMotion() == 20) return;
  m_bHandShot = handShot;
  // Two zero ids mean no target. Otherwise the player id is tested first, so a monster is taken
  // only when the player id is negative: player -1 with monster 7 gives kind 2 and id 7.
  if (playerId == 0 && monsterId == 0) {
    m_targetKind = 0;
    m_targetIds[0] = -1;
  } else if (playerId >= 0) {
    m_targetKind = 1;
    m_targetIds[0] = playerId;
  } else if (monsterId >= 0) {
    m_targetKind = 2;
    m_targetIds[0] = monsterId;
  }
  // An echo names one target at most, so the other entries are cleared to keep linked targets of
  // an earlier skill from being used again.
  for (int32_t i = 1; i < kLinkedIds; ++i) m_targetIds[i] = -1;
  m_actionStep = step;
  SetSkillId(reportedSkillId);
  m_wActionStep = actionStep;
  m_effectKind = effectA;
  m_effectKind2 = effectB;
  m_hitCount = skillState;
  m_nHitState = 0;
  m_lockState = 0;
  m_combat.hitValue = 0;
  m_nSpellSerial = 0;
  SetAction(10);
  m_nHideState = 0;
}

}  // namespace vaelmoor
