#include "ui/events/option_values.h"

#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_slider.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOptionsDialog = 17026;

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
