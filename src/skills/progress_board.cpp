/*
 * Draws the event board centred on the screen from the board fields of SkillsState. Positions
 * derive from the size of background frame 0 and the middle of the screen, and the pieces are
 * drawn back to front: clipped background, markers, square highlight, indicator, player piece. The
 * draw order therefore decides what covers what. The board state is only read here; the piece
 * object is the one thing whose fields are changed.
 */
#include "skills/progress_board.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/screen_size.h"
#include "objects/game_object.h"
#include "resources/sprite.h"
#include "skills/event_games_port.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kNoTint = 0xFFFFFFFFu;

// The background frame that highlights a square, at its offset from the board's corner.
struct SquareHighlight {
  int32_t square;
  int32_t frame;
  int32_t x;
  int32_t y;
};

constexpr SquareHighlight kHighlights[] = {
    {1, 22, 383, 179}, {7, 14, 342, 154},  {12, 19, 278, 117}, {20, 13, 307, 230},
    {22, 8, 229, 131}, {24, 6, 242, 57},   {27, 23, 485, 197}, {37, 5, 184, 100},
    {42, 9, 414, 363}, {45, 17, 274, 364}, {51, 21, 214, 306}, {52, 20, 18, 329},
    {57, 11, 19, 170}, {65, 12, 94, 168},
};

struct FrameSize {
  int32_t w = 0;
  int32_t h = 0;
};

// A missing frame or one without a rectangle yields 0 by 0, which the caller uses to give up on
// the board.
FrameSize SizeOf(jSprite& sprite, int32_t index) {
  jSpriteFrame* frame = sprite.Frame(index);
  SpriteRect box;
  if (frame == nullptr || !frame->GetRect(&box)) return {};
  return {box.right - box.left, box.bottom - box.top};
}

// Percent of the frame the bar shows: the progress share plus 5, kept within 0..100.
float ClipEdge(int32_t progress, int32_t width) {
  // Width 400 and progress 100 give 25, plus 5 makes 30 percent. The width must not be 0, which
  // DrawProgressBoard rules out before calling.
  const double edge = std::trunc(100.0 / width * progress) + 5.0;
  return static_cast<float>(std::clamp(edge, 0.0, 100.0));
}

void DrawPiece(jObject& piece, int32_t x0, int32_t y0) {
  // Starting at -1 makes coordinates the port does not fill in count as no piece to draw.
  int32_t dx = -1;
  int32_t dy = -1;
  GetEventGamesPort().GetBoardPiecePos(&dx, &dy);
  if (dx == -1 || dy == -1) return;
  jMapView* view = g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
  const Rect* camera = view != nullptr ? view->GetViewRect() : nullptr;
  if (camera == nullptr) return;
  piece.active = 1;
  piece.SetVisible(1);
  piece.SetPos(x0 + dx, y0 + dy);
  piece.Draw(*camera, -1);
}

}  // namespace

void DrawProgressBoard(MyStage& /*stage*/) {
  const SkillsState& s = GetSkillsState();
  if (s.BoardMarkers == nullptr || s.BoardBack == nullptr) return;
  jSprite& back = *s.BoardBack;
  jSprite& markers = *s.BoardMarkers;
  const FrameSize board = SizeOf(back, 0);
  // A bar of no width has no share to clip to.
  if (board.w <= 0) return;
  const int32_t half_w = GetScreenWidth() / 2;
  const int32_t half_h = GetScreenHeight() / 2;
  const int32_t x0 = half_w - board.w / 2;
  const int32_t y0 = half_h - board.h / 2;

  back.DrawFrameClipped(0, x0, y0 - 4, 0.0f, 0.0f, ClipEdge(s.BoardProgress, board.w), 100.0f,
                        kNoTint);
  const FrameSize m0 = SizeOf(markers, 0);
  const FrameSize m1 = SizeOf(markers, 1);
  const int32_t track = half_w - SizeOf(markers, 2).w / 2;
  markers.DrawFrame(0, track - m0.w + 3, half_h - m0.h / 2 - 9);
  // The progress comes from the server: a far value puts the marker off screen, never overflows.
  const int32_t m1_x = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{track} + s.BoardProgress - 6, INT32_MIN, INT32_MAX));
  const int32_t m1_y = half_h - m1.h / 2 - 6;
  markers.DrawFrame(1, m1_x, m1_y);
  if (s.BoardState == 2) {
    // A square missing from the table simply gets no highlight.
    for (const SquareHighlight& h : kHighlights)
      if (h.square == s.BoardSquare) back.DrawFrame(h.frame, x0 + h.x, y0 + h.y);
  }
  // Drawn a second time so that the marker lies on top of a highlight.
  markers.DrawFrame(1, m1_x, m1_y);
  // States 0 to 2 select frames 1 to 3; any other state hides the indicator.
  if (s.BoardIndicator != nullptr && s.BoardIndicatorState >= 0 && s.BoardIndicatorState <= 2)
    s.BoardIndicator->DrawFrameCentered(s.BoardIndicatorState + 1, x0 + 534, y0 + 10);
  if (s.BoardPiece != nullptr) DrawPiece(*s.BoardPiece, x0, y0);
}

}  // namespace vaelmoor
