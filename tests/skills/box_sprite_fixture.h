#pragma once

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "resources/sprite.h"

namespace vaelmoor::test {

// One 40 x 30 frame whose box covers it, standing for the boxes of the game's sprites: two
// touchable objects drawn with it touch while their centres lie within 40 x 30.
inline std::unique_ptr<jSprite> MakeBoxSprite(std::vector<DrawCall>* calls) {
  auto sprite = MakeSprite({{40, 30}}, calls);
  jSpriteFrame& frame = sprite->frames[0];
  frame.boxCount = 1;
  frame.boxes = std::make_unique<CollisionBox[]>(2);
  frame.boxes[0] = CollisionBox{0, 40, 0, 30};
  return sprite;
}

}  // namespace vaelmoor::test
