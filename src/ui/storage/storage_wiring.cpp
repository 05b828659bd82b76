/*
 * Adds the storage's dialog row and registers a single static StorageCase under each id in kIds,
 * so all those events reach the same handler.
 */
#include "ui/storage/storage_wiring.h"

#include <cstdint>

#include "ui/dialogs/game_dialog_table.h"
#include "ui/events/gui_event_table.h"
#include "ui/storage/storage_case.h"
#include "ui/storage/storage_dialogs.h"

namespace vaelmoor {

void InstallUiStorage() {
  AddWindowFolderDialogRows(StorageDialogRows());
  static StorageCase storage;
  for (uint32_t id : StorageCase::kIds) GetGuiEventTable().cases.Register(id, storage);
}

}  // namespace vaelmoor
