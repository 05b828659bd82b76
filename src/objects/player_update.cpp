// Another player's per-tick action step.

#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/objects_state.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {
constexpr int32_t kAmbientParticleKind = 1027;
constexpr int32_t kAmbientEffect = 2232;
}  // namespace

bool jObject_Player::UpdateAction() {
  // A false return here or on the next check skips the whole tick, so the previous position, the
  // weapon swap and the movement all stay as they were.
  if (!GetObjectPoolPort().SceneExists() || WorldLeaving != 0) return false;
  if (m_effectKind < 0 || m_effectKind2 < 0 || m_skillId < 0 || m_skillLevel < 0) return false;
  m_prevX = x;
  m_prevY = y;
  if (m_runEffectShown != 0 && GetMotion() != 2) {
    m_runEffectShown = 0;
    m_runEffectTick = 0;
  }

  // A skill that shows another weapon keeps the worn one aside until it ends.
  if (m_tempWeaponId > 0 && m_savedWeaponId <= 0) {
    // The worn id is read out of the layer before the layer is overwritten; in the other order it
    // would be lost. A saved id above 0 then keeps this branch from running again.
    m_savedWeaponId = static_cast<int32_t>(Layer(kWeaponLayer).value);
    SetWeaponLayer(LoadAvatarPart(m_tempWeaponId), GetAvatarPart(m_tempWeaponId), 0);
    Layer(kWeaponLayer).value = static_cast<uint32_t>(m_tempWeaponId);
  } else if (m_tempWeaponId <= 0 && m_savedWeaponId > 0) {
    SetWeaponLayer(LoadAvatarPart(m_savedWeaponId), GetAvatarPart(m_savedWeaponId), 0);
    Layer(kWeaponLayer).value = static_cast<uint32_t>(m_savedWeaponId);
    m_savedWeaponId = 0;
  }

  RunMotionHandler();

  // The motion handler may have ended the skill just now. The swap above has already run, so a
  // worn weapon that was set aside comes back on the next tick.
  if (m_skillId <= 0 && m_tempWeaponId > 0) m_tempWeaponId = 0;
  UpdateSoulState();
  if (m_soulState == 1) SetMotion(19);

  // The event is taken on a tick whose delay reads 1, not throughout the frame's stay.
  if (GetDelay() == 1) {
    const MotionFrame* rec = GetCurrentFrameRec();
    if (rec != nullptr) RunFrameEvent(rec->event);
  }
  if (m_soulForm == 0) {
    RunSkillSpriteStage();
  } else {
    RunSoulSpriteStage();
  }
  return UpdateMovement();
}

void jObject_Player::RunFrameEvent(int32_t code) {
  if (code == 1201) return RunSkillEffectFrame();
  if (code == 1202) return RunFollowUpFrame();
  if (code == 2204) return RunImpactFrame();
  // Codes 500 and 501 differ only in the 0 or 1 handed to Emit below; other codes end here.
  if (code != 500 && code != 501) return;
  const int32_t weather = GetObjectStagePort().WeatherKind();
  if (IsUntargetable() == 2 || (weather != 3 && weather != 4)) return;
  GetParticleEmitPort().Emit(kAmbientParticleKind, LoadEffectSprite(kAmbientEffect),
                             GetEffectSprite(kAmbientEffect), code == 500 ? 0 : 1,
                             static_cast<float>(GetX()), static_cast<float>(GetY()), 1, 0.0f, layer,
                             0, 0, 0.0f, 0.0f, 0.0f, 1.0f, GetDirection(), 0);
}

}  // namespace vaelmoor
