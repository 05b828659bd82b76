// The omok window's board, timer and figure draw the game's record; without a record they wait.
#include "ui/static/omok_window_cases.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "../../support/omok_game_port_fake.h"
#include "core/app_globals.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "stage/stage_state.h"
#include "static_test_fixture.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Draws the omok window's board, turn timer, figure and opponent portrait and compares the
// recorded image calls with the expected frames, places and colours. The base fixture supplies a
// fake game port, the controls and sprites that log their draws into calls_; a test sets game
// fields, the frame counter or the mouse and then draws a control. The portrait fixture adds a
// second player with small sprites on its layers, so the stacking order can be read from the log.
// The log grows until ClearDrawn, so counting the draws of a later picture needs it cleared first.
class OmokWindowCasesTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    // One ten-frame shape serves both uses: the stones need frames 0 to 3, and for the digits the
    // frame number is the value shown.
    for (jSprite* s : {&stones1_, &stones2_, &digits_, &timerFrame_, &figure_})
      MakeSprite(
          *s,
          {{20, 20}, {20, 20}, {20, 20}, {20, 20}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
          &calls_, &releases_);
    MakeSprite(body_, {{10, 10}}, &calls_, &releases_);
    g_pProject = &project_;
    project_.CreateMyPlayer(&body_, &motions_, 1, 0, 100.0, 100.0, 1, 1, 1.0f);
    // Seat 0 goes with colour 1, so the local player is to move while activeColour is 1.
    project_.GetMyPlayer()->m_omokSeatB = 0;
    game_.board = true;
    game_.hasWindow = true;
    game_.activeColour = 1;
    game_.window.stones1 = &stones1_;
    game_.window.stones2 = &stones2_;
    game_.window.digitSprite = &digits_;
    game_.window.timerFrameSprite = &timerFrame_;
    game_.window.figureDigitSprite = &figure_;
    CGUIDialog& window = Dialog(kOmokDialogId, 100, 50, 700, 500);
    board_ = &Static(window, kOmokBoard, 10, 20, nullptr);
    timer_ = &Static(window, kOmokTurnTimer, 400, 10, nullptr);
    figureControl_ = &Static(window, kOmokStatus, 0, 0, nullptr);
    // The counter is global and picks the blink phase, so it starts from a known value and is put
    // back in TearDown.
    UpdateFrameCounter = 0;
  }
  void TearDown() override {
    UpdateFrameCounter = 0;
    g_pProject = nullptr;
    StaticTest::TearDown();
  }
  // The board's origin P.
  static constexpr int32_t kPx = 110;
  static constexpr int32_t kPy = 70;

  std::vector<std::pair<int, ImageDrawCall>> Previews() const {
    std::vector<std::pair<int, ImageDrawCall>> out;
    // A preview stone is told from a placed one by its half-transparent white; only the sprite of
    // colour 1 is searched.
    for (const auto& d : DrawsOf(stones1_))
      if (d.second.colour == 0x7FFFFFFFu) out.push_back(d);
    return out;
  }

  OmokGamePortFake game_;
  jProject project_;
  jSprite stones1_, stones2_, digits_, timerFrame_, figure_, body_;
  jMotionSet motions_;
  CGUIStatic* board_ = nullptr;
  CGUIStatic* timer_ = nullptr;
  CGUIStatic* figureControl_ = nullptr;
};

TEST_F(OmokWindowCasesTest, ThePreviewFollowsTheMouseInsideTheBoardOnTheOwnTurnOnly) {
  // 397 / 21 is 18, so the preview snaps to the cell at (110 + 378, 70 + 378) = (488, 448) instead
  // of sitting under the mouse.
  NoteMousePosition(kPx + 397, kPy + 397);
  Draw(*board_);
  auto previews = Previews();
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0].second.x, kPx + 21 * 18);
  EXPECT_EQ(previews[0].second.y, kPy + 21 * 18);

  // 398 is the first pixel outside on either axis, and -1 must not be rounded into column 0.
  for (auto [x, y] : {std::pair{398, 10}, std::pair{10, 398}, std::pair{-1, 10}}) {
    ClearDrawn();
    NoteMousePosition(kPx + x, kPy + y);
    Draw(*board_);
    EXPECT_TRUE(Previews().empty()) << x << ", " << y;
  }

  // Colour 2 belongs to seat 1: not the local player's stone.
  game_.activeColour = 2;
  ClearDrawn();
  // The mouse is well inside the board here, so the turn alone keeps the preview away. The second
  // sprite is checked too, in case the preview took the active colour.
  NoteMousePosition(kPx + 5, kPy + 5);
  Draw(*board_);
  EXPECT_TRUE(Previews().empty());
  EXPECT_TRUE(DrawsOf(stones2_).empty());
}

