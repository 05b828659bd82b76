#include "device/device_sprite_image.h"

#include <gtest/gtest.h>

#include <string>

#include "core/screen_size.h"
#include "device/device_sprite_image_texture.h"
#include "device/render_device.h"
#include "device/sprite_texture_budget.h"
#include "device_test_fixtures.h"
#include "platform/gl_recording_graphics.h"
#include "platform/log_sink.h"
#include "platform/platform_settings.h"
#include "resources/resource_file.h"
#include "resources/resource_test_files.h"
#include "resources/sprite.h"
#include "resources/sprite_image_port.h"
#include "support/image_record_bytes.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using test::Bgra;
using test::Record;
using test::WriteFile;

class DeviceSpriteImageTest : public test::RecordedDeviceFixture {
 protected:
  void SetUp() override {
    RecordedDeviceFixture::SetUp();
    if (HasFatalFailure()) return;
    rec_->ClearCalls();
    // A 32-bit frame of 2 x 1 and a 16-bit one of 1 x 1 in one file.
    std::vector<uint8_t> bytes = Record(4, 0, 2, 1, 2, Bgra(2, 1, 2, 3, 255));
    const std::vector<uint8_t> second = Record(3, 0, 1, 1, 1, {0x00, 0xFC});
    bytes.insert(bytes.end(), second.begin(), second.end());
    WriteFile("frames.bin", bytes);
  }

  // Reads both frames of "frames.bin"; false when a read or the position after it is wrong.
  bool ReadBoth(DeviceSpriteImage& a, DeviceSpriteImage& b, bool create) {
    ResourceFile file;
    if (!file.Open(std::u16string(u"frames.bin"))) return false;
    const bool read = a.Read(file, create) && b.Read(file, create);
    return read && file.Tell() == file.Size();
  }

  const std::vector<uint8_t>* Texels(DeviceSpriteImage& image) {
    return rec_->TexturePixels(image.dib().texture);
  }
};

