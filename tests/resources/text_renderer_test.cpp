#include "resources/text_renderer.h"

#include <gtest/gtest.h>

#include "core/screen_size.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "resources/text_codec.h"
#include "support/scratch_dir.h"
#include "text_test_support.h"

namespace vaelmoor {
namespace {

class TextRendererTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::WriteTestFont("font.fnt");
    ASSERT_TRUE(renderer_.SelectFont("font.fnt"));
  }
  const TextQueueEntry& Entry(int i) { return renderer_.QueueEntry(i); }
  std::string Text(int i) { return Entry(i).line->text; }

  test::ScopedResourcesState services_;
  test::RecordingTextDevice device_;
  CTextRenderer renderer_{&device_};
};

TEST_F(TextRendererTest, ColourTagSplitsIntoThreeRuns) {
  const int32_t width =
      renderer_.DrawTextA(100, 50, "A{0xFFFF00}B{END}C", 0x1, 1.0f, 0x80FFFFFF, 255, 0xFF000000);
  ASSERT_EQ(renderer_.QueueCount(), 3);
  EXPECT_EQ(Text(0), "A");
  EXPECT_EQ(Text(1), "B");
  EXPECT_EQ(Text(2), "C");
  EXPECT_EQ(Entry(0).colour, 0x80FFFFFFu);
  EXPECT_EQ(Entry(1).colour, 0x80FFFF00u);  // the tag's colour with the text's alpha
  EXPECT_EQ(Entry(2).colour, 0x80FFFFFFu);
  EXPECT_EQ(Entry(0).x, 100);
  EXPECT_EQ(Entry(1).x, 108);
  EXPECT_EQ(Entry(2).x, 116);
  EXPECT_EQ(width, 24);
}

TEST_F(TextRendererTest, MarkupRulesForSpansAndTags) {
  struct Case {
    const char* text;
    bool tagColours;
    std::vector<std::pair<std::string, uint32_t>> runs;
  };
  const Case cases[] = {
      {"P {0xFFFF00}100{END} e",
       true,
       {{"P ", 0xFFFFFFFF}, {"100", 0xFFFFFF00}, {" e", 0xFFFFFFFF}}},
      {"P {0xFFFF00}100{END} e",
       false,
       {{"P ", 0xFFFFFFFF}, {"100", 0xFFFFFFFF}, {" e", 0xFFFFFFFF}}},
      // Spans do not nest: the run before a colour tag takes the caller's colour.
      {"{0xFF69B4}a{0xFFFF00}b{END}", true, {{"a", 0xFFFFFFFF}, {"b", 0xFFFFFF00}}},
      // An END without a colour tag shows white with alpha 0.
      {"x{END}y", true, {{"x", 0x00FFFFFF}, {"y", 0xFFFFFFFF}}},
      // "\n" in front of a colour tag is dropped; a "{" that starts no tag is text.
      {"a\\n{0x00FF00}b{END}{x", true, {{"a", 0xFFFFFFFF}, {"b", 0xFF00FF00}, {"{x", 0xFFFFFFFF}}},
      // An unclosed tag drops only its "{".
      {"ab{0x12", true, {{"ab", 0xFFFFFFFF}, {"0x12", 0xFFFFFFFF}}},
  };
  for (const Case& c : cases) {
    renderer_.Flush();
    renderer_.DrawMarkupText(0, 0, c.text, -1, 1.0f, 0xFFFFFFFF, 0, 0, c.tagColours);
    ASSERT_EQ(renderer_.QueueCount(), static_cast<int32_t>(c.runs.size())) << c.text;
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
      EXPECT_EQ(Text(static_cast<int>(i)), c.runs[i].first) << c.text;
      EXPECT_EQ(Entry(static_cast<int>(i)).colour, c.runs[i].second) << c.text << " run " << i;
    }
  }
}

// A run holds at most 511 bytes and never half a character, with or without tags; a tag starts
// a new run.
TEST_F(TextRendererTest, RunsKeepAtMost511BytesOnWholeCharacters) {
  const std::string hangul = "\xB0\xA1";  // one two-byte character of code page 949
  struct Case {
    std::string text;
    std::size_t run_bytes;
  } cases[] = {
      {std::string(511, 'a'), 511},
      {std::string(600, 'a'), 511},
      {std::string(509, 'a') + hangul, 511},
      {std::string(510, 'a') + hangul, 510},
      {std::string(300, 'a') + "{0xFF0000}" + std::string(300, 'b'), 600},  // two runs
  };
  const uint32_t saved = ServiceCodePage();
  SetServiceCodePage(949);
  for (const Case& c : cases) {
    renderer_.Flush();
    renderer_.DrawMarkupText(0, 0, c.text, -1, 1.0f, 0xFFFFFFFF, 0, 0, true);
    std::size_t bytes = 0;
    for (int i = 0; i < renderer_.QueueCount(); ++i) bytes += Text(i).size();
    EXPECT_EQ(bytes, c.run_bytes) << c.text.size() << " bytes";
  }
  SetServiceCodePage(saved);
}

