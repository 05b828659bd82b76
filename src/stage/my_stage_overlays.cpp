// The pictures the stage paints over the world: the centre banner, the particle shower, the big
// number, the big hit with its fireworks, the quest-clear banner, the helper guide with its
// tooltip, the waiting text and the interface frame.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "gui/auction_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// A dialog that is not found counts as hidden, so callers can ask about a window that does not
// exist.
bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

// The shift leaves the low 24 bits clear, so adding white cannot carry: 128 gives 0x80FFFFFF.
// Alpha must lie in 0..255, since 256 would shift out of the word and come back fully transparent.
uint32_t WithAlpha(int32_t alpha) {
  return (static_cast<uint32_t>(alpha) << 24) + 0xFFFFFFu;
}

// (x, y) = radius x (cos, -sin) of the angle in degrees.
void PolarOffset(float radius, int32_t angle, float& x, float& y) {
  // The remainder keeps the sign of a negative angle, which the cosine and sine accept. The sine
  // is negated because screen y grows downwards: radius 10 at 90 degrees gives (0, -10), straight
  // up.
  const double rad = static_cast<double>(angle % 360) * std::numbers::pi / 180.0;
  x = static_cast<float>(radius * std::cos(rad));
  y = static_cast<float>(-radius * std::sin(rad));
}

}  // namespace

// Paints a dark band 60 pixels high across the middle and the banner text on it. At a height of
// 768 the band runs from 354 to 414 and the text is placed at 374. Without the fill sprite the
// text is still drawn, only without its band.
void DrawCentreBanner(MyStage& stage) {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  if (jSprite* white = GetGuiServices().fillSprite)
    white->DrawFrameStretched(0, 0, h / 2 - 30, w, 60, 0, 0xA0000000u);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  // The font slot is shared by the GUI, so it is selected only once the renderer is known to exist
  // and goes back to 0 after the text.
  SelectGuiFontSlot(1);
  text->DrawText(w / 2, h / 2 - 10, stage.OverlaysData().BannerText, 0x11001, 1.0f, 0xFF64FF64u,
                 255, 0xFF000000u);
  SelectGuiFontSlot(0);
}

void EmitConfettiParticle(ParticleManager& particles, int32_t screen_width) {
  const int32_t id = 118 + CrtRand() % 5;
  jSprite* sprite = LoadEffectSprite(id);
  jMotionSet* frames = GetEffectSprite(id);
  // The guard keeps the remainder from dividing by zero; a width of 0 or less starts the piece at
  // column 0.
  const float x = static_cast<float>(screen_width > 0 ? CrtRand() % screen_width : 0);
  // The magnitude is 0.6 to 1.5 and the sign is a coin toss, so the value is never close to zero.
  // The later ones span 1.5 to 2.4 (b), 1.1 to 2.0 (c), 0.12 to 0.3 (d) and about 2.33 to 5.33
  // (e).
  float a = static_cast<float>(CrtRand() % 10 + 6) / 10.0f;
  if (CrtRand() % 2 == 0) a = -a;
  const float b = static_cast<float>(CrtRand() % 10 + 15) / 10.0f;
  const float c = static_cast<float>(CrtRand() % 10 + 1) / 10.0f + 1.0f;
  const float d = static_cast<float>(CrtRand() % 10 + 1) / 50.0f + 0.1f;
  const float e = static_cast<float>(CrtRand() % 10 + 1) / 3.0f + 2.0f;
  particles.Emit(1003, sprite, frames, 0, x, 0.0f, 1, d, 0, 1, 0, a, b, e, c, 1, 1);
}

// About one call in four adds a piece, so the density follows the draw rate. The manager is
// updated on each call, also when nothing new was emitted, and a new piece gets its first update
// at once.
void DrawParticleShower(MyStage& stage) {
  if (!stage.ParticleManagerPtr) return;
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  if (CrtRand() % 4 == 0) EmitConfettiParticle(*stage.ParticleManagerPtr, w);
  stage.ParticleManagerPtr->Update(w, h, 0, 0);
}

void DrawBigNumber(MyStage& stage, int32_t skip, int32_t x, int32_t y, int32_t value, int32_t alpha,
                   float scale) {
  if (skip != 0 || stage.OverlaysData().BigNumberSprite == nullptr) return;
  // Three digits at most: a value outside 0..999 is held at its bound.
  value = value < 0 ? 0 : value > 999 ? 999 : value;
  // For example 407 splits into 4, 0 and 7.
  const int32_t hundreds = value / 100, tens = (value % 100) / 10, units = value % 10;
  const uint32_t colour = WithAlpha(alpha);
  auto digit = [&](int32_t frame, int32_t at) {
    stage.OverlaysData().BigNumberSprite->DrawFrameEx2(frame, at, y, 1, scale, 0.0f, colour, 0.0f,
                                                       0.0f);
  };
  // Leading zeros are dropped but inner ones stay. Digits stand 40 pixels apart and the group is
  // centred on x: three at x - 40, x and x + 40, two at x - 20 and x + 20.
  if (hundreds > 0) {
    digit(hundreds, x - 40);
    digit(tens, x);
    digit(units, x + 40);
  } else if (tens > 0) {
    digit(tens, x - 20);
    digit(units, x + 20);
  } else {
    // A value of 0 also ends here and draws a single 0.
    digit(units, x);
  }
}

