/*
 * Drives the one shared guild war board through queueing, frame updates and drawing. Announcements
 * wait in a queue of which only the head advances; each Update moves its countdown, and its start
 * and end actions show the board, reset the scores or begin the fade-out. The tests read the
 * board's public fields directly and call Reset where one case must not leak into the next. For
 * drawing, the sprites' images are replaced by recorders that append to one list, so positions,
 * colours and scales can be compared. The fixtures build on one another: updates, then recorded
 * draws, then single announcements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../resources/recording_sprite_image.h"
#include "core/screen_size.h"
#include "features/features_state.h"
#include "features/field_handlers/stage_frame_dialogs.h"
#include "features/guild_war/guild_war_ui.h"
#include "features/guild_war/guild_war_windows.h"
#include "features_test_fixture.h"
#include "field/field_state.h"
#include "resources/resource_id_maps.h"
#include "stage/stage_messenger_adapter.h"
#include "support/recording_sound_player.h"
#include "support/scoped_resource_path_table.h"

namespace vaelmoor::test {
namespace {

// Reads up to the first zero, so it needs a terminated name and says nothing about the characters
// behind the terminator.
std::u16string Text(const GuildWarName& name) {
  return std::u16string(name.data());
}

class GuildWarUITest : public FeaturesTest {
 protected:
  static GuildWarUI& Board() { return GetGuildWarUI(); }
  // Updates until the head record's phase or the queue changes; the frames it took.
  static int32_t FramesUntilPhaseChange() {
    GuildWarAnnouncement* head = Board().Queue.front().get();
    const int32_t phase = head->Phase;
    // Gives up after 999 updates and returns -1, so a record that never moves on cannot hang the
    // test.
    for (int32_t frames = 1; frames < 1000; ++frames) {
      Board().Update();
      // The order of these checks matters: a record that has left the queue may be destroyed, so
      // head->Phase is read only once head is known to be still at the front.
      if (Board().Queue.empty() || Board().Queue.front().get() != head || head->Phase != phase)
        return frames;
    }
    return -1;
  }
};

TEST_F(GuildWarUITest, EachQueueOperationAppendsItsKindWithTheOpeningPhase) {
  const std::u16string longName = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  Board().QueueKind0(u"Red", u"Blue");
  Board().QueueKind1(u"Red", longName);
  Board().QueueKind2(longName, u"Blue");
  Board().QueueKind3(u"Gold");
  struct Expected {
    int32_t kind;
    std::u16string text1, text2;
  };
  // The 26 letters are cut to 19, A to S, in whichever of the two texts they are given.
  const Expected expected[] = {{0, u"Red", u"Blue"},
                               {1, u"Red", longName.substr(0, 19)},
                               {2, longName.substr(0, 19), u"Blue"},
                               {3, u"Gold", u""}};
  ASSERT_EQ(Board().Queue.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const GuildWarAnnouncement& a = *Board().Queue[i];
    EXPECT_EQ(a.Kind, expected[i].kind);
    EXPECT_EQ(Text(a.Text1), expected[i].text1);
    EXPECT_EQ(Text(a.Text2), expected[i].text2);
    EXPECT_EQ(a.Phase, 0);
    EXPECT_EQ(a.Countdown, 160);
    EXPECT_EQ(a.Duration, 160);
    EXPECT_EQ(a.Speed, 0);
    EXPECT_EQ(a.Fresh, 1);
    // The last element stays zero even when the name was cut, which is what lets Text() find an
    // end.
    EXPECT_EQ(a.Text1.back(), u'\0');
  }
}

TEST_F(GuildWarUITest, NamesAreCutToNineteenCharactersAndResetClearsEverything) {
  Board().SetNames(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"Moor");
  EXPECT_EQ(Text(Board().Name1), u"ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(Text(Board().Name2), u"Moor");
  Board().SetNames(u"Fen", u"");
  EXPECT_EQ(Text(Board().Name1), u"Fen");
  // Index 3 is the terminator of "Fen". Had only the new text been written, index 4 would still
  // hold the E of the first name.
  EXPECT_EQ(Board().Name1[4], u'\0') << "the old name's tail is cleared";
  EXPECT_EQ(Text(Board().Name2), u"");

  Board().SetScores(4, 5);
  Board().SetShown(1);
  Board().QueueKind3(u"Gold");
  Board().Reset();
  EXPECT_EQ(Board().Shown, 0);
  EXPECT_TRUE(Board().Queue.empty());
  EXPECT_EQ(Text(Board().Name1), u"");
  // Fields joined by OR give 0 only if every one of them is 0.
  EXPECT_EQ(Board().Score1 | Board().Score2 | Board().PrevScore1 | Board().PrevScore2, 0);
  EXPECT_EQ(Board().Flash1 | Board().Flash2 | Board().FadeIn | Board().FadeOut, 0);
}

TEST_F(GuildWarUITest, TheOpeningCountdownSpeedsUpFrameByFrame) {
  Board().QueueKind2(u"Red", u"Blue");
  GuildWarAnnouncement& head = *Board().Queue.front();
  // Speed gains one each frame while the countdown drops by 1, 1, 2, 2 and 3, so the step grows
  // every second frame: 160 goes to 159, 158, 156, 154, 151.
  const std::pair<int32_t, int32_t> frames[] = {{159, 1}, {158, 2}, {156, 3}, {154, 4}, {151, 5}};
  for (const auto& [countdown, speed] : frames) {
    Board().Update();
    EXPECT_EQ(head.Countdown, countdown);
    EXPECT_EQ(head.Speed, speed);
  }
  EXPECT_EQ(head.Fresh, 0);
  while (head.Phase == 0) Board().Update();
  // The next phase starts with its own length and with the speed back at 0, so no pace is carried
  // over.
  EXPECT_EQ(head.Phase, 1);
  EXPECT_EQ(head.Countdown, 120);
  EXPECT_EQ(head.Duration, 120);
  EXPECT_EQ(head.Speed, 0);
}

TEST_F(GuildWarUITest, EachKindRunsItsPhasesThenLeavesWithItsEndAction) {
  struct Case {
    int32_t kind;
    std::vector<int32_t> lengths;  // after the opening: the phases' lengths, in frames
    uint8_t hiddenAfter;           // the end action fades the board out
  };
  // Phases 1 and (for kind 3) 0 speed up; the others count one a frame.
  const Case cases[] = {
      {1, {-1, 40, 120, 40}, 0}, {2, {-1, 40, 120, 40}, 1}, {3, {40, 120, 40}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Kind 2 ends with a fade-out running, which would otherwise still be there when kind 3
    // begins.
    Board().Reset();
    if (c.kind == 3)
      Board().QueueKind3(u"Gold");
    else if (c.kind == 2)
      Board().QueueKind2(u"Red", u"Blue");
    else
      Board().QueueKind1(u"Red", u"Blue");
    FramesUntilPhaseChange();  // the sped-up opening
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_FALSE(Board().Queue.empty());
      const int32_t frames = FramesUntilPhaseChange();
      if (c.lengths[i] > 0)
        EXPECT_EQ(frames, c.lengths[i]);
      else
        EXPECT_LT(frames, 120) << "sped up";
    }
    EXPECT_TRUE(Board().Queue.empty());
    // The fade still reads its full 40 here, so the frame that removes the record starts the fade
    // without counting it down.
    EXPECT_EQ(Board().FadeOut, c.hiddenAfter ? 40 : 0);
  }
}

TEST_F(GuildWarUITest, TheNextRecordStartsOnTheFrameAfterTheFirstLeaves) {
  Board().QueueKind3(u"Gold");
  Board().QueueKind3(u"Silver");
  // The queue holds its records by pointer, so this address stays good when the first record is
  // removed and the second moves to the front.
  GuildWarAnnouncement* second = Board().Queue[1].get();
  while (Board().Queue.size() == 2) {
    Board().Update();
    // This also covers the frame on which the first record leaves, the last pass of the loop.
    EXPECT_EQ(second->Fresh, 1);
  }
  ASSERT_EQ(Board().Queue.front().get(), second);
  EXPECT_EQ(second->Fresh, 1) << "not started on the frame the first left";
  EXPECT_EQ(second->Countdown, 160);
  Board().Update();
  EXPECT_EQ(second->Fresh, 0);
  EXPECT_EQ(second->Countdown, 159);
}

TEST_F(GuildWarUITest, AnUnknownKindStaysAtTheHead) {
  Board().QueueKind3(u"Gold");
  Board().Queue.front()->Kind = 7;
  // 400 updates are more than the opening's 160 even at one a frame. The countdown stops at 0
  // instead of going negative, and the record keeps its place until PopHead removes it.
  for (int i = 0; i < 400; ++i) Board().Update();
  ASSERT_EQ(Board().Queue.size(), 1u);
  EXPECT_EQ(Board().Queue.front()->Countdown, 0);
  Board().PopHead();
  EXPECT_TRUE(Board().Queue.empty());
  Board().PopHead();  // an empty queue: nothing to remove
  EXPECT_TRUE(Board().Queue.empty());
}

TEST_F(GuildWarUITest, FadesInAndOutAndTheFadeOutResetsTheScores) {
  Board().SetShown(1);
  EXPECT_EQ(Board().Shown, 1);
  EXPECT_EQ(Board().FadeIn, 40);
  Board().SetScores(12, 30);
  // The fade-in and the score flash both last 40 frames and count one per update, so they reach 0
  // together and the score stays.
  for (int i = 0; i < 40; ++i) Board().Update();
  EXPECT_EQ(Board().FadeIn, 0);
  EXPECT_EQ(Board().Flash1, 0);
  EXPECT_EQ(Board().Score1, 12);

  // Hidden already or not, the fade-out runs its 40 frames and then clears the scores.
  for (uint8_t shownBefore : {1, 0}) {
    SCOPED_TRACE(shownBefore);
    Board().Shown = shownBefore;
    Board().SetScores(12, 30);
    Board().SetShown(0);
    EXPECT_EQ(Board().FadeOut, 40);
    // After 39 of the 40 frames nothing has changed yet; the hiding and the clearing of the scores
    // both fall on the last one.
    for (int i = 0; i < 39; ++i) Board().Update();
    EXPECT_EQ(Board().Shown, shownBefore);
    EXPECT_EQ(Board().Score1, 12);
    Board().Update();
    EXPECT_EQ(Board().Shown, 0);
    EXPECT_EQ(Board().Score1, 0);
    EXPECT_EQ(Board().Score2, 0);
    // In the second pass the score goes from 0 to 12 and back to 0, so a previous score of 12
    // shows that clearing records the old value as an ordinary change does.
    EXPECT_EQ(Board().PrevScore1, 12);
  }
}

TEST_F(GuildWarUITest, TheWarStartShowsTheBoardWithItsSoundAndState) {
  RecordingSoundPlayer sounds({"sound/ETC/divination1.wav"});
  Board().SetScores(5, 6);
  Board().QueueKind0(u"Red", u"Blue");
  // The start action runs on the record's first update. It also zeroes the scores, which moves the
  // 5 into PrevScore1.
  Board().Update();
  EXPECT_EQ(GuildWarState, 2);
  EXPECT_EQ(Board().Shown, 1);
  EXPECT_EQ(Board().FadeIn, 40);
  EXPECT_EQ(Board().Score1, 0);
  EXPECT_EQ(Board().PrevScore1, 5);
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].id, 483);
  EXPECT_EQ(started[0].path, "sound/ETC/divination1.wav");
  // Kinds 1 to 3 start nothing of the board; 2 and 3 fade it out when they end.
  Board().OnEventStart(2);
  EXPECT_EQ(Board().FadeOut, 0);
  // Kinds 0 and 1 are tried before kind 3, because once FadeOut is 40 a wrongly started fade could
  // no longer be noticed.
  Board().OnEventDone(0);
  Board().OnEventDone(1);
  EXPECT_EQ(Board().FadeOut, 0);
  Board().OnEventDone(3);
  EXPECT_EQ(Board().FadeOut, 40);
  EXPECT_EQ(sounds.Started().size(), 1u);
}

// The messenger's war report waits for the phase the stage gives it: the board's war start.
TEST_F(GuildWarUITest, TheWarStartIsThePhaseTheMessengerReportsIn) {
  StageMessengerAdapter messenger;
  EXPECT_EQ(messenger.GuildWarPhase(), 0);
  Board().QueueKind0(u"Red", u"Blue");
  Board().Update();
  EXPECT_EQ(messenger.GuildWarPhase(), 2);
  // The phase lives in a global and not in the fixture, so it is put back to 0 by hand.
  GuildWarState = 0;
}

// The board's frames and the digit sprites of effect group 80, every draw recorded.
class GuildWarDrawTest : public GuildWarUITest {
 protected:
  void SetUp() override {
    GuildWarUITest::SetUp();
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < 20; ++i) ids.push_back(i);
    // A fatal failure inside the helper only returns from the helper; the wrapper makes it end
    // SetUp too.
    ASSERT_NO_FATAL_FAILURE(LoadPartPack(80, "data/OBJ/effect/number", ids));
    for (int32_t i = 0; i < 20; ++i) {
      jSprite* digit = GetEffectSpriteOfGroup80(i);
      ASSERT_NE(digit, nullptr);
      digit->frames[0].image = std::make_unique<RecordingSpriteImage>(&calls_, &releases_);
      // The plain pointer serves only to recognise the image in the recorded calls; the sprite
      // frame owns it.
      digitImages_.push_back(digit->frames[0].image.get());
    }
    // Fifteen frames are made in memory, so the draws need no sprite file.
    Board().Sprite.frameCount = 15;
    Board().Sprite.frames = std::make_unique<jSpriteFrame[]>(15);
    for (int32_t i = 0; i < 15; ++i)
      Board().Sprite.frames[i].image = std::make_unique<RecordingSpriteImage>(&calls_, &releases_);
    x0_ = GetScreenWidth() / 2 - 130;
  }
  void TearDown() override {
    // The board outlives the fixture, and its images were given the addresses of calls_ and
    // releases_. They are destroyed here, while both members still exist.
    Board().Sprite.Clear();
    GuildWarUITest::TearDown();
  }
  struct Digit {
    int32_t entry, x, y;
    bool operator==(const Digit&) const = default;
  };
  // The digit draws (entry, x, y) at the given scale, in order.
  std::vector<Digit> Digits(bool scaled) const {
    std::vector<Digit> digits;
    for (const ImageDrawCall& call : calls_) {
      // Steady digits are drawn at a scale of exactly 1 and popping old ones at a larger scale,
      // which is how the two are told apart. x is given relative to x0_, so it does not depend on
      // the screen width.
      for (size_t e = 0; e < digitImages_.size(); ++e)
        if (call.image == digitImages_[e] && (call.scaleX != 1.0f) == scaled)
          digits.push_back({static_cast<int32_t>(e), call.x - x0_, call.y});
    }
    return digits;
  }
  bool IsDigit(const ImageDrawCall& call) const {
    return std::find(digitImages_.begin(), digitImages_.end(), call.image) != digitImages_.end();
  }
  std::vector<ImageDrawCall> calls_;
  std::vector<const SpriteImage*> digitImages_;
  int releases_ = 0;
  int32_t x0_ = 0;
};

TEST_F(GuildWarDrawTest, HiddenDrawsNothingUnlessForced) {
  Board().Draw(0);
  EXPECT_TRUE(calls_.empty());
  Board().Draw(1);
  EXPECT_FALSE(calls_.empty());
}

TEST_F(GuildWarDrawTest, ScoresAreRightAlignedAndClampedToFiveDigits) {
  Board().Shown = 1;
  Board().SetScores(3, 120000);
  Board().Flash1 = Board().Flash2 = 0;
  Board().Draw(0);
  // The draw writes the limited value back: 120000 is stored by SetScores and reads 99999
  // afterwards.
  EXPECT_EQ(Board().Score2, 99999);
  // The first score uses entries 10 to 19 and the second 0 to 9, so a 3 in the first row is entry
  // 13. Places are 30 apart, with the units at 264.
  EXPECT_EQ(
      Digits(false),
      (std::vector<Digit>{
          {13, 264, 32}, {9, 144, 74}, {9, 174, 74}, {9, 204, 74}, {9, 234, 74}, {9, 264, 74}}));
  // The board's pieces at full alpha: the background capped at 200.
  ASSERT_GE(calls_.size(), 5u);
  // The top byte is the alpha: 0xC8 is 200, while the later piece reaches 255.
  EXPECT_EQ(calls_[0].colour, 0xC8FFFFFFu);
  EXPECT_EQ(calls_[0].x - x0_, 0);
  EXPECT_EQ(calls_[1].kind, "region");
  EXPECT_EQ(calls_[1].right, 233);
  EXPECT_EQ(calls_[1].bottom, 106);
  EXPECT_EQ(calls_[3].colour, 0xFFFFFFFFu);

  // A negative score shows as 0.
  calls_.clear();
  Board().SetScores(-4, 0);
  Board().Flash1 = Board().Flash2 = 0;
  Board().Draw(0);
  EXPECT_EQ(Board().Score1, 0);
  EXPECT_EQ(Digits(false), (std::vector<Digit>{{10, 264, 32}, {0, 264, 74}}));
}

TEST_F(GuildWarDrawTest, ChangedDigitsPopTheOldOnes) {
  struct Case {
    int32_t from, to;
    std::vector<Digit> pops;
  };
  // Only old digits pop, each at its own place. From 7 to 10, the 7 pops as entry 17 at the units,
  // and the new tens place has no old digit to show. From 100 to 99, the 1 and the first 0 pop at
  // 204 and 234.
  const Case cases[] = {
      {7, 10, {{17, 264, 32}}},                   // "10" cut to "0" against "7"
      {100, 99, {{11, 204, 32}, {10, 234, 32}}},  // "99" against "10" of "100"
      {25, 28, {{15, 264, 32}}},                  // only the changed place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    Board().Reset();
    Board().Shown = 1;
    Board().SetScores(c.from, 0);
    // The second call makes the first value the previous score and starts the 40-frame flash that
    // shows the change.
    Board().SetScores(c.to, 0);
    for (int i = 0; i < 10; ++i) Board().Update();
    calls_.clear();
    Board().Draw(0);
    EXPECT_EQ(Digits(true), c.pops);
    for (const ImageDrawCall& call : calls_) {
      if (call.scaleX == 1.0f || !IsDigit(call)) continue;
      // Ten of 40 frames have passed, so the scale is 0.25 + 1.1 = 1.35, and the colour is 255 *
      // 30 / 40 = 191, or 0xBF, in all four channels.
      EXPECT_FLOAT_EQ(call.scaleX, 10.0f / 40.0f + 1.1f);
      EXPECT_EQ(call.colour, 0xBFBFBFBFu) << "30 frames left: 191";
    }
  }
  // The flash ends with its timer.
  for (int i = 0; i < 30; ++i) Board().Update();
  calls_.clear();
  Board().Draw(0);
  EXPECT_TRUE(Digits(true).empty());
}

TEST_F(GuildWarDrawTest, TheSecondScoreFlashesWithItsOwnDigits) {
  Board().Shown = 1;
  Board().SetScores(0, 4);
  Board().SetScores(0, 5);
  Board().Draw(0);
  // The first score stays 0 and so pops nothing. No update has run, yet the old 4 is already drawn
  // at a scale other than 1.
  EXPECT_EQ(Digits(true), (std::vector<Digit>{{4, 264, 74}}));
}

TEST_F(GuildWarUITest, TheSpriteLoadsFromTheInterfaceFolder) {
  ScopedResourcePathTable paths(std::vector<std::string>{"GuildWarUI.spr"}, "Main");
  EXPECT_FALSE(Board().LoadSprites()) << "no file yet";
  std::u16string path;
  g_pResourcePathTbl->MakeUiPath(path, u"GuildWarUI.spr");
  WriteFileBytes(std::string(path.begin(), path.end()), PlainSpriteRecord("GuildWarUI", 15));
  // The first load looked for the file before it existed, so the path cache is emptied before the
  // second try.
  ClearPathCache();
  EXPECT_TRUE(Board().LoadSprites());
  EXPECT_EQ(Board().Sprite.frameCount, 15);
  Board().Sprite.Clear();
}

TEST_F(GuildWarUITest, TheOwnStatesWarModesReachTheBoard) {
  GuildWarWindows windows;
  windows.SetGuildWarPair(u"Heather", u"Bracken");
  windows.AddGuildWarEntry(u"Heather", u"Bracken", 0);
  windows.AddGuildWarEntry(u"Heather", u"Bracken", 1);
  windows.AddGuildWarEntry(u"Heather", u"Bracken", 2);
  EXPECT_EQ(Text(Board().Name1), u"Heather");
  EXPECT_EQ(Text(Board().Name2), u"Bracken");
  // The third argument picks the announcement: 0 and 1 queue kinds 0 and 1, while 2 adds nothing,
  // so three calls leave two records.
  ASSERT_EQ(Board().Queue.size(), 2u);
  EXPECT_EQ(Board().Queue[0]->Kind, 0);
  EXPECT_EQ(Board().Queue[1]->Kind, 1);
  EXPECT_EQ(Text(Board().Queue[1]->Text2), u"Bracken");
}

TEST_F(GuildWarUITest, TheStageFrameRunsAndDrawsTheBoard) {
  StageFrameDialogs frame;
  Board().SetShown(1);
  Board().QueueKind3(u"Gold");
  frame.UpdateGuildWarUi();
  // 39 shows that the stage frame updates the board exactly once.
  EXPECT_EQ(Board().FadeIn, 39);
  EXPECT_EQ(Board().Queue.front()->Fresh, 0);
}

// The head announcement: its bar, plates and fade.
class GuildWarAnnouncementTest : public GuildWarDrawTest {
 protected:
  void SetUp() override {
    GuildWarDrawTest::SetUp();
    saved_resolution_ = ResolutionIndex;
    // The base SetUp has already worked out x0_ from the earlier resolution, so these tests
    // compare absolute positions instead.
    ResolutionIndex = 0;  // 1024 x 768
    for (int32_t i = 0; i < 15; ++i) {
      SpriteImage& image = *Board().Sprite.frames[i].image;
      // Frame 5, the bar's middle piece, gets a width of its own; the end pieces and plates are 28
      // wide, the number behind the positions below.
      image.width = image.displayWidth = i == 5 ? 10 : 28;
      image.height = image.displayHeight = 126;
    }
  }
  void TearDown() override {
    ResolutionIndex = saved_resolution_;
    GuildWarDrawTest::TearDown();
  }
  // Replaces the queue with one record set to a chosen moment, so a draw can be checked without
  // running updates. A counter of 10 with a length of 20 means half way.
  GuildWarAnnouncement& Head(int32_t kind, int32_t phase, int32_t counter, int32_t length) {
    Board().Queue.clear();
    Board().Queue.push_back(std::make_unique<GuildWarAnnouncement>());
    GuildWarAnnouncement& a = *Board().Queue.front();
    a.Kind = kind;
    a.Phase = phase;
    a.Countdown = counter;
    a.Duration = length;
    return a;
  }
  std::vector<ImageDrawCall> Frame(int32_t frame) const {
    std::vector<ImageDrawCall> out;
    for (const ImageDrawCall& call : calls_)
      if (call.image == Board().Sprite.frames[frame].image.get()) out.push_back(call);
    return out;
  }
  int32_t saved_resolution_ = 0;
};

TEST_F(GuildWarAnnouncementTest, FullBarSpansTheScreenLessItsMargins) {
  ASSERT_EQ(GetScreenWidth(), 1024);
  Head(0, 3, 10, 20);
  calls_.clear();
  Board().DrawAnnouncement();
  const std::vector<ImageDrawCall> middle = Frame(5);
  ASSERT_EQ(middle.size(), 1u);
  EXPECT_EQ(middle[0].x, 33);
  EXPECT_EQ(middle[0].y, 187);
  EXPECT_EQ(middle[0].kind, "region");
  // The ends start 5 from the screen's edges and are 28 wide, so the middle gets 1024 - 2 * 5 - 2
  // * 28 = 958 and runs from 33 to 991, where the right end begins.
  EXPECT_EQ(middle[0].right, 958);
  EXPECT_EQ(middle[0].bottom, 126);
  ASSERT_EQ(Frame(4).size(), 1u);
  EXPECT_EQ(Frame(4)[0].x, 5);
  ASSERT_EQ(Frame(6).size(), 1u);
  EXPECT_EQ(Frame(6)[0].x, 991);
  // Style 0 is drawn fully opaque in phase 3; the bar's alpha stops at 200.
  EXPECT_EQ(Frame(4)[0].colour, 0xC8FFFFFFu);
  EXPECT_EQ(Frame(0)[0].colour, 0xFFFFFFFFu);
}

TEST_F(GuildWarAnnouncementTest, LastPhaseFadesAndAPhaseOfNoLengthDividesByNothing) {
  Head(3, 3, 10, 20);  // half way through the single name's fade
  calls_.clear();
  Board().DrawAnnouncement();
  ASSERT_EQ(Frame(3).size(), 1u);
  // Half of 255 is 127, or 0x7F, and it dims the colour channels as well as the alpha. The bar has
  // the same value because 127 is below its limit of 200.
  EXPECT_EQ(Frame(3)[0].colour, 0x7F7F7F7Fu);
  EXPECT_EQ(Frame(4)[0].colour, 0x7F7F7F7Fu);

  // Length 0: progress 0 in phase 1 (the plates stay at their start), faded out in the last.
  Head(0, 1, 0, 0);
  calls_.clear();
  Board().DrawAnnouncement();
  ASSERT_EQ(Frame(0).size(), 1u);
  // At progress 0 the plates are just out of sight: the left one a full width before the edge, the
  // right one at 1024.
  EXPECT_EQ(Frame(0)[0].x, -28);
  ASSERT_EQ(Frame(1).size(), 1u);
  EXPECT_EQ(Frame(1)[0].x, 1024);
  Head(3, 3, 0, 0);
  calls_.clear();
  Board().DrawAnnouncement();
  ASSERT_EQ(Frame(3).size(), 1u);
  EXPECT_EQ(Frame(3)[0].colour, 0x00000000u);
  // Phase 0 with no length opens a bar of zero-width ends.
  Head(1, 0, 0, 0);
  calls_.clear();
  Board().DrawAnnouncement();
  ASSERT_EQ(Frame(4).size(), 1u);
  // Both ends sit at the middle of the screen, 1024 / 2 = 512, and are still drawn, with nothing
  // of them showing.
  EXPECT_EQ(Frame(4)[0].x, 512);
  EXPECT_EQ(Frame(4)[0].right, 0);
  EXPECT_EQ(Frame(6)[0].right, 0);
}

TEST_F(GuildWarAnnouncementTest, PlatesSlideInFromTheEdges) {
  // Two plates of 28 and a gap of 41 take 97, so the left plate comes to rest at (1024 - 97) / 2 =
  // 463.
  const int32_t g = (1024 - (28 + 28 + 41)) / 2;
  Head(0, 1, 10, 20);
  calls_.clear();
  Board().DrawAnnouncement();
  ASSERT_EQ(Frame(0).size(), 1u);
  // Half of the way from -28 to 463 gives 217.5, which is cut to 217.
  EXPECT_EQ(Frame(0)[0].x, static_cast<int32_t>(-28 + (g + 28) * 0.5));
  EXPECT_EQ(Frame(0)[0].y, 194);
  Head(2, 2, 0, 20);
  calls_.clear();
  Board().DrawAnnouncement();
  // In phase 2 the plates are at rest whatever the counter says: 463 for the left, 463 + 28 + 41 =
  // 532 for the right. Kind 2 uses frames 13 and 14 where kind 0 uses 0 and 1.
  EXPECT_EQ(Frame(13)[0].x, g);
  EXPECT_EQ(Frame(14)[0].x, g + 28 + 41);
  EXPECT_EQ(Frame(14)[0].y, 197);
  // The names show from phase 2 on, not in phase 1.
  Head(0, 1, 5, 20);
  calls_.clear();
  Board().DrawAnnouncement();
  EXPECT_TRUE(Frame(9).empty());
}

}  // namespace
}  // namespace vaelmoor::test
