// The Enter step of the chat box and of the other edit boxes that send what was typed.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "field/field_chat_message.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/trade_port.h"
#include "gamedata/word_filter.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/edit_text_buffer.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/ime_input_state.h"
#include "gui/kb_quiz_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/notice_lines.h"
#include "gui/qwkeeper_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "scripting/kb_quiz_port.h"
#include "stage/chat_history.h"
#include "stage/chat_line.h"
#include "stage/edit_box_key_down.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/slash_command_port.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr size_t kChatCharacters = 100;
// Counts bytes, unlike the limit above. A line of 100 three-byte UTF-8 characters is cut to 66 of
// them, 198 bytes, because a character is not split.
constexpr size_t kLineBytes = 199;
constexpr size_t kNameBytes = 19;
constexpr int32_t kOmokBytes = 256;
constexpr int32_t kOmokWrapWidth = 180;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr char16_t kRoomStayLine[] = u"/\uBE60\uC5FC";

// Writes no terminator and checks no bounds; the caller must have limited the bytes to the space
// at the target.
void Put(uint8_t* at, const std::string& bytes) {
  std::memcpy(at, bytes.data(), bytes.size());
}

uint32_t InputCodePage() {
  return IMEInputState.codePage != 0 ? IMEInputState.codePage : ServiceCodePage();
}

// Returns a copy, so a caller can go on using the line after the buffer is cleared.
std::u16string ActiveText() {
  return ActiveEditBuffer != nullptr ? ActiveEditBuffer->text : std::u16string();
}

// Empties the typed line: the active box's text, the composition and the box's view.
void ClearLine(CGUIIMEEditBox& box) {
  if (ActiveEditBuffer != nullptr) ActiveEditBuffer->Clear();
  IMEInputState.ClearComposition();
  box.firstVisible = 0;
}

// The start the trade, room, omok and keeper chats share: false when there is nothing to send.
bool TypedLinePresent() {
  // An unfinished composition is dropped, not sent, even when the line then proves empty.
  if (!IMEInputState.composition.empty()) IMEInputState.ClearComposition();
  return ActiveEditBuffer != nullptr && ActiveEditBuffer->GetLength() > 0;
}

bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  // Folds A to Z only, so 'Q' (81) becomes 'q' (113); other characters must match exactly.
  auto lower = [](char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
  };
  // The size test comes first because std::equal here reads as many characters from b as a holds.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

// Field chat 23 of the trade (kind 4) and keeper game (kind 5) windows.
void SendWindowChat(CGUIIMEEditBox& box, uint32_t kind) {
  const std::string utf8 = NarrowWithin(kCodePageUtf8, ActiveText(), kLineBytes);
  if (utf8.empty()) return;
  // The two texts use different encodings: the name the client code page, the line UTF-8.
  auto m = NewFieldChatMessage(kind, NarrowWithin(ClientCodePage, OwnChatName(), kNameBytes), utf8);
  GetFieldServer().SendMsg23(m.data());
  ClearLine(box);
}

void TradeChat(CGUIIMEEditBox& box) {
  // No trade: not even the composition is touched.
  if (GetTradePort().TradePartnerIndex() < 0) return;
  if (!TypedLinePresent()) return;
  SendWindowChat(box, 4);
}

void AddRoomLine(const char16_t* text, uint32_t colour) {
  AddDialogListLine(kChatRoomDialogId, kChatRoomLines, text, colour);
}

void RoomChat(CGUIIMEEditBox& box) {
  if (!TypedLinePresent()) return;
  ChatFloodGuard& flood = GetStageState().RoomChatFlood;
  const uint32_t now = TickCount();
  // A dropped line stays in the box.
  if (!PassChatFloodGuard(flood, now, 1043041, &AddRoomLine)) return;
  const std::u16string line = ActiveText();
  // The two hint words are compared before the slash test, so they get the hint whatever their
  // first character is. Reading line[0] below relies on TypedLinePresent having refused an empty
  // line.
  if (SameIgnoringCase(line, StringText(1015919)) || SameIgnoringCase(line, StringText(1015918))) {
    AddChatCommandHint();
    ClearLine(box);
  } else if (line[0] == u'/') {
    GetSlashCommandPort().ProcessRoomSlashCommand(line);
    // After this one command the text stays in the box and just the view returns to its start;
    // other commands empty the line.
    if (SameIgnoringCase(line, kRoomStayLine))
      box.firstVisible = 0;
    else
      ClearLine(box);
  } else {
    const std::vector<uint8_t> m = RoomChatMessage(OwnChatName(), line);
    GetMessengerServer().Send(m.data(), static_cast<int32_t>(m.size()));
    ClearLine(box);
  }
  // Reached by hints, commands and sent lines alike, so each counts as the last send for the next
  // line's timing. A line the guard drops has returned earlier.
  flood.LastSendTime = now;
}

