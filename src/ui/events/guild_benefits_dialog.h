#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild benefits window 71151's donation box 71164. Main thread, inside a GUI event.

// 71168: the box hidden, the amount checked against the money and the question 71169 asked.
void OnGuildDonateButton();
// 71170: the amount sent (945) and the donation tab laid out again.
void OnGuildDonateConfirm();
// 71172: the purchase log asked of the messenger (3917).
void OnGuildBenefitsRefresh();

}  // namespace vaelmoor
