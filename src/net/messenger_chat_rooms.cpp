// The messenger's chat rooms: the room's members and state, its conversation and system lines,
// the open rooms' list, a declined invitation and the room's end.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "gui/chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/messenger_window_ids.h"
#include "net/chat_room_state.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/job_growth_text.h"
#include "resources/text_renderer.h"
#include "resources/text_wrap.h"

namespace vaelmoor {
namespace {

constexpr int32_t kRoomLockButtons = 11;
constexpr int32_t kRoomMembers = 10;
constexpr uint32_t kRoomWhite = 0xFFFFFFFFu;
constexpr uint32_t kRoomOwnLineColour = 0xFFFFDCAAu;

constexpr int32_t kRoomInfoBytes = 344;
constexpr int32_t kRoomMemberEntrySize = 25;
constexpr int32_t kRoomNameBytes = 20;
constexpr size_t kRoomNameUnits = 20;
constexpr size_t kRoomMessageUnits = 200;
constexpr int32_t kRoomWrapWidth = 301;
constexpr int32_t kRoomListEntrySize = 90;
constexpr int32_t kRoomTitleFitWidth = 70;

// The first N bytes of a message; what it does not hold reads 0.
template <size_t N>
std::array<uint8_t, N> RoomRecord(const uint8_t* message, int32_t length) {
  std::array<uint8_t, N> record{};
  if (message != nullptr && length > 0)
    std::memcpy(record.data(), message, std::min<size_t>(N, length));
  return record;
}

std::string_view RoomBytes(const uint8_t* field, size_t size) {
  const auto* text = reinterpret_cast<const char*>(field);
  return std::string_view(text, strnlen(text, size));
}

std::u16string RoomText(const uint8_t* field, size_t size) {
  return MultiByteToWide(ServiceCodePage(), RoomBytes(field, size));
}

std::u16string RoomCut(std::u16string text, size_t units) {
  if (text.size() > units) text.resize(units);
  return text;
}

CGUIListControl* RoomListControl(uint32_t dialog, uint32_t list) {
  CGUIDialog* d = FindDialog(dialog);
  return d != nullptr ? static_cast<CGUIListControl*>(d->GetControl(list, kGuiListControl))
                      : nullptr;
}

CGUIListBox* RoomConversation() {
  CGUIDialog* d = FindDialog(kChatRoomDialogId);
  return d != nullptr ? static_cast<CGUIListBox*>(d->GetControl(kChatRoomLines, kGuiListBox))
                      : nullptr;
}

void SetRoomControlShown(CGUIDialog& dialog, uint32_t id, bool shown) {
  if (CGUIControl* c = dialog.GetControlById(id)) c->visible = shown ? 1 : 0;
}

// The room system line's text by its kind; an unknown kind gives an empty line.
std::u16string RoomSystemLineText(const std::array<uint8_t, 100>& r) {
  const uint32_t kind = GetLe32(r.data() + 4);
  const std::u16string name = RoomText(r.data() + 8, kRoomNameBytes);
  static constexpr int32_t kNamed[] = {1043049, 1043050, 1043051};
  if (kind < 3) return FormatW(NetString(kNamed[kind]), std::u16string_view(name));
  switch (kind) {
    case 3:
      return FormatW(NetString(1043052), int32_t{static_cast<int8_t>(r[28])});
    case 4:
      return FormatW(NetString(1043053), std::u16string_view(RoomText(r.data() + 29, 5)));
    case 5:
      return FormatW(NetString(1043055), std::u16string_view(RoomText(r.data() + 34, 66)));
    case 6:
      return FormatW(NetString(1043056), std::u16string_view(name));
    case 7:
      return NetString(1043054);
    default:
      return {};
  }
}

}  // namespace

void CMessengerServer::OnRoomInfo(const uint8_t* message, int32_t length) {
  CGUIDialog* dialog = FindDialog(kChatRoomDialogId);
  CGUIListControl* list = RoomListControl(kChatRoomDialogId, kChatRoomMemberList);
  if (list == nullptr) return;
  const auto r = RoomRecord<kRoomInfoBytes>(message, length);
  list->RemoveAllRows();
  for (int32_t i = 0; i < kRoomMembers; ++i)
    SetRoomControlShown(*dialog, kChatRoomSlotFirst + i, false);

  int32_t members = 0;
  for (; members < kRoomMembers; ++members) {
    const uint8_t* entry = r.data() + 2 + members * kRoomMemberEntrySize;
    const std::u16string name = RoomCut(RoomText(entry + 1, kRoomNameBytes), kRoomNameUnits);
    if (name.empty()) break;
    list->AddRow(FormatW(u"%s %d", std::u16string_view(NetString(1044053)),
                         int32_t{static_cast<int8_t>(entry[0])}),
                 kRoomWhite, 0, 1);
    const int32_t row = list->GetRowCount() - 1;
    list->SetCellText(row, 1, name);
    std::u16string job;
    FormatJobGrowthName(job, entry[21], entry[22], entry[23], entry[24]);
    list->SetCellText(row, 2, job);
  }

  ChatRoomBlock& room = g_ChatRoomState.room;
  const uint8_t* owner = r.data() + 252;
  const std::u16string owner_name = RoomCut(RoomText(owner, kRoomNameBytes), kRoomNameUnits);
  if (!owner_name.empty() &&
      WcsICmp(owner_name, GetMessengerOwnStatePort().OwnCharacterName()) == 0) {
    for (int32_t i = 0; i < members; ++i) {
      const uint8_t* name = r.data() + 2 + i * kRoomMemberEntrySize + 1;
      if (std::memcmp(name, owner, kRoomNameBytes) != 0)
        SetRoomControlShown(*dialog, kChatRoomSlotFirst + i, true);
    }
    room.amOwner = 1;
  } else {
    room.amOwner = 0;
  }
  GetMessengerOwnStatePort().SetChatRoom(room.amOwner, RoomBytes(r.data() + 273, 64));
  room.roomNumber = r[272];
  room.roomLimit = r[342];
  std::memcpy(room.title.data(), r.data() + 273, room.title.size());
  room.password.fill(0);
  std::memcpy(room.password.data(), r.data() + 337, 4);
  std::memcpy(room.ownerName.data(), owner, room.ownerName.size());

  list->visible = 1;
  list->UpdateRects();
  dialog->Refresh();
}

void CMessengerServer::OnRoomMessage(const uint8_t* message, int32_t length) {
  // The name, the length and at most 200 bytes of text; the length never reads past them.
  auto r = RoomRecord<228>(message, length);
  const uint32_t text_bytes = std::min<uint32_t>(
      GetLe32(r.data() + 24), static_cast<uint32_t>(std::clamp<int32_t>(length - 28, 0, 200)));
  std::memset(r.data() + 28 + text_bytes, 0, 200 - text_bytes);

  MessengerStagePort& stage = GetMessengerStagePort();
  stage.SetChatRoomNewMessage(stage.ChatRoomInRoom());
  const std::u16string name = RoomCut(Utf8ToUtf16(RoomBytes(r.data() + 2, 22)), kRoomNameUnits);
  const std::u16string text =
      RoomCut(Utf8ToUtf16(RoomBytes(r.data() + 28, text_bytes)), kRoomMessageUnits);
  if (name.empty()) return;
  const uint32_t colour = WcsICmp(name, GetMessengerOwnStatePort().OwnCharacterName()) == 0
                              ? kRoomOwnLineColour
                              : kRoomWhite;
  CGUIListBox* box = RoomConversation();
  if (box == nullptr) return;
  const std::u16string line =
      FormatW(u"%s : %s", std::u16string_view(name), std::u16string_view(text));
  for (const std::u16string& piece :
       WrapTextPieces(GetGuiServices().textRenderer, line, kRoomWrapWidth))
    box->AddItem(piece.c_str(), colour, 0);
  box->UpdateRects();
  box->scrollBar.ScrollToEnd();
}

void CMessengerServer::OnRoomSystemLine(const uint8_t* message, int32_t length) {
  const auto r = RoomRecord<100>(message, length);
  CGUIListBox* box = RoomConversation();
  if (box == nullptr) return;
  // An unknown kind still takes its (empty) line, which the multi-line split would drop.
  const std::u16string text = RoomSystemLineText(r);
  if (text.empty())
    box->AddItem(u"", kRoomWhite, 0);
  else
    box->AddMultiLineItem(text.c_str(), kRoomWhite, 0);
}

void CMessengerServer::OnRoomList(const uint8_t* record, int32_t length) {
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  CGUIListControl* list = RoomListControl(kMessengerDialogId, kMessengerRoomList);
  if (list == nullptr || record == nullptr || length < 8) return;
  list->RemoveAllRows();
  // Never more entries than the record's bytes hold, nor than the lock table keeps.
  const int32_t held = (length - 8) / kRoomListEntrySize;
  const int32_t count = static_cast<int32_t>(std::min<uint32_t>(
      GetLe32(record + 4), static_cast<uint32_t>(std::min(held, kChatRoomListEntries))));
  ChatRoomState& s = g_ChatRoomState;
  s.lockTable.fill(0);
  for (int32_t i = 0; i < count; ++i) s.lockTable[i] = record[8 + i * kRoomListEntrySize + 88] != 0;
  GetMessengerOwnStatePort().SetChatRoomLocks(s.lockTable);

  CTextRenderer* renderer = GetGuiServices().textRenderer;
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* entry = record + 8 + i * kRoomListEntrySize;
    const int16_t number = static_cast<int16_t>(GetLe16(entry));
    if (number == -1) break;
    list->AddRow(FormatW(u"%d", number + 1), kRoomWhite, 0, 1);
    const int32_t row = list->GetRowCount() - 1;
    const std::u16string title = RoomText(entry + 24, 64);
    std::u16string fitted;
    if (renderer != nullptr &&
        renderer->FormatMarkupText(renderer->CurrentFont(), title, fitted, kRoomTitleFitWidth, 1.0f)
            .has_value())
      list->SetCellText(row, 1, FormatW(u"%s%s", std::u16string_view(fitted), u"..."));
    else
      list->SetCellText(row, 1, title);
    list->SetCellText(row, 2, RoomCut(RoomText(entry + 4, kRoomNameBytes), kRoomNameUnits));
    list->SetCellText(row, 3,
                      FormatW(u"%d/%d", int32_t{static_cast<int8_t>(entry[3])},
                              int32_t{static_cast<int8_t>(entry[2])}));
  }
  for (int32_t k = 0; k < kRoomLockButtons; ++k) {
    const int32_t row = list->scrollBar.position + k;
    const bool locked = row >= 0 && row < kChatRoomListEntries && s.lockTable[row] != 0;
    SetRoomControlShown(*window, kMessengerRoomLockFirst + k, locked);
  }
  list->visible = 1;
  list->UpdateRects();
}

void CMessengerServer::OnRoomDeclined(const uint8_t* message, int32_t length) {
  const auto r = RoomRecord<28>(message, length);
  const std::u16string name = RoomCut(RoomText(r.data() + 8, kRoomNameBytes), kRoomNameUnits);
  NetShowMessage(FormatW(NetString(1043009), std::u16string_view(name)));
}

void CMessengerServer::OnRoomClosed() {
  if (CGUIListControl* members = RoomListControl(kChatRoomDialogId, kChatRoomMemberList))
    members->RemoveAllRows();
  if (CGUIDialog* dialog = FindDialog(kChatRoomDialogId)) dialog->SetVisible(0);
  if (CGUIListBox* box = RoomConversation()) box->RemoveAllItems();
  GetMessengerStagePort().SetChatRoomInRoom(0);
  NetShowMessage(NetString(1043019));
}

}  // namespace vaelmoor
