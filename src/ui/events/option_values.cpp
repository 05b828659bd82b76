/*
 * Keeps the one shared set of option values and the one snapshot of the options dialog, and gives
 * the option handlers access to that dialog's boxes and sliders. The dialog is looked up by id on
 * each call and no control pointer is kept, so a missing dialog or control yields false, null or
 * no action. OpenOptions fills the snapshot, and RestoreOptionSnapshot reads it back on cancel.
 */
#include "ui/events/option_values.h"

#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_slider.h"
#include "platform/wide_text.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {
namespace {

CGUISlider* Slider(CGUIDialog& d, uint32_t id) {
  return static_cast<CGUISlider*>(d.GetControl(id, kGuiSlider));
}

}  // namespace

int32_t OptionLineOfServerSwitch(uint16_t index) {
  if (index <= 6) return kOptionLineServerSwitch0 + index;
  return index == 9 ? kOptionLineServerSwitch9 : 0;
}

int32_t OptionLineOfFieldSwitch(uint16_t code) {
  switch (code) {
    case 1:
      return kOptionLineField1;
    case 2:
      return kOptionLineField2;
    case 3:
      return kOptionLineField3;
    case 5:
      return kOptionLineField5;
    case 6:
      return kOptionLineField6;
    default:
      return 0;
  }
}

int32_t OptionValues::TextNumber(int32_t line) const {
  if (line < 1 || line > kOptionLineCount) return 0;
  return WToI(OptionText[static_cast<size_t>(line)]);
}

OptionValues& GetOptionValues() {
  static OptionValues values;
  return values;
}

OptionSnapshot& GetOptionSnapshot() {
  static OptionSnapshot snapshot;
  return snapshot;
}

CGUIDialog* OptionsDialog() {
  return FindDialog(kOptionsDialogId);
}

bool OptionBoxChecked(uint32_t id) {
  CGUIDialog* d = OptionsDialog();
  if (d == nullptr) return false;
  const CGUICheckBox* box = d->GetCheckBox(id);
  return box != nullptr && box->checked != 0;
}

CGUISlider* OptionSlider(uint32_t id) {
  CGUIDialog* d = OptionsDialog();
  return d != nullptr ? Slider(*d, id) : nullptr;
}

void SetOptionSliderEnabled(uint32_t id, bool enabled) {
  if (CGUISlider* slider = OptionSlider(id)) slider->thumbShown = enabled ? 1 : 0;
}

void SetOptionBoxChecked(uint32_t id, bool checked) {
  CGUIDialog* d = OptionsDialog();
  if (CGUICheckBox* box = d != nullptr ? d->GetCheckBox(id) : nullptr)
    box->SetCheck(checked ? 1 : 0);
}

int32_t OptionSnapshot::Of(uint32_t id) const {
  for (size_t i = 0; i < kControls.size(); ++i)
    if (kControls[i] == id) return entries[i];
  return -1;
}

void SnapshotOptionValues() {
  OptionSnapshot& s = GetOptionSnapshot();
  // Starting from -1 lets a control the dialog lacks be told from an unchecked box, which is 0.
  s.entries = OptionSnapshot::FilledEntries();
  CGUIDialog* d = OptionsDialog();
  if (d == nullptr) return;
  for (size_t i = 0; i < s.kControls.size(); ++i) {
    const uint32_t id = s.kControls[i];
    // The sliders' positions are fixed by kFirstSlider and kLastSlider, so a control added to
    // kControls before them shifts both.
    if (i >= s.kFirstSlider && i <= s.kLastSlider) {
      if (const CGUISlider* slider = Slider(*d, id)) s.entries[i] = slider->current;
    } else if (const CGUICheckBox* box = d->GetCheckBox(id)) {
      s.entries[i] = box->checked != 0 ? 1 : 0;
    }
  }
  s.taken = true;
}

}  // namespace vaelmoor
