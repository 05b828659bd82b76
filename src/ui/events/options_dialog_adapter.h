#pragma once

#include "field/options_port.h"

namespace vaelmoor {

// The options as the field protocol reads them, over the check boxes and radio buttons of the
// options dialog 17026. The option file's members answer as no file was read until the file
// is built. Main thread.
class OptionsDialogAdapter final : public OptionsPort {
 public:
  void LoadOptionData() override {}
  int32_t OptionNumber(int32_t line) override;
  bool OptionBoxTicked(uint32_t id, bool& exists) override;
  void SetOptionBox(uint32_t id, bool ticked) override;
  void TickOptionRadio(uint32_t id) override;
};

}  // namespace vaelmoor
