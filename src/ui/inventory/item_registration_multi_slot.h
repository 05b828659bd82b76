#pragma once

#include <span>

#include "ui/inventory/item_registration_rules.h"

namespace vaelmoor {

// The placement rows of the item registration modes that count, cost or compare: registration
// counts, section 7 stones, upgrades, enchanting and sockets. Main thread.
std::span<const ModePlaceRow> MultiSlotPlaceRows();

}  // namespace vaelmoor
