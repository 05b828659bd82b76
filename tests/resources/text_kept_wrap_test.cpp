#include "resources/text_kept_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "resources/text_renderer.h"
#include "support/scratch_dir.h"
#include "text_test_support.h"

namespace vaelmoor {
namespace {

// The test font's ASCII glyphs at `width` pixels, and "ga" (code page 949) at 12.
void WriteFontOfWidth(const std::string& path, int width) {
  test::ByteWriter w;
  std::vector<std::pair<uint16_t, int>> glyphs;
  for (int code = 0x0A; code <= 0x7E; ++code) glyphs.emplace_back(code, width);
  glyphs.emplace_back(0xB0A1, 12);
  w.U16(static_cast<uint16_t>(glyphs.size())).U32(0).U8(4);
  for (const auto& [code, w_] : glyphs) {
    w.U16(code).U8(static_cast<uint8_t>(w_)).U8(12);
    std::vector<uint8_t> bits(PackedGlyphBytes(w_, 12, 4), 0);
    bits[0] = 3;
    w.Bytes(bits);
  }
  w.Save(path);
}

// What a queued tooltip line is: its runs' texts and places, and the pen after it.
struct Queued {
  std::vector<std::string> texts;
  std::vector<int32_t> places;  // x, y, width, colour, layout of each run
  int32_t penY = 0;
  int32_t advance = 0;
  bool operator==(const Queued&) const = default;
};

class KeptTooltipWrapTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    WriteFontOfWidth("wide.fnt", 8);
    WriteFontOfWidth("narrow.fnt", 4);
    ASSERT_TRUE(r_.SelectFont("wide.fnt"));
  }
  void TearDown() override { SetServiceCodePage(codePage_); }

  // The queue left by `add`, then emptied as the tooltip's flush empties it.
  template <typename Add>
  Queued Take(Add add) {
    Queued q;
    q.advance = add();
    q.penY = r_.penY;
    for (int32_t i = 0; i < r_.QueueCount(); ++i) {
      const TextQueueEntry& e = r_.QueueEntry(i);
      q.texts.push_back(e.line != nullptr ? e.line->text : std::string("<none>"));
      q.places.insert(q.places.end(), {e.x, e.y, e.width, static_cast<int32_t>(e.colour),
                                       static_cast<int32_t>(e.layout)});
    }
    r_.FlushAsTooltip(0, 0, false, false, false);
    return q;
  }
  Queued Direct(std::u16string_view text) {
    return Take([&] { return r_.AddLine(text, 4097, 1.0f, 0xFFFFFF32u, true); });
  }
  Queued Kept(std::u16string_view text) {
    return Take([&] { return kept_.AddLine(r_, text, 4097, 1.0f, 0xFFFFFF32u); });
  }

  const uint32_t codePage_ = ServiceCodePage();
  test::RecordingTextDevice device_;
  CTextRenderer r_{&device_};
  KeptTooltipWrap kept_;
};

// Twenty-nine characters: wrapped at the space under the wide font (past 150 pixels), one line
// under the narrow one.
constexpr char16_t kLong[] = u"charge the gauge soon, please";

TEST_F(KeptTooltipWrapTest, SameLineQueuesAsAddLineAndWrapsOnce) {
  const Queued direct = Direct(kLong);
  ASSERT_GE(direct.texts.size(), 2u);  // the wide font wraps it
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Kept(kLong), direct) << frame;
  EXPECT_EQ(kept_.Wraps(), 1);
  // The same text in another buffer is the same text.
  const std::u16string copy(kLong);
  EXPECT_EQ(Kept(copy), direct);
  EXPECT_EQ(kept_.Wraps(), 1);
}

// Each input the wrap depends on, changed after a kept wrap: the line queues as AddLine queues
// it under the new input, and it differs from the kept one.
TEST_F(KeptTooltipWrapTest, ChangedTextFontOrCodePageWrapsAgain) {
  struct Case {
    const char* name;
    std::u16string before, after;
    const char* fontAfter;
    uint32_t codePageBefore, codePageAfter;
  };
  const std::u16string ga = u"\uAC00";
  const Case cases[] = {
      {"text", kLong, u"charge the gauge later, thanks", "wide.fnt", 949, 949},
      {"font", kLong, kLong, "narrow.fnt", 949, 949},
      {"code page", u"aaaa bbbb cccc dd" + ga + ga, u"aaaa bbbb cccc dd" + ga + ga, "wide.fnt", 949,
       1252},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kept_ = KeptTooltipWrap{};
    SetServiceCodePage(c.codePageBefore);
    ASSERT_TRUE(r_.SelectFont("wide.fnt"));
    const Queued before = Direct(c.before);
    EXPECT_EQ(Kept(c.before), before);
    SetServiceCodePage(c.codePageAfter);
    ASSERT_TRUE(r_.SelectFont(c.fontAfter));
    const Queued after = Direct(c.after);
    EXPECT_NE(after, before);
    EXPECT_EQ(Kept(c.after), after);
    EXPECT_EQ(kept_.Wraps(), 2);
    // Back to the first inputs: wrapped for them again.
    SetServiceCodePage(c.codePageBefore);
    ASSERT_TRUE(r_.SelectFont("wide.fnt"));
    EXPECT_EQ(Kept(c.before), before);
    EXPECT_EQ(kept_.Wraps(), 3);
  }
}

}  // namespace
}  // namespace vaelmoor
