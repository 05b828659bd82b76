#pragma once

#include "objects/game_object.h"

namespace vaelmoor {

// A player shadow, one slot of the scene's shadow pool. Its behaviour comes with the other-players
// code.
class jObject_PlayerShadow : public jObject {
 public:
  jObject_PlayerShadow();
  ~jObject_PlayerShadow() override;

  void Reset() override;
};

}  // namespace vaelmoor
