#pragma once

#include <cstdint>

namespace vaelmoor {

// What the item tooltip reads of the cash shop's lists: the count a kind-23 or kind-24 list
// keeps for the hovered entry (a charged item's charges left). Main thread.
// Implemented by: none yet (subsystem 30, features/)
class TooltipCashShopPort {
 public:
  virtual ~TooltipCashShopPort() = default;
  // The count of the list entry of container kind 23 or 24 at slot `slot` holding `itemId`;
  // false when the list has no such entry (the counter then stays).
  virtual bool ListedItemCount(int32_t containerKind, int32_t itemId, int32_t slot,
                               int32_t& count) = 0;
};

// No cash shop yet: its lists hold nothing.
class NullTooltipCashShopPort final : public TooltipCashShopPort {
 public:
  bool ListedItemCount(int32_t, int32_t, int32_t, int32_t&) override { return false; }
};

// Not owned; null restores the null port.
void SetTooltipCashShopPort(TooltipCashShopPort* port);
TooltipCashShopPort& GetTooltipCashShopPort();

}  // namespace vaelmoor
