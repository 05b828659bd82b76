/*
 * Draws the skill board through recording sprites and checks which frames were drawn, in what
 * order and where. SetUp puts the sprites and a known board state into the global skills state,
 * each test changes a few fields, and the Draw helper runs one draw into an emptied list. Draws
 * then turns the recorded calls back into sprite and frame pairs, so an index such as d[3] is a
 * position in the drawing order. The plain board gives four draws, and a highlight or the
 * indicator adds a fifth. The last test goes through the stage's port instead of calling the draw
 * function directly.
 */
#include "skills/progress_board.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/screen_size.h"
#include "objects/game_object.h"
#include "resources/sprite.h"
#include "skills/skills_state.h"
#include "skills_test_fixture.h"
#include "stage/stage_skill_port.h"
#include "support/event_games_port_fake.h"
#include "support/sized_sprite.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// A board piece that counts its draws and keeps the view it was drawn with.
class BoardPiece final : public jObject {
 public:
  void Draw(const Rect& view, int32_t colour) override {
    ++draws;
    drawn_view = view;
    drawn_colour = colour;
  }
  int32_t draws = 0;
  Rect drawn_view;
  int32_t drawn_colour = 0;
};

// The board's background (frame 0 400 by 300, the highlight frames 10 by 10), markers (20 by 30,
// 16 by 24 and a 500-pixel track), the indicator (frames of 40 by 20) and a piece, all
// recording into one list; the board is corner (x0, y0) on the screen.
class ProgressBoardTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    ResetSkillsState();
    g_pProject->mapView = std::make_unique<jMapView>();
    // Index 0 is the background and the rest are highlights. Their different sizes matter, because
    // the bar and the centring are worked out from the frame size.
    std::vector<std::pair<int, int>> back_frames(24, {10, 10});
    back_frames[0] = {400, 300};
    back_ = FramesOfSize(back_frames, &calls_);
    markers_ = FramesOfSize({{20, 30}, {16, 24}, {500, 10}}, &calls_);
    indicator_ = FramesOfSize(std::vector<std::pair<int, int>>(4, {40, 20}), &calls_);
    SkillsState& s = GetSkillsState();
    // The state holds plain pointers while the fixture owns the sprites, so the members must
    // outlive every draw of the test.
    s.BoardBack = back_.get();
    s.BoardMarkers = markers_.get();
    s.BoardIndicator = indicator_.get();
    s.BoardState = 1;
    s.BoardProgress = 80;
    // -1 keeps the indicator off, which makes four draws the baseline the other tests count from.
    s.BoardIndicatorState = -1;
    half_w_ = GetScreenWidth() / 2;
    half_h_ = GetScreenHeight() / 2;
    x0_ = half_w_ - 200;
    y0_ = half_h_ - 150;
  }
  void TearDown() override {
    // The skills state is global. It is reset while the sprites it points to still exist, and
    // before the next test starts.
    ResetSkillsState();
    SkillsTest::TearDown();
  }

  // `call` points into calls_, so a Drawn is valid until the next Draw() clears that list.
  struct Drawn {
    const jSprite* sprite;
    int frame;
    const ImageDrawCall* call;
  };
  // Keeps the drawing order and drops calls that match none of the three sprites. A test that
  // swaps in another sprite has to look at calls_ itself.
  std::vector<Drawn> Draws() const {
    std::vector<Drawn> out;
    for (const ImageDrawCall& c : calls_) {
      for (const jSprite* s : {back_.get(), markers_.get(), indicator_.get()}) {
        const int frame = FrameOfCall(*s, c);
        if (frame >= 0) out.push_back({s, frame, &c});
      }
    }
    return out;
  }
  // The pixels of a frame of `width` that a clip edge of `percent` keeps.
  static int32_t KeptPixels(float percent, int32_t width) {
    return static_cast<int32_t>(percent / 100.0f * static_cast<float>(width));
  }
  void Draw() {
    calls_.clear();
    DrawProgressBoard(*stage_);
  }

  std::vector<ImageDrawCall> calls_;
  std::unique_ptr<jSprite> back_, markers_, indicator_;
  int32_t half_w_ = 0, half_h_ = 0, x0_ = 0, y0_ = 0;
};

