#pragma once

#include <cstdint>

namespace vaelmoor {

// Whether a pet equipment item may go on the summoned pet. A refusal shows its notice line
// and drops the held item. True without a world. Main thread.
bool CanEquipOnSummonedPet(int32_t itemId);

}  // namespace vaelmoor
