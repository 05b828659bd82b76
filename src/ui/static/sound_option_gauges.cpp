/*
 * Draws the bars and figures of the options dialog's sound rows from the live controls. kRows ties
 * each drawn id to its check box and slider, and Draw looks both up in the control's dialog on
 * each call, so no copy of a value is kept here. Register walks the same table, so a row added to
 * kRows is registered and drawn without further changes.
 */
#include "ui/static/sound_option_gauges.h"

#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_slider.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

struct SoundRow {
  uint32_t box, slider, bar, figure;
};

constexpr SoundRow kRows[] = {
    {kOptionsSoundCheck, kOptionsSoundSlider, kOptionsSoundBar, kOptionsSoundValue},
    {kOptionsEffectCheck, kOptionsEffectSlider, kOptionsEffectBar, kOptionsEffectValue},
    {kOptionsMusicCheck, kOptionsMusicSlider, kOptionsMusicBar, kOptionsMusicValue}};

const SoundRow* RowOf(uint32_t id) {
  for (const SoundRow& r : kRows)
    if (r.bar == id || r.figure == id) return &r;
  return nullptr;
}

}  // namespace

void SoundOptionGauges::Draw(CGUIStatic& control) {
  const SoundRow* row = RowOf(control.id);
  if (row == nullptr || control.dialog == nullptr) return;
  const CGUICheckBox* box = control.dialog->GetCheckBox(row->box);
  // A missing slider or a control of another type gives null, which reads as value 0; a missing
  // box counts as unticked.
  const auto* slider =
      dynamic_cast<const CGUISlider*>(control.dialog->GetControl(row->slider, kGuiSlider));
  const bool ticked = box != nullptr && box->checked != 0;
  const int32_t value = slider != nullptr ? slider->current : 0;
  const ScreenPoint p = ControlPoint(control);
  if (control.id == row->bar) {
    // At 0 the bar is left out, while the figure of a ticked row still prints 0.
    if (control.sprite == nullptr || !ticked || value <= 0) return;
    // Always the first frame, whatever the control's frame index.
    control.sprite->DrawFrameClipped(0, p.x, p.y, 0.0f, 0.0f, static_cast<float>(value), 100.0f,
                                     0xFFFFFFFFu);
    return;
  }
  SelectStaticFont(0);
  if (!ticked) return;
  char16_t text[16] = {};
  FormatToBufferW(text, 16, u"%d", value);
  DrawStaticText(p.x + 5, p.y + 2, text, 0x11001, 0xFFFFFFFFu, 0.9f);
  SelectStaticFont(0);
}

void SoundOptionGauges::Register(StaticCaseTable& table) {
  for (const SoundRow& r : kRows) {
    table.draws.Register(r.bar, *this);
    table.draws.Register(r.figure, *this);
  }
}

}  // namespace vaelmoor
