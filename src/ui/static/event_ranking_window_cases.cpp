/*
 * Draws the texts, digits, gauges, item icons and the avatar of several event windows, choosing by
 * control id. Draw first offers the control to RankDrawRankTexts, whose true result ends the draw,
 * then tests two id ranges, and only then enters the switch. Values come from the control's text
 * or frame index, from the shared event figures, and from the stage's state and HUD data. Fonts
 * are selected per branch and not put back, so a branch that selects none uses the one left by an
 * earlier draw. Register names the ids separately, so a new case needs an entry in both places.
 */
#include "ui/static/event_ranking_window_cases.h"

#include <string>
#include <string_view>

#include "field/event_windows_port.h"
#include "gui/button_drawing.h"
#include "gui/event_league_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/kb_quiz_ids.h"
#include "gui/ranking_event_ids.h"
#include "gui/tutorial_window_ids.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_hud_data.h"
#include "stage/stage_state.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kRankWhite = 0xFFFFFFFFu;
constexpr uint32_t kRankYellow = 0xFFFFFF00u;
constexpr int32_t kRankDonateBarSlot = 1110;  // "img_DonateStone_ProgressBar.spr"

const EventWindowFigures& RankFigures() {
  return GetStaticContentState().events;
}

bool RankIn(uint32_t id, uint32_t first, uint32_t last) {
  return id >= first && id <= last;
}

bool RankEmpty(const CGUIStatic& control) {
  return control.text[0] == u'\0';
}

// The offsets count from the control's point. The font is the caller's business and has to be
// selected before this call.
void RankOwnText(const CGUIStatic& control, int32_t dx, int32_t dy, uint32_t flags,
                 uint32_t colour = kRankWhite, float scale = 1.0f) {
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + dy, control.text, flags, colour, scale);
}

// A digit frame of "OX_NUMBER.spr", top-left at the point.
void RankQuizDigit(jSprite& digits, int32_t frame, int32_t x, int32_t y) {
  digits.DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, kRankWhite, 0.0f, 0.0f);
}

// Returns null when the quiz object does not exist or the quiz is not running. The stored sprite
// pointer can be null as well, so both callers test the result.
jSprite* RankRunningQuizDigits() {
  const EventWindowFigures& f = RankFigures();
  if (!GetEventWindowsPort().EventObjectExists(EventObject::kKbQuiz) || f.KbQuizRunning == 0)
    return nullptr;
  return f.KbQuizDigits;
}

void RankDrawQuizDigitsA(const CGUIStatic& control) {
  jSprite* digits = RankRunningQuizDigits();
  if (digits == nullptr) return;
  const int32_t v = RankFigures().KbQuizTimerA;
  // The timer is cut into units of 40, and the two digits are the tens and ones of that count:
  // 1000 gives 25 units, so h = 2 and t = 5. The tens stay a single digit only below 4000.
  const int32_t h = v / 400;
  const int32_t t = (v / 40) % 10;
  // Below 40 both digits are 0 and nothing is drawn; a negative timer ends here too.
  if (h <= 0 && t <= 0) return;
  const ScreenPoint p = ControlPoint(control);
  // This counter uses the digit style that starts at frame 10, so the example's 2 and 5 are frames
  // 12 and 15.
  RankQuizDigit(*digits, h + 10, p.x + 10, p.y - 14);
  RankQuizDigit(*digits, t + 10, p.x + 23, p.y - 14);
}

// Draws the second timer's value as it stands, in the style that starts at frame 0. 37 puts a 3 at
// x - 4 and a 7 at x + 3, while 7 alone takes the left place, so there is no leading zero.
void RankDrawQuizDigitsB(const CGUIStatic& control) {
  jSprite* digits = RankRunningQuizDigits();
  if (digits == nullptr) return;
  const int32_t v = RankFigures().KbQuizTimerB;
  const int32_t t = v / 10;
  const int32_t u = v % 10;
  const ScreenPoint p = ControlPoint(control);
  if (t > 0) {
    RankQuizDigit(*digits, t, p.x - 4, p.y - 10);
    RankQuizDigit(*digits, u, p.x + 3, p.y - 10);
  } else {
    // For a negative timer the remainder is negative or 0, and clamping it keeps the frame index
    // at 0.
    RankQuizDigit(*digits, u > 0 ? u : 0, p.x - 4, p.y - 10);
  }
}