// Starts the big hit or, if it is already running, restarts its timer at 200 and keeps the sprite
// it holds. With noLoad set and no sprite held, the state still turns on, so the fireworks can run
// without the picture.
void LoadBigHitSprite(MyStage& stage, int32_t noLoad) {
  stage.OverlaysData().BigHitActive = 1;
  stage.OverlaysData().BigHitTimer = 200;
  if (!stage.OverlaysData().BigHitSprite && noLoad == 0)
    LoadUISprite(stage.OverlaysData().BigHitSprite, u"ZivurarBigHit.spr");
}

void ReleaseBigHitSprite(MyStage& stage) {
  stage.OverlaysData().BigHitActive = 0;
  stage.OverlaysData().BigHitTimer = 0;
  stage.OverlaysData().BigHitSprite.reset();
}

// The picture and the fireworks are decided separately: a missing sprite does not stop the bursts,
// and the picture is drawn even when no burst is due.
void DrawBigHitAndFireworks(MyStage& stage) {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  // The quest-clear banner replaces the big-hit picture but not the fireworks.
  if (stage.OverlaysData().BigHitSprite && stage.OverlaysData().QuestClearActive == 0) {
    // Frame 0 shows at both ends of the timer's range, 196 to 200 and 0 to 4; frame 1 shows in
    // between.
    const int32_t frame =
        stage.OverlaysData().BigHitTimer >= 5 && stage.OverlaysData().BigHitTimer <= 195 ? 1 : 0;
    stage.OverlaysData().BigHitSprite->DrawFrameEx2(frame, w / 2, h / 3, 1, 1.0f, 0.0f, 0xFFFFFFFFu,
                                                    0.0f, 0.0f);
  }
  // Bursts are allowed while the timer is at least 120, or at least 40 with the quest-clear banner
  // on, which widens the range.
  const bool fire =
      stage.OverlaysData().BigHitActive != 0 &&
      stage.OverlaysData().BigHitTimer >= (stage.OverlaysData().QuestClearActive != 0 ? 40 : 120);
  // Below two pixels w / 2 or h / 2 would be 0 and the remainders below would divide by zero.
  if (!fire || stage.LocalPlayer == nullptr || SceneParticles == nullptr || w < 2 || h < 2) return;
  const int32_t effect = 2224 + CrtRand() % 3;
  // The burst centre lies up to half a screen from the player on either side: a width of 1024
  // gives offsets from -511 to 511.
  int32_t ox = CrtRand() % (w / 2);
  int32_t oy = CrtRand() % (h / 2);
  if (CrtRand() % 2 == 0) ox = -ox;
  if (CrtRand() % 2 == 0) oy = -oy;
  const float px = static_cast<float>(RoundTenth(stage.LocalPlayer->x));
  const float py = static_cast<float>(RoundTenth(stage.LocalPlayer->y));
  const float cx = px + static_cast<float>(ox), cy = py + static_cast<float>(oy);
  // One call in eight goes on to a burst. The test comes after the random draws above, so those
  // are used up on each call that gets this far, while the effect is loaded only for a real burst.
  if (CrtRand() % 8 != 0) return;
  jSprite* sprite = LoadEffectSprite(effect);
  jMotionSet* frames = GetEffectSprite(effect);
  const float lx = static_cast<float>(static_cast<int32_t>(px));
  const float ly = static_cast<float>(static_cast<int32_t>(py));
  // Emits one particle and plays one sound for it. The sound argument indexes the three names and
  // is added to 471, so it must stay within 0..2.
  auto particle = [&](float x, float y, float radius, int32_t angle, int32_t variant,
                      int32_t sound) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(radius, angle, dx, dy);
    SceneParticles->Emit(1017, sprite, frames, 0, x, y, 1, static_cast<float>(variant), 1, 0, 0, dx,
                         dy, 0.0f, 1.5f, 1, 0);
    static const char* const kSounds[3] = {"sound/ETC/firecracker_e1.wav",
                                           "sound/ETC/firecracker_e2.wav",
                                           "sound/ETC/firecracker_e3.wav"};
    PlaySound3D(471 + sound, kSounds[sound], lx, ly, x, y, 0);
  };
  const int32_t pattern = CrtRand() % 4;
  if (pattern >= 2) {
    // Clusters around the burst centre: three of ten particles, or five of five.
    const int32_t m = 40 + CrtRand() % 80;
    // The result is dropped, but the call still advances the random sequence that the values below
    // are taken from.
    CrtRand();
    // Pattern 2 sets its clusters at 0, 60 and 120 degrees with particles 36 degrees apart;
    // pattern 3 sets them at 72-degree steps round the full circle, with particles 72 degrees
    // apart.
    const int32_t clusters = pattern == 2 ? 3 : 5, step = pattern == 2 ? 60 : 72;
    const int32_t per = pattern == 2 ? 10 : 5, spread = 360 / per;
    for (int32_t k = 0; k < clusters; ++k) {
      float mx = 0.0f, my = 0.0f;
      PolarOffset(static_cast<float>(CrtRand() % m + 10), step * k, mx, my);
      const float radius =
          static_cast<float>(pattern == 2 ? 30 + CrtRand() % 60 : 20 + CrtRand() % 30);
      // Radius and variant are drawn once per cluster, so its particles form an even ring of one
      // kind.
      const int32_t variant = CrtRand() % 3;
      for (int32_t i = 0; i < per; ++i) particle(cx + mx, cy + my, radius, spread * i, variant, 2);
    }
    return;
  }
  switch (pattern) {
    case 0: {
      // One ring of twelve particles, 30 degrees apart, with a radius of 50 to 99.
      const float radius = static_cast<float>(50 + CrtRand() % 50);
      const int32_t variant = CrtRand() % 5;
      for (int32_t a = 0; a < 360; a += 30) particle(cx, cy, radius, a, variant, 0);
      break;
    }
    case 1: {
      // Four rings of eight, each a quarter of r0 smaller and turned 22 degrees further. With r0 =
      // 60 the radii are 60, 45, 30 and 15; particle 9 is in the second ring at 427 degrees, which
      // PolarOffset reduces to 67.
      const int32_t r0 = 40 + CrtRand() % 40, q = r0 / 4;
      for (int32_t i = 0; i < 32; ++i)
        particle(cx, cy, static_cast<float>(r0 - q * (i / 8)), 45 * i + 22 * (i / 8), 0, 1);
      break;
    }
    default:
      break;
  }
}

