#pragma once

// Sprites of real images for the tests that draw on the headless GL device.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "resources/sprite.h"
#include "support/dib_sprite_image.h"
#include "support/image_record_bytes.h"
#include "tables/j_file.h"

namespace vaelmoor::test {

// A one-frame sprite of a w x h image of one colour, opaque but for texel `clearTexel` (row by
// row; none when negative).
inline void SolidSprite(jSprite& sprite, int w, int h, uint8_t b, uint8_t g, uint8_t r,
                        int clearTexel = -1) {
  std::vector<uint8_t> pixels = Bgra(w * h, b, g, r, 255);
  if (clearTexel >= 0 && clearTexel < w * h) pixels[static_cast<size_t>(clearTexel) * 4 + 3] = 0;
  WriteFile("img.bin", Record(4, 0, static_cast<uint32_t>(w), static_cast<uint32_t>(h),
                              static_cast<uint32_t>(w * h), pixels));  // 32-bit pixels
  auto image = std::make_unique<DibImage>();
  jFile f;
  ASSERT_EQ(f.Open(u"img.bin", jFile::kBinaryRead), 1);
  ASSERT_TRUE(image->dib.Read(f, true));
  image->width = image->displayWidth = static_cast<uint16_t>(w);
  image->height = image->displayHeight = static_cast<uint16_t>(h);
  sprite.Clear();
  sprite.frameCount = 1;
  sprite.frames = std::make_unique<jSpriteFrame[]>(1);
  sprite.frames[0].image = std::move(image);
  sprite.imagesLoaded = 1;
}

}  // namespace vaelmoor::test
