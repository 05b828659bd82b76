#pragma once

#include "stage/character_form_port.h"

namespace vaelmoor {

// The form looks the stage's character messages ask for: the transformation's shape slots and
// the soul change's preloaded body.
class CharacterFormLooks final : public CharacterFormPort {
 public:
  bool LoadObjectSpriteFiles(std::u16string_view spritePath, std::u16string_view motionPath,
                             int32_t form, jSprite** sprite, jMotionSet** motions) override;
  void GetSoulBodyLook(jSprite** sprite, jMotionSet** motions) override;
};

}  // namespace vaelmoor
