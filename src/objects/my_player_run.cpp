// The local player's run: the run sound once per loop, the footstep dust of every frame and the
// end of a run or a dash.

#include "core/app_globals.h"
#include "device/sound_front_ends.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_own_state_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// The result is 0 to n - 1, so R(10) never gives 10. n must not be 0.
int32_t R(int32_t n) {
  return CrtRand() % n;
}

// The dust sprite of the weather and the theme for footstep kind 0; 0 for none.
int32_t WeatherDust(int32_t weather, int32_t theme) {
  // Weather 0 picks by theme, with 2201 for themes not named. Weather 7 and 8 leave dust on themes
  // 42 and 43 alone; the 0 they return elsewhere makes UpdateRunMotion skip the emission.
  switch (weather) {
    case 0:
      if (theme == 9) return 2230;
      if (theme == 8) return 2222;
      if (theme == 2 || theme == 4 || theme == 44 || theme == 45) return 2220;
      if (theme == 5) return 2221;
      return 2201;
    case 1:
    case 2:
      return 2223;
    case 3:
    case 4:
    case 5:
    case 6:
      return 2233;
    case 7:
    case 8:
      return theme == 42 || theme == 43 ? 2201 : 0;
    default:
      return 0;
  }
}

}  // namespace

// The order of the tests matters for kind 0: the special look wins, then the weather decides. With
// PcBangType 2 the weather is passed over and the first table entry, 2235, is used. Kinds outside
// 0 to 16 give 0.
int32_t jObject_MyPlayer::RunDustSprite() const {
  const int32_t kind = m_nFootEffectKind;
  PlayerOwnStatePort& own = GetPlayerOwnStatePort();
  if (kind == 16) return 2268;
  if (kind == 0 && own.SpecialLookFlag() == 1) return 2243;
  if (kind == 0 && own.PcBangType() != 2) {
    ObjectStagePort& stage = GetObjectStagePort();
    return WeatherDust(stage.WeatherKind(), stage.CurrentTheme());
  }
  static constexpr int32_t kByKind[] = {2235, 2234, 2235, 2236, 2237, 2243, 2248, 2249,
                                        2259, 2260, 2261, 2262, 2263, 2264, 2265, 2266};
  if (kind >= 0 && kind <= 15) return kByKind[kind];
  return 0;
}

// The sprite id selects the whole pattern: particle kind, count, spread and speed. An id without a
// pattern emits nothing. Random values go into named locals before the call because C++ does not
// fix the order in which arguments are evaluated, and the order of the CrtRand draws would then be
// open.
void jObject_MyPlayer::EmitRunDust(int32_t d) {
  jSprite* sprite = LoadEffectSprite(d);
  jMotionSet* motions = GetEffectSprite(d);
  const auto floorLayer = static_cast<uint32_t>(layer);
  auto emit = [&](int32_t kind, int32_t motion, double px, double py, float param, uint8_t flag,
                  float vx, float vy, float extra1, float extra2, int8_t facing) {
    GetParticleEmitPort().Emit(kind, sprite, motions, motion, static_cast<float>(px),
                               static_cast<float>(py), 1, param, floorLayer, flag, 0, vx, vy,
                               extra1, extra2, facing, 0);
  };
  const double X = GetX();
  const double Y = GetY();
  const bool right = GetDirection() >= 0;
  // F turns distances into facing: X - F * n lies behind the runner and X + F * n ahead.
  const int32_t F = right ? 1 : -1;
  const int8_t f8 = static_cast<int8_t>(F);
  switch (d) {
    case 2201: {
      static constexpr int32_t kDrop[] = {5, 3, 1};
      static constexpr float kParam[] = {-1.0f, -1.5f, -2.0f};
      static constexpr float kRight[] = {0.4f, 0.6f, 0.8f};
      static constexpr float kLeft[] = {0.6f, 0.8f, 1.0f};
      for (int32_t i = 0; i < 3; ++i) {
        // The three puffs trail in separate bands, 15 to 24, 25 to 34 and 35 to 44 behind. Facing
        // right at X 500, the first lands between 476 and 485.
        const double px = X - F * (15 + 10 * i + R(10));
        const double py = Y - R(7) - kDrop[i];
        emit(1008, i, px, py, kParam[i], 0, 0.0f, -0.5f, 0.0f, right ? kRight[i] : kLeft[i], f8);
      }
      break;
    }
    case 2220:
    case 2221:
    case 2222: {
      static constexpr int32_t kMotion[] = {0, 1, 2, 0};
      static constexpr int32_t kDrop[] = {1, 2, 3, 1};
      for (int32_t i = 0; i < 4; ++i) {
        const double px = X - F * (15 + R(30));
        const double py = Y - R(7) - kDrop[i];
        const auto param = static_cast<float>(R(3) + 4);
        // The speed points away from the run, 2 to 6 backwards, with 3 to 10 upwards from the next
        // line.
        const auto vx = static_cast<float>(-F * (2 + R(5)));
        const auto vy = static_cast<float>(-3 - R(8));
        emit(1013, kMotion[i], px, py, param, 0, vx, vy, 90.0f, 0.8f, f8);
      }
      break;
    }
    case 2223:
    case 2230:
    case 2233:
      for (int32_t i = 0; i < 3; ++i) {
        const double px = X - F * (15 + R(10));
        const double py = Y - R(7) - (i + 1);
        const auto param = static_cast<float>(R(6) + 3);
        const auto vx = static_cast<float>(-F * (3 + R(3)));
        const auto vy = static_cast<float>(-5 - R(5));
        emit(1014, i, px, py, param, 0, vx, vy, 0.0f, 1.0f, f8);
      }
      break;
    case 2234:
    case 2235:
    case 2243:
    case 2249:
    case 2268:
      for (int32_t i = 0; i < 6; ++i) {
        const int32_t m = R(9);
        // This spread reaches from 15 ahead of the player to 24 behind, so the sparks surround the
        // feet.
        const double px = X + F * (15 - R(40));
        const double py = Y - R(6) - 2;
        const auto vx = static_cast<float>(R(6) - 3);
        const auto vy = static_cast<float>(-R(5) - 1);
        emit(1031, m, px, py, 0.12f, 1, vx, vy, 0.0f, 0.6f, 1);
      }
      break;
    case 2236:
      for (int32_t i = 0; i < 3; ++i) {
        const int32_t m = R(4);
        const double px = X - F * (R(10) - 2);
        emit(1036, m, px, Y - 2, 0.12f, 1, 0.0f, 0.0f, 0.0f, 0.6f, f8);
      }
      for (int32_t i = 0; i < 2; ++i) {
        const double px = X - F * (10 + R(20));
        const double py = Y - R(6) - 10;
        // The two facings are not exact mirrors: facing right gives -6 to -1, facing left 0 to 5.
        const auto vx = static_cast<float>(right ? R(6) - 6 : R(6));
        const auto vy = static_cast<float>(-R(5) - 1);
        emit(1031, 4, px, py, 0.0f, 1, vx, vy, 0.0f, 0.4f, 1);
      }
      break;
    case 2237: {
      const int32_t m = R(9);
      const double px = X + F * (15 - R(10));
      const double py = Y - R(6) - 5;
      emit(1038, m, px, py, 0.12f, 1, 0.0f, 0.0f, 0.0f, 0.4f, 1);
      break;
    }
    case 2248:
      for (int32_t i = 0; i < 2; ++i) {
        const int32_t m = R(3);
        // This offset ignores the facing and runs from X - 7 to X + 2. Just the particle's own
        // facing is turned, against the run.
        const double px = X - R(10) + 2;
        emit(1052, m, px, Y - 2, 0.12f, 1, 0.0f, 0.0f, 255.0f, 1.0f, right ? -1 : 1);
      }
      for (int32_t i = 0; i < 8; ++i) {
        const int32_t m = R(5) + 4;
        const double px = X - F * R(20);
        const double py = Y - R(6) - 10;
        const auto vx = static_cast<float>(-F * (R(5) + 10));
        const auto vy = static_cast<float>(-(R(5) + 4));
        emit(1053, m, px, py, 0.15f, 0, vx, vy, 0.0f, 1.0f, f8);
      }
      break;
    default:
      // All eight ids share one pattern. The motion is 2 or 0, chosen by a coin toss, and never 1.
      if (d >= 2259 && d <= 2266) {
        const int32_t m = R(2) % 2 == 0 ? 2 : 0;
        const double px = X - F * (R(3) + 5);
        const double py = Y - R(2);
        const auto vy = static_cast<float>(-R(8));
        emit(1063, m, px, py, 0.12f, 0, right ? -3.0f : 3.0f, vy, 0.0f, 0.8f, 1);
      }
      break;
  }
}