TEST_F(ProgressBoardTest, TheBarAndBothMarkersStandAroundTheScreenCentre) {
  Draw();
  const std::vector<Drawn> d = Draws();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].sprite, back_.get());
  EXPECT_EQ(d[0].frame, 0);
  EXPECT_EQ(d[0].call->kind, "clipped");
  EXPECT_EQ(d[0].call->x, x0_);
  EXPECT_EQ(d[0].call->y, y0_ - 4);
  EXPECT_EQ(d[0].call->left, 0);
  EXPECT_EQ(d[0].call->top, 0);
  EXPECT_EQ(d[0].call->right, 100) << "80 of 400 pixels is 20 percent, and 5 more";
  EXPECT_EQ(d[0].call->bottom, 300);
  EXPECT_EQ(d[0].call->colour, 0xFFFFFFFFu);
  // The 500-pixel frame is centred, so its left edge is 250 left of the centre. It is used for its
  // width here: frame 2 is not among the four draws.
  const int32_t track = half_w_ - 250;
  EXPECT_EQ(d[1].frame, 0);
  EXPECT_EQ(d[1].call->x, track - 20 + 3);
  EXPECT_EQ(d[1].call->y, half_h_ - 15 - 9);
  for (const size_t i : {size_t{2}, size_t{3}}) {
    EXPECT_EQ(d[i].sprite, markers_.get());
    EXPECT_EQ(d[i].frame, 1) << "marker 1, drawn twice";
    // Progress 80 puts marker 1 80 pixels along the track, less a fixed 6.
    EXPECT_EQ(d[i].call->x, track + 80 - 6);
    EXPECT_EQ(d[i].call->y, half_h_ - 12 - 6);
  }
}

TEST_F(ProgressBoardTest, NothingIsDrawnWithoutMarkersBackgroundOrAWideBar) {
  SkillsState& s = GetSkillsState();
  s.BoardMarkers = nullptr;
  Draw();
  EXPECT_TRUE(calls_.empty()) << "no markers";
  s.BoardMarkers = markers_.get();
  s.BoardBack = nullptr;
  Draw();
  EXPECT_TRUE(calls_.empty()) << "no background";
  // This sprite records into calls_ too, so a draw of the flat bar would be noticed. Its width of
  // 0 leaves nothing to take a percentage of.
  auto flat = FramesOfSize({{0, 300}}, &calls_);
  s.BoardBack = flat.get();
  Draw();
  EXPECT_TRUE(calls_.empty()) << "a bar of no width";
}

TEST_F(ProgressBoardTest, TheClipEdgeStaysWithinTheFrame) {
  struct Row {
    int32_t progress;
    float percent;
  };
  // The edge is progress / 400 in percent plus 5, held to 0..100. 399 gives 104.75 and is cut to
  // 100, 0 still shows 5 percent (20 pixels), and -20 gives -5 + 5 = 0. The int32 limits must
  // clamp and not wrap round.
  for (const Row r : {Row{400, 100.0f}, Row{399, 100.0f}, Row{0, 5.0f}, Row{-20, 0.0f},
                      Row{-100000, 0.0f}, Row{INT_MAX, 100.0f}, Row{INT_MIN, 0.0f}}) {
    GetSkillsState().BoardProgress = r.progress;
    Draw();
    const std::vector<Drawn> d = Draws();
    ASSERT_FALSE(d.empty()) << r.progress;
    EXPECT_EQ(d[0].call->right, KeptPixels(r.percent, 400)) << r.progress;
  }
}

