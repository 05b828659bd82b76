#pragma once

#include "objects/game_object.h"

namespace vaelmoor {

// The local player's own character, created with new. Its behaviour comes with the local-player
// code.
class jObject_MyPlayer : public jObject {
 public:
  jObject_MyPlayer();
  ~jObject_MyPlayer() override;

  void Reset() override;
};

}  // namespace vaelmoor
