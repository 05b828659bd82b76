/*
 * Reads the effect slider's current position on every call, and returns an empty optional when the
 * slider lookup gives null.
 */
#include "ui/effect_volume_adapter.h"

#include "gui/gui_slider.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"

namespace vaelmoor {

std::optional<int32_t> EffectVolumeAdapter::EffectSliderValue() const {
  if (const CGUISlider* slider = OptionSlider(kOptionsEffectSlider)) return slider->current;
  return std::nullopt;
}

}  // namespace vaelmoor
