#pragma once

// Sprites of real images for the tests that draw on the headless GL device.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "resources/sprite.h"
#include "support/dib_sprite_image.h"
#include "tables/j_file.h"

namespace vaelmoor::test {

// A one-frame sprite of a w x h image of one colour, opaque but for texel `clearTexel` (row by
// row; none when negative).
inline void SolidSprite(jSprite& sprite, int w, int h, uint8_t b, uint8_t g, uint8_t r,
                        int clearTexel = -1) {
  std::vector<uint8_t> rec;
  auto PutU32 = [](std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  PutU32(rec, 4);  // 32-bit pixels
  PutU32(rec, 0);
  PutU32(rec, 2);
  rec.insert(rec.end(), {255, 0, 255});
  PutU32(rec, static_cast<uint32_t>(w));
  PutU32(rec, static_cast<uint32_t>(h));
  PutU32(rec, static_cast<uint32_t>(w * h));
  for (int i = 0; i < w * h; ++i)
    rec.insert(rec.end(), {b, g, r, static_cast<uint8_t>(i == clearTexel ? 0 : 255)});
  std::ofstream("img.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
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
