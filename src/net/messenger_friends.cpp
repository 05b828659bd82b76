// Friend requests, their results and notices, and whispers.
#include "net/messenger_friends.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "gui/auction_ids.h"
#include "gui/chat_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/text_check_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/text_wrap.h"

namespace vaelmoor {
namespace {

// The name field covers bytes 2 to 21 of a message, which is why the whisper text starts at 22.
constexpr int32_t kFriendNameBytes = 20;
// A limit in UTF-8 bytes, while kFriendMessageUnits counts UTF-16 units. One unit can need up to
// three bytes, so neither limit replaces the other.
constexpr int32_t kFriendWhisperTextBytes = 200;
constexpr int32_t kFriendWhisperWrapWidth = 371;
constexpr uint32_t kFriendRed = 0xFFFF0000u;
// The command's buffers as the chat input keeps them, each with its terminator.
constexpr size_t kFriendLineUnits = 256;
// Typed names are cut to one unit less, for the terminator; received names may use all 20.
constexpr size_t kFriendNameUnits = 20;
constexpr size_t kFriendMessageUnits = 200;

// A fixed text field: its bytes up to the terminator or the field's end, never past the message.
std::string_view FriendField(const uint8_t* message, int32_t length, int32_t offset, int32_t size) {
  // Also covers a message that ends before the field begins: the result is empty, and callers
  // treat that as a missing field.
  if (message == nullptr || length <= offset) return {};
  const auto* start = reinterpret_cast<const char*>(message + offset);
  // The smaller of what the message still holds and the field's size. With length 10, offset 2 and
  // size 20 that is 8 bytes.
  const size_t room = std::min<size_t>(static_cast<size_t>(length - offset), size);
  // The view points into the message itself, so it must be converted or copied before the message
  // goes away.
  return std::string_view(start, strnlen(start, room));
}

// Reads the name at offset 2, which the requests, notices and whispers here share. An empty result
// means that nobody was named.
std::u16string FriendFieldName(const uint8_t* message, int32_t length) {
  std::u16string name =
      MultiByteToWide(ServiceCodePage(), FriendField(message, length, 2, kFriendNameBytes));
  if (name.size() > kFriendNameUnits) name.resize(kFriendNameUnits);
  return name;
}

// Null when the chat window or its list does not exist; both callers test for it.
CGUIListBox* FriendChatList() {
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  return chat != nullptr ? static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox))
                         : nullptr;
}

bool FriendDialogShown(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible;
}

void FriendWhiteLine(const std::u16string& text) {
  MainNoticeLines.AddLine(text, 255, 255, 255, 1600);
}

void FriendRedChatListLine(int32_t text_id) {
  CGUIListBox* list = FriendChatList();
  if (list == nullptr) return;
  const std::u16string text = NetString(text_id);
  list->AddItem(text.c_str(), kFriendRed, 0);
  // The rectangles are renewed before the scroll, so the end that is scrolled to includes the new
  // line.
  list->UpdateRects();
  list->scrollBar.ScrollToEnd();
}

}  // namespace

std::array<uint8_t, kWhisperRequestBytes> NewWhisperRequest(std::string_view name,
                                                            std::string_view text) {
  constexpr size_t kNameAt = 2;
  constexpr size_t kNameField = 20;
  constexpr size_t kTextAt = 22;
  constexpr size_t kTextField = 200;
  auto m = NewMessengerRequest<3632>();
  static_assert(std::tuple_size_v<decltype(m)> == kWhisperRequestBytes);
  // Both cuts keep the copies inside their fields, so a long name cannot run into the text. They
  // count bytes and could split a character, which is why ParseWhisperCommand shortens its strings
  // with CutToByteLimit beforehand.
  name = name.substr(0, kNameField);
  text = text.substr(0, kTextField);
  std::copy(name.begin(), name.end(), m.begin() + kNameAt);
  std::copy(text.begin(), text.end(), m.begin() + kTextAt);
  return m;
}

