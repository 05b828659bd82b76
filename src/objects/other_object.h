#pragma once

#include <cstdint>

#include "objects/game_object.h"

namespace vaelmoor {

// One of the map's other placed objects: the base behaviour plus two values of its type record.
// Its constructor does not reset; the scene resets every slot it hands out.
class jObject_Other : public jObject {
 public:
  jObject_Other();
  ~jObject_Other() override;

  void Reset() override;

  int32_t recordValueA = 0;
  int32_t recordValueB = 0;  // 16 bits used
};

}  // namespace vaelmoor
