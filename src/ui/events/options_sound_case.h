#pragma once

#include <cstdint>

#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The options dialog's sound switches (music, effects, all sound, background mute) and its
// second messenger switch; each applies at once and keeps its option value. Main thread.
class OptionsSoundCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kOptionsMusicCheck, kOptionsEffectCheck, kOptionsSoundCheck,
                                      kOptionsMuteInBackgroundCheck, kOptionsMessenger2Check};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Only with a sound player: checked starts the map's music and frees slider 17016, unchecked
// stops the music and locks it.
void OnMusicSwitch();
void OnEffectSoundSwitch();
void OnAllSoundSwitch();
void OnMuteInBackgroundCheck();
// Messenger message 3608 with the flag of box 17054 in byte 3 (0 checked, 1 not).
void OnMessengerOption2Check();

// The snapshot's check states and slider values go back into the options dialog, and the
// sound, the music and the volumes follow them.
void RestoreOptionSnapshot();

}  // namespace vaelmoor
