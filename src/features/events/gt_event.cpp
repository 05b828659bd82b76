/*
 * Turns field server messages into the fields the display draws from. OnState drives the run,
 * loading sprites and setting Running at the first non-zero state, while the other handlers fill
 * in names, scores and results. One timer serves several screens: StartTimer marks a moment,
 * Update derives Elapsed from it, and Draw picks a screen by State and Elapsed. A handler that
 * restarts the timer therefore restarts whatever is timed on screen. Reset must come first, as it
 * sets Enabled, without which Update and Draw return at once.
 */
#include "features/events/gt_event.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/events/event_screen_object.h"
#include "field/field_server.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kEventChannel = 4;

// Does no bounds check; the handlers test the message size before they read.
int32_t GtI32(const uint8_t* message, size_t at) {
  return static_cast<int32_t>(GetLe32(message + at));
}

void GtMessageBox(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

std::u16string GtName(const uint8_t* field) {
  const auto* start = reinterpret_cast<const char*>(field);
  // strnlen stops at the first zero byte or after 20 bytes, so a name that fills its field does
  // not run on into the next one.
  std::u16string name =
      MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, GtEvent::kNameUnits)));
  if (name.size() > GtEvent::kNameUnits) name.resize(GtEvent::kNameUnits);
  return name;
}

// Theme 77 is the cash shop's map, where the event stays inert.
bool OnCashShopMap() {
  return CurrentTheme() == 77;
}

// Gives 0 when the dialog, its sprite or frame 0 is missing, which leaves the icon 150 pixels from
// the right edge.
int32_t MinimapFrameWidth() {
  CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  jSprite* background = minimap != nullptr ? minimap->sprite : nullptr;
  jSpriteFrame* frame = background != nullptr ? background->Frame(0) : nullptr;
  SpriteRect box{};
  return frame != nullptr && frame->GetRect(&box) ? box.right - box.left : 0;
}

// The requests carry the send serial 0.
void SendGtMessage(uint16_t type, uint16_t size, uint8_t flag) {
  // The buffer bounds the size at 16. The header takes the first 12 bytes, so a 12-byte message
  // has no body and its flag is dropped.
  std::array<uint8_t, 16> m{};
  WriteFieldMsgHeader(m.data(), type, size, 0);
  if (size > 12) m[12] = flag;
  GetFieldServer().SendPacket(m.data(), size);
}

}  // namespace

void GtEvent::Reset() {
  // -1 stands for "nothing yet": IsHidden hides a negative State, and Draw takes a Result other
  // than 0 or 1 as still undecided.
  MatchUpKind = Result = State = RemainingSeconds = MatchId = -1;
  JoinResult = 0;
  StartTime = Elapsed = 0;
  Hover = 0;
  ScoreA = ScoreB = ShownScoreA = ShownScoreB = SideA = SideB = 0;
  StartShown = 0;
  Enabled = 1;
  Running = 0;
  // The match-up names stay as they are.
  const auto names = MatchUpNames;
  // ReleaseSprites clears the names too, so the copy made just before is put back afterwards.
  ReleaseSprites();
  MatchUpNames = names;
}

void GtEvent::ReleaseSprites() {
  for (std::u16string& name : MatchUpNames) name.clear();
  IconObject.reset();
  for (auto* slot : {&IconFullSprite, &IconJoinSprite, &IconProgressSprite, &NumberSprite,
                     &LogoSprite, &ScoreSprite, &StartSprite, &WinSprite, &LoseSprite, &BackSprite,
                     &TitleSprite, &BoardSprite})
    slot->reset();
  IconMotion.reset();
  LogoMotion.reset();
  LogoObject.reset();
}

