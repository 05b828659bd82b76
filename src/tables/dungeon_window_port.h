#pragma once

#include <cstdint>

namespace vaelmoor {

// The hell-dungeon window, whose buttons the dungeon table hides. Implemented by the interface;
// main thread. The null implementation hides nothing.
// Implemented by: none yet (subsystem 29, features/)
class DungeonWindowPort {
 public:
  virtual ~DungeonWindowPort() = default;
  // Makes the button (type code 0) with this control id invisible.
  virtual void HideButton(uint16_t control_id) = 0;
};

class NullDungeonWindowPort final : public DungeonWindowPort {
 public:
  void HideButton(uint16_t) override {}
};

// The installed port (the owner keeps it alive while installed); null restores the null one.
void SetDungeonWindowPort(DungeonWindowPort* port);
DungeonWindowPort& GetDungeonWindowPort();

}  // namespace vaelmoor
