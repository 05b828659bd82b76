#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "skills/combat/object_sprite_files_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records every load and answers with its one sprite and
// motion set, or refuses while `refuse` is set.
class ObjectSpriteFilesPortFake final : public ObjectSpriteFilesPort {
 public:
  struct Load {
    std::u16string sprite;
    std::u16string motion;
    int32_t form;
  };

  ObjectSpriteFilesPortFake() { SetObjectSpriteFilesPort(this); }
  ~ObjectSpriteFilesPortFake() override { SetObjectSpriteFilesPort(nullptr); }
  ObjectSpriteFilesPortFake(const ObjectSpriteFilesPortFake&) = delete;
  ObjectSpriteFilesPortFake& operator=(const ObjectSpriteFilesPortFake&) = delete;

  bool LoadObjectSpriteFiles(std::u16string_view sprite_path, std::u16string_view motion_path,
                             int32_t form, jSprite** sprite, jMotionSet** motions) override {
    loads.push_back({std::u16string(sprite_path), std::u16string(motion_path), form});
    if (refuse) return false;
    *sprite = answer_sprite;
    *motions = answer_motions;
    return true;
  }

  bool refuse = false;
  jSprite* answer_sprite = nullptr;
  jMotionSet* answer_motions = nullptr;
  std::vector<Load> loads;
};

}  // namespace vaelmoor::test
