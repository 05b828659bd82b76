// The chat box's Enter step: refusals, commands, flood control and the chat messages.

#include <array>
#include <cstring>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "field/field_chat_message.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/peer_slots.h"
#include "field/udp_client.h"
#include "gamedata/word_filter.h"
#include "gui/chat_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "net/field_msg_header.h"
#include "net/messenger_friends.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "stage/chat_history.h"
#include "stage/chat_line.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
#include "stage/slash_command_port.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "state/emoticon_cheat_table.h"
#include "tables/date_text.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

constexpr size_t kLineBytes = 199;
constexpr size_t kNameBytes = 19;
constexpr uint32_t kFastMs = 600;
constexpr uint32_t kMuteMs = 60000;
constexpr int32_t kMuteAfter = 5;
constexpr int32_t kFieldChatBytes = 240;
constexpr int32_t kWhisperBytes = 222;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr int32_t kEmoticonWait = 120;

// An empty line counts as blank, and so does one of ideographic spaces (U+3000), which FirstWord
// does not skip.
bool Blank(std::u16string_view line) {
  for (char16_t c : line)
    if (c != u' ' && c != u'\t' && c != u'\x3000') return false;
  return true;
}

// Writes no terminator and does not check the room at the target, so callers cut the text with
// NarrowWithin first.
void Copy(uint8_t* at, const std::string& bytes) {
  std::memcpy(at, bytes.data(), bytes.size());
}

void SendFieldChat(int32_t kind, const std::string& narrow, const std::string& utf8) {
  // Kind 0 names the chat-buff line the text is (0 for none); kinds 2 and 6 name themselves.
  int32_t named = kind;
  // The table is searched with the code-page text, while the message carries the UTF-8 one. A
  // missing table or no match gives 0.
  if (kind == 0) {
    const int32_t buff = g_pChatBuffTbl != nullptr ? g_pChatBuffTbl->FindByText(narrow.c_str()) : 0;
    named = buff > 0 ? buff : 0;
  }
  auto m = NewFieldChatMessage(static_cast<uint32_t>(named), {}, utf8);
  if (kind == 0)
    GetFieldServer().SendPacket(m.data(), kFieldChatBytes);
  else
    GetFieldServer().SendMsg23(m.data());
}

// Messenger chat of kinds 1, 4 and 5: the id, the own index, the own name and the line.
template <uint16_t Id>
void SendMessengerChat(size_t nameAt, const std::string& utf8) {
  auto m = NewMessengerRequest<Id>();
  PutLe32(m.data() + nameAt - 4, static_cast<uint32_t>(MyCharacterId));
  Copy(m.data() + nameAt, NarrowWithin(kCodePageUtf8, OwnChatName(), kNameBytes));
  Copy(m.data() + nameAt + 20, utf8);
  GetMessengerServer().Send(m.data(), static_cast<int32_t>(m.size()));
}

// The restriction with a notice applies in these service areas (Korea, Thailand, Taiwan and
// Vietnam).
bool BanWithNotice(const MyStage& stage) {
  // In the other areas a restriction refuses only tab 0, through the later test in
  // ProcessChatLine.
  return stage.Chat().ChatBanState == 1 &&
         (ServiceArea == 0 || ServiceArea == 3 || ServiceArea == 4 || ServiceArea == 5);
}

std::u16string_view FirstWord(std::u16string_view line) {
  const size_t start = line.find_first_not_of(u" \t");
  if (start == std::u16string_view::npos) return {};
  const size_t end = line.find_first_of(u" \t", start);
  // With no blank after the word, npos as the count takes the rest of the line.
  return line.substr(start, end == std::u16string_view::npos ? end : end - start);
}

