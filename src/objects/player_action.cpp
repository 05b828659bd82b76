/*
 * Restarts the player's motions and keeps the sprite layers and particles in step with them.
 * Movement speed chooses a motion through SetAction, which resets the frame state before it syncs
 * the layers. The bursts and the soul particles share one method: they take the boxes of the
 * current sprite frame, pick random points inside and emit there, relative to the player.
 * UpdateSoulState must be called regularly, because its phases are counted in calls. Work that is
 * only visible is skipped when the player is far from the view.
 */
#include "core/screen_size.h"
#include "objects/object_map_port.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {
constexpr double kViewMargin = 300.0;

// Both limits count calls of UpdateSoulState: ten of waiting, then forty that emit particles.
constexpr int32_t kSoulChangeWait = 10;
constexpr int32_t kSoulChangeRun = 40;

// A box dimension as a modulus: 0 (or less, from a bad frame) is taken as 1.
int32_t Modulus(int32_t v) {
  return v > 0 ? v : 1;
}

// C's remainder keeps the sign of the dividend; rand() is never negative, so only the divisor's
// sign matters, and the divisor is kept positive.
int32_t RandMod(int32_t n) {
  return CrtRand() % Modulus(n);
}
}  // namespace

bool jObject_Player::NearView(bool inclusive) const {
  const Rect view = GetObjectMapPort().GetViewRect();
  const double px = GetX();
  const double py = GetY();
  const double left = view.left - kViewMargin;
  const double right = view.right + kViewMargin;
  const double top = view.top - kViewMargin;
  const double bottom = view.bottom + kViewMargin;
  // The two forms differ only for a player exactly 300 pixels outside an edge.
  if (inclusive) return px >= left && px <= right && py >= top && py <= bottom;
  return px > left && px < right && py > top && py < bottom;
}

// Starts a motion from its beginning, even when it is the current one. Particles are cleared and
// advanced only on a real change, so repeating a motion doesn't cut off its trail.
bool jObject_Player::SetAction(int32_t motionIndex) {
  m_frameValues.fill(0);
  const bool changed = motionIndex != GetMotion();
  CSpriteInstance& weapon = Layer(kWeaponLayer);
  CSpriteInstance& weaponAcc = Layer(kWeaponAccLayer);
  CSpriteInstance& soulWeapon = SoulPartLayer(kSoulWeapon);
  if (changed) {
    if (weapon.GetParticles() != nullptr) {
      weapon.GetParticles()->Clear();
      if (weaponAcc.GetParticles() != nullptr) weaponAcc.GetParticles()->Clear();
    }
    if (soulWeapon.GetParticles() != nullptr) soulWeapon.GetParticles()->Clear();
  }

  SetMotion(motionIndex);
  RewindMotion();
  LoadFrameDelay();
  // This must follow LoadFrameDelay, which would otherwise replace the delay of 2.
  if (motionIndex == 10 && m_skillId == 32201) SetDelay(2);

  // The layers are synced after motion, frame and delay are final, so they take over the new
  // state.
  SyncAllLayers();

  // Five update steps give the emptied particles a start in the new motion. Away from the view
  // this is saved.
  if (changed && NearView(false)) {
    if (weapon.GetParticles() != nullptr) {
      weapon.Update(5);
      if (weapon.value != 0) weaponAcc.Update(5);
    }
    if (soulWeapon.GetParticles() != nullptr) soulWeapon.Update(5);
  }
  return true;
}

