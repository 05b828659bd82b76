/*
 * Hides the concrete manager class from callers, who own the result.
 */
#include "world/particle_sprite_instance.h"

namespace vaelmoor {

std::unique_ptr<SpriteParticles> CreateSpriteInstanceParticles() {
  return std::make_unique<SpriteInstanceParticles>();
}

}  // namespace vaelmoor
