/*
 * Tests drive a slider through raw mouse messages and read back its value, thumb rectangle,
 * events, sounds and draws. The fixture sets up a dialog with one plain slider, and tests that
 * need a music, effect, combined or opacity slider add it to the same dialog. A press decides
 * between a thumb drag and a one-step track click, moves change the value during a drag, and the
 * release of a drag raises the change event, so the order of the messages matters.
 */
#include "gui/gui_slider.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "gui/gui_services.h"
#include "gui/gui_test_support.h"
#include "gui/system_dialog_ids.h"
#include "resources/ui_sprite_loaders.h"
#include "support/stage_flags_port_fake.h"
#include "support/window_input_port_fake.h"

namespace vaelmoor {
namespace {

using test::Events;
using test::Pt;

// A slider 200 x 10 at (100, 100) of 0..100 in a dialog at the origin.
class SliderTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetWindowInputPort(&input_);  // the toolkit reset put the null port back
    dialog_ = &Dialog(kOptionsDialogId, 0, 0, 400, 400);
    slider_ = Add(500, 100);
  }
  // Sliders added here start at x 100 and are 200 wide for 0 to 100, so the thumb's centre is at
  // 100 plus twice the value.
  CGUISlider* Add(uint32_t id, int32_t y, int32_t value = 0) {
    CGUISlider* s = nullptr;
    EXPECT_TRUE(dialog_->AddSlider(id, 100, y, 200, 10, 0, 100, value, 1, &s));
    return s;
  }
  // The pointer goes in twice, as x and y and packed into the last parameter, and both must name
  // the same point.
  bool Mouse(CGUISlider* s, uint32_t message, int32_t x, int32_t y) {
    return s->HandleMouse(message, x, y, 0, Pt(x, y));
  }
  int SliderEvents() const {
    int n = 0;
    for (const auto& e : Events()) n += e.code == kGuiEventSliderChanged;
    return n;
  }

  CGUIDialog* dialog_ = nullptr;
  CGUISlider* slider_ = nullptr;
  // The window input port points at this member; the reset in the base TearDown puts the null port
  // back before it goes.
  test::WindowInputPortFake input_;
};

TEST_F(SliderTest, ThumbOffsetIsTheTruncatedShareOfTheWidth) {
  // 33 of 100 on 200 pixels gives 66. Value 100 puts the thumb's centre on the slider's right
  // edge, so half of the thumb reaches past it, from 295 to 305.
  const struct {
    int32_t value, offset;
  } cases[] = {{50, 100}, {33, 66}, {0, 0}, {100, 200}, {1, 2}};
  for (const auto& c : cases) {
    slider_->SetValue(c.value, 0);
    EXPECT_EQ(slider_->thumbOffset, c.offset) << c.value;
    // 10 wide (the height), centred on the offset
    EXPECT_EQ(slider_->thumbRect, (Rect{95 + c.offset, 100, 105 + c.offset, 110})) << c.value;
  }
  EXPECT_EQ(SliderEvents(), 0);  // setting a value raises nothing
}

TEST_F(SliderTest, ValuesAreClampedAndAnUnchangedValueSkipsTheRectUpdate) {
  slider_->SetValue(150, 0);
  EXPECT_EQ(slider_->current, 100);
  const Rect thumb = slider_->thumbRect;
  dialog_->x = 50;  // a rect update would now move the thumb
  slider_->SetValue(150, 0);
  EXPECT_EQ(slider_->thumbRect, thumb);
  slider_->SetValue(-5, 0);
  EXPECT_EQ(slider_->current, 0);
  // This update runs with the moved dialog: 50 + 100 for the slider, less half of the 10-pixel
  // thumb, is 145.
  EXPECT_EQ(slider_->thumbRect.left, 145);
  // A new range clamps the current value too, here from 0 up to 10.
  slider_->SetRange(10, 20);
  EXPECT_EQ(slider_->current, 10);
}

TEST_F(SliderTest, ADraggedThumbFollowsThePointerAndReleasingRaisesTheEvent) {
  ASSERT_TRUE(Mouse(slider_, WM_LBUTTONDOWN, 100, 105));  // on the thumb at value 0
  EXPECT_EQ(slider_->pressed, 1);
  // The drag offset is the thumb offset less the pointer x, 0 - 100, so a later pointer x plus
  // this number is the new thumb offset.
  EXPECT_EQ(slider_->dragOffset, -100);
  EXPECT_EQ(GUIFocusControl, slider_);
  EXPECT_TRUE(Mouse(slider_, WM_MOUSEMOVE, 201, 105));
  EXPECT_EQ(slider_->current, 51);  // trunc(101 x 0.5 + 0.5)
  EXPECT_EQ(SliderEvents(), 0);
  EXPECT_TRUE(Mouse(slider_, WM_LBUTTONUP, 201, 105));
  EXPECT_EQ(slider_->pressed, 0);
  EXPECT_EQ(SliderEvents(), 1);
  EXPECT_EQ(input_.releases, 1);
  EXPECT_EQ(GUIFocusControl, nullptr);
  EXPECT_FALSE(Mouse(slider_, WM_MOUSEMOVE, 250, 105));
  EXPECT_FALSE(Mouse(slider_, WM_LBUTTONUP, 250, 105));
}

