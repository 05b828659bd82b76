// The local player's particle auras, skill trails and low-health pulse.

#include <array>
#include <cmath>

#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/object_stage_port.h"
#include "objects/own_vitals_port.h"
#include "objects/particle_emit_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {
namespace own_auras {

// Gives 0 to n - 1; n must not be 0. Each call takes a number from the shared sequence, so an
// added, dropped or moved draw changes the results of the later ones.
int32_t R(int32_t n) {
  return CrtRand() % n;
}

float F(int32_t v) {
  return static_cast<float>(v);
}

void Emit(int32_t kind, int32_t effect, int32_t frame, float px, float py, float p, uint32_t layer,
          float a, float b, float scale) {
  GetParticleEmitPort().Emit(kind, LoadEffectSprite(effect), GetEffectSprite(effect), frame, px, py,
                             1, p, layer, 0, 0, a, b, 0.0f, scale, 1, 0);
}

// True on either kind of event map; the first two aura emitters below stay silent there.
bool OnBattleMap() {
  EventMapPort& events = GetEventMapPort();
  ObjectStagePort& stage = GetObjectStagePort();
  return events.IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage()) ||
         events.IsGtEventMap();
}

}  // namespace own_auras
}  // namespace

// Rolls four independent emitters per tick. The first two exclude each other through the sign of
// m_auraKindB, read as a signed byte: 200 counts as -56 and so belongs to the first.
void jObject_MyPlayer::EmitAuraParticles() {
  using own_auras::F;
  using own_auras::R;
  EventMapPort& events = GetEventMapPort();
  ObjectStagePort& stage = GetObjectStagePort();
  const int32_t viewMode = stage.ScreenViewMode();
  const auto X = static_cast<float>(GetX());
  const auto Y = static_cast<float>(GetY());
  // Every other condition of an emitter holds before its chance is drawn; the offsets are drawn
  // x, b, a, y.
  if (m_auraEnabled != 0 && (m_auraMode == 2 || m_auraForce != 0) && m_stealth == 0 &&
      viewMode < 2 && m_auraBlocked == 0 && !events.IsOxQuizMap() &&
      static_cast<int8_t>(m_auraKindB) <= 0 && !own_auras::OnBattleMap() && R(12) == 0) {
    // The particle starts -40 to 39 beside the player and 50 to 99 above. The value b runs from
    // 0.02 to 4, and a from -0.98 to 1.
    const float px = X + F(R(80) - 40);
    const float b = F(R(200) + 1) / 50.0f;
    const float a = F(R(100) + 1) / 50.0f - 1.0f;
    const float py = Y - 50.0f - F(R(50));
    own_auras::Emit(1029, 2905, 0, px, py, 0.5f, layer, a, b, 4.0f);
  }
  if (static_cast<int8_t>(m_auraKindB) > 0 && m_stealth == 0 && viewMode < 2 &&
      m_auraBlocked == 0 && m_auraTimerC <= 0 && !own_auras::OnBattleMap() && R(12) == 0) {
    const float px = X + F(R(80) - 40);
    const float b = F(R(200) + 1) / 80.0f;
    // Dividing by 80 moves the range of a to about -0.99 to 0.25, so it is not centred on 0 as in
    // the emitter above.
    const float a = F(R(100) + 1) / 80.0f - 1.0f;
    const float py = Y - 50.0f - F(R(50));
    const int32_t frame = R(5);
    own_auras::Emit(1029, 2253, frame, px, py, 0.5f, layer, a, b, 2.0f);
  }
  // This one ignores stealth and view mode and rolls one in three. While its timer runs, the
  // second emitter is off.
  if (m_auraTimerC > 0 && stage.StageEventMode(0) != 13 && stage.StageEventMode(1) != 13 &&
      !events.IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage()) &&
      R(3) == 0) {
    const float px = X + F(R(80) - 40);
    const float a = F(R(100) + 1) / 50.0f - 1.0f;
    const float py = Y - F(R(80));
    own_auras::Emit(1029, 2247, 0, px, py, 0.5f, layer, a, 0.0f, 3.0f);
  }
  if (m_sparkleTimer > 0 && viewMode < 2) {
    if (R(5) == 0) {
      // Here y is drawn before x and the frame comes last, unlike in the emitters above.
      const float py = Y + F(R(150) - 75) - 50.0f;
      const float px = X + F(R(150) - 75);
      own_auras::Emit(1030, 2906, R(5), px, py, 0.2f, layer, 0.0f, 0.0f, 1.0f);
    }
    // Counts down whether or not a particle came out, so a timer of 100 gives about 20 particles.
    // In view mode 2 and above it stands still.
    --m_sparkleTimer;
  }
}

