// The map's ambience: the world tint, the weather particles and sound, and the lightning.

#include <algorithm>
#include <array>

#include "core/id_bands.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "field/event_windows_port.h"
#include "objects/event_map_port.h"
#include "objects/map_object.h"
#include "objects/my_player_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "stage/frame_event_draw_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_war.h"
#include "stage/pvp.h"
#include "stage/stage_effect_draw.h"
#include "stage/stage_state.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using Tint = std::array<int32_t, 3>;

int32_t Rand(int32_t n) {
  return CrtRand() % n;
}
bool OneIn(int32_t n) {
  return Rand(n) == 0;
}
// Each component above `v` falls by `d`, not below `v`.
void FadeDown(Tint& t, int32_t v, int32_t d) {
  for (int32_t& c : t)
    if (c > v) c = std::max(c - d, v);
}
void RiseTo(Tint& t, int32_t v, int32_t d) {
  for (int32_t& c : t)
    if (c < v) c = std::min(c + d, v);
}
void Clamp(Tint& t) {
  for (int32_t& c : t) c = std::clamp(c, 0, 255);
}
void SetAll(Tint& t, int32_t v) {
  t = {v, v, v};
}

// One step of a pulse: (dr, dg, db) added while rising, taken off while falling; R turns at
// `high` (reached) and at `low` (or below).
void Pulse(Tint& t, int32_t& direction, int32_t dr, int32_t dg, int32_t db, int32_t high,
           int32_t low) {
  t[0] += direction * dr;
  t[1] += direction * dg;
  t[2] += direction * db;
  Clamp(t);
  if (direction > 0 && t[0] >= high) direction = -1;
  if (direction < 0 && t[0] <= low) direction = 1;
}

// The siege flash: the kept channel stays at 255, the two others pulse by 3 between 180 and
// 255.
void SiegeFlash(Tint& t, int32_t& direction, size_t kept) {
  t[kept] = 255;
  const size_t a = kept == 0 ? 1 : 0;
  const size_t b = kept == 2 ? 1 : 2;
  t[a] = std::clamp(t[a] + 3 * direction, 180, 255);
  t[b] = std::clamp(t[b] + 3 * direction, 180, 255);
  if (direction < 0 && t[a] <= 180) direction = 1;
  if (direction > 0 && t[a] >= 255) direction = -1;
}

bool AllBroken(const std::array<uint8_t, 5>& gates) {
  return gates[0] == 2 && gates[1] == 2 && gates[2] == 2 && gates[3] == 2;
}

// The weather families: the particle behaviour, the effect and the side width.
struct Weather {
  int32_t behaviour;
  int32_t burst;
  int32_t area;        // 0 top area (kinds 1, 2), 1 wide area
  int32_t chance;      // the per-step chance 1/n of the wide-area particle (0: always one)
  int32_t sideChance;  // 1/n for the side pair after it
  int32_t side;
};

Weather WeatherOf(int32_t kind) {
  switch (kind) {
    case 1:
      return {1011, 40, 0, 2, 2, 100};
    case 2:
      return {1025, 60, 0, 0, 2, 200};
    case 3:
    case 5:
      return {1026, 80, 1, 3, 2, 300};
    case 4:
    case 6:
      return {1026, 100, 1, 2, 2, 300};
    case 7:
      return {1057, 20, 1, 9, 3, 300};
    case 8:
      return {1057, 40, 1, 8, 3, 300};
    case 11:
      return {1057, 40, 1, 9, 3, 300};
    case 12:
    case 13:
      return {1057, 80, 1, 8, 3, 300};
    default:
      return {0, 0, 0, 0, 0, 0};
  }
}

int32_t WeatherEffect(int32_t kind) {
  switch (kind) {
    case 1:
      return 2901;
    case 2:
      return 2902;
    case 7:
    case 8:
      return 2255;
    case 11:
    case 12:
      return 118 + Rand(5);
    case 13:
      return 164 + Rand(3);
    default:
      return 2231;
  }
}

float Signed(float v) {
  return OneIn(2) ? -v : v;
}

