#pragma once

#include <string_view>

namespace vaelmoor {

struct ItemTooltipCall;

// The property inventory's element rows of the item tooltip: the element, its level and value
// rows, and the element title before an item's name. Main thread, inside the tooltip's build.
// Implemented by: features/
class ItemElementLinesPort {
 public:
  virtual ~ItemElementLinesPort() = default;
  // PropertyInventory::AddElementLines: queues the element rows of the call's item (mode 1 or
  // 2 picks the value row's label and table).
  virtual void AddElementLines(ItemTooltipCall& call, int mode) = 0;
  // PropertyInventory::AddElementTitledName: queues "title name"; false when nothing was
  // queued, and the caller then queues the bare name.
  virtual bool AddElementTitledName(ItemTooltipCall& call, unsigned colour,
                                    std::u16string_view name) = 0;
};

// No property inventory yet: no element rows, and names stay without a title.
class NullItemElementLinesPort final : public ItemElementLinesPort {
 public:
  void AddElementLines(ItemTooltipCall&, int) override {}
  bool AddElementTitledName(ItemTooltipCall&, unsigned, std::u16string_view) override {
    return false;
  }
};

// Not owned; null restores the null port.
void SetItemElementLinesPort(ItemElementLinesPort* port);
ItemElementLinesPort& GetItemElementLinesPort();

}  // namespace vaelmoor
