/*
 * Steps the item banner by hand and checks its timer, slide and alpha at the turning points of its
 * run. ShowItemBanner fills the banner and starts the timer, each StepItemBanner advances it by
 * one frame, and UpdateFrame does the same as part of the whole frame. A timer of -1 means that no
 * banner runs, which is also the state after entering the stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "state/my_info_state.h"
#include "state/own_display.h"

namespace vaelmoor {
namespace {

class ItemBannerTest : public ::testing::Test {
 protected:
  ItemBannerTest() { state_->OnStageEnter(); }
  const ItemBannerState& Banner() const { return state_->Display().displayState.banner; }
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(ItemBannerTest, TheBannerSlidesInShowsItsTextsAndSlidesOutIn220Frames) {
  state_->ShowItemBanner(u"Heath", 8810001, 8810002);
  EXPECT_EQ(Banner().bannerTimer, 220);
  EXPECT_EQ(std::u16string(Banner().bannerName), u"Heath");
  // Nine steps reach 9 * 22 = 198 and the tenth would reach 220, so it is cut to 206.
  for (int32_t i = 0; i < 10; ++i) state_->StepItemBanner();
  EXPECT_EQ(Banner().bannerSlide, 206) << "22 a frame, stopping at 206";
  EXPECT_EQ(Banner().bannerAlpha, 0);
  int16_t most = 0;
  for (int32_t i = 0; i < 200; ++i) {
    state_->StepItemBanner();
    most = std::max(most, Banner().bannerAlpha);
    EXPECT_EQ(Banner().bannerSlide, 206);
  }
  EXPECT_EQ(most, 255);
  EXPECT_EQ(Banner().bannerAlpha, 0) << "faded out while the timer ran from 37 to 13";
  EXPECT_EQ(Banner().bannerTimer, 10);
  // 10 + 200 + 9 steps leave the timer at 1. The next step is number 220 and ends the banner, and
  // stepping an ended banner changes nothing.
  for (int32_t i = 0; i < 9; ++i) state_->StepItemBanner();
  EXPECT_EQ(Banner().bannerTimer, 1);
  state_->StepItemBanner();
  EXPECT_EQ(Banner().bannerTimer, -1);
  EXPECT_EQ(Banner().bannerSlide, 0);
  state_->StepItemBanner();
  EXPECT_EQ(Banner().bannerTimer, -1);
}

TEST_F(ItemBannerTest, ASecondBannerStartsAgainWithItsNameAndALongNameIsCut) {
  state_->ShowItemBanner(u"Heath", 1, 2);
  for (int32_t i = 0; i < 50; ++i) state_->StepItemBanner();
  // A new banner replaces the running one at once instead of waiting for it to finish.
  state_->ShowItemBanner(u"AVeryLongCharacterNameIndeed", 3, 4);
  EXPECT_EQ(Banner().bannerTimer, 220);
  EXPECT_EQ(Banner().bannerSlide, 0);
  EXPECT_EQ(Banner().bannerItemA, 3u);
  // The name field holds 23 characters and a terminator, so the 24th character and those after it
  // are dropped.
  EXPECT_EQ(std::u16string(Banner().bannerName), u"AVeryLongCharacterNameI");
  EXPECT_EQ(Banner().bannerName[23], u'\0');
}

// The frame update steps the banner.
TEST_F(ItemBannerTest, TheFrameUpdateStepsTheBanner) {
  state_->ShowItemBanner(u"Heath", 1, 2);
  state_->UpdateFrame();
  EXPECT_EQ(Banner().bannerTimer, 219);
  EXPECT_EQ(Banner().bannerSlide, 22);
}

// A banner running when the stage is entered again is gone, its sprite released.
TEST_F(ItemBannerTest, EnteringTheStageClearsARunningBanner) {
  state_->ShowItemBanner(u"Heath", 8810001, 8810002);
  for (int32_t i = 0; i < 30; ++i) state_->StepItemBanner();
  state_->OnStageEnter();
  EXPECT_EQ(Banner().bannerTimer, -1);
  EXPECT_EQ(Banner().bannerSlide, 0);
  EXPECT_EQ(Banner().bannerAlpha, 0);
  EXPECT_EQ(Banner().bannerItemA, 0u);
  EXPECT_EQ(Banner().bannerName[0], u'\0');
  EXPECT_EQ(Banner().bannerSprite, nullptr);
  state_->UpdateFrame();
  EXPECT_EQ(Banner().bannerTimer, -1) << "nothing runs on";
}

}  // namespace
}  // namespace vaelmoor
