#include "ui/events/option_values.h"

#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_slider.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOptionsDialog = 17026;

CGUISlider* Slider(CGUIDialog& d, uint32_t id) {
  return static_cast<CGUISlider*>(d.GetControl(id, kGuiSlider));
}

}  // namespace

OptionValues& GetOptionValues() {
  static OptionValues values;
  return values;
}

OptionSnapshot& GetOptionSnapshot() {
  static OptionSnapshot snapshot;
  return snapshot;
}

CGUIDialog* OptionsDialog() {
  return FindDialog(kOptionsDialog);
}

bool OptionBoxChecked(uint32_t id) {
  CGUIDialog* d = OptionsDialog();
  if (d == nullptr) return false;
  const CGUICheckBox* box = d->GetCheckBox(id);
  return box != nullptr && box->checked != 0;
}

void SnapshotOptionValues() {
  OptionSnapshot& s = GetOptionSnapshot();
  CGUIDialog* d = OptionsDialog();
  if (d == nullptr) return;
  for (size_t i = 0; i < s.kBoxes.size(); ++i) s.boxes[i] = OptionBoxChecked(s.kBoxes[i]) ? 1 : 0;
  for (size_t i = 0; i < s.kSliders.size(); ++i)
    if (const CGUISlider* slider = Slider(*d, s.kSliders[i])) s.sliders[i] = slider->current;
  s.taken = true;
}

void RestoreOptionValues() {
  const OptionSnapshot& s = GetOptionSnapshot();
  CGUIDialog* d = OptionsDialog();
  if (d == nullptr || !s.taken) return;
  for (size_t i = 0; i < s.kBoxes.size(); ++i)
    if (CGUICheckBox* box = d->GetCheckBox(s.kBoxes[i])) box->SetCheck(s.boxes[i]);
  for (size_t i = 0; i < s.kSliders.size(); ++i)
    if (CGUISlider* slider = Slider(*d, s.kSliders[i])) slider->SetValue(s.sliders[i], 0);
}

}  // namespace vaelmoor
