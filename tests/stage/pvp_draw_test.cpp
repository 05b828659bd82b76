// The duel's count-down, fight clock and result pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/screen_size.h"
#include "field/field_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/pvp.h"
#include "stage_test_fixture.h"
#include "support/sized_sprite.h"

namespace vaelmoor::test {
namespace {

constexpr int kSide = 10;  // every frame is 10 x 10: a centred draw starts 5 px left and up

// One recorded draw call, translated back to which sprite and frame it showed and where its centre
// lay. The frame stays -1 and the name empty when the call matches none of the known sprites, so a
// stray picture shows up as a mismatch instead of vanishing.
struct Drawn {
  std::string sprite;
  int frame = -1;
  int x = 0, y = 0;  // the centre
  uint32_t colour = 0;
  float scale = 0;
};

// Draws a duel with counted-out test pictures and reads the draw calls back. Each sprite records
// into calls_; Draw clears that list, runs one frame and returns the result of Recorded.
class PvpDrawTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    PVP& pvp = stage_->Pvp();
    pvp.BigDigits = Frames(10);
    pvp.SmallDigits = Frames(10);
    pvp.WordSprite = Frames(4);
    pvp.IntroSprite = Frames(5);
    title_ = Frames(1);
    // The overlay data holds a plain pointer here while title_ owns the picture, so TearDown has
    // to clear the pointer before the fixture's members are destroyed.
    stage_->OverlaysData().TitleSprite = title_.get();
    pvp.Active = true;
    w_ = GetScreenWidth();
    h_ = GetScreenHeight();
  }
  void TearDown() override {
    stage_->OverlaysData().TitleSprite = nullptr;
    MyCharacterId = 0;
    StageTest::TearDown();
  }
  std::unique_ptr<jSprite> Frames(int count) {
    return FramesOfSize(
        std::vector<std::pair<int, int>>(static_cast<size_t>(count), {kSide, kSide}), &calls_);
  }
  std::vector<Drawn> Draw(int32_t remaining, int32_t total) {
    calls_.clear();
    stage_->Pvp().Draw(remaining, total);
    return Recorded();
  }
  std::vector<Drawn> Recorded() {
    const PVP& pvp = stage_->Pvp();
    // The pointers are read anew at each call because a test may release a sprite; a released one
    // is null and is skipped below.
    const std::pair<const char*, const jSprite*> sprites[] = {{"big", pvp.BigDigits.get()},
                                                              {"small", pvp.SmallDigits.get()},
                                                              {"word", pvp.WordSprite.get()},
                                                              {"intro", pvp.IntroSprite.get()},
                                                              {"panel", title_.get()}};
    std::vector<Drawn> out;
    for (const ImageDrawCall& call : calls_) {
      Drawn d;
      for (const auto& [name, sprite] : sprites) {
        if (sprite == nullptr) continue;
        const int frame = FrameOfCall(*sprite, call);
        if (frame < 0) continue;
        d.sprite = name;
        d.frame = frame;
      }
      // The call holds the scaled picture's top left corner, so half the scaled side leads back to
      // the centre. At scale 3 that adds 15; at 1.1 it adds 5, since 5.5 is cut to a whole number.
      d.x = call.x + static_cast<int>((kSide / 2) * call.scaleX);
      d.y = call.y + static_cast<int>((kSide / 2) * call.scaleY);
      d.colour = call.colour;
      d.scale = call.scaleX;
      out.push_back(d);
    }
    return out;
  }
  // Joins name and frame, so the panel's frame 0 reads "panel0". The order is the draw order, so
  // comparing these lists also checks what lies on top of what.
  static std::vector<std::string> Names(const std::vector<Drawn>& drawn) {
    std::vector<std::string> out;
    for (const Drawn& d : drawn) out.push_back(d.sprite + std::to_string(d.frame));
    return out;
  }

