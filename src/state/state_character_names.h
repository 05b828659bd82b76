#pragma once

#include "net/character_names_port.h"

namespace vaelmoor {

// Keeps the character list's twelve names in the own character state. Without a state they
// are dropped.
class StateCharacterNames final : public CharacterNamesPort {
 public:
  void StoreCharacterNames(const std::array<std::u16string, 12>& names) override;
};

}  // namespace vaelmoor
