/*
 * Answers requests for a sprite with its motions: shapes are loaded through the shape slots, while
 * the soul body comes from pointers already held in the skills state.
 */
#include "skills/character_form_looks.h"

#include "skills/combat/shape_sprite_slots.h"
#include "skills/skills_state.h"

namespace vaelmoor {

// Both outputs are cleared first, so a load that writes nothing leaves null instead of the
// caller's old pointers.
bool CharacterFormLooks::LoadObjectSpriteFiles(std::u16string_view spritePath,
                                               std::u16string_view motionPath, int32_t form,
                                               jSprite** sprite, jMotionSet** motions) {
  *sprite = nullptr;
  *motions = nullptr;
  return GetShapeSpriteSlots().LoadObjectSpriteFiles(spritePath, motionPath, form, sprite, motions);
}

void CharacterFormLooks::GetSoulBodyLook(jSprite** sprite, jMotionSet** motions) {
  const SoulChangeLooks& looks = GetSkillsState().SoulLooks;
  *sprite = looks.bodySprite;
  *motions = looks.bodyMotions;
}

}  // namespace vaelmoor
