#include "world/name_plate_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../resources/text_test_support.h"
#include "gui/gui_services.h"
#include "resources/text_renderer.h"
#include "support/scratch_dir.h"
#include "support/test_text_renderer.h"

namespace vaelmoor::test {
namespace {

class NamePlateTextTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    renderer_ = UseTestTextRenderer(device_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override { GetGuiServices().textRenderer = nullptr; }

  RecordingTextDevice device_;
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
  texts.Update(*renderer_, u"AAAAAAAAAAAA", u"", u"");
  EXPECT_EQ(texts.Width(), 12 * 8) << "the name is wider than \"[]\"";
  EXPECT_EQ(texts.Label(), u"[]");
  EXPECT_TRUE(texts.Guild().empty());
}

// Each change must give texts worked out again, as the plate would draw them now.
TEST_F(NamePlateTextTest, TextsAreWorkedOutAgainWhenTheirSourcesOrTheFontChange) {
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

}  // namespace
}  // namespace vaelmoor::test
