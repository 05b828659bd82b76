/*
 * Checks the 16-bit pixel work of the monster dictionary: greying a colour, cutting a picture into
 * nine pieces by masks, and the notices shown when a picture can't be made. The fixture creates
 * real jDib16 textures on a recording graphics device and maps each sprite image to its texture
 * through a fake port, so a test can write pixels, run the dictionary and read the same texture
 * back. Dictionary, notice lines, device pointer and port are globals, reset around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "features/encyclopedia/monster_dictionary.h"
#include "gui/notice_lines.h"
#include "objects/object_fixtures.h"
#include "platform/gl_recording_graphics.h"
#include "support/sprite_image_texture_port_fake.h"
#include "ui/dialogs/free_warp_dialogs.h"

namespace vaelmoor {
namespace {

// Side of a test frame in pixels; a frame is therefore 16 pixels, and pixel 15 is its last.
constexpr int32_t kSide = 4;

// Sprites whose frames are 4 x 4 16-bit textures the test fills, behind the texture port.
class MonsterDictionaryPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dictionary is one shared instance, so entries and sprites of an earlier test would
    // otherwise still be there.
    ResetMonsterDictionary();
    MainNoticeLines = CNoticeLines{};
    auto g = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
    ASSERT_TRUE(device_.CreateOn(std::move(g), nullptr, GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    SetSpriteImageTexturePort(&textures_);
  }
  void TearDown() override {
    ResetMonsterDictionary();
    // The textures are released while the device is still set; its pointer is cleared only
    // afterwards.
    for (auto& dib : dibs_) dib->Reset();
    SetSpriteImageTexturePort(nullptr);
    g_pRenderDevice = nullptr;
    AccountLevel = 0;
    MainNoticeLines = CNoticeLines{};
  }
  // A sprite of one 4 x 4 frame per pixel list.
  std::unique_ptr<jSprite> Sprite(const std::vector<std::array<uint16_t, kSide * kSide>>& frames) {
    std::vector<test::ImageSize> sizes(frames.size(), {kSide, kSide});
    auto sprite = std::make_unique<jSprite>();
    sprite->frameCount = static_cast<int32_t>(frames.size());
    sprite->frames = std::make_unique<jSpriteFrame[]>(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      auto image = std::make_unique<RecordOnlySpriteImage>();
      image->width = image->height = kSide;
      auto dib = std::make_unique<jDib16>();
      EXPECT_TRUE(dib->CreateTexture(nullptr, kSide, kSide, D3DFMT_A1R5G5B5, nullptr, 0));
      dib->textureWidth = dib->textureHeight = kSide;
      uint32_t pitch = 0;
      auto* px = reinterpret_cast<uint16_t*>(dib->Lock(&pitch));
      std::copy(frames[i].begin(), frames[i].end(), px);
      dib->Unlock();
      // The map is keyed by the address of the image. Moving the unique_ptr into the sprite below
      // keeps that address, so the entry stays valid, and dibs_ owns the texture the map merely
      // points to.
      textures_.textures[image.get()] = dib.get();
      dibs_.push_back(std::move(dib));
      sprite->frames[i].image = std::move(image);
    }
    return sprite;
  }
  std::array<uint16_t, kSide * kSide> Pixels(jSprite& sprite, int32_t frame) {
    jDib16* dib = textures_.textures[sprite.frames[frame].image.get()];
    uint32_t pitch = 0;
    const auto* px = reinterpret_cast<const uint16_t*>(dib->Lock(&pitch));
    // The pixels are copied out before Unlock, because the locked pointer must not be used after
    // it.
    std::array<uint16_t, kSide * kSide> out{};
    std::copy(px, px + out.size(), out.begin());
    dib->Unlock();
    return out;
  }
  static MonsterDictionary& D() { return GetMonsterDictionary(); }
  void OneEntry(int32_t imageFrame) {
    MonsterEntry e;
    e.Id = 1000021;
    e.Page = 2;
    e.ImageFrame = imageFrame;
    D().Entries.push_back(std::move(e));
    // EntryCount is a separate field from the size of Entries, so both are set together here and
    // in tests that add another entry.
    D().EntryCount = 1;
  }

  CRenderDevice device_;
  test::SpriteImageTexturePortFake textures_;
  std::vector<std::unique_ptr<jDib16>> dibs_;
};

TEST_F(MonsterDictionaryPixelsTest, GreyPixelsAverageTheColoursLessTwoAndDropUnsetAlpha) {
  struct Case {
    uint16_t in, out;
  };
  // Each channel has five bits. 30, 15 and 9 sum to 54, average 18 and give 16 after the 2 are
  // taken off; multiplying by 0x0421 puts that value into all three channels. An average below 2
  // gives 0 and does not wrap.
  const Case cases[] = {
      {0x7FFF, 0x0000},                                       // no alpha bit: transparent
      {0x8000, 0x8000},                                       // black stays black
      {0xFFFF, static_cast<uint16_t>(0x8000 | 29 * 0x0421)},  // white: 31 less 2
      {static_cast<uint16_t>(0x8000 | 2 << 10), 0x8000},      // average 0
      {static_cast<uint16_t>(0x8000 | 9 << 10), static_cast<uint16_t>(0x8000 | 1 * 0x0421)},
      {static_cast<uint16_t>(0x8000 | 6 << 10 | 3 << 5), static_cast<uint16_t>(0x8000 | 0x0421)},
      {static_cast<uint16_t>(0x8000 | 30 << 10 | 15 << 5 | 9),
       static_cast<uint16_t>(0x8000 | 16 * 0x0421)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MonsterDictionary::GrayPixel(c.in), c.out) << std::hex << c.in;
}

TEST_F(MonsterDictionaryPixelsTest, PiecesTakeThePictureWhereTheMaskIsWhite) {
  std::array<uint16_t, 16> picture{};
  // Each pixel gets a different value, so a piece that copied from the wrong position would show.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint16_t>(0x8000 | i);
  // The picture is frame 1 behind an empty frame 0, which shows that the entry's ImageFrame picks
  // the frame.
  D().ImageSprite = Sprite({{}, picture});
  OneEntry(1);
  D().EntryCount = 2;  // as many entries as picture frames
  D().Entries.push_back(MonsterEntry{});
  std::vector<std::array<uint16_t, 16>> masks(9);
  // Mask k is white at pixel k and at pixel 15, with another colour elsewhere. The shared pixel
  // checks that several pieces may take the same part of the picture.
  for (size_t k = 0; k < 9; ++k) {
    masks[k].fill(0x1234);
    masks[k][k] = 0xFFFF;
    masks[k][15] = 0xFFFF;
  }
  D().Entries[0].PieceSprite = Sprite(masks);
  ASSERT_TRUE(D().CutPieces(0));
  for (int32_t k = 0; k < 9; ++k) {
    // Where the mask was not white the result is 0, so the 0x1234 of the mask must not survive:
    // the pieces replace the mask pixels in the same textures.
    std::array<uint16_t, 16> want{};
    want[static_cast<size_t>(k)] = picture[static_cast<size_t>(k)];
    want[15] = picture[15];
    EXPECT_EQ(Pixels(*D().Entries[0].PieceSprite, k), want) << "piece " << k;
  }
}

TEST_F(MonsterDictionaryPixelsTest, PiecesRefuseAPictureCountOtherThanTheEntriesAndTellStaff) {
  // Two picture frames against one entry is the mismatch under test.
  D().ImageSprite = Sprite({{}, {}});
  OneEntry(0);
  D().Entries[0].PieceSprite = Sprite(std::vector<std::array<uint16_t, 16>>(9));
  EXPECT_FALSE(D().CutPieces(0));
  EXPECT_EQ(MainNoticeLines.count, 0) << "players are not told";
  AccountLevel = 2;
  EXPECT_FALSE(D().CutPieces(0));
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(MainNoticeLines.red[0], 255);

  // A mask of fewer than nine frames or an entry out of range fails.
  D().ImageSprite = Sprite({{}});
  D().Entries[0].PieceSprite = Sprite(std::vector<std::array<uint16_t, 16>>(3));
  EXPECT_FALSE(D().CutPieces(0));
  EXPECT_FALSE(D().CutPieces(1));
  EXPECT_FALSE(D().CutPieces(-1));
}

TEST_F(MonsterDictionaryPixelsTest, TheGreyPictureNeedsItsSpriteASideAndAnEntry) {
  D().ImageSprite = Sprite({{}});
  OneEntry(0);
  EXPECT_FALSE(D().MakeGrayImage(0, 0)) << "no grey sprite yet";
  // With both grey sprites present, what remains to fail is the side (2) and the entry index (1
  // and -1, with a single entry).
  D().GrayLeft = std::make_unique<jSprite>();
  D().GrayRight = std::make_unique<jSprite>();
  EXPECT_FALSE(D().MakeGrayImage(0, 2));
  EXPECT_FALSE(D().MakeGrayImage(1, 0));
  EXPECT_FALSE(D().MakeGrayImage(-1, 1));
}

TEST_F(MonsterDictionaryPixelsTest, OpenPagesWithoutAGreyPictureSayWhyOnlyForTheLeftPage) {
  OneEntry(0);
  D().Entries[0].Pieces.fill(1);
  CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
  window.visible = 1;
  // Slots hold monster ids, with -1 for an empty page; Cursor is the slot of the left page.
  D().Slots.fill(-1);
  D().Cursor = 0;
  D().DrawPages();
  EXPECT_EQ(MainNoticeLines.count, 0) << "no monster at the cursor: nothing drawn";
  D().Slots[0] = 1000021;
  D().DrawPages();
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(MainNoticeLines.red[0], 255);
  EXPECT_EQ(MainNoticeLines.blue[0], 255);

  MainNoticeLines = CNoticeLines{};
  // No entry has id 5, so the left page has nothing to draw and only the right page reaches its
  // lacking grey picture.
  D().Slots[0] = 5;
  D().Slots[1] = 1000021;
  D().DrawPages();
  EXPECT_EQ(MainNoticeLines.count, 0) << "the right page stops silently";
  // With a grey sprite for the left page the reason for the notice is gone.
  D().GrayLeft = Sprite({{}});
  D().Slots[0] = 1000021;
  D().Slots[1] = -1;
  D().DrawPages();
  EXPECT_EQ(MainNoticeLines.count, 0);
  // The window belongs to the shared dialogs and TearDown does not touch it, so it is hidden here.
  window.visible = 0;
}

}  // namespace
}  // namespace vaelmoor
