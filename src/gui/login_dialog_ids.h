#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the dialogs made before the game: the login dialog and the character
// select's name box. Here rather than beside their builders because the edit box's key rules
// (gui) tell them apart by these ids.
enum LoginControlId : uint32_t {
  kLoginDialogId = 30000,
  kLoginStartButtonId = 30001,
  kLoginEndButtonId = 30003,
  kLoginAccountBoxId = 30004,
  kLoginPasswordBoxId = 30005,
  kCharacterNameDialogId = 30010,
};

}  // namespace vaelmoor
