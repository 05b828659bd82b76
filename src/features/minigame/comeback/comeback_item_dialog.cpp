/*
 * Keeps one comeback dialog for the whole process, created on first use together with its still
 * unread table; Reset must run before the table's rows are needed.
 */
#include "features/minigame/comeback/comeback_item_dialog.h"

#include "core/process_owned.h"
#include "tables/table_classes.h"

namespace vaelmoor {
namespace {

std::unique_ptr<ComebackItemDialog>& ComebackSlot() {
  return ProcessOwned<std::unique_ptr<ComebackItemDialog>, struct ComebackItemDialogSlot>();
}

}  // namespace

ComebackItemDialog::ComebackItemDialog() : table(std::make_unique<ComebackItemTbl>()) {}

ComebackItemDialog::~ComebackItemDialog() {
  // The header only forward-declares the table class, so its deletion belongs here, where the type
  // is complete.
  table.reset();
}

void ComebackItemDialog::Reset() {
  days = step = value = 0;
  opened = 1;
  found = 0;
  table->Load();
}

ComebackItemDialog& GetComebackItemDialog() {
  std::unique_ptr<ComebackItemDialog>& dialog = ComebackSlot();
  if (!dialog) dialog = std::make_unique<ComebackItemDialog>();
  return *dialog;
}

void ResetComebackItemDialogState() {
  ComebackSlot() = std::make_unique<ComebackItemDialog>();
}

}  // namespace vaelmoor
