// The gt_ event on screen: the icon left of the minimap with its tooltip and click, the logo,
// the event map's score board, countdown, start and result animations, the match-up screens and
// the result board window.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/events/gt_event.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gui/cash_buy_ids.h"
#include "gui/channel_change_port.h"
#include "gui/event_league_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/minimap_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "state/party_state.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/events/party_buttons_case.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// This is the value GetChannelIndex returns; the channel question in HandleMouse uses 5 as its
// number and target.
constexpr int32_t kGtEventChannel = 4;
constexpr uint32_t kGtMouseMove = 0x0200;
constexpr uint32_t kGtLeftDown = 0x0201;
constexpr size_t kGtBoardRecords = 60;
// 60 records of 176 bytes after the 12-byte header make the 10572 bytes OnResultBoard requires.
constexpr size_t kGtBoardRecordBytes = 176;

void GtCentred(jSprite* sprite, int32_t frame, int32_t x, int32_t y, float scale = 1.0f,
               uint32_t colour = 0xFFFFFFFFu) {
  // A sprite that failed to load is skipped, so the rest of the screen still draws.
  if (sprite != nullptr) sprite->DrawFrameEx2(frame, x, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

void GtTopLeft(jSprite* sprite, int32_t frame, int32_t x, int32_t y,
               uint32_t colour = 0xFFFFFFFFu) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void GtPlainBox(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void GtFontSlot(CTextRenderer& text, size_t slot) {
  text.SelectFont(FontSlotText(FontFiles[slot]));
}

bool GtDialogShown(uint32_t id) {
  // The system message dialog is a global object and is tested directly instead of being searched
  // for by id.
  const CGUIDialog* dialog = id == kSystemMessageDialogId ? &SystemMessageDialog : FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

int32_t GtMinimapBackgroundWidth() {
  CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  jSpriteFrame* frame = minimap != nullptr ? SpriteSet::GetFrame(minimap->sprite, 0) : nullptr;
  SpriteRect box{};
  return frame != nullptr && frame->GetRect(&box) ? box.right - box.left : 0;
}

std::u16string GtBoardName(const uint8_t* field) {
  const auto* start = reinterpret_cast<const char*>(field);
  return MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, 20)));
}

std::u16string GtBoardNumber(int32_t number) {
  // Zero becomes a blank, so unused places on the board show no number.
  return number == 0 ? std::u16string(u" ") : FormatW(u"%d", number);
}

}  // namespace

int32_t GtEvent::GetScoreDigit(int32_t place, int32_t side) const {
  const int32_t score = side == 0 ? ScoreA : ScoreB;
  // For 4825, place 0 gives 5, place 1 gives 482 % 10 = 2 and place 10 gives 48 % 10 = 8. Place 0
  // needs its own case, as the formula would divide by zero.
  return place == 0 ? score % 10 : (score / (10 * place)) % 10;
}

// Picks the screens by State, Result and the shared Elapsed. Later calls lie on top, so the
// tooltip comes last. The parts that belong to the event map test for it themselves.
void GtEvent::Draw() {
  if (Enabled == 0 || Running == 0 || CurrentTheme() == 77 || IsQuitRequested() || IsHidden())
    return;
  if (State == 1) DrawLogo();
  // The countdown and start animation share the timer with the result, so a decided Result shuts
  // them out when OnResult restarts it.
  if (State == 4 && Result != 0 && Result != 1) {
    if (Elapsed < 15000 && NumberSprite) DrawCountdown();
    if (Elapsed > 15000 && Elapsed <= 19000 && StartSprite) DrawStart();
  }
  DrawIcon();
  DrawScoreBoard();
  if (MatchUpKind != -1) {
    // The match-up appears 10 seconds after its message and stays for 10. Setting the kind to -1
    // afterwards keeps a later timer restart from bringing it back.
    if (Elapsed > 10000 && Elapsed <= 20000) {
      if (MatchUpKind == 0)
        DrawMatchUp();
      else
        DrawNoOpponent();
    }
    if (Elapsed > 20000) MatchUpKind = -1;
  }
  DrawResult();
  if (Hover != 0 && State >= 1 && State <= 4) DrawIconTooltip();
}

void GtEvent::DrawLogo() {
  if (!LogoObject || LogoObject->IsVisible() == 0) return;
  LogoObject->Draw(ScreenRect, -1);
  LogoObject->SetPos(GetScreenWidth() / 2, 300);
}

