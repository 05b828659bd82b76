#include "resources/text_prefix_width.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "resources/text_codec.h"
#include "resources/text_renderer.h"
#include "support/scratch_dir.h"
#include "text_test_support.h"

namespace vaelmoor {
namespace {

// Two code-page 949 characters ("ga", "na") with glyphs of their own, besides the ASCII ones.
constexpr uint16_t kGa = 0xB0A1, kNa = 0xB3AA;

void WriteFontWithDoubleByteGlyphs(const std::string& path) {
  test::ByteWriter w;
  std::vector<std::pair<uint16_t, int>> glyphs;
  for (int code = 0x0A; code <= 0x7E; ++code) glyphs.emplace_back(code, test::TestGlyphWidth(code));
  glyphs.emplace_back(kGa, 12);
  glyphs.emplace_back(kNa, 11);
  w.U16(static_cast<uint16_t>(glyphs.size())).U32(0).U8(4);
  for (const auto& [code, width] : glyphs) {
    w.U16(code).U8(static_cast<uint8_t>(width)).U8(12);
    std::vector<uint8_t> bits(PackedGlyphBytes(width, 12, 4), 0);
    w.Bytes(bits);
  }
  w.Save(path);
}

class TextPrefixWidthTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    WriteFontWithDoubleByteGlyphs("font.fnt");
    ASSERT_TRUE(r_.SelectFont("font.fnt"));
  }
  void TearDown() override { SetServiceCodePage(codePage_); }

  // The pre-wrap as it measured before: the whole line again after each character.
  std::u16string WrapMeasuringWholeLines(std::u16string_view text) {
    std::u16string out, line;
    int32_t tagWidth = 0;
    bool inGroup = false;
    for (char16_t c : text) {
      out.push_back(c);
      line.push_back(c);
      if (c == u'{') inGroup = true;
      if (inGroup) tagWidth += r_.GetCharWidth(c);
      if (c == u'}') inGroup = false;
      if (r_.GetTextWidth(line) - tagWidth > 150) {
        const std::size_t space = line.find_last_of(u' ');
        if (space != std::u16string::npos && space > 0) {
          out[out.size() - (line.size() - space)] = u'\n';
          line.erase(0, space + 1);
        } else {
          out.push_back(u'\n');
          line.clear();
        }
      }
    }
    return out;
  }

  // The next wrapped line as the wraps measured before: the whole line again after each
  // character (the wide form's tag rule, its 511-character cap).
  int32_t NextLineMeasuringWhole(std::u16string_view text, std::u16string& out, int32_t width,
                                 std::size_t i) {
    out.clear();
    bool inTag = false;
    for (; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (OpensColourTag(text, i, false)) {
        inTag = true;
        continue;
      }
      if (c == u'}') {
        inTag = false;
        continue;
      }
      if (inTag) continue;
      if (c == u'\n') return static_cast<int32_t>(i + 1);
      out.push_back(c);
      if (out.size() > 511 || r_.GetTextWidth(out) > width) {
        out.pop_back();
        return static_cast<int32_t>(i);
      }
    }
    return static_cast<int32_t>(i);
  }
  // The same for the multibyte form (its tag rule; a double-byte character is never split).
  int32_t NextLineMeasuringWholeA(std::string_view text, std::string& out, int32_t width,
                                  std::size_t i) {
    out.clear();
    bool inTag = false;
    while (i < text.size()) {
      const char c = text[i];
      if (OpensColourTag(text, i, false)) {
        inTag = true;
        ++i;
        continue;
      }
      if (c == '}' && (inTag || (i > 0 && text[i - 1] == 'D'))) {
        inTag = false;
        ++i;
        continue;
      }
      if (inTag) {
        ++i;
        continue;
      }
      if (c == '\n') return static_cast<int32_t>(i + 1);
      std::size_t length = 1;
      NextCharCode(text, i, length);
      out.append(text.substr(i, length));
      if (out.size() > 511 || r_.GetTextWidthA(out) > width) {
        out.resize(out.size() - length);
        return static_cast<int32_t>(i);
      }
      i += length;
    }
    return static_cast<int32_t>(i);
  }

  const uint32_t codePage_ = ServiceCodePage();
  test::ScopedResourcesState services_;
  test::RecordingTextDevice device_;
  CTextRenderer r_{&device_};
};

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// Every prefix measures as the whole prefix would: tag starts and double-byte characters whose
// reading changes with the bytes that follow them are read again.
TEST_F(TextPrefixWidthTest, EachPrefixMeasuresAsTheWholeText) {
  SetServiceCodePage(949);
  const std::string ga = Bytes({0xB0, 0xA1}), na = Bytes({0xB3, 0xAA});
  const std::string texts[] = {
      "plain words, and more",
      "{0xFF8800}red{END} after",
      "{FF tag}x}y{E}{EN",
      "a{0",
      "a{0x",
      "{{0x0}}",
      "F}D}4}0}8}z}",
      ga + na + "ab" + ga,
      "x" + ga.substr(0, 1),      // a lead byte at the end stands alone
      ga.substr(0, 1) + "{0x1}",  // a lead byte takes the "{" after it
      "{0x" + ga + "}" + na,
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    TextPrefixWidth prefix(r_.CurrentFont());
    EXPECT_EQ(prefix.Width(), 0);
    for (std::size_t n = 1; n <= text.size(); ++n) {
      prefix.Append(text.substr(n - 1, 1));
      ASSERT_EQ(prefix.Width(), r_.GetTextWidthA(text.substr(0, n))) << "prefix " << n;
    }
    // Several bytes at once, then cleared and used again.
    prefix.Clear();
    prefix.Append(text);
    EXPECT_EQ(prefix.Width(), r_.GetTextWidthA(text));
    EXPECT_EQ(prefix.Text(), text);
  }
  EXPECT_EQ(TextPrefixWidth(nullptr).Width(), 0);
}