// A request put to the user as a question (friend 37504, master 37964): refused while the
// stage's special mode runs; held back while the three auction dialogs and the stage's two flags
// are all up; answered by itself after 400 frames. Returns the requester's name, empty when the
// request was refused or named nobody.
std::u16string PutRequestQuestion(const uint8_t* message, int32_t length, int32_t text_id,
                                  uint32_t kind) {
  MessengerStagePort& stage = GetMessengerStagePort();
  if (stage.SpecialModeActive()) {
    MainNoticeLines.AddLine(FormatW(NetString(1140087), std::u16string_view(NetString(1140301))),
                            255, 0, 0, 1600);
    // The empty name tells the caller to leave the requester it already keeps alone.
    return {};
  }
  const std::u16string name = FriendFieldName(message, length);
  if (name.empty()) return {};
  const std::u16string text = FormatW(NetString(text_id), std::u16string_view(name));
  // All four conditions must hold. If one of the dialogs is closed, the question is shown.
  const bool held = FriendDialogShown(kAuctionBuyDialogId) &&
                    FriendDialogShown(kAuctionSellDialogId) &&
                    FriendDialogShown(kAuctionSearchDialogId) && stage.FriendQuestionFlagsSet();
  if (!held) ShowSystemMessage(text.c_str(), kind, 0, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  // Set even when the question is held back, and the name is returned as well, so the caller
  // records the requester in both cases.
  stage.SetMessageBoxAutoAnswer(400);
  return name;
}

void CMessengerServer::OnFriendRequest(const uint8_t* message, int32_t length) {
  // requesterName: the 37504 answers send it back in 3604 and clear it.
  const std::u16string name = PutRequestQuestion(message, length, 1044002, 37504);
  if (!name.empty()) g_NetState.messengerQuestions.inviteName = name;
}

void CMessengerServer::OnMasterRequest(const uint8_t* message, int32_t length) {
  // The 37964 answers send it back in 3921 and clear it.
  const std::u16string name = PutRequestQuestion(message, length, 1050959, 37964);
  // A refused or nameless request does not replace the requester stored earlier.
  if (!name.empty()) masterRequesterName = name;
}

void CMessengerServer::OnFriendResult(const uint8_t* message, int32_t length) {
  static constexpr int32_t kTexts[] = {1044031, 1044037, 1044038, 1044016,
                                       1044036, 1061092, 1061091};
  // A message too short to hold the word at 4 counts as result 0 and shows the first text. Results
  // from 7 on show nothing.
  const uint32_t result = length >= 8 ? GetLe32(message + 4) : 0;
  if (result < std::size(kTexts)) NetShowMessage(NetString(kTexts[result]));
}

void CMessengerServer::OnFriendNotice(const uint8_t* message, int32_t length) {
  const std::u16string name = FriendFieldName(message, length);
  if (name.empty()) return;
  // The state takes bytes 22 and 23, hence the 24. A message without it is treated as state 0,
  // which also sends 3600.
  const uint16_t state = length >= 24 ? GetLe16(message + 22) : 0;
  if (state != 0) {
    FriendWhiteLine(FormatW(NetString(1051007), std::u16string_view(name)));
    return;
  }
  FriendWhiteLine(FormatW(NetString(1044007), std::u16string_view(name)));
  SendMsg<3600>();
}

void CMessengerServer::OnWhisper(const uint8_t* message, int32_t length) {
  CGUIListBox* list = FriendChatList();
  // Without a chat list the whisper is dropped before any decoding or filtering.
  if (list == nullptr) return;
  const std::u16string name = FriendFieldName(message, length);
  // The name is in the service code page but the text is UTF-8, so the two need different
  // conversions.
  std::u16string text = Utf8ToUtf16(FriendField(message, length, 22, kFriendWhisperTextBytes));
  if (text.size() > kFriendMessageUnits) text.resize(kFriendMessageUnits);
  TextCheckPort& filter = GetTextCheckPort();
  if (filter.ContainsFilteredWord(text)) text = filter.FilterChatText(text, kFriendMessageUnits);
  const std::u16string line =
      FormatW(u"%s : %s", std::u16string_view(name), std::u16string_view(text));
  MessengerStagePort& stage = GetMessengerStagePort();
  // The name is wrapped together with the text, so its width counts for the first piece. The list
  // is scrolled once, after the last piece has been added.
  for (const std::u16string& piece :
       WrapTextPieces(GetGuiServices().textRenderer, line, kFriendWhisperWrapWidth))
    stage.AddChatLine(1, piece);
  list->scrollBar.ScrollToEnd();
}

// Returns false only for input that is not a whisper, so the caller can treat it as something
// else. True means the line was used up, even if it ended in an error line and nothing was sent.
bool ParseWhisperCommand(std::u16string_view line) {
  line = line.substr(0, std::min(line.size(), kFriendLineUnits - 1));
  if (line.empty() || line.front() != u'"') return false;
  const std::u16string_view rest = line.substr(1);
  const size_t blank = rest.find(u' ');
  // Without a blank the position is npos and the head is the whole rest. For "Anna hello there
  // typed behind the opening quote, the head is Anna and the text is hello there.
  const std::u16string_view head = rest.substr(0, blank);
  std::u16string_view name = head;
  std::u16string_view text;
  if (const size_t quote = head.find(u'"'); quote != std::u16string_view::npos) {
    // A further quote ends the name; the message then starts behind an empty first character.
    name = head.substr(0, quote);
  } else if (blank != std::u16string_view::npos) {
    text = rest.substr(blank + 1);
  }
  name = name.substr(0, std::min(name.size(), kFriendNameUnits - 1));
  text = text.substr(0, std::min(text.size(), kFriendMessageUnits - 1));
  // Tested before the text, so a lone quote reports the missing name and not the missing message.
  if (name.empty()) {
    FriendRedChatListLine(1044055);
    return true;
  }
  if (text.empty()) {
    FriendRedChatListLine(1044056);
    return true;
  }
  const std::string narrow_name = WideToMultiByte(ServiceCodePage(), name);
  const std::string utf8 = Utf16ToUtf8(text);
  // Units were limited above, bytes are limited here: 100 characters of three bytes each pass the
  // first limit but make 300 bytes, more than the 200 of the field.
  const auto whisper =
      NewWhisperRequest(CutToByteLimit(ServiceCodePage(), narrow_name, kFriendNameBytes),
                        CutToByteLimit(kCodePageUtf8, utf8, kFriendWhisperTextBytes));
  GetMessengerServer().SendMsg<3632>(whisper.data());
  return true;
}

}  // namespace vaelmoor
