#pragma once

namespace vaelmoor {

// The guild messenger's buttons of the benefits window. Main thread, inside a GUI event.

// 71150: the benefits window closed when shown; otherwise asked for afresh (3914), laid out on
// its donation tab and shown beside the guild messenger, both centred on the screen together.
void OnGuildBenefitsButton();
// 71160: the donation box closed when shown; otherwise opened with an empty amount and the
// prompt 1051145.
void OnGuildDonateBoxButton();
// 71167: the whole money (64 bits, decimal) into the amount.
void OnDonateAllMoneyButton();

}  // namespace vaelmoor
