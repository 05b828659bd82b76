#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yes-replies to the NPC warp questions: each sends one map-move request (message 133) to
// a target fixed per reply, after its gate, fee, level, second-job or return-point rules; and
// the two warp offers of the NPC dialog that ask here (37693 with its reply 37695, and 37696).
// Main thread.
class NpcWarpCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      37693, 37695, 37696, 37698, 37708, 37716, 37718, 37728, 37731, 37734, 37744, 37746,
      37751, 37754, 37757, 37764, 37769, 37835, 37847, 37863, 37864, 37882, 37887, 37889,
      37891, 37893, 37895, 37955, 37957, 37959, 37961, 37974, 37977, 37980, 37983, 37986};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