void jObject_MyPlayer::UpdateRunMotion() {
  ShowSelf();
  m_bPassWall = 0;
  // Sound and dust are tied to the tick on which the delay is 1. The counter and the dash below
  // run on every call.
  if (GetDelay() == 1) {
    ObjectMapPort& map = GetObjectMapPort();
    if (GetFrame() == 0 && IsInView(map.GetViewRect())) {
      // A hidden player is heard only while AccountLevel is 0 or less, and this branch comes
      // before the soul form, so the soul sound is not used while hidden.
      if (m_nHideState != 0) {
        if (AccountLevel.load() <= 0) PlaySound2D(11, "sound/Cha_Effect/Cha_run.wav", 0, 0);
      } else if (m_soulForm != 0) {
        PlaySound2D(2607, "sound/JQV_SND/qza_03.wav", 0, 0);
      } else {
        PlaySound2D(11, "sound/Cha_Effect/Cha_run.wav", 0, 0);
      }
    }
    ObjectStagePort& stage = GetObjectStagePort();
    EventMapPort& events = GetEventMapPort();
    const int32_t theme = stage.CurrentTheme();
    const int32_t number = stage.CurrentStage();
    // Hiding suppresses the dust whatever AccountLevel is, unlike the run sound above.
    const bool noDust = m_nHideState != 0 || (theme == 12 && number == 2) || events.IsOxQuizMap() ||
                        events.IsWhisperOfMonsterBattleMap(theme, number);
    if (!noDust) {
      const int32_t d = RunDustSprite();
      if (d != 0) EmitRunDust(d);
    }
  }
  if (m_nFootEffectKind == 16) {
    m_bRunFlag = 1;
    ++m_nRunValue;
  }
  if (m_actionStep == 15) {
    if (moveSpeed != 0.0f) {
      // The dash is measured by distance, not by time: with 20 left and a moveSpeed of 8 it goes
      // to 12, 4 and -4, and the third call ends it. At moveSpeed 0 the distance stands still and
      // the dash step remains.
      m_fDashDistance -= moveSpeed;
      if (m_fDashDistance <= 0.0f) {
        PlaySound2D(656, "sound/Skill_Effect/Skill_2B_1.wav", 0, 0);
        SetAction(13);
      }
    }
  } else if (moveSpeed == 0.0f) {
    SetAction(0);
  }
}

}  // namespace vaelmoor