void RankSummonDigit(jSprite& sprite, int32_t frame, int32_t x, int32_t y) {
  sprite.DrawFrameEx2(frame, x, y, 1, 1.0f, 0.0f, kRankWhite, 0.0f, 0.0f);
}

// The frame index as a signed number of up to two digits; negative ones take the second style.
void RankDrawSignedNumber(const CGUIStatic& control) {
  if (control.sprite == nullptr) return;
  // The frame index field holds the number to show here, not a frame; the cast brings back its
  // sign.
  const auto v = static_cast<int32_t>(control.frameIndex);
  const ScreenPoint p = ControlPoint(control);
  // The ones digit keeps its place at x + 6 whether or not a tens digit stands at x - 1. 25 draws
  // frames 5 and 2. The tens frame is a single digit only up to 99.
  if (v >= 10) {
    RankSummonDigit(*control.sprite, v % 10, p.x + 6, p.y + 7);
    RankSummonDigit(*control.sprite, v / 10, p.x - 1, p.y + 7);
  } else if (v >= 0) {
    RankSummonDigit(*control.sprite, v, p.x + 6, p.y + 7);
  } else {
    // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart.
    // Frames 10 to 19 are the digits for negative numbers: -13 draws frame 13 at x + 6 and frame
    // 11 at x - 1, both 2 px higher than positive ones.
    const int64_t n = -static_cast<int64_t>(v);
    RankSummonDigit(*control.sprite, static_cast<int32_t>(n % 10) + 10, p.x + 6, p.y + 5);
    if (n >= 10)
      RankSummonDigit(*control.sprite, static_cast<int32_t>(n / 10) + 10, p.x - 1, p.y + 5);
  }
}

void RankDrawSummonItem(const CGUIStatic& control) {
  SelectStaticFont(6);
  // The frame index field carries an item id here. If there is no icon for it, the caption below
  // is still drawn.
  if (jSprite* icon = GetItemIconSprite(static_cast<int32_t>(control.frameIndex))) {
    const ScreenPoint p = ControlPoint(control);
    icon->DrawFrame(0, p.x, p.y);
  }
  RankOwnText(control, 17, 41, 0x11001);
}

void RankDrawDonateBar(const CGUIStatic& control) {
  SelectStaticFont(6);
  const CGUIDialog* d = control.dialog;
  // DonateBarWidth: the stage's donate-stone panel recomputes it every frame.
  const auto w = static_cast<int32_t>(GetStageState().DonateStoneGaugeWidth);
  // The bar is placed from the dialog's corner and the caption from the control's own point, so
  // moving the control in the layout shifts only the caption. Without a dialog the bar lands at
  // (237, 480).
  SpriteSlot(kRankDonateBarSlot)
      .DrawFrameStretched(0, (d != nullptr ? d->x : 0) + 237, (d != nullptr ? d->y : 0) + 480, w,
                          18, 1, kRankWhite);
  RankOwnText(control, 0, 0, 0x11001);
}

// Without a stage the ratio is 0, which gives the gauge a width of 0 but leaves its caption.
float RankEventGaugeFraction() {
  return g_pMyStage != nullptr ? g_pMyStage->HudData().PointGaugeRatio : 0.0f;
}

void RankDrawPointGauge(const CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  int32_t half = 0;
  // Without a sprite there is no gauge and no frame to centre the caption on.
  if (control.sprite != nullptr) {
    // The ratio scales the control's width and the result is cut to whole pixels: a width of 200
    // at 0.5 gives 100. Nothing here limits the ratio, so a value above 1 would draw past the
    // control.
    const auto w =
        static_cast<int32_t>(static_cast<float>(control.width) * RankEventGaugeFraction());
    control.sprite->DrawFrameStretched(static_cast<int32_t>(control.frameIndex), p.x, p.y, w,
                                       control.height, 1, kRankWhite);
    // The shift uses the width of frame 0, even when the gauge itself is drawn from another frame.
    half = FrameWidth(control.sprite, 0) / 2;
  }
  SelectStaticFont(4);
  DrawStaticTextEx(p.x + half, p.y + 2, 180.0f, 15.0f, control.text, 0x11001, kRankWhite);
}

