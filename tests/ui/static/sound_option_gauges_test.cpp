// The options dialog's sound rows: the bars follow their sliders and the figures print them,
// only while the row's check box is ticked.
#include "ui/static/sound_option_gauges.h"
#include "ui/dialogs/system_dialogs.h"

#include "gui/gui_check_box.h"
#include "gui/gui_slider.h"
#include "static_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Draws the three sound rows of the options dialog and compares the recorded sprite and text calls
// with the slider values. SetUp fills four parallel vectors, so one index picks the same row's
// box, slider, bar and figure; 0 is sound, 1 effects, 2 music. The bars share one sprite, so
// recorded draws must be cleared before each check or they would run together. Tests write
// straight into a slider or box and then draw the static beside it, which reads them at that
// moment.
class SoundOptionGaugesTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    MakeSprite(bar_, {{100, 8}, {100, 8}}, &calls_, &releases_);
    options_ = &Dialog(kOptionsDialogId, 100, 50, 560, 410);
    struct Row {
      uint32_t box, bar, slider, figure;
      int32_t y;
    };
    for (const Row& r :
         {Row{kOptionsSoundCheck, kOptionsSoundBar, kOptionsSoundSlider, kOptionsSoundValue, 250},
          Row{kOptionsEffectCheck, kOptionsEffectBar, kOptionsEffectSlider, kOptionsEffectValue,
              276},
          Row{kOptionsMusicCheck, kOptionsMusicBar, kOptionsMusicSlider, kOptionsMusicValue,
              303}}) {
      CGUICheckBox* box = nullptr;
      ASSERT_TRUE(options_->AddCheckBox(r.box, 408, r.y, nullptr, 0, 0, 1, &box));
      boxes_.push_back(box);
      // The bar's own frame index is 1: the bar still draws the first frame.
      bars_.push_back(&Static(*options_, r.bar, 157, r.y + 3, &bar_, 1));
      CGUISlider* slider = nullptr;
      // The slider's 0 to 100 range matches the sprite's 100-pixel frames, so a value and its bar
      // width in pixels are the same number.
      ASSERT_TRUE(options_->AddSlider(r.slider, 157, r.y - 1, 208, 16, 0, 100, 100, 0, &slider));
      sliders_.push_back(slider);
      figures_.push_back(&Static(*options_, r.figure, 391, r.y, nullptr));
    }
  }
  jSprite bar_;
  CGUIDialog* options_ = nullptr;
  std::vector<CGUICheckBox*> boxes_;
  std::vector<CGUISlider*> sliders_;
  std::vector<CGUIStatic*> bars_;
  std::vector<CGUIStatic*> figures_;
};

TEST_F(SoundOptionGaugesTest, EachRowShowsItsSlidersValueAsBarAndFigure) {
  const int32_t values[] = {37, 100, 5};
  // All three sliders get different values before anything is drawn, so a bar or figure reading a
  // neighbour's slider would show the wrong number.
  for (size_t i = 0; i < 3; ++i) sliders_[i]->current = values[i];
  for (size_t i = 0; i < 3; ++i) {
    ClearDrawn();
    ASSERT_TRUE(Draw(*bars_[i]));
    const auto drawn = DrawsOf(bar_);
    ASSERT_EQ(drawn.size(), 1u) << i;
    EXPECT_EQ(drawn[0].first, 0) << i;
    EXPECT_EQ(drawn[0].second.kind, "clipped");
    // The clip's right edge is the value itself: 37 shows the left 37 of the frame's 100 pixels.
    EXPECT_EQ(drawn[0].second.right, values[i]) << i;
    EXPECT_EQ(drawn[0].second.x, 100 + 157);
    ClearDrawn();
    ASSERT_TRUE(Draw(*figures_[i]));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u) << i;
    EXPECT_EQ(texts[0].text, std::to_string(values[i]));
    EXPECT_FLOAT_EQ(texts[0].scale, 0.9f);
    EXPECT_EQ(texts[0].colour, 0xFFFFFFFFu);
  }
}

TEST_F(SoundOptionGaugesTest, AnUntickedRowDrawsNeitherBarNorFigureAndZeroOnlyTheFigure) {
  // The value 60 would draw both parts, so the cleared box alone accounts for the empty result.
  // Row 2 keeps its tick and gets 0: a bar of no width is skipped, while the figure still prints
  // "0".
  boxes_[1]->checked = 0;
  sliders_[1]->current = 60;
  sliders_[2]->current = 0;
  ClearDrawn();
  Draw(*bars_[1]);
  Draw(*figures_[1]);
  EXPECT_TRUE(DrawsOf(bar_).empty());
  EXPECT_TRUE(Texts().empty());
  ClearDrawn();
  Draw(*bars_[2]);
  Draw(*figures_[2]);
  EXPECT_TRUE(DrawsOf(bar_).empty());
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"0"}));
}

}  // namespace
}  // namespace vaelmoor::test