void GtEvent::DrawIcon() {
  if (IsGtEventMap() || IsHidden() || State < 1 || !IconObject) return;
  if (State == 1) {
    // The icon stays away for the first second of state 1; HandleMouse and the tooltip apply the
    // same delay, so an undrawn icon does not react.
    if (Elapsed < 1000) return;
    IconObject->sprite = IconJoinSprite.get();
  } else if (State >= 2 && State <= 4) {
    IconObject->sprite = IconProgressSprite.get();
  } else if (State == 7) {
    // States 5 and 6 match no branch and keep the sprite set before.
    IconObject->sprite = IconFullSprite.get();
  }
  IconObject->Draw(ScreenRect, -1);
  // The place is worked out anew at each draw, so a change of screen or minimap width shows from
  // the following draw.
  IconObject->SetPos(GetScreenWidth() - 150 - GtMinimapBackgroundWidth(), 100);
}

void GtEvent::HandleMouse(uint32_t message) {
  if (IsHidden()) return;
  // A missing or hidden icon, the cash shop's map or one of these open dialogs stops both hovering
  // and clicking. As a null icon counts as blocked, the code past this test may use IconObject.
  const bool blocked = !IconObject || IconObject->IsVisible() == 0 || CurrentTheme() == 77 ||
                       GtDialogShown(kSystemMessageDialogId) ||
                       GtDialogShown(kAuctionBuyDialogId) || GtDialogShown(kAuctionSellDialogId) ||
                       GtDialogShown(kCashBuyDialogId);
  const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  auto hit = [&] {
    return IconObject && TestObjectBoxes(screen, IconObject.get(), static_cast<float>(MouseX),
                                         static_cast<float>(MouseY));
  };
  if (message == kGtMouseMove) {
    if (blocked) return;
    Hover = 0;
    if (IconObject->IsVisible() != 0 && hit()) Hover = 1;
    return;
  }
  if (message != kGtLeftDown) return;
  if (State == 1 && Elapsed < 1000) return;
  if (blocked || State < 1 || State > 4 || !hit()) return;
  // The join checks run in order and the first failure answers: already joined, wrong channel, no
  // party, not its leader. A player on another channel is thus asked to change before the party
  // matters.
  if (State == 1) {
    if (JoinResult == 1) return GtPlainBox(1010146);
    if (GetMyCharSelect().GetChannelIndex() != kGtEventChannel) {
      GetChannelChangePort().SetChannelChangeTarget(5);
      std::u16string question = FormatW(StringText(100035), 5);
      if (question.size() > 255) question.resize(255);
      ShowSystemMessage(question.c_str(), kMinimapChannelQuestion, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                        0xFFFFFFFFu);
      return;
    }
    if (GetPartyState().PartyActive() == 0) return GtPlainBox(1050033);
    if (!OwnCharacterLeadsParty()) return GtPlainBox(1050031);
    // This just asks; the request goes out from OnJoinQuestionOk.
    ShowSystemMessage(StringText(1065220), 71098, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    return;
  }
  // In states 2 to 4 a click asks the server for the status, unless the result window is already
  // open or the player is on the event map.
  if (!GtDialogShown(kLeagueBattleRecordDialogId) && !IsGtEventMap()) RequestStatus();
}

void GtEvent::OnJoinQuestionOk() {
  // The state may have moved on while the question was open, so it is tested again before sending.
  if (State != 1) return GtPlainBox(1065227);
  SendJoin(1);
}

void GtEvent::DrawIconTooltip() {
  if (IsGtEventMap() || Hover == 0 || (State == 1 && Elapsed < 1000) ||
      GtDialogShown(kSystemMessageDialogId) || !IconObject || IconObject->IsVisible() == 0)
    return;
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  // Slot 6 is for the tooltip alone; slot 0 is selected again at the end, so text drawn later does
  // not inherit this font.
  GtFontSlot(*text, 6);
  auto line = [&](const std::u16string& s, uint32_t colour) {
    std::u16string cut = s;
    if (cut.size() > 255) cut.resize(255);
    text->AddLine(cut, 0x10000, 1.0f, colour, true);
  };
  if (GetMyCharSelect().GetChannelIndex() != kGtEventChannel) {
    line(StringText(1065223), 0xFFFFFFFFu);
  } else {
    const CGUIDialog* window = FindDialog(kLeagueBattleRecordDialogId);
    const CGUIListControl* list =
        window != nullptr ? window->GetListControl(kLeagueBattleRecordList) : nullptr;
    // The result hint needs rows in the list, which OnResultBoard fills; in state 1 old rows are
    // ignored and the general line is shown.
    if (State != 1 && list != nullptr && list->GetRowCount() > 0)
      line(StringText(1065224), 0xFFFFFFFFu);
    else
      line(FormatW(StringText(1065223), LeagueValue1818), 0xFFFFFFFFu);
    // Only a party leader can join, so only a leader sees the join line: green while not yet
    // joined, white once accepted.
    if (GetPartyState().PartyActive() != 0 && State == 1 && OwnCharacterLeadsParty()) {
      if (JoinResult == 0) line(StringText(1065183), 0xFF00FF00u);
      if (JoinResult == 1) line(StringText(1065184), 0xFFFFFFFFu);
    }
  }
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
  GtFontSlot(*text, 0);
}

void GtEvent::DrawCountdown() {
  if (!IsGtEventMap() || Elapsed >= 15000) return;
  const int32_t cx = GetScreenWidth() / 2;
  const int32_t cy = GetScreenHeight() / 2;
  GtCentred(BackSprite.get(), 0, cx, cy - 100);
  GtCentred(TitleSprite.get(), 3, cx, cy - 140);
  // The first 5 seconds show the title alone, then the number falls once a second: at 7300, (7300
  // - 5000) / 1000 = 2 gives frame 7. Frame 0 fills the last second before 15000.
  if (Elapsed >= 5000)
    GtCentred(NumberSprite.get(), 9 - static_cast<int32_t>((Elapsed - 5000) / 1000), cx, cy - 70);
}

void GtEvent::DrawStart() {
  if (!IsGtEventMap()) return;
  // Draw calls this only past 15000, so the unsigned subtraction cannot wrap. Frames last 100 ms;
  // from 16600 on, frame 15 is held until Draw stops at 19000.
  int32_t frame = static_cast<int32_t>((Elapsed - 15000) / 100);
  if (frame > 15) {
    frame = 15;
    StartShown = 1;
  }
  GtCentred(StartSprite.get(), frame, GetScreenWidth() / 2, GetScreenHeight() / 2);
}

void GtEvent::DrawResult() {
  if (!IsGtEventMap() || (Result != 0 && Result != 1)) return;
  // Frames last 150 ms. Frame 8 is reached at 1200 ms and held until 3900 ms, where the count hits
  // 26 and the drawing ends.
  const int32_t frame = static_cast<int32_t>(Elapsed / 150);
  if (frame >= 26) return;
  GtCentred((Result == 1 ? WinSprite : LoseSprite).get(), std::min(frame, 8), GetScreenWidth() / 2,
            GetScreenHeight() / 2);
}

void GtEvent::DrawMatchUp() {
  const int32_t cx = GetScreenWidth() / 2;
  const int32_t cy = GetScreenHeight() / 2;
  GtCentred(BackSprite.get(), 0, cx, cy - 100);
  GtCentred(BackSprite.get(), 2, cx - 130, cy - 80);
  GtCentred(BackSprite.get(), 3, cx + 130, cy - 80);
  GtCentred(TitleSprite.get(), 0, cx, cy - 150);
  GtCentred(TitleSprite.get(), 1, cx, cy - 80);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  GtFontSlot(*text, 0);
  auto name = [&](size_t i, int32_t x, int32_t y) {
    text->DrawText(x, y, MatchUpNames[i], 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
  };
  // Left and right show one pair each, with the odd-numbered name 30 pixels above the even one.
  name(1, cx - 130, cy - 100);
  name(0, cx - 130, cy - 70);
  name(3, cx + 130, cy - 100);
  name(2, cx + 130, cy - 70);
  text->Flush();
}

void GtEvent::DrawNoOpponent() {
  const int32_t cx = GetScreenWidth() / 2;
  const int32_t cy = GetScreenHeight() / 2;
  GtCentred(BackSprite.get(), 0, cx, cy - 100);
  GtCentred(BackSprite.get(), 1, cx, cy - 70);
  GtCentred(TitleSprite.get(), 2, cx, cy - 150);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  GtFontSlot(*text, 0);
  text->DrawTextEx(cx, cy - 90, 300.0f, 17.0f, StringText(1065239), 0x11001, 1.1f, 0xFFFFFFFFu,
                   true, false, false);
  text->Flush();
}

void GtEvent::DrawScoreBoard() {
  if (Running == 0 || !IsGtEventMap()) return;
  const int32_t w = GetScreenWidth();
  const int32_t cx = w / 2;
  // A negative time would give frames below the digit 0 at frame 23. With 245 seconds the three
  // digits use frames 25, 27 and 28.
  const int32_t t = std::max(RemainingSeconds, 0);
  jSprite* score = ScoreSprite.get();
  GtTopLeft(score, 0, w / 3 - 30, 0, 0xB4FFFFFFu);
  GtTopLeft(score, 2, cx - 10, 5);
  GtTopLeft(score, 1, cx - 27, 32, 0xB4FFFFFFu);
  GtTopLeft(score, 23 + t / 100, cx - 17, 34);
  GtTopLeft(score, 23 + (t / 10) % 10, cx - 1, 34);
  GtTopLeft(score, 23 + t % 10, cx + 15, 34);
  const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  // Without an own player the clock is still drawn, but the side marker and both scores are left
  // out.
  if (own == nullptr) return;
  if (own->m_nMapRole == SideA)
    GtCentred(BoardSprite.get(), 7, cx - 125, 73);
  else if (own->m_nMapRole == SideB)
    GtCentred(BoardSprite.get(), 8, cx + 130, 73);
  constexpr int32_t kPlaces[6] = {0, 1, 10, 100, 1000, 10000};
  auto digits = [&](int32_t side, float scale, uint32_t colour) {
    // Draws six digits from the units leftwards, 25 pixels apart, so 42 reads 000042. Side 0 takes
    // its digits from frames 3 to 12, side 1 from 13 to 22.
    for (int32_t i = 0; i < 6; ++i) {
      const int32_t d = GetScoreDigit(kPlaces[i], side);
      if (side == 0)
        GtCentred(score, d + 3, cx - 35 - 25 * i, 30, scale, colour);
      else
        GtCentred(score, d + 13, cx + 180 - 25 * i, 30, scale, colour);
    }
  };
  // A changed score is drawn faint and large under the steady digits, shrinking by 0.02 a draw
  // from 1.6 to below 1.0, about thirty draws. Then the scale is rewound and the shown score
  // catches up, which ends the pop. Both layers draw the actual score; the shown one merely tells
  // whether a pop is due.
  auto pop = [&](int32_t side, float& scale, int32_t& shown, int32_t actual) {
    if (shown != actual) {
      if (scale >= 1.0f) scale -= 0.02f;
      digits(side, scale, 0x64FFFFFFu);
      if (scale < 1.0f) {
        scale = 1.6f;
        shown = actual;
      }
    }
    digits(side, 0.8f, 0xFFFFFFFFu);
  };
  pop(0, PopScaleA, ShownScoreA, ScoreA);
  pop(1, PopScaleB, ShownScoreB, ScoreB);
}

void GtEvent::OnResultBoard(const uint8_t* message, size_t size) {
  if (size < 12 + kGtBoardRecords * kGtBoardRecordBytes) return;
  CGUIDialog* window = FindDialog(kLeagueBattleRecordDialogId);
  CGUIListControl* list =
      window != nullptr ? window->GetListControl(kLeagueBattleRecordList) : nullptr;
  // Cleared before the empty-board test, so an empty answer does not leave an earlier battle's
  // rows behind.
  if (list != nullptr) list->RemoveAllRows();
  auto record = [&](size_t i) { return message + 12 + kGtBoardRecordBytes * i; };
  // The number sits in the last 4 bytes of the record, 172 to 175.
  auto number = [&](size_t i) { return static_cast<int32_t>(GetLe32(record(i) + 172)); };
  // The first record of both sides having number 0 counts as an empty board, and a notice replaces
  // the window.
  if (number(0) == 0 && number(1) == 0) return GtPlainBox(1065225);
  if (list == nullptr) return;
  for (size_t r = 0; r < kGtBoardRecords / 2; ++r) {
    // Records alternate between the sides: row 3 takes record 6 for columns 0 to 2 and record 7
    // for columns 3 to 5.
    const size_t left = 2 * r;
    const size_t right = left + 1;
    list->AddRow(GtBoardNumber(number(left)), 0xFFFFFFFFu, 0, 1);
    // AddRow fills column 0 and the new row is taken as the last one, so its index is read before
    // the other cells are set.
    const auto row = static_cast<int32_t>(list->GetRowCount() - 1);
    list->SetCellText(row, 1, GtBoardName(record(left) + 149));
    list->SetCellText(row, 2, GtBoardName(record(left) + 9));
    list->SetCellText(row, 3, GtBoardNumber(number(right)));
    list->SetCellText(row, 4, GtBoardName(record(right) + 149));
    list->SetCellText(row, 5, GtBoardName(record(right) + 9));
  }
  list->visible = 1;
  list->UpdateRects();
  // The list was found through the window, so a non-null list means the window is there too.
  if (list->GetRowCount() > 0)
    window->SetVisible(1);
  else
    GtPlainBox(1065225);
}

}  // namespace vaelmoor
