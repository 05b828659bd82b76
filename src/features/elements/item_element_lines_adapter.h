#pragma once

#include "ui/tooltips/item_element_lines_port.h"

namespace vaelmoor {

// The item tooltip's element title and block, built by the property inventory's lines.
class ItemElementLinesAdapter final : public ItemElementLinesPort {
 public:
  void AddElementLines(ItemTooltipCall& call, int mode) override;
  bool AddElementTitledName(ItemTooltipCall& call, unsigned colour,
                            std::u16string_view name) override;
};

}  // namespace vaelmoor