// One weather particle of the kind at (x, y); `side` for a side pair's.
void EmitWeather(ParticleManager& particles, int32_t kind, float x, float y, bool side) {
  const int32_t effect = WeatherEffect(kind);
  jSprite* sprite = LoadEffectSprite(effect);
  jMotionSet* motions = GetEffectSprite(effect);
  const Weather w = WeatherOf(kind);
  int32_t variant = 0;
  int32_t count = 1;
  float arg8 = 0.0f;
  float a12 = 0.0f, a13 = 0.0f, a14 = 0.0f, a15 = 0.0f;
  const auto layer = static_cast<uint32_t>(side ? 2 : Rand(3));
  if (kind == 1) {
    arg8 = 10.0f;
    a12 = 1.0f, a13 = 10.0f, a14 = -1.0f, a15 = 0.5f;
  } else if (kind == 2) {
    arg8 = 4.0f;
    a12 = 18.0f, a13 = 72.0f, a14 = -12.0f, a15 = 0.5f;
  } else {
    arg8 = static_cast<float>(Rand(5)) / 100.0f + 0.05f;
    if (kind <= 4) {
      variant = OneIn(2) ? 0 : 4;
      count = side ? 3 : 1;
      a12 = Signed(static_cast<float>(Rand(10) + 6) / 10.0f);
      a13 = static_cast<float>(Rand(10) + 15) / 15.0f + 3.0f;
      a14 = static_cast<float>(Rand(10) + 1) / 3.0f + 2.0f;
      a15 = 0.8f - static_cast<float>(Rand(5)) / 10.0f;
      if (variant == 4) {
        if (OneIn(5))
          a15 = 2.0f;
        else if (OneIn(5))
          a15 = 1.4f;
      }
      if (side) a15 = 1.0f - static_cast<float>(Rand(4)) / 10.0f;
    } else if (kind <= 6) {
      static constexpr int32_t kVariants[3] = {12, 14, 16};
      variant = kVariants[Rand(3)];
      count = side ? 3 : 1;
      const auto s = static_cast<float>(20 + Rand(5));
      a12 = s, a13 = s, a14 = 0.0f;
      a15 = 0.8f - static_cast<float>(Rand(5)) / 10.0f;
      if (side) a15 = 1.0f - static_cast<float>(Rand(4)) / 10.0f;
    } else {
      variant = Rand(13);
      a12 = Signed(static_cast<float>(Rand(10) + 6) / 10.0f);
      a13 = static_cast<float>(Rand(10) + 15) / 10.0f;
      a14 = static_cast<float>(Rand(10) + 1) / 3.0f + 2.0f;
      a15 = side ? 0.8f - static_cast<float>(Rand(4)) / 10.0f
                 : 0.7f - static_cast<float>(Rand(5)) / 10.0f;
      if (kind == 11 || kind == 12) a15 *= 3.0f;
      if (kind == 13) a15 = 1.0f;
    }
  }
  particles.Emit(w.behaviour, sprite, motions, variant, x, y, count, arg8, layer, 1, 0, a12, a13,
                 a14, a15, 1, 0);
}

void SidePair(ParticleManager& particles, int32_t kind, float cx, float cy, int32_t W, int32_t H) {
  const int32_t a = WeatherOf(kind).side;
  const int32_t span = std::max(H - 300, 1);
  EmitWeather(particles, kind, cx - static_cast<float>(a) + static_cast<float>(Rand(a)),
              cy + 200.0f + static_cast<float>(Rand(span)), true);
  EmitWeather(particles, kind, cx + static_cast<float>(W) + static_cast<float>(Rand(a)),
              cy + 200.0f + static_cast<float>(Rand(span)), true);
}

