/*
 * Draws three kinds of quest statics: the reward figures of an offered quest, the picture clock,
 * and the item quest window's texts with their time line. Register binds the control ids to this
 * object, and Draw then picks the helper by id. The rewards come from the quest scripts, the
 * clocks from the own player's state, and the item quest texts from the control itself. Helpers
 * draw nothing when the state or dialog they need is absent.
 */
#include "ui/static/quest_reward_cases.h"

#include <cstdint>

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/quest_timer_ids.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "scripting/item_quest_window.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/quest_progress.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kGreen = 0xFF00E600;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF2828;

// minutes and seconds are running totals, not remainders, so callers take % 60 and % 10
// themselves.
struct Clock {
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
};

// 292000 ticks, or 7300 seconds, give {2, 121, 7300}; the digits drawn from that are 2, then 0 and
// 1, then 4 and 0.
Clock ClockOfTicks(int32_t ticks) {
  const int32_t s = ticks / 40;
  const int32_t m = s / 60;
  return {m >= 60 ? m / 60 : 0, m, s};
}

void DrawRewards(CGUIStatic& control) {
  const int32_t quest = GetScriptingState().RewardQuestId;
  const int32_t money = QuestScriptInt("getRewardMoney", quest);
  int32_t exp = QuestScriptInt("getRewardExp", quest);
  const int32_t fame = QuestScriptInt("getRewardFame", quest);
  const int32_t pvp = QuestScriptInt("getRewardPvpPoint", quest);
  // These two quests show 0 experience whatever their script answers.
  if (quest == 1421 || quest == 1425) exp = 0;
  const CGUIDialog* npc = FindDialog(kNpcDialogId);
  // Nothing is drawn for a negative quest id, and the NPC dialog has to be found because the
  // position is built from it and not from control.dialog.
  if (quest <= -1 || npc == nullptr) return;
  // The sum is narrowed to a signed 16-bit position, so 40000 would become -25536.
  const int32_t px = static_cast<int16_t>(npc->x + control.x);
  const int32_t py = static_cast<int16_t>(npc->y + control.y);
  SelectStaticFont(0);
  const float wrap = static_cast<float>(control.width + 40);
  char16_t text[256] = {};
  FormatToBufferW(text, 256, StringText(140000), money, exp);
  DrawStaticTextEx(px - 16, py - 2, wrap, 15.0f, text, 0x10001, kYellow);
  FormatToBufferW(text, 256, StringText(140001), fame, pvp);
  DrawStaticTextEx(px + 105, py - 2, wrap, 15.0f, text, 0x10001, kYellow);
}

void DrawDigitTimer(const CGUIStatic& control) {
  const MyInfoState* own = OwnState();
  const int32_t ticks = own != nullptr ? TimedQuestTicksLeft(*own) : 0;
  jSprite* digits = GetStaticContentState().sprites.questNumber;
  if (ticks <= 0 || digits == nullptr || control.dialog == nullptr) return;
  const Clock c = ClockOfTicks(ticks);
  const int32_t x = control.dialog->x;
  const int32_t y = control.dialog->y + 26;
  // The digit is the frame number and the second value its x offset in the window. The first pair
  // is the fixed zero before the one-figure hours.
  const std::pair<int32_t, int32_t> frames[] = {{0, 11},
                                                {c.hours, 26},
                                                {(c.minutes % 60) / 10, 49},
                                                {c.minutes % 10, 63},
                                                {(c.seconds % 60) / 10, 89},
                                                {c.seconds % 10, 103}};
  for (const auto& [frame, dx] : frames)
    digits->DrawFrameEx(frame, x + dx, y, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
}

// The running clock of the timed quest, else the time limit of the quest the quest item carries.
// Both fill the five fields of the time text (hours, tens of minutes, minutes, tens of seconds,
// seconds), so one text reads right for both.
void DrawTimeLine(const CGUIStatic& control) {
  MyInfoState* s = OwnState();
  if (s == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  char16_t text[256] = {};
  // Both tests are needed: a quest id whose ticks have run out falls through to the carried
  // quest's limit.
  if (TimedQuestId(*s) != 0 && TimedQuestTicksLeft(*s) > 0) {
    const Clock c = ClockOfTicks(TimedQuestTicksLeft(*s));
    FormatToBufferW(text, 256, StringText(1015059), c.hours, (c.minutes % 60) / 10, c.minutes % 10,
                    (c.seconds % 60) / 10, c.seconds % 10);
    DrawStaticText(p.x, p.y, text, 0x10001, kGreen);
    return;
  }
  // The call refreshes the carried quest's rewards; the NPC dialog's figures follow it.
  const int32_t quest = s->GetQuestRewards();
  if (quest == 0) return;
  const auto& progress = s->Quests().m_QuestData;
  const auto found = progress.find(quest);
  const int32_t limit = found != progress.end() ? found->second.limitTime : 0;
  if (limit <= 0) return;
  // limitTime is already in seconds, so there is no division by 40: 5400 gives m = 90 and the
  // fields 1, 3, 0, 0, 0.
  const int32_t m = limit / 60;
  const int32_t hours = m >= 60 ? m / 60 : 0;
  FormatToBufferW(text, 256, StringText(1015059), hours, (m % 60) / 10, m % 10, (limit % 60) / 10,
                  limit % 10);
  DrawStaticText(p.x, p.y, text, 0x10001, kWhite);
}

void DrawItemQuestText(const CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  const float wrap = static_cast<float>(control.width);
  switch (control.id) {
    case kItemQuestName:
      SelectStaticFont(2);
      DrawStaticText(p.x, p.y, control.text, 0x11001, kWhite, 0.85f);
      break;
    case kItemQuestContents:
      SelectStaticFont(2);
      DrawStaticTextEx(p.x, p.y, wrap, 20.0f, control.text, 0x10001, kWhite, 0.7f);
      break;
    case kItemQuestHint:
      SelectStaticFont(2);
      DrawStaticTextEx(p.x, p.y, wrap, 15.0f, control.text, 0x10001, kRed, 0.66f);
      break;
    default:
      SelectStaticFont(0);
      DrawStaticTextEx(p.x, p.y, wrap, 15.0f, control.text, 0x10001, kWhite);
      break;
  }
  // The named cases above choose font 2, so font 0 is put back here for whatever is drawn next.
  SelectStaticFont(0);
}

}  // namespace

void QuestRewardCases::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kNpcSayRewards:
      DrawRewards(control);
      break;
    case kQuestTimeTimer:
      DrawDigitTimer(control);
      break;
    case kItemQuestTimeLine:
      DrawTimeLine(control);
      break;
    default:
      DrawItemQuestText(control);
      break;
  }
}

void QuestRewardCases::Register(StaticCaseTable& table) {
  // kItemQuestContents and kItemQuestTimeLine are not registered singly below, so they reach Draw
  // only by lying between these two ids.
  table.RegisterDraws(kItemQuestName, kItemQuestAmounts, *this);
  for (uint32_t id :
       {uint32_t{kQuestTimeTimer}, uint32_t{kNpcSayRewards}, uint32_t{kItemQuestHint}})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
