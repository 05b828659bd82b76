/*
 * Checks that jSprite reads sprite files, computes collision boxes and passes draw calls on to its
 * images. Tests write files with the helpers of resource_test_files.h, load them with Load, or
 * with Read on an open ResourceFile, and look at the resulting frames. The fixture installs a
 * RecordingImages port, so the images a sprite creates log their draws and no device is needed.
 * The port must be in place before a sprite is loaded, because the images are made during the
 * load. SpriteDrawTest adds one loaded frame of 10 x 8 pixels, and its tests compare the logged
 * calls.
 */
#include "resources/sprite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/message_box.h"
#include "recording_sprite_image.h"
#include "resource_test_files.h"
#include "resources/resource_file.h"
#include "resources/resource_services.h"
#include "resources/sprite_image_port.h"
#include "support/file_loaded_port_fake.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using test::ByteWriter;
using test::TestBox;

class SpriteTest : public test::ScratchDirTest {
 protected:
  test::ScopedResourcesState services_;  // first: it resets the ports the recorder installs
  // Destroyed before services_, since members go in reverse order: the recorder takes itself out
  // as the port, and then the state is reset.
  test::RecordingImages images_;
};

// One frame with one body box and one image of 10 x 8 pixels.
void WriteOneFrameSprite(const std::string& path) {
  ByteWriter w;
  test::WriteSpriteHeader(w, "body", "second", 1);
  // The first list reads back as left -10, right 20, top -5, bottom 7, and the second as left 1,
  // right 3, top 2, bottom 4.
  test::WriteSpriteFrame(w, 77, {{-10, -5, 20, 7}}, {{1, 2, 3, 4}}, 1, 10, 8);
  w.Save(path);
}

TEST_F(SpriteTest, LoadsOneFrameWithNamesValueAndBoxes) {
  WriteOneFrameSprite("one.spr");
  jSprite sprite;
  ASSERT_TRUE(sprite.Load(std::u16string(u"one.spr")));
  EXPECT_EQ(sprite.frameCount, 1);
  EXPECT_EQ(sprite.name.view(), u"body");
  EXPECT_EQ(sprite.name2.view(), u"second");
  EXPECT_EQ(sprite.fileName.view(), u"one.spr");
  EXPECT_EQ(sprite.imagesLoaded, 1);
  jSpriteFrame* frame = SpriteSet::GetFrame(&sprite, 0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->value, 77u);
  ASSERT_EQ(frame->boxCount, 1);
  // Memory order is left, right, top, bottom.
  EXPECT_EQ(frame->boxes[0].left, -10);
  EXPECT_EQ(frame->boxes[0].right, 20);
  EXPECT_EQ(frame->boxes[0].top, -5);
  EXPECT_EQ(frame->boxes[0].bottom, 7);
  ASSERT_NE(frame->image, nullptr);
  EXPECT_EQ(frame->image->width, 10);
  EXPECT_EQ(frame->image->height, 8);
  SpriteRect rect;
  ASSERT_TRUE(frame->GetRect(&rect));
  EXPECT_EQ(rect.right, 10);
  EXPECT_EQ(rect.bottom, 8);
}

