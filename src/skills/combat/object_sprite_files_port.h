#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

class jMotionSet;
class jSprite;

// What the transformation asks of the stage dialogs' resources: LoadObjectSpriteFiles, which
// loads `spritePath` + ".spr" and `motionPath` + ".mot" into the one sprite and motion object it
// keeps for the form number (1-10 and 12-17) and gives them out (still owned there). False when a
// file fails. Main thread.
// Implemented by: features/
class ObjectSpriteFilesPort {
 public:
  virtual ~ObjectSpriteFilesPort() = default;
  virtual bool LoadObjectSpriteFiles(std::u16string_view spritePath, std::u16string_view motionPath,
                                     int32_t form, jSprite** sprite, jMotionSet** motions) = 0;
};

// Without the loader no form loads: the characters keep their look.
class NullObjectSpriteFilesPort final : public ObjectSpriteFilesPort {
 public:
  bool LoadObjectSpriteFiles(std::u16string_view, std::u16string_view, int32_t, jSprite**,
                             jMotionSet**) override {
    return false;
  }
};

// Not owned; null restores the null port.
void SetObjectSpriteFilesPort(ObjectSpriteFilesPort* port);
ObjectSpriteFilesPort& GetObjectSpriteFilesPort();

}  // namespace vaelmoor
