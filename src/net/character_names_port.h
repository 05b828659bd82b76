#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vaelmoor {

// The own character state's copy of the list's twelve character names. Main thread.
// Implemented by: state/
class CharacterNamesPort {
 public:
  virtual ~CharacterNamesPort() = default;
  virtual void StoreCharacterNames(const std::array<std::u16string, 12>& names) = 0;
};

// Installed until the owner installs its own: the names are not kept.
class NullCharacterNamesPort final : public CharacterNamesPort {
 public:
  void StoreCharacterNames(const std::array<std::u16string, 12>&) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetCharacterNamesPort(CharacterNamesPort* port);
CharacterNamesPort& GetCharacterNamesPort();

}  // namespace vaelmoor
