/*
 * Runs the client's side of a two-player board game from three kinds of records: seat states, seat
 * titles and game messages. A game message is split by its code into invitation, answer, chat,
 * move, pass or leaving, and its handler updates the shared game object, the window and the
 * players' seat fields. The partner's id in the stage state ties the steps together: an invitation
 * sets it, replies are addressed by it, and refusal or leaving puts it back to -1. The board must
 * exist before moves count, which is why starting the game comes with opening the window.
 */
#include "features/field_handlers/omok_messages.h"

#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "device/sound_front_ends.h"
#include "features/features_state.h"
#include "features/minigame/omok_game.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_gates.h"
#include "gamedata/word_filter.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "stage/chat_history.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/events/minigame_room_buttons.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOmokWindow = kOmokDialogId;
constexpr uint32_t kOmokChatList = kOmokChatLines;
constexpr uint32_t kOmokChatEdit = kOmokChatInput;
constexpr uint32_t kInviteQuestionButton = 29221;
constexpr int32_t kInviteQuestionKind = 29220;
constexpr int32_t kPlainBox = kPlainNoticeKind;
constexpr uint32_t kGreenLine = 0xFF00C800u;
constexpr uint32_t kWhiteLine = 0xFFFFFFFFu;
// Frames given to the invite countdown when the question is shown.
constexpr int32_t kInviteFrames = 2400;
// Move timer value set again after each accepted move and each pass.
constexpr uint32_t kTurnFrames = 1200;
constexpr int32_t kBoardCells = 19;
constexpr int32_t kChatWrapWidth = 180;
// Byte lengths bound the reading of a field in the record; the unit lengths below them cut the
// converted text.
constexpr size_t kTitleBytes = 50;
constexpr size_t kChatBytes = 200;
constexpr size_t kOwnTitleUnits = 50;
constexpr size_t kOtherTitleUnits = 256;
constexpr size_t kFormattedUnits = 63;
constexpr size_t kChatLineUnits = 127;

// Values of the code at 20 in a game message. The game codes are compared after taking the
// remainder by 1000, while 333 is tested on the raw value before that.
enum OmokCode : int32_t {
  kInvite = 1,
  kAccept = 2,
  kRefuse = 3,
  kStartConfirmed = 4,
  kNewGame = 5,
  kChat = 6,
  kUnavailable = 7,
  kMove = 10,
  kPass = 11,
  kLeave = 333,
  kPartnerLeft = 444,
  kPartnerQuit = 445,
};

int32_t I32(const uint8_t* m, size_t at) {
  return static_cast<int32_t>(GetLe32(m + at));
}

// The length is bounded by the field, because a text that fills it has no closing zero.
std::u16string FieldText(const uint8_t* field, size_t bytes) {
  const auto* start = reinterpret_cast<const char*>(field);
  return MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, bytes)));
}

// A missing string becomes an empty one, so callers can format or show it without a test.
std::u16string Text(int32_t id) {
  const char16_t* text = StringText(id);
  return text != nullptr ? std::u16string(text) : std::u16string();
}

// Puts the name into the string and cuts the result to 63 units.
std::u16string Formatted(int32_t id, const std::u16string& name) {
  std::u16string text = FormatW(Text(id), name);
  if (text.size() > kFormattedUnits) text.resize(kFormattedUnits);
  return text;
}

