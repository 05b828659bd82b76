/*
 * Serves the port's calls from the current PropertyInventory: the armour roll and its record, the
 * frame steps, the two start presses and the buff timers. The instance is fetched anew in each
 * method, since it can be replaced or released between calls. RecordCurrentElement copies the
 * rolled element and level into the last ones, which is where RecordedElement reads.
 */
#include "features/elements/property_inventory_adapter.h"

#include "features/elements/property_inventory.h"

namespace vaelmoor {

// The levels are turned into signed bytes for the roll: 255 becomes -1.
bool PropertyInventoryAdapter::RollElementResistA(uint8_t ownElement, uint8_t ownLevel,
                                                  uint8_t attackerElement, uint8_t attackerLevel) {
  PropertyInventory* inventory = GetPropertyInventory();
  return inventory != nullptr &&
         inventory->RollElementResistA(ownElement, static_cast<int8_t>(ownLevel), attackerElement,
                                       static_cast<int8_t>(attackerLevel));
}

int32_t PropertyInventoryAdapter::CurrentElement() {
  const PropertyInventory* inventory = GetPropertyInventory();
  return inventory != nullptr ? inventory->rolledElement : 0;
}

// lastElement starts at -1, so an inventory without a record answers -1, not the 0 of a missing
// inventory.
int32_t PropertyInventoryAdapter::RecordedElement() {
  const PropertyInventory* inventory = GetPropertyInventory();
  return inventory != nullptr ? inventory->lastElement : 0;
}

void PropertyInventoryAdapter::RecordCurrentElement() {
  PropertyInventory* inventory = GetPropertyInventory();
  if (inventory == nullptr) return;
  // Element and level are copied together, so that the record describes one roll.
  inventory->lastElement = static_cast<int8_t>(inventory->rolledElement);
  inventory->lastLevel = static_cast<int8_t>(inventory->rolledLevel);
}

uint16_t PropertyInventoryAdapter::GetHitFlags() {
  const PropertyInventory* inventory = GetPropertyInventory();
  return inventory != nullptr ? inventory->GetElementStateWord() : 0;
}

void PropertyInventoryAdapter::ShowElementBuff(uint8_t element) {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->SetElementBuff(element, 0);
}

void PropertyInventoryAdapter::StepTimers() {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->UpdateElementBuffs();
}

void PropertyInventoryAdapter::AnimateServices() {
  PropertyInventory* inventory = GetPropertyInventory();
  if (inventory == nullptr) return;
  inventory->UpdateRainbowEffect();
  inventory->UpdateAttachEffect();
}

void PropertyInventoryAdapter::OnClick() {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->OnClick();
}

// This press starts the rainbow upgrade; OnClick above is the element attach.
void PropertyInventoryAdapter::OnStartButton() {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->OnRainbowClick();
}

int32_t PropertyInventoryAdapter::EffectTimer(int32_t index) {
  const PropertyInventory* inventory = GetPropertyInventory();
  // An index outside 0 to kBuffs - 1 answers 0, the same as a missing inventory.
  if (inventory == nullptr || index < 0 || index >= PropertyInventory::kBuffs) return 0;
  return inventory->GetBuffTimer(index);
}

}  // namespace vaelmoor