TEST_F(SliderTest, TrackClicksStepByOneWithoutAnEvent) {
  slider_->SetValue(50, 0);  // thumb at x 200
  EXPECT_TRUE(Mouse(slider_, WM_LBUTTONDOWN, 250, 105));
  EXPECT_EQ(slider_->current, 51);
  // The step to 51 put the thumb at x 202; 120 lies left of it and steps back by one.
  EXPECT_TRUE(Mouse(slider_, WM_LBUTTONDOWN, 120, 105));
  EXPECT_EQ(slider_->current, 50);
  EXPECT_FALSE(Mouse(slider_, WM_LBUTTONDOWN, 350, 105));  // outside
  EXPECT_EQ(slider_->pressed, 0);
  // Where the thumb rect does not cover the thumb's own x, a click exactly there is not used.
  slider_->SetValue(0, 0);
  slider_->thumbRect = Rect{};
  EXPECT_FALSE(Mouse(slider_, WM_LBUTTONDOWN, 100, 108));
  EXPECT_EQ(slider_->current, 0);
  EXPECT_EQ(SliderEvents(), 0);
}

TEST_F(SliderTest, LeavingTheControlEndsTheDragWithoutAnEvent) {
  ASSERT_TRUE(Mouse(slider_, WM_LBUTTONDOWN, 100, 105));
  slider_->OnMouseLeave();
  EXPECT_EQ(slider_->pressed, 0);
  EXPECT_FALSE(Mouse(slider_, WM_LBUTTONUP, 100, 105));
  EXPECT_EQ(SliderEvents(), 0);
}

TEST_F(SliderTest, HiddenOrThumblessSlidersIgnoreTheMouse) {
  slider_->thumbShown = 0;
  EXPECT_FALSE(Mouse(slider_, WM_LBUTTONDOWN, 100, 105));
  slider_->thumbShown = 1;
  slider_->visible = 0;
  EXPECT_FALSE(Mouse(slider_, WM_LBUTTONDOWN, 100, 105));
  EXPECT_EQ(slider_->pressed, 0);
}

TEST_F(SliderTest, TheCombinedSoundSliderMovesBothOthers) {
  CGUISlider* music = Add(kOptionsMusicSlider, 150, 20);
  CGUISlider* effect = Add(kOptionsEffectSlider, 200, 30);
  CGUISlider* both = Add(kOptionsSoundSlider, 250, 0);
  dialog_->Refresh();
  ASSERT_TRUE(Mouse(both, WM_LBUTTONDOWN, 100, 255));
  // 80 pixels from the left edge give trunc(80 x 0.5 + 0.5) = 40, and the other two take this
  // value during the drag, before the release.
  EXPECT_TRUE(Mouse(both, WM_MOUSEMOVE, 180, 255));
  EXPECT_EQ(both->current, 40);
  EXPECT_EQ(music->current, 40);
  EXPECT_EQ(effect->current, 40);
  EXPECT_TRUE(Mouse(both, WM_LBUTTONUP, 180, 255));
  EXPECT_TRUE(Mouse(both, WM_LBUTTONDOWN, 290, 255));  // a track step right
  EXPECT_EQ(music->current, 41);
  EXPECT_EQ(effect->current, 41);
}

