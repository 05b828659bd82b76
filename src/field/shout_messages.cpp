/*
 * Shows one shout in three places: the avatar preview, the shout panel and the chat window. The
 * handler decodes the message once for the chat line and the avatar, while the panel's
 * g_ShoutRecord decodes the same bytes again in its Fill. A text that is too long stops the
 * handler before shared state is touched.
 */
#include "field/shout_messages.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "field/notice_chat_port.h"
#include "field/shout_record.h"
#include "field/shout_stage_port.h"
#include "gui/chat_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/text_wrap.h"

namespace vaelmoor {

namespace {

constexpr int32_t kShoutShowTime = 400;
constexpr int32_t kChatWidth = 358;

std::string_view Narrow(const std::vector<uint8_t>& r, size_t at, size_t bytes) {
  const auto* start = reinterpret_cast<const char*>(r.data() + at);
  // A field without a terminator gives its full length instead of reading on into the next field.
  return std::string_view(start, strnlen(start, bytes));
}

std::u16string Cut(std::u16string text, size_t chars) {
  if (text.size() > chars) text.resize(chars);
  return text;
}

}  // namespace

void OnMobKingNotice(const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record =
      LocalFieldRecord(251, ShoutRecord::kMessageBytes, message, available);
  const std::string_view narrow_text = Narrow(record, 33, 200);
  // A text that fills its 200 bytes without a terminator has size 200 and is dropped here, before
  // anything is shown.
  if (narrow_text.size() > 199) return;
  const std::u16string name = Cut(MultiByteToWide(ClientCodePage, Narrow(record, 13, 20)), 20);
  const std::u16string text = Cut(MultiByteToWide(ClientCodePage, narrow_text), 200);
  // Signed, so a byte of 0xFF reads as -1, the value for a shout without a channel number.
  const auto channel = static_cast<int8_t>(record[12]);

  std::u16string line;
  if (channel == -1) {
    line = FormatW(u"%s : %s", name, text);
    ShoutFromChannel = 0;
  } else {
    // Two fixed marker texts stand for table strings; the sender's name is then replaced by string
    // 140004 as well.
    const bool king1 = narrow_text == "!@MobKing1@!";
    const bool king2 = narrow_text == "!@MobKing2@!";
    const std::u16string shown_name = king1 || king2 ? NetString(140004) : name;
    const std::u16string shown_text = king1   ? NetString(1140388)
                                      : king2 ? NetString(1140389)
                                              : text;
    line = FormatW(u"[%d%s]%s : %s", static_cast<int32_t>(channel), NetString(1044053), shown_name,
                   shown_text);
    ShoutChannel = channel;
    ShoutFromChannel = 1;
  }

  ShoutStagePort& stage = GetShoutStagePort();
  ShoutAvatarLook look;
  look.avatarPart = static_cast<int32_t>(GetLe32(record.data() + 284));
  // The avatar keeps the name from the message, even where the chat line shows string 140004.
  look.name = Cut(name, 256);
  for (size_t i = 0; i < look.equipment.size(); ++i)
    look.equipment[i] = static_cast<int32_t>(GetLe32(record.data() + 236 + 4 * i));
  stage.ShowShoutAvatar(look);

  if (!stage.Theme77Flag()) {
    if (stage.PrepareShoutItemObject()) {
      const auto kind = static_cast<int16_t>(GetLe16(record.data() + 234));
      if (kind == 2 || kind == 3) {
        // Reset must come before Fill, which would otherwise be wiped out. For other kinds Fill
        // leaves the item fields as they were, and the shown flag is turned off instead.
        g_ShoutRecord.Reset();
        stage.SetShoutItemShown(1);
      } else {
        stage.SetShoutItemShown(0);
      }
    }
    g_ShoutRecord.Fill(GetScreenWidth(), kShoutShowTime, record.data());
  }

  const int32_t chat_kind = channel == -1 ? 16 : 17;
  for (const std::u16string& piece :
       WrapTextPieces(GetGuiServices().textRenderer, line, kChatWidth))
    GetNoticeChatPort().AddChatLine(chat_kind, piece);
  // Scrolled after the pieces are added, so the newest line is in view.
  if (CGUIDialog* chat = FindDialog(kChatWindowDialogId))
    if (auto* list = static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox)))
      list->scrollBar.ScrollToEnd();
}

}  // namespace vaelmoor
