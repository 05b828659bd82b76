/*
 * Destroys a pair's sprites and leaves both pointers null.
 */
#include "resources/sprite_pair.h"

namespace vaelmoor {

void SpritePair::Release() {
  first.reset();
  second.reset();
}

}  // namespace vaelmoor
