/*
 * Draws the statics of the event windows, from lottery and league texts to gauges, icons and
 * result marks. Draw picks out the energy blast and whisper ids first, offers the rest to
 * EventDrawLotteryOrLeague and hands what that refuses to EventDrawResultWindows. The values come
 * from the shared event figures or the own state and are read anew on each draw. Each path that
 * draws text selects its font first, as the selection is shared and another static may have
 * changed it. An id needs both a branch in this chain and an entry in Register.
 */
#include "ui/static/event_window_cases.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "gamedata/item_id_rules.h"
#include "gamedata/text_routines.h"
#include "gui/button_drawing.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/whisper_ids.h"
#include "objects/game_object.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kEventWhite = 0xFFFFFFFFu;
constexpr uint32_t kEventGrey = 0xFF969696u;
constexpr uint32_t kEventWhisperColour = 0xFFA5FEE0u;
constexpr int32_t kEventFbMessageSlot = 695;  // "Static_FB_Message.spr"
constexpr int32_t kEventFbResultSlot = 701;   // "Static_FB_ResultMessage.spr"
constexpr int32_t kEventChaosWinSlot = 705;   // "ChaosWar_Result_WinMark.spr"
constexpr int32_t kEventChaosLoseSlot = 706;  // "ChaosWar_Result_LoseMark.spr"
constexpr int32_t kEventCrossServerResultSlot = 709;

EventWindowFigures& EventFigures() {
  return GetStaticContentState().events;
}

// A control without a dialog gives 0,0, so the callers need no null test of their own.
ScreenPoint EventDialogPoint(const CGUIStatic& control) {
  return control.dialog != nullptr ? ScreenPoint{control.dialog->x, control.dialog->y}
                                   : ScreenPoint{};
}

int32_t EventDialogWidth(const CGUIStatic& control) {
  return control.dialog != nullptr ? control.dialog->width : 0;
}

// Does nothing while there is no text renderer, so drawing code can call it untested.
void EventFlush() {
  if (CTextRenderer* r = StaticTextRenderer()) r->Flush();
}

// Draws the control's text at an offset from its point. It neither selects a font nor flushes;
// that is left to the caller.
void EventOwnText(const CGUIStatic& control, int32_t dx, int32_t dy, uint32_t flags,
                  uint32_t colour = kEventWhite) {
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + dy, control.text, flags, colour);
}

// The text starts at the control's own x; only the vertical offset can be given. `wrap` is the
// width at which lines break and `line` the height of one line.
void EventWrapped(const CGUIStatic& control, std::u16string_view text, int32_t dy, int32_t wrap,
                  int32_t line, uint32_t flags, uint32_t colour = kEventWhite, float scale = 1.0f) {
  const ScreenPoint p = ControlPoint(control);
  DrawStaticTextEx(p.x, p.y + dy, static_cast<float>(wrap), static_cast<float>(line), text, flags,
                   colour, scale);
}

void EventNumber(int32_t x, int32_t y, int32_t value, uint32_t flags,
                 uint32_t colour = kEventWhite) {
  // A 32-bit number takes at most 11 characters with its sign, so 32 units hold any value and the
  // terminator.
  char16_t text[32] = {};
  FormatToBufferW(text, 32, u"%d", value);
  DrawStaticText(x, y, text, flags, colour);
}

// A frame of a shared sprite slot when the control's frame index is below `frames`.
void EventSlotFrame(const CGUIStatic& control, int32_t slot, uint32_t frames) {
  // The index must be below the count: with 8 frames, 7 is the last one drawn and 8 draws nothing.
  if (control.frameIndex >= frames) return;
  const ScreenPoint p = ControlPoint(control);
  SpriteSlot(slot).DrawFrame(static_cast<int32_t>(control.frameIndex), p.x, p.y);
}

