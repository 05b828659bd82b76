// The own state's per-frame update: the counters that count down in stage frames.

#include "state/my_info_state.h"

namespace vaelmoor {

// Steps of timed parts not kept yet (buff and status slots, war notices, pulses, the service
// animations and particles) join here in their order as those parts are built.
void MyInfoState::UpdateFrame() {
  if (loaded == 0) return;
  // The attack wait of TryRestartDelay: one frame less, never below 0.
  --attackDelay;
  if (attackDelay < 0) attackDelay = 0;
  if (static_cast<int8_t>(guiByte) > 0) --guiByte;
  if (guiValue > 0) --guiValue;
  if (itemMinuteEnabled != 0) CountItemPerMinute();
  if (lastValue > 0) --lastValue;
}

}  // namespace vaelmoor
