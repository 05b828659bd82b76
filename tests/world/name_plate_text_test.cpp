/*
 * Checks the cached texts of a name plate by calling Update with repeated or changed inputs and
 * counting how often the texts are built again. The fixture supplies a test renderer on a
 * recording device, and the tests read back the cut strings, their width and whether the label
 * shows. The label test also swaps the global string table between updates, since the answer
 * depends on it as well as on the strings.
 */
#include "world/name_plate_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "../resources/text_test_support.h"
#include "gui/gui_services.h"
#include "resources/text_renderer.h"
#include "support/scratch_dir.h"
#include "support/test_text_renderer.h"
#include "tables/string_tbl.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor::test {
namespace {

class NamePlateTextTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    renderer_ = UseTestTextRenderer(device_);
    ASSERT_NE(renderer_, nullptr);
  }
  // A test's locals are gone when this runs, so the global table pointer must not keep pointing at
  // one, even after a failed ASSERT left the test early.
  void TearDown() override {
    GetGuiServices().textRenderer = nullptr;
    g_pStringTbl = nullptr;
  }

  // A string table whose empty label (text 1012100) is `label`.
  static void WriteEmptyLabel(const std::string& label) {
    // Values follow the column order. Each call writes the same file name, so only a table
    // constructed afterwards holds the new label.
    TblFileBuilder()
        .Column(5, "nID")
        .Column(1, "kind")
        .Column(7, "szText")
        .Column(7, "szName")
        .Record()
        .U32(1012100)
        .U8(0)
        .Text(label)
        .Text("label")
        .WriteChart("tb_string.tbl");
  }

  RecordingTextDevice device_;
  // Declared after device_ so that it is destroyed first, while its device still exists.
  std::unique_ptr<CTextRenderer> renderer_;
};

TEST_F(NamePlateTextTest, TextsAreMadeSafeCutAndMeasuredOnce) {
  NamePlateText texts;
  texts.Update(*renderer_, u"Ann{0x", u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", u"Guild{EN}");
  EXPECT_EQ(texts.Builds(), 1u);
  EXPECT_EQ(texts.Name(), u"Ann{ 0x");
  EXPECT_EQ(texts.NameBytes(), "Ann{ 0x");
  // "[" + tag + "]" kept to 23 characters: the tag is cut to 21.
  EXPECT_EQ(texts.Label(), u"[" + std::u16string(21, u'A') + u"]");
  EXPECT_EQ(texts.LabelBytes(), "[" + std::string(21, 'A') + "]");
  EXPECT_EQ(texts.Guild(), u"Guild{ EN}");
  EXPECT_EQ(texts.GuildBytes(), "Guild{ EN}");
  EXPECT_EQ(texts.Width(), renderer_->GetTextWidth(texts.Label()));
  EXPECT_EQ(texts.Width(), 23 * 8);

  texts.Update(*renderer_, u"Ann{0x", u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", u"Guild{EN}");
  EXPECT_EQ(texts.Builds(), 1u) << "the same texts in the same font are kept";
  // The name is 12 * 8 = 96 wide against 2 * 8 = 16 for the empty brackets, which covers the other
  // side of the maximum.
  texts.Update(*renderer_, u"AAAAAAAAAAAA", u"", u"");
  EXPECT_EQ(texts.Width(), 12 * 8) << "the name is wider than \"[]\"";
  EXPECT_EQ(texts.Label(), u"[]");
  EXPECT_TRUE(texts.Guild().empty());
}

// Each change must give texts worked out again, as the plate would draw them now.
TEST_F(NamePlateTextTest, TextsAreWorkedOutAgainWhenTheirSourcesOrTheFontChange) {
  // The copy has the same glyphs, so widths cannot tell the fonts apart; only the build count
  // shows that the change was noticed.
  std::filesystem::copy_file("font.fnt", "other.fnt");
  RecordingTextDevice other_device;
  CTextRenderer other_renderer(&other_device);
  ASSERT_TRUE(other_renderer.SelectFont("font.fnt"));
  struct State {
    CTextRenderer* renderer;
    std::u16string name, tag, guild;
  };
  State state{renderer_.get(), u"Ann", u"T", u"G"};
  NamePlateText texts;
  texts.Update(*state.renderer, state.name, state.tag, state.guild);
  // The steps build on each other through state, so their order matters: "font back" is a change
  // only after "font". The last renderer has the same font file selected, which leaves the
  // renderer itself as the difference.
  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"name", [&] { state.name = u"Anni"; }},
      {"tag", [&] { state.tag = u"TT"; }},
      {"guild", [&] { state.guild = u"GG"; }},
      {"font", [&] { ASSERT_TRUE(renderer_->SelectFont("other.fnt")); }},
      {"font back", [&] { ASSERT_TRUE(renderer_->SelectFont("font.fnt")); }},
      {"renderer", [&] { state.renderer = &other_renderer; }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const uint32_t before = texts.Builds();
    step.change();
    texts.Update(*state.renderer, state.name, state.tag, state.guild);
    EXPECT_EQ(texts.Builds(), before + 1);
    EXPECT_EQ(texts.Name(), state.name);
    EXPECT_EQ(texts.Label(), u"[" + state.tag + u"]");
    EXPECT_EQ(texts.Guild(), state.guild);
    EXPECT_EQ(texts.Width(), std::max(state.renderer->GetTextWidth(texts.Name()),
                                      state.renderer->GetTextWidth(texts.Label())));
  }
}

// The label shows unless it is "[]" or the string table's empty label, both in any case; the
// kept answer follows the table that is current and its texts.
TEST_F(NamePlateTextTest, LabelShownFollowsTheStringTable) {
  NamePlateText texts;
  texts.Update(*renderer_, u"Ann", u"", u"");
  EXPECT_FALSE(texts.LabelShown()) << "[]";
  texts.Update(*renderer_, u"Ann", u"Tag", u"");
  EXPECT_TRUE(texts.LabelShown()) << "no table: its text is NonData";

  WriteEmptyLabel("[tag]");
  std::optional<StringTbl> first;
  first.emplace();
  g_pStringTbl = &*first;
  texts.Update(*renderer_, u"Ann", u"Tag", u"");
  EXPECT_FALSE(texts.LabelShown()) << "the table's empty label, in another case";

  WriteEmptyLabel("[none]");
  StringTbl second;
  g_pStringTbl = &second;
  texts.Update(*renderer_, u"Ann", u"Tag", u"");
  EXPECT_TRUE(texts.LabelShown()) << "another table";

  // A table made again where the first stood, with another text: the same pointer.
  g_pStringTbl = &*first;
  // first still answers "[tag]" although the file now says "[none]": a table keeps what it read
  // when it was constructed.
  texts.Update(*renderer_, u"Ann", u"Tag", u"");
  EXPECT_FALSE(texts.LabelShown());
  WriteEmptyLabel("[none]");
  first.reset();
  // emplace builds in the optional's own storage, so an answer kept by pointer alone would stay
  // false here.
  first.emplace();
  ASSERT_EQ(g_pStringTbl, &*first);
  texts.Update(*renderer_, u"Ann", u"Tag", u"");
  EXPECT_TRUE(texts.LabelShown()) << "the same place, other texts";

  g_pStringTbl = nullptr;
  texts.Update(*renderer_, u"Ann", u"Tag", u"");
  EXPECT_TRUE(texts.LabelShown());
  texts.Update(*renderer_, u"Ann", u"none", u"");
  EXPECT_TRUE(texts.LabelShown()) << "without a table only \"[]\" hides the label";
}

}  // namespace
}  // namespace vaelmoor::test
