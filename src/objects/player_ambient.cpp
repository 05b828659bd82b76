// Another player's small particle decorations: ride sparkles, item and pet auras, the glow, star
// and status sparks, and the debris of a gathering hit.

#include "objects/event_map_port.h"
#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// Gives 0 to n - 1, so `R(12) == 0` is a chance of one in twelve. `n` must not be 0, as the
// remainder would be undefined.
int32_t R(int32_t n) {
  return CrtRand() % n;
}

// One particle of an effect sprite into the scene's particles.
void EmitEffect(int32_t kind, int32_t effect, int32_t frame, float px, float py, int32_t count,
                float gravity, uint32_t layer, float vx, float vy, float scale, int8_t facing) {
  GetParticleEmitPort().Emit(kind, LoadEffectSprite(effect), GetEffectSprite(effect), frame, px, py,
                             count, gravity, layer, 0, 0, vx, vy, 0.0f, scale, facing, 0);
}

bool OnBattleMap() {
  ObjectStagePort& stage = GetObjectStagePort();
  return GetEventMapPort().IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage());
}

}  // namespace

void jObject_Player::EmitRideSparkles() {
  // The look byte is read as signed: 0 to 127 gives scale 2.0, and 128 to 255 gives 1.6.
  const float burstScale = static_cast<int8_t>(m_look3) >= 0 ? 2.0f : 1.6f;
  // Ride modes 1 and 6 exclude each other, so a call makes at most one burst. The random number is
  // drawn after the mode test, so other ride modes use up none here.
  if (m_rideMode == 1 && CrtRand() % 2 == 0) EmitLookBurst(1, 1, burstScale);
  if (OnBattleMap() && m_rideMode == 6 && (m_transformKind == 3 || m_transformKind == 4) &&
      GetEventMapPort().MonsterBattleCounter() > 0 && CrtRand() % 2 == 0)
    EmitLookBurst(1, 1, burstScale);
}

void jObject_Player::EmitAmbientParticles() {
  EventMapPort& events = GetEventMapPort();
  ObjectStagePort& stage = GetObjectStagePort();
  const auto X = static_cast<float>(GetX());
  const auto Y = static_cast<float>(GetY());
  const bool battle = OnBattleMap();
  const bool shown = m_untargetable == 0 && m_auraBlocked == 0;
  // Every other condition of a row holds before its chance is drawn.
  if (m_auraEnabled != 0 && (m_jumpDustVariant == 2 || m_auraForce != 0) && shown &&
      !events.IsOxQuizMap() && static_cast<int8_t>(m_auraKindB) <= 0 && !battle &&
      !events.IsGtEventMap() && R(12) == 0) {
    // The particle starts 40 left to 39 right of the player and 50 to 99 above. Each draw has its
    // own statement, which fixes the order in which the random numbers are used.
    const float px = X + static_cast<float>(R(80) - 40);
    const float py = Y - 50.0f - static_cast<float>(R(50));
    // The draw of 1 to 100 becomes a sideways speed from -0.98 to 1.0; the next one, 1 to 200,
    // becomes 0.02 to 4.0.
    const float vx = static_cast<float>(R(100) + 1) / 50.0f - 1.0f;
    const float vy = static_cast<float>(R(200) + 1) / 50.0f;
    EmitEffect(1029, 2905, 0, px, py, 1, 0.5f, layer, vx, vy, 4.0f, 1);
  }
  // The row above needs this byte at 0 or below, so its particle and this one cannot both come
  // from one call.
  const auto pet = static_cast<int8_t>(m_auraKindB);
  if ((pet == 1 || pet == 2) && shown && m_auraTimerC <= 0 && !battle && !events.IsGtEventMap() &&
      R(12) == 0) {
    const int32_t effect = pet == 1 ? 2253 : 2555;
    const int32_t frame = R(pet == 1 ? 5 : 4);
    // The divisor also shifts the spread: 80 gives sideways speeds from about -0.99 to 0.25, and
    // 70 gives about -0.99 to 0.43, so both lean to the negative side.
    const float divisor = pet == 1 ? 80.0f : 70.0f;
    const float px = X + static_cast<float>(R(80) - 40);
    const float py = Y - 50.0f - static_cast<float>(R(50));
    const float vx = static_cast<float>(R(100) + 1) / divisor - 1.0f;
    const float vy = static_cast<float>(R(200) + 1) / divisor;
    EmitEffect(1029, effect, frame, px, py, 1, 0.5f, layer, vx, vy, pet == 1 ? 2.0f : 2.5f, 1);
  }
  // A running `m_auraTimerC` replaces the row above, which needs it at 0 or below. This row does
  // not look at `shown`, and mode 13 in either event slot stops it.
  if (m_auraTimerC > 0 && stage.StageEventMode(0) != 13 && stage.StageEventMode(1) != 13 &&
      !battle && R(3) == 0) {
    const float px = X + static_cast<float>(R(80) - 40);
    const float py = Y - static_cast<float>(R(80));
    const float vx = static_cast<float>(R(100) + 1) / 50.0f - 1.0f;
    EmitEffect(1029, 2247, 0, px, py, 1, 0.5f, layer, vx, 0.0f, 3.0f, 1);
  }
  if (m_sparkleTimer > 0) {
    if (R(5) == 0) {
      const int32_t frame = R(5);
      const float px = X + static_cast<float>(R(150) - 75);
      // The range is uneven, from 125 above the player's y to 24 below it.
      const float py = Y + static_cast<float>(R(150) - 75 - 50);
      EmitEffect(1030, 2906, frame, px, py, 1, 0.2f, layer, 0.0f, 0.0f, 1.0f, 1);
    }
    // The timer falls on each call, whether or not a sparkle came out: a timer of 50 lasts 50
    // calls and gives about 10 sparkles.
    --m_sparkleTimer;
  }
}

