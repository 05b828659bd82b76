/*
 * Forwards each question about the own player's element to the current PropertyInventory. The
 * instance is looked up on each call and no pointer is kept, because it can be replaced or
 * released between calls. Without one the answers are false or 0 and the actions do nothing.
 */
#include "features/elements/element_roll_adapter.h"

#include "features/elements/property_inventory.h"

namespace vaelmoor {

bool ElementRollAdapter::RollElementResistA(uint8_t ownElement, uint8_t ownLevel,
                                            uint8_t attackerElement, uint8_t attackerLevel) {
  PropertyInventory* inventory = GetPropertyInventory();
  return inventory != nullptr &&
         inventory->RollElementResistA(ownElement, static_cast<int8_t>(ownLevel), attackerElement,
                                       static_cast<int8_t>(attackerLevel));
}

int32_t ElementRollAdapter::CurrentElement() {
  const PropertyInventory* inventory = GetPropertyInventory();
  return inventory != nullptr ? inventory->rolledElement : 0;
}

// An inventory that has recorded nothing yet answers -1, the initial lastElement, while a missing
// inventory answers 0.
int32_t ElementRollAdapter::RecordedElement() {
  const PropertyInventory* inventory = GetPropertyInventory();
  return inventory != nullptr ? inventory->lastElement : 0;
}

void ElementRollAdapter::RecordCurrentElement() {
  PropertyInventory* inventory = GetPropertyInventory();
  if (inventory == nullptr) return;
  inventory->lastElement = static_cast<int8_t>(inventory->rolledElement);
  inventory->lastLevel = static_cast<int8_t>(inventory->rolledLevel);
}

uint16_t ElementRollAdapter::GetHitFlags() {
  const PropertyInventory* inventory = GetPropertyInventory();
  return inventory != nullptr ? inventory->GetElementStateWord() : 0;
}

void ElementRollAdapter::ShowElementBuff(uint8_t element) {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->SetElementBuff(element, 0);
}

}  // namespace vaelmoor
