#pragma once

#include "ui/limited_edition_port.h"

namespace vaelmoor {

// The purchase and gift cases' questions, answered by the one limited-edition window.
class LimitedEditionAdapter final : public LimitedEditionPort {
 public:
  const ItemSlotRecord* FindSelectedRecord() override;
  bool IsSaleOver(std::u16string_view endText) override;
};

}  // namespace vaelmoor
