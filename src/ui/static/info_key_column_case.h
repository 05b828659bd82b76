#pragma once

#include <string_view>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The info window's (29100) key column: beside its buttons, the key bound to each row's action,
// shortened by `KeyAbbreviation`, placed from button 29101. Each of the column's thirteen statics
// draws the whole column at the same place. Main thread.
class InfoKeyColumnCase final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The shown form of a key name: the table's short form of a name it lists (exact, case-sensitive
// match of the whole name), else the name itself.
std::u16string_view KeyAbbreviation(std::u16string_view name);

}  // namespace vaelmoor
