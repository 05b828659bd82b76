#include "resources/text_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// Each page gets one white block, below every row glyphs take: no line's upload writes over it,
// however many lines fill the page, and the next page gets its own.
TEST_F(TextCacheTest, EachPageKeepsAWhiteBlockNoLineUploadReaches) {
  test::RecordingTextDevice device;
  CTextRenderer renderer(&device);
  ASSERT_TRUE(renderer.SelectFont("font.fnt"));
  for (int i = 0; i < 45; ++i) {
    renderer.DrawTextA(0, 0, std::string(60, 'a' + (i % 26)) + std::to_string(i), 0x1, 1.0f,
                       0xFFFFFFFF, 255, 0xFF000000);
    renderer.Flush();
  }
  ASSERT_GE(device.slots, 2u) << "the lines fill more than a page";
  ASSERT_EQ(device.white_blocks.size(), device.slots);
  constexpr int32_t kPage = CTextCache::kPageSize, kSide = TextDevice::kWhiteBlockSide;
  for (uint32_t slot = 1; slot <= device.slots; ++slot) {
    const test::RecordingTextDevice::Upload& block = device.white_blocks[slot - 1];
    EXPECT_EQ(block.slot, slot);
    EXPECT_EQ(block.x, 0);
    EXPECT_EQ(block.y, kPage - kSide);
  }
  int32_t lowest_row = 0;
  for (const test::RecordingTextDevice::Upload& upload : device.uploads) {
    EXPECT_LE(upload.y + upload.h, kPage - kSide) << "an upload reaches the white block";
    lowest_row = std::max(lowest_row, upload.y + upload.h);
  }
  EXPECT_GT(lowest_row, kPage - 40) << "the first page's rows are used down to the block";
}

