#pragma once

#include <cstdint>

namespace vaelmoor {

// OnGuildBenefitBuy: the buy buttons 71232, 71234, 71236 and 71238 of the guild benefits dialog
// 71151 (reached through the yes of their questions). The next benefit of the button's kind is
// checked against the guild's fund or money and bought with message 943. Main thread.
void OnGuildBenefitBuy(uint32_t controlId);

}  // namespace vaelmoor
