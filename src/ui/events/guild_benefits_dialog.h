#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild benefits window 71151 and its donation box 71164. Main thread, inside a GUI event
// (the fill also at start-up, after the window is built).

// One tab (71155 donation, 71156 rank, 71157 members, 71158 greater benefits, 71159 buffs):
// every tab's controls hidden, the fund written, then the tab's icons given their frames from
// the guild's level and bought benefits and shown. Any other id only hides and writes the fund.
void FillGuildBenefitsDialog(uint32_t tabId);
// 71168: the box hidden, the amount checked against the money and the question 71169 asked.
void OnGuildDonateButton();
// 71170: the amount sent (945) and the donation tab laid out again.
void OnGuildDonateConfirm();
// 71172: the purchase log asked of the messenger (3917).
void OnGuildBenefitsRefresh();

}  // namespace vaelmoor
