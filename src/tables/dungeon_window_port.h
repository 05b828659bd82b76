#pragma once

#include <cstdint>

namespace vaelmoor {

// The hell-dungeon window, whose buttons the dungeon table hides. Main thread.
// Implemented by: ui/
class DungeonWindowPort {
 public:
  virtual ~DungeonWindowPort() = default;
  // Makes the button (type code 0) with this control id invisible.
  virtual void HideButton(uint16_t control_id) = 0;
};

// The installed port (the owner keeps it alive while installed). Until the dialog layer
// installs its own (and after null) there is no window and nothing is hidden.
void SetDungeonWindowPort(DungeonWindowPort* port);
DungeonWindowPort& GetDungeonWindowPort();

}  // namespace vaelmoor