TEST_F(OmokWindowCasesTest, AFullBoardBlinksFrameTwoAndTheLastStoneBlinksWhileMuchTimeIsLeft) {
  game_.full = true;
  game_.cells[0] = 1;
  // Cells are stored row by row: 19 * 2 + 3 = 41 is drawn at P + (3 * 21, 2 * 21) = P + (63, 42).
  game_.cells[19 * 2 + 3] = 2;  // column 3, row 2
  game_.window.lastMoveColumn = 3;
  game_.window.lastMoveRow = 2;
  game_.window.moveTimer = 1000;
  // Off the board, since a preview stone would add a second draw to stones1_ and upset the counts.
  NoteMousePosition(0, 0);
  struct Case {
    int32_t tick;
    uint32_t timer;
    int frame;
    bool lastShown;
  };
  // Counter 5 gives frame 0 and 25 gives frame 2. The last stone is left out only when the later
  // phase meets a timer above 1000: at 1000 it is drawn, at 1001 it is not. The stone in cell 0 is
  // not the last move and stays in all four cases.
  for (const Case& c : {Case{5, 1000, 0, true}, Case{25, 1000, 2, true}, Case{25, 1001, 2, false},
                        Case{5, 1001, 0, true}}) {
    UpdateFrameCounter = c.tick;
    game_.window.moveTimer = c.timer;
    ClearDrawn();
    Draw(*board_);
    auto ones = DrawsOf(stones1_);
    ASSERT_EQ(ones.size(), 1u) << c.tick;
    EXPECT_EQ(ones[0].first, c.frame) << c.tick;
    EXPECT_EQ(ones[0].second.x, kPx);
    auto twos = DrawsOf(stones2_);
    ASSERT_EQ(twos.size(), c.lastShown ? 1u : 0u) << c.tick << " " << c.timer;
    if (c.lastShown) {
      EXPECT_EQ(twos[0].first, c.frame);
      EXPECT_EQ(twos[0].second.x, kPx + 63);
      EXPECT_EQ(twos[0].second.y, kPy + 42);
    }
  }

  // A winner's stones use the result frames.
  game_.full = false;
  game_.winner = 2;
  // With colour 2 as the winner its stones take frame 1 and the loser's frame 3.
  UpdateFrameCounter = 30;
  game_.window.moveTimer = 0;
  ClearDrawn();
  Draw(*board_);
  EXPECT_EQ(DrawsOf(stones1_).at(0).first, 3);
  EXPECT_EQ(DrawsOf(stones2_).at(0).first, 1);
}

TEST_F(OmokWindowCasesTest, TheBoardWaitsForTheGamesRecord) {
  game_.cells[0] = 1;
  game_.hasWindow = false;
  Draw(*board_);
  Draw(*timer_);
  Draw(*figureControl_);
  // The sprites share one log, so an empty log covers the board, the timer and the figure
  // together.
  EXPECT_TRUE(calls_.empty());
  game_.hasWindow = true;
  Draw(*board_);
  EXPECT_EQ(DrawsOf(stones1_).size(), 1u);
}

TEST_F(OmokWindowCasesTest, TheMoveTimerShowsSecondsAndHundredthsWhiteOnTheOwnMove) {
  game_.window.running = 1;
  // At 40 ticks a second 2345 is 58.625 seconds, shown as 58 and 62: the last fraction is cut off,
  // not rounded up.
  game_.window.moveTimer = 2345;
  Draw(*timer_);
  auto digits = DrawsOf(digits_);
  ASSERT_EQ(digits.size(), 4u);
  const int expected[] = {5, 8, 6, 2};
  // The digits of a pair are 16 pixels apart, and the gap of 23 separates the seconds from the
  // hundredths. The control itself starts at 100 + 400 = 500.
  const int32_t xs[] = {0, 16, 39, 55};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(digits[i].first, expected[i]);
    EXPECT_EQ(digits[i].second.x, 500 + xs[i]);
    EXPECT_EQ(digits[i].second.colour, 0xFFFFFFFFu);
  }

  // The opponent's move: red, and nothing at 0.
  game_.activeColour = 2;
  ClearDrawn();
  Draw(*timer_);
  ASSERT_EQ(DrawsOf(digits_).size(), 4u);
  EXPECT_EQ(DrawsOf(digits_)[0].second.colour, 0xFFFA0000u);
  game_.window.moveTimer = 0;
  ClearDrawn();
  Draw(*timer_);
  EXPECT_TRUE(DrawsOf(digits_).empty());

  game_.window.running = 0;
  game_.activeColour = 1;
  ClearDrawn();
  Draw(*timer_);
  EXPECT_TRUE(DrawsOf(digits_).empty()) << "no game running";
}

