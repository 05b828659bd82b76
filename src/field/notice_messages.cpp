/*
 * Turns the server's announcements, notices and system messages into lines, boxes and actions.
 * Each handler copies the message into a local record of fixed size, reads the kind at 12 and the
 * text behind it, and picks the output by kind. Some texts are commands: they are compared with
 * string-table entries or fixed keys and start a map move, a messenger reconnect or a quest
 * refresh. The order of the tests matters, since the first match often ends the handling.
 */
#include "field/notice_messages.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/main_window_close_port.h"
#include "field/notice_box_port.h"
#include "field/notice_chat_port.h"
#include "field/own_state_stage_port.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"

namespace vaelmoor {

namespace {

constexpr int32_t kServerLife = 1800;

// A fixed narrow text field of a local record, up to its terminator or the field's end.
std::string_view NarrowField(const std::vector<uint8_t>& record, size_t at, size_t bytes) {
  // The caller keeps at + bytes within the record, as in 13 + 63 = 76 for message 17. The view
  // points into the record and must not outlive it.
  const auto* start = reinterpret_cast<const char*>(record.data() + at);
  return std::string_view(start, strnlen(start, bytes));
}

std::u16string Wide(std::string_view narrow) {
  return MultiByteToWide(ClientCodePage, narrow);
}

// A string-table text that is there and stands in `text`; a missing (empty) text never does.
bool HoldsText(const std::u16string& text, int32_t id) {
  const std::u16string part = NetString(id);
  // Without the empty check a missing table text would be found at position 0 of every message.
  return !part.empty() && text.find(part) != std::u16string::npos;
}

bool EqualsTextNoCase(const std::u16string& text, int32_t id) {
  const std::u16string other = NetString(id);
  return !other.empty() && WcsICmp(text, other) == 0;
}

struct TrainingKey {
  std::string_view key;
  int32_t text;
};
constexpr TrainingKey kTrainingKeys[] = {
    {"!@TRAININGINFO1@!", 1065242}, {"!@TRAININGINFO2@!", 1065243},
    {"!@TRAININGINFO3@!", 1065244}, {"!@TRAININGINFO4@!", 1065273},
    {"!@TRAININGWIN@!", 1065246},   {"!@TRAININGAIRSHIP@!", 1065267},
    {"!@TRAININGINFO5@!", 1065267},
};

void SendMoveOrder(std::string_view text) {
  // Theme, stage, x and y; a word the order leaves out is 0.
  uint16_t target[4] = {};
  // The words "10 61" give theme 10, stage 61 and 0 for x and y. The cast keeps the low 16 bits,
  // so 65537 is sent as 1.
  const std::vector<std::string> words = ScanWords(text, 4);
  for (size_t i = 0; i < words.size() && i < 4; ++i)
    target[i] = static_cast<uint16_t>(AToI(words[i]));
  const FieldMsg133 move = BuildFieldMsg133(target[0], target[1], target[2], target[3]);
  GetFieldServer().SendMapMove(move.data());
}

// The messenger's reconnect that a server notice asks for.
void ReconnectMessenger() {
  CMessengerServer& messenger = GetMessengerServer();
  // A running messenger link is left as it is, and only account levels 1 to 3 are told so.
  if (messenger.IsActive()) {
    const int32_t level = AccountLevel.load();
    if (level >= 1 && level <= 3) MainNoticeLines.AddLine(u"GM_Already Conecting", 255, 0, 0, 1600);
    return;
  }
  // A new connection is tried only while the field link itself is up.
  if (GetFieldServer().IsActive())
    messenger.Connect(0, 100, MessengerServerAddress, MessengerServerPort);
}

void ShowInNoticeBox(const std::u16string& text, uint32_t colour) {
  NoticeBoxPort& box = GetNoticeBoxPort();
  // A box already on screen just gets the new text; a closed one must open first, and its text is
  // not set if that fails.
  if (box.IsShown()) {
    box.SetText(text);
  } else if (box.Open(GetScreenWidth(), 1)) {
    box.SetText(text);
  }
  box.SetTextColour(colour);
}

}  // namespace

void OnAnnouncement(const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record = LocalFieldRecord(17, 76, message, available);
  // The kind is a signed byte, so 255 reads as -1 and falls to the default, which shows nothing.
  const auto kind = static_cast<int8_t>(record[12]);
  const std::string_view narrow = NarrowField(record, 13, 63);
  switch (kind) {
    case 1: {
      const std::u16string text = Wide(narrow);
      if (EqualsTextNoCase(text, 1072012) || GetNoticeChatPort().IsFlashPlaying()) return;
      for (const TrainingKey& k : kTrainingKeys) {
        // The keys are compared as raw bytes and must match the whole text; a text that only
        // contains a key is shown as it came.
        if (narrow != k.key) continue;
        TopNoticeLines.AddLine(NetString(k.text), 255, 255, 255, kServerLife);
        return;
      }
      TopNoticeLines.AddLine(text, 255, 255, 255, kServerLife);
      return;
    }
    case 4:
    case 5:
      TopNoticeLines.AddLine(Wide(narrow), 50, 255, 50, kServerLife);
      return;
    case 100:
      TopNoticeLines.AddLine(Wide(narrow), 255, 255, 0, kServerLife);
      return;
    case 6:
      SendMoveOrder(narrow);
      return;
    default:
      return;
  }
}

void OnServerNotice(const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record = LocalFieldRecord(18, 140, message, available);
  const auto kind = static_cast<int8_t>(record[12]);
  const std::u16string text = Wide(NarrowField(record, 13, 127));
  switch (kind) {
    case 5:
      NetShowMessage(text, kQuitNoticeKind);
      // The exit countdown starts as soon as the box is requested and does not wait for an answer.
      GetMainWindowClosePort().StartExitCountdown(600);
      return;
    case 4:
      // The reconnect text is an order and is not shown to the player.
      if (HoldsText(text, 1051065)) {
        ReconnectMessenger();
        return;
      }
      // The colour is ARGB: 0xFFFFFF14 is opaque with red 255, green 255 and blue 20.
      ShowInNoticeBox(text, 0xFFFFFF14u);
      return;
    case 3:
      if (HoldsText(text, 1051065)) {
        ReconnectMessenger();
        return;
      }
      // Only texts of 12 or more characters are looked up in the key table; shorter ones are shown
      // unchanged.
      ShowInNoticeBox(text.size() > 11 ? ServerNoticeKeyText(text) : text, 0xFF32FF32u);
      return;
    default:
      return;
  }
}

void OnSystemMessage(const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record = LocalFieldRecord(132, 144, message, available);
  const auto kind = static_cast<int32_t>(GetLe32(record.data() + 12));
  const std::u16string text = Wide(NarrowField(record, 16, 128));
  // These two kinds become a plain line and skip the text tests and the popup countdown below.
  if (kind == 31112 || kind == 31114) {
    MainNoticeLines.AddLine(text.substr(0, 128), 255, 255, 255, 1000);
    return;
  }
  // This refresh comes on top of the message box: the text still runs through the chain that
  // follows.
  if (HoldsText(text, 1021024)) {
    GetOwnStateStagePort().UpdateQuestTracker();
    if (GetFieldOwnStatePort().JobGrowthByte() == 255) {
      PlaySound2D(465, "sound/ETC/jobchange.wav", 0, 0);
      MainNoticeLines.AddLine(NetString(1022027), 255, 255, 0, 1600);
    }
  }
  if (EqualsTextNoCase(text, 1150032)) {
    NetShowMessage(NetString(1150032), kQuitNoticeKind);
  } else if (EqualsTextNoCase(text, 1150029)) {
    // The received text serves only as a trigger here; the box shows another table text formatted
    // with -1002.
    NetShowMessage(FormatW(NetString(1150002), -1002), kQuitNoticeKind);
  } else if (EqualsTextNoCase(text, 100200)) {
    ShowSystemMessage(text.c_str(), kPlainNoticeKind, 0, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  } else {
    NetShowMessage(text, static_cast<uint32_t>(kind));
  }
  // The countdown is meant for the popup requested just above, so it is set last.
  if (GetNoticeChatPort().WebWindowOrCashShopOpen())
    GetNoticeChatPort().SetPopupAutoCloseTicks(200);
}

}  // namespace vaelmoor
