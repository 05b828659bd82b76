#pragma once

#include <cstdint>

#include "objects/viewed_character_port.h"

namespace vaelmoor {

// The soul points of the character record the character window shows (the viewed player's
// record of the static content). Main thread.
class ViewedCharacterAdapter final : public ViewedCharacterPort {
 public:
  int32_t ShownSoulPoints() override;
  void SetShownSoulPoints(int32_t points) override;
};

}  // namespace vaelmoor