void Box(int32_t text, int32_t kind = kPlainBox) {
  ShowSystemMessage(Text(text).c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

jObject_MyPlayer* OmokOwnPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

jObject_Player* PlayerById(int32_t id) {
  return g_pProject != nullptr ? g_pProject->FindPlayerById(id) : nullptr;
}

std::u16string NameOf(const jObject_Player* player) {
  return player != nullptr ? std::u16string(player->name.c_str()) : std::u16string();
}

// Shared by the own and the other players, whose types differ but have the same seat fields.
// Seating also stops the movement and starts action 19.
template <typename Player>
void Seat(Player& player, int8_t side, uint8_t seated) {
  player.m_omokSeatB = side;
  player.m_omokFlag = seated;
  player.moveSpeed = 0.0f;
  player.SetAction(19);
}

// Codes 110 and 111 seat the player on side 1 or 2 with the flag set, and 112 puts it on side 1
// with the flag at 0. Any other code takes the player out of the game state. OnMove later reads
// the same flag to tell which winner is the opponent.
template <typename Player>
void ApplySeatCode(Player& player, int32_t code) {
  if (code == 110) return Seat(player, 1, 1);
  if (code == 111) return Seat(player, 2, 1);
  if (code == 112) return Seat(player, 1, 0);
  player.ResetOmokState();
}

// Null when the window or its list does not exist, so each caller tests it.
CGUIListBox* ChatList() {
  CGUIDialog* window = FindDialog(kOmokWindow);
  return window != nullptr
             ? static_cast<CGUIListBox*>(window->GetControl(kOmokChatList, kGuiListBox))
             : nullptr;
}

void ScrollChatToEnd() {
  if (CGUIListBox* list = ChatList()) {
    list->UpdateRects();
    list->scrollBar.ScrollToEnd();
  }
}

void AddChatLine(const std::u16string& line, uint32_t colour) {
  AddDialogListLine(kOmokWindow, kOmokChatList, line.c_str(), colour);
  ScrollChatToEnd();
}

// Sends the separate reply message 398. The codes used here are 0 for a game the opponent won, 2
// for a full board or a partner who left during play, and 3 for a partner who quit.
void SendReply(int32_t addressee, int16_t code) {
  const FieldMsg398 m = BuildFieldMsg398(addressee, static_cast<uint16_t>(code));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg398::kSize));
}

// -1 means that no partner is known; the answer then goes to the sender of the message at hand.
int32_t PartnerOr(int32_t sender) {
  const int32_t partner = GetStageState().OmokPartnerId;
  return partner != -1 ? partner : sender;
}

// Sends a game message whose three further values are all filled with -1.
void SendGameMessage(int32_t receiver, int32_t code) {
  SendOmokMessage(receiver, static_cast<uint32_t>(code), {-1, -1, -1});
}

// Codes 2 and 4: the window shows with the focus in its edit box and a fresh chat list.
void OpenOmokWindow() {
  CloseTopDialogs();
  CGUIDialog* window = FindDialog(kOmokWindow);
  if (window == nullptr) return;
  window->SetVisible(1);
  // The dialog on top so far loses the focus before this window takes it; the window itself is
  // skipped if it is already the top one.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != window) top->OnFocusOut();
  // Moves the window to the end of the manager's list by taking it out and adding it again.
  if (int32_t at = GUIManager.dialogList.IndexOf(window); at >= 0) {
    GUIManager.dialogList.Remove(at);
    GUIManager.dialogList.Add(window);
  }
  window->OnFocusIn();
  if (CGUIIMEEditBox* edit = window->GetIMEEditBox(kOmokChatEdit)) window->RequestFocus(edit);
  if (CGUIListBox* list = ChatList()) list->RemoveAllItems();
  AddChatLine(Text(1030064), kGreenLine);
}

// Hides the window, then drops its focus, its non-fixed controls and the chat lines, so the next
// game does not begin with old ones.
void HideOmokWindow() {
  CGUIDialog* window = FindDialog(kOmokWindow);
  if (window == nullptr) return;
  window->SetVisible(0);
  CGUIDialog::ClearFocus();
  window->RemoveNonFixedControls();
  if (CGUIListBox* list = ChatList()) {
    list->RemoveAllItems();
    list->UpdateRects();
  }
}

bool OmokWindowShown() {
  const CGUIDialog* window = FindDialog(kOmokWindow);
  return window != nullptr && window->visible != 0;
}

