// The first two phases of the local player's jump: the hidden take-off with its dust, and the
// rise with its trail.

#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_own_state_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// Yields 0 to n - 1 for a non-negative draw, so R(20) ends at 19. n is a divisor and must not be
// zero.
int32_t R(int32_t n) {
  return CrtRand() % n;
}

// One dust particle of effect sprite `effect`, emitted singly.
struct Dust {
  int32_t effect;
  uint32_t layer;

  void Emit(int32_t kind, int32_t motion, double x, double y, float param, uint8_t flag, float vx,
            float vy, float extra1, float extra2, int8_t facing) const {
    // The fixed 1 is the count, so callers loop when they want more particles. Positions are
    // computed in double and narrowed to float only here.
    GetParticleEmitPort().Emit(kind, LoadEffectSprite(effect), GetEffectSprite(effect), motion,
                               static_cast<float>(x), static_cast<float>(y), 1, param, layer, flag,
                               0, vx, vy, extra1, extra2, facing, 0);
  }
};

}  // namespace

void jObject_MyPlayer::UpdateJumpStartMotion() {
  HideSelf();
  // Until the last frame has run out its delay, the call does nothing except keep the character
  // hidden.
  if (!IsLastFrame() || GetDelay() > 0) return;
  // The switch to action 6 comes before the tests below, so they suppress only the dust and never
  // hold up the jump.
  SetAction(6);
  ObjectStagePort& stage = GetObjectStagePort();
  EventMapPort& events = GetEventMapPort();
  if (m_actionStep == 25 || m_nHideState != 0 || events.IsOxQuizMap() ||
      events.IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage()))
    return;

  PlayerOwnStatePort& own = GetPlayerOwnStatePort();
  const int32_t kind = m_nFootEffectKind;
  char group = 0;
  int32_t effect = 0;
  // Kind 0 picks by account state, and the first test wins: a PcBangType of 2 hides the look flag.
  // The two special results are the same sprites that kinds 2 and 5 select below.
  if (kind == 0) {
    if (own.PcBangType() == 2) {
      group = 'P', effect = 2235;
    } else if (own.SpecialLookFlag() == 1) {
      group = 'P', effect = 2243;
    } else {
      group = 'Z', effect = 2202;
    }
  } else if (kind == 1 || kind == 2 || kind == 5 || kind == 7) {
    // Indexed directly by kind. The zeros at 0, 3, 4 and 6 are unreachable, because the condition
    // above admits only 1, 2, 5 and 7.
    static constexpr int32_t kPairs[] = {0, 2234, 2235, 0, 0, 2243, 0, 2249};
    group = 'P', effect = kPairs[kind];
  } else if (kind == 3) {
    group = '3', effect = 2236;
  } else if (kind == 4) {
    group = '4', effect = 2237;
  } else if (kind == 6) {
    group = '6', effect = 2248;
  } else if (kind >= 8 && kind <= 15) {
    // Eight consecutive sprites: kind 8 gives 2259 and kind 15 gives 2266.
    group = '8', effect = 2259 + (kind - 8);
  } else {
    return;
  }

  const Dust dust{effect, static_cast<uint32_t>(layer)};
  const double X = GetX();
  const double Y = GetY();
  // A direction of 0 counts as facing right.
  const int8_t F = GetDirection() < 0 ? -1 : 1;
  switch (group) {
    case 'Z':
      dust.Emit(1009, 0, X, Y, 0.0f, 0, -2.0f, 0.0f, 0.0f, 0.6f, 1);
      dust.Emit(1009, 0, X, Y, 0.0f, 0, 2.0f, 0.0f, 0.0f, 0.6f, -1);
      break;
    case 'P':
      // Each side gets six rounds of two particles, 24 in all. The first of a round starts 0 to 19
      // out at speed 25 to 39, the second 20 to 39 out at speed 40 to 54.
      for (int32_t side = -1; side <= 1; side += 2) {
        for (int32_t i = 0; i < 6; ++i) {
          // Each draw has its own statement. Inside one argument list C++ would leave the order of
          // the random calls open.
          int32_t m = R(9);
          double px = X + side * R(20);
          double py = Y - R(20);
          float vx = static_cast<float>(side * (R(15) + 25));
          float vy = static_cast<float>(R(30));
          dust.Emit(1032, m, px, py, -1.0f, 0, vx, vy, 0.0f, 0.8f, 1);
          m = R(9);
          px = X + side * (R(20) + 20);
          py = Y - R(20);
          vx = static_cast<float>(side * (R(15) + 40));
          vy = static_cast<float>(R(30));
          dust.Emit(1032, m, px, py, -1.0f, 0, vx, vy, 0.0f, 0.8f, 1);
        }
      }
      break;
    case '3':
      for (int32_t side = -1; side <= 1; side += 2) {
        for (int32_t n = 0; n < 2; ++n) {
          // Distance and speed grow together: j runs 10, 15, 20 while base runs 30, 40, 50. The
          // innermost particle thus starts 10 to 19 out at 30 to 39, the outermost 20 to 29 out at
          // 50 to 59.
          for (int32_t j = 10, base = 30; j <= 20; j += 5, base += 10) {
            const int32_t m = R(4);
            const double px = X + side * (R(10) + j);
            const float vx = static_cast<float>(side * (R(10) + base));
            dust.Emit(1037, m, px, Y - 2, 0.12f, 1, vx, 0.0f, 0.0f, 0.8f,
                      static_cast<int8_t>(-side));
          }
        }
        for (int32_t n = 0; n < 3; ++n) {
          const double px = X + side * (60 + R(60));
          const double py = Y - R(6) - 10;
          // The left side draws -6 to -1 and the right side 0 to 5, so neither drifts back across
          // the player.
          const float vx = static_cast<float>(side < 0 ? R(6) - 6 : R(6));
          const float vy = static_cast<float>(-R(5) - 1);
          dust.Emit(1031, 4, px, py, 0.0f, 1, vx, vy, 0.0f, 0.4f, 1);
        }
      }
      break;
    case '4':
      dust.Emit(1039, 0, X - 20, Y - 10, 0.0f, 1, 0.0f, 0.0f, 0.0f, 0.5f, -1);
      dust.Emit(1039, 5, X - 40, Y - 15, 0.0f, 1, 0.0f, 0.0f, 0.0f, 0.5f, -1);
      dust.Emit(1039, 0, X + 20, Y - 10, 0.0f, 1, 0.0f, 0.0f, 0.0f, 0.5f, 1);
      dust.Emit(1039, 5, X + 40, Y - 15, 0.0f, 1, 0.0f, 0.0f, 0.0f, 0.5f, 1);
      break;
    case '6':
      for (int32_t side = 1; side >= -1; side -= 2) {
        for (int32_t k = 0; k < 4; ++k) {
          // The right row starts at X and ends at X + 60; the left row runs from X - 40 to X + 20,
          // so the two overlap around the player.
          const double px = side > 0 ? X + 20 * k : X - 40 + 20 * k;
          // The value falls by 30 with each step of k, from 245 at k = 0 to 155 at k = 3.
          dust.Emit(1052, R(3), px, Y, 0.0f, 1, 0.0f, 0.0f, static_cast<float>(125 + 30 * (4 - k)),
                    1.0f, static_cast<int8_t>(side));
        }
        for (int32_t n = 0; n < 16; ++n) {
          const int32_t m = R(5) + 4;
          // R(70) - 45 lies between -45 and 24, so particles start from 45 ahead of the player to
          // 24 behind him. The spread follows his facing, not side; side only decides which way
          // they fly.
          const double px = X - F * (R(70) - 45);
          const double py = Y - R(6) - 10;
          const float vx = static_cast<float>(side > 0 ? -(R(5) + 10) : R(5) + 10);
          const float vy = static_cast<float>(-(R(5) + 4));
          dust.Emit(1053, m, px, py, 0.15f, 0, vx, vy, 0.0f, 1.0f, static_cast<int8_t>(side));
        }
      }
      break;
    case '8': {
      // One draw for both particles, so left and right show the same motion, either 1 or 3.
      const int32_t m = R(2) == 1 ? 1 : 3;
      dust.Emit(1064, m, X - 20, Y, 0.0f, 0, -11.0f, -3.5f, 0.0f, 0.8f, 1);
      dust.Emit(1064, m, X + 20, Y, 0.0f, 0, 11.0f, -3.5f, 0.0f, 0.8f, 1);
      break;
    }
    default:
      break;
  }
}

