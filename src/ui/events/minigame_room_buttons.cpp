/*
 * Creates a game room from the room dialog and ends an omok game by resigning or leaving. The
 * dialog's caption decides which message a new room uses and which checks apply. Both ways out of
 * a game read the opponent first, then clear the own seat, close the window and reset the game
 * record; a resignation in play is announced before that. The own seated flag outlives the seat
 * reset, because it decides afterwards whether the opponent's player object is reset too.
 */
#include "ui/events/minigame_room_buttons.h"

#include "core/code_page_fonts.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/omok_game_port.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/word_filter.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/events/case_helpers.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOmokWindow = kOmokDialogId;
constexpr uint32_t kRoomDialog = kMiniGameRoomDialogId;
constexpr int32_t kTitleUnits = 50;
constexpr size_t kTitleBytes = 50;
constexpr size_t kLineBytes = 200;
constexpr int32_t kResignWrapWidth = 180;
constexpr uint32_t kResignCommand = 6;
constexpr uint32_t kLeaveCommand = 444;
constexpr int32_t kWorldPlayers = 250;
constexpr uint32_t kOmokLineWhite = 0xFFFFFFFFu;

jObject_MyPlayer* RoomLocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// The seat bytes, the seat name and the standing motion; the seated flag stays for the
// opponent's test.
void ResetOwnOmokSeat() {
  jObject_MyPlayer* player = RoomLocalPlayer();
  if (player == nullptr) return;
  // OnMiniGameEntry takes -1 in both fields as not being in a room; any other value in either one
  // blocks a new choice.
  player->m_omokSeatA = -1;
  player->m_omokSeatB = -1;
  player->m_omokName.Clear();
  player->SetAction(0);
}

void CloseOmokWindowOfRoom() {
  CGUIDialog* d = FindDialog(kOmokWindow);
  if (d == nullptr) return;
  d->SetVisible(0);
  CGUIDialog::ClearFocus();
  d->RemoveNonFixedControls();
}

// The opponent among the world's player slots; null when not on the map.
jObject_Player* FindOmokOpponent(int32_t id) {
  // A negative id is turned away before any slot is compared.
  if (g_pProject == nullptr || id < 0) return nullptr;
  for (int32_t i = 0; i < kWorldPlayers; ++i) {
    jObject_Player* p = g_pProject->GetPlayer(i);
    // The id counts only for a slot in use, so one left in a free slot cannot match.
    if (p != nullptr && p->inUse != 0 && p->serverId == id) return p;
  }
  return nullptr;
}

bool OwnOmokSeated() {
  const jObject_MyPlayer* player = RoomLocalPlayer();
  return player != nullptr && player->m_omokFlag == 1;
}

void AddOmokResignLine(const std::u16string& line) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  // Wrapping needs the renderer to measure the text, so without one the whole line goes in as a
  // single entry.
  if (renderer == nullptr) {
    AddDialogListLine(kOmokWindow, kOmokChatLines, line.c_str(), kOmokLineWhite);
    return;
  }
  int32_t start = 0;
  // NextWrappedLine returns where the next piece starts. If a line of 40 units breaks at 25, the
  // starts are 0 and 25, and the returned 40 ends the loop after two entries.
  while (start < static_cast<int32_t>(line.size())) {
    std::u16string piece;
    const int32_t next =
        renderer->NextWrappedLine(line, piece, kResignWrapWidth, start, 1.0f, false);
    // A piece that consumes nothing ends the wrap rather than looping.
    if (next <= start) break;
    AddDialogListLine(kOmokWindow, kOmokChatLines, piece.c_str(), kOmokLineWhite);
    start = next;
  }
}

std::u16string RoomEditText(uint32_t dialog, uint32_t id, int32_t units) {
  CGUIDialog* d = FindDialog(dialog);
  const CGUIIMEEditBox* edit = d != nullptr ? d->GetIMEEditBox(id) : nullptr;
  return edit != nullptr ? edit->buffer.text.substr(0, static_cast<size_t>(units)) : u"";
}

std::u16string RoomStaticText(uint32_t dialog, uint32_t id) {
  CGUIDialog* d = FindDialog(dialog);
  const CGUIStatic* s = d != nullptr ? d->GetStatic(id) : nullptr;
  return s != nullptr ? std::u16string(s->text) : u"";
}

// Both titles are taken by value so that the folding works on copies. Only A to Z are lowered:
// ROOM equals room, while letters outside ASCII must match exactly.
bool SameRoomTitle(std::u16string a, std::u16string b) {
  auto lower = [](std::u16string& t) {
    for (char16_t& c : t)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  };
  lower(a);
  lower(b);
  return a == b;
}

int32_t RoomTruncated(double v) {
  return static_cast<int32_t>(v);
}

}  // namespace

