#include "ui/dialogs/list_popup_adapter.h"

#include <cstddef>
#include <tuple>

#include "gui/chat_room_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kMenuLists[] = {kMinimapFriendList, kMinimapGuildList, kMinimapAreaList,
                                   kMessengerFriendList, kChatRoomMemberList};
static_assert(std::size(kMenuLists) == std::tuple_size_v<decltype(UiState::ListPopupRows)>);

int32_t* StoredRow(uint32_t listId) {
  for (size_t i = 0; i < std::size(kMenuLists); ++i)
    if (kMenuLists[i] == listId) return &GetUiState().ListPopupRows[i];
  return nullptr;
}

}  // namespace

CGUIDialog* ListPopupAdapter::ListPopup(uint32_t listId) {
  switch (listId) {
    case kMinimapFriendList:
    case kMinimapGuildList:
      return &GetMinimapDialogs().MinimapFriendMenuDialog;
    case kMinimapAreaList:
      return &GetMinimapDialogs().MinimapAreaMenuDialog;
    case kMessengerFriendList:
      return &GetMessengerDialogs().FriendMenuDialog;
    case kChatRoomMemberList:
      return &GetChatRoomDialogs().ChatRoomMemberMenuDialog;
    default:
      return nullptr;
  }
}

void ListPopupAdapter::StoreListRow(uint32_t listId, int32_t row) {
  if (int32_t* stored = StoredRow(listId)) *stored = row;
}

// The friend list's right click counts its selected rows among the friends of the last 3601.
int32_t ListPopupAdapter::ListEntryCount(uint32_t listId) {
  return listId == kMessengerFriendList ? GetMessengerWindowState().FriendCount : 0;
}

// Waits for: the chat room's mode flag and stored name that the member list's popup tests (nothing
// names either).
bool ListPopupAdapter::ListPopupAllowed(uint32_t, const std::u16string&) {
  return false;
}

// Waits for: the value the member list's popup sets to 400 (unnamed).
void ListPopupAdapter::SetListPopupValue(uint32_t, int32_t) {}

int32_t ListPopupRow(uint32_t listId) {
  const int32_t* stored = StoredRow(listId);
  return stored != nullptr ? *stored : -1;
}

}  // namespace vaelmoor