void RankDrawRankingFigure(const CGUIStatic& control) {
  SelectStaticFont(0);
  const int32_t n = WToI(control.text);
  const ScreenPoint p = ControlPoint(control);
  // The text is read as a number and written back with separators, so 1234567 shows as 1,234,567.
  // A value of 0 or less becomes an empty string.
  DrawStaticText(p.x - 20, p.y, n > 0 ? FormatNumberWithCommas(n) : std::u16string(), 0x11001,
                 kRankWhite);
}

void RankDrawSpecialAvatar(const CGUIStatic& control) {
  const SpecialStageCharacterRecord* c = RankFigures().SpecialStageCharacter;
  if (c == nullptr || c->avatar == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  // The avatar must be moved before it is drawn, and it keeps this position afterwards.
  c->avatar->SetPos(p.x + 20, p.y + 85);
  c->avatar->DrawAvatar(DialogCameraPoint(), kRankWhite, 1.0f, 0);
}

// The equipment position each special-stage icon shows; -1 for an id without one.
int32_t RankSpecialEquipmentPosition(uint32_t id) {
  switch (id) {
    case kTutorialInventoryFirstEquipCell:
      return 6;
    case kTutorialInventorySlot3Cell:
      return 3;
    case kTutorialInventorySlot2Cell:
      return 2;
    case kTutorialInventorySlot0Cell:
      return 0;
    case kTutorialInventorySlot1Cell:
      return 1;
    case kTutorialInventorySlot11Cell:
      return 11;
    case kTutorialInventorySlot5Cell:
      return 5;
    case kTutorialInventorySlot4Cell:
      return 4;
    case kTutorialInventorySlot10Cell:
      return 10;
    case kTutorialInventorySlot9Cell:
      return 9;
    case kTutorialInventorySlot12Cell:
      return 12;
    case kTutorialInventorySlot13Cell:
      return 13;
    case kTutorialInventoryLastEquipCell:
      return 15;
    default:
      return -1;
  }
}

void RankDrawSpecialEquipment(const CGUIStatic& control) {
  const SpecialStageCharacterRecord* c = RankFigures().SpecialStageCharacter;
  const int32_t position = RankSpecialEquipmentPosition(control.id);
  // The position has to be tested before the lookup below, because -1 cast to size_t would index
  // far outside the equipment.
  if (c == nullptr || position < 0) return;
  const int32_t item = c->equipment[static_cast<size_t>(position)].itemId;
  if (item <= 0) return;
  jSprite* icon = GetItemIconSprite(item);
  if (icon == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  icon->DrawFrameCentered(0, p.x + 18, p.y + 18);
}

// The quiz rankings, the dungeon rank texts and the TraGr and event texts; false for another id.
bool RankDrawRankTexts(const CGUIStatic& control) {
  const uint32_t id = control.id;
  if (id == kKbQuizQuestionText) {
    SelectStaticFont(0);
    const ScreenPoint p = ControlPoint(control);
    if (!RankEmpty(control))
      DrawStaticTextEx(p.x + 10, p.y - 8, static_cast<float>(control.width), 15.0f, control.text,
                       0x10001, kRankWhite);
  } else if (RankIn(id, kKbQuizFirstRankLine, 71142)) {
    SelectStaticFont(0);
    if (RankEmpty(control)) return true;
    // The tests depend on their order: 71138 and above must be caught before the 71133 test, or
    // those lines would move to the left column at (10, 10). 71131 and 71132 match no branch and
    // draw nothing, yet still count as handled.
    if (id <= 71130)
      RankOwnText(control, 110, 10, 0x11001, kRankYellow);
    else if (id >= 71138)
      RankOwnText(control, 110, 155, 0x11001, kRankYellow);
    else if (id >= 71133)
      RankOwnText(control, 10, 10, 0x10001, kRankYellow);
  } else if (id == 71086 || id == 71732) {
    char16_t text[22] = {};
    // The text goes through a fixed buffer of 22 units and is drawn at 0.8 of its size. No font is
    // selected on this path.
    FormatToBufferW(text, 22, u"%s", std::u16string_view(control.text));
    const ScreenPoint p = ControlPoint(control);
    DrawStaticText(p.x + 20, p.y + 2, text, 0x11001, kRankWhite, 0.8f);
  } else if (RankIn(id, 71702, 71709) || RankIn(id, 71714, 71721)) {
    SelectStaticFont(0);
    RankOwnText(control, 20, 2, 0x11001);
  } else if (RankIn(id, 71906, 71911)) {
    SelectStaticFont(0);
    RankOwnText(control, 0, 0, 0x110001);
  } else if (id == 800137 || id == 800138 || id == kEventComebackDate ||
             id == kEventDonationProgress || id == kEventDonationDate || id == kEventLevel) {
    SelectStaticFont(6);
    RankOwnText(control, 0, 0, 0x11001);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void EventRankingWindowCases::Draw(CGUIStatic& control) {
  // Comes first because these ids are spread over many ranges; what remains can be told apart by
  // two range tests and the switch.
  if (RankDrawRankTexts(control)) return;
  const uint32_t id = control.id;
  if (RankIn(id, 800125, 800134)) return RankDrawSignedNumber(control);
  if (RankIn(id, kTutorialInventoryFirstEquipCell, kTutorialInventoryLastEquipCell))
    return RankDrawSpecialEquipment(control);
  switch (id) {
    case kKbQuizDigitsA:
      return RankDrawQuizDigitsA(control);
    case kKbQuizDigitsB:
      return RankDrawQuizDigitsB(control);
    case 800122:
      if (control.sprite != nullptr) {
        const ScreenPoint p = ControlPoint(control);
        control.sprite->DrawFrameEx(static_cast<int32_t>(control.frameIndex), p.x, p.y, 1, 1.0f,
                                    0.0f, kRankWhite, 0.0f, 0.0f);
      }
      return;
    case 800136:
      return RankDrawSummonItem(control);
    case kEventDonationCount:
      return RankDrawDonateBar(control);
    case kEventTagGauge:
      return RankDrawPointGauge(control);
    case kRankingEventOwnScore:
      return RankDrawRankingFigure(control);
    case kRankingEventOwnPlace:
      SelectStaticFont(0);
      // The place is shown as the control's own text, without separators, and only when it reads
      // as a number above 0.
      if (WToI(control.text) > 0) RankOwnText(control, -20, 0, 0x11001);
      return;
    case kYutNoriServerCount:
      SelectStaticFont(0);
      return RankOwnText(control, 30, -3, 0x1001);
    case kYutNoriStickCount:
      SelectStaticFont(0);
      return RankOwnText(control, 30, -4, 0x1001);
    case kYutNoriResultNumber:
      SelectStaticFont(0);
      return RankOwnText(control, 80, -96, 0x1001);
    case kYutNoriResultName:
      SelectStaticFont(0);
      return RankOwnText(control, 100, -86, 0x1001);
    case kTutorialInventoryFigure:
      return RankDrawSpecialAvatar(control);
    default:
      return;
  }
}

void EventRankingWindowCases::Register(StaticCaseTable& table) {
  table.RegisterDraws(kKbQuizDigitsA, kKbQuizQuestionText, *this);
  // The rank lines are registered in two pieces that leave out 71131 and 71132, the two ids for
  // which the draw has no position.
  table.RegisterDraws(kKbQuizFirstRankLine, 71130, *this);
  table.RegisterDraws(71133, 71142, *this);
  table.RegisterDraws(kRankingEventOwnScore, kRankingEventOwnPlace, *this);
  table.RegisterDraws(kYutNoriServerCount, kYutNoriResultName, *this);
  table.RegisterDraws(71702, 71709, *this);
  table.RegisterDraws(71714, 71721, *this);
  table.RegisterDraws(71906, 71911, *this);
  table.RegisterDraws(kEventDonationProgress, kEventDonationDate, *this);
  // The equipment cells are registered in three runs, while Draw tests one span from the first
  // cell to the last. An id between the runs would get position -1 and draw nothing.
  table.RegisterDraws(kTutorialInventoryFirstEquipCell, kTutorialInventorySlot5Cell, *this);
  table.RegisterDraws(kTutorialInventorySlot4Cell, kTutorialInventorySlot12Cell, *this);
  table.RegisterDraws(kTutorialInventorySlot13Cell, kTutorialInventoryLastEquipCell, *this);
  table.RegisterDraws(800125, 800134, *this);
  // Three neighbouring ids with two kinds of drawing: 800136 is the item icon with its caption,
  // 800137 and 800138 are plain texts.
  table.RegisterDraws(800136, 800138, *this);
  for (uint32_t id : std::initializer_list<uint32_t>{
           71086u, kEventComebackDate, 71732u, kEventDonationCount, kEventLevel, kEventTagGauge,
           kTutorialInventoryFigure, 800122u})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
