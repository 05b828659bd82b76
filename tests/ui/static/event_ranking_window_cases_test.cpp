// The ranking and special windows' statics: quiz digits and rankings, summon digits, rank texts,
// the event integration bar and gauge and the special-stage inventory.
#include "ui/static/event_ranking_window_cases.h"

#include <string>

#include "field/event_windows_port.h"
#include "gui/event_league_ids.h"
#include "gui/kb_quiz_ids.h"
#include "gui/ranking_event_ids.h"
#include "gui/tutorial_window_ids.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "resources/resource_services.h"
#include "stage/my_stage.h"
#include "stage/my_stage_event_window.h"
#include "stage/my_stage_hud_data.h"
#include "stage/stage_state.h"
#include "static_test_fixture.h"
#include "support/event_windows_port_fake.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_drawing.h"
#include "world/object_creation.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Draws the controls of the quiz, ranking, event integration and special-stage windows and
// compares recorded sprite calls and queued texts with worked-out positions. Tests set figures in
// Ui().events, the stage state or the control's own text, draw, then read calls_ through DrawsOf
// or Digits, or the queue through Texts. Both records build up until cleared, so repeated cases
// clear them first. The default window stands at (100, 50) and At places controls at (20, 30),
// which gives the reference point (120, 80). Several globals are pointed at locals or members here
// and have to be reset once used.
class EventRankingWindowCasesTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    SetEventWindowsPort(&events_);
    window_ = &Dialog(kKbQuizAnswerDialog, 100, 50, 500, 400);
    MakeDigits(digits_, 20);
  }
  void TearDown() override {
    SetEventWindowsPort(nullptr);
    // The icon table holds plain pointers to sprites that belong to a test body, so its entries
    // must not carry over into the next test.
    GetResourcesState().item_icons.clear();
    StaticTest::TearDown();
  }
  // Builds n frames of 8 x 10 whose images log their draws to calls_. With 20 frames a sprite
  // holds two sets of digits, 0 to 9 and 10 to 19, so the frame number tells which set was used.
  void MakeDigits(jSprite& sprite, int n) {
    sprite.Clear();
    sprite.frameCount = n;
    sprite.frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      auto image = std::make_unique<RecordingSpriteImage>(&calls_, &releases_);
      image->width = image->displayWidth = 8;
      image->height = image->displayHeight = 10;
      sprite.frames[i].image = std::move(image);
    }
    sprite.imagesLoaded = 1;
  }
  EventWindowFigures& Figures() { return Ui().events; }
  CGUIStatic& At(uint32_t id, jSprite* sprite = nullptr, int32_t frame = 0) {
    CGUIStatic* s = window_->GetStatic(id);
    // The sprite counts only when the control is first built; a later call with the same id
    // changes the frame and keeps the old sprite.
    if (s == nullptr) s = &Static(*window_, id, 20, 30, sprite, frame);
    // A negative frame wraps to a large unsigned value, which the summon numbers read back as
    // signed.
    s->frameIndex = static_cast<uint32_t>(frame);
    return *s;
  }
  // The frames drawn and their offsets from the control's point (120, 80).
  std::vector<std::array<int32_t, 3>> Digits(const jSprite& sprite) {
    std::vector<std::array<int32_t, 3>> out;
    for (const auto& [frame, call] : DrawsOf(sprite))
      out.push_back({frame, call.x - 120, call.y - 80});
    return out;
  }
  // Supplies what the quiz timers need: the quiz object, the running flag and the digit sprite.
  // Timer A draws nothing before this call, and nothing again once the flag returns to 0.
  void RunQuiz() {
    events_.objects.insert(EventObject::kKbQuiz);
    Figures().KbQuizRunning = 1;
    Figures().KbQuizDigits = &digits_;
  }
  EventWindowsPortFake events_;
  CGUIDialog* window_ = nullptr;
  jSprite digits_;
};

using Frames = std::vector<std::array<int32_t, 3>>;

TEST_F(EventRankingWindowCasesTest, QuizTimerADrawsItsTwoSecondStyleDigitsUnlessBothAreZero) {
  CGUIStatic& timer = At(kKbQuizDigitsA);
  Figures().KbQuizTimerA = 1000;
  Draw(timer);
  EXPECT_TRUE(calls_.empty()) << "no quiz";
  RunQuiz();
  // The expected digits fit the value divided by 40 and cut to a whole number, shown in the second
  // digit set. 1000 gives 25, so frames 12 and 15; 305 gives 7, so frames 10 and 17 with a leading
  // zero; 39 gives 0 and draws nothing.
  struct Case {
    int32_t v;
    Frames frames;
  } cases[] = {
      {1000, {{12, 10, -14}, {15, 23, -14}}}, {305, {{10, 10, -14}, {17, 23, -14}}}, {39, {}}};
  for (const Case& c : cases) {
    Figures().KbQuizTimerA = c.v;
    calls_.clear();
    Draw(timer);
    EXPECT_EQ(Digits(digits_), c.frames) << c.v;
  }
  Figures().KbQuizRunning = 0;
  Figures().KbQuizTimerA = 1000;
  calls_.clear();
  Draw(timer);
  EXPECT_TRUE(calls_.empty()) << "not running";
}

