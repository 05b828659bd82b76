#include "resources/text_cache.h"

#include <gtest/gtest.h>

#include "resources/text_renderer.h"
#include "support/scratch_dir.h"
#include "text_test_support.h"

namespace vaelmoor {
namespace {

class TextCacheTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::WriteTestFont("font.fnt");
    ASSERT_TRUE(font_.LoadFontFile("font.fnt"));
    ASSERT_TRUE(other_.LoadFontFile("font.fnt"));
  }
  test::RecordingTextDevice device_;
  CTextCache cache_{&device_};
  jFont font_, other_;
};

TEST_F(TextCacheTest, SameTextIsRasterisedOnceAndDrawnEachTime) {
  test::RecordingTextDevice device;
  CTextRenderer renderer(&device);
  ASSERT_TRUE(renderer.SelectFont("font.fnt"));
  renderer.DrawTextA(0, 0, "hello", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  renderer.DrawTextA(0, 30, "hello", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  EXPECT_EQ(renderer.Cache()->RenderCount(), 1);
  EXPECT_EQ(renderer.QueueEntry(0).line, renderer.QueueEntry(1).line);
  renderer.Flush();
  EXPECT_EQ(device.quads.size(), 2u);
  renderer.DrawTextA(0, 0, "hello", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);  // next frame
  EXPECT_EQ(renderer.Cache()->RenderCount(), 1);
}

TEST_F(TextCacheTest, SameTextInTwoFontsGivesTwoLines) {
  int32_t w1 = 0, w2 = 0;
  CachedTextLine* a = cache_.FindOrAddLine("abc", &font_, &w1);
  CachedTextLine* b = cache_.FindOrAddLine("abc", &other_, &w2);
  EXPECT_NE(a, b);
  EXPECT_EQ(w1, 24);
  EXPECT_EQ(w2, 24);
  EXPECT_EQ(cache_.LineCount(), 2u);
  EXPECT_EQ(b->x, 24);  // placed after the first on the same row
  EXPECT_EQ(b->y, 0);
}

TEST_F(TextCacheTest, A512PixelLineFitsOneRowAnd513TakesTwo) {
  const std::string fits(64, 'a');  // 64 x 8 = 512
  CachedTextLine* one = cache_.FindOrAddLine(fits, &font_);
  EXPECT_EQ(one->width, 512);
  EXPECT_EQ(one->splitCount, 0);
  cache_.DrawLine(0, 0, 1.0f, 0xFFFFFFFF, *one);
  EXPECT_EQ(device_.quads.size(), 1u);

  device_.quads.clear();
  const std::string over = std::string(64, 'a') + "|";  // 513
  CachedTextLine* two = cache_.FindOrAddLine(over, &font_);
  EXPECT_EQ(two->width, 513);
  // It starts on a new row (the first row is full), then wraps its last glyph.
  EXPECT_EQ(two->x, 0);
  EXPECT_EQ(two->y, 15);
  ASSERT_EQ(two->splitCount, 1);
  EXPECT_EQ(two->splits[0].byteIndex, 64u);
  EXPECT_EQ(two->splits[0].width, 512u);
  cache_.DrawLine(10, 20, 1.0f, 0xFFFFFFFF, *two);
  ASSERT_EQ(device_.quads.size(), 2u);
  EXPECT_FLOAT_EQ(device_.quads[0].v[1].x - device_.quads[0].v[0].x, 512.0f);
  EXPECT_FLOAT_EQ(device_.quads[1].v[0].x, 10 + 512 - 0.5f);  // continues to the right
  EXPECT_FLOAT_EQ(device_.quads[1].v[1].x - device_.quads[1].v[0].x, 1.0f);
  EXPECT_FLOAT_EQ(device_.quads[1].v[0].v, 30.0f / 512);  // next row of the page
}

TEST_F(TextCacheTest, LongLinesDrawEveryRowEvenPastThreeSplits) {
  const std::string text(64 * 5, 'a');  // five rows
  CachedTextLine* line = cache_.FindOrAddLine(text, &font_);
  EXPECT_EQ(line->splitCount, 3);
  cache_.DrawLine(0, 0, 1.0f, 0xFFFFFFFF, *line);
  ASSERT_EQ(device_.quads.size(), 5u);
  float drawn = 0;
  for (const auto& q : device_.quads) drawn += q.v[1].x - q.v[0].x;
  EXPECT_FLOAT_EQ(drawn, 64 * 5 * 8.0f);
}

TEST_F(TextCacheTest, OverflowingAFlushAddsPagesInsteadOfEvictingQueuedLines) {
  // 33 rows of 15 pixels fill one page; text of one generation spills to a new page.
  std::vector<CachedTextLine*> lines;
  for (int i = 0; i < 40; ++i) {
    lines.push_back(
        cache_.FindOrAddLine(std::string(64, 'a' + (i % 26)) + std::to_string(i), &font_));
  }
  EXPECT_EQ(cache_.PageCount(), 2u);
  for (CachedTextLine* line : lines) EXPECT_NE(line->page, nullptr);
  cache_.Commit(&font_);
  EXPECT_EQ(cache_.Generation(), 2u);
  // The next generation reuses the first page and drops the lines that lived there.
  const std::size_t before = cache_.LineCount();
  for (int i = 0; i < 40; ++i)
    cache_.FindOrAddLine(std::string(60, 'z') + std::to_string(i), &font_);
  EXPECT_LT(cache_.LineCount(), before + 40);
}

}  // namespace
}  // namespace vaelmoor