void EventDrawLeagueGauge(CGUIStatic& control) {
  // The caller lets only 70813 to 70816 through, which keeps the index within the four gauges:
  // 70815 reads entry 2. The subtraction is unsigned, so a smaller id would wrap to a huge index.
  const size_t i = control.id - 70813;
  const int32_t value = EventFigures().PvpLeagueGaugeValue[i];
  // Zero and negative values leave before the base is looked at, and nothing is drawn.
  if (value <= 0) return;
  // A base of 0 has no percent: the gauge shows nothing of its frame.
  DrawGauge(control, GaugePercent(value, EventFigures().PvpLeagueGaugeBase[i], false));
}

// The energy blast window's figures are the skill charges of field message 910 as the own state
// keeps them: the selected skill (its icon), the gauge (0-100) and the count; the charge marks
// fade with the third gauge pulse, which breathes at three charges.
int32_t EnergyBlastGauge() {
  const MyInfoState* own = OwnState();
  return own != nullptr ? own->Skills().selectionValues[3] : 0;
}

void EventDrawEnergyGauge(const CGUIStatic& control) {
  if (control.sprite == nullptr) return;
  // The full bar is 34 pixels wide and the fraction is dropped: 50 gives 17, 100 gives 34, and 1
  // or 2 give no width. The divisor must stay 100.0, as an integer division would turn each value
  // from 0 to 99 into 0.
  const auto w = static_cast<int32_t>(EnergyBlastGauge() / 100.0 * 34.0);
  const ScreenPoint p = ControlPoint(control);
  control.sprite->DrawFrameStretched(0, p.x, p.y, w, 6, 1, kEventWhite);
}

void EventDrawEnergyIcon(const CGUIStatic& control) {
  MyInfoState* own = OwnState();
  if (own == nullptr) return;
  // The icon is looked up from the selected skill on each draw, so a change of skill shows without
  // any notice to this window. A skill with no linked entry draws nothing.
  const jSpriteFrame* icon = GetBuiltinIdTable().GetLinkedEntry(own->selectedSkillId());
  if (icon == nullptr) return;
  // One charge is enough for the full colour; at zero the same icon is tinted grey.
  const bool charged = own->skillChargeCount() > 0;
  const ScreenPoint p = ControlPoint(control);
  const_cast<jSpriteFrame*>(icon)->DrawEx(p.x, p.y, 1, 1.0f, 0.0f,
                                          charged ? kEventWhite : kEventGrey, 0.0f, 0.0f);
}

void EventDrawChargeMark(const CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  if (control.sprite != nullptr) {
    const MyInfoState* own = OwnState();
    const int32_t pulse = own != nullptr ? own->Skills().gaugePulses[2][0] : 0;
    // The low byte of the pulse becomes the alpha over plain white: a pulse of 128 gives
    // 0x80FFFFFF. Without an own state the pulse is 0 and the mark is fully transparent.
    const uint32_t alpha = static_cast<uint32_t>(pulse) & 0xFFu;
    control.sprite->DrawFrameEx(1, p.x, p.y, 1, 1.0f, 0.0f, (alpha << 24) | 0x00FFFFFFu, 0.0f,
                                0.0f);
  }
  // The effect stands at the dialog's origin, not at the mark, and is drawn after the mark. It
  // lies outside the sprite test, so it shows even for a control that has no sprite.
  if (jObject* effect = EventFigures().energyBlastEffect) {
    const ScreenPoint d = EventDialogPoint(control);
    effect->SetPos(d.x, d.y);
    effect->Draw(DialogCameraPoint(), -1);
  }
}

void EventDrawWhisperResult(const CGUIStatic& control) {
  SelectStaticFont(0);
  const WhisperResultRecord& r = EventFigures().WhisperResult;
  const ScreenPoint p = ControlPoint(control);
  // The server's name is read within its field, terminated or not.
  const std::u16string_view all(r.name.data(), r.name.size());
  char16_t text[32] = {};
  // Without a terminator find returns npos, and substr then takes the whole field of 32 units.
  FormatToBufferW(text, 32, u"%s", all.substr(0, all.find(u'\0')));
  DrawStaticText(p.x + 50, p.y, text, 0x1001, kEventWhisperColour);
  // The two windows differ only in where the first value stands: 165 from the control for the
  // host's result, 160 for the other.
  EventNumber(p.x + (control.id == kWhisperHostResultStatic ? 165 : 160), p.y, r.valueA, 0x1001,
              kEventWhisperColour);
  EventNumber(p.x + 75, p.y + 55, r.valueC, 0x1001, kEventWhisperColour);
  EventNumber(p.x + 184, p.y + 55, r.valueD, 0x1001, kEventWhisperColour);
}

