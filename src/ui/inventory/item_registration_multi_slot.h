#pragma once

// The placement rows of the item registration modes that count, cost or compare
// (MultiSlotPlaceRows, declared with the other rule tables in item_registration_rules.h).
#include "ui/inventory/item_registration_rules.h"
