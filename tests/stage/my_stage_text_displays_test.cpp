// The NPC text and dungeon text displays: starting an NPC text, their per-frame upkeep and the
// dungeon display's drawing.
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../resources/recording_sprite_image.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "gui/gui_services.h"
#include "platform/rect.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_npc_text.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/dungeon_direction_port_fake.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// Builds a text row for the tests. Clear runs first, so fields not set here keep its defaults. The
// text must fit in the entry's Text array with room for a terminator, since the copy takes its
// length from the string alone. Tests that need a delay, a style or another map change the
// returned copy before handing it to the stage.
NpcTextEntry Npc(int32_t kind, int32_t key1, int32_t key2, const std::u16string& text,
                 int32_t showTime, int32_t nextStep) {
  NpcTextEntry e;
  e.Clear();
  e.Kind = kind;
  e.Key1 = key1;
  e.Key2 = key2;
  std::copy(text.begin(), text.end(), e.Text.begin());
  e.ShowTime = showTime;
  e.NextStep = nextStep;
  e.DelayTime = 0;
  e.Extra3 = 0;
  // The last two values are the theme and stage the text belongs to. They match the map that SetUp
  // selects, so a row built here runs unless a test changes them.
  e.Params = {-1, -1, -1, -1, 10, 20};  // shown on theme 10 stage 20
  return e;
}

// Reads the shown text up to its first zero character, so anything left behind the terminator in
// the buffer does not count in comparisons.
std::u16string Shown(const MyStage& stage) {
  return std::u16string(stage.NpcText().NpcTextString.data());
}

// A sprite of `frames` recording frames, each `width` x `height`.
struct RecordingSprite {
  // The frames are told apart by image address, so every frame gets its own image even though all
  // of them have the same size.
  RecordingSprite(int32_t frames, uint16_t width, uint16_t height) {
    sprite = std::make_unique<jSprite>();
    sprite->frameCount = frames;
    sprite->frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(frames));
    for (int32_t f = 0; f < frames; ++f) {
      // Each image keeps pointers to this object's calls and releases. The object must therefore
      // stay where it is while its sprite is drawn. Moving just the sprite member into the stage
      // is fine, because the recording still arrives here.
      auto image = std::make_unique<RecordingSpriteImage>(&calls, &releases);
      image->width = image->displayWidth = width;
      image->height = image->displayHeight = height;
      images.push_back(image.get());
      sprite->frames[f].image = std::move(image);
    }
    sprite->imagesLoaded = 1;
  }
  // The frame numbers drawn, in order.
  std::vector<int> Frames() const {
    // A drawn image's place in images is its frame number. An image that is not in the list would
    // come out as images.size(), one past the last frame, and so fail a comparison.
    std::vector<int> out;
    for (const ImageDrawCall& c : calls)
      out.push_back(
          static_cast<int>(std::find(images.begin(), images.end(), c.image) - images.begin()));
    return out;
  }
  // Some tests move this into the stage, which then owns it. Others lend out the raw pointer and
  // keep the ownership here.
  std::unique_ptr<jSprite> sprite;
  std::vector<ImageDrawCall> calls;
  // Not owning: the images belong to the sprite's frames. The order is the frame order, which
  // Frames() relies on.
  std::vector<const SpriteImage*> images;
  int releases = 0;
};

class TextDisplaysTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // Set after the base set-up so that these values stand. They are the theme 10 and stage 20
    // that Npc() writes into its rows.
    GetStageState().CurrentTheme = 10;
    GetStageState().CurrentStage = 20;
  }
  // Runs n update steps. Times in a row count 40 steps to the unit, so a ShowTime of 3 gives a
  // timer of 120.
  void Updates(int n) {
    for (int i = 0; i < n; ++i) UpdateNpcText(*stage_);
  }
};