  std::vector<ImageDrawCall> calls_;
  std::unique_ptr<jSprite> title_;
  int32_t w_ = 0, h_ = 0;
};

TEST_F(PvpDrawTest, NothingIsDrawnUntilThePicturesAreReady) {
  stage_->Pvp().Active = false;
  EXPECT_TRUE(Draw(300, 400).empty());
  // A known result does not help either: Active is still false here, and it is checked whatever
  // the mode.
  stage_->Pvp().Mode = 3;
  EXPECT_TRUE(Draw(100, 400).empty());
}

// A duel of 400 frames (10 s): the word drops in during second 10, stays with the numbers 5 to 1
// during 9 to 5, second 4 shows the start animation with a growing 0, then only the clock.
TEST_F(PvpDrawTest, TheCountDownOfATenSecondDuelSecondBySecond) {
  // The second is remaining / 40 + 1. For 359 that is 9 and the big number is 9 - 4 = 5; for 159
  // it is 4, which gives the 0. From 119 on the small clock shows the second itself: 119 / 40 + 1
  // = 3, and 0 still shows 1.
  struct Case {
    int32_t remaining;
    std::vector<std::string> drawn;
  } cases[] = {
      {400, {}},  // past the total: not started
      {399, {"panel0", "word0"}},
      {370, {"panel0", "word0"}},
      {359, {"panel0", "word0", "big5"}},
      {330, {"panel0", "word0", "big5"}},
      {199, {"panel0", "word0", "big1"}},
      {159, {"panel0", "intro0", "big0"}},
      {138, {"panel0", "intro1", "big0"}},
      {136, {"panel0", "intro2", "big0"}},
      {130, {"panel0", "intro3", "intro4", "big0"}},
      {121, {"panel0", "big0"}},
      {119, {"small3"}},
      {0, {"small1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(Draw(c.remaining, 400)), c.drawn) << c.remaining;
}

TEST_F(PvpDrawTest, TheWordDropsAndThePanelFadesInDuringTheFirstSecond) {
  // The height at which the word comes to rest. Below, r is remaining % 40, the frames left in the
  // current second.
  const int32_t top = h_ / 2 - 200;
  auto drawn = Draw(399, 400);  // r = 39
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].colour, 0x04000000u) << "1 / 40 of 160";
  EXPECT_EQ(std::tie(drawn[1].x, drawn[1].y), std::make_tuple(w_ / 2, top - h_ * 19 / 40));
  drawn = Draw(370, 400);  // r = 10: in place, the panel at 30 / 40 of 160
  EXPECT_EQ(drawn[0].colour, 0x78000000u);
  EXPECT_EQ(drawn[1].y, top);
  // In a later second the panel keeps its full alpha of 160, which is 0xA0; the fade belongs to
  // the first second only.
  drawn = Draw(300, 400);
  EXPECT_EQ(drawn[0].colour, 0xA0000000u);
}

TEST_F(PvpDrawTest, TheNumbersStandLowerThenRiseAndFadeAndTheLastOneGrows) {
  // The alpha falls over a second's last 20 frames: r = 1 gives 255 * 1 / 20 = 12. Only the 0
  // changes size, by 0.1 a frame: 1 + (40 - r) / 10 is 1.1 at r = 39, 3 at r = 20 and 5 at r = 0.
  struct Case {
    int32_t remaining;
    int digit, y;
    uint32_t alpha;
    float scale;
  } cases[] = {
      {359, 5, h_ / 2 - 100 + h_ * 29 / 40, 255, 1.0f},  // first ten frames: lower
      {349, 5, h_ / 2 - 100, 255, 1.0f},
      {330, 5, h_ / 2 - 100, 127, 1.0f},  // 10 / 20 of 255
      {321, 5, h_ / 2 - 100, 12, 1.0f},
      {239, 2, h_ / 2 - 100 + h_ * 29 / 40, 255, 1.0f},
      {159, 0, h_ / 2 - 100 + h_ * 29 / 40, 255, 1.1f},
      {140, 0, h_ / 2 - 100, 255, 3.0f},
      {120, 0, h_ / 2 - 100, 0, 5.0f},
  };
  for (const Case& c : cases) {
    const auto drawn = Draw(c.remaining, 400);
    ASSERT_FALSE(drawn.empty()) << c.remaining;
    // The number is drawn after the panel, the word and the start animation, so it is the last
    // call.
    const Drawn& number = drawn.back();
    EXPECT_EQ(number.sprite, "big") << c.remaining;
    EXPECT_EQ(number.frame, c.digit) << c.remaining;
    EXPECT_EQ(number.x, w_ / 2) << c.remaining;
    EXPECT_EQ(number.y, c.y) << c.remaining;
    // The shift binds tighter than the or: alpha goes to the top byte and the colour stays white.
    EXPECT_EQ(number.colour, c.alpha << 24 | 0xFFFFFFu) << c.remaining;
    EXPECT_FLOAT_EQ(number.scale, c.scale) << c.remaining;
  }
}

TEST_F(PvpDrawTest, TheStartPictureHalvesSlideInFromBothSides) {
  const auto drawn = Draw(130, 400);  // r = 10
  ASSERT_EQ(Names(drawn), (std::vector<std::string>{"panel0", "intro3", "intro4", "big0"}));
  // The order of the whole-number divisions matters. For a width of 1024, 512 / 5 is 102 and the
  // slide is -510, while multiplying first would give -512.
  const int32_t slide = w_ / 2 / 5 * -5;
  // The halves mirror each other around the middle in x but not in y: the second one is centred 49
  // px lower.
  EXPECT_EQ(std::tie(drawn[1].x, drawn[1].y), std::make_tuple(w_ / 2 + slide, h_ / 2 - 224));
  EXPECT_EQ(std::tie(drawn[2].x, drawn[2].y), std::make_tuple(w_ / 2 - slide, h_ / 2 - 175));
}

TEST_F(PvpDrawTest, WithoutThePanelOnlyTheNumbersAndTheClockShow) {
  // The word goes with the panel: at 399 nothing is left to draw. The big numbers and the small
  // clock do not depend on it.
  stage_->OverlaysData().TitleSprite = nullptr;
  EXPECT_TRUE(Draw(399, 400).empty());
  EXPECT_EQ(Names(Draw(359, 400)), std::vector<std::string>{"big5"});
  EXPECT_EQ(Names(Draw(80, 400)), std::vector<std::string>{"small3"});
}

TEST_F(PvpDrawTest, NumbersSpreadTheirDigitsAroundTheCentre) {
  // Big digits stand 40 px apart and small ones 30, with the whole number centred: 42 puts its
  // digits at -20 and 20. A value of 0 is still one digit. More than three digits, a negative
  // value or an unknown kind draws nothing.
  struct Case {
    int kind, value;
    std::vector<std::pair<int, int>> digits;  // frame, x offset
  } cases[] = {
      {0, 7, {{7, 0}}},
      {0, 42, {{4, -20}, {2, 20}}},
      {0, 123, {{1, -40}, {2, 0}, {3, 40}}},
      {1, 0, {{0, 0}}},
      {1, 57, {{5, -15}, {7, 15}}},
      {1, 999, {{9, -30}, {9, 0}, {9, 30}}},
      {0, 1000, {}},
      {1, -1, {}},
      {2, 5, {}},
  };
  for (const Case& c : cases) {
    calls_.clear();
    stage_->Pvp().DrawNumber(c.kind, 300, 40, c.value, 128, 1.0f);
    const auto drawn = Recorded();
    std::vector<std::pair<int, int>> got;
    for (const Drawn& d : drawn) {
      EXPECT_EQ(d.sprite, c.kind == 0 ? "big" : "small") << c.value;
      EXPECT_EQ(d.colour, 0x80FFFFFFu) << c.value;
      EXPECT_EQ(d.y, 40) << c.value;
      got.emplace_back(d.frame, d.x - 300);
    }
    EXPECT_EQ(got, c.digits) << c.kind << " " << c.value;
  }
  // Releasing the sprite leaves a null pointer, which DrawNumber has to bear.
  stage_->Pvp().SmallDigits.reset();
  calls_.clear();
  stage_->Pvp().DrawNumber(1, 300, 40, 5, 255, 1.0f);
  EXPECT_TRUE(calls_.empty()) << "no sprite, nothing";
}

// The own win fades in over a second, holds twelve and fades out growing to over 11 times its
// size; any other result (-1: no winner) shows five seconds.
TEST_F(PvpDrawTest, TheResultWordFadesInHoldsAndFadesOut) {
  MyCharacterId = 5;
  // An own win fades in from 600 to 560 and out from 80 to 40; others do so from 200 to 160 and 40
  // to 0. At 580, 20 of 40 frames give 160 / 2 = 80 and 255 / 2 = 127. The own word grows by 0.25
  // a frame after 81: at 60 that is 1 + 21 * 0.25 = 6.25. Mode 0 counts as another player's win.
  struct Case {
    int32_t mode, remaining;
    int word;  // -1: no word
    uint32_t panel_alpha, word_alpha;
    float scale;
  } cases[] = {
      {5, 601, -1, 0, 0, 0},       {5, 600, 1, 0, 0, 1.0f},      {5, 580, 1, 80, 127, 1.0f},
      {5, 560, 1, 160, 255, 1.0f}, {5, 81, 1, 160, 255, 1.0f},   {5, 60, 1, 80, 127, 6.25f},
      {5, 40, 1, 0, 0, 11.25f},    {5, 39, -1, 0, 0, 0},         {-1, 200, 2, 0, 0, 1.0f},
      {-1, 180, 2, 80, 127, 1.0f}, {-1, 100, 2, 160, 255, 1.0f}, {-1, 20, 2, 80, 127, 1.0f},
      {-1, 0, 2, 0, 0, 1.0f},      {-1, -1, -1, 0, 0, 0},        {9, 100, 3, 160, 255, 1.0f},
      {0, 100, 3, 160, 255, 1.0f},
  };
  for (const Case& c : cases) {
    stage_->Pvp().Mode = c.mode;
    const auto drawn = Draw(c.remaining, 400);
    // Outside its time a result draws nothing at all, not even the panel.
    if (c.word < 0) {
      EXPECT_TRUE(drawn.empty()) << c.mode << " " << c.remaining;
      continue;
    }
    ASSERT_EQ(Names(drawn), (std::vector<std::string>{"panel0", "word" + std::to_string(c.word)}))
        << c.mode << " " << c.remaining;
    EXPECT_EQ(drawn[0].colour, c.panel_alpha << 24) << c.mode << " " << c.remaining;
    EXPECT_EQ(drawn[1].colour, c.word_alpha << 24 | 0xFFFFFFu) << c.mode << " " << c.remaining;
    EXPECT_FLOAT_EQ(drawn[1].scale, c.scale) << c.mode << " " << c.remaining;
    EXPECT_EQ(std::tie(drawn[1].x, drawn[1].y), std::make_tuple(w_ / 2, h_ / 2 - 150));
  }
}

// The first argument is the winner, the second the own id. Equal ids give frame 1 and -1 gives 2;
// any other winner, 0 included, gives 3.
TEST(PvpRulesTest, TheResultWordFrameFollowsTheWinner) {
  EXPECT_EQ(PvpResultWordFrame(7, 7), 1);
  EXPECT_EQ(PvpResultWordFrame(-1, 7), 2);
  EXPECT_EQ(PvpResultWordFrame(8, 7), 3);
  EXPECT_EQ(PvpResultWordFrame(0, 7), 3);
}

}  // namespace
}  // namespace vaelmoor::test
