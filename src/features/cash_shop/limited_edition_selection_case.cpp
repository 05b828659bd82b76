/*
 * Brings the limited-edition window up to date after its package box changes. The chosen record is
 * looked up from the box, not from the event, so a user's selection, a page click and the random
 * draw all take the same path. The record fills the list and texts, and the box's index then sets
 * the pager.
 */
#include "features/cash_shop/limited_edition_selection_case.h"

#include <string>

#include "features/cash_shop/limited_edition.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {
namespace {

void SetLimitedText(CGUIDialog& d, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

void ListPackageContents(CGUIDialog& d, const ItemSlotRecord& r) {
  auto* list =
      dynamic_cast<CGUIListBoxSCol*>(d.GetControl(kLimitedEditionContentsList, kGuiListBoxSCol));
  if (list == nullptr) return;
  // Cleared first, or the rows of the previous package would stay above the new ones.
  list->RemoveAllItems();
  for (const LimitedItemBlock& entry : r.contents) {
    const auto id = static_cast<int32_t>(GetLe32(entry.data() + 12));
    const char16_t* text =
        g_pMyInfoState != nullptr ? g_pMyInfoState->BuildItemInfoText(id, 0) : u"";
    list->AddTextItem(static_cast<uint32_t>(id), text, 0, 0, 0, 0, 0, 0, -1, -1, -1);
  }
}

}  // namespace

// Each digit missing from six moves the number 9 pixels right: four digits give 215 + 18 = 233,
// one gives 260. Longer numbers stay at 215.
int32_t LimitedNumberX(int32_t digits) {
  if (digits >= 6) return 215;
  if (digits <= 1) return 260;
  return 215 + 9 * (6 - digits);
}

bool LimitedEditionSelectionCase::OnGuiEvent(GuiEvent&) {
  CGUIDialog& d = GetCashBuyDialogs().LimitedEditionDialog;
  CLimitedEdition& window = GetLimitedEdition();
  // Without a matching record the texts and the list stay as they are.
  if (const ItemSlotRecord* r = window.FindSelectedRecord()) {
    ListPackageContents(d, *r);
    SetLimitedText(d, kLimitedEditionNameStatic,
                   FormatW(StringText(1015560), LimitedItemText(r->packageName, 16)));
    SetLimitedText(d, kLimitedEditionStockStatic, FormatW(u"%d", r->stock));
    const std::u16string number = FormatW(u"%d", r->price);
    SetLimitedText(d, kLimitedEditionNumberStatic, number);
    // The text's length is its digit count, so the position is set anew for each number.
    if (CGUIStatic* s = d.GetStatic(kLimitedEditionNumberStatic))
      s->SetX(LimitedNumberX(static_cast<int32_t>(number.size())));
  }
  if (const auto* box =
          dynamic_cast<const CGUIComboBox*>(d.GetControl(kLimitedEditionPackageBox, kGuiComboBox)))
    window.SelectPage(box->selected + 1);
  return true;
}

}  // namespace vaelmoor
