#pragma once

#include <cstdint>
#include <string_view>

#include "stage/my_stage_limited_items.h"

namespace vaelmoor {

// The cash shop's limited-edition window (dialog 70138) as the purchase, gift and question
// cases ask it. Main thread.
// Implemented by: features/
class LimitedEditionPort {
 public:
  virtual ~LimitedEditionPort() = default;
  // CLimitedEdition::FindSelectedRecord: the package chosen in box 70142, or null.
  virtual const ItemSlotRecord* FindSelectedRecord() = 0;
  // CLimitedEdition::IsSaleOver: the end text "month-day hour:minute" lies before now.
  virtual bool IsSaleOver(std::u16string_view endText) = 0;
  // CLimitedEdition::CountLimitedItems and CLimitedEdition::HasNoLimitedItem.
  virtual int32_t CountLimitedItems() = 0;
  virtual bool HasNoLimitedItem() = 0;
};

// No window: no package is chosen, every sale counts as over and none is left.
class NullLimitedEditionPort final : public LimitedEditionPort {
 public:
  const ItemSlotRecord* FindSelectedRecord() override { return nullptr; }
  bool IsSaleOver(std::u16string_view) override { return true; }
  int32_t CountLimitedItems() override { return 0; }
  bool HasNoLimitedItem() override { return true; }
};

// Not owned; null restores the null port.
void SetLimitedEditionPort(LimitedEditionPort* port);
LimitedEditionPort& GetLimitedEditionPort();

}  // namespace vaelmoor
