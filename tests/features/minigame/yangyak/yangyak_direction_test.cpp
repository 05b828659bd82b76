// The direction screens: the text box's phases, the cut-in's timeline and message images, the
// two sequences, the gt event map's pause and the stage's event calls.
#include "features/minigame/yangyak/yangyak_direction.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../features_test_fixture.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "features/minigame/yangyak/yangyak_direction_adapter.h"
#include "objects/game_object.h"
#include "objects/object_fixtures.h"
#include "stage/stage_state.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// All tests drive the one shared direction object, so TearDown resets it to keep phases, texts and
// adopted sprites from reaching the next test.
class YangyakDirectionTest : public test::FeaturesTest {
 protected:
  void TearDown() override {
    ResetYangyakDirection();
    FeaturesTest::TearDown();
  }
  YangyakDirection& d() { return GetYangyakDirection(); }
  // Sprites of the given sizes; the message sprite records its own draws apart.
  void GiveSprites() {
    // Only the second sprite records into message_calls_, so a test can count message draws alone.
    // Other sizes matter too: the 300 wide frames and the 120 wide first illustration enter into
    // expected positions.
    d().AdoptSprites(
        test::MakeSprite({{200, 100},
                          {300, 120},
                          {200, 100},
                          {300, 120},
                          {40, 40},
                          {40, 40},
                          {40, 40},
                          {40, 40},
                          {10, 6}},
                         &calls_),
        test::MakeSprite(
            {{80, 20}, {80, 20}, {80, 20}, {80, 20}, {80, 20}, {80, 20}, {80, 20}, {80, 20}},
            &message_calls_),
        test::MakeSprite({{120, 200}, {120, 180}}, &calls_),
        test::MakeSprite(
            {{60, 20}, {60, 20}, {60, 20}, {60, 20}, {60, 20}, {60, 20}, {60, 20}, {60, 20}},
            &calls_),
        test::MakeSprite({{300, 30}, {300, 30}, {300, 30}, {300, 30}, {300, 30}, {300, 30}},
                         &calls_));
  }
  // The play motion has just two frames, so the title is long over when the sequence test asks
  // whether it still runs.
  void GiveTitle() {
    d().AdoptTitle(test::MakeSprite({{100, 50}}, &calls_),
                   test::MakeMotionSet(
                       {{u"idle", {test::Frame(1)}}, {u"play", {test::Frame(1), test::Frame(1)}}}));
  }
  // One Update is one frame; the frame counts in the tests are exact, so a phase that takes one
  // frame more or less fails them.
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) d().Update();
  }
  std::vector<test::DrawCall> calls_;
  std::vector<test::DrawCall> message_calls_;
};

TEST_F(YangyakDirectionTest, ShowTextPlacesTheTextByTheIllustrationAndRestarts) {
  d().ShowText(2, 4, 280, 1, 0, u"First", true);
  // The text's x depends on the illustration: 295 with number 2, and 80 with -1 further down.
  EXPECT_EQ(d().textX, 295);
  EXPECT_EQ(d().textPhase, 1);
  EXPECT_EQ(d().textActive, 1);
  // Puts the box in the middle of its run, fully visible, so the second ShowText has something to
  // reset.
  d().textPhase = 3;
  d().boxAlpha = d().textAlpha = 255;
  d().ShowText(-1, 7, 480, 5, 0, std::u16string(600, u'x'), false);
  EXPECT_EQ(d().textX, 80);
  EXPECT_EQ(d().textPhase, 1) << "a new text starts over";
  EXPECT_EQ(d().boxAlpha, 0);
  EXPECT_EQ(d().textAlpha, 0);
  // 600 letters are cut to 511.
  EXPECT_EQ(d().text.size(), 511u);
}