// Looks up the same row with a wrong kind, then a missing pair, then the right kind. The order
// matters, because the first two calls must leave the display idle for the last one to prove that
// it started the text.
TEST_F(TextDisplaysTest, AnEntryStartsOnlyForTheKindAskedFor) {
  NpcTextEntry e = Npc(1, 7, 2, u"Hello", 3, 0);
  e.DelayTime = 1;
  e.Style = -1;
  e.Params = {5, 6, 7, 8, 10, 20};
  e.Extra1 = 40;
  e.Extra2 = 80;
  e.Extra3 = 1;
  // The first row shares key 7 but has another second key, so a lookup that compared just the
  // first key would stop at the wrong row.
  stage_->NpcText().NpcTextEntries = {Npc(2, 7, 1, u"Other key", 1, 0), e};

  // The pair (7, 2) exists with kind 1 but kind 3 is asked for. The row's kind is still stored,
  // while the timer keeps its idle value of -1.
  FindRecordByPair(*stage_, 7, 2, 3);
  EXPECT_EQ(stage_->NpcText().NpcTextKind, 1) << "the kind is taken before the check";
  EXPECT_EQ(stage_->NpcText().NpcTextTimer, -1) << "nothing shown for another kind";
  EXPECT_EQ(stage_->NpcText().NpcTextAlpha2, 255);

  FindRecordByPair(*stage_, 7, 9, 1);
  EXPECT_EQ(stage_->NpcText().NpcTextKind, 1) << "no entry with that pair: nothing changes";

  FindRecordByPair(*stage_, 7, 2, 1);
  EXPECT_EQ(stage_->NpcText().NpcTextAlpha2, 0) << "kind 1 fades its illustration in";
  EXPECT_EQ(stage_->NpcText().NpcTextKey1, 7);
  EXPECT_EQ(stage_->NpcText().NpcTextKey2, 2);
  // ShowTime 3 becomes 3 * 40 = 120 updates and DelayTime 1 becomes 40. Timer and duration start
  // equal.
  EXPECT_EQ(stage_->NpcText().NpcTextTimer, 120);
  EXPECT_EQ(stage_->NpcText().NpcTextDuration, 120);
  EXPECT_EQ(stage_->NpcText().NpcTextDelay, 40);
  EXPECT_EQ(Shown(*stage_), u"Hello");
  EXPECT_EQ(stage_->NpcText().NpcTextStyle, -1);
  EXPECT_EQ(stage_->NpcText().NpcTextParams, (std::array<int32_t, 6>{5, 6, 7, 8, 10, 20}));
  EXPECT_EQ(stage_->NpcText().NpcTextExtra, (std::array<int32_t, 2>{40, 80}));
  // The colour comes from the row's Extra3, whereas Extra1 and Extra2 go together into
  // NpcTextExtra.
  EXPECT_EQ(stage_->NpcText().NpcTextColour, 1);
  EXPECT_EQ(stage_->NpcText().NpcTextNextStep, 0);
}

// The delay is 2 * 40 = 80 updates, and the text's own timer stands still while it runs. The 80th
// update both ends the wait and takes the first step: the timer goes from 80 to 79 and the alpha
// from 0 to 12. Another 79 updates then bring the timer to 0.
TEST_F(TextDisplaysTest, ATextWithDelayTwoWaits80UpdatesBeforeItFadesIn) {
  NpcTextEntry e = Npc(2, 1, 5, u"Later", 2, 0);
  e.DelayTime = 2;
  stage_->NpcText().NpcTextEntries = {e};
  FindRecordByPair(*stage_, 1, 5, 2);
  // Starting a text is not relied on to reset this alpha, so it is set by hand to give the fade a
  // known start.
  stage_->NpcText().NpcTextAlpha1 = 0;
  Updates(79);
  EXPECT_EQ(stage_->NpcText().NpcTextTimer, 80);
  EXPECT_EQ(stage_->NpcText().NpcTextAlpha1, 0);
  Updates(1);
  EXPECT_EQ(stage_->NpcText().NpcTextTimer, 79);
  EXPECT_EQ(stage_->NpcText().NpcTextAlpha1, 12);
  Updates(79);
  EXPECT_EQ(stage_->NpcText().NpcTextTimer, 0);
  EXPECT_EQ(stage_->NpcText().NpcTextDelayCount, 0)
      << "the count starts over once the text ran out";
}

