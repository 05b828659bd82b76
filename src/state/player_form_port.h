#pragma once

namespace vaelmoor {

// The local player object as the attack delay and the skill use read it: whether it exists and
// whether it is in its alternate form. Implemented by the local player; main thread.
// Implemented by: state/
class PlayerFormPort {
 public:
  virtual ~PlayerFormPort() = default;
  virtual bool PlayerExists() = 0;
  virtual bool AlternateForm() = 0;
};

// No local player: not in the alternate form.
class NullPlayerFormPort final : public PlayerFormPort {
 public:
  bool PlayerExists() override { return false; }
  bool AlternateForm() override { return false; }
};

// Null restores the null implementation; the port is not owned.
void SetPlayerFormPort(PlayerFormPort* port);
PlayerFormPort& GetPlayerFormPort();

}  // namespace vaelmoor
