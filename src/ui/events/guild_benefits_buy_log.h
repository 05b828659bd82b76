#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild benefit purchase log window 71173: one page of ten entries of the kept log
// (g_GuildBenefitLog) after a step to the previous (0) or next (1) page; a step past either
// end changes nothing. Main thread.
void ShowGuildBenefitsBuyLog(uint8_t next);

}  // namespace vaelmoor