// A row runs when its theme and stage both match the current map, or when it carries -1 for both
// and its second key is 1 or 2. With second key 3 the -1 pair does not count as any map. One
// update tells the cases apart: 39 left when the text runs, 40 when it is held.
TEST_F(TextDisplaysTest, ATextFadesOnlyOnItsOwnMapOrAsAnAnyMapText) {
  struct Case {
    int32_t key2;
    std::array<int32_t, 2> map;
    bool runs;
  };
  const Case cases[] = {
      {5, {10, 20}, true}, {5, {10, 21}, false}, {1, {-1, -1}, true},
      {2, {-1, -1}, true}, {3, {-1, -1}, false},
  };
  for (const Case& c : cases) {
    NpcTextEntry e = Npc(2, 1, c.key2, u"Here", 1, 0);
    e.Params[4] = c.map[0];
    e.Params[5] = c.map[1];
    stage_->NpcText().NpcTextEntries = {e};
    // Starting the row again sets the timer back to 40, so no case depends on the one before it.
    FindRecordByPair(*stage_, 1, c.key2, 2);
    Updates(1);
    EXPECT_EQ(stage_->NpcText().NpcTextTimer, c.runs ? 39 : 40) << c.key2 << " " << c.map[0];
  }
}

TEST_F(TextDisplaysTest, ARowWithANextStepContinuesWithTheFollowingRow) {
  // The second row has key 7 rather than 2, which shows that the sequence goes by the order of the
  // rows and not by counting the key up. It also asks for a next step although no row follows.
  stage_->NpcText().NpcTextEntries = {Npc(2, 4, 1, u"First", 1, 1), Npc(2, 4, 7, u"Second", 2, 1)};
  FindRecordByPair(*stage_, 4, 1, 2);
  // ShowTime 1 is 40 updates. The 40th takes over the second row with its full 80, so no update
  // passes without a text between the two.
  Updates(40);
  EXPECT_EQ(Shown(*stage_), u"Second") << "taken in the step the first ran out";
  EXPECT_EQ(stage_->NpcText().NpcTextTimer, 80);
  EXPECT_EQ(stage_->NpcText().NpcTextKey2, 7);
  EXPECT_EQ(stage_->NpcText().NpcTextKey1, 4);
  Updates(80);
  // Extra updates past the end check that the timer stays at 0 and that the last text is neither
  // restarted nor replaced.
  Updates(5);
  EXPECT_EQ(Shown(*stage_), u"Second") << "the last row ends the sequence";
  EXPECT_EQ(stage_->NpcText().NpcTextTimer, 0);
}

// The illustration's alpha starts at 0 for kind 1 and rises by 13 an update, giving 39 after
// three. The timer still holds its full 2 * 40 = 80, so the two are gated separately.
TEST_F(TextDisplaysTest, AKindOneIllustrationFadesWhateverTheMap) {
  NpcTextEntry e = Npc(1, 2, 5, u"Picture", 2, 0);
  e.Params[4] = 99;  // not this map: the text keeps still, the illustration fades in
  stage_->NpcText().NpcTextEntries = {e};
  FindRecordByPair(*stage_, 2, 5, 1);
  Updates(3);
  EXPECT_EQ(stage_->NpcText().NpcTextAlpha2, 39);
  EXPECT_EQ(stage_->NpcText().NpcTextTimer, 80);
}

