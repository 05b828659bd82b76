#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The faction on/off value FACTION_ON_OFF answers; the handler of message 351 sets it.
void SetFactionOnOffValue(uint32_t value);

}  // namespace vaelmoor
