#pragma once

#include "gui/local_player_port.h"

namespace vaelmoor {

// The own player as the toolkit reads it, found through the scene's pools on every call.
// The object carries no restricted flag and no blocking states of its own yet: those read as
// clear. Main thread.
class OwnPlayerView final : public LocalPlayerPort {
 public:
  bool LocalPlayerRestricted() const override { return false; }
  bool LocalPlayerExists() const override;
  // Set while the character is in soul form.
  bool LocalPlayerModeFlag() const override;
  bool LocalPlayerBlocked() const override { return false; }
  // The soul form is the Musa form.
  bool LocalPlayerMusaForm() const override { return LocalPlayerModeFlag(); }
};

}  // namespace vaelmoor