void EventDrawHelpLines(const CGUIStatic& control, std::initializer_list<int32_t> ids,
                        uint32_t lastColour = kEventWhite) {
  // Each id moves the next text down by 14, so four ids land at 0, 14, 28 and 42. One flush after
  // the loop serves them all.
  int32_t dy = 0;
  size_t n = 0;
  for (int32_t id : ids) {
    // The counter is raised before it is compared, so only the last id takes lastColour. With the
    // default colour the lines all look alike.
    const uint32_t colour = ++n == ids.size() ? lastColour : kEventWhite;
    EventWrapped(control, StringText(id), dy, 116, 14, 0x1, colour);
    dy += 14;
  }
  EventFlush();
}

void EventDrawPanicAmounts(const CGUIStatic& control) {
  const EventWindowFigures& f = EventFigures();
  char16_t line[128] = {};
  // The number is kept in a named string because the formatter gets only a view, which must not
  // outlive its text. The cut to 63 units bounds what the number can take of the 128-unit line.
  const std::u16string first = FormatNumberWithCommas(f.PanicAmounts[0]).substr(0, 63);
  // Only the first line's wording depends on IsCode1012; the second line uses one string for both
  // cases.
  FormatToBufferW(line, 128, StringText(IsCode1012() ? 1130101 : 1015012),
                  std::u16string_view(first));
  EventWrapped(control, line, 0, 172, 14, 0x1, 0xFFA5FB29u);
  const std::u16string second = FormatNumberWithCommas(f.PanicAmounts[1]).substr(0, 63);
  // The buffer is used again here, so the first line has to be drawn before this point.
  FormatToBufferW(line, 128, StringText(1130050), std::u16string_view(second));
  EventWrapped(control, line, 16, 172, 14, 0x1, 0xFFFFA601u);
  EventFlush();
}

// A win or lose mark at the dialog's x and the control's y, by the frame index.
void EventDrawResultMark(const CGUIStatic& control, int32_t winSlot, int32_t loseSlot, int32_t winX,
                         int32_t loseX, int32_t dy) {
  // Index 0 is the win mark and 1 the lose mark; a higher index draws nothing. The index picks the
  // slot and the x offset, while the frame drawn is always 0.
  if (control.frameIndex > 1) return;
  const bool win = control.frameIndex == 0;
  const int32_t x = EventDialogPoint(control).x + (win ? winX : loseX);
  SpriteSlot(win ? winSlot : loseSlot).DrawFrame(0, x, ControlPoint(control).y + dy);
}

void EventFlushedText(const CGUIStatic& control, int32_t dx, int32_t dy, uint32_t flags,
                      uint32_t colour = kEventWhite) {
  EventOwnText(control, dx, dy, flags, colour);
  EventFlush();
}

// Both ends belong to the range.
bool EventIn(uint32_t id, uint32_t first, uint32_t last) {
  return id >= first && id <= last;
}