// Under a ban with notice: "/" commands still run, except the two whisper words, which count as
// chat and get the ban notice. True when the box stays open.
bool ProcessBannedLine(MyStage& stage, std::u16string_view line) {
  const std::string narrow = NarrowWithin(ClientCodePage, line, kLineBytes);
  const std::u16string_view word = FirstWord(line);
  // The slash must be the very first byte, so a command typed after a blank is treated as chat.
  if (!narrow.empty() && narrow[0] == '/' && WcsICmp(word, StringText(1015912)) != 0 &&
      WcsICmp(word, StringText(1015913)) != 0) {
    GetSlashCommandPort().ProcessSlashCommand(
        MultiByteToWide(ClientCodePage, narrow).substr(0, kLineBytes));
    stage.Chat().ChatInputActive = 0;
    stage.Chat().ChatEnterArmed = 0;
    return false;
  }
  // On tab 0 no line is added to the list; only the latch below is set.
  if (stage.Chat().ChatTab != 0) {
    char16_t until[64] = {};
    FormatDateText(static_cast<int32_t>(stage.Chat().ChatBanUntil), until, 64);
    const std::u16string notice = FormatW(u"%s %s", until, StringText(1044028));
    CGUIDialog* chat = FindDialog(kChatWindowDialogId);
    if (auto* list = chat != nullptr
                         ? static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox))
                         : nullptr)
      list->AddItem(notice.c_str(), kRed, 0);
  }
  stage.Chat().ChatBanNotified = 1;
  return true;
}

// The emoticon a chat line names: a word of the emoticon list inside it, else a shortcut that
// is the whole line; 0 for none.
int32_t LineEmoticon(std::u16string_view line) {
  // A listed word found anywhere in the line wins over a shortcut.
  if (const WordFilterEntry* word = GetWordFilter().FindInText(line)) return word->id;
  return GetEmoticonCheatTable().Lookup(line);
}

void BroadcastEmoticon(MyStage& stage, std::u16string_view line) {
  const int32_t emoticon = LineEmoticon(line);
  // A running cooldown holds back only the emoticon; the line itself goes on as chat.
  if (emoticon <= 0 || stage.WindowsData().EmoticonCooldown > 0) return;
  const FieldMsg204 m = BuildFieldMsg204(static_cast<uint32_t>(MyCharacterId), emoticon);
  GetUdpClient().BroadcastMsg204(m.data());
  stage.WindowsData().EmoticonCooldown = kEmoticonWait;
}

}  // namespace

std::u16string OwnChatName() {
  // An own index outside the peer table gives an empty name, which keeps the lookup below within
  // the table.
  if (!IsPeerIndex(MyCharacterId)) return {};
  return PeerSlots()[static_cast<size_t>(MyCharacterId)].name;
}

std::string NarrowWithin(uint32_t codePage, std::u16string_view text, size_t maxBytes) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    // Both halves of a surrogate pair must be converted together to give their character; a lone
    // half is passed on as a single unit.
    const bool pair = i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF &&
                      text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    const size_t units = pair ? 2 : 1;
    const std::string piece = WideToMultiByte(codePage, text.substr(i, units));
    // Stops at the first character that does not fit, so none is split. With 19 bytes, six 3-byte
    // UTF-8 characters fill 18 and the seventh is left out.
    if (out.size() + piece.size() > maxBytes) break;
    out += piece;
    i += units;
  }
  return out;
}

std::array<uint8_t, kWhisperBytes> WhisperMessage(std::u16string_view target,
                                                  std::u16string_view line) {
  // The two texts differ in encoding: the target's name is in the client code page, the line in
  // UTF-8.
  return NewWhisperRequest(NarrowWithin(ClientCodePage, target, kNameBytes),
                           NarrowWithin(kCodePageUtf8, line, kLineBytes));
}

bool PassChatFloodGuard(ChatFloodGuard& guard, uint32_t now, int32_t fastText,
                        ChatListLineFn show) {
  if (guard.Muted == 1) {
    // The unsigned difference stays right when the tick count wraps. A line exactly 60000 ms after
    // the start is still refused.
    if (now - guard.MuteStart <= kMuteMs) {
      show(StringText(1043010), kRed);
      return false;
    }
    guard.Muted = 0;
    guard.FastCount = 0;
  }
  if (now - guard.LastSendTime < kFastMs) {
    guard.FastCount += 1;
    show(StringText(fastText), kYellow);
  }
  if (guard.FastCount == kMuteAfter) {
    show(StringText(1043010), kRed);
    guard.MuteStart = now;
    guard.Muted = 1;
    return false;
  }
  return true;
}

std::vector<uint8_t> RoomChatMessage(std::u16string_view name, std::u16string_view line) {
  // The room record holds at most 200 text bytes behind its head; a longer line is cut on a
  // whole character.
  constexpr size_t kRoomLineBytes = 200;
  const std::string utf8 = NarrowWithin(kCodePageUtf8, line, kRoomLineBytes);
  // The size follows the text: 5 ASCII characters ask for 33 bytes, with the length 5 stored at 24
  // and the text from 28.
  std::vector<uint8_t> m = NewMessengerRequest<3212>(28 + utf8.size());
  Copy(m.data() + 2, NarrowWithin(kCodePageUtf8, name, kNameBytes));
  PutLe32(m.data() + 24, static_cast<uint32_t>(utf8.size()));
  Copy(m.data() + 28, utf8);
  return m;
}

