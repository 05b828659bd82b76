#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild values the messenger connection keeps for the guild benefits: the guild level, the
// fund (static 71154), the 64-bit money value (static 71153) and the current grades of benefit
// kinds 3, 4 and 5. Main thread.
struct GuildBenefitValues {
  int32_t level = 0;
  int32_t fund = 0;
  int64_t money = 0;
  int32_t grade3 = 0;
  int32_t grade4 = 0;
  int32_t grade5 = 0;
};

}  // namespace vaelmoor