// A line with a filtered word, or one that comes while the window is hidden, is dropped whole, and
// its kind has no effect either.
void OnChat(const uint8_t* m, const jObject_Player& sender) {
  const auto* raw = reinterpret_cast<const char*>(m + 56);
  const std::string narrow(raw, strnlen(raw, kChatBytes));
  if (FindFilteredWord(narrow.c_str()) != 0 || !OmokWindowShown()) return;
  const std::u16string text = MultiByteToWide(ClientCodePage, narrow);
  const int32_t kind = I32(m, 32);
  // Kind 1 and above shows the bare text; 0 or less puts the sender's name before it, as in "name
  // : text". The cut to 127 units counts the name too.
  std::u16string line = kind >= 1 ? text : FormatW(u"%s : %s", NameOf(&sender), text);
  if (line.size() > kChatLineUnits) line.resize(kChatLineUnits);
  // Kind 1 is the opponent's word that it leaves after this game: the game closes at the end of
  // its result instead of asking about the next one.
  if (kind == 1) GetOmokGame().leaveAfterGame = 1;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  // Without a renderer the line cannot be measured, so it is added unwrapped.
  if (renderer == nullptr) return AddChatLine(line, kWhiteLine);
  int32_t start = 0;
  // Each round takes as much text as fits 180 wide and goes on from the index the renderer
  // returns.
  while (start < static_cast<int32_t>(line.size())) {
    std::u16string piece;
    const int32_t next = renderer->NextWrappedLine(line, piece, kChatWrapWidth, start, 1.0f, false);
    // A piece that consumes nothing ends the wrap rather than looping.
    if (next <= start) break;
    AddChatLine(piece, kWhiteLine);
    start = next;
  }
}

// Places the stone sent by the partner and then judges the game: lost, drawn or going on. Without
// a board the move is ignored.
void OnMove(const uint8_t* m, int32_t sender, const jObject_Player& player,
            const jObject_MyPlayer& own) {
  OmokGame& game = GetOmokGame();
  if (game.Board() == nullptr) return;
  const int32_t x = I32(m, 24);
  const int32_t y = I32(m, 28);
  // A move off the 19 x 19 board is refused before it reaches the board.
  if (x < 0 || x >= kBoardCells || y < 0 || y >= kBoardCells) return;
  game.PlaceStone(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
  game.record.lastMoveColumn = x;
  game.record.lastMoveRow = y;
  const uint32_t winner = game.GetWinner();
  // With the own flag at 0 the opponent is winner 2, with the flag at 1 it is winner 1. A winner
  // on the own side leads to no line and no reply here.
  const bool opponentWon =
      (winner == 2 && own.m_omokFlag == 0) || (winner == 1 && own.m_omokFlag == 1);
  if (opponentWon) {
    game.SetTimerMode(3);
    AddChatLine(Formatted(1030008, NameOf(&player)), kGreenLine);
    PlaySound2D(45, "sound/PET_Effect/LM0103.wav", 0, 0);
    // Winner 1 is reported only while a partner is known; for winner 2 the sender stands in for an
    // unknown partner.
    if (winner == 2 || GetStageState().OmokPartnerId != -1) SendReply(PartnerOr(sender), 0);
  } else if (winner == 0 && game.IsBoardFull()) {
    game.SetTimerMode(3);
    AddDialogListLine(kOmokWindow, kOmokChatList, Text(1030016).c_str(), kGreenLine);
    if (game.record.figure < 20)
      AddDialogListLine(kOmokWindow, kOmokChatList, Text(1030017).c_str(), kGreenLine);
    ScrollChatToEnd();
    PlaySound2D(500, "sound/ETC/omok_draw.wav", 0, 0);
    SendReply(PartnerOr(sender), 2);
  }
  // The stone's sound is chosen by the mover's flag and is left out when the move ended the game.
  if (winner == 0 && !game.IsBoardFull()) {
    if (player.m_omokFlag == 1)
      PlaySound2D(43, "sound/PET_Effect/LM0101.wav", 0, 0);
    else
      PlaySound2D(46, "sound/PET_Effect/LM0201.wav", 0, 0);
  }
  // Reached by each move that was placed, also the last one of a game.
  game.record.moveTimer = kTurnFrames;
  PlaySound2D(501, "sound/ETC/omok_turn.wav", 0, 0);
}

// Handles both ways of losing the partner. The replies go out first, while the partner's id is
// still set; the game is reset and the id cleared afterwards.
void OnPartnerGone(int32_t code, int32_t sender, jObject_MyPlayer& own) {
  OmokGame& game = GetOmokGame();
  StageState& stage = GetStageState();
  if (code == kPartnerQuit) SendReply(PartnerOr(sender), 3);
  // A player with the flag at 1 keeps a seat and can be invited again; one with the flag at 0
  // leaves the seat state altogether.
  if (own.m_omokFlag == 1) {
    own.m_omokSeatA = 1;
    own.m_omokSeatB = 1;
  } else {
    own.ResetOmokState();
  }
  HideOmokWindow();
  const auto notice = [&game] {
    if (game.record.figure < 20) MainNoticeLines.AddLine(Text(1065071), 0, 250, 0, 1600);
  };
  if (code == kPartnerLeft) {
    // A leaving partner is answered and announced only if the game was being played and no phase
    // ticks had run. Otherwise the window closes and the game resets without a message box.
    if (game.record.timerMode == OmokGame::kPlaying && game.phaseTicks == 0) {
      SendReply(PartnerOr(sender), 2);
      notice();
      Box(1030048);
    }
    game.ResetOmokGame();
    stage.OmokPartnerId = -1;
    return;
  }
  game.ResetOmokGame();
  // The partner's seat is cleared here, before the id needed to find that player is set to -1.
  if (jObject_Player* partner = PlayerById(stage.OmokPartnerId)) partner->ResetOmokState();
  stage.OmokPartnerId = -1;
  notice();
  Box(1030019);
}

}  // namespace