void GtEvent::LoadSprites() {
  LoadUISprite(IconFullSprite, u"gt_icon_full.spr");
  LoadUISprite(IconJoinSprite, u"gt_icon_join.spr");
  LoadUISpriteFolder(IconProgressSprite, u"gt_icon_progress.spr", IconMotion, u"gt_icon.mot");
  LoadUISprite(NumberSprite, u"img_gt_number.spr");
  LoadUISpriteFolder(LogoSprite, u"gt_logo.spr", LogoMotion, u"gt_logo.mot");
  LoadUISprite(ScoreSprite, u"pvpleague_score.spr");
  LoadUISprite(StartSprite, u"pvpleague_start.spr");
  LoadUISprite(WinSprite, u"pvpleague_win.spr");
  LoadUISprite(LoseSprite, u"pvpleague_lose.spr");
  LoadUISprite(BackSprite, u"img_gt_back.spr");
  LoadUISprite(TitleSprite, u"img_gt_title.spr");
  LoadUISprite(BoardSprite, u"ChaosWar_Score_Board.spr");
  // DrawIcon swaps the object's sprite among these three, so the icon is made only when they and
  // the motion have loaded; otherwise IconObject stays null, which its users test for.
  if (IconFullSprite && IconJoinSprite && IconProgressSprite && IconMotion) {
    // On a 1024-wide screen with a 200-wide minimap, x is 1024 - 150 - 200 = 674.
    IconObject = MakeEventObject(IconProgressSprite.get(), IconMotion.get(),
                                 GetScreenWidth() - 150 - MinimapFrameWidth(), 130);
  }
  if (LogoSprite && LogoMotion)
    LogoObject = MakeEventObject(LogoSprite.get(), LogoMotion.get(), GetScreenWidth() / 2, 50);
}

void GtEvent::StartTimer() {
  StartTime = TickCount();
  // Cleared at once, so a draw before the next Update does not see the old interval.
  Elapsed = 0;
}

// On the event channel each state from 0 up is shown; on other channels only state 1, where
// joining is open, is.
bool GtEvent::IsHidden() const {
  if (Running == 0 || State < 0) return true;
  if (GetMyCharSelect().GetChannelIndex() == kEventChannel) return false;
  return State != 1;
}

void GtEvent::Update() {
  // Worked out before the early return, so time runs on while the event is hidden. Unsigned
  // arithmetic keeps the difference right when the tick count wraps.
  Elapsed = TickCount() - StartTime;
  if (Enabled == 0 || Running == 0 || OnCashShopMap() || IsQuitRequested() || IsHidden()) return;
  if (State == 1 && LogoObject && LogoObject->IsVisible() != 0 &&
      LogoObject->motionSet != nullptr && LogoObject->motionSet->motionCount > 0) {
    // Plays the logo's motion once: with a motion value of 30 it advances until frame 29, then
    // hides and rewinds. OnState shows it again at the next state 1.
    if (LogoObject->GetFrame() < LogoObject->motionSet->GetMotionValue(0) - 1) {
      LogoObject->Process();
    } else {
      LogoObject->SetVisible(0);
      LogoObject->SetFrame(0);
    }
  }
  if (State == 4 && Elapsed > 15000) {
    // The first 15 seconds of state 4 belong to the countdown and are not charged to the clock. At
    // Elapsed 75000, 60 seconds are spent and 300 - 60 = 240 remain.
    const auto spent = static_cast<int32_t>((Elapsed - 15000) / 1000);
    RemainingSeconds = std::max(kBattleSeconds - spent, 0);
  }
  if (IconObject && IconObject->IsVisible() != 0) IconObject->Process();
}

void GtEvent::SendJoin(uint8_t flag) {
  if (JoinResult == 1) GtMessageBox(1010146);
  SendGtMessage(932, 16, flag);
}

void GtEvent::RequestStatus() {
  SendGtMessage(936, 12, 0);
}

