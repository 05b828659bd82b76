#include "core/code_page_fonts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

struct AreaExpectation {
  int area;
  uint8_t charset;
  uint32_t code_page;
  std::string face;
  int32_t size;
  uint8_t system_fonts;
  const char* slot0;
  const char* slot5;
  const char* slot9;
};

class AreaCodePageTest : public ::testing::TestWithParam<AreaExpectation> {};

TEST_P(AreaCodePageTest, AreaChoosesCodePageFacesAndFiles) {
  const AreaExpectation& e = GetParam();
  UseSystemFonts = 0;
  SetServiceCodePage(1252);
  SelectAreaFontFiles(e.area);

  EXPECT_EQ(ClientCharset, e.charset);
  EXPECT_EQ(ClientCodePage, e.code_page);
  EXPECT_EQ(ServiceCodePage(), e.code_page);
  EXPECT_EQ(UseSystemFonts, e.system_fonts);
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    EXPECT_EQ(FontSlotText(FontFaceNames[slot]), e.face) << "slot " << slot;
    EXPECT_EQ(FontSizes[slot], e.size) << "slot " << slot;
  }
  EXPECT_EQ(FontSlotText(FontFiles[0]), e.slot0);
  EXPECT_EQ(FontSlotText(FontFiles[5]), e.slot5);
  EXPECT_EQ(FontSlotText(FontFiles[9]), e.slot9);
}

INSTANTIATE_TEST_SUITE_P(
    ServiceAreas, AreaCodePageTest,
    ::testing::Values(AreaExpectation{0, 129, 949, "\xB1\xBC\xB8\xB2", 10, 0,
                                      "Image/Font/qwfont1.fnt", "Image/Font/qwfont2.fnt",
                                      "Image/Font/qwfont1.fnt"},
                      AreaExpectation{1, 129, 949, "Arial", 10, 0, "Image/Font/qwfont1.fnt",
                                      "Image/Font/qwfont2.fnt", "Image/Font/qwfont_fine.fnt"},
                      AreaExpectation{2, 134, 936, "simsun", 10, 0, "Image/Font/SimSun1.fnt",
                                      "Image/Font/SimSun2.fnt", "Image/Font/SimSun1.fnt"},
                      AreaExpectation{3, 222, 874, "Tahoma", 20, 1, "./zThailand/qwfont1.fnt",
                                      "./zThailand/qwfont5.fnt", "./zThailand/qwfont9.fnt"},
                      AreaExpectation{4, 136, 950, "SimSun-ExtB", 10, 0, "Image/Font/gf13.fnt",
                                      "Image/Font/gf18.fnt", "Image/Font/gf13.fnt"},
                      AreaExpectation{5, 163, 1258, "Arial", 10, 0, "Image/Font/qwfont11.fnt",
                                      "Image/Font/qwfont10.fnt", "Image/Font/qwfont11.fnt"}));

TEST(CodePageFontsTest, KoreanFaceNameIsGulimInCodePage949) {
  SelectAreaFontFiles(0);
  EXPECT_EQ(MultiByteToWide(949, FontSlotText(FontFaceNames[0])), u"\uAD74\uB9BC");
}

TEST(CodePageFontsTest, AreaOneDiffersFromAreaZeroOnlyInTheFineSlots) {
  SelectAreaFontFiles(0);
  const auto korea = FontFiles;
  SelectAreaFontFiles(1);
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    if (slot == 8 || slot == 9) {
      EXPECT_EQ(FontSlotText(FontFiles[slot]), "Image/Font/qwfont_fine.fnt");
      EXPECT_NE(FontSlotText(FontFiles[slot]), FontSlotText(korea[slot]));
    } else {
      EXPECT_EQ(FontSlotText(FontFiles[slot]), FontSlotText(korea[slot])) << "slot " << slot;
    }
  }
}

TEST(CodePageFontsTest, AnyOtherAreaCodePageFallsBackToArial949) {
  SelectAreaCodePage(17);
  EXPECT_EQ(ClientCharset, 129);
  EXPECT_EQ(ClientCodePage, 949u);
  EXPECT_EQ(FontSlotText(FontFaceNames[3]), "Arial");
}

TEST(CodePageFontsTest, CharsetsMapToTheWindowsCodePages) {
  const std::pair<int, uint32_t> cases[] = {
      {128, 932},  {129, 949},  {134, 936},  {136, 950}, {161, 1253}, {162, 1254}, {163, 1258},
      {177, 1255}, {178, 1256}, {186, 1257}, {222, 874}, {238, 1250}, {0, 1252},   {130, 1252}};
  for (const auto& [charset, code_page] : cases)
    EXPECT_EQ(CharsetToCodePage(charset), code_page) << "charset " << charset;
}

TEST(CodePageFontsTest, ThaiFontFileBecomesSystemFontOfItsSlot) {
  SelectAreaFontFiles(3);
  FontSizes[2] = 17;
  const auto font = FindSystemFontForFile("./zThailand/QWFONT3.fnt");
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->slot, 2);
  EXPECT_EQ(font->faceName, "Tahoma");
  EXPECT_EQ(font->size, 17);
  EXPECT_EQ(font->weight, 400);

  EXPECT_FALSE(FindSystemFontForFile("./zThailand/other.fnt").has_value());
  EXPECT_FALSE(FindSystemFontForFile("Image/Font/qwfont1.fnt").has_value());
}

TEST(CodePageFontsTest, WithoutSystemFontsEveryFileIsRead) {
  UseSystemFonts = 0;
  SelectAreaFontFiles(0);
  EXPECT_FALSE(FindSystemFontForFile("Image/Font/qwfont1.fnt").has_value());
}

TEST(CodePageFontsDeathTest, AreaOutsideTheTableEndsTheProcess) {
  const auto run = [](int area) {
    SetMessageBoxHook([](const MessageBoxRecord& box) {
      std::fprintf(stderr, "box caption=%s text=%s\n", Utf16ToUtf8(box.caption).c_str(),
                   Utf16ToUtf8(box.text).c_str());
      return IDOK;
    });
    SelectAreaFontFiles(area);
  };
  for (int area : {-1, 6}) {
    EXPECT_EXIT(run(area), ::testing::ExitedWithCode(0), "box caption=ERROR text=Invalid Font TAG")
        << "area " << area;
  }
}

}  // namespace
}  // namespace vaelmoor
