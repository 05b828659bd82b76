#pragma once

#include <cstdint>
#include <string_view>

#include "stage/my_stage_limited_items.h"

namespace vaelmoor {

// The cash shop's limited-edition window (dialog 70138) as the purchase and gift cases ask it.
// Main thread.
// Implemented by: features/
class LimitedEditionPort {
 public:
  virtual ~LimitedEditionPort() = default;
  // CLimitedEdition::FindSelectedRecord: the package chosen in box 70142, or null.
  virtual const ItemSlotRecord* FindSelectedRecord() = 0;
  // CLimitedEdition::IsSaleOver: the end text "month-day hour:minute" lies before now.
  virtual bool IsSaleOver(std::u16string_view endText) = 0;
};

// No window: no package is chosen and every sale counts as over.
class NullLimitedEditionPort final : public LimitedEditionPort {
 public:
  const ItemSlotRecord* FindSelectedRecord() override { return nullptr; }
  bool IsSaleOver(std::u16string_view) override { return true; }
};

// Not owned; null restores the null port.
void SetLimitedEditionPort(LimitedEditionPort* port);
LimitedEditionPort& GetLimitedEditionPort();

}  // namespace vaelmoor