// Runs the refusals first, then whispers and commands, and only then the emoticon, the flood guard
// and the sending by tab. The order decides what a line counts as, so a command never reaches the
// guard. True keeps the box open.
bool ProcessChatLine(MyStage& stage, std::u16string_view line) {
  // The view may reach past the terminator of the edit box text, so it ends at the first null
  // character.
  const size_t end = line.find(u'\0');
  if (end != std::u16string_view::npos) line = line.substr(0, end);
  auto close = [&stage] {
    stage.Chat().ChatInputActive = 0;
    stage.Chat().ChatEnterArmed = 0;
    return false;
  };
  // The closing steps of a handled line, with the developer lines first.
  auto closeHandled = [&stage, &close](const std::string& narrow) {
    // Below level 1 the developer lines are not run and the box closes. From level 1 on, their
    // result can keep it open.
    if (AccountLevel.load() >= 1 && !RunDeveloperLines(stage, narrow)) return true;
    return close();
  };
  if (line.empty()) return close();
  if (BanWithNotice(stage)) return ProcessBannedLine(stage, line);
  if (stage.Chat().ChatTab == 0 && stage.Chat().ChatBanState >= 1) {
    stage.Chat().ChatBanNotified = 1;
    return true;
  }
  const bool gmLine = line.substr(0, 2) == u"//";
  // On this theme only lines starting with two slashes get through; the rest close the box unsent.
  if (GetStageState().CurrentTheme == 106 && !gmLine) return close();
  const std::string narrow = NarrowWithin(ClientCodePage, line, kLineBytes);
  if (!narrow.empty() && static_cast<uint8_t>(narrow[0]) == 0x80) return close();
  if (SendQuotedWhisper(line)) return true;
  if (Blank(line)) return close();
  if (narrow[0] == '/') {
    // A game master's line goes on whole and wide. The same line from anyone else is run as an
    // ordinary slash command, cut to the line limit.
    if (gmLine && IsGameMaster())
      GetSlashCommandPort().ProcessGmCommand(std::u16string(line));
    else
      GetSlashCommandPort().ProcessSlashCommand(
          MultiByteToWide(ClientCodePage, narrow).substr(0, kLineBytes));
    return closeHandled(narrow);
  }
  const std::u16string& pass = GetStageSettings().seance_pass_text;
  // Both sides are compared in the same cut code-page form. A match flips the switch and is not
  // sent as chat; an empty pass text matches nothing.
  if (!pass.empty() && narrow == NarrowWithin(ClientCodePage, pass, kLineBytes)) {
    stage.Chat().SeanceCardAutoUse = stage.Chat().SeanceCardAutoUse != 0 ? 0 : 1;
    return closeHandled(narrow);
  }
  // Comes before the flood guard, so a line the guard refuses can still show its emoticon.
  BroadcastEmoticon(stage, line);

  const uint32_t now = TickCount();
  ChatFloodGuard& flood = stage.Chat().ChatFlood;
  if (!PassChatFloodGuard(flood, now, 1043037, &AddChatListLine)) return closeHandled(narrow);
  const std::string utf8 = NarrowWithin(kCodePageUtf8, line, kLineBytes);
  switch (stage.Chat().ChatTab) {
    case 0:
      SendFieldChat(0, narrow, utf8);
      break;
    case 1:
      SendMessengerChat<3634>(8, utf8);
      break;
    case 4:
      SendMessengerChat<3636>(8, utf8);
      break;
    case 5:
      SendMessengerChat<3932>(6, utf8);
      break;
    case 3:
      // The temporary message lives until the end of this statement, which covers the Send call.
      GetMessengerServer().Send(WhisperMessage(stage.Chat().WhisperTarget, line).data(),
                                kWhisperBytes);
      break;
    default:
      SendFieldChat(stage.Chat().ChatTab, narrow, utf8);
      break;
  }
  // Only a line that was sent moves this time; commands and refused lines leave it alone.
  flood.LastSendTime = now;
  return closeHandled(narrow);
}

bool SendQuotedWhisper(std::u16string_view line) {
  return ParseWhisperCommand(line);
}

}  // namespace vaelmoor
