/*
 * Keeps a list's selection in step with a short column of radio buttons beside it. Three thin
 * handlers supply the radio range and list id of their window, and one shared routine clears the
 * other radios and moves the row mark.
 */
#include "ui/events/list_row_radio.h"

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"

namespace vaelmoor {

void SelectListRowByRadio(CGUIDialog& dialog, uint32_t firstRadio, uint32_t lastRadio,
                          uint32_t listId, uint32_t clicked) {
  const CGUIRadioButton* chosen = dialog.GetRadioButton(clicked);
  if (chosen == nullptr || chosen->visible == 0) return;
  uint8_t mark = 0;
  for (uint32_t id = firstRadio; id <= lastRadio; ++id) {
    CGUIRadioButton* radio = dialog.GetRadioButton(id);
    if (radio == nullptr) continue;
    if (id == clicked)
      mark = radio->checked;
    else
      radio->SetChecked(0, 1, 0);
  }
  CGUIListControl* list = dialog.GetListControl(listId);
  if (list == nullptr) return;
  // Marks are cleared over the whole list, so a row scrolled out of view loses its mark too.
  for (int32_t r = 0; r < list->GetRowCount(); ++r) list->GetRow(r)->selectedFlag = 0;
  // With scroll position 5, clicking 70313 in the column starting at 70311 marks row 5 + 2 = 7.
  const int32_t row = list->scrollBar.position + static_cast<int32_t>(clicked - firstRadio);
  if (ListControlRow* beside = list->GetRow(row)) beside->selectedFlag = mark;
}

void OnRowRadio70311(CGUIDialog& dialog, uint32_t controlId) {
  SelectListRowByRadio(dialog, 70311, 70314, 70307, controlId);
}

void OnRowRadio70355(CGUIDialog& dialog, uint32_t controlId) {
  SelectListRowByRadio(dialog, 70355, 70358, 70351, controlId);
}

void OnRowRadio70404(CGUIDialog& dialog, uint32_t controlId) {
  SelectListRowByRadio(dialog, 70404, 70407, 70401, controlId);
}

}  // namespace vaelmoor
