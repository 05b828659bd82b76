/*
 * Draws the soul part of the character window: the panel tab, the level, bonus and link figures,
 * and the experience and time bars. Draw sends each id to a figure or a bar; level, bonuses and
 * bars take their values from the viewed player's record while ViewingOtherPlayer is set, and from
 * the own state otherwise. SoulExpBarWidth and SoulTimePercent turn the raw values into clamped
 * bar lengths. SoulCharPageShown hides the bonuses, link values and time bar, and soul form also
 * changes which figures appear.
 */
#include "ui/static/soul_link_page_cases.h"

#include <algorithm>

#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "gui/character_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "objects/soul_form_layout.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Offsets of the viewed character's record (field message 256).
constexpr size_t kViewedSoulBonuses = 28704;
// Five 32-bit bonuses starting at 28704 end at 28723, right before the level, which is read as 16
// bits.
constexpr size_t kViewedSoulLevel = 28724;
constexpr size_t kViewedSoulExp = 28728;
constexpr size_t kViewedSoulExpSpan = 28732;

constexpr int32_t kBarSprite = 598;

jObject_MyPlayer* LocalPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

bool InSoulForm() {
  const jObject_MyPlayer* player = LocalPlayer();
  return player != nullptr && player->m_soulForm != 0;
}

// Texts queued so far are drawn now, over the bar.
void FlushStaticText() {
  if (CTextRenderer* r = StaticTextRenderer()) r->Flush();
}

bool Viewing() {
  return ViewingOtherPlayer != 0;
}

const ViewedPlayerRecord& Viewed() {
  return GetStaticContentState().ViewedPlayerInfo;
}

void Figure(const CGUIStatic& control, const char16_t* format, int32_t value) {
  char16_t text[64] = {};
  FormatToBufferW(text, 64, format, value);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + 26, p.y, text, 0x11001, 0xFFFFFFFFu);
}

int32_t SoulBonus(const MyInfoState& s, size_t k) {
  // The bonuses are 32-bit values in a row: k = 2 of a viewed player is read at 28704 + 4 * 2 =
  // 28712.
  return Viewing() ? Viewed().I32(kViewedSoulBonuses + 4 * k) : s.Stats().statusValues[k];
}

// 10036 is the column's place for every class but 3 and 8, which see 10037 there; soul form
// shows both.
bool BonusShown(uint32_t id, const MyInfoState& s) {
  if (InSoulForm()) return true;
  const uint8_t job = s.Character().job1;
  const bool three_or_eight = job == 3 || job == 8;
  return id == kCharacterThirdSoulBonusText ? !three_or_eight : three_or_eight;
}

void DrawSoulExpBar(const CGUIStatic& control, const MyInfoState& s) {
  const bool viewing = Viewing();
  // In the own state, jqvValues holds the experience at index 0 and its span at index 1;
  // DrawSoulTimeBar takes its seconds from index 2.
  const int32_t exp = viewing ? Viewed().I32(kViewedSoulExp) : s.Character().jqvValues[0];
  const int32_t span = viewing ? Viewed().I32(kViewedSoulExpSpan) : s.Character().jqvValues[1];
  const int32_t width = SoulExpBarWidth(exp, span);
  // A width of 0 skips the sprite, but the queued texts are flushed either way.
  if (width > 0) {
    const ScreenPoint p = ControlPoint(control);
    SpriteSlot(kBarSprite).DrawFrameStretched(1, p.x, p.y + 1, width, 12, 1, 0xFFFFFFFFu);
  }
  FlushStaticText();
}

void DrawSoulTimeBar(const CGUIStatic& control, const MyInfoState& s) {
  if (GetStaticContentState().SoulCharPageShown != 0 || s.loaded == 0) return;
  const int32_t seconds = Viewing() ? Viewed().SoulTime() : s.Character().jqvValues[2];
  // The full scale follows the local player in both modes.
  const int32_t percent =
      SoulTimePercent(seconds, s.Pockets().equipment[18].itemId > 0, IsHighLevelPlayer());
  const ScreenPoint p = ControlPoint(control);
  SpriteSlot(kBarSprite)
      .DrawFrameClipped(static_cast<int32_t>(control.frameIndex), p.x, p.y, 0.0f, 0.0f,
                        static_cast<float>(percent), 100.0f, 0xFFFFFFFFu);
  FlushStaticText();
}

