#pragma once

#include "gui/list_popup_port.h"

namespace vaelmoor {

// The name menus of the lists: the friend and guild popups' lists open 28019, the area list
// 28020, the messenger's friend list 71322 and the chat room's member list 71519. The row a
// menu opened for is kept for its buttons. The messenger's friend list counts the friends of the
// last friend list; the chat room's member menu waits for the room's mode flag and stored name,
// which nothing names, so it does not open.
class ListPopupAdapter final : public ListPopupPort {
 public:
  CGUIDialog* ListPopup(uint32_t listId) override;
  void StoreListRow(uint32_t listId, int32_t row) override;
  int32_t ListEntryCount(uint32_t listId) override;
  bool ListPopupAllowed(uint32_t listId, const std::u16string& name) override;
  void SetListPopupValue(uint32_t listId, int32_t value) override;
};

// The row the list's menu last opened for, -1 when none (or for a list without a menu).
int32_t ListPopupRow(uint32_t listId);

}  // namespace vaelmoor