// Texts for the wraps that keep their line's width: tags that open and close oddly, double-byte
// and accented characters, surrogate pairs and halves, a line past GetTextWidth's 1023-byte cut.
std::vector<std::u16string> KeptWidthTexts() {
  const std::u16string ga(1, u'\uAC00'), na(1, u'\uB098');
  std::u16string tags;
  for (int i = 0; i < 120; ++i) tags += u"{0xFFFFFF}";  // a line past 1023 bytes
  return {
      u"Hold Ctrl to compare with the worn one. Mind the moor after dark, walker.",
      u"{0xFFFF00}Hold Ctrl{END} to compare {0x00FF00}with{END} the worn one, and more.",
      u"averyveryverylongwordthatnevercontainsaspaceatall and then some words",
      u"wide {FF words} here}}} and }} braces {0 {0x {EN that do not close {0x12",
      ga + na + u" " + ga + ga + ga + na + na + na + u" words " + ga + na + ga + na + ga + na +
          u" " + ga + na + ga + na + ga + na + ga + na + ga + na + ga + na + ga + na,
      u"mixed \u00E9t\u00E9 caf\u00E9 \u00FCber na\u00EFve r\u00E9sum\u00E9 words long enough",
      u"pair \xD83D\xDE00 lone \xD83D x \xDE00 y and enough words to pass the width twice",
      tags + u" text after the tags goes on",
      u"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii|||||||||||",
      u"",
  };
}

// The pre-wrap keeps its line's width as it grows; its breaks are the ones measuring the whole
// line gave, for each code page's way of encoding.
TEST_F(TextPrefixWidthTest, PreWrapBreaksWhereMeasuringWholeLinesDid) {
  for (const uint32_t codePage : {949u, 65001u, 1252u, 1258u, 12345u}) {
    SetServiceCodePage(codePage);
    for (const std::u16string& text : KeptWidthTexts()) {
      SCOPED_TRACE(testing::Message() << codePage << " " << std::string(text.begin(), text.end()));
      EXPECT_EQ(r_.PreWrapTooltipText(text), WrapMeasuringWholeLines(text));
    }
  }
  // The cases wrap at all (so the comparison sees breaks).
  SetServiceCodePage(949);
  const std::u16string wrapped = r_.PreWrapTooltipText(KeptWidthTexts()[4]);
  EXPECT_NE(wrapped.find(u'\n'), std::u16string::npos);
}

// The line wraps keep their line's width as it grows; every line they give is the one measuring
// the whole line after each character gave, wide and multibyte, for each code page's encoding.
TEST_F(TextPrefixWidthTest, LineWrapsBreakWhereMeasuringWholeLinesDid) {
  int breaks = 0;
  for (const uint32_t codePage : {949u, 65001u, 1252u, 1258u, 12345u}) {
    SetServiceCodePage(codePage);
    for (const std::u16string& text : KeptWidthTexts()) {
      for (const int32_t width : {5, 40, 150}) {
        SCOPED_TRACE(testing::Message()
                     << codePage << " " << width << " " << std::string(text.begin(), text.end()));
        std::u16string line, expected;
        for (std::size_t start = 0; start < text.size();) {
          const int32_t next =
              r_.NextWrappedLine(text, line, width, static_cast<int32_t>(start), 1.0f, false);
          ASSERT_EQ(next, NextLineMeasuringWhole(text, expected, width, start)) << start;
          ASSERT_EQ(line, expected) << start;
          if (next <= static_cast<int32_t>(start)) break;
          breaks += next < static_cast<int32_t>(text.size()) ? 1 : 0;
          start = static_cast<std::size_t>(next);
        }
        const std::string bytes = EncodeText(text, 4096);
        std::string narrow, expectedNarrow;
        for (std::size_t start = 0; start < bytes.size();) {
          const int32_t next =
              r_.NextWrappedLineA(bytes, narrow, width, static_cast<int32_t>(start), 1.0f, false);
          ASSERT_EQ(next, NextLineMeasuringWholeA(bytes, expectedNarrow, width, start)) << start;
          ASSERT_EQ(narrow, expectedNarrow) << start;
          if (next <= static_cast<int32_t>(start)) break;
          start = static_cast<std::size_t>(next);
        }
      }
    }
  }
  EXPECT_GT(breaks, 100);  // the widths do break the texts
}

}  // namespace
}  // namespace vaelmoor
