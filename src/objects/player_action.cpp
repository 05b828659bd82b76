#include "objects/object_map_port.h"
#include "objects/player_object.h"
#include "platform/clock.h"

namespace vaelmoor {

namespace {
constexpr double kViewMargin = 300.0;
}  // namespace

bool jObject_Player::NearView(bool inclusive) const {
  const Rect view = GetObjectMapPort().GetViewRect();
  const double px = GetX();
  const double py = GetY();
  const double left = view.left - kViewMargin;
  const double right = view.right + kViewMargin;
  const double top = view.top - kViewMargin;
  const double bottom = view.bottom + kViewMargin;
  if (inclusive) return px >= left && px <= right && py >= top && py <= bottom;
  return px > left && px < right && py > top && py < bottom;
}

bool jObject_Player::SetAction(int32_t motionIndex) {
  m_frameValues.fill(0);
  const bool changed = motionIndex != GetMotion();
  CSpriteInstance& soulWeapon = SoulPartLayer(kSoulWeapon);
  if (changed && soulWeapon.GetParticles() != nullptr) soulWeapon.GetParticles()->Clear();

  SetMotion(motionIndex);
  RewindMotion();
  LoadFrameDelay();
  if (motionIndex == 10 && m_skillId == 32201) SetDelay(2);

  if (changed && soulWeapon.GetParticles() != nullptr && NearView(false)) soulWeapon.Update(5);
  return true;
}

void jObject_Player::ChooseMoveMotion() {
  const float limit = m_soulForm != 0 ? 11.0f : 9.5f;
  if (moveSpeed > 0.0f && m_stanceKind == 0) {
    if (moveSpeed <= 5.0f) {
      SetAction(1);
    } else if (moveSpeed <= limit) {
      SetAction(2);
    }
    return;
  }
  moveSpeed = 0.0f;
  SetAction(9);
  m_stopTime = TickCount();
}

void jObject_Player::SetSpeed(float value) {
  jObject::SetSpeed(value);
}

bool jObject_Player::ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return ProcessInView(Rect{left, top, right, bottom});
}

}  // namespace vaelmoor