void OmokChat(CGUIIMEEditBox& box) {
  if (!TypedLinePresent()) return;
  const std::string narrow = NarrowWithin(InputCodePage(), ActiveText(), kLineBytes);
  // A line that narrows to nothing or holds a filtered word is not sent and stays in the box.
  if (narrow.empty() || FindFilteredWord(narrow.c_str()) != 0) return;
  FieldMsg396 m =
      BuildFieldMsg396(static_cast<uint32_t>(MyCharacterId), GetStageState().OmokOpponentId, 6);
  // Offset 56 plus at most 199 bytes ends at 255, within the 256 bytes sent.
  Put(m.data() + 56, narrow);

  const std::u16string own = g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr
                                 ? std::u16string(g_pMyStage->LocalPlayer->name.view())
                                 : std::u16string();
  // Built from the narrowed bytes instead of the typed text, so a line cut to fit is also shown
  // cut.
  const std::u16string shown = FormatW(u"%s : %s", own, MultiByteToWide(ClientCodePage, narrow));
  if (CTextRenderer* renderer = GetGuiServices().textRenderer) {
    int32_t start = 0;
    while (start < static_cast<int32_t>(shown.size())) {
      std::u16string piece;
      const int32_t next =
          renderer->NextWrappedLine(shown, piece, kOmokWrapWidth, start, 1.0f, false);
      // Without progress the loop would not end, so it stops when the renderer returns no later
      // start.
      if (next <= start) break;
      AddDialogListLine(kOmokDialogId, kOmokChatLines, piece.c_str(), kWhite);
      start = next;
    }
  } else {
    // With no renderer to measure the text, it goes in as one unwrapped line.
    AddDialogListLine(kOmokDialogId, kOmokChatLines, shown.c_str(), kWhite);
  }
  GetFieldServer().SendPacket(m.data(), kOmokBytes);
  ClearLine(box);
}

void KeeperChat(CGUIIMEEditBox& box) {
  if (!TypedLinePresent()) return;
  SendWindowChat(box, 5);
}

// The quiz's answer window owns the answer's checks and message.
void QuizAnswer() {
  GetKbQuizPort().SendAnswer();
}

void PopupInput(CGUIIMEEditBox& box) {
  // A box without a dialog of its own belongs to the shared system message dialog here. Enter then
  // acts as a click on the OK button, and does nothing if that button is missing.
  CGUIDialog* popup = box.dialog != nullptr ? box.dialog : &SystemMessageDialog;
  if (CGUIControl* button = popup->GetControlById(kSystemMessageWhisperNameOkButton))
    popup->SendEvent(kGuiEventClicked, 1, button);
}

}  // namespace

void ProcessChatCommand(CGUIIMEEditBox& box) {
  // Done ahead of the checks, so the composition goes even when there is no active buffer or
  // stage.
  IMEInputState.ClearComposition();
  CEditTextBuffer* active = ActiveEditBuffer;
  if (active == nullptr || g_pMyStage == nullptr) return;
  MyStage& stage = *g_pMyStage;
  std::u16string line;
  // Cut to 100 UTF-16 units. Without a local player the line stays empty but is still processed,
  // so the input can close below.
  if (stage.LocalPlayer != nullptr) line = active->text.substr(0, kChatCharacters);
  // Recorded before the line is processed, for game masters and non-empty lines only.
  if (IsGameMaster() && !line.empty()) IMEInputState.AddHistory(line);
  const bool staysOpen = ProcessChatLine(stage, line);
  box.firstVisible = 0;
  // True keeps the chat input open for another line: the text is emptied while focus and the input
  // flags stay as they are. Otherwise the input closes, giving up focus and resetting both flags.
  if (staysOpen) {
    active->Clear();
    return;
  }
  IMEInputState.ClearActiveText();
  if (CGUIDialog* chat = FindDialog(kChatWindowDialogId)) chat->OnFocusOut();
  stage.Chat().ChatInputActive = 0;
  stage.Chat().ChatEnterArmed = 0;
}

void RunEditBoxEnter(CGUIIMEEditBox& box) {
  switch (box.id) {
    case kTradeChatInput:
      TradeChat(box);
      return;
    case kChatRoomInputEdit:
      RoomChat(box);
      return;
    case kOmokChatInput:
      OmokChat(box);
      return;
    case kKeeperChatLine:
      KeeperChat(box);
      return;
    case kKbQuizAnswerEdit:
      QuizAnswer();
      return;
    case kSystemMessageWhisperNameBox:
      PopupInput(box);
      return;
    case kMessengerLetterTextEdit:
      // Enter sends nothing from the letter text; it drops the composition and leaves the typed
      // text alone.
      IMEInputState.ClearComposition();
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