TEST_F(SpriteTest, BoxRectsScaleMirrorAndRefuseBadIndexes) {
  WriteOneFrameSprite("one.spr");
  jSprite sprite;
  ASSERT_TRUE(sprite.Load(std::u16string(u"one.spr")));
  const jSpriteFrame& frame = *SpriteSet::GetFrame(&sprite, 0);
  struct Case {
    int32_t index;
    float scale;
    int8_t mirror;
    CollisionBox expected;  // left, right, top, bottom
  };
  // With mirror -1 the sides are swapped and negated after scaling: at scale 2, left = -(20 x 2) =
  // -40 and right = -(-10 x 2) = 20. Top and bottom are scaled and not mirrored, and mirror 0 acts
  // like 1.
  const Case cases[] = {
      {0, 1.0f, 1, {-10, 20, -5, 7}},  {0, 2.0f, -1, {-40, 20, -10, 14}},
      {0, 1.5f, 0, {-15, 30, -7, 10}},  // -7.5 truncates toward zero
      {0, 0.5f, -1, {-10, 5, -2, 3}},  {1, 1.0f, 1, {0, 0, 0, 0}},
      {-1, 1.0f, 1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Starting from 9 shows that a bad index writes zeros into the box and does not just leave it
    // alone.
    CollisionBox out{9, 9, 9, 9};
    CollisionBox& result = frame.GetBoxRect(out, c.index, c.scale, c.mirror);
    EXPECT_EQ(&result, &out);
    EXPECT_EQ(out.left, c.expected.left) << c.index << " " << c.scale;
    EXPECT_EQ(out.right, c.expected.right) << c.index << " " << c.scale;
    EXPECT_EQ(out.top, c.expected.top) << c.index << " " << c.scale;
    EXPECT_EQ(out.bottom, c.expected.bottom) << c.index << " " << c.scale;
  }
  CollisionBox second;
  // Doubled and mirrored, the second box has left = -(3 x 2) = -6 and right = -(1 x 2) = -2.
  frame.GetSecondBoxRect(second, 0, 2.0f, -1);
  EXPECT_EQ(second.left, -6);
  EXPECT_EQ(second.right, -2);
  EXPECT_EQ(second.top, 4);
  EXPECT_EQ(second.bottom, 8);
}

TEST_F(SpriteTest, BoxesBeyondTheIntRangeClampWhenScaledOrMirrored) {
  // A file may hold any box: scaling or mirroring clamps to int32_t instead of overflowing.
  constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;
  ByteWriter w;
  test::WriteSpriteHeader(w, "huge", "", 1);
  test::WriteSpriteFrame(w, 0, {{kMin, -2000000000, kMax, 2000000000}}, {{kMin, kMin, kMin, kMin}});
  w.Save("huge.spr");
  jSprite sprite;
  ASSERT_TRUE(sprite.Load(std::u16string(u"huge.spr")));
  const jSpriteFrame& frame = *SpriteSet::GetFrame(&sprite, 0);
  struct Case {
    float scale;
    int8_t mirror;
    CollisionBox expected;  // left, right, top, bottom
  };
  // Clamping comes before mirroring: at scale 2 the right side stays at INT32_MAX and turns into
  // left = -INT32_MAX, one above INT32_MIN. A scale that is not a number gives 0 for each side.
  const Case cases[] = {
      {1.0f, 1, {kMin, kMax, -2000000000, 2000000000}},
      {1.0f, -1, {-kMax, kMax, -2000000000, 2000000000}},  // -INT32_MIN is INT32_MAX
      {2.0f, 1, {kMin, kMax, kMin, kMax}},
      {2.0f, -1, {-kMax, kMax, kMin, kMax}},
      {std::numeric_limits<float>::quiet_NaN(), 1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CollisionBox out;
    frame.GetBoxRect(out, 0, c.scale, c.mirror);
    EXPECT_EQ(out.left, c.expected.left) << c.scale << " " << int{c.mirror};
    EXPECT_EQ(out.right, c.expected.right) << c.scale << " " << int{c.mirror};
    EXPECT_EQ(out.top, c.expected.top) << c.scale << " " << int{c.mirror};
    EXPECT_EQ(out.bottom, c.expected.bottom) << c.scale << " " << int{c.mirror};
  }
  CollisionBox second;
  frame.GetSecondBoxRect(second, 0, 1.0f, -1);
  EXPECT_EQ(second.left, kMax);
  EXPECT_EQ(second.right, kMax);
  EXPECT_EQ(second.top, kMin);
}

TEST_F(SpriteTest, ReadingWithoutImagesEndsAtTheSameOffset) {
  // Every pixel format, then a trailing marker that must be the next thing read.
  ByteWriter w;
  // The list covers the three pixel layouts of WriteSpriteFrame: 2 bytes a pixel (1, 3, 5, 42), 4
  // bytes a pixel (4) and a length before the data (6, 7, 10).
  const uint32_t formats[] = {1, 3, 4, 5, 6, 7, 10, 42};
  test::WriteSpriteHeader(w, "all", "", static_cast<int32_t>(std::size(formats)));
  for (uint32_t format : formats)
    test::WriteSpriteFrame(w, format, {}, {{0, 0, 1, 1}}, format, 3, 2);
  w.U32(0xC0FFEE11u);
  w.Save("all.spr");

  for (bool createImages : {true, false}) {
    ResourceFile file;
    ASSERT_TRUE(file.Open(std::string("all.spr")));
    jSprite sprite;
    ASSERT_TRUE(sprite.Read(file, createImages));
    EXPECT_EQ(sprite.imagesLoaded, createImages ? 1 : 0);
    // A wrong pixel size for one format would move the position off the marker, with textures or
    // without.
    EXPECT_EQ(file.Tell(), w.size() - 4) << createImages;
    uint32_t marker = 0;
    ASSERT_TRUE(ReadU32(file, marker));
    EXPECT_EQ(marker, 0xC0FFEE11u);
    ASSERT_EQ(sprite.frameCount, static_cast<int32_t>(std::size(formats)));
    for (int32_t i = 0; i < sprite.frameCount; ++i) {
      EXPECT_EQ(sprite.frames[i].value, formats[i]);
      EXPECT_EQ(sprite.frames[i].box2Count, 1);
      EXPECT_EQ(sprite.frames[i].image->width, 3);
    }
  }
}

TEST_F(SpriteTest, DefaultImagesReadTheSameBytes) {
  SetSpriteImagePort(nullptr);  // the reader without a device
  ByteWriter w;
  test::WriteSpriteHeader(w, "d", "", 3);
  // The frames take 100 bytes of pixels, 16 bytes behind a length, and 8 bytes; the box in the
  // last frame is found only if the two before it were read to their end.
  test::WriteSpriteFrame(w, 1, {}, {}, 4, 5, 5);
  test::WriteSpriteFrame(w, 2, {}, {}, 8, 4, 4);
  test::WriteSpriteFrame(w, 3, {{1, 1, 2, 2}}, {}, 1, 2, 2);
  w.U32(0x5A5A5A5Au);
  w.Save("d.spr");
  ResourceFile file;
  ASSERT_TRUE(file.Open(std::string("d.spr")));
  jSprite sprite;
  ASSERT_TRUE(sprite.Read(file, true));
  EXPECT_EQ(file.Tell(), w.size() - 4);
  EXPECT_EQ(sprite.frames[2].boxCount, 1);
  EXPECT_FALSE(sprite.frames[0].image->HasTexture());
}

// The loading screen counts every sprite file that was read whole; a file that does not open or
// is refused is not counted.
TEST_F(SpriteTest, EveryReadSpriteFileIsCountedOnce) {
  WriteOneFrameSprite("one.spr");
  jSprite sprite;
  ASSERT_TRUE(sprite.Load(std::u16string(u"one.spr")));  // the null port: nothing counted
  // The fake counts from here on, so the load above is not in the total; the same file loaded
  // twice counts twice, and the missing one not at all.
  test::FileLoadedPortFake loaded;
  ASSERT_TRUE(sprite.Load(std::u16string(u"one.spr")));
  ASSERT_TRUE(sprite.Load(std::u16string(u"one.spr")));
  EXPECT_FALSE(sprite.Load(std::u16string(u"missing.spr")));
  EXPECT_EQ(loaded.files, 2);
}

TEST_F(SpriteTest, FrameCountBelowOneFailsTheLoad) {
  for (int32_t count : {0, -3}) {
    ByteWriter w;
    test::WriteSpriteHeader(w, "empty", "x", count);
    w.Save("empty.spr");
    jSprite sprite;
    // The names come before the count in the file and are stored before the count is refused, so a
    // failed load can still leave them changed.
    EXPECT_FALSE(sprite.Load(std::u16string(u"empty.spr"))) << count;
    EXPECT_EQ(sprite.frameCount, 0);
    EXPECT_EQ(sprite.name.view(), u"empty");  // names stay set
    EXPECT_EQ(SpriteSet::GetFrame(&sprite, 0), nullptr);
  }
}

TEST_F(SpriteTest, FrameCountTheFileCannotHoldIsRefused) {
  ByteWriter w;
  // The file has 260 bytes of header and one 13-byte frame, far too few for the claimed count, so
  // the load fails and no frames are kept.
  test::WriteSpriteHeader(w, "huge", "", 0x7FFFFFFF);
  test::WriteSpriteFrame(w, 1, {}, {});
  w.Save("huge.spr");
  jSprite sprite;
  EXPECT_FALSE(sprite.Load(std::u16string(u"huge.spr")));
  EXPECT_EQ(sprite.frameCount, 0);
}

TEST_F(SpriteTest, FrameWithoutImageLoadsAndDrawsNothing) {
  ByteWriter w;
  test::WriteSpriteHeader(w, "n", "", 1);
  test::WriteSpriteFrame(w, 5, {}, {});
  w.Save("n.spr");
  jSprite sprite;
  // A missing image is not a load error; both draw calls must pass over it, and GetRect returns
  // false because there is no size to give.
  ASSERT_TRUE(sprite.Load(std::u16string(u"n.spr")));
  sprite.DrawFrame(0, 1, 2);
  sprite.DrawFrameStretched(0, 1, 2, 3, 4, 1, 0xFFFFFFFF);
  EXPECT_TRUE(images_.calls.empty());
  SpriteRect rect;
  EXPECT_FALSE(sprite.frames[0].GetRect(&rect));
}

TEST_F(SpriteTest, NamesConvertWholeAndStopAtTheirNul) {
  ByteWriter w;
  const std::string longName(127, 'n');
  w.Field(longName, 128);
  // The length 5 keeps the NUL and the letters behind it in the string; built from the literal
  // alone it would end at ab.
  w.Field(std::string("ab\0cd", 5), 128);
  w.I32(1);
  test::WriteSpriteFrame(w, 0, {}, {});
  w.Save("names.spr");
  jSprite sprite;
  ASSERT_TRUE(sprite.Load(std::u16string(u"names.spr")));
  EXPECT_EQ(sprite.name.Length(), 127u);
  EXPECT_EQ(sprite.name2.view(), u"ab");
}

TEST_F(SpriteTest, TooManyBoxesEmptyTheListAndWarnGameMasters) {
  // The count 11 is dropped and the next fields are read from where the boxes would be.
  auto write = [] {
    ByteWriter w;
    test::WriteSpriteHeader(w, "b", "", 1);
    w.U32(9).I32(11);
    // After the dropped list this is read as box2Count = 2 with boxes 1 2 3 4 and 5 6 7 8, so
    // boxes2[1].left is 5.
    w.I32(2).I32(1).I32(2).I32(3).I32(4).I32(5).I32(6).I32(7).I32(8);  // second list of two
    w.U8(0);
    w.Save("boxes.spr");
  };
  write();
  struct Case {
    int32_t level;
    std::size_t boxes;
  };
  // Level 0 sees nothing; at levels 1 and 3 two messages appear, the file name and then the
  // warning. A failed load needs level 2 to be told.
  for (const Case c : {Case{0, 0}, Case{1, 2}, Case{3, 2}}) {
    services_.SetAccountLevel(c.level);
    RecordedMessageBoxes shown;
    jSprite sprite;
    ASSERT_TRUE(sprite.Load(std::u16string(u"boxes.spr")));
    const jSpriteFrame& frame = sprite.frames[0];
    EXPECT_EQ(frame.boxCount, 0);
    EXPECT_EQ(frame.boxes, nullptr);
    ASSERT_EQ(frame.box2Count, 2);
    EXPECT_EQ(frame.boxes2[1].left, 5);
    ASSERT_EQ(shown.size(), c.boxes) << c.level;
    if (c.boxes == 2) {
      EXPECT_EQ(shown.boxes()[0].text, u"boxes.spr");
      EXPECT_EQ(shown.boxes()[1].text, u"GM_Too many CollisionBox");
      EXPECT_EQ(shown.boxes()[1].caption, u"...");
    }
  }
}

TEST_F(SpriteTest, MissingFileLeavesTheSpriteAndTellsHighLevelsOnly) {
  WriteOneFrameSprite("one.spr");
  for (int32_t level : {0, 1, 2, 3}) {
    services_.SetAccountLevel(level);
    GetResourcesState().load_fail_shown.clear();  // a new run for each level
    RecordedMessageBoxes shown;
    jSprite sprite;
    // A good sprite is loaded first to show that a failed load keeps its frames and file name.
    ASSERT_TRUE(sprite.Load(std::u16string(u"one.spr")));
    EXPECT_FALSE(sprite.Load(std::u16string(u"missing.spr")));
    EXPECT_FALSE(sprite.Load(std::u16string(u"missing.spr")));  // told once
    EXPECT_EQ(sprite.frameCount, 1);
    EXPECT_EQ(sprite.fileName.view(), u"one.spr");
    if (level >= 2) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown.boxes()[0].text, u"missing.spr Load Fail");
      EXPECT_EQ(shown.boxes()[0].caption, u"Error");
    } else {
      EXPECT_EQ(shown.size(), 0u) << level;
    }
  }
}