TEST_F(TextRendererTest, OutlineDrawsSixCopiesBeforeTheText) {
  renderer_.DrawTextA(10, 20, "Hi", 0x10001, 1.0f, 0xFFFFFFFF, 128, 0xFF000000);
  ASSERT_EQ(renderer_.QueueCount(), 7);
  const int offsets[6][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Entry(i).x, 10 + offsets[i][0]);
    EXPECT_EQ(Entry(i).y, 20 + offsets[i][1]);
    EXPECT_EQ(Entry(i).colour, 0x80000000u);  // black with the outline alpha
  }
  EXPECT_EQ(Entry(6).x, 10);
  EXPECT_EQ(Entry(6).colour, 0xFFFFFFFFu);
  // The guard bit turns the outline off again.
  renderer_.Flush();
  renderer_.DrawTextA(10, 20, "Hi", 0x50001, 1.0f, 0xFFFFFFFF, 255, 0xFF112233);
  EXPECT_EQ(renderer_.QueueCount(), 1);
}

// An outlined text without tags is looked up once for all its copies; each copy lands where
// the copy-by-copy walk puts it, and a copy past the screen's right edge is left out.
TEST_F(TextRendererTest, OutlinedCopiesShareOneLineAndKeepTheirPlaces) {
  ASSERT_EQ(GetScreenWidth(), 1024);
  struct Case {
    int32_t x;
    uint32_t flags;
    float scale;
    int32_t copies;  // queued
    int32_t width;   // returned
  };
  const Case cases[] = {
      {10, 0x10001, 1.0f, 7, 16},    // left
      {300, 0x11001, 1.0f, 7, 16},   // centred
      {300, 0x110001, 1.5f, 7, 24},  // right, scaled
      {300, 0x11011, 1.0f, 8, 16},   // centred and bold
      {1024, 0x10001, 1.0f, 5, 16},  // the copies one pixel right are past the screen
      {1025, 0x10011, 1.0f, 3, 16},  // the text is past it, its bold copy not
      {1026, 0x10001, 1.0f, 0, 0},   // nothing left
  };
  const int offsets[8][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    renderer_.Flush();
    device_.quads.clear();
    const int32_t renders = renderer_.Cache()->RenderCount();
    const int32_t w =
        renderer_.DrawTextA(c.x, 40, "ab", c.flags, c.scale, 0xFFFFFFFF, 128, 0xFF000000);
    EXPECT_EQ(w, c.width);
    ASSERT_EQ(renderer_.QueueCount(), c.copies);
    const int32_t shift = (c.flags & 0x100000) != 0 ? 24 : (c.flags & 0x1000) != 0 ? 8 : 0;
    const bool bold = (c.flags & 0x10) != 0;
    int32_t k = 0;
    for (int32_t i = 0; i < (bold ? 8 : 7); ++i) {
      const int32_t px = c.x + offsets[i][0];
      if (px > 1024) continue;
      ASSERT_LT(k, renderer_.QueueCount());
      EXPECT_EQ(Entry(k).line, Entry(0).line);
      EXPECT_EQ(Text(k), "ab");
      EXPECT_EQ(Entry(k).x, px - shift) << "copy " << i;
      EXPECT_EQ(Entry(k).y, 40 + offsets[i][1]) << "copy " << i;
      EXPECT_EQ(Entry(k).colour, i < 6 ? 0x80000000u : 0xFFFFFFFFu) << "copy " << i;
      EXPECT_EQ(Entry(k).scale, c.scale);
      ++k;
    }
    EXPECT_EQ(k, c.copies);
    EXPECT_LE(renderer_.Cache()->RenderCount(), renders + 1);
  }
  // Near the queue's end the copies go one by one, across the flush of the full queue.
  renderer_.Flush();
  device_.quads.clear();
  for (int i = 0; i < CTextRenderer::kQueueSize - 3; ++i)
    renderer_.DrawTextA(0, i, "q", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  renderer_.DrawTextA(10, 20, "ab", 0x10001, 1.0f, 0xFFFFFFFF, 128, 0xFF000000);
  ASSERT_EQ(device_.quads.size(), 512u);
  ASSERT_EQ(renderer_.QueueCount(), 4);
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(device_.quads[509 + i].v[0].x, 10 + offsets[i][0] - 0.5f) << "copy " << i;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Entry(i).x, 10 + offsets[3 + i][0]);
    EXPECT_EQ(Entry(i).y, 20 + offsets[3 + i][1]);
  }
  EXPECT_EQ(Entry(3).colour, 0xFFFFFFFFu);
}