void StepWeather(int32_t kind, bool init, float cx, float cy) {
  const Weather w = WeatherOf(kind);
  if (w.behaviour == 0 || SceneParticles == nullptr) return;
  ParticleManager& particles = *SceneParticles;
  const int32_t W = std::max(GetScreenWidth(), 1), H = std::max(GetScreenHeight(), 1);
  if (init) {
    if (kind == 1 || kind == 2) {
      if (g_pMSound != nullptr)
        g_pMSound->PlayEffectB(kind == 1 ? 462 : 474,
                               kind == 1 ? "sound/ETC/drizzle.wav" : "sound/ETC/moungjuplain.wav",
                               0, 100, 0, 1);
      for (int32_t i = 0; i < w.burst; ++i) {
        EmitWeather(particles, kind, cx + static_cast<float>(Rand(W)),
                    cy + static_cast<float>(Rand(H)) - 200.0f, false);
        if (OneIn(2)) SidePair(particles, kind, cx, cy, W, H);
      }
    } else {
      for (int32_t i = 0; i < w.burst; ++i)
        EmitWeather(particles, kind, cx - 300.0f + static_cast<float>(Rand(W + 600)),
                    cy + static_cast<float>(Rand(H)) - 100.0f, false);
    }
    return;
  }
  if (kind == 1) {
    if (!OneIn(2)) return;
    EmitWeather(particles, kind, cx + static_cast<float>(Rand(W)), cy - 100.0f, false);
    if (OneIn(2)) SidePair(particles, kind, cx, cy, W, H);
  } else if (kind == 2) {
    EmitWeather(particles, kind, cx + static_cast<float>(Rand(W)), cy - 100.0f, false);
    if (OneIn(2)) SidePair(particles, kind, cx, cy, W, H);
  } else if (OneIn(w.chance)) {
    EmitWeather(particles, kind, cx - 300.0f + static_cast<float>(Rand(W + 600)), cy - 100.0f,
                false);
    if (OneIn(w.sideChance)) SidePair(particles, kind, cx, cy, W, H);
  }
}

// One bolt at a random place of the view, with its sound; true when a bolt was thrown.
bool ThrowLightning(Tint& tint) {
  const int32_t r = Rand(3);
  ObjectTypeRecord* type = g_pProject->FindObjectType(r < 2 ? 3110401 : 3110402);
  const int32_t kind = r < 2 ? 1 : 2;
  Rect view;
  g_pProject->GetLayerViewRect(&view, kind);
  const int32_t W = std::max(GetScreenWidth(), 1);
  float scale = 1.0f;
  int32_t x = view.left + Rand(W);
  int32_t y = view.top;
  if (r == 0) {
    scale = 0.4f;
    y += Rand(100);
  } else if (r == 1) {
    scale = 0.7f;
    y = y - Rand(200) + 100;
  } else {
    y -= Rand(200);
  }
  if (r < 2)
    PlaySound2D(476, "sound/ETC/thunder1.wav", 0, 0);
  else
    PlaySound2D(477, "sound/ETC/thunder2.wav", 0, 0);
  const int8_t direction = OneIn(2) ? -1 : 1;
  if (jObject_Object* bolt = g_pProject->CreateMapObject(type, x, y, 1, kind, direction, scale)) {
    bolt->alpha = 550.0f;
    bolt->fadeStep = -35.0f;
    bolt->zoomStep = 0.2f;
    bolt->SetFading(1);
    bolt->active = 1;
  }
  SetAll(tint, 255);
  return true;
}

}  // namespace

