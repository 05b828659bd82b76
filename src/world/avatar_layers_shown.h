#pragma once

#include <cstdint>

namespace vaelmoor {

// Whether one of a character's ten avatar layers is shown. A layer's shown byte is the sprite
// instance byte a reset sets (`loop`); each synchronise copies the body's shown byte (`visible`)
// into it, never the body's looping, so a motion played once does not hide the figure, and a
// character that is not dressed yet counts as shown. `Index` is the character's layer enumeration.
template <typename Index, typename Character>
bool AnyAvatarLayerShown(Character& c) {
  for (int32_t i = 0; i < 10; ++i)
    if (c.Layer(static_cast<Index>(i)).loop != 0) return true;
  return false;
}

}  // namespace vaelmoor
