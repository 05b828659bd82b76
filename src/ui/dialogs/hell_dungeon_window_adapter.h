#pragma once

#include <cstdint>

#include "tables/dungeon_window_port.h"

namespace vaelmoor {

// The dungeon table's view of the hell-dungeon entry window. Main thread.
class HellDungeonWindowAdapter final : public DungeonWindowPort {
 public:
  void HideButton(uint16_t control_id) override;
};

}  // namespace vaelmoor
