#pragma once

#include "field/options_port.h"

namespace vaelmoor {

// The options as the field protocol reads them: the option file's loaded texts and the check
// boxes and radio buttons of the options dialog 17026. Main thread.
class OptionsDialogAdapter final : public OptionsPort {
 public:
  void LoadOptionData() override;
  int32_t OptionNumber(int32_t line) override;
  bool OptionBoxTicked(uint32_t id, bool& exists) override;
  void SetOptionBox(uint32_t id, bool ticked) override;
  void TickOptionRadio(uint32_t id) override;
};

}  // namespace vaelmoor