TEST_F(YangyakDirectionTest, TheTextBoxSlidesInFadesInHoldsAndCloses) {
  GiveSprites();
  // The hold is 2 frames and auto close is on, short enough to trace each phase by hand.
  d().ShowText(0, 1, 2, 1, 0, u"Hello", true);
  Frames(3);
  // Each frame adds 30 to the slide and 25 to the box alpha: 3 * 30 = 90 and 3 * 25 = 75.
  EXPECT_EQ(d().slide, 90);
  EXPECT_EQ(d().boxAlpha, 75);
  Frames(1);
  EXPECT_EQ(d().slide, 120) << "up to the width of the first illustration";
  EXPECT_EQ(d().textPhase, 2);
  Frames(8);
  // The text gains 30 a frame, so eight frames give 240. The ninth would give 270 and is held at
  // 255, which ends the phase.
  EXPECT_EQ(d().textAlpha, 240);
  Frames(1);
  EXPECT_EQ(d().textAlpha, 255);
  EXPECT_EQ(d().textPhase, 3);
  Frames(2);  // the hold falls to 1, then 0
  EXPECT_EQ(d().textAlpha, 255);
  Frames(1);
  // The fade takes the same step of 30 from the 255 above.
  EXPECT_EQ(d().textAlpha, 225) << "below 0 the fade starts";
  Frames(20);
  EXPECT_EQ(d().textActive, 0);
  EXPECT_EQ(d().textPhase, 0);
  EXPECT_EQ(d().boxAlpha, 0);

  d().ShowText(0, 1, 2, 1, 0, u"Stays", false);
  Frames(100);
  EXPECT_EQ(d().textActive, 1) << "without auto close the text stays";
  EXPECT_EQ(d().textAlpha, 255);
}

TEST_F(YangyakDirectionTest, TheCutInRunsNineHundredSixtySixFramesThroughFourMessages) {
  GiveSprites();
  // The message index starts at 4 and moves on to 5, 6 and 7, one for each of the four messages.
  d().StartTitle(4);
  // t -> (title phase, speaker phase, message index) after that frame.
  const std::map<int32_t, std::array<int32_t, 3>> marks = {
      {13, {3, 1, 4}},   {25, {3, 2, 4}},   {240, {4, 5, 4}},  {255, {6, 5, 4}},
      {265, {6, 6, 5}},  {480, {3, 1, 5}},  {490, {3, 2, 6}},  {705, {7, 4, 6}},
      {725, {10, 5, 6}}, {730, {10, 6, 7}}, {945, {11, 8, 7}}, {965, {14, 8, 7}},
  };
  std::map<int32_t, std::array<int32_t, 3>> seen;
  int32_t ended = 0;
  // The limit of 1000 makes a cut-in that never ends fail the test instead of hanging it.
  for (int32_t t = 1; t <= 1000 && ended == 0; ++t) {
    // Steps the cut-in directly and not through Update, so no sequence or text box can shift the
    // count.
    d().StepTitle();
    if (marks.count(t) != 0) seen[t] = {d().titlePhase, d().speakerPhase, d().messageIndex};
    if (d().titleActive == 0) ended = t;
  }
  EXPECT_EQ(seen, marks);
  EXPECT_EQ(ended, 966);
}

TEST_F(YangyakDirectionTest, TheSecondRightTurnShowsItsMessageTwentyPixelsFurtherLeft) {
  GiveSprites();
  const int32_t W = GetScreenWidth();
  // Sets the phases by hand and draws once, which gives the message's x without playing the
  // timeline up to that point.
  auto message_x = [&](int32_t title_phase) {
    d().titleActive = 1;
    d().titlePhase = title_phase;
    d().speakerPhase = 6;
    // Pins the global counter so that nothing driven by it can differ between the two draws.
    UpdateFrameCounter = 0;
    message_calls_.clear();
    d().Draw();
    EXPECT_EQ(message_calls_.size(), 1u);
    // EXPECT_EQ does not stop the test, so an empty list must not be indexed.
    return message_calls_.empty() ? 0 : message_calls_[0].x;
  };
  const int32_t first = message_x(6);
  const int32_t second = message_x(10);
  EXPECT_EQ(first - second, 20);
  // 439 and half of the 300 wide frame, so W - 589; the second turn is then at W - 609.
  EXPECT_EQ(first, W - 439 - 300 / 2);
  d().speakerPhase = 5;
  message_calls_.clear();
  d().Draw();
  EXPECT_TRUE(message_calls_.empty()) << "no message before the right speaker talks";
}

