#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild benefits window 71151's tabs, written from the guild's state. Main thread (at start-up
// after the window is built, and inside a GUI event).

// One tab (71155 donation, 71156 rank, 71157 members, 71158 greater benefits, 71159 buffs):
// every tab's controls hidden, the fund written, then the tab's icons given their frames from
// the guild's level and bought benefits and shown. Any other id only hides and writes the fund.
void FillGuildBenefitsDialog(uint32_t tabId);

}  // namespace vaelmoor
