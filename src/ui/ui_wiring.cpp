#include "ui/ui_wiring.h"

#include "ui/quick_slot_banks.h"

namespace vaelmoor {

void InstallUi() {
  SetQuickSlotsPort(&GetQuickSlotBanks());
}

void ResetUiState() {
  GetQuickSlotBanks().Clear();
}

}  // namespace vaelmoor
