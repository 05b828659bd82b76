// The own state's per-frame update: the counters that count down in stage frames.

#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_tail_values.h"

namespace vaelmoor {

// Steps of timed parts not kept yet (buff and status slots, war notices, pulses, the service
// animations and particles) join here in their order as those parts are built.
void MyInfoState::UpdateFrame() {
  if (loaded == 0) return;
  // The attack wait of TryRestartDelay: one frame less, never below 0.
  --Combat().attackDelay;
  if (Combat().attackDelay < 0) Combat().attackDelay = 0;
  if (static_cast<int8_t>(Character().guiByte) > 0) --Character().guiByte;
  if (Character().guiValue > 0) --Character().guiValue;
  if (Pockets().itemMinuteEnabled != 0) CountItemPerMinute();
  if (TailValues().lastValue > 0) --TailValues().lastValue;
}

}  // namespace vaelmoor