void jObject_MyPlayer::UpdateJumpRiseMotion() {
  ShowSelf();
  // speed is negative while rising. From zero on the rise is over and action 7 takes over.
  if (speed >= 0.0f) SetAction(7);
  // The trail belongs to the fast part of the rise only: at -16 it is emitted, at -15 or slower it
  // is not.
  if (!(speed < -15.0f) || m_nHideState != 0 || GetEventMapPort().IsOxQuizMap()) return;
  const int32_t kind = m_nFootEffectKind;
  int32_t effect = 0;
  int32_t particle = 1031;
  float extra2 = 0.8f;
  // Kind 16 has a trail here although the take-off gives it no dust. Kinds outside these branches,
  // such as 0 to 3, leave no trail.
  if (kind == 16) {
    effect = 2268;
  } else if (kind == 6) {
    effect = 2248, particle = 1032, extra2 = 1.0f;
  } else if (kind == 4) {
    effect = 2237, particle = 1032, extra2 = 0.5f;
  } else if (kind >= 8 && kind <= 15) {
    effect = 2259 + (kind - 8);
  } else {
    return;
  }
  const Dust dust{effect, static_cast<uint32_t>(layer)};
  const double X = GetX();
  const double Y = GetY();
  for (int32_t n = 0; n < 2; ++n) {
    // Kind 6 uses motions 7 to 10 of its sprite, the others 0 to 8.
    const int32_t m = kind == 6 ? R(4) + 7 : R(9);
    // Start points spread from 10 before to 9 past the player on both axes, with drifts between -2
    // and 1.
    const double px = X - 10 + R(20);
    const double py = Y - 10 + R(20);
    const float vx = static_cast<float>(R(4) - 2);
    const float vy = static_cast<float>(R(4) - 2);
    dust.Emit(particle, m, px, py, 0.0f, 0, vx, vy, 0.0f, extra2, 1);
  }
}

}  // namespace vaelmoor