// DrawText of a text whose line is cached draws from the line's own bytes: the same entries as
// DrawTextA of the encoded text (copies, places, colours, widths), the line not rendered again,
// and a text that is not cached or not plain ASCII still encoded and drawn as before.
TEST_F(TextRendererTest, DrawTextOfACachedLineQueuesWhatItsBytesQueue) {
  struct Case {
    std::u16string text;
    int32_t x;
    uint32_t flags;
    uint32_t colour;
  };
  const Case cases[] = {
      {u"Rival A", 10, 0x1, 0xFFFFFFFF},            // plain
      {u"Rival A", 300, 0x1001, 0xFFFFFFFF},        // centred
      {u"Rival A", 300, 0x100001, 0xFFFFFFFF},      // right
      {u"Rival A", 10, 0x10011, 0xFFFFFFFF},        // outlined, bold
      {u"Rival A", 10, 0x1, 0xFF000000},            // black: outlined blue
      {u"Rival A", 1025, 0x1, 0xFFFFFFFF},          // past the screen
      {u"Rival \u00e9", 10, 0x1, 0xFFFFFFFF},       // not ASCII: encoded
      {u"a{0xFF0000}b{END}", 10, 0x1, 0x80FFFFFF},  // markup: encoded and walked
  };
  struct Seen {
    std::string text;
    int32_t x, y, width;
    uint32_t colour;
    float scale;
    bool operator==(const Seen&) const = default;
  };
  auto queued = [&] {
    std::vector<Seen> seen;
    for (int32_t i = 0; i < renderer_.QueueCount(); ++i)
      seen.push_back(
          {Text(i), Entry(i).x, Entry(i).y, Entry(i).width, Entry(i).colour, Entry(i).scale});
    renderer_.Flush();
    return seen;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const std::string bytes = EncodeText(c.text, 511);
    const int32_t want =
        renderer_.DrawTextA(c.x, 7, bytes, c.flags, 1.5f, c.colour, 128, 0xFF000000);
    const std::vector<Seen> expected = queued();
    const int32_t renders = renderer_.Cache()->RenderCount();
    EXPECT_EQ(renderer_.DrawText(c.x, 7, c.text, c.flags, 1.5f, c.colour, 128, 0xFF000000), want);
    EXPECT_EQ(queued(), expected);
    EXPECT_EQ(renderer_.Cache()->RenderCount(), renders);
  }
}