// The character id is at 12 and the seat code at 16. A record with the own id never reaches the
// lookup of the other players, even if the own player object is absent.
void OnOmokSeatState(const uint8_t* record) {
  const int32_t id = I32(record, 12);
  const int32_t code = I32(record, 16);
  if (id == MyCharacterId) {
    if (jObject_MyPlayer* own = OmokOwnPlayer()) ApplySeatCode(*own, code);
    return;
  }
  if (jObject_Player* player = PlayerById(id)) ApplySeatCode(*player, code);
}

// The seat is a signed byte at 16, the id is at 20 and the title takes 50 bytes from 32. Whoever
// takes a titled seat is put on side 1 with the flag set, as seat code 110 does. For the own
// character the object must also be in use.
void OnOmokSeatTitle(const uint8_t* record) {
  const int32_t id = I32(record, 20);
  const auto seat = static_cast<int8_t>(record[16]);
  std::u16string title = FieldText(record + 32, kTitleBytes);
  if (id == MyCharacterId) {
    jObject_MyPlayer* own = OmokOwnPlayer();
    if (own == nullptr || own->inUse == 0) return;
    if (title.size() > kOwnTitleUnits) title.resize(kOwnTitleUnits);
    own->m_omokSeatA = seat;
    own->m_omokName.Assign(title);
    Seat(*own, 1, 1);
    return;
  }
  jObject_Player* player = PlayerById(id);
  if (player == nullptr) return;
  if (title.size() > kOtherTitleUnits) title.resize(kOtherTitleUnits);
  player->m_omokSeatA = seat;
  player->m_omokName.Assign(title);
  Seat(*player, 1, 1);
}

