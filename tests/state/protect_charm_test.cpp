/*
 * Steps the shared protect charm's animation by hand and checks which pictures it draws, where,
 * and when it ends. The fixture gives the charm a seven-frame sprite whose images log into calls_,
 * one list per frame, so a test can read back the frames drawn. Each StepAnimation draws for the
 * progress reached so far and then advances it, until one last step clears count and progress.
 */
#include "state/protect_charm.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "resources/sprite.h"

namespace vaelmoor {
namespace {

class ProtectCharmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProtectCharm();
    auto sprite = std::make_unique<jSprite>();
    sprite->frameCount = 7;
    sprite->frames = std::make_unique<jSpriteFrame[]>(7);
    for (int32_t i = 0; i < 7; ++i) {
      // Each image keeps a pointer into calls_; map nodes do not move when later keys are added,
      // so the earlier pointers stay valid.
      auto image = std::make_unique<test::RecordingImage>(&calls_[i]);
      image->width = image->displayWidth = 40;
      image->height = image->displayHeight = 20;
      sprite->frames[i].image = std::move(image);
    }
    Charm().mainImage = std::move(sprite);
  }
  void TearDown() override { ResetProtectCharm(); }
  static ProtectCharm& Charm() { return GetProtectCharm(); }
  // The pictures drawn, in the order of their frames, with how often.
  std::map<int32_t, size_t> Drawn() const {
    std::map<int32_t, size_t> out;
    for (const auto& [frame, list] : calls_)
      if (!list.empty()) out[frame] = list.size();
    return out;
  }

  std::map<int32_t, std::vector<test::DrawCall>> calls_;
};

TEST_F(ProtectCharmTest, SevenPicturesOfFourDrawingsEachThenTheTwentyNinthEnds) {
  Charm().SetValue(1);
  Charm().SetCount(1);
  for (int32_t i = 0; i < 28; ++i) Charm().StepAnimation(300, 100);
  std::map<int32_t, size_t> expected;
  // The counts fit progress / 40 with 10 added per step: steps 1 to 4 see 0, 10, 20 and 30 and
  // draw frame 0, and step 28 sees 270 and draws frame 6.
  for (int32_t f = 0; f < 7; ++f) expected[f] = 4;
  EXPECT_EQ(Drawn(), expected);
  EXPECT_EQ(Charm().GetProgress(), 280);
  EXPECT_EQ(Charm().GetCount(), 1);
  // Centred at the window's (126, 200).
  EXPECT_EQ(calls_[0][0].x, 300 + 126 - 20);
  EXPECT_EQ(calls_[0][0].y, 100 + 200 - 10);

  Charm().StepAnimation(300, 100);
  EXPECT_EQ(Charm().GetCount(), 0);
  EXPECT_EQ(Charm().GetProgress(), 0);
  EXPECT_EQ(Drawn(), expected);  // the ending drawing draws nothing
  Charm().StepAnimation(300, 100);
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(ProtectCharmTest, ProgressTwoSeventyDrawsTheLastPictureAndAUseMidwayDoesNotRestart) {
  Charm().SetCount(1);
  Charm().SetProgress(270);
  Charm().StepAnimation(0, 0);
  EXPECT_EQ(calls_[6].size(), 1u);
  EXPECT_EQ(Charm().GetProgress(), 280);

  Charm().SetProgress(120);
  Charm().SetCount(1);  // a second use while playing
  Charm().StepAnimation(0, 0);
  EXPECT_EQ(Charm().GetProgress(), 130);
}

TEST_F(ProtectCharmTest, ReleasedSpritesLetTheAnimationRunOut) {
  Charm().SetCount(1);
  Charm().StepAnimation(0, 0);
  Charm().ReleaseSprites();
  EXPECT_EQ(Charm().mainImage, nullptr);
  int32_t drawings = 1;
  // The bound of 100 keeps a charm that does not finish from hanging the test; one step before the
  // release and 28 after it make 29.
  while (Charm().GetCount() == 1 && drawings < 100) {
    Charm().StepAnimation(0, 0);
    ++drawings;
  }
  EXPECT_EQ(drawings, 29);
  EXPECT_EQ(Charm().GetProgress(), 0);
  EXPECT_EQ(calls_[0].size(), 1u);
}

}  // namespace
}  // namespace vaelmoor