TEST_F(EventRankingWindowCasesTest, QuizTimerBDrawsOneOrTwoDigits) {
  RunQuiz();
  CGUIStatic& timer = At(kKbQuizDigitsB);
  // Unlike timer A, the value is shown undivided, without a leading zero, and 0 is still drawn. A
  // second digit stands 7 pixels to the right: 42 is frame 4 at -4 and frame 2 at 3.
  struct Case {
    int32_t v;
    Frames frames;
  } cases[] = {{7, {{7, -4, -10}}}, {0, {{0, -4, -10}}}, {42, {{4, -4, -10}, {2, 3, -10}}}};
  for (const Case& c : cases) {
    Figures().KbQuizTimerB = c.v;
    calls_.clear();
    Draw(timer);
    EXPECT_EQ(Digits(digits_), c.frames) << c.v;
  }
}

TEST_F(EventRankingWindowCasesTest, SummonNumbersShowTheFrameIndexAsASignedNumber) {
  jSprite own;
  MakeDigits(own, 20);
  // Digits are drawn from the units leftwards, 7 pixels apart. Negative numbers use the second set
  // and sit 2 pixels higher: -23 draws frame 13 at 6, then frame 12 at -1, both at depth 5.
  struct Case {
    int32_t f;
    Frames frames;
  } cases[] = {{-7, {{17, 6, 5}}},
               {-23, {{13, 6, 5}, {12, -1, 5}}},
               {9, {{9, 6, 7}}},
               {0, {{0, 6, 7}}},
               {42, {{2, 6, 7}, {4, -1, 7}}}};
  for (const Case& c : cases) {
    CGUIStatic& number = At(800125, &own, c.f);
    calls_.clear();
    Draw(number);
    // Centred frames: the recorded point is the top-left, half the 8 x 10 frame before.
    Frames drawn;
    for (auto d : Digits(own)) drawn.push_back({d[0], d[1] + 4, d[2] + 5});
    EXPECT_EQ(drawn, c.frames) << c.f;
  }
  // A control without a sprite has no digits to draw and must be skipped quietly.
  CGUIStatic& bare = At(800130);
  calls_.clear();
  Draw(bare);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(EventRankingWindowCasesTest, RankingTextsDrawOnlyWhenNotEmpty) {
  for (uint32_t id : {71124u, 71126u, 71135u, 71140u}) {
    CGUIStatic& text = At(id);
    // Cleared at the start of each round, so after the loop the queue still holds the text of the
    // last id, 71140, for the checks below.
    ClearDrawn();
    Draw(text);
    EXPECT_TRUE(Texts().empty()) << id;
    text.SetTextNoResize(u"Ann");
    Draw(text);
    ASSERT_EQ(Texts().size(), 1u) << id;
  }
  const auto drawn = Texts();
  EXPECT_EQ(drawn[0].colour, 0xFFFFFF00u);
  // 71140: centred at (+110, +155).
  EXPECT_EQ(drawn[0].x + 12, 120 + 110);
  EXPECT_EQ(drawn[0].y, 80 + 155);
}

TEST_F(EventRankingWindowCasesTest, TheRankingFigureIsCommaGroupedAndHiddenAtZero) {
  CGUIStatic& figure = At(kRankingEventOwnScore);
  CGUIStatic& count = At(kRankingEventOwnPlace);
  // The two halves swap which control holds "0", so each is seen both drawn and hidden, and the
  // single string in the list shows that the other stayed out.
  figure.SetTextNoResize(u"1234567");
  count.SetTextNoResize(u"0");
  Draw(figure);
  Draw(count);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"1,234,567"}));
  ClearDrawn();
  figure.SetTextNoResize(u"0");
  count.SetTextNoResize(u"3");
  Draw(figure);
  Draw(count);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"3"}));
}

