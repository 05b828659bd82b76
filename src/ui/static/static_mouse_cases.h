#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The small mouse cases of the static controls: the inventory's page buttons, the hover marks of
// the equipment and user-info slots, the party panel's item assignment and member menu, the
// route-guide clear and the notice window's tab toggle. Main thread.
class StaticMouseCases final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

// The wheel over the inventory (11000, 70712: list 11007) and list 50527 of dialog 50526:
// the list scrolls by -(wheel notches x the system's wheel lines). True for those dialogs.
bool ScrollListByWheel(CGUIStatic& control, const StaticMouse& mouse);

// The equipment slot a slot control stands for (inventory 11008.. and user-info 36040..), -1
// for another id.
int32_t EquipmentSlotOfControl(uint32_t controlId);

// The party list record a panel row (0..4) shows: the rows skip the own records; -1 when the
// row shows nobody. Only records 0..5 are read.
int32_t PartyRecordOfRow(int32_t row);

}  // namespace vaelmoor