void OnOmokMessage(const uint8_t* record) {
  jObject_MyPlayer* own = OmokOwnPlayer();
  if (own == nullptr) return;
  const int32_t sender = I32(record, 12);
  const int32_t receiver = I32(record, 16);
  const int32_t raw = I32(record, 20);
  StageState& stage = GetStageState();
  // Leaving comes before the checks of sender and receiver, so it works whoever the message names.
  // It clears the own seat, title and game, then sends code 444 to receiver -1.
  if (raw == kLeave) {
    if (OmokWindowShown()) FindDialog(kOmokWindow)->SetVisible(0);
    own->m_omokSeatA = -1;
    own->m_omokSeatB = -1;
    own->m_omokFlag = 0;
    own->m_omokName.Clear();
    own->moveSpeed = 0.0f;
    own->SetAction(0);
    GetOmokGame().ResetOmokGame();
    SendGameMessage(-1, kPartnerLeft);
    return;
  }
  // Raw values from 1 to 1000 pass. 1000 itself has the remainder 0 and ends in the default case,
  // like 8 or 9.
  if (raw < 1 || raw > 1000) return;
  const jObject_Player* player = PlayerById(sender);
  // The sender must be a player known to the project, and the message must be meant for the own
  // character.
  if (player == nullptr || receiver != MyCharacterId) return;
  const int32_t code = raw % 1000;
  OmokGame& game = GetOmokGame();
  switch (code) {
    case kInvite:
      // An invitation counts only for a seated player with the flag set, no open game window and
      // no question still showing. Otherwise it is ignored without a reply, and the partner's id
      // stays as it was.
      if (own->m_omokSeatA == -1 || own->m_omokSeatB == -1 || own->m_omokFlag == 0 ||
          OmokWindowShown() || SystemMessageDialog.GetControlById(kInviteQuestionButton) != nullptr)
        return;
      stage.OmokPartnerId = sender;
      ShowSystemMessage(Formatted(1030004, NameOf(player)).c_str(), kInviteQuestionKind, 1, 0, 0, 0,
                        0, 8.0f, 53.0f, 0xFFFFFFFFu);
      GetFeaturesState().OmokInviteCountdown = kInviteFrames;
      return;
    case kAccept:
      // The two values after the code must match the current theme and stage. If they do, the game
      // starts here and code 4 lets the other side start too; if not, the partner is forgotten and
      // code 7 is sent.
      if (I32(record, 24) == stage.CurrentTheme && I32(record, 28) == stage.CurrentStage) {
        OpenOmokWindow();
        game.Start(1);
        own->m_omokSeatA = 1;
        own->m_omokSeatB = 1;
        own->SetAction(19);
        own->moveSpeed = 0.0f;
        SendGameMessage(sender, kStartConfirmed);
      } else {
        Box(1010093);
        stage.OmokPartnerId = -1;
        SendGameMessage(sender, kUnavailable);
      }
      return;
    case kRefuse:
      Box(1010096);
      stage.OmokPartnerId = -1;
      return;
    case kStartConfirmed:
      OpenOmokWindow();
      game.Start(1);
      return;
    case kNewGame:
      // A new game reuses the existing board: it is emptied and gets its rules again. The timer is
      // reset and set to mode 1 even without a board.
      if (game.Board() != nullptr) {
        game.ClearBoard();
        // The stone kinds as the game's start sets them.
        game.SetSide2Rules(1, 1);
        game.SetSide1Rules(0, 1);
      }
      game.ResetTimer();
      game.SetTimerMode(1);
      return;
    case kChat:
      return OnChat(record, *player);
    case kUnavailable:
      Box(1010093);
      stage.OmokPartnerId = -1;
      return;
    case kMove:
      return OnMove(record, sender, *player, *own);
    case kPass:
      // A pass needs the board to change the turn, but the turn sound plays in any case.
      if (game.Board() != nullptr) {
        game.PassTurn();
        game.record.moveTimer = kTurnFrames;
      }
      PlaySound2D(501, "sound/ETC/omok_turn.wav", 0, 0);
      return;
    case kPartnerLeft:
    case kPartnerQuit:
      return OnPartnerGone(code, sender, *own);
    default:
      return;
  }
}

}  // namespace vaelmoor