TEST_F(EventRankingWindowCasesTest, DungeonRankTextsAreCutTo21Characters) {
  CGUIStatic& rank = At(71086);
  rank.SetTextNoResize(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  Draw(rank);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 1u);
  // The 26 letters are cut after U, the 21st, with no mark added for the missing rest.
  EXPECT_EQ(drawn[0].text, "ABCDEFGHIJKLMNOPQRSTU");
  EXPECT_FLOAT_EQ(drawn[0].scale, 0.8f);
}

TEST_F(EventRankingWindowCasesTest, TheDonationBarAndThePointGaugeFollowTheirFigures) {
  jSprite& bar = SpriteSlot(1110);
  MakeSprite(bar, {{200, 18}}, &calls_, &releases_);
  CGUIDialog& integration = Dialog(kEventIntegrationDialogId, 10, 20, 600, 600);
  CGUIStatic& donate = Static(integration, kEventDonationCount, 5, 5, nullptr);
  integration.visible = 1;
  Static(integration, kEventDonationPicture, 161, 0, nullptr).visible = 1;
  MyStage donating;
  // The bar's width is the stage's frame work on the donation progress (0 to 300 over 550).
  struct BarCase {
    // Width is progress / 300 * 550, cut to a whole number: 150 gives 275, and 31.6 gives 57.9, so
    // 57. At 300 the bar is 550 wide, well beyond its 200-pixel frame, so the width is not limited
    // by the frame.
    float progress;
    int32_t width;
  } bar_cases[] = {{150.0f, 275}, {31.6f, 57}, {300.0f, 550}};
  StageState& stage_state = GetStageState();
  for (const BarCase& c : bar_cases) {
    stage_state.DonateStoneProgress = c.progress;
    // The width is worked out here and not while drawing, so a new progress value needs this call
    // before Draw.
    UpdateDonateStonePanel(donating);
    ClearDrawn();
    Draw(donate);
    const auto drawn = DrawsOf(bar);
    ASSERT_EQ(drawn.size(), 1u) << c.progress;
    EXPECT_EQ(drawn[0].second.x, 10 + 237);
    EXPECT_EQ(drawn[0].second.y, 20 + 480);
    EXPECT_EQ(drawn[0].second.right, c.width) << c.progress;
    EXPECT_EQ(drawn[0].second.bottom, 18);
  }
  // The progress is global state and would otherwise still be 300 for whatever runs next.
  ResetStageState();

  jSprite gaugeSprite;
  MakeSprite(gaugeSprite, {{120, 12}}, &calls_, &releases_);
  CGUIStatic& gauge = Static(integration, kEventTagGauge, 40, 50, &gaugeSprite);
  gauge.width = 120;
  gauge.height = 12;
  gauge.SetTextNoResize(u"5/10");
  MyStage stage;
  // The gauge takes its ratio from the global stage, which is a local object here, so the pointer
  // is cleared again right after the draw.
  g_pMyStage = &stage;
  stage.HudData().PointGaugeRatio = 0.5f;
  ClearDrawn();
  Draw(gauge);
  g_pMyStage = nullptr;
  auto draws = DrawsOf(gaugeSprite);
  ASSERT_EQ(draws.size(), 1u);
  // The ratio 0.5 of the 120-pixel frame.
  EXPECT_EQ(draws[0].second.right, 60);
  ASSERT_EQ(Texts().size(), 1u);
  // Centred on half the frame's width.
  EXPECT_EQ(Texts()[0].x + 16, 10 + 40 + 60);
  // Without a sprite only the caption is drawn, centred on the control's point.
  CGUIStatic& bare =
      Static(Dialog(kEventIntegrationDialogId, 0, 0, 600, 600), kEventTagGauge, 40, 50, nullptr);
  bare.SetTextNoResize(u"5/10");
  ClearDrawn();
  // The stage pointer is null by now, so this also shows that the caption does not depend on a
  // stage.
  Draw(bare);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].x + 16, 40);
  EXPECT_EQ(Texts()[0].y, 50 + 2);
}

