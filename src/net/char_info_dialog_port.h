#pragma once

#include <cstdint>

namespace vaelmoor {

// The character-info object, which reads every character-list answer after the list's own
// handling: the link buffs recompute their rates from its characters. Main thread.
// Implemented by: features/
class CharInfoDialogPort {
 public:
  virtual ~CharInfoDialogPort() = default;
  // The whole answer, kCharListAnswerSize bytes.
  virtual void Take(const uint8_t* message) = 0;
};

// Installed until the owner installs its own: the dialog sees nothing.
class NullCharInfoDialogPort final : public CharInfoDialogPort {
 public:
  // Waits for: what the character-info dialog does with the character list it takes (nothing
  // gives the steps of CharacterInfoDialog::TakeCharList).
  void Take(const uint8_t*) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetCharInfoDialogPort(CharInfoDialogPort* port);
CharInfoDialogPort& GetCharInfoDialogPort();

}  // namespace vaelmoor