// A line new in this frame uploads the block it was drawn into, not its page; lines drawn again
// are found in the cache and neither rendered nor uploaded again.
TEST_F(TextCacheTest, ANewLineUploadsOnlyItsRowsAndRepeatsAreFound) {
  test::RecordingTextDevice device;
  CTextRenderer renderer(&device);
  ASSERT_TRUE(renderer.SelectFont("font.fnt"));
  const std::string full_row(64, 'a');  // 512 pixels: the first row of the page
  renderer.DrawTextA(0, 0, full_row, 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  renderer.Flush();
  ASSERT_EQ(device.uploads.size(), 1u);
  EXPECT_EQ(device.uploads[0].y, 0);
  EXPECT_LT(device.uploads[0].h, 20);

  device.uploads.clear();
  device.quads.clear();
  renderer.DrawTextA(5, 40, "new", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  ASSERT_EQ(renderer.QueueCount(), 1);
  const CachedTextLine* line = renderer.QueueEntry(0).line;
  ASSERT_NE(line, nullptr);
  EXPECT_GT(line->y, 0);  // on the second row
  renderer.Flush();
  ASSERT_EQ(device.uploads.size(), 1u);
  EXPECT_EQ(device.uploads[0].slot, 1u);
  EXPECT_EQ(device.uploads[0].y, line->y);
  EXPECT_GE(device.uploads[0].y + device.uploads[0].h, line->y + line->fontHeight);
  EXPECT_LE(device.uploads[0].h, line->rowHeight + 2);
  EXPECT_EQ(device.uploads[0].x, line->x);
  EXPECT_EQ(device.uploads[0].w, line->width) << "the new line's columns, not the page's width";
  ASSERT_EQ(device.quads.size(), 1u);
  const test::QuadCall first = device.quads[0];

  // The next frames find both lines: nothing rendered or uploaded, the same quads drawn.
  const int32_t renders = renderer.Cache()->RenderCount();
  const std::size_t lines = renderer.Cache()->LineCount();
  for (int frame = 0; frame < 3; ++frame) {
    device.uploads.clear();
    device.quads.clear();
    renderer.DrawTextA(5, 40, "new", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
    renderer.DrawTextA(0, 0, full_row, 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
    EXPECT_EQ(renderer.QueueEntry(0).line, line);
    renderer.Flush();
    EXPECT_TRUE(device.uploads.empty());
    ASSERT_EQ(device.quads.size(), 2u);
    EXPECT_EQ(device.quads[0].slot, first.slot);
    for (int v = 0; v < 4; ++v) {
      EXPECT_FLOAT_EQ(device.quads[0].v[v].x, first.v[v].x);
      EXPECT_FLOAT_EQ(device.quads[0].v[v].y, first.v[v].y);
      EXPECT_FLOAT_EQ(device.quads[0].v[v].u, first.v[v].u);
      EXPECT_FLOAT_EQ(device.quads[0].v[v].v, first.v[v].v);
    }
  }
  EXPECT_EQ(renderer.Cache()->RenderCount(), renders);
  EXPECT_EQ(renderer.Cache()->LineCount(), lines);
}

// Many lines in one cache: each is found again by font and text, also after older pages were
// reused and their lines evicted.
TEST_F(TextCacheTest, LinesAreFoundByFontAndTextAmongMany) {
  std::vector<CachedTextLine*> lines;
  for (int i = 0; i < 300; ++i)
    lines.push_back(cache_.FindOrAddLine("line " + std::to_string(i), &font_));
  const int32_t renders = cache_.RenderCount();
  for (int i = 299; i >= 0; --i) {
    int32_t width = 0;
    EXPECT_EQ(cache_.FindOrAddLine("line " + std::to_string(i), &font_, &width), lines[i]);
    EXPECT_EQ(width, lines[i]->width);
  }
  EXPECT_EQ(cache_.RenderCount(), renders);
  EXPECT_NE(cache_.FindOrAddLine("line 7", &other_), lines[7]);
  // Two generations later the first page is reused: its old lines are rendered anew on demand.
  cache_.Commit(&font_);
  for (int i = 0; i < 40; ++i)
    cache_.FindOrAddLine(std::string(60, 'q') + std::to_string(i), &font_);
  cache_.Commit(&font_);
  for (int i = 0; i < 40; ++i)
    cache_.FindOrAddLine(std::string(60, 'r') + std::to_string(i), &font_);
  CachedTextLine* again = cache_.FindOrAddLine("line 0", &font_);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->text, "line 0");
  EXPECT_TRUE(again->placed);
}

// An ASCII text's UTF-16 units key the line its bytes key, at every length around the eight-byte
// words the key reads; a text EncodeText would change (a unit past ASCII, even one whose low
// byte is ASCII) or one with a "{" (a markup tag) has no such key.
TEST_F(TextCacheTest, APlainTextKeysAsItsBytesAndOtherTextsDoNot) {
  const struct {
    std::u16string text;
    bool plain;
  } cases[] = {
      {u"", true},
      {u"a", true},
      {u"seven77", true},
      {u"eight888", true},
      {u"nine99999", true},
      {u"sixteen 16 chars", true},
      {u"seventeen 17 char", true},
      {std::u16string(100, u'x') + u"end", true},
      {u"caf\u00e9", false},              // in the last, partial word
      {u"\u00e9bcdefghijklmnop", false},  // in a whole word
      {u"\u0141bc", false},               // low byte 'A'
      {u"abcdefgh\u0141", false},         // low byte 'A', after a whole word
      {u"\uAC00", false},                 // Korean
      {u"ab{c", false},                   // in the last word
      {u"abcdefg{ijk", false},            // in a whole word
      {u"{0xFF0000}red{END}", false},
  };
  for (const auto& c : cases) {
    std::string bytes(c.text.begin(), c.text.end());
    const std::optional<TextKey> key = CTextCache::PlainKeyOf(&font_, c.text);
    ASSERT_EQ(key.has_value(), c.plain) << bytes;
    if (!c.plain) continue;
    const TextKey want = CTextCache::KeyOf(&font_, bytes);
    EXPECT_EQ(key->hash, want.hash) << bytes;
    EXPECT_EQ(key->check, want.check) << bytes;
  }
}

// A look-up trusts the key, so each half of it must tell apart texts of one length that differ
// in one bit at any byte, a trailing zero byte, and the same text in another font.
TEST_F(TextCacheTest, KeysTellApartEveryByteTheLengthAndTheFont) {
  const std::string base = "The quick brown fox jumps";  // three words and a partial one
  std::vector<TextKey> keys{CTextCache::KeyOf(&font_, base), CTextCache::KeyOf(&other_, base),
                            CTextCache::KeyOf(&font_, base + std::string(1, '\0')),
                            CTextCache::KeyOf(&font_, base.substr(0, base.size() - 1))};
  for (std::size_t i = 0; i < base.size(); ++i) {
    for (const int bit : {0, 5}) {
      std::string changed = base;
      changed[i] = static_cast<char>(changed[i] ^ (1 << bit));
      keys.push_back(CTextCache::KeyOf(&font_, changed));
    }
  }
  for (std::size_t a = 0; a < keys.size(); ++a) {
    for (std::size_t b = a + 1; b < keys.size(); ++b) {
      EXPECT_NE(keys[a].hash, keys[b].hash) << a << " " << b;
      EXPECT_NE(keys[a].check, keys[b].check) << a << " " << b;
    }
  }
}

// The line found from UTF-16 text is the one its bytes were cached as; asked for again by its
// own bytes it is that line without a render. Once its page is taken for new lines, neither
// look-up gives the freed line: the text is rendered anew.
TEST_F(TextCacheTest, ALineFoundFromItsUtf16TextStaysRightThroughEviction) {
  EXPECT_EQ(cache_.FindEncodedLine(u"hello", &font_), nullptr);
  CachedTextLine* line = cache_.FindOrAddLine("hello", &font_);
  ASSERT_EQ(cache_.FindEncodedLine(u"hello", &font_), line);
  EXPECT_EQ(cache_.FindEncodedLine(u"hello", &other_), nullptr);
  EXPECT_EQ(cache_.FindEncodedLine(u"hell", &font_), nullptr);
  EXPECT_EQ(cache_.FindOrAddLine(line->text, &font_), line);
  EXPECT_EQ(cache_.FindOrAddLine(std::string("hello"), &font_), line);
  EXPECT_EQ(cache_.RenderCount(), 1);

  // Two generations of full pages: the first page, and "hello" with it, is reused.
  ASSERT_EQ(cache_.FindEncodedLine(u"hello", &font_), line);
  cache_.Commit(&font_);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 40; ++i)
      cache_.FindOrAddLine(std::string(60, static_cast<char>('q' + round)) + std::to_string(i),
                           &font_);
    cache_.Commit(&font_);
  }
  EXPECT_EQ(cache_.FindEncodedLine(u"hello", &font_), nullptr);
  const int32_t renders = cache_.RenderCount();
  const CachedTextLine* again = cache_.FindOrAddLine("hello", &font_);
  EXPECT_EQ(again->text, "hello");
  EXPECT_EQ(cache_.RenderCount(), renders + 1);
  EXPECT_EQ(cache_.FindEncodedLine(u"hello", &font_), again);
}

// Texts asked for again in the order of the last time are each found as their own line, also
// where the text in second place was changed in its storage: to a text not cached, to another
// cached text, to units past ASCII whose low bytes are the old ones (in the eight-unit words and
// in the tail), or asked for in another font. After an eviction freed the lines, the texts
// cached again are found as the new lines.
TEST_F(TextCacheTest, TextsAskedForInTheLastOrderAreFoundAsTheyStand) {
  const std::u16string first = u"alpha one", second = u"beta two";
  CachedTextLine* alpha = cache_.FindOrAddLine("alpha one", &font_);
  CachedTextLine* beta = cache_.FindOrAddLine("beta two", &font_);
  CachedTextLine* gamma = cache_.FindOrAddLine("gamma three", &font_);
  CachedTextLine* other_beta = cache_.FindOrAddLine("beta two", &other_);
  struct Case {
    std::u16string text;
    const jFont* font;
    const CachedTextLine* want;
  };
  const Case cases[] = {
      {u"Beta two", &font_, nullptr},      {u"gamma three", &font_, gamma},
      {u"bet\u0161 two", &font_, nullptr}, {u"beta tw\u016F", &font_, nullptr},
      {u"beta two", &other_, other_beta},  {u"beta two", &font_, beta},
  };
  std::u16string storage = second;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    // The order alpha, beta asked for twice, then the same storage changed in place.
    for (int round = 0; round < 2; ++round) {
      storage = second;
      ASSERT_EQ(cache_.FindEncodedLine(first, &font_), alpha);
      ASSERT_EQ(cache_.FindEncodedLine(storage, &font_), beta);
    }
    ASSERT_EQ(cache_.FindEncodedLine(first, &font_), alpha);
    storage = c.text;
    EXPECT_EQ(cache_.FindEncodedLine(storage, c.font), c.want);
  }

  cache_.Commit(&font_);
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 40; ++i)
      cache_.FindOrAddLine(std::string(60, static_cast<char>('q' + round)) + std::to_string(i),
                           &font_);
    cache_.Commit(&font_);
  }
  ASSERT_EQ(cache_.FindEncodedLine(first, &font_), nullptr);
  ASSERT_EQ(cache_.FindEncodedLine(second, &font_), nullptr);
  CachedTextLine* new_alpha = cache_.FindOrAddLine("alpha one", &font_);
  CachedTextLine* new_beta = cache_.FindOrAddLine("beta two", &font_);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(cache_.FindEncodedLine(first, &font_), new_alpha);
    EXPECT_EQ(cache_.FindEncodedLine(second, &font_), new_beta);
  }
}