void UpdateAmbience(MyStage& my_stage, int32_t init) {
  if (g_pProject == nullptr) return;
  jMapView* view = g_pProject->GetMapView();
  if (view == nullptr) return;
  StageState& state = GetStageState();
  const bool enter = init == 0;
  const int32_t t = state.CurrentTheme, s = state.CurrentStage;
  const int32_t pt = g_pProject->theme, ps = g_pProject->stage;
  Tint& tint = my_stage.Map().AmbientTint;
  const int32_t tint_mode = my_stage.Map().MapEnvironment.values[0];
  EventMapPort& events = GetEventMapPort();
  const int32_t league = GetEventWindowsPort().PvpLeagueMatchStateWord();

  const int32_t own_state = OwnCharacterStateCode();
  if (own_state == 3 || own_state == 12 || own_state == 67) {
    my_stage.Map().DarkMaskAlpha = 225.0f;
    if (enter)
      SetAll(tint, 20);
    else
      FadeDown(tint, 20, 8);
  } else if (pt == 10 && (ps == 32 || ps == 37)) {
    const std::array<uint8_t, 5>& gates = my_stage.War().CastleWarRecords[0].GateState;
    if (gates[4] == 2) {
      if (my_stage.War().CastleWarRecords[0].PanelAnimKind == 2)
        SiegeFlash(tint, state.SiegeFlashDirection, 0);
      else if (my_stage.War().CastleWarRecords[0].PanelAnimKind == 1)
        SiegeFlash(tint, state.SiegeFlashDirection, 2);
      else
        RiseTo(tint, 255, 3);
    } else if (AllBroken(gates)) {
      FadeDown(tint, 120, 4);
    }
  } else if (pt == 11 && (ps == 32 || ps == 37 || ps == 42 || ps == 47) &&
             AllBroken(my_stage.War().CastleWarRecords[1].GateState)) {
    FadeDown(tint, 120, 4);
  } else if ((my_stage.Notices().PvpActive != 0 && my_stage.Pvp().Mode == PVP::kNoResult &&
              t != 102) ||
             (t == 105 && InBand(s, 11, 20) &&
              ((events.GtEventState() == 4 && events.GtEventElapsed() > 5000) || league == 3 ||
               league == 5))) {
    if (enter)
      SetAll(tint, 120);
    else
      FadeDown(tint, 120, 4);
  } else if (my_stage.LocalPlayer != nullptr && my_stage.LocalPlayer->m_glowCounter > 0) {
    Pulse(tint, state.GlowDirection, 1, 3, 3, 255, 220);
  } else if (my_stage.Map().EventDimPending != 0) {
    FadeDown(tint, 120, 12);
    if (tint[0] <= 120 || tint[1] <= 120 || tint[2] <= 120) {
      ReloadMapBackground(my_stage);
      my_stage.Map().EventDimPending = 0;
      my_stage.Events().EventMapArmed = 0;
    }
  } else if (t == 103 && InBand(s, 1, 3) && my_stage.War().WhisperEventFlags[0] == 1 &&
             my_stage.War().WhisperEventFlags[1] == 1) {
    Pulse(tint, state.WhisperPulseDirection, 1, 3, 3, 255, 200);
  } else if (!IsInstanceTheme(t)) {
    const bool raid_a = pt == 23 && (ps == 16 || ps == 17);
    const bool raid_b = pt == 35 && (ps == 2 || ps == 3);
    if (my_stage.OverlaysData().BigHitActive != 0 && my_stage.OverlaysData().BigHitTimer > 120 &&
        my_stage.Map().CutScenePictureOn == 0) {
      Pulse(tint, state.BigHitPulseDirection, 3, 3, 3, 255, 100);
    } else if (my_stage.Map().CutScenePictureOn != 0 && my_stage.Map().CutScenePictureFrames > 40) {
      FadeDown(tint, 100, 2);
    } else if (raid_a || raid_b) {
      FrameEventDrawPort& raids = GetFrameEventDrawPort();
      const int32_t a = raid_a ? raids.BossRaidState() : 0;
      const int32_t b = raid_b ? raids.BossRaidPhase() : 0;
      if (a == 1 || b == 1)
        SetAll(tint, std::max(tint[0] - 5, 125));
      else if (a == 2 || b == 2)
        SetAll(tint, std::min(tint[0] + 5, 255));
      else if (a == 4 || b == 3)
        Pulse(tint, state.RaidPulseDirection, 3, 1, 1, 255, 200);
    } else if (pt == 23 && ps == 15) {
      SetAll(tint, static_cast<int32_t>(
                       125.0f + static_cast<float>(130 * my_stage.War().RaidCounter) / 76800.0f));
    } else if (tint_mode == 1) {
      if (enter) {
        SetAll(tint, 190);
      } else {
        RiseTo(tint, 190, 8);
        FadeDown(tint, 190, 255);
      }
    } else if (tint_mode == 2) {
      if (enter)
        SetAll(tint, 120);
      else
        FadeDown(tint, 120, 12);
    } else if (tint_mode == 3) {
      if (!enter) {
        state.TintPulseValue += state.TintPulseDirection;
        if (state.TintPulseValue <= 120) state.TintPulseDirection = 1;
        if (state.TintPulseValue >= 200) state.TintPulseDirection = -1;
      }
      SetAll(tint, state.TintPulseValue);
    } else if (enter) {
      SetAll(tint, 255);
    } else {
      RiseTo(tint, 255, 8);
    }
  } else if (t == 1961 && InBand(s, 1, 3)) {
    SetAll(tint, 255);
    return;
  } else {
    Pulse(tint, state.InstancePulseDirection, 1, 3, 3, 255, 200);
  }

  StepWeather(my_stage.Map().MapEnvironment.values[1], enter, view->cameraX, view->cameraY);
  if (my_stage.Map().MapEnvironment.values[2] == 1 && OneIn(200)) ThrowLightning(tint);
}

}  // namespace vaelmoor