TEST_F(EventRankingWindowCasesTest, TheSpecialStageShowsItsEquipmentByPositionAndItsAvatar) {
  jSprite icon;
  MakeSprite(icon, {{32, 32}}, &calls_, &releases_);
  GetResourcesState().item_icons[8010005].sprite = &icon;
  CGUIDialog& inventory = Dialog(kTutorialInventoryDialogId, 100, 50, 300, 400);
  CGUIStatic& slot = Static(inventory, kTutorialInventorySlot11Cell, 20, 30, nullptr);
  Draw(slot);
  EXPECT_TRUE(calls_.empty()) << "outside the special stage";
  // Setting this pointer is what marks the special stage as active for the cells; while it is null
  // they draw nothing.
  SpecialStageCharacterRecord character;
  Ui().events.SpecialStageCharacter = &character;
  Draw(slot);
  EXPECT_TRUE(calls_.empty()) << "empty position";
  // The index in equipment matches the number of the cell, so slot 11 reads entry 11 and the icon
  // is then looked up by the item's id.
  character.equipment[11].itemId = 8010005;
  Draw(slot);
  const auto draws = DrawsOf(icon);
  ASSERT_EQ(draws.size(), 1u);
  // The 32-pixel icon is centred 18 pixels into the cell, so its left edge is at 100 + 20 + 18 -
  // 16 = 122.
  EXPECT_EQ(draws[0].second.x, 100 + 20 + 18 - 16);
  EXPECT_EQ(draws[0].second.y, 50 + 30 + 18 - 16);
  calls_.clear();
  // Entry 11 is still filled, so an empty slot 1 shows that a cell does not pick up another
  // position's item.
  Draw(Static(inventory, kTutorialInventorySlot1Cell, 60, 30, nullptr));
  EXPECT_TRUE(calls_.empty()) << "position 1 is empty";

  CGUIStatic& avatar = Static(inventory, kTutorialInventoryFigure, 10, 20, nullptr);
  Draw(avatar);
  EXPECT_TRUE(calls_.empty()) << "no avatar";
  jProject project;
  jSprite body;
  auto motions = MakeUniformMotionSet(32);
  MakeSprite(body, {{40, 60}}, &calls_, &releases_);
  // The project is a local object published through a global: it is set before the player is
  // created and cleared after the draw, so that nothing later follows a dead pointer.
  g_pProject = &project;
  project.CreateMyPlayer(&body, motions.get(), 1001, 0, 0.0, 0.0, 1, 1, 1.0f);
  // A stand-alone look of the same body stands in for the stage's character.
  jObject_Player& figure = *Ui().avatars.PreviewAvatar;
  ApplyCreation(figure, MakeCreationValues(&body, motions.get(), 1001, 0, 0.0, 0.0, kDrawModeWorld,
                                           1, 1.0f, 1));
  figure.active = 1;
  character.avatar = &figure;
  Draw(avatar);
  g_pProject = nullptr;
  const auto drawn = DrawsOf(body);
  ASSERT_EQ(drawn.size(), 1u);
  // The control's point is (110, 70) and the figure is centred at +20, +85 from it. Half of the 40
  // x 60 body is taken off, which leaves (110, 125).
  EXPECT_EQ(drawn[0].second.x, 110 + 20 - 20);
  EXPECT_EQ(drawn[0].second.y, 70 + 85 - 30);
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// Where the own texts land, by row: the offset from the control's point and the alignment (left
// 0, centred 1, right 2). "AB" is 16 pixels wide.
TEST_F(EventRankingWindowCasesTest, OwnTextsLandAtTheirRowsOffsets) {
  struct Case {
    uint32_t id;
    int32_t dx, dy;
    int align;
  } cases[] = {{kKbQuizQuestionText, 10, -8, 0},
               {71128, 110, 10, 1},
               {71134, 10, 10, 0},
               {71704, 20, 2, 1},
               {71720, 20, 2, 1},
               {71908, 0, 0, 2},
               {800137, 0, 0, 1},
               {kEventComebackDate, 0, 0, 1},
               {kEventLevel, 0, 0, 1},
               {kYutNoriServerCount, 30, -3, 1},
               {kYutNoriStickCount, 30, -4, 1},
               {kYutNoriResultNumber, 80, -96, 1},
               {kYutNoriResultName, 100, -86, 1},
               {kRankingEventOwnPlace, -20, 0, 1}};
  for (const Case& c : cases) {
    CGUIStatic& s = At(c.id);
    s.width = 200;
    // The own place is handled as a number, so it gets digits; "12" is as wide as "AB", which
    // keeps the alignment sums below valid.
    s.SetTextNoResize(c.id == kRankingEventOwnPlace ? u"12" : u"AB");
    ClearDrawn();
    Draw(s);
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u) << c.id;
    // Turns the left edge back into the anchor by adding half of the 16 pixels when centred and
    // all of them when right-aligned. For 71128 the text starts at 222, and 222 + 8 = 230 is 120 +
    // 110; for 71908 it starts at 104, and 104 + 16 = 120.
    EXPECT_EQ(drawn[0].x + (c.align == 1 ? 8 : c.align == 2 ? 16 : 0), 120 + c.dx) << c.id;
    EXPECT_EQ(drawn[0].y, 80 + c.dy) << c.id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