// The lottery and league windows and the loose statics; false for another id.
bool EventDrawLotteryOrLeague(CGUIStatic& control) {
  const uint32_t id = control.id;
  const int32_t w = control.width;
  if (EventIn(id, 70839, 70850)) {
    SelectStaticFont(6);
    // The wrap width keeps a margin of 30 from the control's width: a control 200 wide breaks its
    // lines at 170.
    EventWrapped(control, control.text, 0, w - 30, 15, 0x11001);
  } else if (id == 70853) {
    SelectStaticFont(6);
    EventWrapped(control, StringText(1120131), 0, w - 30, 15, 0x10001);
  } else if (id == 70854 || id == 70857) {
    SelectStaticFont(6);
    // These texts wrap by the dialog's width less 40, not by the control's own width.
    EventWrapped(control, control.text, 0, EventDialogWidth(control) - 40, 15, 0x10001);
  } else if (id == 70855 || id == 70856) {
    SelectStaticFont(6);
    EventOwnText(control, 0, 0, 0x110001);
  } else if (EventIn(id, 70865, 70874)) {
    SelectStaticFont(6);
    EventWrapped(control, control.text, 0, 60, 10, 0x10001);
  } else if (id == 70804 || id == 70805) {
    SelectStaticFont(0);
    EventOwnText(control, 0, 0, 0x1001, id == 70804 ? 0xFF0096FFu : kEventWhite);
  } else if (id == 70806) {
    // The icon needs both the joined flag and a sprite set. When either is absent nothing is
    // drawn, yet the function still returns true, so the id is not passed on to the result
    // windows.
    if (EventFigures().PvpLeagueJoined != 0 && EventFigures().PvpLeagueIcons != nullptr) {
      const ScreenPoint p = ControlPoint(control);
      EventFigures().PvpLeagueIcons->DrawFrame(1, p.x + 6, p.y + 6);
    }
  } else if (EventIn(id, 70813, 70816)) {
    EventDrawLeagueGauge(control);
  } else if (id == 70800) {
    SelectStaticFont(0);
    EventWrapped(control, control.text, 0, 280, 15, 0x1);
  } else if (id == 70830) {
    SelectStaticFont(1);
    EventWrapped(control, StringText(111066), 0, EventDialogWidth(control) - 40, 15, 0x10001,
                 kEventWhite, 0.66f);
  } else {
    // No branch knew the id, which tells Draw to try the result windows.
    return false;
  }
  return true;
}

// The FB, panic, chaos war and yangyak windows.
void EventDrawResultWindows(CGUIStatic& control) {
  const uint32_t id = control.id;
  // Selected once for the whole function; the branches below rely on font 0 and do not select it
  // themselves.
  SelectStaticFont(0);
  // The ranges are settled before the switch, which handles single ids. The + 1 takes in the id
  // that follows kFactionWarResultTotals.
  if (EventIn(id, kFactionWarResultFirstScores, kFactionWarResultTotals + 1))
    return EventFlushedText(control, 3, 5, 0x1001);
  if (EventIn(id, kFactionWarResultPoints, kFactionWarResultBonus2))
    return EventFlushedText(control, 3, 4, 0x1001, 0xFFFFC000u);
  if (EventIn(id, 70953, 70975)) return EventFlushedText(control, 0, 0, 0x1001);
  const ScreenPoint p = ControlPoint(control);
  const EventWindowFigures& f = EventFigures();
  switch (id) {
    case kFactionWarJoinMessage:
      return EventSlotFrame(control, kEventFbMessageSlot, 8);
    case kFactionWarJoinTime:
      return EventFlushedText(control, 1, 4, 0x1011);
    case kFactionWarResultPicture:
      return EventSlotFrame(control, kEventFbResultSlot, 4);
    case kFactionWarResultNote:
      // One static shows two numbers, the second 135 to the right of the first.
      EventNumber(p.x, p.y, f.FbResultNumbers[0], 0x1001);
      return EventNumber(p.x + 135, p.y, f.FbResultNumbers[1], 0x1001);
    case kPanicFirstHelp:
      // The variant flag changes only the middle one of the three lines.
      return EventDrawHelpLines(control,
                                {1015129, f.PanicHelpVariant != 0 ? 1015130 : 1015131, 1015132});
    case kPanicSecondHelp:
      return EventDrawHelpLines(control, {1015133, 1015134});
    case kPanicThirdHelp:
      // Repeats the two lines of the second help, adds two more and sets the last one apart by its
      // colour.
      return EventDrawHelpLines(control, {1015133, 1015134, 1015135, 1015136}, 0xFFFF6464u);
    case kPanicEffectAmounts:
      return EventDrawPanicAmounts(control);
    case kChaosWarResultMark:
      return EventDrawResultMark(control, kEventChaosWinSlot, kEventChaosLoseSlot, 95, 95, 2);
    case kChaosWarResultFirstLeft:
      // The chaos war texts and numbers stand 75 or 95 above their controls, in two rows; a change
      // to one offset breaks its row.
      return EventFlushedText(control, -30, -95, 0x1001);
    case kChaosWarResultFirstRight:
      return EventFlushedText(control, -10, -95, 0x1001);
    case kChaosWarResultSecondLeft:
      return EventFlushedText(control, -35, -75, 0x1001);
    case kChaosWarResultShare:
      return EventFlushedText(control, 0, -95, 0x1001);
    case kChaosWarResultNumbers:
      EventNumber(p.x + 60, p.y - 75, f.ChaosWarResultNumbers[0], 0x1001);
      return EventNumber(p.x + 140, p.y - 75, f.ChaosWarResultNumbers[1], 0x1001);
    case kChaosWarResultRank:
      return EventFlushedText(control, -20, -75, 0x1001);
    case 70947:
      // Both results use the same slot here, so only the place tells them apart: 135 from the
      // dialog's x for index 0, 350 for index 1.
      return EventDrawResultMark(control, kEventCrossServerResultSlot, kEventCrossServerResultSlot,
                                 135, 350, -30);
    case 70950:
    case 70951:
      return EventFlushedText(control, 0, -8, 0x1001);
    case kYangyakResurrectionCount:
      return EventOwnText(control, -20, -2, 0x1001);
    case kYangyakResurrectionHelp:
      return EventDrawHelpLines(control, {1015129, 1015149});
    default:
      // An id that was registered as part of a span but has no branch ends here and draws nothing.
      return;
  }
}

}  // namespace