void GtEvent::OnState(const uint8_t* message, size_t size) {
  if (size < 16) return;
  const int32_t s = GtI32(message, 12);
  auto start = [this] {
    // The order matters: Reset frees the sprites and clears Running, so loading and setting
    // Running must follow it.
    Reset();
    LoadSprites();
    Running = 1;
    StartTimer();
  };
  // Covers a client that first hears of the event midway, for example in state 3. State 0 does not
  // start a run.
  if (s != 0 && Running == 0) start();
  switch (s) {
    case 1:
      start();
      JoinResult = 0;
      if (LogoObject) {
        LogoObject->SetFrame(0);
        LogoObject->SetVisible(1);
      }
      break;
    case 2:
      if (LogoObject) LogoObject->SetVisible(0);
      StartTimer();
      // Drops a match-up screen or result left from the previous battle, which the restarted timer
      // would otherwise show again.
      MatchUpKind = -1;
      Result = -1;
      break;
    case 3:
      StartTimer();
      StartShown = 0;
      ScoreA = ScoreB = ShownScoreA = ShownScoreB = SideA = SideB = 0;
      // Fills the clock before the battle, so the score board reads 300 until state 4 has passed
      // its first 15 seconds.
      RemainingSeconds = kBattleSeconds;
      break;
    case 4:
      // This moment is the zero point for the countdown, the start animation and the battle clock.
      StartTimer();
      break;
    case 5:
      ScoreA = ScoreB = ShownScoreA = ShownScoreB = SideA = SideB = 0;
      JoinResult = 0;
      break;
    case 6:
      JoinResult = 0;
      break;
    case 7:
      JoinResult = 0;
      GtMessageBox(1065222);
      break;
    default:
      break;
  }
  // Stored last because start() calls Reset, which sets State to -1.
  State = s;
}

void GtEvent::OnJoinResult(const uint8_t* message, size_t size) {
  if (size < 16) return;
  JoinResult = static_cast<int8_t>(message[12]);
  constexpr int32_t kTexts[] = {1065222, 1010146, 1065221, 1050031, 1050033, 0, 1065234};
  if (JoinResult < -5 || JoinResult > 1) return;
  // Results -5 to 1 map to entries 0 to 6: -2 picks entry 3, text 1050031, while 0 picks the zero
  // entry and shows nothing. A result outside the range is still kept in JoinResult.
  const int32_t text = kTexts[JoinResult + 5];
  if (text != 0) GtMessageBox(text);
}

void GtEvent::OnMatchUp(const uint8_t* message, size_t size) {
  if (size < 100) return;
  MainNoticeLines.AddLine(StringText(1065228), 0, 200, 0, 5000);
  StartTimer();
  MatchUpKind = message[12];
  for (std::u16string& name : MatchUpNames) name.clear();
  // A kind other than 0 has no names to read; Draw then shows the no-opponent screen.
  if (MatchUpKind != 0) return;
  // The four 20-byte fields start at 13, 33, 53 and 73 and are stored swapped within each pair.
  // DrawMatchUp puts names 1 and 3 on top, so the screen follows the message order.
  MatchUpNames[0] = GtName(message + 33);
  MatchUpNames[1] = GtName(message + 13);
  MatchUpNames[2] = GtName(message + 73);
  MatchUpNames[3] = GtName(message + 53);
}

void GtEvent::OnResult(const uint8_t* message, size_t size) {
  if (size < 64) return;
  StartTimer();
  const uint8_t result = message[12];
  // Codes 1 and 3 select the win animation, 2 and 4 the lose one; other codes leave Result as it
  // was.
  if (result == 1 || result == 3) Result = 1;
  if (result == 2 || result == 4) Result = 0;
}

void GtEvent::OnScores(const uint8_t* message, size_t size) {
  if (size < 32) return;
  SideA = GtI32(message, 12);
  SideB = GtI32(message, 16);
  // The shown scores are left behind on purpose: their difference from these makes DrawScoreBoard
  // play the pop.
  ScoreA = GtI32(message, 20);
  ScoreB = GtI32(message, 24);
  MatchId = GtI32(message, 28);
}

void GtEvent::OnRemainingTime(const uint8_t* message, size_t size) {
  if (size < 16) return;
  RemainingSeconds = GtI32(message, 12);
}

GtEvent& GetGtEvent() {
  static GtEvent event;
  return event;
}

void ResetGtEvent() {
  // Assigning a fresh object frees the sprites, restores the pop scales to 1.6 and leaves Enabled
  // at 0.
  GetGtEvent() = GtEvent();
}

}  // namespace vaelmoor
