#pragma once

#include "objects/game_object.h"

namespace vaelmoor {

// Another player's character, one slot of the scene's player pool. Its behaviour comes with the
// other-players code.
class jObject_Player : public jObject {
 public:
  jObject_Player();
  ~jObject_Player() override;

  void Reset() override;
};

}  // namespace vaelmoor