TEST_F(OmokWindowCasesTest, TheFigureDrawsTwoDigitsWithTheLeadingZero) {
  game_.window.figure = 7;
  Draw(*figureControl_);
  auto digits = DrawsOf(figure_);
  ASSERT_EQ(digits.size(), 2u);
  EXPECT_EQ(digits[0].first, 0);
  EXPECT_EQ(digits[0].second.x, 100 + 348);
  EXPECT_EQ(digits[1].first, 7);
  EXPECT_EQ(digits[1].second.x, 100 + 359);
  EXPECT_EQ(digits[1].second.y, 50 + 14);

  // Zero leaves the control empty; it is not drawn as 00.
  game_.window.figure = 0;
  ClearDrawn();
  Draw(*figureControl_);
  EXPECT_TRUE(DrawsOf(figure_).empty());
}

// The opponent's portrait is built from its layers' still first frames around P + (59, 104).
class OmokPortraitTest : public OmokWindowCasesTest {
 protected:
  using L = jObject_Player::LayerIndex;
  // Owns what a layer merely points to. std::map does not move its entries when others are added,
  // so the addresses handed to the layers stay valid.
  struct Piece {
    jSprite sprite;
    std::unique_ptr<jMotionSet> motions;
  };
  void SetUp() override {
    OmokWindowCasesTest::SetUp();
    MakeSprite(opponentBody_, {{20, 40}}, &calls_, &releases_);
    opponentMotions_ = MakeMotionSet({{u"stand", {Frame(5, 0, 3, -7)}}});
    opponent_ = project_.CreatePlayer(&opponentBody_, opponentMotions_.get(), 1001, 0, 300.0, 300.0,
                                      1, 1, 1.0f);
    ASSERT_NE(opponent_, nullptr);
    // The portrait finds its player by this id, which must equal OmokOpponentId.
    opponent_->serverId = 42;
    GetStageState().OmokOpponentId = 42;
    // The layers that stand back for others are filled as well, so their absence from the drawn
    // list comes from the portrait's choice and not from missing sprites.
    for (L index : {L::kDressLayer, L::kDress2Layer, L::kEyeLayer, L::kFaceLayer, L::kFace2Layer,
                    L::kHairLayer, L::kMantleLayer, L::kWeaponLayer, L::kHairAccessoryLayer,
                    L::kWeaponAccLayer, L::kTransformLayer})
      Give(index);
    portrait_ = &Static(*board_->dialog, kOmokSecondAvatar, 500, 200, nullptr);
  }
  void TearDown() override {
    // The layers point into pieces_, which is destroyed before the base fixture's project and its
    // players, so they are detached here. If SetUp stopped because no opponent was created,
    // pieces_ is empty and opponent_ is not touched.
    for (auto& [index, piece] : pieces_) opponent_->Layer(index).Reset();
    GetStageState().OmokOpponentId = -1;
    OmokWindowCasesTest::TearDown();
  }
  // A layer whose frames 0 and 1 are 10 x 6 and whose record 0 has its anchors A (2, 4),
  // B (frame 1 at 6, 8) and C (frame 1 at -2, -4).
  void Give(L index, int16_t pass = 0) {
    // A second call for the same layer refills its entry, which lets a test give a layer another
    // kind later on.
    Piece& piece = pieces_[index];
    MakeSprite(piece.sprite, {{10, 6}, {10, 6}}, &calls_, &releases_);
    piece.motions = MakeMotionSet({{u"stand", {Frame(5, 0, 2, 4)}}});
    MotionFrame& record = piece.motions->motions[0].frames[0];
    // Each layer gets the anchors B and C, yet the portrait uses them for the hair alone; the
    // others show just A.
    record.frame1 = 1;
    record.x1 = 6;
    record.y1 = 8;
    record.frame2 = 1;
    record.x2 = -2;
    record.y2 = -4;
    record.pass0 = pass;
    opponent_->Layer(index).sprite = &piece.sprite;
    opponent_->Layer(index).motionSet = piece.motions.get();
  }
  // The drawn pieces in order, by layer (the body as -1), with their frame and place.
  std::vector<std::tuple<int, int, int32_t, int32_t>> Drawn() const {
    std::vector<std::tuple<int, int, int32_t, int32_t>> out;
    for (const ImageDrawCall& c : calls_) {
      // FrameIn gives a negative number for a call that is not one of the sprite's frames, so
      // draws by other sprites are passed over.
      if (int f = FrameIn(opponentBody_, c); f >= 0) out.emplace_back(-1, f, c.x, c.y);
      for (const auto& [index, piece] : pieces_)
        if (int f = FrameIn(piece.sprite, c); f >= 0) out.emplace_back(index, f, c.x, c.y);
    }
    return out;
  }
  // P + (59, 104) with the anchor less half the 10 x 6 frame.
  static std::tuple<int, int, int32_t, int32_t> At(int layer, int frame, int32_t ax, int32_t ay) {
    // For anchor A this is (659 + 2 - 5, 354 + 4 - 3) = (656, 355).
    return {layer, frame, 100 + 500 + 59 + ax - 5, 50 + 200 + 104 + ay - 3};
  }