TEST_F(DeviceSpriteImageTest, AFrameMakesItsTextureWhenFirstDrawnAndOnlyThen) {
  DeviceSpriteImage a, b;
  ASSERT_TRUE(ReadBoth(a, b, true));
  EXPECT_EQ(rec_->live_textures(), 0u) << "reading decodes nothing";
  EXPECT_TRUE(a.HasTexture());
  EXPECT_EQ(a.width, 2);
  EXPECT_EQ(a.displayHeight, 1);

  rec_->ClearCalls();
  b.DrawRegion(5, 5, 1, 1, 0, 0xFFFFFFFF, 0, 0);
  ASSERT_EQ(rec_->calls().size(), 1u);
  EXPECT_EQ(rec_->live_textures(), 1u) << "only the drawn frame";
  ASSERT_NE(Texels(b), nullptr);
  EXPECT_EQ(*Texels(b), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_FALSE(b.dib().HoldsPixels()) << "its copy went after the upload";

  // Each kind of draw makes it; later draws make nothing more.
  a.DrawEx(0, 0, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
  a.DrawScaledXY(0, 0, 1, 2.0f, 2.0f, 0.0f, 0xFFFFFFFF, 0, 0);
  a.DrawClipped(0, 0, 0, 0, 1, 1, 0xFFFFFFFF);
  EXPECT_EQ(rec_->live_textures(), 2u);
  EXPECT_EQ(rec_->calls().size(), 4u);
  EXPECT_EQ(*Texels(a), (std::vector<uint8_t>{3, 2, 1, 255, 3, 2, 1, 255}));
  EXPECT_TRUE(log_.empty());
}

TEST_F(DeviceSpriteImageTest, AReaderOfTheFramesPixelsGetsThemWithoutADraw) {
  DeviceSpriteImage a, b;
  ASSERT_TRUE(ReadBoth(a, b, true));
  DeviceSpriteImageTexture port;
  jDib16* dib = port.TextureOf(&a);
  ASSERT_NE(dib, nullptr);
  EXPECT_NE(dib->texture, 0u);
  EXPECT_EQ(dib->textureWidth, 2);
  uint32_t pitch = 0;
  const uint8_t* p = dib->Lock(&pitch);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(pitch, 8u);
  EXPECT_EQ(std::vector<uint8_t>(p, p + 8), Bgra(2, 1, 2, 3, 255));
  dib->Unlock();
  EXPECT_EQ(rec_->live_textures(), 1u);
}

TEST_F(DeviceSpriteImageTest, FramesThatMayNotHoldATextureNeverMakeOne) {
  {
    SCOPED_TRACE("read without images");
    DeviceSpriteImage a, b;
    ASSERT_TRUE(ReadBoth(a, b, false));
    EXPECT_FALSE(a.HasTexture());
    a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  }
  {
    SCOPED_TRACE("read while no device was there");
    g_pRenderDevice = nullptr;
    DeviceSpriteImage a, b;
    ASSERT_TRUE(ReadBoth(a, b, true));
    g_pRenderDevice = &device_;
    EXPECT_FALSE(a.HasTexture());
    a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  }
  {
    SCOPED_TRACE("released before its first draw");
    DeviceSpriteImage a, b;
    ASSERT_TRUE(ReadBoth(a, b, true));
    a.ReleaseTexture();
    EXPECT_FALSE(a.HasTexture());
    a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  }
  EXPECT_EQ(rec_->live_textures(), 0u);
  EXPECT_TRUE(rec_->calls().empty());
}

TEST_F(DeviceSpriteImageTest, AFrameWhoseRecordChangedBeforeItsDrawMakesNoTexture) {
  DeviceSpriteImage a, b;
  ASSERT_TRUE(ReadBoth(a, b, true));
  // Same length, the first record now 1 x 2.
  std::vector<uint8_t> bytes = Record(4, 0, 1, 2, 2, Bgra(2, 9, 9, 9, 255));
  const std::vector<uint8_t> second = Record(3, 0, 1, 1, 1, {0x00, 0xFC});
  bytes.insert(bytes.end(), second.begin(), second.end());
  WriteFile("frames.bin", bytes);
  a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  EXPECT_EQ(rec_->live_textures(), 0u);
  EXPECT_TRUE(rec_->calls().empty());
  EXPECT_EQ(log_.size(), 1u);
  b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
  EXPECT_EQ(rec_->live_textures(), 1u) << "the unchanged record still draws";
}

TEST_F(DeviceSpriteImageTest, ASpriteFileDecodesOnlyTheFramesItDraws) {
  DeviceSpriteImages images;
  SetSpriteImagePort(&images);
  test::ByteWriter w;
  test::WriteSpriteHeader(w, "s", "t", 3);
  for (int i = 0; i < 3; ++i) test::WriteSpriteFrame(w, 0, {}, {}, 3, 16, 16);
  w.Save("three.spr");
  jSprite sprite;
  EXPECT_TRUE(sprite.Load(std::u16string(u"three.spr")));
  EXPECT_EQ(rec_->live_textures(), 0u);
  sprite.DrawFrameStretched(2, 0, 0, 16, 16, 0, 0xFFFFFFFF);
  EXPECT_EQ(rec_->live_textures(), 1u);
  sprite.ReleaseImages();
  EXPECT_EQ(rec_->live_textures(), 0u);
  sprite.DrawFrameStretched(1, 0, 0, 16, 16, 0, 0xFFFFFFFF);
  EXPECT_EQ(rec_->live_textures(), 0u) << "released frames stay released";
  SetSpriteImagePort(nullptr);
}

// A frame set aside lets its texture go and makes it again from its record when next drawn; a
// frame whose pixels its owner locked keeps its own, as the record would not give them back.
TEST_F(DeviceSpriteImageTest, AFrameSetAsideDrawsAgainFromItsRecordUnlessItsPixelsWereChanged) {
  DeviceSpriteImage a, b;
  ASSERT_TRUE(ReadBoth(a, b, true));
  EXPECT_FALSE(a.SetTextureAside()) << "no texture made yet";
  a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
  ASSERT_EQ(rec_->live_textures(), 2u);

  EXPECT_TRUE(a.SetTextureAside());
  EXPECT_EQ(rec_->live_textures(), 1u);
  EXPECT_TRUE(a.HasTexture()) << "a release still drops the frame's texture to be";
  EXPECT_FALSE(a.SetTextureAside()) << "nothing left to let go";
  rec_->ClearCalls();
  a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  EXPECT_EQ(rec_->calls().size(), 1u);
  EXPECT_EQ(rec_->live_textures(), 2u);
  ASSERT_NE(Texels(a), nullptr);
  EXPECT_EQ(*Texels(a), (std::vector<uint8_t>{3, 2, 1, 255, 3, 2, 1, 255}));

  // An owner's change to b's pixels lives only in its copy and texture.
  DeviceSpriteImageTexture port;
  jDib16* dib = port.TextureOf(&b);
  ASSERT_NE(dib, nullptr);
  uint8_t* pixels = dib->Lock(nullptr);
  ASSERT_NE(pixels, nullptr);
  pixels[0] = 0x1F;
  pixels[1] = 0x80;
  dib->Unlock();
  EXPECT_FALSE(b.SetTextureAside());
  EXPECT_EQ(rec_->live_textures(), 2u);
  EXPECT_EQ(*Texels(b), (std::vector<uint8_t>{0, 0, 255, 255}));

  // A released frame is not made again by a later set-aside.
  a.ReleaseTexture();
  EXPECT_FALSE(a.SetTextureAside());
  a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  EXPECT_EQ(rec_->live_textures(), 1u);
  EXPECT_TRUE(log_.empty());
}

// A sprite set aside keeps its frames and draws each again; its frames never drawn stay unmade.
TEST_F(DeviceSpriteImageTest, ASpriteSetAsideKeepsItsFramesAndMakesOnlyWhatItDrawsAgain) {
  DeviceSpriteImages images;
  SetSpriteImagePort(&images);
  test::ByteWriter w;
  test::WriteSpriteHeader(w, "s", "t", 3);
  for (int i = 0; i < 3; ++i) test::WriteSpriteFrame(w, 0, {}, {}, 3, 16, 16);
  w.Save("three.spr");
  jSprite sprite;
  ASSERT_TRUE(sprite.Load(std::u16string(u"three.spr")));
  sprite.DrawFrameStretched(0, 0, 0, 16, 16, 0, 0xFFFFFFFF);
  sprite.DrawFrameStretched(2, 0, 0, 16, 16, 0, 0xFFFFFFFF);
  ASSERT_EQ(rec_->live_textures(), 2u);
  sprite.SetTexturesAside();
  EXPECT_EQ(rec_->live_textures(), 0u);
  EXPECT_EQ(sprite.frameCount, 3);
  rec_->ClearCalls();
  sprite.DrawFrameStretched(2, 0, 0, 16, 16, 0, 0xFFFFFFFF);
  EXPECT_EQ(rec_->calls().size(), 1u);
  EXPECT_EQ(rec_->live_textures(), 1u);
  SetSpriteImagePort(nullptr);
}

// Past the budget the frames not drawn for the idle frames go, the longest unseen first, until
// the rest fit; frames drawn lately stay whatever the budget, and a frame that went draws again.
TEST_F(DeviceSpriteImageTest, TexturesPastTheBudgetGoLongestUnseenFirstAndDrawAgain) {
  const PlatformSettings saved = GetPlatformSettings();
  PlatformSettings settings = saved;
  settings.sprite_texture_budget_bytes = 8;  // the 2 x 1 frame alone
  settings.sprite_texture_idle_frames = 3;
  SetPlatformSettings(settings);
  const int64_t before = SpriteTextureBudget::Bytes();
  {
    DeviceSpriteImage a, b;
    ASSERT_TRUE(ReadBoth(a, b, true));
    b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
    SpriteTextureBudget::EndFrame();
    a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
    EXPECT_EQ(SpriteTextureBudget::Bytes() - before, 12);
    SpriteTextureBudget::Enforce();
    EXPECT_EQ(rec_->live_textures(), 2u) << "both drawn lately";

    // a is drawn every frame, b not: b goes once it has been unseen long enough.
    for (int i = 0; i < 3; ++i) {
      SpriteTextureBudget::EndFrame();
      a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
      SpriteTextureBudget::Enforce();
    }
    EXPECT_EQ(rec_->live_textures(), 1u);
    EXPECT_EQ(SpriteTextureBudget::Bytes() - before, 8);
    ASSERT_NE(Texels(a), nullptr);

    // Both unseen: the longer unseen goes first, and the rest fit.
    b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
    for (int i = 0; i < 4; ++i) SpriteTextureBudget::EndFrame();
    a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
    for (int i = 0; i < 4; ++i) SpriteTextureBudget::EndFrame();
    SpriteTextureBudget::Enforce();
    EXPECT_EQ(rec_->live_textures(), 1u);
    EXPECT_EQ(SpriteTextureBudget::Bytes() - before, 8) << "b went, a stays within the budget";
    rec_->ClearCalls();
    b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
    EXPECT_EQ(rec_->calls().size(), 1u);
    ASSERT_NE(Texels(b), nullptr);
    EXPECT_EQ(*Texels(b), (std::vector<uint8_t>{255, 0, 0, 255}));
  }
  EXPECT_EQ(SpriteTextureBudget::Bytes(), before) << "frames leave the list with their textures";
  EXPECT_EQ(rec_->live_textures(), 0u);
  SetPlatformSettings(saved);
  EXPECT_TRUE(log_.empty());
}

// A closed owner's frames that nothing drew since go once the closed frames hold more than their
// budget, the longest closed first; a frame another owner drew after the close, or one its owner
// drew again, stays.
TEST_F(DeviceSpriteImageTest, AClosedOwnersFramesGoPastTheClosedBudgetUnlessDrawnAgain) {
  const PlatformSettings saved = GetPlatformSettings();
  PlatformSettings settings = saved;
  settings.sprite_texture_closed_budget_bytes = 4;  // the 1 x 1 frame alone
  SetPlatformSettings(settings);
  const int window_x = 0, window_y = 0;  // two owners: only their addresses count
  {
    DeviceSpriteImage a, b;
    ASSERT_TRUE(ReadBoth(a, b, true));
    {
      SpriteTextureBudget::OwnerScope owner(&window_x);
      a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
      b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
    }
    EXPECT_EQ(SpriteTextureBudget::Owner(), nullptr) << "the owner before is put back";
    SpriteTextureBudget::EndFrame();
    ASSERT_EQ(rec_->live_textures(), 2u);

    // x closes; in the next frame y draws b, which x drew too.
    SpriteTextureBudget::OwnerClosed(&window_x);
    EXPECT_EQ(SpriteTextureBudget::ClosedBytes(), 12);
    {
      SpriteTextureBudget::OwnerScope owner(&window_y);
      b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
    }
    EXPECT_EQ(rec_->live_textures(), 2u) << "nothing goes before the frame ends";
    SpriteTextureBudget::EndFrame();
    EXPECT_EQ(rec_->live_textures(), 1u) << "a went, b is y's now";
    EXPECT_EQ(SpriteTextureBudget::ClosedBytes(), 0);
    ASSERT_NE(Texels(b), nullptr);

    // Within the budget a closed frame stays until more closes; drawn again, it is open again.
    settings.sprite_texture_closed_budget_bytes = 8;
    SetPlatformSettings(settings);
    {
      SpriteTextureBudget::OwnerScope owner(&window_x);
      a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
    }
    EXPECT_EQ(rec_->live_textures(), 2u) << "drawn again, a makes its texture again";
    SpriteTextureBudget::EndFrame();
    SpriteTextureBudget::OwnerClosed(&window_x);
    SpriteTextureBudget::EndFrame();
    EXPECT_EQ(rec_->live_textures(), 2u);
    EXPECT_EQ(SpriteTextureBudget::ClosedBytes(), 8);
    {
      SpriteTextureBudget::OwnerScope owner(&window_x);
      a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
    }
    EXPECT_EQ(SpriteTextureBudget::ClosedBytes(), 0) << "opened again";
    SpriteTextureBudget::EndFrame();

    // Both closed, x first: x's frame goes and y's fits.
    SpriteTextureBudget::OwnerClosed(&window_x);
    SpriteTextureBudget::EndFrame();
    {
      SpriteTextureBudget::OwnerScope owner(&window_y);
      b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
    }
    SpriteTextureBudget::EndFrame();
    settings.sprite_texture_closed_budget_bytes = 4;
    SetPlatformSettings(settings);
    SpriteTextureBudget::OwnerClosed(&window_y);
    SpriteTextureBudget::EndFrame();
    EXPECT_EQ(rec_->live_textures(), 1u);
    EXPECT_EQ(SpriteTextureBudget::ClosedBytes(), 4);
    rec_->ClearCalls();
    b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
    EXPECT_EQ(rec_->calls().size(), 1u) << "b kept its texture";
    a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
    ASSERT_NE(Texels(a), nullptr);
    EXPECT_EQ(*Texels(a), (std::vector<uint8_t>{3, 2, 1, 255, 3, 2, 1, 255})) << "a drawn again";
  }
  EXPECT_EQ(SpriteTextureBudget::ClosedBytes(), 0);
  SetPlatformSettings(saved);
  EXPECT_TRUE(log_.empty());
}

// A change of screen lets go, a few frames later, of every texture the new screen did not draw
// since the change, whatever the budgets; a frame drawn since keeps its own, one whose pixels
// its owner changed keeps them, and a frame let go draws again from its record.
TEST_F(DeviceSpriteImageTest, AScreenChangeLetsGoOfWhatTheNewScreenDoesNotDraw) {
  DeviceSpriteImage a, b, c;
  ASSERT_TRUE(ReadBoth(a, b, true));
  {
    ResourceFile file;
    ASSERT_TRUE(file.Open(std::u16string(u"frames.bin")));
    ASSERT_TRUE(c.Read(file, true));
  }
  a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
  c.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  DeviceSpriteImageTexture port;
  jDib16* held = port.TextureOf(&c);
  ASSERT_NE(held, nullptr);
  ASSERT_NE(held->Lock(nullptr), nullptr);
  held->Unlock();
  SpriteTextureBudget::EndFrame();
  ASSERT_EQ(rec_->live_textures(), 3u);

  // The change comes in a frame under way, where the new screen draws b.
  SpriteTextureBudget::ScreenChanged();
  b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
  for (uint64_t i = 0; i + 1 < SpriteTextureBudget::kScreenSettleFrames; ++i) {
    SpriteTextureBudget::EndFrame();
    EXPECT_EQ(rec_->live_textures(), 3u) << "nothing goes while the new screen settles";
  }
  SpriteTextureBudget::EndFrame();
  EXPECT_EQ(rec_->live_textures(), 2u) << "a went; b was drawn, c's pixels are its owner's";
  rec_->ClearCalls();
  b.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
  EXPECT_EQ(rec_->calls().size(), 1u) << "b kept its texture";

  // Once done, a change has no more effect: a drawn again keeps its new texture.
  a.DrawRegion(0, 0, 2, 1, 0, 0xFFFFFFFF, 0, 0);
  ASSERT_NE(Texels(a), nullptr);
  EXPECT_EQ(*Texels(a), (std::vector<uint8_t>{3, 2, 1, 255, 3, 2, 1, 255}));
  for (uint64_t i = 0; i < 2 * SpriteTextureBudget::kScreenSettleFrames; ++i)
    SpriteTextureBudget::EndFrame();
  EXPECT_EQ(rec_->live_textures(), 3u);
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace vaelmoor
