/*
 * Forwards the field protocol's option calls to the shared option values and to the options
 * dialog's controls, keeping no state of its own.
 */
#include "ui/events/options_dialog_adapter.h"

#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "ui/events/option_data.h"
#include "ui/events/option_values.h"

namespace vaelmoor {

void OptionsDialogAdapter::LoadOptionData() {
  ::vaelmoor::LoadOptionData();
}

int32_t OptionsDialogAdapter::OptionNumber(int32_t line) {
  return GetOptionValues().TextNumber(line);
}

// Missing and unticked both return false; exists alone tells them apart.
bool OptionsDialogAdapter::OptionBoxTicked(uint32_t id, bool& exists) {
  CGUIDialog* d = OptionsDialog();
  const CGUICheckBox* box = d != nullptr ? d->GetCheckBox(id) : nullptr;
  exists = box != nullptr;
  return exists && box->checked != 0;
}

void OptionsDialogAdapter::SetOptionBox(uint32_t id, bool ticked) {
  CGUIDialog* d = OptionsDialog();
  if (CGUICheckBox* box = d != nullptr ? d->GetCheckBox(id) : nullptr)
    box->SetCheck(ticked ? 1 : 0);
}

void OptionsDialogAdapter::TickOptionRadio(uint32_t id) {
  CGUIDialog* d = OptionsDialog();
  if (CGUIRadioButton* radio = d != nullptr ? d->GetRadioButton(id) : nullptr)
    radio->SetChecked(1, 1, 0);
}

}  // namespace vaelmoor