  jSprite opponentBody_;
  std::unique_ptr<jMotionSet> opponentMotions_;
  jObject_Player* opponent_ = nullptr;
  std::map<L, Piece> pieces_;
  CGUIStatic* portrait_ = nullptr;
};

TEST_F(OmokPortraitTest, TheLayersStackInTheirDepthOrderAroundTheBasePoint) {
  Draw(*portrait_);
  // The body's 20 x 40 frame at its anchor (3, -7); the dress and the weapon stand back for the
  // second dress and the weapon accessory.
  const std::tuple<int, int, int32_t, int32_t> body{-1, 0, 100 + 500 + 59 + 3 - 10,
                                                    50 + 200 + 104 - 7 - 20};
  // The hair appears three times: its piece at C behind the body, then those at A and B in front
  // of the face. The body lands at (652, 327).
  const std::vector<std::tuple<int, int, int32_t, int32_t>> expected = {
      At(L::kMantleLayer, 0, 2, 4),
      At(L::kHairLayer, 1, -2, -4),
      body,
      At(L::kEyeLayer, 0, 2, 4),
      At(L::kFace2Layer, 0, 2, 4),
      At(L::kFaceLayer, 0, 2, 4),
      At(L::kHairLayer, 0, 2, 4),
      At(L::kHairLayer, 1, 6, 8),
      At(L::kHairAccessoryLayer, 0, 2, 4),
      At(L::kDress2Layer, 0, 2, 4),
      At(L::kWeaponAccLayer, 0, 2, 4)};
  EXPECT_EQ(Drawn(), expected);
  // Without the second dress and the weapon accessory their stand-ins are drawn; a face piece
  // of kind 7 is drawn again over the dress.
  opponent_->Layer(L::kDress2Layer).Reset();
  opponent_->Layer(L::kWeaponAccLayer).Reset();
  Give(L::kFace2Layer, 7);
  ClearDrawn();
  Draw(*portrait_);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 12u);
  EXPECT_EQ(drawn[8], At(L::kHairAccessoryLayer, 0, 2, 4));
  EXPECT_EQ(drawn[9], At(L::kDressLayer, 0, 2, 4));
  EXPECT_EQ(drawn[10], At(L::kFace2Layer, 0, 2, 4));
  EXPECT_EQ(drawn[11], At(L::kWeaponLayer, 0, 2, 4));
}

TEST_F(OmokPortraitTest, ATransformedOpponentShowsItsBodyAndFormAndAnAbsentOneNothing) {
  // The other layers still have their sprites, so the ride mode alone hides them.
  opponent_->m_rideMode = 3;
  Draw(*portrait_);
  EXPECT_EQ(Drawn(), (std::vector<std::tuple<int, int, int32_t, int32_t>>{
                         {-1, 0, 100 + 500 + 59 + 3 - 10, 50 + 200 + 104 - 7 - 20},
                         At(L::kTransformLayer, 0, 2, 4)}));
  opponent_->m_rideMode = 0;
  // A layer with a sprite but no motion table ends the portrait there.
  opponent_->Layer(L::kEyeLayer).motionSet = nullptr;
  // The eyes come right after the body in the stacking order, so what lies behind them has been
  // drawn already and nothing follows.
  ClearDrawn();
  Draw(*portrait_);
  EXPECT_EQ(Drawn().size(), 3u) << "the mantle, the hair's back piece and the body";
  // -1 stands for no opponent, and 43 is an id no player has. The body would still be drawn for
  // 42, so an empty list shows that the lookup failed.
  for (int32_t id : {-1, 43}) {
    GetStageState().OmokOpponentId = id;
    ClearDrawn();
    Draw(*portrait_);
    EXPECT_TRUE(Drawn().empty()) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
