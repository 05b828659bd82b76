/*
 * Draws two clocks, the game's date and time as text and the timed quest's run time as digit
 * frames. Draw chooses between them by control id, and Register enters the same two ids; both read
 * their time from shared state on each draw.
 */
#include "ui/static/game_clock_statics.h"

#include "field/field_state.h"
#include "field/game_clock.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/quest_timer_ids.h"
#include "gui/shared_control_ids.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

void DrawGameClock(const CGUIStatic& control) {
  const GameClock& clock = TimedEvents.gameClock;
  const int32_t month = clock.Word(16);
  const int32_t day = clock.Word(24);
  const int32_t hour = clock.Word(28);
  const int32_t minute = clock.Word(32);
  char16_t text[128] = {};
  // The two strings cover the halves of the day, and the second gets the hour less 12: 15:20 is
  // passed as 3 and 20, and 12:05 as 0 and 5.
  if (hour < 12)
    FormatToBufferW(text, 128, StringText(1074004), month, day, hour, minute);
  else
    FormatToBufferW(text, 128, StringText(1074005), month, day, hour - 12, minute);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + 14, p.y + 28, text, 0x11, 0xFF5089EAu);
}

void DrawRunTimer(const CGUIStatic& control) {
  MyInfoState* s = OwnState();
  jSprite* digits = GetStaticContentState().sprites.questNumber;
  if (s == nullptr || digits == nullptr || control.dialog == nullptr) return;
  const int32_t ticks = s->Quests().runQuestTicks;
  // A negative count draws no timer at all, while 0 draws one full of zeros.
  if (ticks < 0) return;
  // Forty ticks make a second. 150000 ticks are 3750 seconds, 62 minutes and 1 hour, which draws
  // the frames 0, 1, 0, 2, 3, 0.
  const int32_t seconds = ticks / 40;
  const int32_t minutes = seconds / 60;
  const int32_t hours = minutes / 60;
  // The digits are placed from the dialog, not from the control, so moving the control alone does
  // not shift them.
  const int32_t x = control.dialog->x + 11;
  const int32_t y = control.dialog->y + 26;
  const struct {
    int32_t dx;
    int32_t frame;
  } places[] = {{0, 0},
                {15, hours},
                {38, (minutes % 60) / 10},
                {52, minutes % 10},
                {78, (seconds % 60) / 10},
                {92, seconds % 10}};
  for (const auto& place : places)
    digits->DrawFrameEx(place.frame, x + place.dx, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

}  // namespace

void GameClockStatics::Draw(CGUIStatic& control) {
  if (control.id == kSharedGameClock) return DrawGameClock(control);
  if (control.id == kRunTimeTimer) return DrawRunTimer(control);
}

void GameClockStatics::Register(StaticCaseTable& table) {
  table.draws.Register(kSharedGameClock, *this);
  table.draws.Register(kRunTimeTimer, *this);
}

}  // namespace vaelmoor
