#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The texts of the shop and service windows that their handlers write into statics: the item
// purchase dialogs' price figures (70747-70750), the recycle, look change, recommended cash,
// title, beauty shop, inventory expansion, item upgrade, guild benefits, money in/out and master
// info windows, the message dialogs' texts and the single-item captions; and the look change
// window's own avatar (70932). Main thread.
class ShopServiceWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
