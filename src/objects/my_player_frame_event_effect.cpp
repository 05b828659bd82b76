// Outside the spawn mode a pending step's effect is chosen by the event of the weapon frame (the
// basic attacks' swing effects), and a hand shot throws its projectile as well.

#include "objects/my_player_object.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

namespace {

bool IsSwingEvent(int32_t ev) {
  return ev == 1061 || ev == 1062 || ev == 1063 || ev == 1230;
}

}  // namespace

void jObject_MyPlayer::SpawnFrameEventStepEffect() {
  const MotionFrame* frame = m_layers[kLayerWeapon].GetCurrentFrame();
  const int32_t ev = frame != nullptr ? frame->event : 0;
  const int32_t id = IsSwingEvent(ev) ? ev : m_effectKind;
  const int32_t d = GetDirection();

  if (jObject_Effect* e = GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, id, m_skillId, 1)) {
    BindSkillEffect(e);
    SkillEffectFields::SetRange(*e, StepTravel());
    if (m_bMode4838 == 11) e->SetPos(GetX() + 25.0 * d, GetY());
    e->fading = 1;
    e->alphaStep = -20.0f;
  }
  if (m_bHandShot != 1) return;

  auto px = static_cast<int32_t>(x + 20.0 * d);
  auto py = static_cast<int32_t>(y - 35.0);
  if (m_effectKind2 == 1463) {
    px = static_cast<int32_t>(x + 65.0 * d);
    if (m_actionStep == 1) py += 10;
    if (m_actionStep == 2) py -= 10;
    if (m_actionStep == 3) py += 5;
  }
  // Kind 4 mixes the two id ranges: monsters from 10000, players below.
  const int16_t t0 = m_targetIds[0];
  uint8_t kind = m_targetKind;
  int16_t target = t0;
  if (kind == 4 && t0 >= 10000) {
    kind = 2;
    target = static_cast<int16_t>(t0 - 10000);
  } else if (kind == 4 && t0 >= 0) {
    kind = 1;
  }
  SpawnHandProjectile(kind, static_cast<uint16_t>(target), px, py, 0, 0, 0, 0);
}

}  // namespace vaelmoor
