#pragma once

// Installed while it lives; answers the popups, counts and permission the test sets and records
// the rows stored and the values set.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gui/list_popup_port.h"

namespace vaelmoor::test {

class ListPopupPortFake final : public ListPopupPort {
 public:
  ListPopupPortFake() { SetListPopupPort(this); }
  ~ListPopupPortFake() override { SetListPopupPort(nullptr); }
  ListPopupPortFake(const ListPopupPortFake&) = delete;
  ListPopupPortFake& operator=(const ListPopupPortFake&) = delete;

  CGUIDialog* ListPopup(uint32_t listId) override {
    auto it = popups.find(listId);
    return it == popups.end() ? nullptr : it->second;
  }
  void StoreListRow(uint32_t listId, int32_t row) override { stored.emplace_back(listId, row); }
  int32_t ListEntryCount(uint32_t) override { return entryCount; }
  bool ListPopupAllowed(uint32_t, const std::u16string& name) override {
    return allowed && name != keptName;
  }
  void SetListPopupValue(uint32_t listId, int32_t value) override {
    values.emplace_back(listId, value);
  }

  std::map<uint32_t, CGUIDialog*> popups;
  std::vector<std::pair<uint32_t, int32_t>> stored;
  int32_t entryCount = 0;
  bool allowed = false;
  std::u16string keptName;
  std::vector<std::pair<uint32_t, int32_t>> values;
};

}  // namespace vaelmoor::test