// The text alpha stops at a top that depends on the message kind: 192 for kind 6 and 240 for kind
// 2. The result picture has its own timer and alpha, and the limit timer counts down in the same
// update call.
TEST_F(TextDisplaysTest, DungeonTextsFadeToTheirKindsTopAndTheResultPictureFades) {
  for (const auto& [kind, top] : {std::pair{6, 192}, std::pair{2, 240}}) {
    stage_->InDun().InDunMessageKind = kind;
    stage_->InDun().InDunTextTimer = stage_->InDun().InDunTextDuration = 200;
    stage_->InDun().InDunTextAlpha = 0;
    for (int i = 0; i < 25; ++i) UpdateInDunDisplay(*stage_);
    EXPECT_EQ(stage_->InDun().InDunTextAlpha, top) << kind;
    EXPECT_EQ(stage_->InDun().InDunTextTimer, 175);
  }
  stage_->InDun().InDunResultTimer = 120;
  stage_->InDun().InDunResultAlpha = 0;
  stage_->InDun().InDunLimitTimer = 10;
  for (int i = 0; i < 5; ++i) UpdateInDunDisplay(*stage_);
  // Five updates at 6 each give 30. At that rate the top of 240 is reached after 40 updates, with
  // 80 of the 120 left.
  EXPECT_EQ(stage_->InDun().InDunResultAlpha, 30);
  EXPECT_EQ(stage_->InDun().InDunLimitTimer, 5);
  // These complete the 120 updates. The alpha holds at 240 until fewer than 40 are left, then
  // falls by 6 a step for 39 steps, so it ends at 240 - 234 = 6 rather than 0. The limit timer had
  // 5 left and must stop at 0 instead of going negative.
  for (int i = 0; i < 115; ++i) UpdateInDunDisplay(*stage_);
  EXPECT_EQ(stage_->InDun().InDunResultTimer, 0);
  EXPECT_EQ(stage_->InDun().InDunResultAlpha, 240 - 39 * 6) << "39 falling steps below 40";
  EXPECT_EQ(stage_->InDun().InDunLimitTimer, 0);
}

// Each update moves the view a twentieth of the distance between the point and the edge of a band
// around the screen centre, so the steps shrink as the view gets closer. The text timer of 3
// bounds the scroll to three updates.
TEST_F(TextDisplaysTest, TheCameraScrollsTowardTheDungeonPointWhileTheTextShows) {
  LoadMap(10, 20, 128, 96);
  jMapView* view = g_pProject->GetMapView();
  ASSERT_NE(view, nullptr);
  view->SetCameraPos(0.0f, 0.0f);
  const int32_t sw = GetScreenWidth();
  stage_->InDun().InDunCameraMove = 1;
  stage_->InDun().InDunCameraX = 2000;
  stage_->InDun().InDunCameraY = 0;
  stage_->InDun().InDunTextTimer = stage_->InDun().InDunTextDuration = 3;
  // Read back instead of assumed to be 0, since the view rectangle need not equal the position
  // that was asked for.
  const int32_t left = view->GetViewRect()->left;
  const int32_t top = view->GetViewRect()->top;
  UpdateInDunDisplay(*stage_);
  // The point's place on the screen less the band's right edge, 80 past the centre; the screen
  // width cancels out. With left at 0 this is 2000 - 80 = 1920, a step of 96. The next distance is
  // 2000 - 96 - 80 = 1824, a step of 91 after integer division.
  const int32_t distance = sw / 2 + 2000 - left - (sw / 2 + 80);
  EXPECT_EQ(view->GetViewRect()->left, left + distance / 20);
  EXPECT_EQ(view->GetViewRect()->top, top) << "inside the centre band";
  const int32_t left1 = view->GetViewRect()->left;
  UpdateInDunDisplay(*stage_);
  EXPECT_EQ(stage_->InDun().InDunCameraMove, 1);
  EXPECT_EQ(view->GetViewRect()->left, left1 + (2000 - left1 - 80) / 20) << "a shorter step";
  UpdateInDunDisplay(*stage_);
  EXPECT_EQ(stage_->InDun().InDunCameraMove, 0) << "cleared once the text ran out";
}

