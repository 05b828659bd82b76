// The own character's fishing and mining, tick by tick: the bobbing line, the catch display with
// its sounds and the recast, the swing's rhythm with its rock chips and sounds, and the pose of
// a find.

#include "device/sound_front_ends.h"
#include "objects/my_player_object.h"
#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// Fishing and mining advance through countdowns kept in the player's fields. UpdateFishing either
// counts a catch down, swinging the item, or bobs the rod when no catch is shown. For mining,
// MiningFrameAdvance handles the chips and sounds of each swing, and MiningFindAtEnd sets
// m_gatherSoundDone. Only that flag lets UpdateMiningPose hold the find pose, count m_gatherTimer
// down and return to work.
constexpr int32_t kWorkMotion = 12;
constexpr int32_t kFindPose = 8;
constexpr int32_t kChipFrame = 3;

// One tick of the line's bobbing between about -10 and -1 degrees.
float BobStep(float a, bool up) {
  // The step is largest in the middle and small near both ends, which eases the turn: rising, it
  // is 0.12 at -6 and 0.04 at -10. Below -11 the rod catches up at 0.2 a tick.
  if (up) {
    if (a < -11.0f) return 0.2f;
    if (a <= -9.0f) return 0.04f;
    if (a <= -7.0f) return 0.08f;
    if (a <= -5.0f) return 0.12f;
    if (a <= -3.0f) return 0.08f;
    if (a <= -1.0f) return 0.04f;
    return 0.1f;
  }
  if (a >= -2.0f) return -0.04f;
  if (a >= -4.0f) return -0.08f;
  if (a >= -6.0f) return -0.12f;
  if (a >= -8.0f) return -0.08f;
  if (a >= -10.0f) return -0.04f;
  return -0.2f;
}

// Both ends of the range count. A match replaces the theme's three pairs of chips with one pair of
// sprite 2240.
bool IsOreFind(int32_t itemId) {
  return (itemId >= 8920011 && itemId <= 8920921) || itemId == 8980044;
}

}  // namespace

void jObject_MyPlayer::UpdateFishing() {
  if (m_fishingState <= 0) {
    m_rodAngle = 0.0f;
    return;
  }
  if (m_catchTimer > 0) {
    --m_catchTimer;
    m_rodAngle = 0.0f;
    // Plays on the single tick that reaches 120, the point where DrawItemIcon stops raising the
    // icon. The decrement comes first, so a timer set to 120 or less skips the sound.
    if (m_catchTimer == 120 && m_catchItemId > 0) PlaySound2D(482, "sound/ETC/fishing4.wav", 0, 0);
    if (m_catchTimer <= 0) {
      // The recast drops the rod to -30. The first bobbing tick takes it to -30.2 and turns it
      // upward, and it then climbs for about 96 ticks to the normal range.
      m_rodAngle = -30.0f;
      // The next state is taken over before it is cleared below. If it is 0, the next tick ends
      // the fishing at the top of this method.
      m_fishingState = m_fishingNextState;
      SetAction(kWorkMotion);
      m_bobUp = 0;
      PlaySound2D(479, "sound/ETC/fishing1.wav", 0, 0);
      m_fishingNextState = 0;
      m_catchTimer = 0;
      m_catchItemId = 0;
    }
    // Each tick has a one in 50 chance to start, or restart, a swing of 10 to 24 ticks.
    if (CrtRand() % 50 == 0) m_catchSwingFrames = 10 + CrtRand() % 15;
    if (m_catchSwingFrames > 0) {
      if (m_catchSwingUp != 0) {
        // The angle overshoots its limits before turning: from 45 it goes 60, 75, then back
        // through 60, 45 and 30 to 15.
        m_catchAngle += 15.0f;
        if (m_catchAngle > 65.0f) m_catchSwingUp = 0;
      } else {
        m_catchAngle -= 15.0f;
        if (m_catchAngle < 25.0f) m_catchSwingUp = 1;
      }
      --m_catchSwingFrames;
    }
    if (m_catchSwingFrames <= 0) m_catchAngle = 45.0f;
    return;
  }
  m_rodAngle += BobStep(m_rodAngle, m_bobUp != 0);
  if (m_bobUp != 0) {
    if (m_rodAngle > -1.0f) m_bobUp = 0;
  } else if (m_rodAngle < -10.0f) {
    m_bobUp = 1;
  }
}

