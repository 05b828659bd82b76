/*
 * Answers the port's costume question from the stage's item rules.
 */
#include "stage/stage_special_costumes.h"

#include "stage/stage_item_rules.h"

namespace vaelmoor {

bool StageSpecialCostumes::IsSpecialCostumeItem(int32_t itemId) {
  // Without the qualifier the name would find this method and recurse.
  return vaelmoor::IsSpecialCostumeItem(itemId);
}

}  // namespace vaelmoor