TEST_F(SliderTest, TheEffectSliderRestartsTheAmbientLoopOfItsPlace) {
  for (const char* file : {"sound/ETC/CY_fishingplace.wav", "sound/ETC/drizzle.wav"}) {
    // Each file holds 64 filler bytes instead of audio, which is enough for a start to be
    // recorded.
    std::filesystem::create_directories("sound/ETC");
    std::ofstream(file, std::ios::binary) << std::string(64, 'x');
  }
  test::StageFlagsPortFake stage;
  CGUISlider* effect = Add(kOptionsEffectSlider, 150, 0);
  dialog_->Refresh();
  const struct {
    int32_t theme, stage, rain, sound;
  } cases[] = {{3, 70, 0, 478}, {11, 7, 1, 462}, {11, 1, 2, 474}, {11, 8, 1, 0}, {3, 80, 0, 0}};
  for (const auto& c : cases) {
    stage.secondTheme = c.theme;
    stage.secondStage = c.stage;
    stage.rainState = c.rain;
    // The recorder keeps the starts of earlier cases, so each case compares with the count before
    // its own click.
    const size_t before = sound_.Started().size();
    // Press and release at the same point on the thumb: no change of value is needed for the sound
    // to start.
    ASSERT_TRUE(Mouse(effect, WM_LBUTTONDOWN, 100 + effect->thumbOffset, 155));
    ASSERT_TRUE(Mouse(effect, WM_LBUTTONUP, 100 + effect->thumbOffset, 155));
    const auto started = sound_.Started();
    if (c.sound == 0) {
      EXPECT_EQ(started.size(), before) << c.theme << " " << c.stage;
    } else {
      ASSERT_EQ(started.size(), before + 1) << c.theme << " " << c.stage;
      EXPECT_EQ(started.back().id, c.sound);
    }
  }
}

TEST_F(SliderTest, TheOpacitySliderSetsItsDialogsBackgroundAlpha) {
  CGUISlider_Opacity* opacity = nullptr;
  ASSERT_TRUE(dialog_->AddSliderOpacity(600, 100, 300, 200, 10, 0, 100, 100, 1, &opacity));
  EXPECT_EQ(opacity->current, 100);
  dialog_->Refresh();  // its start value changed nothing, so only the refresh places the thumb
  // The thumb of value 100 stands at 300, so the drag offset is 200 - 300 = -100. Pointer 119 then
  // gives trunc(19 x 0.5 + 0.5) = 10, and value 0 still leaves an alpha of 25.
  ASSERT_TRUE(Mouse(opacity, WM_LBUTTONDOWN, 300, 305));
  const struct {
    int32_t x, value;
    uint8_t alpha;
  } cases[] = {{119, 10, 48}, {100, 0, 25}, {300, 100, 255}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Mouse(opacity, WM_MOUSEMOVE, c.x, 305));
    EXPECT_EQ(opacity->current, c.value);
    EXPECT_EQ(dialog_->opacity, c.alpha);
  }
}

TEST_F(SliderTest, RenderDrawsTheThumbOfItsKindAtTheOffset) {
  jSprite thumb;
  jSprite control;
  test::MakeSprite(thumb, {{12, 12}}, &calls_, &releases_);
  test::MakeSprite(control, {{40, 40}}, &calls_, &releases_);
  // The services hold bare pointers to these two locals, which is why both are set to null again
  // at the end.
  GetGuiServices().soundThumbSprite = &thumb;
  GetGuiServices().sliderControlSprite = &control;
  CGUISlider* music = Add(kOptionsMusicSlider, 150, 50);
  dialog_->Refresh();
  calls_.clear();
  music->Render();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(test::FrameIn(thumb, calls_[0]), 0);
  EXPECT_EQ(calls_[0].x, 200);
  EXPECT_EQ(calls_[0].y, 150);
  calls_.clear();
  // The fixture's slider has the id 500 and takes the control sprite, not the sound thumb.
  slider_->pressed = 1;
  slider_->Render();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(test::FrameIn(control, calls_[0]), 0);
  EXPECT_EQ(calls_[0].x, 101);  // pressed: one pixel in
  EXPECT_EQ(calls_[0].colour, 0xC8FFFFFFu);
  calls_.clear();
  slider_->thumbShown = 0;
  slider_->Render();
  EXPECT_TRUE(calls_.empty());
  GetGuiServices().soundThumbSprite = nullptr;
  GetGuiServices().sliderControlSprite = nullptr;
}

// The event window's pages own dialog slots 1100 to 1124; a slider without a thumb sprite of its
// own draws nothing rather than one of those pages.
TEST_F(SliderTest, WithoutAThumbSpriteNoDialogSlotIsDrawnAsTheThumb) {
  for (int32_t slot = 1100; slot < kGlobalSpriteCount; ++slot)
    test::MakeSprite(GlobalSpriteTable()[slot], {{700, 550}}, &calls_, &releases_);
  CGUISlider* music = Add(kOptionsMusicSlider, 150, 100);
  dialog_->Refresh();
  calls_.clear();
  music->Render();
  slider_->Render();
  EXPECT_TRUE(calls_.empty());
  for (int32_t slot = 1100; slot < kGlobalSpriteCount; ++slot) GlobalSpriteTable()[slot].Clear();
}

}  // namespace
}  // namespace vaelmoor