TEST_F(YangyakDirectionTest, SequenceAShowsATextACutInAndASecondText) {
  test::StringTableFixture texts{{1064083, 1064084}};
  GiveSprites();
  GiveTitle();
  // The middle argument, 280, is the wait: after 280 frames there is still no text, and frame 281
  // shows it.
  YangyakDirectionAdapter().ArmStageDirection(1, 280, 2);
  EXPECT_TRUE(d().TitleRunning());
  Frames(280);
  EXPECT_EQ(d().textActive, 0);
  Frames(1);
  EXPECT_EQ(d().text, u"T1064083");
  EXPECT_EQ(d().sequenceA.state, 3);
  EXPECT_FALSE(d().TitleRunning()) << "the title played once";
  Frames(561);
  EXPECT_EQ(d().titleActive, 1);
  EXPECT_EQ(d().sequenceA.state, 4);
  // The group of messages is not fixed here, but the cut-in has to begin at the first of four.
  EXPECT_EQ(d().messageIndex % 4, 0);
  // The full length of the cut-in, as counted in the timeline test; the state changes on its last
  // frame.
  Frames(966);
  EXPECT_EQ(d().sequenceA.state, 5);
  Frames(81);
  EXPECT_EQ(d().sequenceA.state, 0);
  EXPECT_EQ(d().text, u"T1064084");
}

TEST_F(YangyakDirectionTest, SequenceBShowsItsTextAndWaitsItsHold) {
  GiveSprites();
  GiveTitle();
  d().StartSequenceB(u"Guardian");
  Frames(1);
  EXPECT_EQ(d().text, u"Guardian");
  EXPECT_EQ(d().illustrationFrame, 4);
  EXPECT_EQ(d().sequenceB.state, 3);
  // The wait is over only when it falls below 0, so 320 frames still leave state 3 and one more
  // ends it.
  Frames(320);
  EXPECT_EQ(d().sequenceB.state, 3);
  Frames(1);
  EXPECT_EQ(d().sequenceB.state, 0);
}

TEST_F(YangyakDirectionTest, NothingRunsOnAGtEventMapAndResumesAfter) {
  GiveSprites();
  GiveTitle();
  d().StartSequenceB(u"Later");
  StageState& s = GetStageState();
  const int32_t theme = s.CurrentTheme, stage = s.CurrentStage;
  // Theme 105 with stage 12 is a gt event map. Five updates there leave the sequence in state 2,
  // and a single one after the return is enough to show the text.
  s.CurrentTheme = 105;
  s.CurrentStage = 12;
  Frames(5);
  EXPECT_EQ(d().sequenceB.state, 2);
  s.CurrentTheme = theme;
  s.CurrentStage = stage;
  Frames(1);
  EXPECT_EQ(d().text, u"Later");
}

TEST_F(YangyakDirectionTest, TheStageReachesTheTextBoxAndTheSprites) {
  test::StringTableFixture texts{{1015514}};
  YangyakDirectionAdapter().StartStageDirection(2, 4, 280, 1, 0, 1015514, 1);
  // The stage passes a string number, not a text; the fixture answers it with T and the number.
  EXPECT_EQ(d().text, u"T1015514");
  EXPECT_EQ(d().illustrationFrame, 2);
  EXPECT_EQ(d().hold, 280);
  EXPECT_EQ(d().autoClose, 1);
  // Null before the sprites are adopted and again after the release, so callers have to expect a
  // missing portrait.
  EXPECT_EQ(YangyakDirectionAdapter().PortraitSprite(), nullptr);
  GiveSprites();
  EXPECT_EQ(YangyakDirectionAdapter().PortraitSprite(), d().Illustrations());
  EXPECT_EQ(YangyakDirectionAdapter().NamePlateBackSprite(), d().NamePlates());
  YangyakDirectionAdapter().ReleaseSprites();
  EXPECT_EQ(d().Illustrations(), nullptr);
}

}  // namespace
}  // namespace vaelmoor
