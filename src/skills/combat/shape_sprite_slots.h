#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The shape slots a character takes on when it changes into a monster or pet form: one shared
// sprite set and motion set for each slot 1-10 and 12-17, living as long as the process. Every
// load reads both files again into the same slot, so each character drawn from it changes with
// it. Main thread.
class ShapeSpriteSlots final {
 public:
  // Loads `spritePath` + ".spr" and `motionPath` + ".mot" into the slot and gives the pair out
  // (owned here). A slot outside 1-10 and 12-17 loads nothing and answers true with no pair; a
  // file that does not open answers false without a message (a read sprite set stays read).
  bool LoadObjectSpriteFiles(std::u16string_view spritePath, std::u16string_view motionPath,
                             int32_t form, jSprite** sprite, jMotionSet** motions);

 private:
  static constexpr int32_t kSlots = 18;
  std::array<jSprite, kSlots> sprites_;
  std::array<jMotionSet, kSlots> motions_;
};

// The transformation's one set of slots (LoadObjectSpriteFiles of the stage dialogs' resources).
ShapeSpriteSlots& GetShapeSpriteSlots();

}  // namespace vaelmoor
