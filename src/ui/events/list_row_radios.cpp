/*
 * Lets a column of radio buttons act as the row selector of a scrolling list. The handlers differ
 * only in which dialog, radio range and list they hand to the one routine that does the work. That
 * routine relies on the radios of a column having consecutive ids, in the order of the rows they
 * stand beside.
 */
#include "ui/events/list_row_radios.h"

#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/event_exchange_confirm.h"

namespace vaelmoor {

void MarkRowByRadio(CGUIDialog& dialog, uint32_t firstRadio, uint32_t lastRadio, uint32_t list,
                    uint32_t clicked) {
  // The cast gives null both for a missing id and for a control of another type, so either one
  // ends the click without a change.
  auto* own = dynamic_cast<CGUIRadioButton*>(dialog.GetControlById(clicked));
  if (own == nullptr || own->visible == 0) return;
  uint8_t checked = 0;
  for (uint32_t id = firstRadio; id <= lastRadio; ++id) {
    auto* radio = dynamic_cast<CGUIRadioButton*>(dialog.GetControlById(id));
    if (radio == nullptr) continue;
    // The clicked radio is only read here, since its new state is what the row takes over.
    if (id == clicked)
      checked = radio->checked;
    else
      radio->SetChecked(0, 1, 0);
  }
  auto* rows = dynamic_cast<CGUIListControl*>(dialog.GetControlById(list));
  if (rows == nullptr) return;
  // Rows outside the visible part are cleared as well; otherwise a mark set before scrolling would
  // remain beside the new one.
  for (int32_t i = 0; i < rows->GetRowCount(); ++i) rows->GetRow(i)->selectedFlag = 0;
  // At scroll position 3, the second radio gives row 3 + 1 = 4. A radio beside no row finds null,
  // and then no row is left marked.
  const int32_t at = rows->scrollBar.position + static_cast<int32_t>(clicked - firstRadio);
  if (ListControlRow* row = rows->GetRow(at)) row->selectedFlag = checked;
}

void OnRowRadio24116(uint32_t controlId) {
  MarkRowByRadio(EventsDialog(), kEventListRadio1, kEventListRadio4, kEventList, controlId);
}

void OnRowRadio24146(uint32_t controlId) {
  MarkRowByRadio(EventsDialog(), kEventPageHRadio1, kEventPageHRadio4, kEventPageHList, controlId);
}

void OnRowRadio24165(uint32_t controlId) {
  MarkRowByRadio(EventsDialog(), kEventPageJRadio1, kEventPageJRadio4, kEventPageJList, controlId);
}

void OnRowRadio24172(uint32_t controlId) {
  MarkRowByRadio(EventsDialog(), kEventPageTRadio1, kEventPageTRadio4, kEventPageTList, controlId);
}

void OnRowRadio24179(uint32_t controlId) {
  MarkRowByRadio(EventsDialog(), kExchangePageRadio1, kExchangePageRadio4, kExchangePageList,
                 controlId);
}

void OnRowRadio49239(uint32_t controlId) {
  MarkRowByRadio(EventsDialog(), 49239, 49242, 49237, controlId);
}

void OnRowRadio49226(uint32_t controlId) {
  MarkRowByRadio(EventsDialog(), 49226, 49229, 49224, controlId);
}

void OnRowRadio70311(CGUIDialog& dialog, uint32_t controlId) {
  MarkRowByRadio(dialog, kHolidayDressRadio1, kHolidayDressRadio4, kEventChoiceList, controlId);
}

void OnRowRadio70355(CGUIDialog& dialog, uint32_t controlId) {
  MarkRowByRadio(dialog, kGoldPigRadio1, kGoldPigRadio4, kEventChoiceSecondList, controlId);
}

// This window is looked up by its id at each click, and nothing happens when it is not found.
void OnRowRadio29302(uint32_t controlId) {
  if (CGUIDialog* second = FindDialog(kEvent2DialogId))
    MarkRowByRadio(*second, kEvent2FirstRadio, kEvent2SecondRadio, kEvent2ChoiceList, controlId);
}

void OnRowRadio70404(CGUIDialog& dialog, uint32_t controlId) {
  MarkRowByRadio(dialog, 70404, 70407, 70401, controlId);
}

}  // namespace vaelmoor
