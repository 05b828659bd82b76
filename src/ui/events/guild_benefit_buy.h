#pragma once

#include <cstdint>

namespace vaelmoor {

// OnGuildBenefitBuy: the buy buttons 71232, 71234, 71236 and 71238 of the guild benefits dialog
// 71151 (reached through the yes of their questions). The level step after the guild's level, or
// the benefit of kinds 3 to 5 the question was asked for, is checked against the guild's fund or
// money and bought with message 943. Main thread.
void OnGuildBenefitBuy(uint32_t controlId);

}  // namespace vaelmoor
