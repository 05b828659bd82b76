#pragma once

#include <cstdint>

namespace vaelmoor {

// The pet state bar's action button (18402), which shows the picture of the own pet's mode
// whenever the pet changes mode. Main thread.
// Implemented by: ui/
class PetModeButtonPort {
 public:
  virtual ~PetModeButtonPort() = default;
  // Mode 0 to 3; another mode changes nothing.
  virtual void ShowPetModeButton(int32_t mode) = 0;
};

// No pet bar: the button keeps its picture.
class NullPetModeButtonPort final : public PetModeButtonPort {
 public:
  void ShowPetModeButton(int32_t) override {}
};

// Not owned; null restores the null port.
void SetPetModeButtonPort(PetModeButtonPort* port);
PetModeButtonPort& GetPetModeButtonPort();

}  // namespace vaelmoor