// The camera point comes from the dungeon table as it stands: points at the ends of its range
// (a fuzzed table found 2,147,483,392) scroll toward themselves, to the map's edge, and nothing
// overflows on the way.
TEST_F(TextDisplaysTest, ACameraPointAtTheEndsOfItsRangeScrollsTowardItself) {
  LoadMap(10, 20, 128, 96);
  jMapView* view = g_pProject->GetMapView();
  ASSERT_NE(view, nullptr);
  // Directions are compared instead of distances, because the map's edge may cut a step short.
  struct Case {
    int32_t x, y;
    int direction_x, direction_y;  // -1 toward the start, 1 toward the end of the map
  };
  // Adding half a screen width to the largest int32_t, or taking a positive view offset from the
  // smallest, does not fit in 32 bits. A wrapped result would change sign and scroll the wrong
  // way, which the expected directions would catch. In the first case y is 0, which lies above the
  // middle of the map, hence -1.
  const Case cases[] = {
      {2'147'483'392, 0, 1, -1},
      {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 1, 1},
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(), -1, -1},
      {-2'147'483'000, 2'147'483'000, -1, 1},
  };
  for (const Case& c : cases) {
    // From the middle of the map, so that each way has room to go.
    view->SetCameraPos(static_cast<float>(view->worldRect.right / 2),
                       static_cast<float>(view->worldRect.bottom / 2));
    stage_->InDun().InDunCameraMove = 1;
    stage_->InDun().InDunCameraX = c.x;
    stage_->InDun().InDunCameraY = c.y;
    stage_->InDun().InDunTextTimer = stage_->InDun().InDunTextDuration = 3;
    const int32_t left = view->GetViewRect()->left;
    const int32_t top = view->GetViewRect()->top;
    UpdateInDunDisplay(*stage_);
    const int32_t moved_x = view->GetViewRect()->left - left;
    const int32_t moved_y = view->GetViewRect()->top - top;
    // Reduces the movement to its sign: -1, 0 or 1. A view that did not move gives 0 and fails, as
    // no case expects it.
    EXPECT_EQ((moved_x > 0) - (moved_x < 0), c.direction_x) << c.x;
    EXPECT_EQ((moved_y > 0) - (moved_y < 0), c.direction_y) << c.y;
    // With the update above this makes four, one more than the timer of 3, so the move flag is
    // cleared before the next case sets it again.
    for (int i = 0; i < 3; ++i) UpdateInDunDisplay(*stage_);
    EXPECT_EQ(stage_->InDun().InDunCameraMove, 0) << c.x;
  }
}

// The result map step needs theme 42 with stage 4 or 5 and one of the two flags equal to 1. A flag
// of 2 does not count, and neither do both flags on stage 6. The frame step comes in every case,
// after the result map step when there is one.
TEST_F(TextDisplaysTest, TheDirectionScreensStepOnTheResultMapsOnlyWhileAModeFlagIsSet) {
  struct Case {
    int32_t theme, stage;
    int8_t flag_a, flag_b;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {42, 4, 1, 0, {"result map step", "frame step"}},
      {42, 5, 0, 1, {"result map step", "frame step"}},
      {42, 4, 2, 0, {"frame step"}},
      {42, 6, 1, 1, {"frame step"}},
  };
  for (const Case& c : cases) {
    // Made anew for each case so that its list of calls starts empty.
    DungeonDirectionPortFake direction;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    stage_->Events().EventPhaseA = c.flag_a;
    stage_->Events().EventPhaseB = c.flag_b;
    UpdateInDunDisplay(*stage_);
    EXPECT_EQ(direction.calls, c.calls) << c.stage << " " << int(c.flag_a);
  }
}

// The argument is in updates, 40 to the second, and the result is two digits each for hours,
// minutes and seconds. Part of a second is dropped: 59 * 40 + 39 = 2399 updates still read as 59
// seconds.
TEST_F(TextDisplaysTest, LimitTimeDigitsReadHoursMinutesAndSeconds) {
  using D = std::array<int32_t, 6>;
  EXPECT_EQ(LimitTimeDigits((3600 + 2 * 60 + 3) * 40), (D{0, 1, 0, 2, 0, 3}));
  EXPECT_EQ(LimitTimeDigits(59 * 40 + 39), (D{0, 0, 0, 0, 5, 9}));
  EXPECT_EQ(LimitTimeDigits(12 * 3600 * 40), (D{1, 2, 0, 0, 0, 0}));
}