// Rebuilds the trail flags from the aura state on each call, then rolls for the particles, so a
// flag written elsewhere lasts only until the next call.
void jObject_MyPlayer::EmitSkillTrails() {
  using own_auras::F;
  using own_auras::R;
  // The aura handlers keep these bytes: 842 and 402's 10410 stance the first, 959 and 402's
  // 13411 stance the second, 702's recoil value and the 402B stances (11410, 14411) the third,
  // 702's 33203 value the fourth, 403 and 404 the fifth and sixth.
  const std::array<uint8_t, 4>& stance = m_auraFlags.stance402;
  const auto on = [](bool set) { return static_cast<uint8_t>(set ? 1 : 0); };
  m_trailFlags[0] = on(m_byAuraOn842 != 0 || stance[0] != 0);
  m_trailFlags[1] = on(m_auraFlags.aura959 != 0 || stance[2] != 0);
  m_trailFlags[2] = on(m_combat.recoilLevel != 0 || stance[1] != 0 || stance[3] != 0);
  m_trailFlags[3] = on(m_auraActiveB != 0);
  m_trailFlags[4] = m_auraFlags.flag403;
  m_trailFlags[5] = m_auraFlags.flag404;
  const auto X = static_cast<float>(GetX());
  const auto Y = static_cast<float>(GetY());
  for (const auto& [on, effect] :
       {std::pair{m_trailFlags[4], 2518}, std::pair{m_trailFlags[5], 2519}}) {
    // In this loop the name on is the flag and hides the lambda above. A flag that is off draws no
    // random number, and the two flags roll separately.
    if (on == 0 || R(15) != 0) continue;
    const int32_t frame = 1 + R(4);
    const float px = X + F(R(40) - 20);
    const float py = Y - F(R(50));
    own_auras::Emit(1049, effect, frame, px, py, -1.0f, 0, 0.0f, -5.5f, 1.0f);
  }
  // Four flags share one roll: with all of them set there is still at most one particle, at a
  // chance of one in ten.
  if ((m_trailFlags[0] | m_trailFlags[1] | m_trailFlags[2] | m_trailFlags[3]) != 0 && R(10) == 0) {
    const int32_t frame = 3 + R(4);
    const auto px = static_cast<float>(x + R(60) - 30);
    const auto py = static_cast<float>(y - 100 + R(50));
    // Gives 10 to 11.99.
    const float b = F(R(200)) / 100.0f + 10.0f;
    own_auras::Emit(1049, 2517, frame, px, py, -1.0f, 0, 0.0f, b, 1.0f);
  }
}

// Switches the pulse on below a fifth of the maximum and steps its alpha. Without own state the
// pulse keeps its last values.
void jObject_MyPlayer::StepLowHealthPulse() {
  OwnVitalsPort& own = GetOwnVitalsPort();
  if (!own.HasOwnState()) return;
  const int32_t current = own.HitPoints();
  const int32_t maximum = own.MaxHitPoints();
  // A maximum of 0 gives no finite ratio: every comparison with it is false, so the pulse stops.
  const float ratio =
      maximum != 0 ? static_cast<float>(current) / static_cast<float>(maximum) : std::nanf("");
  // 19 of 100 starts the pulse, while 20 of 100 does not and ends a running one. The stop test is
  // the negation of this one, not >=, because a NaN would fail >= as well and leave the pulse on.
  if (ratio < 0.2f && m_lowHpPulse == 0) {
    m_lowHpPulse = 1;
    m_lowHpAlpha = 50;
  } else if (!(ratio < 0.2f) && m_lowHpPulse != 0) {
    m_lowHpPulse = 0;
    m_lowHpAlpha = 50;
  }
  if (m_lowHpPulse != 0) {
    m_lowHpAlpha -= 8;
    // A new pulse starts at 50, drops to 42 and so jumps to 255 in its first tick. It then falls
    // by 8 a tick to 55; the next step, 47, wraps to 255 again, which makes a round of 26 ticks.
    if (m_lowHpAlpha < 50) m_lowHpAlpha = 255;
  }
}

}  // namespace vaelmoor
