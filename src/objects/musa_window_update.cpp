/*
 * Advances the soul windows' timers once per Update: the equip cooldown, the two pulses, the
 * soul-point drain and the level-change effects. A queued effect stays at the front of
 * m_EffectQueue while it plays; StartNextEffect starts it, StepLevelEffect moves it on and
 * PopEffect removes it. m_bEffectRunning keeps a second one from starting meanwhile.
 */
#include <cstdint>

#include "device/sound_front_ends.h"
#include "field/field_server.h"
#include "objects/musa_effect_port.h"
#include "objects/musa_state_port.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/viewed_character_port.h"
#include "platform/clock.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kCooldownMs = 5000;
constexpr int32_t kLastCooldownFrame = 60;

// A tint that rises by 4 to 200, then falls by 2 to 0, and again.
void Pulse(int32_t& value, uint8_t& rising) {
  if (rising != 0) {
    value += 4;
    if (value >= 200) {
      value = 200;
      rising = 0;
    }
  } else {
    value -= 2;
    if (value <= 0) {
      value = 0;
      rising = 1;
    }
  }
}

}  // namespace

void MusaWindow::Update() {
  const uint32_t now = TickCount();
  if (m_nEquipRequestTime != 0) {
    // Unsigned subtraction stays right when the tick counter wraps past its maximum.
    const uint32_t elapsed = now - m_nEquipRequestTime;
    // Frame n ends at n * 5000 / 60 ms, so frame 12 gives way at 1000 ms. It moves at most one
    // frame per call, and a slow run is brought to 60 when the time is up.
    if (static_cast<int64_t>(m_nCooldownFrame) * kCooldownMs / 60 <= elapsed) ++m_nCooldownFrame;
    if (m_nCooldownFrame > kLastCooldownFrame) m_nCooldownFrame = kLastCooldownFrame;
    if (elapsed / 1000 >= kCooldownMs / 1000) {
      m_nCooldownFrame = kLastCooldownFrame;
      // Zero ends the cooldown and lets the mouse code send the next equip request.
      m_nEquipRequestTime = 0;
    }
  }
  if (m_bElementBonus != 0) Pulse(m_nElementPulse, m_bElementPulseUp);
  DrainSoulPoints(now);
  // Stepping before starting lets the next queued effect begin in the same call that ends the
  // previous one, and a new effect gets its first step in the next call.
  if (m_bEffectRunning != 0) StepLevelEffect();
  StartNextEffect();
  if (m_bIconPulse != 0) Pulse(m_nIconPulse, m_bIconPulseUp);
}

void MusaWindow::DrainSoulPoints(uint32_t now) {
  MusaStatePort& state = GetMusaStatePort();
  const jObject_MyPlayer* me = state.LocalPlayer();
  if (me == nullptr || me->m_soulForm == 0) return;
  const uint32_t seconds = (now - m_nDrainTime) / 1000;
  // The points the character window shows for another character run down with the own.
  if (ViewingOtherPlayer != 0 && seconds >= 1) {
    ViewedCharacterPort& viewed = GetViewedCharacterPort();
    const int32_t shown = viewed.ShownSoulPoints();
    if (shown >= 1) viewed.SetShownSoulPoints(shown - 1);
  }
  const int32_t points = state.SoulPoints();
  // While a buff stops the drain the last drain time stays, so it resumes at once.
  if (points >= 1 && seconds >= 1 && !state.SoulDrainStopped()) {
    state.SetSoulPoints(points - 1);
    // Restarts from now, so a long gap costs one point: after 3 seconds without an update one
    // point goes, not three.
    m_nDrainTime = now;
  }
}

void MusaWindow::StepLevelEffect() {
  if (m_EffectQueue.empty()) return;
  if (m_EffectQueue.front() == 1) {
    // The angle goes from 0 to 360 in 18 steps and then returns to 0. The time grows by 2, so the
    // effect ends on the 72nd step.
    m_fEffectAngle = m_fEffectAngle < 360.0f ? m_fEffectAngle + 20.0f : 0.0f;
    if (m_fEffectTime > 140.0f)
      PopEffect();
    else
      m_fEffectTime += 2.0f;
    return;
  }
  // The spread slows as it grows: 3, 6, 9, 12, then by 2 up to 22, by 1 up to 36 and by 0.2 until
  // just past 40.
  if (m_fEffectSpread <= 40.0f) {
    if (m_fEffectSpread <= 10.0f)
      m_fEffectSpread += 3.0f;
    else if (m_fEffectSpread <= 20.0f)
      m_fEffectSpread += 2.0f;
    else if (m_fEffectSpread <= 35.0f)
      m_fEffectSpread += 1.0f;
    else
      m_fEffectSpread += 0.2f;
  }
  if (m_fEffectTime > 120.0f)
    PopEffect();
  else
    m_fEffectTime += 1.0f;
}

void MusaWindow::StartNextEffect() {
  if (m_bEffectRunning != 0 || m_EffectQueue.empty()) return;
  m_fEffectAngle = 0.0f;
  m_fEffectTime = 0.0f;
  m_bEffectRunning = 1;
  GetMusaEffectPort().StartEffect(m_EffectQueue.front() == 1);
  if (m_EffectQueue.front() == 1) {
    PlaySound2D(2603, "sound/JQV_SND/qz_s_up.wav", 0, 0);
  } else {
    m_fEffectSpread = 0.0f;
    PlaySound2D(2604, "sound/JQV_SND/qz_s_down.wav", 0, 0);
  }
}

void MusaWindow::PopEffect() {
  m_fEffectAngle = 0.0f;
  m_fEffectTime = 0.0f;
  m_fEffectSpread = 0.0f;
  m_bEffectRunning = 0;
  // The port drops its effect along with the queue's front entry, which keeps the two in the same
  // order.
  GetMusaEffectPort().PopEffect();
  if (!m_EffectQueue.empty()) m_EffectQueue.erase(m_EffectQueue.begin());
}

uint32_t SoulEffectTint(int32_t colour) {
  switch (colour) {
    case 0:
      return 0xFF0000u;
    case 1:
      return 0x00AAFFu;
    case 2:
      return 0xFFFF00u;
    // Any other index, negative ones included, gives green.
    default:
      return 0x00FF00u;
  }
}

}  // namespace vaelmoor