// Lines evicted over many generations leave the index while the lines around them in it stay
// found: the last generation's lines, all still held, are found without rendering; then after
// every text is asked for again each is held once, and a second pass finds them all again.
TEST_F(TextCacheTest, EvictionsKeepEveryOtherLineFoundOnce) {
  constexpr int kPerRound = 300;
  std::vector<std::string> texts;
  auto font_of = [&](std::size_t t) { return t % 3 == 0 ? &other_ : &font_; };
  for (int round = 0; round < 12; ++round) {
    for (int i = 0; i < kPerRound; ++i) {
      // Lengths of a few glyphs, varied so that rows and pages fill unevenly.
      texts.push_back(std::string(1 + (i * 7 + round * 3) % 12, 'a' + (i + round) % 26) + "/" +
                      std::to_string(round) + "/" + std::to_string(i));
      cache_.FindOrAddLine(texts.back(), font_of(texts.size() - 1));
    }
    cache_.Commit(&font_);
  }
  ASSERT_GT(cache_.PageCount(), 1u);
  ASSERT_LT(cache_.LineCount(), texts.size());  // older pages were reused
  const int32_t held = cache_.RenderCount();
  for (std::size_t t = texts.size() - kPerRound; t < texts.size(); ++t) {
    const CachedTextLine* line = cache_.FindOrAddLine(texts[t], font_of(t));
    EXPECT_EQ(line->text, texts[t]);
    EXPECT_EQ(line->font, font_of(t));
  }
  EXPECT_EQ(cache_.RenderCount(), held);

  std::vector<CachedTextLine*> found;
  for (std::size_t t = 0; t < texts.size(); ++t) {
    CachedTextLine* line = cache_.FindOrAddLine(texts[t], font_of(t));
    EXPECT_EQ(line->text, texts[t]);
    EXPECT_EQ(line->font, font_of(t));
    found.push_back(line);
  }
  EXPECT_EQ(cache_.LineCount(), texts.size());
  const int32_t renders = cache_.RenderCount();
  for (std::size_t t = 0; t < texts.size(); ++t)
    EXPECT_EQ(cache_.FindOrAddLine(texts[t], font_of(t)), found[t]) << texts[t];
  EXPECT_EQ(cache_.RenderCount(), renders);
}

