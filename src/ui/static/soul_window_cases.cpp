/*
 * Draws the soul window by control id. Draw hands the icon and the soul list to their own drawing
 * at once, and the two gauges only when the control has a sprite and the own state is loaded. The
 * gauges take their figures from the viewed player's record while another player is viewed,
 * otherwise from the own character's jqvValues. The percent and tint helpers are plain arithmetic
 * on their arguments.
 */
#include "ui/static/soul_window_cases.h"

#include <algorithm>

#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "gui/gui_static.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notices.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/static/musa_window_drawing.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {
namespace soul_window {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int32_t kCell = 34;
// Byte offsets into the viewed player's record; the two 32-bit values lie side by side, directly
// before the soul time at 28736.
constexpr size_t kViewedSoulExp = 28728;
constexpr size_t kViewedSoulExpSpan = 28732;
constexpr int32_t kWarningSeconds = 300;

bool InSoulForm() {
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  return player != nullptr && player->m_soulForm != 0;
}

// The equipped soul's icon under its equip cooldown, the element bonus's pulsing tint and the
// red pulse that calls for the icon.
void DrawSelectedSoul(const CGUIStatic& control) {
  const MusaWindow& w = g_MusaWindow;
  const ScreenPoint p = ControlPoint(control);
  // The layers go from bottom to top: icon, cooldown cover, level effect, tint, red pulse. Cover
  // and effect are nested in the icon's branch, so a slot without an item or an icon sprite shows
  // neither.
  if (const SoulSlot* slot = w.SlotAt(w.m_nEquippedSlot); slot != nullptr && slot->id != 0) {
    if (jSprite* icon = GetItemIconSprite(slot->id)) {
      icon->DrawFrameEx(0, p.x, p.y, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
      if (jSprite* cover = GetStaticContentState().sprites.cooltime)
        cover->DrawFrameEx(w.m_nCooldownFrame, p.x, p.y, 1, 1.0f, 0.0f, 0xC8323232u, 0.0f, 0.0f);
      if (w.m_bEffectRunning != 0) MusaWindowDrawing::DrawLevelEffect(p.x, p.y);
    }
  }
  if (w.m_nEquippedSlot != -1 && w.m_bElementBonus != 0)
    FillRect(p.x, p.y, kCell, kCell,
             SoulTintColour(static_cast<int32_t>(w.m_nElementIconId), w.m_nElementPulse & 0xFF));
  // This pulse does not depend on an equipped slot, so it also shows while the slot is -1.
  if (w.m_bIconPulse != 0)
    FillRect(p.x, p.y, kCell, kCell,
             static_cast<uint32_t>(w.m_nIconPulse & 0xFF) << 24 | 0xFF0000u);
}

void DrawSoulTime(CGUIStatic& control, const MyInfoState& s) {
  const StaticContentState& ui = GetStaticContentState();
  const ScreenPoint p = ControlPoint(control);
  int32_t seconds = 0;
  if (ViewingOtherPlayer != 0) {
    seconds = ui.ViewedPlayerInfo.SoulTime();
  } else {
    seconds = s.Character().jqvValues[2];
    // Drawn before the gauge, so it lies beneath it. Exactly 300 s already counts as low, and a
    // viewed player's time gets no warning.
    if (seconds <= kWarningSeconds && InSoulForm()) FillRect(p.x, p.y, kCell, 6, 0x40FF3232u);
  }
  const int32_t percent =
      SoulWindowTimePercent(seconds, s.Pockets().equipment[18].itemId > 0, IsHighLevelPlayer());
  DrawGauge(control, percent);
  // The shimmer covers the filled part, which never reaches past the frame.
  const int32_t shown = std::clamp(percent, 0, 100);
  const int32_t frame = static_cast<int32_t>(control.frameIndex);
  const int32_t alpha = g_pMyStage != nullptr ? g_pMyStage->Notices().HighLevelPulse : 0;
  // Multiplying before dividing keeps the integer result useful: a 120-pixel frame at 37 percent
  // gives 4440 / 100 = 44 pixels. Without a stage the alpha is 0.
  FillRect(p.x, p.y, FrameWidth(control.sprite, frame) * shown / 100,
           FrameHeight(control.sprite, frame),
           static_cast<uint32_t>(alpha & 0xFF) << 24 | 0xFFFFFFu);
}

void DrawSoulExp(CGUIStatic& control, const MyInfoState& s) {
  const StaticContentState& ui = GetStaticContentState();
  const bool viewing = ViewingOtherPlayer != 0;
  const int32_t exp =
      viewing ? ui.ViewedPlayerInfo.I32(kViewedSoulExp) : s.Character().jqvValues[0];
  const int32_t span =
      viewing ? ui.ViewedPlayerInfo.I32(kViewedSoulExpSpan) : s.Character().jqvValues[1];
  DrawGauge(control, SoulWindowExpPercent(exp, span));
}

}  // namespace soul_window
}  // namespace

// 2700 s gives 50 with the slot 18 item (5400 s scale) and 37 for a high-level player without it
// (7200 s scale, 37.5 cut down).
int32_t SoulWindowTimePercent(int32_t seconds, bool slot18Filled, bool highLevel) {
  double scale = slot18Filled ? 5400.0 : 1800.0;
  if (highLevel) scale += 5400.0;
  return static_cast<int32_t>(static_cast<double>(seconds) / scale * 100.0);
}

int32_t SoulWindowExpPercent(int32_t exp, int32_t span) {
  // Keeps the division below from running on 0. Experience above the span shows 100 and a negative
  // ratio shows 0.
  if (span == 0) return 0;
  const double ratio = static_cast<double>(exp) / static_cast<double>(span);
  return static_cast<int32_t>(std::clamp(static_cast<float>(ratio * 100.0), 0.0f, 100.0f));
}

// Kind 9900003 at alpha 0x80 picks entry 2 and gives 0x80FF0000. The shift drops all but the low
// eight bits of alpha.
uint32_t SoulTintColour(int32_t soulKind, int32_t alpha) {
  constexpr uint32_t kRgb[] = {0x00AAFF, 0x00FF00, 0xFF0000, 0xC832C8, 0xFFFFFF, 0xFFFF00};
  if (soulKind < 9900001 || soulKind > 9900006) return soul_window::kWhite;
  return static_cast<uint32_t>(alpha) << 24 | kRgb[soulKind - 9900001];
}

void SoulWindowCases::Draw(CGUIStatic& control) {
  if (control.id == kSoulIcon) return soul_window::DrawSelectedSoul(control);
  if (control.id == MusaWindow::kListControl) return MusaWindowDrawing::DrawSoulList(control);
  const MyInfoState* s = LoadedOwnState();
  if (control.sprite == nullptr || s == nullptr) return;
  if (control.id == kSoulPointBar) return soul_window::DrawSoulTime(control, *s);
  // Each remaining id ends here, so a new id inside the registered range needs its own branch
  // above.
  soul_window::DrawSoulExp(control, *s);
}

void SoulWindowCases::Register(StaticCaseTable& table) {
  table.RegisterDraws(kSoulIcon, kSoulExpBar, *this);
  table.RegisterDraws(MusaWindow::kListControl, MusaWindow::kListControl, *this);
}

}  // namespace vaelmoor