void jObject_Player::EmitStatusSparks() {
  const auto qx = static_cast<float>(RoundTenth(x));
  const auto qy = static_cast<float>(RoundTenth(y));
  // Both flags are tested on their own, so one call can give a blue and a green spark. A flag that
  // is off skips its draw.
  for (const auto& [on, effect] : {std::pair{bBlueSpark, 2518}, std::pair{bGreenSpark, 2519}}) {
    if (on == 0 || R(15) != 0) continue;
    const int32_t frame = 1 + R(4);
    const float px = qx + static_cast<float>(R(40) - 20);
    const float py = qy - static_cast<float>(R(50));
    EmitEffect(1049, effect, frame, px, py, 1, -1.0f, 0, 0.0f, -5.5f, 1.0f, 1);
  }
  // The four status flags share one spark: several of them together do not raise the chance of one
  // in ten.
  if ((bStatusA | bStatusB | bStatusC | bStatusD) != 0 && R(10) == 0) {
    const int32_t frame = 3 + R(4);
    const auto px = static_cast<float>(x + R(60) - 30);
    const auto py = static_cast<float>(y - 100 + R(50));
    // Draws of 0 to 199 give a speed from 10.0 to 11.99, opposite in sign to the -5.5 of the
    // sparks above.
    const float vy = static_cast<float>(R(200)) / 100.0f + 10.0f;
    EmitEffect(1049, 2517, frame, px, py, 1, -1.0f, 0, 0.0f, vy, 1.0f, 1);
  }
}

void jObject_Player::EmitGatherDebris() {
  int32_t effect = 0;
  int32_t pairs = 0;
  bool heavy = false;
  // A quiet gather of one of these items does not end here: it falls to the theme test and can
  // still throw the debris of themes 20 and 21.
  if (((nGatherItem >= 8920011 && nGatherItem <= 8920921) || nGatherItem == 8980044) &&
      bGatherQuiet == 0) {
    effect = 2240;
    pairs = 1;
    heavy = true;
  } else {
    const int32_t theme = GetObjectStagePort().CurrentTheme();
    if (theme != 20 && theme != 21) return;
    effect = theme == 20 ? 2238 : 2239;
    pairs = 3;
  }
  const auto F = static_cast<float>(GetX() + 50.0 * GetDirection());
  const auto G = static_cast<float>(GetY() + 10.0);
  for (int32_t pair = 0; pair < pairs; ++pair) {
    const int32_t frame = heavy ? 3 : pair;
    // Each pair flies apart: side 1 starts up to 9 left of the hit point and moves left at 3 to 5,
    // side -1 mirrors it to the right.
    for (const int8_t side : {int8_t{1}, int8_t{-1}}) {
      const float px = side == 1 ? F - static_cast<float>(R(10)) : F + static_cast<float>(R(10));
      const float py = G - static_cast<float>(R(7)) - 1.0f;
      // Heavy debris has a fixed gravity and draws no number for it, so it uses four random
      // numbers a particle where the light kind uses five.
      const float gravity = heavy ? 9.0f : static_cast<float>(3 + R(6));
      const auto vx = static_cast<float>(side == 1 ? -3 - R(3) : 3 + R(3));
      const auto vy = static_cast<float>(-5 - R(5));
      EmitEffect(1014, effect, frame, px, py, 1, gravity, layer, vx, vy, 1.0f, side);
    }
  }
}

}  // namespace vaelmoor