// Draws the clock for four remaining times and checks digits, colour and position. The board is
// expected even in the dark part of the blink; the digits alone go out.
TEST_F(TextDisplaysTest, TheRemainingTimeIsWhiteThenYellowThenABlinkingRed) {
  DungeonDirectionPortFake direction;
  RecordingSprite digits(10, 14, 20);
  RecordingSprite board(1, 130, 40);
  // The stage takes over the sprites, but their draws are still recorded in digits and board,
  // which is why the cases below can clear and read those lists.
  stage_->InDun().CwTimeSprite = std::move(digits.sprite);
  stage_->InDun().InDunLimitTimeSprite = std::move(board.sprite);
  const int32_t left = GetScreenWidth() - 130;
  struct Case {
    int32_t seconds;
    int32_t frame;
    std::vector<int> digits;
    uint32_t colour;
  };
  // 3723 seconds are 1 hour, 2 minutes and 3 seconds. The two 59-second cases differ just in the
  // frame counter: at 29 the digits are lit, at 30 they are gone. The dark case's colour of 0 is
  // never compared, since no digit is drawn.
  const Case cases[] = {
      {3723, 0, {0, 1, 0, 2, 0, 3}, 0xFFFFFFFFu},
      {300, 0, {0, 0, 0, 5, 0, 0}, 0xFFFFFF00u},
      {59, 29, {0, 0, 0, 0, 5, 9}, 0xFFFF0000u},
      {59, 30, {}, 0},  // the blink's dark part
  };
  for (const Case& c : cases) {
    digits.calls.clear();
    board.calls.clear();
    UpdateFrameCounter = c.frame;
    stage_->InDun().InDunLimitTimer = c.seconds * 40;
    stage_->InDun().InDunResultTimer = 0;
    DrawInDunDisplay(*stage_);
    ASSERT_EQ(board.calls.size(), 1u);
    EXPECT_EQ(board.calls[0].x, left);
    EXPECT_EQ(board.calls[0].y, 184);
    EXPECT_EQ(digits.Frames(), c.digits) << c.seconds;
    std::vector<int32_t> xs;
    for (const ImageDrawCall& d : digits.calls) {
      EXPECT_EQ(d.colour, c.colour) << c.seconds;
      EXPECT_EQ(d.y, 209);
      xs.push_back(d.x - left);
    }
    if (!c.digits.empty()) {
      // Offsets from the board's left edge. The digits of a pair are 14 apart, their own width,
      // and the wider gaps separate hours, minutes and seconds.
      EXPECT_EQ(xs, (std::vector<int32_t>{12, 26, 53, 67, 93, 107}));
    }
  }
  // While a result picture shows the time waits.
  digits.calls.clear();
  stage_->InDun().InDunResultTimer = 10;
  DrawInDunDisplay(*stage_);
  EXPECT_TRUE(digits.calls.empty());
  // The counter is global and drives the blink, so it is put back for the tests that follow.
  UpdateFrameCounter = 0;
}

// While the text timer runs, a missing entry stops the whole dungeon display, including the clock
// and the direction screens. The later steps change one condition at a time to show what hides the
// direction screens.
TEST_F(TextDisplaysTest, ATimingTextWithoutItsEntryDrawsNothingOfTheDungeonDisplay) {
  DungeonDirectionPortFake direction;
  RecordingSprite digits(10, 14, 20);
  RecordingSprite board(1, 130, 40);
  stage_->InDun().CwTimeSprite = std::move(digits.sprite);
  stage_->InDun().InDunLimitTimeSprite = std::move(board.sprite);
  stage_->InDun().InDunLimitTimer = 4000;
  stage_->InDun().InDunResultTimer = 0;
  stage_->InDun().InDunTextTimer = 100;
  stage_->InDun().InDunEntryId = 8;  // no such entry
  DrawInDunDisplay(*stage_);
  EXPECT_TRUE(board.calls.empty());
  EXPECT_TRUE(digits.calls.empty());
  EXPECT_TRUE(direction.calls.empty());

  // Once the text is over the time and the direction screens draw again.
  stage_->InDun().InDunTextTimer = 0;
  DrawInDunDisplay(*stage_);
  EXPECT_EQ(board.calls.size(), 1u);
  EXPECT_EQ(direction.calls, (std::vector<std::string>{"draw"}));

  // An entry's display stays hidden on the maps that hide it; the suppressing byte and theme
  // 105 keep only the direction screens from drawing.
  direction.calls.clear();
  GetStageState().CurrentTheme = 77;
  DrawInDunDisplay(*stage_);
  EXPECT_TRUE(direction.calls.empty());
  GetStageState().CurrentTheme = 105;
  DrawInDunDisplay(*stage_);
  stage_->InDun().DirectionDrawSuppressed = 1;
  // Theme 10 is restored so that the byte alone can hold the drawing back. The check below covers
  // this draw and the one on theme 105, as the calls add up.
  GetStageState().CurrentTheme = 10;
  DrawInDunDisplay(*stage_);
  EXPECT_TRUE(direction.calls.empty());
}