// A text drawn with its line kept queues what DrawTextA queues, and drawn again while the line
// stands it is queued without a look-up. A text with a tag or past the screen keeps no line; a
// changed text, another font and a line freed by the cache are each looked up again.
TEST_F(TextRendererTest, AKeptLineIsDrawnWithoutALookUpWhileItStands) {
  struct Seen {
    std::string text;
    int32_t x, y;
    uint32_t colour;
    const jFont* font;
    bool operator==(const Seen&) const = default;
  };
  auto queued = [&] {
    std::vector<Seen> seen;
    for (int32_t i = 0; i < renderer_.QueueCount(); ++i)
      seen.push_back({Text(i), Entry(i).x, Entry(i).y, Entry(i).colour, Entry(i).line->font});
    renderer_.Flush();
    return seen;
  };
  struct Case {
    std::string text;
    int32_t x;
    uint32_t flags;
    uint32_t colour;
    bool kept;  // a line is kept
  };
  const Case cases[] = {
      {"Rival A", 300, 0x1001, 0xFFFFFFFF, true},         // centred, as a plate draws its name
      {"[Tag]", 10, 0x1011, 0xFF00FF00, true},            // bold
      {"Rival A", 10, 0x1, 0xFF000000, true},             // black: outlined blue
      {"Al{ 0x", 300, 0x1001, 0xFFFFFFFF, false},         // a brace: its bytes walked
      {"a{0xFF0000}b{END}", 10, 0x1, 0x80FFFFFF, false},  // markup
      {"Rival A", 1025, 0x1001, 0xFFFFFFFF, false},       // past the screen
  };
  CTextCache& cache = *renderer_.Cache();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.x));
    const int32_t want =
        renderer_.DrawTextA(c.x, 7, c.text, c.flags, 1.0f, c.colour, 128, 0xFF000000);
    const std::vector<Seen> expected = queued();
    KeptTextLine kept;
    for (int frame = 0; frame < 3; ++frame) {
      const int32_t look_ups = cache.LookUpCount();
      EXPECT_EQ(renderer_.DrawText(c.x, 7, c.text, kept, c.flags, 1.0f, c.colour, 128, 0xFF000000),
                want);
      EXPECT_EQ(queued(), expected) << frame;
      EXPECT_EQ(kept.line != nullptr, c.kept);
      if (c.kept && frame > 0) {
        EXPECT_EQ(cache.LookUpCount(), look_ups) << frame;
      }
    }
  }

  // The caller's text changes under the kept line, then the font: each is drawn as it stands.
  KeptTextLine kept;
  renderer_.DrawText(10, 7, "Rival A", kept, 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  queued();
  renderer_.DrawText(10, 7, "Rival B", kept, 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  EXPECT_EQ(queued(), (std::vector<Seen>{{"Rival B", 10, 7, 0xFFFFFFFF, renderer_.CurrentFont()}}));
  test::WriteTestFont("other.fnt");
  ASSERT_TRUE(renderer_.SelectFont("other.fnt"));
  renderer_.DrawText(10, 7, "Rival B", kept, 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  EXPECT_EQ(queued(), (std::vector<Seen>{{"Rival B", 10, 7, 0xFFFFFFFF, renderer_.CurrentFont()}}));

  // Two generations of full pages free the kept line: the text is cached and drawn anew.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 40; ++i)
      cache.FindOrAddLine(std::string(60, static_cast<char>('q' + round)) + std::to_string(i),
                          renderer_.CurrentFont());
    cache.Commit(renderer_.CurrentFont());
  }
  ASSERT_NE(cache.Epoch(), kept.epoch) << "lines were freed";
  const int32_t renders = cache.RenderCount();
  renderer_.DrawText(10, 7, "Rival B", kept, 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  EXPECT_EQ(cache.RenderCount(), renders + 1);
  EXPECT_EQ(queued(), (std::vector<Seen>{{"Rival B", 10, 7, 0xFFFFFFFF, renderer_.CurrentFont()}}));
  EXPECT_EQ(kept.epoch, cache.Epoch());
}

// Texts drawn frame after frame from the same storage are drawn as they stand when one is
// changed in place: to a text not cached yet, to one past ASCII, and back to the first. Each
// frame's lines are marked as used in it, as a look-up marks them.
TEST_F(TextRendererTest, ATextChangedInItsOwnStorageIsDrawnAsItStands) {
  std::u16string texts[3] = {u"HP 100", u"MP 250 of 300", u"Gold 12345678"};
  CTextCache& cache = *renderer_.Cache();
  auto frame = [&] {
    std::vector<std::string> seen;
    for (const std::u16string& text : texts) {
      const int32_t width = renderer_.DrawText(10, 10, text, 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
      EXPECT_EQ(width, renderer_.GetTextWidthA(EncodeText(text, 511)));
    }
    for (int32_t i = 0; i < renderer_.QueueCount(); ++i) {
      seen.push_back(Text(i));
      EXPECT_EQ(Entry(i).line->generation, cache.Generation()) << Text(i);
    }
    renderer_.Flush();
    return seen;
  };
  const std::vector<std::string> before = {"HP 100", "MP 250 of 300", "Gold 12345678"};
  EXPECT_EQ(frame(), before);
  EXPECT_EQ(frame(), before);
  texts[1][3] = u'1';
  EXPECT_EQ(frame(), (std::vector<std::string>{"HP 100", "MP 150 of 300", "Gold 12345678"}));
  EXPECT_EQ(frame(), (std::vector<std::string>{"HP 100", "MP 150 of 300", "Gold 12345678"}));
  texts[1][4] = u'\u0135';
  const std::string changed = EncodeText(texts[1], 511);
  EXPECT_EQ(frame(), (std::vector<std::string>{"HP 100", changed, "Gold 12345678"}));
  EXPECT_EQ(frame(), (std::vector<std::string>{"HP 100", changed, "Gold 12345678"}));
  texts[1] = u"MP 250 of 300";
  const int32_t renders = cache.RenderCount();
  EXPECT_EQ(frame(), before);
  EXPECT_EQ(cache.RenderCount(), renders);
}

TEST_F(TextRendererTest, BlackTextBecomesOutlinedBlueAndBoldIsOnePixelLeft) {
  renderer_.DrawTextA(0, 0, "a", 0x1, 1.0f, 0xFF000000, 255, 0xFF000000);
  ASSERT_EQ(renderer_.QueueCount(), 7);
  EXPECT_EQ(Entry(6).colour, 0xFF9CDBFFu);
  EXPECT_EQ(Entry(0).colour, 0xFF000000u);
  renderer_.Flush();
  const int32_t w = renderer_.DrawTextA(30, 0, "ab", 0x10, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  ASSERT_EQ(renderer_.QueueCount(), 1);
  EXPECT_EQ(Entry(0).x, 29);
  EXPECT_EQ(w, 16);
}

TEST_F(TextRendererTest, AlignmentCentresAndRightAlignsRuns) {
  renderer_.DrawTextA(100, 0, "abcd", 0x1001, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  EXPECT_EQ(Entry(0).x, 84);
  renderer_.Flush();
  renderer_.DrawTextA(100, 0, "abcd", 0x101001, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  EXPECT_EQ(Entry(0).x, 68);  // right-align wins over centre
  renderer_.Flush();
  // Both a colour tag and an END: the whole text is centred as one.
  renderer_.DrawTextA(100, 0, "ab{0xFF0000}cd{END}", 0x1001, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  ASSERT_EQ(renderer_.QueueCount(), 2);
  const int32_t half = renderer_.GetTextWidthA("ab{0xFF0000}cd{END}") / 2;
  EXPECT_EQ(Entry(0).x, 100 - half);
  EXPECT_EQ(Entry(1).x, 100 - half + 16);
}

TEST_F(TextRendererTest, FullQueueFlushesTheFirst512) {
  for (int i = 0; i < CTextRenderer::kQueueSize; ++i) {
    renderer_.DrawTextA(0, i, "q", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  }
  EXPECT_EQ(renderer_.QueueCount(), 512);
  EXPECT_TRUE(device_.quads.empty());
  renderer_.DrawTextA(0, 999, "r", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  EXPECT_EQ(device_.quads.size(), 512u);
  ASSERT_EQ(renderer_.QueueCount(), 1);
  EXPECT_EQ(Entry(0).y, 999);
}

TEST_F(TextRendererTest, TextBeyondTheScreenOrWithoutFontQueuesNothing) {
  ASSERT_EQ(GetScreenWidth(), 1024);  // the first resolution
  EXPECT_EQ(renderer_.DrawTextA(1025, 0, "a", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000), 0);
  EXPECT_EQ(renderer_.QueueCount(), 0);
  RecordedMessageBoxes shown;
  EXPECT_FALSE(renderer_.SelectFont("missing.fnt"));
  EXPECT_FALSE(renderer_.SelectFont("missing.fnt"));
  ASSERT_EQ(shown.size(), 2u);  // a failed path is tried again every time
  EXPECT_EQ(shown.boxes()[0].text, u"Font Load Fail[missing.fnt]");
  EXPECT_EQ(shown.boxes()[0].caption, u"ERROR");
  EXPECT_EQ(renderer_.DrawTextA(0, 0, "a", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000), 0);
  EXPECT_EQ(renderer_.GetTextWidthA("abc"), 0);
  EXPECT_TRUE(renderer_.SelectFont("FONT.FNT"));  // the loaded font, in any letter case
  EXPECT_EQ(renderer_.GetFontHeight(), 14);       // the tallest glyph
}

// Choosing a font again, in any letter case, keeps the one loaded; after another font or a failed
// load the same name finds the same font again, loaded once.
TEST_F(TextRendererTest, ChoosingAFontAgainFindsTheOneLoadedWhateverCameBetween) {
  const jFont* first = renderer_.CurrentFont();
  ASSERT_NE(first, nullptr);
  test::WriteTestFont("other.fnt");
  RecordedMessageBoxes shown;
  const struct {
    const char* what;
    const char* path;
    bool found;
    bool isFirst;
  } steps[] = {
      {"the current font again", "font.fnt", true, true},
      {"in another letter case", "Font.FNT", true, true},
      {"another font", "other.fnt", true, false},
      {"the first again", "font.fnt", true, true},
      {"a font that fails to load", "missing.fnt", false, false},
      {"the first after the failure", "font.fnt", true, true},
      {"the other again", "OTHER.fnt", true, false},
  };
  const jFont* other = nullptr;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(renderer_.SelectFont(step.path), step.found);
    if (!step.found) {
      EXPECT_EQ(renderer_.CurrentFont(), nullptr);
    } else if (step.isFirst) {
      EXPECT_EQ(renderer_.CurrentFont(), first);
    } else {
      ASSERT_NE(renderer_.CurrentFont(), nullptr);
      EXPECT_NE(renderer_.CurrentFont(), first);
      if (other == nullptr) other = renderer_.CurrentFont();
      EXPECT_EQ(renderer_.CurrentFont(), other);
    }
  }
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TextRendererTest, WrappedDrawBreaksLinesAndTurnsBlackYellow) {
  renderer_.DrawTextExA(0, 0, 24.0f, 20.0f, "abcdefg", 0x1, 1.0f, 0xFF000000, true, false, false);
  // Three lines of at most three glyphs, each with six outline copies in black.
  ASSERT_EQ(renderer_.QueueCount(), 21);
  EXPECT_EQ(Text(6), "abc");
  EXPECT_EQ(Entry(6).colour, 0xFFFFFF00u);
  EXPECT_EQ(Entry(0).colour, 0xFF000000u);
  EXPECT_EQ(Text(13), "def");
  EXPECT_EQ(Entry(13).y, 20);
  EXPECT_EQ(Text(20), "g");
  EXPECT_EQ(Entry(20).y, 40);
}

TEST_F(TextRendererTest, FlushDrawsQuadsInQueueOrderAtHalfPixelOffsets) {
  renderer_.DrawTextA(10, 20, "ab", 0x1, 1.0f, 0xFF00FF00, 255, 0xFF000000);
  renderer_.Flush();
  ASSERT_EQ(device_.quads.size(), 1u);
  const test::QuadCall& q = device_.quads[0];
  EXPECT_EQ(q.flags, 16u);
  EXPECT_EQ(q.colour, 0xFF00FF00u);
  EXPECT_FLOAT_EQ(q.v[0].x, 9.5f);
  EXPECT_FLOAT_EQ(q.v[0].y, 19.5f);
  EXPECT_FLOAT_EQ(q.v[2].x, 25.5f);
  EXPECT_FLOAT_EQ(q.v[2].y, 19.5f + 14);
  EXPECT_EQ(q.slot, 1u);
  ASSERT_FALSE(device_.uploads.empty());
  EXPECT_EQ(device_.lastAlpha1, 0x80);  // the 4-level palette
  EXPECT_EQ(renderer_.QueueCount(), 0);
}

// A flush with nothing queued still commits what the cache did since the last one: a line found
// for its width alone is marked only until then, a new line's rows go up, and quads the cache
// holds are sent. With nothing done since the last flush, it leaves the device alone.
TEST_F(TextRendererTest, FlushWithNothingQueuedCommitsWhatTheCacheDid) {
  CTextCache& cache = *renderer_.Cache();
  renderer_.DrawTextA(0, 0, "seen", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  renderer_.Flush();
  const std::size_t uploads = device_.uploads.size();
  ASSERT_GT(uploads, 0u);

  CachedTextLine* seen = cache.FindOrAddLine("seen", renderer_.CurrentFont());
  ASSERT_EQ(seen->generation, cache.Generation());
  renderer_.Flush();
  EXPECT_NE(seen->generation, cache.Generation()) << "the mark ends with the flush";
  EXPECT_EQ(device_.uploads.size(), uploads);

  cache.FindOrAddLine("new", renderer_.CurrentFont());
  renderer_.Flush();
  EXPECT_EQ(device_.uploads.size(), uploads + 1) << "the new line's rows";

  device_.batches.clear();
  cache.QueueLine(5, 5, 1.0f, 0xFFFFFFFF, *seen);
  renderer_.Flush();
  EXPECT_EQ(device_.batches.size(), 1u) << "the held quad";

  renderer_.Flush();
  renderer_.Flush();
  EXPECT_EQ(device_.batches.size(), 1u);
  EXPECT_EQ(device_.uploads.size(), uploads + 1);
}

}  // namespace
}  // namespace vaelmoor
