#pragma once

namespace vaelmoor {

// The control ids of the inventory expansion: its label, the thirteen option radios, OK and
// cancel, the price question with its yes, and the marker over the chosen option. Here rather
// than beside the builder because gui's option buttons and the own state's answer reach them too.
enum InventoryExpandControlId {
  kInventoryExpandDialogId = 75021,
  kInventoryExpandLabel = 75022,
  kInventoryExpandFirstOption = 75023,
  // Bags 0-4 offer a money option and, from here, a one-item option each; bags 5-7 offer only
  // the several-item options from the second mark on.
  kInventoryExpandFirstItemOption = 75028,
  kInventoryExpandFirstMultiItemOption = 75033,
  kInventoryExpandLastOption = 75035,
  kInventoryExpandOkButton = 75036,
  kInventoryExpandCancelButton = 75037,
  kInventoryExpandQuestion = 75038,
  kInventoryExpandYes = 75039,
  kInventoryExpandMarker = 75040,
};

}  // namespace vaelmoor
