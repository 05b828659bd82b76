// The messenger's chat lines (guild, alliance, master), the chat-room entry and the letter
// notice.
#include <algorithm>
#include <cstring>
#include <string>

#include "gui/auction_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/text_check_port.h"
#include "net/chat_room_port.h"
#include "net/messenger_name_request.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/text_wrap.h"

namespace vaelmoor {
namespace {

constexpr int32_t kNameBytes = 20;
constexpr size_t kNameUnits = 20;

// How one chat channel reads its message and shows its line.
struct ChatChannel {
  int32_t nameOffset;
  int32_t textOffset;
  size_t textUnits;  // the text buffer, with its terminator
  bool stopsOnEmpty;
  int32_t kind;
  int32_t wrapWidth;
  bool scrollsToEnd;
};

constexpr ChatChannel kGuildChat{8, 28, 256, true, 3, 371, true};
constexpr ChatChannel kAllianceChat{8, 28, 200, false, 4, 380, true};
constexpr ChatChannel kMasterChat{6, 26, 200, false, 5, 380, false};

// A fixed text field: its bytes up to the terminator or the field's end, never past the message.
std::string_view Field(const uint8_t* message, int32_t length, int32_t offset, int32_t size) {
  if (message == nullptr || length <= offset) return {};
  const auto* start = reinterpret_cast<const char*>(message + offset);
  const size_t room = std::min<size_t>(static_cast<size_t>(length - offset), size);
  return std::string_view(start, strnlen(start, room));
}

std::u16string Cut(std::u16string text, size_t units) {
  if (text.size() > units) text.resize(units);
  return text;
}

void ShowChatLine(const ChatChannel& channel, const uint8_t* message, int32_t length) {
  const std::u16string name =
      Cut(Utf8ToUtf16(Field(message, length, channel.nameOffset, kNameBytes)), kNameUnits);
  std::u16string text =
      Cut(Utf8ToUtf16(Field(message, length, channel.textOffset, 200)), channel.textUnits - 1);
  TextCheckPort& filter = GetTextCheckPort();
  if (filter.ContainsFilteredWord(text)) text = filter.FilterChatText(text, 200);
  if (channel.stopsOnEmpty && text.empty()) return;
  const std::u16string line =
      FormatW(u"%s : %s", std::u16string_view(name), std::u16string_view(text));

  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  auto* list = chat != nullptr ? static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox))
                               : nullptr;
  if (list == nullptr) return;
  if (list->GetItemCount() > 1 && list->GetItem(0) != nullptr && list->GetItem(0)->text[0] == 0)
    list->RemoveItem(0);

  MessengerStagePort& stage = GetMessengerStagePort();
  for (const std::u16string& piece :
       WrapTextPieces(GetGuiServices().textRenderer, line, channel.wrapWidth))
    stage.AddChatLine(channel.kind, piece);
  if (channel.scrollsToEnd) list->scrollBar.ScrollToEnd();
}

bool DialogShown(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible;
}

}  // namespace

void CMessengerServer::OnGuildChat(const uint8_t* message, int32_t length) {
  ShowChatLine(kGuildChat, message, length);
}

void CMessengerServer::OnAllianceChat(const uint8_t* message, int32_t length) {
  ShowChatLine(kAllianceChat, message, length);
}

void CMessengerServer::OnMasterChat(const uint8_t* message, int32_t length) {
  ShowChatLine(kMasterChat, message, length);
}

void CMessengerServer::OnChatRoomOpenResult(const uint8_t* message, int32_t length) {
  const int32_t v = length >= 8 ? static_cast<int32_t>(GetLe32(message + 4)) : 0;
  if (v < 0) {
    if (CGUIDialog* room = FindDialog(kChatRoomDialogId))
      if (auto* list = static_cast<CGUIListBox*>(room->GetControl(kChatRoomLines, kGuiListBox)))
        list->RemoveAllItems();
    struct ErrorText {
      int32_t code;
      int32_t text;
    };
    static constexpr ErrorText kErrors[] = {
        {-1, 1010079}, {-2, 1043026}, {-3, 1044052}, {-4, 1043016}, {-5, 1043039}};
    int32_t text = 1043017;
    for (const ErrorText& e : kErrors)
      if (e.code == v) text = e.text;
    NetShowMessage(NetString(text));
    return;
  }
  chatRoomNumber = static_cast<uint32_t>(v);
  GetChatRoomPort().OnChatRoomOpened();
  MessengerStagePort& stage = GetMessengerStagePort();
  SendMyInfo();
  if (stage.SingleInvitationFlag() == 1) stage.InvitePendingChatTarget();
}

void CMessengerServer::OnChatRoomInvitation(const uint8_t* message, int32_t length) {
  MessengerStagePort& stage = GetMessengerStagePort();
  if (stage.BattleMatchActive()) {
    MainNoticeLines.AddLine(NetString(1050040), 255, 0, 0, 1600);
    return;
  }
  const std::string_view raw_name = Field(message, length, 2, kNameBytes);
  if (!stage.InvitationsAllowed()) {
    SendMsg<3207>(NewNamedAnswer<3207>(1, raw_name).data());
    return;
  }
  const std::u16string name = Cut(MultiByteToWide(ServiceCodePage(), raw_name), 255);
  if (name.empty()) return;
  pendingInviterName = Cut(name, kNameUnits - 1);  // its 20-unit field keeps the terminator
  if (stage.Theme77Map() || DialogShown(kAuctionSellDialogId) || DialogShown(kAuctionBuyDialogId) ||
      DialogShown(kAuctionSearchDialogId))
    return;
  const std::u16string question = FormatW(NetString(1043002), std::u16string_view(name));
  ShowSystemMessage(question.c_str(), 37505, 0, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void CMessengerServer::OnLetterNotice(const uint8_t* message, int32_t length) {
  const std::string_view raw_name = Field(message, length, 2, kNameBytes);
  if (raw_name.empty()) {
    MainNoticeLines.AddLine(NetString(1044019), 255, 255, 255, 1600);
  } else {
    const std::u16string name = Cut(MultiByteToWide(ServiceCodePage(), raw_name), 255);
    std::u16string line;
    if (name == u"!@Vael@!")
      line = FormatW(NetString(1044003), std::u16string_view(NetString(100010)));
    else if (name == u"!@GuildLetter@!")
      line = NetString(1051172);
    else
      line = FormatW(NetString(1044003), std::u16string_view(name));
    MainNoticeLines.AddLine(line, 255, 255, 255, 1600);
  }
  GetMessengerStagePort().StartLetterBell();
}

bool CMessengerServer::SendMyInfo() {
  if (!DialogShown(kChatRoomDialogId)) return false;
  MessengerOwnStatePort& own = GetMessengerOwnStatePort();
  uint8_t info[28] = {};
  info[2] = static_cast<uint8_t>(own.SelectedChannelIndex() + 1);
  // A name that needs more than the field is cut on a whole character of the code page.
  const std::string name = WideToMultiByte(ServiceCodePage(), own.OwnCharacterName());
  const std::string_view cut = CutToByteLimit(ServiceCodePage(), name, kNameBytes - 1);
  std::memcpy(info + 3, cut.data(), cut.size());
  own.OwnJobBytes(info + 23);
  return SendMsg<3200>(info);
}

}  // namespace vaelmoor