void SendOmokMessage(int32_t gameId, uint32_t command, const int32_t (&rest)[3],
                     const std::u16string& line) {
  FieldMsg396 m = BuildFieldMsg396(static_cast<uint32_t>(MyCharacterId), gameId, command);
  for (size_t i = 0; i < 3; ++i) m.SetArgument(i, rest[i]);
  // An empty line leaves the 200 bytes of the field as the builder made them.
  if (!line.empty()) PutCodePageField(m.data() + 56, kLineBytes, ClientCodePage, line);
  GetFieldServer().SendPacket(m.data(), FieldMsg396::kSize);
}

void OnMinigameMakeButton() {
  const std::u16string title = RoomEditText(kRoomDialog, kMiniGameRoomTitleEdit, kTitleUnits);
  if (SameRoomTitle(title, StringText(810001))) {
    ShowTextBox(810001);
    return;
  }
  if (ContainsFilteredWord(title.c_str()) != 0) {
    AddTextNotice(1043030, 255, 0, 0, 1600);
    return;
  }
  if (!IsListedMapPair()) {
    AddTextNotice(1030022, 255, 0, 0, 1600);
    return;
  }
  const std::u16string caption = RoomStaticText(kRoomDialog, kMiniGameRoomCaption);
  jObject_MyPlayer* player = RoomLocalPlayer();
  // The caption is the sign of the wanted room: 1030054 leads to message 395, 1016094 to message
  // 546 with kind 1 and 1030074 to message 546 with kind 2. Any other text ends the handler
  // without a message or a notice.
  if (caption == StringText(1030054)) {
    if (!CanUseItemNow()) return;
    auto m = NewUnnumberedFieldMessage<FieldMsg395>();
    m.SetRoomKind(1).SetGameId(-1).SetCharacterId(static_cast<uint32_t>(MyCharacterId));
    // Here a missing player only leaves the position unset, while the path for message 546 refuses
    // without one.
    if (player != nullptr) {
      m.SetPositionX(static_cast<uint32_t>(RoomTruncated(player->GetX())));
      m.SetPositionY(static_cast<uint32_t>(RoomTruncated(player->GetY())));
    }
    PutCodePageField(m.data() + 32, kTitleBytes, ClientCodePage, title);
    GetFieldServer().SendPacket(m.data(), FieldMsg395::kSize);
    return;
  }
  const bool first = caption == StringText(1016094);
  if (!first && caption != StringText(1030074)) return;
  const bool transformed =
      g_pMyInfoState != nullptr && g_pMyInfoState->Character().transformer != 0;
  // The null test has to come first, as m_busy and later the position are read through the
  // pointer.
  if (player == nullptr || player->m_busy > 0 || transformed) {
    AddTextNotice(1020007, 255, 0, 0, 1000);
    return;
  }
  FieldMsg546 m =
      BuildFieldMsg546(first ? 1 : 2, static_cast<uint32_t>(RoomTruncated(player->GetX())),
                       static_cast<uint32_t>(RoomTruncated(player->GetY())));
  PutCodePageField(m.TitleBytes().data(), kTitleBytes, ClientCodePage, title);
  GetFieldServer().SendPacket(m.data(), FieldMsg546::kSize);
}

void OnOmokResignButton() {
  OmokGamePort& omok = GetOmokGamePort();
  // Read before the resets, since the opponent's seat and the closing message still need it after
  // them.
  const int32_t opponent = GetStageState().OmokOpponentId;
  // Outside phase 2 neither the line nor command 6 goes out, and the button only takes the game
  // down.
  if (omok.Phase() == 2) {
    omok.SetResignFlag();
    const jObject_MyPlayer* player = RoomLocalPlayer();
    const std::u16string name = player != nullptr ? std::u16string(player->name.view()) : u"";
    const std::u16string line = FormatW(StringText(1030007), name);
    AddOmokResignLine(line);
    SendOmokMessage(opponent, kResignCommand, {-1, -1, 1}, line);
  }
  ResetOwnOmokSeat();
  CloseOmokWindowOfRoom();
  omok.ResetRecord();
  if (OwnOmokSeated()) {
    if (jObject_Player* other = FindOmokOpponent(opponent)) {
      // With the opponent's object found the handler ends here, so neither command 444 nor the
      // clearing of the game id follows.
      other->ResetOmokState();
      return;
    }
  }
  SendOmokMessage(opponent, kLeaveCommand, {-1, -1, -1});
  omok.SetGameId(-1);
}

void OnOmokLeaveButton() {
  OmokGamePort& omok = GetOmokGamePort();
  const int32_t opponent = GetStageState().OmokOpponentId;
  ResetOwnOmokSeat();
  CloseOmokWindowOfRoom();
  omok.ResetRecord();
  // Unlike a resignation, leaving goes on to command 444 and the cleared game id whether or not
  // the opponent is found.
  if (OwnOmokSeated())
    if (jObject_Player* other = FindOmokOpponent(opponent)) other->ResetOmokState();
  SendOmokMessage(opponent, kLeaveCommand, {-1, -1, -1});
  omok.SetGameId(-1);
}

}  // namespace vaelmoor
