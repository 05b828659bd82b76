#pragma once

#include <span>

#include "ui/inventory/item_registration_rules.h"

namespace vaelmoor {

// The placement rows of the item registration modes that grade, appraise, transfer, fuse or
// collect sets. Main thread.
std::span<const ModePlaceRow> GradingPlaceRows();

}  // namespace vaelmoor
