/*
 * Registers two adapters built on the first call; static storage keeps their pointers valid after
 * it returns.
 */
#include "gui/gui_wiring.h"

#include "gui/dialog_layout_adapter.h"
#include "gui/table_notice_adapter.h"

namespace vaelmoor {

void InstallGui() {
  static DialogLayoutAdapter dialog_layout;
  SetDialogLayoutPort(&dialog_layout);
  static TableNoticeAdapter table_notice;
  SetTableNoticePort(&table_notice);
}

}  // namespace vaelmoor
