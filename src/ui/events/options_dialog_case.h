#pragma once

#include <cstdint>

#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The options dialog's opening from the system menus, its page radios, the save question and
// its yes (37811), the cancel that writes the opening values back, and the capture preset and
// indicator. Main thread.
class OptionsDialogCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kSystemMenuGameSettingButton,
                                      kOptionsGameTab,
                                      kOptionsGraphicsTab,
                                      kOptionsCaptureTab,
                                      kOptionsOkButton,
                                      kOptionsCancelButton,
                                      kOptionsFirstCaptureRadio,
                                      kOptionsCaptureRadio2,
                                      kOptionsCaptureRadio3,
                                      kOptionsCaptureRadio4,
                                      kOptionsCaptureRadio5,
                                      kOptionsLastCaptureRadio,
                                      kOptionsCaptureIndicatorCheck,
                                      37811};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Every switch the field server or the messenger keeps is sent again from the dialog's boxes,
// the field's privacy switches and the messenger's first, then the display switches.
void SendAllOptions();
// The capture preset a radio (17040 to 17045) stands for.
int32_t CapturePresetOf(uint32_t radioId);

}  // namespace vaelmoor