TEST_F(SpriteTest, PathsIgnoreCaseAndBackslashes) {
  std::filesystem::create_directories("Data/Ui");
  WriteOneFrameSprite("Data/Ui/One.spr");
  jSprite sprite;
  // The file is stored as Data/Ui/One.spr, so on a file system that tells case apart the lookup
  // has to find the matching spelling.
  EXPECT_TRUE(sprite.Load(std::u16string(u"data\\UI\\one.SPR")));
}

TEST_F(SpriteTest, LoadFromFolderPicksTheUiOrImageFolder) {
  std::filesystem::create_directories("zKorea/Ui/Main");
  std::filesystem::create_directories("zKorea/Image/Ui/Main");
  // Each file sits in one folder, so the two false results show that the other folder is not tried
  // as a fallback.
  WriteOneFrameSprite("zKorea/Ui/Main/a.spr");
  WriteOneFrameSprite("zKorea/Image/Ui/Main/b.spr");
  jSprite sprite;
  EXPECT_TRUE(sprite.LoadFromFolder(u"a.spr", true));
  EXPECT_FALSE(sprite.LoadFromFolder(u"a.spr", false));
  EXPECT_TRUE(sprite.LoadFromFolder(u"b.spr", false));
  EXPECT_FALSE(sprite.LoadFromFolder(u"b.spr", true));
}

