// ".spr" sprite files as the client loads them by path, then what the game asks of a frame: its
// boxes scaled and mirrored, and its centred drawing at a scale.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "resources/sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::fuzz::WriteInput("input.spr", data, size);
  vaelmoor::jSprite sprite;
  sprite.Load(std::string("input.spr"));
  for (int32_t i = 0; i < sprite.frameCount; ++i) {
    vaelmoor::jSpriteFrame* frame = sprite.Frame(i);
    if (frame == nullptr) __builtin_trap();
    for (const float scale : {1.0f, 2.5f}) {
      for (const int8_t mirror : {int8_t{1}, int8_t{-1}}) {
        vaelmoor::CollisionBox box;
        for (int32_t b = 0; b < frame->boxCount; ++b) frame->GetBoxRect(box, b, scale, mirror);
        for (int32_t b = 0; b < frame->box2Count; ++b) {
          frame->GetSecondBoxRect(box, b, scale, mirror);
        }
      }
      frame->DrawEx2(0, 0, 1, scale, 30.0f, 0xFFFFFFFFu, 1.0e12f, -1.0e12f);
    }
  }
  return 0;
}