bool jObject_MyPlayer::MiningFindAtEnd() {
  // A late find is reported without its sound and only loses the late flag; a following call then
  // plays the sound and sets m_gatherSoundDone.
  if (m_gatherTimer <= 0 || m_gatherItemId <= 0 || m_gatherSoundDone != 0) return false;
  if (m_gatherLate == 0) {
    m_gatherSoundDone = 1;
    PlaySound2D(490, "sound/ETC/mining3.wav", 0, 0);
  } else {
    m_gatherLate = 0;
  }
  return true;
}

void jObject_MyPlayer::MiningFrameAdvance() {
  if (m_gatherState <= 0 || GetMotion() != kWorkMotion) return;
  // Every work frame lasts twice as long, except the chip frame, whose delay is replaced by 4
  // below.
  SetDelay(GetDelay() * 2);
  if (GetFrame() != kChipFrame) return;
  SetDelay(4);
  const int8_t f = GetDirection() < 0 ? -1 : 1;
  const double bx = GetX();
  const double by = GetY();
  const double cx = bx + 50.0 * f;
  const double cy = by + 10.0;
  int32_t sprite = 0;
  int32_t pairs = 0;
  bool ore = false;
  if (IsOreFind(m_gatherItemId) && m_gatherLate == 0) {
    sprite = 2240;
    pairs = 1;
    ore = true;
  } else if (GetObjectStagePort().CurrentTheme() == 20) {
    sprite = 2238;
    pairs = 3;
  } else if (GetObjectStagePort().CurrentTheme() == 21) {
    sprite = 2239;
    pairs = 3;
  }
  ParticleEmitPort& particles = GetParticleEmitPort();
  // Any other theme leaves pairs at 0, so no chips fly, though the sounds below still play.
  for (int32_t pair = 0; pair < pairs; ++pair) {
    const int32_t frame = ore ? 3 : pair;
    const float p = ore ? 9.0f : static_cast<float>(3 + CrtRand() % 6);
    for (const int8_t side : {1, -1}) {
      const int32_t dx = CrtRand() % 10;
      const double px = side == 1 ? cx - dx : cx + dx;
      const double py = cy - CrtRand() % 7 - 1;
      const int32_t spread = CrtRand() % 3;
      const float a = static_cast<float>(side == 1 ? -3 - spread : 3 + spread);
      const float b = static_cast<float>(-5 - CrtRand() % 5);
      particles.Emit(1014, LoadEffectSprite(sprite), GetEffectSprite(sprite), frame,
                     static_cast<float>(px), static_cast<float>(py), 1, p,
                     static_cast<uint32_t>(layer), 0, 0, a, b, 0.0f, 1.0f, side, 0);
    }
  }
  const auto x1 = static_cast<float>(bx);
  const auto y1 = static_cast<float>(by);
  const auto x2 = static_cast<float>(bx + 50.0 * f);
  const auto y2 = static_cast<float>(by + 5.0);
  if (m_gatherItemId == 0) {
    if (CrtRand() % 10 < 7) {
      PlaySound3D(488, "sound/ETC/mining2-1.wav", x1, y1, x2, y2, 0);
    } else {
      PlaySound3D(489, "sound/ETC/mining2-2.wav", x1, y1, x2, y2, 0);
    }
  } else if (m_gatherLate == 0) {
    PlaySound3D(487, "sound/ETC/mining1.wav", x1, y1, x2, y2, 0);
    // A find lengthens the chip frame from 4 to 14. A late find gets neither this nor a sound.
    SetDelay(GetDelay() + 10);
  }
}

void jObject_MyPlayer::UpdateMiningPose() {
  if (m_gatherState <= 0 || m_gatherItemId <= 0 || m_gatherSoundDone == 0) return;
  if (m_gatherTimer > 0) {
    --m_gatherTimer;
    SetAction(kFindPose);
  } else if (m_gatherTimer == 0) {
    // Reached on the tick after the countdown hits 0, so a timer of 1 still shows the pose for one
    // tick.
    m_gatherItemId = 0;
    m_gatherSoundDone = 0;
    SetAction(kWorkMotion);
  }
}

}  // namespace vaelmoor
