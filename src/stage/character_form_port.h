#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

class jMotionSet;
class jSprite;

// The looks a character takes on in a changed form, which the skills' form changes own: the
// shared monster and pet form slots and the soul body. Main thread.
// Implemented by: skills/
class CharacterFormPort {
 public:
  virtual ~CharacterFormPort() = default;
  // Loads the two files into form slot `form` and gives the pair out (borrowed); false when a
  // file does not open. A slot without files answers true with no pair.
  virtual bool LoadObjectSpriteFiles(std::u16string_view spritePath, std::u16string_view motionPath,
                                     int32_t form, jSprite** sprite, jMotionSet** motions) = 0;
  // The soul body's sprite set and motion table (borrowed; null until loaded).
  virtual void GetSoulBodyLook(jSprite** sprite, jMotionSet** motions) = 0;
};

// No forms yet: nothing loads and the soul body has no look.
class NullCharacterFormPort final : public CharacterFormPort {
 public:
  bool LoadObjectSpriteFiles(std::u16string_view, std::u16string_view, int32_t, jSprite** sprite,
                             jMotionSet** motions) override {
    *sprite = nullptr;
    *motions = nullptr;
    return false;
  }
  void GetSoulBodyLook(jSprite** sprite, jMotionSet** motions) override {
    *sprite = nullptr;
    *motions = nullptr;
  }
};

// Not owned; null restores the null port.
void SetCharacterFormPort(CharacterFormPort* port);
CharacterFormPort& GetCharacterFormPort();

}  // namespace vaelmoor
