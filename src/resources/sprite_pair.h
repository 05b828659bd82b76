#pragma once

#include <memory>

#include "resources/sprite.h"

namespace vaelmoor {

// Two sprites loaded as one (a kite's wire and its shield); either may be missing. Main thread.
struct SpritePair {
  std::unique_ptr<jSprite> first;
  std::unique_ptr<jSprite> second;

  // Frees both, first then second; a missing one is skipped, so a second call does nothing.
  void Release();
};

}  // namespace vaelmoor
