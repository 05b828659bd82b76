#pragma once

#include "gui/local_player_port.h"

namespace vaelmoor {

// The own player as the toolkit reads it, found through the scene's pools on every call.
// The object carries no restricted flag and no blocking states of its own yet: those read as
// clear. Main thread.
class OwnPlayerView final : public LocalPlayerPort {
 public:
  // Waits for: which byte of the local player is its restricted flag (named only so, with no
  // writer; the restricted-view byte of the name tags is another).
  bool LocalPlayerRestricted() const override { return false; }
  bool LocalPlayerExists() const override;
  // Set while the character is in soul form.
  bool LocalPlayerModeFlag() const override;
  // Waits for: which two state bytes and state word of the own player block item drops (the
  // player object names none of its fields so).
  bool LocalPlayerBlocked() const override { return false; }
  // The soul form is the Musa form.
  bool LocalPlayerMusaForm() const override { return LocalPlayerModeFlag(); }
};

}  // namespace vaelmoor
