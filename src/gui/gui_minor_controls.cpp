#include "gui/gui_minor_controls.h"

#include "gui/gui_dialog.h"

namespace vaelmoor {

void CGUIComboBox::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}
void CGUIListBox::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}
void CGUIListControl::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}
void CGUIInvenListBox::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}

void CGUISlider::SetRange(int32_t newMinimum, int32_t newMaximum) {
  minimum = newMinimum;
  maximum = newMaximum;
  SetValue(current, 0);
}

void CGUISlider::SetValue(int32_t newValue, uint8_t raiseEvent) {
  if (newValue < minimum) newValue = minimum;
  if (newValue > maximum) newValue = maximum;
  if (newValue == current) return;
  current = newValue;
  if (raiseEvent && dialog != nullptr) dialog->SendEvent(kGuiEventSliderChanged, 1, this);
}

void CEditTextBuffer::InsertText(const char16_t* insert, int32_t length) {
  if (insert == nullptr || length <= 0) return;
  if (caret < 0 || caret > static_cast<int32_t>(text.size()))
    caret = static_cast<int32_t>(text.size());
  text.insert(static_cast<size_t>(caret), insert, static_cast<size_t>(length));
  caret += length;
  anchor = caret;
}

}  // namespace vaelmoor