class SpriteDrawTest : public SpriteTest {
 protected:
  void SetUp() override {
    WriteOneFrameSprite("one.spr");
    ASSERT_TRUE(sprite_.Load(std::u16string(u"one.spr")));
  }
  // The reference points into images_.calls, so it must be used before the calls are cleared or
  // another draw is added.
  const test::ImageDrawCall& Only() {
    EXPECT_EQ(images_.calls.size(), 1u);
    return images_.calls.back();
  }
  jSprite sprite_;
};

TEST_F(SpriteDrawTest, OutOfRangeIndexesDrawNothing) {
  sprite_.DrawFrame(-1, 0, 0);
  sprite_.DrawFrame(1, 0, 0);
  sprite_.DrawFrameEx(1, 0, 0, -1, 1.0f, 0, 0xFFFFFFFF, 0, 0);
  sprite_.DrawFrameClipped(5, 0, 0, 0, 0, 100, 100, 0xFFFFFFFF);
  EXPECT_TRUE(images_.calls.empty());
}

TEST_F(SpriteDrawTest, PlainAndCentredDraws) {
  sprite_.DrawFrame(0, 30, 40);
  const auto& plain = Only();
  EXPECT_EQ(plain.x, 30);
  EXPECT_EQ(plain.mirror, 1);
  EXPECT_EQ(plain.scaleX, 1.0f);
  EXPECT_EQ(plain.colour, 0xFFFFFFFFu);
  images_.calls.clear();
  sprite_.DrawFrameCentered(0, 30, 40);  // 10 x 8 image
  // The given place is the centre: 30 - 10 / 2 = 25 and 40 - 8 / 2 = 36.
  EXPECT_EQ(Only().x, 25);
  EXPECT_EQ(Only().y, 36);
  images_.calls.clear();
  sprite_.DrawFrameEx2(0, 30, 40, -1, 1.5f, 0.0f, 0x80FFFFFF, 3, 4);
  EXPECT_EQ(Only().x, 30 - 7);  // trunc(5 * 1.5)
  EXPECT_EQ(Only().y, 40 - 6);
  EXPECT_EQ(Only().pivotX, 0.0f);
  EXPECT_EQ(Only().mirror, -1);
  images_.calls.clear();
  sprite_.DrawFrameRegionCentered(0, 30, 40, 11, 6, -1, 0x12345678);
  EXPECT_EQ(Only().kind, "region");
  // Centred on the region and not the image: 30 - 11 / 2 = 25 in whole numbers, and 40 - 6 / 2 =
  // 37.
  EXPECT_EQ(Only().x, 25);
  EXPECT_EQ(Only().y, 37);
  EXPECT_EQ(Only().right, 11);
  EXPECT_EQ(Only().colour, 0x12345678u);
}