TEST_F(ProgressBoardTest, OnlyATableSquareInBoardStateTwoIsHighlighted) {
  SkillsState& s = GetSkillsState();
  struct Row {
    int32_t state;
    int32_t square;
    int frame;  // -1 none
    int32_t x, y;
  };
  // The offsets count from the board's corner. Squares 2 and 0 have no highlight even in state 2,
  // and square 65, which has one, shows nothing in state 1.
  for (const Row r : {Row{2, 65, 12, 94, 168}, Row{2, 1, 22, 383, 179}, Row{2, 2, -1, 0, 0},
                      Row{2, 0, -1, 0, 0}, Row{1, 65, -1, 0, 0}}) {
    s.BoardState = r.state;
    s.BoardSquare = r.square;
    Draw();
    const std::vector<Drawn> d = Draws();
    if (r.frame < 0) {
      EXPECT_EQ(d.size(), 4u) << r.state << " " << r.square;
      continue;
    }
    ASSERT_EQ(d.size(), 5u) << r.square;
    EXPECT_EQ(d[3].sprite, back_.get()) << "between the two draws of marker 1";
    EXPECT_EQ(d[3].frame, r.frame);
    EXPECT_EQ(d[3].call->x, x0_ + r.x);
    EXPECT_EQ(d[3].call->y, y0_ + r.y);
    EXPECT_EQ(d[4].frame, 1);
  }
}

TEST_F(ProgressBoardTest, TheIndicatorShowsItsThreeStatesCentredAndNothingElse) {
  SkillsState& s = GetSkillsState();
  // Runs one step past each end of the valid range 0..2. State 0 shows frame 1 and state 2 frame
  // 3, so frame 0 is not used.
  for (int32_t state = -1; state <= 3; ++state) {
    s.BoardIndicatorState = state;
    Draw();
    const std::vector<Drawn> d = Draws();
    if (state < 0 || state > 2) {
      EXPECT_EQ(d.size(), 4u) << "no indicator in state " << state;
      continue;
    }
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[4].sprite, indicator_.get());
    EXPECT_EQ(d[4].frame, state + 1);
    // Half of the 40 by 20 frame is taken off, which centres the indicator on (534, 10) from the
    // board's corner.
    EXPECT_EQ(d[4].call->x, x0_ + 534 - 20);
    EXPECT_EQ(d[4].call->y, y0_ + 10 - 10);
  }
  s.BoardIndicator = nullptr;
  // State 1 would be drawn if there were a sprite, so the missing sprite alone accounts for the
  // result.
  s.BoardIndicatorState = 1;
  Draw();
  EXPECT_EQ(Draws().size(), 4u) << "no indicator sprite";
}

TEST_F(ProgressBoardTest, ThePieceStandsWhereTheBoardGamePutsItOrIsNotDrawn) {
  EventGamesPortFake games;
  BoardPiece piece;
  GetSkillsState().BoardPiece = &piece;
  Draw();
  EXPECT_EQ(piece.draws, 0) << "no square position";
  EXPECT_EQ(piece.active, 0);
  EXPECT_EQ(piece.IsVisible(), 0);

  games.has_piece = true;
  // -1 means unset. One unset coordinate is enough to keep the piece hidden, even though the game
  // reports a piece.
  games.piece_x = -1;
  games.piece_y = 40;
  Draw();
  EXPECT_EQ(piece.draws, 0) << "one coordinate unset";

  games.piece_x = 30;
  Draw();
  EXPECT_EQ(piece.draws, 1);
  EXPECT_EQ(piece.active, 1);
  EXPECT_EQ(piece.IsVisible(), 1);
  EXPECT_DOUBLE_EQ(piece.GetX(), x0_ + 30);
  EXPECT_DOUBLE_EQ(piece.GetY(), y0_ + 40);
  EXPECT_EQ(piece.drawn_view.right, g_pProject->GetMapView()->GetViewRect()->right);
  // -1 has the same bits as the 0xFFFFFFFF the bar is drawn with.
  EXPECT_EQ(piece.drawn_colour, -1);
}

TEST_F(ProgressBoardTest, TheStagesDrawStepShowsTheBoardOnlyWhileItsStateIsSet) {
  GetSkillsState().BoardState = 0;
  // Cleared by hand because this test does not use the Draw() helper.
  calls_.clear();
  GetStageSkillPort().DrawProgressBoard();
  EXPECT_TRUE(calls_.empty());
  GetSkillsState().BoardState = 1;
  GetStageSkillPort().DrawProgressBoard();
  EXPECT_EQ(Draws().size(), 4u);
}

}  // namespace
}  // namespace vaelmoor::test
