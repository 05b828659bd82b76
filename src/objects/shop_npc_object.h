#pragma once

#include "objects/game_object.h"

namespace vaelmoor {

// A player's shop stall, one slot of the scene's stall pool. Its behaviour comes later.
class jObject_SHOPNPC : public jObject {
 public:
  jObject_SHOPNPC();
  ~jObject_SHOPNPC() override;

  void Reset() override;
};

}  // namespace vaelmoor