void EventWindowCases::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kEnergyBlastGauge:
      return EventDrawEnergyGauge(control);
    case kEnergyBlastIcon:
      return EventDrawEnergyIcon(control);
    case kEnergyBlastFirstChargeMark:
    case kEnergyBlastSecondChargeMark:
    case kEnergyBlastLastChargeMark:
      return EventDrawChargeMark(control);
    case kWhisperHostResultStatic:
    case kWhisperResultStatic:
      return EventDrawWhisperResult(control);
    default:
      break;
  }
  // The lottery and league helper must come first, as it reports whether it knew the id. The
  // result helper ends the chain and reports nothing.
  if (!EventDrawLotteryOrLeague(control)) EventDrawResultWindows(control);
}

void EventWindowCases::Register(StaticCaseTable& table) {
  // The spans follow the ranges tested while drawing, so a range widened there has to be widened
  // here too.
  table.RegisterDraws(kPanicFirstHelp, kPanicThirdHelp, *this);
  table.RegisterDraws(kFactionWarResultPicture, kFactionWarResultBonus2, *this);
  table.RegisterDraws(70804, 70806, *this);
  table.RegisterDraws(70813, 70816, *this);
  table.RegisterDraws(kEnergyBlastGauge, kEnergyBlastLastChargeMark, *this);
  table.RegisterDraws(70839, 70850, *this);
  table.RegisterDraws(70853, 70857, *this);
  table.RegisterDraws(70865, 70874, *this);
  table.RegisterDraws(kChaosWarResultMark, kChaosWarResultSecondLeft, *this);
  table.RegisterDraws(kChaosWarResultNumbers, kChaosWarResultRank, *this);
  table.RegisterDraws(70950, 70951, *this);
  table.RegisterDraws(70953, 70975, *this);
  table.RegisterDraws(kYangyakResurrectionCount, kYangyakResurrectionHelp, *this);
  // Ids that stand outside the spans above are registered one by one.
  for (uint32_t id : std::initializer_list<uint32_t>{kPanicEffectAmounts, kFactionWarJoinMessage,
                                                     kFactionWarJoinTime, kFactionWarResultNote,
                                                     kWhisperHostResultStatic, kWhisperResultStatic,
                                                     70800u, 70830u, kChaosWarResultShare, 70947u})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
