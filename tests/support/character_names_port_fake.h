#pragma once

#include <array>
#include <string>

#include "net/character_names_port.h"

namespace vaelmoor::test {

// Keeps the last names stored.
class CharacterNamesPortFake : public CharacterNamesPort {
 public:
  void StoreCharacterNames(const std::array<std::u16string, 12>& list) override { names = list; }

  std::array<std::u16string, 12> names;
};

}  // namespace vaelmoor::test