// The side panel's tab shows which page is chosen: frame 2 on the link page, which the window's
// link tab chooses, frame 1 on the soul-warrior page.
void DrawHeader(const CGUIStatic& control) {
  const int32_t frame = g_CharSidePanel.linkPage != 0 ? 2 : 1;
  const int32_t dialog_y = control.dialog != nullptr ? control.dialog->y : 0;
  // The sprite takes its x from the control but its y from the dialog's top edge; soul form
  // switches to another sprite slot with the same frame numbers.
  SpriteSlot(InSoulForm() ? 597 : 244).DrawFrame(frame, ControlPoint(control).x, dialog_y);
}

}  // namespace

int32_t SoulExpBarWidth(int32_t exp, int32_t span) {
  // With a span of 0 the ratio could be NaN, which clamp lets through and which has no defined
  // conversion to an integer.
  if (span == 0) return 0;
  const double ratio = static_cast<double>(exp) / static_cast<double>(span);
  // 56 is the full width of the bar. An experience of 300 in a span of 1200 gives 0.25 * 56 = 14;
  // a negative ratio gives 0 and one above 1 gives 56.
  return static_cast<int32_t>(std::clamp(ratio * 56.0, 0.0, 56.0));
}

int32_t SoulTimePercent(int32_t seconds, bool slot18Filled, bool highLevel) {
  double scale = slot18Filled ? 5400.0 : 1800.0;
  // The two conditions add up, so the full scale is 1800, 5400, 7200 or 10800 seconds. 2700
  // seconds are 25 percent of 10800 and 50 percent of 5400, while against 1800 they would be 150
  // and are clamped to 100.
  if (highLevel) scale += 5400.0;
  const double percent = static_cast<double>(seconds) / scale * 100.0;
  return static_cast<int32_t>(std::clamp(percent, 0.0, 100.0));
}

void SoulLinkPageCases::Draw(CGUIStatic& control) {
  const MyInfoState* own = OwnState();
  if (own == nullptr) return;
  const MyInfoState& s = *own;
  const bool soul_page = GetStaticContentState().SoulCharPageShown != 0;
  const uint32_t id = control.id;
  switch (id) {
    case kCharacterPanelTab:
      DrawHeader(control);
      break;
    case kCharacterSoulLevelText:
      // The level needs a local player even when another player's level is shown.
      if (LocalPlayer() != nullptr)
        Figure(control, u"%d", Viewing() ? Viewed().I16(kViewedSoulLevel) : s.Character().jqvLevel);
      break;
    case kCharacterFirstSoulBonusText:
    case kCharacterSecondSoulBonusText:
      if (!soul_page) Figure(control, u"+%d", SoulBonus(s, id - kCharacterFirstSoulBonusText));
      break;
    case kCharacterThirdSoulBonusText:
    case kCharacterFourthSoulBonusText:
      if (!soul_page && BonusShown(id, s))
        Figure(control, u"+%d", SoulBonus(s, id - kCharacterSecondSoulBonusText));
      break;
    case kCharacterFifthSoulBonusText:
      if (!soul_page) Figure(control, u"+%d", SoulBonus(s, 4));
      break;
    case kCharacterSoulExpBar:
      DrawSoulExpBar(control, s);
      break;
    case kCharacterSoulPointBar:
      DrawSoulTimeBar(control, s);
      break;
    // The link values are matched by range instead of by case, and the distance from the first id
    // is the index into LinkBuffValues. Other registered ids without a case also land here and
    // draw nothing.
    default:
      // The link bonuses give way to the soul form's own values.
      if (!soul_page && !InSoulForm() && id >= kCharacterFirstLinkValueText &&
          id <= kCharacterFifthLinkValueText)
        Figure(control, u"+%d",
               GetStaticContentState().LinkBuffValues[id - kCharacterFirstLinkValueText]);
      break;
  }
}

void SoulLinkPageCases::Register(StaticCaseTable& table) {
  table.draws.Register(kCharacterPanelTab, *this);
  table.RegisterDraws(kCharacterSoulLevelText, kCharacterSoulPointBar, *this);
  table.RegisterDraws(kCharacterFirstLinkValueText, kCharacterFifthLinkValueText, *this);
}

}  // namespace vaelmoor
