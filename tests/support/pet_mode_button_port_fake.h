#pragma once

#include <cstdint>
#include <vector>

#include "stage/pet_mode_button_port.h"

namespace vaelmoor::test {

// Records the modes whose picture the pet state bar's action button was given. Installs itself
// for its lifetime.
class PetModeButtonPortFake final : public PetModeButtonPort {
 public:
  PetModeButtonPortFake() { SetPetModeButtonPort(this); }
  ~PetModeButtonPortFake() override { SetPetModeButtonPort(nullptr); }
  PetModeButtonPortFake(const PetModeButtonPortFake&) = delete;
  PetModeButtonPortFake& operator=(const PetModeButtonPortFake&) = delete;

  void ShowPetModeButton(int32_t mode) override { modes.push_back(mode); }

  std::vector<int32_t> modes;
};

}  // namespace vaelmoor::test
