// Painting the minimap picture in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "device/jdib16.h"
#include "kind_draw_test_support.h"
#include "objects/map_object.h"
#include "support/minimap_scene_port_fake.h"

namespace vaelmoor {
namespace {

// A 32-row picture whose rows are `rowPixels` wide, filled with 0xABAB; objects copy a 2 x 2
// 16-bit texture at minimap scale 1.0, from (x - 2, y - 2) (its last texel at (x, y)).
class MinimapPaintingTest : public test::KindDrawTest {
 protected:
  void SetUp() override {
    KindDrawTest::SetUp();
    test::MakeTaggedSprite(body_, "body", 1, &log_, 2, 2);
    texels_.texture = 1;  // no device owns it: Unlock uploads nothing
    texels_.textureFormat = D3DFMT_A4R4G4B4;
    texels_.formatCode = 1;
    texels_.textureWidth = texels_.textureHeight = texels_.displayWidth = texels_.displayHeight = 2;
    const uint16_t values[4] = {0x1111, 0x2222, 0x3333, 0x4444};
    texels_.pixels.resize(8);
    std::memcpy(texels_.pixels.data(), values, 8);
    objects_.scale = 1.0f;
    objects_.texture = &texels_;
    MakePicture(32);
  }
  void TearDown() override {
    texels_.texture = 0;
    if (scene().minimapImage) scene().minimapImage->texture = 0;
    KindDrawTest::TearDown();
  }
  void MakePicture(uint16_t rowPixels) {
    if (scene().minimapImage) scene().minimapImage->texture = 0;
    scene().minimapImage = std::make_unique<jDib16>();
    jDib16& p = *scene().minimapImage;
    p.texture = 1;
    p.textureFormat = D3DFMT_A1R5G5B5;
    p.textureWidth = rowPixels;
    p.textureHeight = 32;
    p.pixels.assign(static_cast<size_t>(rowPixels) * 2 * 32, 0xAB);
  }
  uint16_t At(int32_t x, int32_t y) {
    const jDib16& p = *scene().minimapImage;
    uint16_t v = 0;
    std::memcpy(&v, p.pixels.data() + (static_cast<size_t>(y) * p.textureWidth + x) * 2, 2);
    return v;
  }

  jSprite body_;
  jDib16 texels_;
  test::MinimapScenePortFake objects_;
};

TEST_F(MinimapPaintingTest, PaintsKinds4To7AndLeavesOutFilteredTypesAndAdditiveImages) {
  Place(scene().mapObjects4[0], body_, 1, 10, 5.0, 5.0);        // drawn
  Place(scene().mapObjects4[1], body_, 1, 3360201, 15.0, 5.0);  // list A
  Place(scene().mapObjects5[0], body_, 1, 3360212, 25.0, 5.0);  // list B
  Place(scene().mapObjects7[0], body_, 1, 11, 5.0, 15.0);       // drawn
  Place(scene().mapObjects1[0], body_, 1, 12, 15.0, 15.0);      // kind 1: never in memory
  Place(scene().mapObjects8[0], body_, 1, 13, 25.0, 15.0);      // kind 8: never in memory
  jSprite additive;
  test::MakeTaggedSprite(additive, "glow", 1, &log_, 2, 2);
  additive.frames[0].image->additive = 1;
  Place(scene().mapObjects5[1], additive, 1, 14, 5.0, 25.0);

  struct Case {
    int8_t eventByte1;
    bool listsShown;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    events_.events = {0, c.eventByte1, 0, 0};
    MakePicture(32);
    scene().PaintMinimapInMemory(32, 32);
    EXPECT_EQ(At(3, 3), 0x1111);  // kind 4 at (5, 5)
    EXPECT_EQ(At(5, 5), 0x4444);
    EXPECT_EQ(At(3, 13), 0x1111);  // kind 7 at (5, 15)
    EXPECT_EQ(At(13, 3), c.listsShown ? 0x1111 : 0);
    EXPECT_EQ(At(23, 3), c.listsShown ? 0x1111 : 0);
    EXPECT_EQ(At(13, 13), 0);
    EXPECT_EQ(At(23, 13), 0);
    EXPECT_EQ(At(3, 23), 0);  // additive image
    EXPECT_EQ(At(0, 0), 0);   // cleared to transparent black
  }
}

TEST_F(MinimapPaintingTest, ClearsWholeRowsOfThePitchAndNeedsThePicture) {
  // Rows of 40 pixels for a 32-wide picture: every byte of pitch x H is cleared.
  MakePicture(40);
  scene().PaintMinimapInMemory(32, 32);
  const std::vector<uint8_t>& bytes = scene().minimapImage->pixels;
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; }));
  // A lock shorter than pitch x H is left alone.
  MakePicture(32);
  scene().PaintMinimapInMemory(32, 33);
  EXPECT_EQ(At(0, 0), 0xABAB);
  // Without a picture, or without its pixels, nothing happens.
  scene().minimapImage->pixels.clear();
  scene().PaintMinimapInMemory(32, 32);
  scene().minimapImage->texture = 0;
  scene().minimapImage.reset();
  scene().PaintMinimapInMemory(32, 32);
}

}  // namespace
}  // namespace vaelmoor
