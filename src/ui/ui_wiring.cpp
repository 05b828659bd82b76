#include "ui/ui_wiring.h"

#include "ui/chat_dialogs.h"
#include "ui/quick_slot_banks.h"

namespace vaelmoor {

void InstallUi() {
  SetQuickSlotsPort(&GetQuickSlotBanks());
}

void ResetUiState() {
  GetQuickSlotBanks().Clear();
  GetChatDialogs().Release();
  ChatLayoutScreenWidth = 0;
}

}  // namespace vaelmoor
