#pragma once

// The placement rows of the item registration modes that grade and appraise equipment
// (GradingPlaceRows, declared with the other rule tables in item_registration_rules.h).
#include "ui/inventory/item_registration_rules.h"