void jObject_Player::ChooseMoveMotion() {
  // Above the limit no motion is set and the current one goes on: at speed 10 a player without
  // soul form keeps its motion, while one in soul form gets motion 2. A speed of 0 or a nonzero
  // stance stops the player and records the time.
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

void jObject_Player::SetRideMode(uint8_t mode) {
  // The burst comes before the new mode is stored, because EmitLookBurst refuses to run in mode 3.
  // A change from 3 to 1 therefore shows no burst.
  if (mode == 1) EmitLookBurst(0, 10, 2.4f);
  if (mode == 2) EmitLookBurst(0, 15, 3.0f);
  m_rideMode = mode;
}

void jObject_Player::EmitLookBurst(int32_t kind, int32_t count, float burstScale) {
  if (m_rideMode == 3 || !NearView(true)) return;
  if (kind != 0 && kind != 1) return;
  jSpriteFrame* f = GetCurrentSpriteFrame();
  const Rect view = GetObjectMapPort().GetViewRect();
  int32_t sx = 0;
  int32_t sy = 0;
  if (f == nullptr || !GetDrawPos(view, &sx, &sy) || m_particles == nullptr) return;
  const int32_t effect = m_lookClass == 1 ? 111 : (m_lookClass == 3 ? 112 : 113);
  jSprite* sprite = LoadEffectSprite(effect);
  jMotionSet* motions = GetEffectSprite(effect);
  for (int32_t i = 0; i < f->boxCount; ++i) {
    // The box with index 1 gets no particles.
    if (i == 1) continue;
    CollisionBox box;
    f->GetBoxRect(box, i, scale, direction);
    const int32_t x0 = sx + box.left;
    const int32_t x1 = sx + box.right;
    const int32_t y0 = sy + box.top;
    const int32_t y1 = sy + box.bottom;
    for (int32_t n = 0; n < count; ++n) {
      // The range is narrowed by 10 here and by 50 below. A box 8 wide would give -2, which
      // RandMod turns into a modulus of 1, so the offset is 0.
      const int32_t rx = RandMod(x1 - x0 - 10);
      const int32_t ry = RandMod(y1 - y0 - 50);
      // The view's origin turns the screen position into a map position, and subtracting the
      // player's own makes it relative to the player.
      const int32_t px = static_cast<int32_t>(view.left + x0) + rx - static_cast<int32_t>(x);
      int32_t py = static_cast<int32_t>(view.top + y0 + 50) - static_cast<int32_t>(y) + ry;
      if (m_soulForm != 0) py -= 25;
      m_particles->Emit(kind == 0 ? 1021 : 1020, sprite, motions, 0, static_cast<float>(px),
                        static_cast<float>(py + 5), 1, kind == 0 ? -1.0f : -1.5f, 0, 0, 0, 0.0f,
                        0.0f, 0.0f, burstScale, 1, 1);
    }
  }
}

void jObject_Player::EmitSoulParticles() {
  // The emitter is created on first use, before the tests below, so it exists even if nothing is
  // emitted.
  if (m_soulParticles == nullptr) m_soulParticles = CreateSpriteParticles();
  if (!GetObjectMapPort().HasMapView()) return;
  jSpriteFrame* f = GetCurrentSpriteFrame();
  const Rect view = GetObjectMapPort().GetViewRect();
  int32_t sx = 0;
  int32_t sy = 0;
  if (f == nullptr || !GetDrawPos(view, &sx, &sy)) return;
  for (int32_t i = 0; i < f->boxCount; ++i) {
    CollisionBox box;
    f->GetBoxRect(box, i, scale, direction);
    // Only a box empty in both directions is skipped; one with a single zero side still works, as
    // RandMod then gives 0 for it.
    if (box.left == box.right && box.top == box.bottom) continue;
    const int32_t x0 = sx + box.left;
    const int32_t y0 = sy + box.top;
    int32_t rx = RandMod(box.right - box.left) + x0 + view.left;
    int32_t ry = RandMod(box.bottom - box.top) + y0 + view.top;
    rx -= static_cast<int32_t>(GetX());
    ry -= static_cast<int32_t>(GetY());
    // About one box in four emits in a call.
    if (CrtRand() % 4 != 0) continue;
    m_soulParticles->Emit(1010, LoadEffectSprite(2257), GetEffectSprite(2257), 0,
                          static_cast<float>(rx), static_cast<float>(ry + 5), 1, -1.5f, 0, 0, 0,
                          0.0f, 1.0f, 0.0f, 1.0f, 1, 1);
  }
}

void jObject_Player::UpdateSoulState() {
  // States other than 0 and 1 hold the counter at zero, so a later return to 0 starts with the
  // full wait.
  if (m_soulState != 0 && m_soulState != 1) {
    m_soulStateTicks = 0;
    return;
  }
  ++m_soulStateTicks;
  if (m_soulState == 0) {
    if (m_soulStateTicks >= kSoulChangeWait) {
      m_soulState = 1;
      m_soulStateTicks = 0;
    }
    return;
  }
  // The emission comes before the limit test, so the fortieth call still emits and then sets state
  // 3.
  EmitSoulParticles();
  if (m_soulStateTicks >= kSoulChangeRun) {
    m_soulState = 3;
    m_soulStateTicks = 0;
  }
}

void jObject_Player::SetSpeed(float value) {
  jObject::SetSpeed(value);
}

bool jObject_Player::ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return ProcessInView(Rect{left, top, right, bottom});
}

}  // namespace vaelmoor
