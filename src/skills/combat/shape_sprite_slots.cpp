/*
 * Reads a form's sprite file and then its motion file into that form's slot of one table, built on
 * first use, and hands out pointers into the table after both files have opened.
 */
#include "skills/combat/shape_sprite_slots.h"

#include <string>

#include "resources/resource_file.h"

namespace vaelmoor {

bool ShapeSpriteSlots::LoadObjectSpriteFiles(std::u16string_view spritePath,
                                             std::u16string_view motionPath, int32_t form,
                                             jSprite** sprite, jMotionSet** motions) {
  if (form < 1 || form >= kSlots || form == 11) return true;
  const auto slot = static_cast<size_t>(form);
  {
    ResourceFile file;
    if (!file.Open(std::u16string(spritePath) + u".spr")) return false;
    sprites_[slot].Read(file, true);
  }
  {
    ResourceFile file;
    if (!file.Open(std::u16string(motionPath) + u".mot")) return false;
    motions_[slot].Read(file);
  }
  // Either out pointer may be null; a skipped form or a failed open leaves both unwritten, so the
  // caller presets them.
  if (sprite != nullptr) *sprite = &sprites_[slot];
  if (motions != nullptr) *motions = &motions_[slot];
  return true;
}

ShapeSpriteSlots& GetShapeSpriteSlots() {
  static ShapeSpriteSlots slots;
  return slots;
}

}  // namespace vaelmoor