// Style -1 puts the talk layout at the right edge and style 0 at the left. Positions follow from
// the recorded sizes: portrait 100 x 150, name 80 x 20, back 300 x 40.
TEST_F(TextDisplaysTest, TheNpcTextsTalkLayoutSitsRightMirroredOrLeft) {
  RecordingSprite portraits(21, 100, 150);
  RecordingSprite names(3, 80, 20);
  RecordingSprite backs(3, 300, 40);
  // Lent as raw pointers, unlike the dungeon sprites, so the three local sprites must live as long
  // as the stage draws with them.
  stage_->NpcText().NpcPortraitSprite = portraits.sprite.get();
  stage_->NpcText().NpcNameSprite = names.sprite.get();
  stage_->NpcText().NpcNameBackSprite = backs.sprite.get();
  const int32_t sw = GetScreenWidth(), sh = GetScreenHeight(), y0 = sh - 284;
  NpcTextEntry e = Npc(2, 3, 5, u"Talk", 2, 0);
  e.Style = -1;
  // The second value picks the portrait frame, here 4, and the fourth the name's back, here 2. The
  // last two are the map.
  e.Params = {-1, 4, 1, 2, 10, 20};
  stage_->NpcText().NpcTextEntries = {e};
  FindRecordByPair(*stage_, 3, 5, 2);
  DrawNpcText(*stage_);
  ASSERT_EQ(backs.calls.size(), 1u);
  EXPECT_EQ(backs.Frames(), (std::vector<int>{2}));
  EXPECT_EQ(backs.calls[0].x, sw - 300);
  EXPECT_EQ(backs.calls[0].y, y0);
  EXPECT_EQ(backs.calls[0].mirror, -1);
  ASSERT_EQ(names.calls.size(), 1u);
  // Counted from the right edge: the portrait's width of 100, the name's 80 and a gap of 12. On
  // the left the same gap gives 100 + 12.
  EXPECT_EQ(names.calls[0].x, sw - 12 - 80 - 100);
  EXPECT_EQ(names.calls[0].y, y0 + 6);
  ASSERT_EQ(portraits.calls.size(), 1u);
  EXPECT_EQ(portraits.Frames(), (std::vector<int>{4}));
  EXPECT_EQ(portraits.calls[0].x, sw - 100);
  EXPECT_EQ(portraits.calls[0].y, sh - 100 - 150);
  EXPECT_EQ(portraits.calls[0].mirror, -1);

  // Portrait 20 on the left is mirrored and translucent; the name plate follows the portrait.
  for (RecordingSprite* r : {&portraits, &names, &backs}) r->calls.clear();
  // Changes the running text directly instead of starting a row again, so nothing but the side and
  // the portrait differs from the first draw.
  stage_->NpcText().NpcTextStyle = 0;
  stage_->NpcText().NpcTextParams[1] = 20;
  DrawNpcText(*stage_);
  ASSERT_EQ(portraits.calls.size(), 1u);
  EXPECT_EQ(portraits.calls[0].x, 0);
  EXPECT_EQ(portraits.calls[0].mirror, -1);
  // The top byte is the alpha: 0xB4 is 180 of 255.
  EXPECT_EQ(portraits.calls[0].colour, 0xB4FFFFFFu);
  ASSERT_EQ(names.calls.size(), 1u);
  EXPECT_EQ(names.calls[0].x, 100 + 12);
  EXPECT_EQ(backs.calls[0].x, 0);

  // Nothing while the delay runs or on theme 77.
  for (RecordingSprite* r : {&portraits, &names, &backs}) r->calls.clear();
  stage_->NpcText().NpcTextDelay = 10;
  DrawNpcText(*stage_);
  // The delay is cleared first so that theme 77 is the one thing left to hide the second draw.
  stage_->NpcText().NpcTextDelay = 0;
  GetStageState().CurrentTheme = 77;
  DrawNpcText(*stage_);
  EXPECT_TRUE(portraits.calls.empty());
  EXPECT_TRUE(backs.calls.empty());
}