// Each quad as the device saw it: slot, flags, colour and corners.
std::vector<std::vector<float>> Seen(const std::vector<test::QuadCall>& quads) {
  std::vector<std::vector<float>> seen;
  for (const test::QuadCall& q : quads) {
    std::vector<float> one = {static_cast<float>(q.slot), static_cast<float>(q.flags),
                              static_cast<float>(q.colour >> 16),
                              static_cast<float>(q.colour & 0xFFFF)};
    for (const TextVertex& v : q.v) one.insert(one.end(), {v.x, v.y, v.z, v.rhw, v.u, v.v});
    seen.push_back(std::move(one));
  }
  return seen;
}

// Lines queued and sent together reach the device as the same quads, in the same order, as each
// line drawn on its own: each quad with its own colour, cut or dropped by the clip as it was
// queued; the quads of one slot go in one call until the slot changes or the held quads are
// full.
TEST_F(TextCacheTest, QueuedLinesReachTheDeviceAsEachLineDrawnAlone) {
  // Two-row lines over two pages, both uploaded, so they have two slots.
  std::vector<CachedTextLine*> lines;
  for (int i = 0; i < 40; ++i)
    lines.push_back(
        cache_.FindOrAddLine(std::string(64, 'a' + (i % 26)) + std::to_string(i), &font_));
  CachedTextLine* name = cache_.FindOrAddLine("name", &font_);
  cache_.Commit(&font_);
  ASSERT_EQ(cache_.PageCount(), 2u);
  const uint32_t first = lines.front()->page->slot, last = lines.back()->page->slot;
  ASSERT_NE(first, 0u);
  ASSERT_NE(last, 0u);
  ASSERT_NE(first, last);
  // A line whose second row starts the next page: one line, two slots.
  CachedTextLine* across = nullptr;
  for (CachedTextLine* line : lines) {
    device_.quads.clear();
    cache_.DrawLine(0, 0, 1.0f, 0xFFFFFFFF, *line);
    if (device_.quads.size() == 2 && device_.quads[0].slot != device_.quads[1].slot) across = line;
  }
  ASSERT_NE(across, nullptr);

  struct Draw {
    CachedTextLine* line;
    float x, y, scale;
    uint32_t colour;
  };
  const auto outlined = [&](float x, float y) {
    std::vector<Draw> copies;
    const int offsets[6][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& o : offsets) copies.push_back({name, x + o[0], y + o[1], 1.0f, 0xFF000000u});
    copies.push_back({name, x, y, 1.0f, 0xFF9CDBFFu});
    return copies;
  };
  using Batch = test::RecordingTextDevice::Batch;
  struct Case {
    const char* what;
    std::vector<Draw> draws;
    bool clipped;
    std::vector<Batch> batches;  // expected of the queued draws
  };
  std::vector<Draw> many;
  for (int i = 0; i < 20; ++i)
    many.push_back({name, 10.0f * i, 5.0f, 1.0f, 0xFF000000u + static_cast<uint32_t>(i)});
  std::vector<Draw> twoNames = outlined(50, 60);
  for (const Draw& d : outlined(120, 60)) twoNames.push_back(d);
  const Case cases[] = {
      {"an outlined name", outlined(100, 40), false, {{name->page->slot, 7}}},
      {"two outlined names of one page", twoNames, false, {{name->page->slot, 14}}},
      {"lines of two pages, back and forth",
       {{lines.front(), 0, 0, 1.0f, 0xFF112233u},
        {lines.back(), 0, 20, 1.0f, 0xFF445566u},
        {lines.front(), 0, 40, 2.0f, 0xFF778899u}},
       false,
       {{first, 2}, {last, 2}, {first, 2}}},
      {"a line across two pages",
       {{across, 3, 4, 1.0f, 0xFFABCDEFu}},
       false,
       {{first, 1}, {last, 1}}},
      {"more quads than are held", many, false, {{name->page->slot, 16}, {name->page->slot, 4}}},
      // The clip [99, 102) x [0, 400): the copies at 99 and 100 are cut to it, the one at 101
      // cut to a pixel; copies left of it are dropped.
      {"an outlined name cut by the clip", outlined(100, 40), true, {{name->page->slot, 7}}},
      // Of the copies 32 wide at 0, 10, ... 190, those at 70 to 100 reach into the clip.
      {"copies dropped by the clip", many, true, {{name->page->slot, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.clipped) {
      cache_.SetClip(99, 0, 102, 400);
    } else {
      cache_.ClearClip();
    }
    device_.quads.clear();
    device_.batches.clear();
    for (const Draw& d : c.draws) cache_.DrawLine(d.x, d.y, d.scale, d.colour, *d.line);
    const auto alone = Seen(device_.quads);
    device_.quads.clear();
    device_.batches.clear();
    for (const Draw& d : c.draws) cache_.QueueLine(d.x, d.y, d.scale, d.colour, *d.line);
    // Only the last slot's quads wait to be sent.
    EXPECT_EQ(device_.batches.size(), c.batches.size() - 1) << "held until sent";
    cache_.SendQuads();
    EXPECT_EQ(Seen(device_.quads), alone);
    EXPECT_EQ(device_.batches, c.batches);
    // Nothing is left held.
    cache_.SendQuads();
    EXPECT_EQ(device_.batches, c.batches);
  }
  cache_.ClearClip();
}

// An outlined name goes to the device in one call: its six outline copies, then the text, each
// with its colour.
TEST_F(TextCacheTest, AnOutlinedNameIsOneCallOfItsCopies) {
  test::RecordingTextDevice device;
  CTextRenderer renderer(&device);
  ASSERT_TRUE(renderer.SelectFont("font.fnt"));
  renderer.DrawTextA(40, 30, "name", TextDrawFlags::kDraw | TextDrawFlags::kOutline, 1.0f,
                     0xFFFFFF00u, 255, 0xFF000000u);
  renderer.Flush();
  ASSERT_EQ(device.batches.size(), 1u);
  EXPECT_EQ(device.batches[0].count, 7);
  ASSERT_EQ(device.quads.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(device.quads[i].slot, device.batches[0].slot);
    EXPECT_EQ(device.quads[i].colour, i < 6 ? 0xFF000000u : 0xFFFFFF00u) << i;
  }
  EXPECT_EQ(device.quads[6].v[0].x, 40 - 0.5f);
  EXPECT_EQ(device.quads[0].v[0].x, 39 - 0.5f);
  EXPECT_EQ(device.quads[0].v[0].y, 29 - 0.5f);
  renderer.Flush();
  EXPECT_EQ(device.batches.size(), 1u) << "an empty flush sends nothing";
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// A clipped quad as the device receives it: corners with the half-pixel shift, and the texture
// span they carry.
struct ClipCase {
  const char* name;
  int32_t left, top, right, bottom;
  bool drawn;
  float x0, y0, x1, y1;  // corners expected, before the half-pixel shift
};

TEST_F(TextCacheTest, AClipCutsQuadsAndTheirTextureSpanAndKeepsTexelEdges) {
  CachedTextLine* line = cache_.FindOrAddLine("abcdefgh", &font_);  // 64 x 12 at (0, 0)
  ASSERT_EQ(line->width, 64);
  const float fh = static_cast<float>(line->fontHeight);
  const float page = CTextCache::kPageSize;
  // The line is drawn at (100, 50).
  const ClipCase cases[] = {
      {"wholly inside", 0, 0, 400, 400, true, 100, 50, 164, 50 + fh},
      {"cut left and right", 110, 0, 150, 400, true, 110, 50, 150, 50 + fh},
      {"cut top and bottom", 0, 53, 400, 58, true, 100, 53, 164, 58},
      {"touching at the right edge", 164, 0, 400, 400, false, 0, 0, 0, 0},
      {"wholly above", 0, 0, 400, 50, false, 0, 0, 0, 0},
      {"empty", 0, 0, 0, 0, false, 0, 0, 0, 0},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    device_.quads.clear();
    cache_.SetClip(c.left, c.top, c.right, c.bottom);
    cache_.DrawLine(100, 50, 1.0f, 0xFFFFFFFF, *line);
    if (!c.drawn) {
      EXPECT_TRUE(device_.quads.empty());
      continue;
    }
    ASSERT_EQ(device_.quads.size(), 1u);
    const TextVertex* v = device_.quads[0].v;
    EXPECT_EQ(v[0].x, c.x0 - 0.5f);
    EXPECT_EQ(v[0].y, c.y0 - 0.5f);
    EXPECT_EQ(v[2].x, c.x1 - 0.5f);
    EXPECT_EQ(v[2].y, c.y1 - 0.5f);
    // Texel for pixel: each corner's coordinates are exactly its texel edge in the page.
    EXPECT_EQ(v[0].u, (line->x + (c.x0 - 100)) / page);
    EXPECT_EQ(v[0].v, (line->y + (c.y0 - 50)) / page);
    EXPECT_EQ(v[2].u, (line->x + (c.x1 - 100)) / page);
    EXPECT_EQ(v[2].v, (line->y + (c.y1 - 50)) / page);
  }
  // Cleared, the whole quad is drawn again.
  cache_.ClearClip();
  device_.quads.clear();
  cache_.DrawLine(100, 50, 1.0f, 0xFFFFFFFF, *line);
  ASSERT_EQ(device_.quads.size(), 1u);
  EXPECT_EQ(device_.quads[0].v[2].x, 164 - 0.5f);
}

TEST_F(TextCacheTest, AClipCutsScaledQuadsInProportion) {
  CachedTextLine* line = cache_.FindOrAddLine("abcd", &font_);  // 32 wide
  ASSERT_EQ(line->width, 32);
  cache_.SetClip(0, 0, 16, 400);
  cache_.DrawLine(0, 0, 2.0f, 0xFFFFFFFF, *line);  // 64 pixels wide on screen
  ASSERT_EQ(device_.quads.size(), 1u);
  const TextVertex* v = device_.quads[0].v;
  EXPECT_FLOAT_EQ(v[1].x - v[0].x, 16.0f);
  // A quarter of the quad: a quarter of its 32 texels.
  EXPECT_FLOAT_EQ(v[1].u - v[0].u, 8.0f / CTextCache::kPageSize);
}

}  // namespace
}  // namespace vaelmoor
