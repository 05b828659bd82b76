/*
 * Draws the own character's HUD statics, one control per call. Register binds the control ids to
 * this object, and Draw picks the case by id and passes the control to a free helper that paints
 * at the control's own point. Apart from the album strip, which goes straight to its port, the
 * figures come from the loaded own state and nothing is painted while there is none. The helpers
 * change none of that state: the pulse alphas and the particles are advanced elsewhere and only
 * shown here.
 */
#include "ui/static/character_hud_cases.h"

#include <algorithm>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "gui/card_album_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/hud_bar_ids.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/particle_manager.h"

namespace vaelmoor {

namespace {

// The own state's particle managers that the HUD shows: the ride sparks and the boost sparks of
// the experience bar (the per-frame update emits them in screen pixels).
constexpr size_t kRideParticles = 3;
constexpr size_t kBoostParticles = 5;

// Layer 0 of one of the own state's particle managers in white, shifted by (x, y).
void DrawOwnParticles(const MyInfoState& s, size_t manager, int32_t x, int32_t y) {
  // The pointer is borrowed from the own state for this one call. An empty manager slot is normal
  // and draws nothing.
  ParticleManager* particles = s.Effects().particleManagers[manager].get();
  if (particles != nullptr) particles->DrawLayer(&ScreenRect, 0, 255, 255, 255, x, y);
}

// HP or MP gauge: the pulsing backdrop while the value is at most a fifth of the maximum, then
// the gauge capped at 100 %.
void DrawWarnedGauge(CGUIStatic& control, int32_t current, int32_t maximum, int32_t alpha,
                     uint32_t gmColour) {
  // At zero or below neither the backdrop nor the gauge appears.
  if (control.sprite == nullptr || current <= 0) return;
  const int32_t level = AccountLevel.load();
  // The pulse becomes the alpha byte. Casting to unsigned before the shift keeps an alpha of 128
  // or more out of the sign bit.
  const uint32_t a = static_cast<uint32_t>(alpha) << 24;
  const uint32_t colour = level == 1 || level == 2 ? a | gmColour : a | 0xFFFFFFu;
  // Dividing first keeps the product within 32 bits for large maxima, at the price of rounding
  // down: a maximum of 1234 gives 12 * 20 = 240 as the limit.
  if (current <= maximum / 100 * 20) {
    const ScreenPoint p = ControlPoint(control);
    const int32_t frame = static_cast<int32_t>(control.frameIndex);
    FillRect(p.x, p.y, FrameWidth(control.sprite, frame), FrameHeight(control.sprite, frame),
             colour);
  }
  // The gauge goes on after the backdrop, so the pulse stays behind it.
  DrawGauge(control, GaugePercent(current, maximum, true));
}

void DrawRideGauge(CGUIStatic& control, const MyInfoState& s) {
  const int32_t stamina = s.Stats().auxCurrent;
  const int32_t maximum = s.Stats().auxMax;
  if (control.sprite == nullptr || stamina <= 0) return;
  DrawGauge(control, GaugePercent(stamina, maximum, true));
  // The glow and the sparks belong to an exactly full gauge, so any other value ends here.
  if (stamina != maximum) return;
  const ScreenPoint p = ControlPoint(control);
  const int32_t frame = static_cast<int32_t>(control.frameIndex);
  // The third gauge's full pulse of the own state's per-frame update.
  const uint32_t glow = static_cast<uint32_t>(s.Display().chargePulses[0][0]) << 24;
  // Unlike the low-value backdrop, this glow is painted over the gauge that was just drawn.
  FillRect(p.x, p.y, FrameWidth(control.sprite, frame), FrameHeight(control.sprite, frame),
           glow | 0xFFFFFFu);
  if (control.dialog != nullptr)
    DrawOwnParticles(s, kRideParticles, control.dialog->x, control.dialog->y);
}

// "%d/%d", or with the bot running "%d/%d(%.0f%%)", ending at the control's left edge.
void DrawFigures(CGUIStatic& control, int32_t current, int32_t maximum) {
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  // The font has to be chosen before the width is measured below, or the text would not end at the
  // control's edge.
  SelectStaticFont(4);
  char16_t text[64] = {};
  if (GetAutoHuntPort().AutoHuntRunning()) {
    // A maximum of zero shows 0 % instead of dividing by zero. With 50 of 200 the text is
    // "50/200(25%)".
    const double percent = maximum != 0 ? current / static_cast<double>(maximum) * 100.0 : 0.0;
    FormatToBufferW(text, 64, u"%d/%d(%.0f%%)", current, maximum, percent);
  } else {
    FormatToBufferW(text, 64, u"%d/%d", current, maximum);
  }
  const ScreenPoint p = ControlPoint(control);
  // Right-aligned by its measured width: a 42 pixel text at p.x = 300 starts at 258.
  DrawStaticText(p.x - r->GetTextWidth(text), p.y, text, 0x10001, 0xFFFFFFFFu, 1.0f, 200);
}

void DrawExpBar(CGUIStatic& control, const MyInfoState& s) {
  if (control.sprite == nullptr || control.dialog == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  const int32_t w = control.dialog->width;
  // expB is the progress and expA the span it is measured against, so half of the span gives a
  // ratio of 0.5.
  const int64_t exp = s.Character().expB;
  const int64_t span = s.Character().expA;
  // The server's values may lie outside the span: the bar is at most full.
  const double ratio =
      span != 0 ? std::clamp(static_cast<double>(exp) / static_cast<double>(span), 0.0, 1.0) : 0.0;
  if (GetStaticContentState().ExpRatePercent > 100) {
    // The boosted background steps through frames 7 to 10, ten counts each: a counter of 65 gives
    // 25 and so frame 9. It is drawn before the test on exp, so it shows with no progress too.
    const int32_t m = UpdateFrameCounter % 40;
    control.sprite->DrawFrame(m >= 30 ? 10 : m >= 20 ? 9 : m >= 10 ? 8 : 7, p.x, p.y);
    if (exp <= 0) return;
    // The boosted fill scales with the full dialog width, the plain one below with 11 pixels less.
    // At a width of 211 and a ratio of 0.5 they are 105 and 100 pixels.
    const int32_t fill = static_cast<int32_t>(ratio * w);
    control.sprite->DrawFrameStretched(6, p.x + 6, p.y + 5, fill, 5, 1, 0xFFFFFFFFu);
    control.sprite->DrawFrame(5, p.x + 6, p.y + 8);
    DrawOwnParticles(s, kBoostParticles, control.dialog->x, 0);
    return;
  }
  if (exp <= 0) return;
  const int32_t fill = static_cast<int32_t>(ratio * (w - 11));
  const int32_t frame = static_cast<int32_t>(control.frameIndex);
  // The plain bar takes its fill from the control's own frame and the piece drawn over it from the
  // frame after, so the two must be neighbours in the sprite.
  control.sprite->DrawFrameStretched(frame, p.x + 6, p.y + 5, fill, 5, 1, 0xFFFFFFFFu);
  control.sprite->DrawFrame(frame + 1, p.x + 6, p.y + 8);
}

}  // namespace

void CharacterHudCases::Draw(CGUIStatic& control) {
  // Handled ahead of the state check, so the strip is drawn even before the own state is loaded.
  if (control.id == kCharacterInfoAlbumStrip) {
    GetCardAlbumPort().DrawHudStrip(control);
    return;
  }
  const MyInfoState* s = LoadedOwnState();
  if (s == nullptr) return;
  // The low-gauge pulses of the own state's per-frame update.
  const auto& pulses = s->Skills().gaugePulses;
  switch (control.id) {
    case kCharacterInfoHpGauge:
      DrawWarnedGauge(control, s->Stats().hp, s->Stats().maxHp, pulses[0][0], 0xFF3232u);
      break;
    case kCharacterInfoSpGauge:
      DrawWarnedGauge(control, s->Stats().mp, s->Stats().maxMp, pulses[1][0], 0x3232FFu);
      break;
    // Despite its id this control is the ride gauge; the experience bar is kExpBarGauge below.
    case kCharacterInfoExpGauge:
      DrawRideGauge(control, *s);
      break;
    case kCharacterInfoHpText:
      DrawFigures(control, s->Stats().hp, s->Stats().maxHp);
      break;
    case kCharacterInfoSpText:
      DrawFigures(control, s->Stats().mp, s->Stats().maxMp);
      break;
    case kCharacterInfoLevel: {
      char16_t text[8] = {};
      FormatToBufferW(text, 8, u"%d", s->Character().level);
      const ScreenPoint p = ControlPoint(control);
      DrawStaticText(p.x, p.y, text, 0x11001, 0xFFFFFFFFu);
      break;
    }
    case kExpBarGauge:
      DrawExpBar(control, *s);
      break;
    default:
      break;
  }
}

void CharacterHudCases::Register(StaticCaseTable& table) {
  // An id inside this range that has no case in Draw ends in its default branch and paints
  // nothing.
  table.RegisterDraws(kCharacterInfoHpGauge, kCharacterInfoExpGauge, *this);
  for (uint32_t id :
       std::initializer_list<uint32_t>{kCharacterInfoLevel, kCharacterInfoAlbumStrip, kExpBarGauge})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
