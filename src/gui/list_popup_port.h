#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

class CGUIDialog;

// What the list controls with a popup menu (28014, 28016, 28018, 71312, 71503) ask of the
// features that own them: the popup dialog, where the chosen row goes, the entry count of list
// 71312 and whether list 71503 may open its popup for a row. The dialog layer answers for the
// features until they are built. Main thread.
// Implemented by: ui/
class ListPopupPort {
 public:
  virtual ~ListPopupPort() = default;
  // Null when the list has no popup.
  virtual CGUIDialog* ListPopup(uint32_t listId) = 0;
  virtual void StoreListRow(uint32_t listId, int32_t row) = 0;
  // The entries of list kMessengerFriendList that a right click considers.
  virtual int32_t ListEntryCount(uint32_t listId) = 0;
  // List 71503: the feature's mode is on and the row's name (cell 1) is not the one it keeps.
  virtual bool ListPopupAllowed(uint32_t listId, const std::u16string& name) = 0;
  // List 71503's value set when its popup opens.
  virtual void SetListPopupValue(uint32_t listId, int32_t value) = 0;
};

// Installed until the owner installs its own: no popups, no entries, nothing stored.
class NullListPopupPort final : public ListPopupPort {
 public:
  CGUIDialog* ListPopup(uint32_t) override { return nullptr; }
  void StoreListRow(uint32_t, int32_t) override {}
  int32_t ListEntryCount(uint32_t) override { return 0; }
  bool ListPopupAllowed(uint32_t, const std::u16string&) override { return false; }
  void SetListPopupValue(uint32_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetListPopupPort(ListPopupPort* port);
ListPopupPort& GetListPopupPort();

}  // namespace vaelmoor