TEST_F(SpriteDrawTest, PivotRotatesWithTheAngleUnlessItNamesAnAxis) {
  struct Case {
    float angle, pivotX, pivotY, expectX, expectY;
  };
  // A pivot is turned about the origin: 10, 0 at 90 degrees becomes 0, 10. If either part is
  // axis-sized, as 10000 and 20000 are here, both pass through unturned; at angle 0 the result is
  // 0, 0.
  const Case cases[] = {
      {90.0f, 10.0f, 0.0f, 0.0f, 10.0f},       {180.0f, 10.0f, 5.0f, -10.0f, -5.0f},
      {90.0f, 10000.0f, 0.0f, 10000.0f, 0.0f}, {45.0f, 3.0f, 20000.0f, 3.0f, 20000.0f},
      {0.0f, 10.0f, 7.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    images_.calls.clear();
    sprite_.DrawFrameEx(0, 1, 2, 1, 1.0f, c.angle, 0xFFFFFFFF, c.pivotX, c.pivotY);
    EXPECT_NEAR(Only().pivotX, c.expectX, 1e-3) << c.angle << " " << c.pivotX;
    EXPECT_NEAR(Only().pivotY, c.expectY, 1e-3) << c.angle << " " << c.pivotX;
    images_.calls.clear();
    sprite_.DrawFrameScaledXY(0, 1, 2, 1, 2.0f, 3.0f, c.angle, 0xFFFFFFFF, c.pivotX, c.pivotY);
    EXPECT_NEAR(Only().pivotX, c.expectX, 1e-3);
    EXPECT_EQ(Only().scaleY, 3.0f);
  }
  // The centred form rotates even an axis-sized pivot.
  images_.calls.clear();
  sprite_.DrawFrameEx2(0, 0, 0, 1, 1.0f, 180.0f, 0xFFFFFFFF, 10000.0f, 0.0f);
  EXPECT_NEAR(Only().pivotX, -10000.0f, 1e-1);
}

TEST_F(SpriteDrawTest, ClippedDrawsTakePercentagesOrPixels) {
  sprite_.DrawFrameClipped(0, 5, 6, 0, 0, 50, 100, 0xFFFFFFFF);  // left half of 10 x 8
  EXPECT_EQ(Only().kind, "clipped");
  EXPECT_EQ(Only().left, 0);
  EXPECT_EQ(Only().right, 5);
  EXPECT_EQ(Only().bottom, 8);
  images_.calls.clear();
  // Percentages of 10 x 8 are cut to whole pixels: 25% of 10 is 2.5, so 2; 33% of 8 is 2.64, so 2;
  // 75% gives 7 and 66% gives 5.
  sprite_.DrawFrameClipped(0, 5, 6, 25, 33, 75, 66, 0xFFFFFFFF);
  EXPECT_EQ(Only().left, 2);
  EXPECT_EQ(Only().top, 2);
  EXPECT_EQ(Only().right, 7);
  EXPECT_EQ(Only().bottom, 5);
  images_.calls.clear();
  // This form takes the source rect in pixels, so 1, 2, 3, 4 arrive unchanged, and it centres on
  // the whole image: 20 - 5 = 15, 20 - 4 = 16.
  sprite_.DrawFrameCenteredEx(0, 20, 20, 1, 2, 3, 4, 0xFF00FF00);
  EXPECT_EQ(Only().x, 15);
  EXPECT_EQ(Only().y, 16);
  EXPECT_EQ(Only().left, 1);
  EXPECT_EQ(Only().bottom, 4);
}

TEST_F(SpriteDrawTest, ReleaseImagesKeepsSizesAndBoxes) {
  ASSERT_TRUE(sprite_.frames[0].image->HasTexture());
  sprite_.ReleaseImages();
  EXPECT_EQ(images_.releases, 1);
  EXPECT_EQ(sprite_.imagesLoaded, 0);
  EXPECT_EQ(sprite_.frames[0].image->width, 10);
  EXPECT_EQ(sprite_.frames[0].boxCount, 1);
  sprite_.ReleaseImages();  // nothing left to release
  // The recorder counts each ReleaseTexture call, so a total that stays at 1 shows that an image
  // without a texture is skipped.
  EXPECT_EQ(images_.releases, 1);
  sprite_.Clear();
  EXPECT_EQ(sprite_.frameCount, 0);
  EXPECT_TRUE(sprite_.name2.Empty());
}

}  // namespace
}  // namespace vaelmoor