// The banner state is set even when the load fails; the result tells the caller, and the draw then
// skips the missing sprite. Alpha starts at 0 so that the fade brings the banner in.
bool LoadQuestClearBanner(MyStage& stage) {
  const bool loaded = LoadUISprite(stage.OverlaysData().QuestClearSprite, u"QuestClearHigh.spr");
  stage.OverlaysData().QuestClearActive = 1;
  stage.OverlaysData().QuestClearAlpha = 0;
  stage.OverlaysData().QuestClearTimer = 120;
  return loaded;
}

void DrawQuestClearBanner(MyStage& stage) {
  int32_t fw = 0;
  if (!stage.OverlaysData().QuestClearSprite) return;
  // If the frame or its rectangle cannot be had, the width stays 0 and the picture is placed at
  // the screen's middle without the shift by half its width.
  if (jSpriteFrame* frame = stage.OverlaysData().QuestClearSprite->Frame(0)) {
    SpriteRect box;
    if (frame->GetRect(&box)) fw = box.right - box.left;
  }
  stage.OverlaysData().QuestClearSprite->DrawFrameEx2(
      0, GetScreenWidth() / 2 - fw / 2, 200, 1, 1.0f, 0.0f,
      WithAlpha(stage.OverlaysData().QuestClearAlpha), 0.0f, 0.0f);
}

void FadeQuestClearBanner(MyStage& stage) {
  // The timer steps first and the smallest bound wins. The first call after loading gives timer
  // 119 and alpha 15; near the end timer 17 still allows 255, 16 gives 240 and 0 gives 0. The
  // timer stops at 0, so further calls keep the banner transparent.
  if (stage.OverlaysData().QuestClearTimer > 0) --stage.OverlaysData().QuestClearTimer;
  stage.OverlaysData().QuestClearAlpha = std::min(
      {255, stage.OverlaysData().QuestClearAlpha + 15, stage.OverlaysData().QuestClearTimer * 15});
}

void ReleaseQuestClearBanner(MyStage& stage) {
  stage.OverlaysData().QuestClearActive = 0;
  stage.OverlaysData().QuestClearAlpha = 0;
  stage.OverlaysData().QuestClearTimer = 0;
  stage.OverlaysData().QuestClearSprite.reset();
}

