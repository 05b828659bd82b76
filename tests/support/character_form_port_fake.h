#pragma once

#include <string>
#include <vector>

#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "stage/character_form_port.h"

namespace vaelmoor::test {

// Gives its own sprite pairs for the form slots and the soul body, records each load and
// installs itself for its lifetime; `refuse` makes every load fail.
class CharacterFormPortFake final : public CharacterFormPort {
 public:
  struct Load {
    std::u16string sprite;
    std::u16string motion;
    int32_t form;
  };
  CharacterFormPortFake() { SetCharacterFormPort(this); }
  ~CharacterFormPortFake() override { SetCharacterFormPort(nullptr); }
  CharacterFormPortFake(const CharacterFormPortFake&) = delete;
  CharacterFormPortFake& operator=(const CharacterFormPortFake&) = delete;

  bool LoadObjectSpriteFiles(std::u16string_view spritePath, std::u16string_view motionPath,
                             int32_t form, jSprite** sprite, jMotionSet** motions) override {
    loads.push_back({std::u16string(spritePath), std::u16string(motionPath), form});
    *sprite = refuse ? nullptr : &form_sprite;
    *motions = refuse ? nullptr : &form_motions;
    return !refuse;
  }
  void GetSoulBodyLook(jSprite** sprite, jMotionSet** motions) override {
    *sprite = &soul_sprite;
    *motions = &soul_motions;
  }

  std::vector<Load> loads;
  bool refuse = false;
  jSprite form_sprite;
  jMotionSet form_motions;
  jSprite soul_sprite;
  jMotionSet soul_motions;
};

}  // namespace vaelmoor::test