// Values 1 and 2 draw frames 0 and 1 of the result sprite, centred across the screen. Values 3 and
// 4 draw the shared fill sprite instead. In each case the picture's alpha becomes the top byte of
// the colour, so 0x80 gives 0x80FFFFFF, or 0x80000000 for black.
TEST_F(TextDisplaysTest, TheResultPictureShowsItsFrameOrFillsTheScreen) {
  RecordingSprite result(2, 200, 80);
  RecordingSprite white(1, 1, 1);
  stage_->InDun().InDunResultSprite = std::move(result.sprite);
  // The fill sprite is shared by the whole GUI and is replaced by a local one, so the old pointer
  // is kept and put back at the end.
  jSprite* const previous_fill = GetGuiServices().fillSprite;
  GetGuiServices().fillSprite = white.sprite.get();
  const int32_t sw = GetScreenWidth();
  struct Case {
    int32_t value;
    std::vector<int> frames;
    size_t fills;
    uint32_t colour;
  };
  const Case cases[] = {
      {1, {0}, 0, 0x80FFFFFFu},
      {2, {1}, 0, 0x80FFFFFFu},
      {3, {}, 1, 0x80FFFFFFu},  // a white flash
      {4, {}, 1, 0x80000000u},  // a black fade
  };
  for (const Case& c : cases) {
    result.calls.clear();
    white.calls.clear();
    stage_->InDun().InDunResultValue = c.value;
    stage_->InDun().InDunResultTimer = 60;
    stage_->InDun().InDunResultAlpha = 0x80;
    DrawInDunDisplay(*stage_);
    EXPECT_EQ(result.Frames(), c.frames) << c.value;
    ASSERT_EQ(white.calls.size(), c.fills) << c.value;
    const ImageDrawCall& call = c.fills != 0 ? white.calls[0] : result.calls[0];
    EXPECT_EQ(call.colour, c.colour) << c.value;
    if (c.fills == 0) {
      EXPECT_EQ(call.x, sw / 2 - 100);
      EXPECT_EQ(call.y, 200);
    }
  }
  // A faded-out picture draws nothing.
  result.calls.clear();
  stage_->InDun().InDunResultValue = 1;
  // The timer still stands at 60 from the loop, so it is the alpha of 0 that stops the drawing.
  stage_->InDun().InDunResultAlpha = 0;
  DrawInDunDisplay(*stage_);
  EXPECT_TRUE(result.calls.empty());
  GetGuiServices().fillSprite = previous_fill;
}

// Checks both sides of each limit. 360 * 40 = 14400 updates are still white and 14399 are yellow;
// 60 * 40 = 2400 are still yellow and 2399 are red. With one update left the time reads zero
// seconds, yet all six digits are drawn.
TEST_F(TextDisplaysTest, TheTimeTurnsYellowBelowSixMinutesAndRedBelowOne) {
  DungeonDirectionPortFake direction;
  RecordingSprite digits(10, 14, 20);
  RecordingSprite board(1, 130, 40);
  stage_->InDun().CwTimeSprite = std::move(digits.sprite);
  stage_->InDun().InDunLimitTimeSprite = std::move(board.sprite);
  stage_->InDun().InDunResultTimer = 0;
  // Keeps the blink in its lit part; otherwise the red cases could find no digits.
  UpdateFrameCounter = 0;
  const struct {
    int32_t timer;
    uint32_t colour;
  } cases[] = {{360 * 40, 0xFFFFFFFFu},
               {360 * 40 - 1, 0xFFFFFF00u},
               {60 * 40, 0xFFFFFF00u},
               {60 * 40 - 1, 0xFFFF0000u},
               {1, 0xFFFF0000u}};
  for (const auto& c : cases) {
    digits.calls.clear();
    stage_->InDun().InDunLimitTimer = c.timer;
    DrawInDunDisplay(*stage_);
    ASSERT_EQ(digits.calls.size(), 6u) << c.timer;
    EXPECT_EQ(digits.calls[0].colour, c.colour) << c.timer;
  }
}

}  // namespace
}  // namespace vaelmoor::test
