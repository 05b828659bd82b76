#pragma once

#include <cstdint>
#include <string_view>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The inventory's (11000) avatar with the guild mark (11006, also on the guild messenger
// window), the member grade and guild name (11200), the Raroda slot gauge (11093), the special
// items of pockets 13 and 15, the decoration 11058 and the four page buttons. Main thread.
class InventoryAvatarCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The Raroda gauge's percent (0..100) of the points that fill the level: the last kind-0 record
// of the slot table for the level gives the maximum; without one the gauge is empty; level 5 is
// always full.
int32_t RarodaGaugePercent(int32_t level, int32_t points);

// The item id of entry k of the special pockets 13 (the seven values of message 968) and 15 (the
// records of message 982) as the own state keeps them; 0 outside them or without a state.
int32_t SpecialPocketItemId(int32_t pocket, int32_t k);

// The member grade at the start of a messenger member tag ("07_name" gives 7); 0 when the tag
// starts with no digit.
int32_t MemberTagGrade(std::u16string_view tag);

}  // namespace vaelmoor
