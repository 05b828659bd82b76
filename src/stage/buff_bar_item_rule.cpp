/*
 * Decides whether an item may be used from a single snapshot of the buff bar's icons.
 * BuffBarItemAllows tests that snapshot in a fixed order, and a refusal adds a notice line and
 * answers false in one step. A missing bar gives an empty snapshot, which refuses nothing.
 */
#include "stage/buff_bar_item_rule.h"

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "gui/notice_lines.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// The bar's icon controls 18622.. as they stand when the scan starts.
struct StatusIcons {
  CGUIControl* a = nullptr;  // the icon that shows 8890011
  bool b = false;            // one shows 8890021
  bool d = false;            // one shows 8840111 or 8840112
};

StatusIcons ScanStatusIcons() {
  StatusIcons icons;
  CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  if (bar == nullptr) return icons;
  const int32_t n = bar->controls.GetSize();
  for (int32_t i = 0; i < n; ++i) {
    CGUISlot* slot = bar->GetSlot(kBuffBarFirstCell + static_cast<uint32_t>(i));
    // The count covers all controls of the dialog, so some ids tried here may have no slot.
    if (slot == nullptr) continue;
    const int32_t shown = slot->ContentId;
    if (shown == 8890011 && icons.a == nullptr) icons.a = slot;
    if (shown == 8890021) icons.b = true;
    if (shown == 8840111 || shown == 8840112) icons.d = true;
  }
  return icons;
}

void RemoveStatusIcon(CGUIControl* icon) {
  CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  if (bar == nullptr || icon == nullptr) return;
  bar->RemoveControl(icon->id);
  bar->Refresh();
}

bool Refuse(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 0, 255, 0, 1000);
  return false;
}

}  // namespace

bool BuffBarItemAllows(int32_t itemId) {
  const StatusIcons icons = ScanStatusIcons();
  if (itemId == 8890011) {
    if (icons.a != nullptr) return Refuse(1074296);
    if (icons.b) return Refuse(1074360);
    if (icons.d) return Refuse(1073096);
    return true;
  }
  // Tested before the conflicts, so removing this icon allows the item even when another
  // conflicting icon is shown.
  if (icons.a != nullptr) {
    RemoveStatusIcon(icons.a);
    return true;
  }
  if (icons.b) return Refuse(1074360);
  if (itemId == 8890021) return icons.d ? Refuse(1073096) : true;
  // Not a refusal: the remaining items get a notice and may still be used.
  MainNoticeLines.AddLine(StringText(1073098), 0, 255, 0, 1000);
  return true;
}

}  // namespace vaelmoor