void DrawHelperGuide(MyStage& stage) {
  if (stage.WindowsData().KeyConfigOpen != 0 || !stage.WorldMap().QuestMarker ||
      GetStageState().InterfaceHidden != 0 || GetStageState().HudHiddenForTransit != 0)
    return;
  if (stage.WorldMap().QuestMarker->inUse == 1 && g_pProject != nullptr &&
      g_pProject->GetMapView() != nullptr)
    stage.WorldMap().QuestMarker->Draw(*g_pProject->GetMapView()->GetViewRect(), -1);
  // The colour is set after the draw, so a change of the helper window reaches the marker's next
  // draw: opaque while the window is open, alpha 150 otherwise.
  stage.WorldMap().QuestMarker->color = stage.WorldMap().HelperWindowOpen != 0
                                            ? static_cast<int32_t>(0xFFFFFFFFu)
                                            : static_cast<int32_t>(0x96FFFFFFu);
}

void DrawHelperGuideTooltip(MyStage& stage) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr || stage.WorldMap().HelperHover == 0 || Shown(kAuctionSellDialogId) ||
      Shown(kAuctionBuyDialogId) || Shown(kAuctionSearchDialogId))
    return;
  // The width comes first, then each line is added under its own font slot, and the flush closes
  // the tooltip 190 pixels left of and 105 above the helper's position.
  text->SetTooltipWidth(-1);
  SelectGuiFontSlot(5);
  text->AddParagraph(StringText(190000), 0x11000, 0.8f, 0xFFA5FB29u);
  SelectGuiFontSlot(6);
  text->AddLine(StringText(190001), 0x10000, 1.0f, 0xFF43CEFFu, true);
  text->FlushAsTooltip(stage.WorldMap().HelperX - 190, stage.WorldMap().HelperY - 105, false, false,
                       false);
  SelectGuiFontSlot(0);
}

void DrawWaitingText() {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  SelectGuiFontSlot(2);
  // The value returned by the draw is the offset of the dots, so they follow the text whatever its
  // length.
  const int32_t w =
      text->DrawText(440, 720, StringText(1150082), 1, 1.0f, 0xFFFF0000u, 255, 0xFF000000u);
  // A cycle of 40 counts: one dot for 0 to 9, two to 19, three to 29, then none, when the second
  // draw is skipped.
  const int32_t r = UpdateFrameCounter % 40;
  const char* dots = r < 10 ? "." : r < 20 ? ".." : r < 30 ? "..." : "";
  if (dots[0] != 0) text->DrawTextA(440 + w, 720, dots, 1, 1.0f, 0xFFFF0000u, 255, 0xFF000000u);
  SelectGuiFontSlot(0);
}

void DrawInterfaceFrame(MyStage& stage) {
  if (stage.OverlaysData().InterfaceFrameSprite == nullptr ||
      (stage.WindowsData().InterfaceMode != 0 && stage.WindowsData().InterfaceMode != 1))
    return;
  int32_t base = 0;
  // Each supported width has its own picture, and 1912 shares that of 1920. Any other width draws
  // no frame.
  switch (GetScreenWidth()) {
    case 1024:
      base = 1;
      break;
    case 1280:
      base = 2;
      break;
    case 1366:
      base = 3;
      break;
    case 1600:
      base = 4;
      break;
    case 1912:
    case 1920:
      base = 5;
      break;
    default:
      return;
  }
  // Mode 0 uses frames 1 to 5 and mode 1 frames 6 to 10: width 1920 in mode 1 gives 5 + 5 = 10.
  // The mode check above keeps the index within these.
  stage.OverlaysData().InterfaceFrameSprite->DrawFrameStretched(
      base + 5 * stage.WindowsData().InterfaceMode, 0, 0, GetScreenWidth(), GetScreenHeight(), 1,
      0xFFFFFFFFu);
}

// The order of the calls is the paint order: the interface frame comes last and lies over the
// other overlays.
void DrawStageOverlays(MyStage& stage) {
  if (stage.Notices().BannerTimer > 0) DrawCentreBanner(stage);
  if (stage.Notices().ParticleShowerTimer > 0) DrawParticleShower(stage);
  if (stage.OverlaysData().BigNumberValue > 0)
    DrawBigNumber(stage, 0, GetScreenWidth() / 2, 100, stage.OverlaysData().BigNumberValue, 255,
                  1.0f);
  if (stage.OverlaysData().BigHitActive != 0) DrawBigHitAndFireworks(stage);
  if (stage.OverlaysData().QuestClearActive != 0) {
    // Fading before drawing makes the first drawn frame show alpha 15 instead of 0.
    FadeQuestClearBanner(stage);
    DrawQuestClearBanner(stage);
  }
  DrawHelperGuideTooltip(stage);
  DrawInterfaceFrame(stage);
}

void ReleaseEventAnimation(MyStage& stage) {
  // The object goes first so that it does not outlive the motion set and sprite of its animation;
  // the members' own destruction runs in the same order.
  stage.OverlaysData().EventAnimationObject.reset();
  stage.OverlaysData().EventAnimationMotions.reset();
  stage.OverlaysData().EventAnimationSprite.reset();
}

}  // namespace vaelmoor
