/*
 * Draws the block game over the stage: backdrop, visible windows, countdown, moving, dying and
 * falling units, walls, trick marks, result pictures and tooltips. Draw is the entry point: it
 * synchronises the shared picture, renders the windows, then chooses by GameState what goes over
 * them. While two players play, each record's BoardState picks one of the board methods, which
 * find their origin through BoardStatic and KeeperControlAt. Almost everything here only reads
 * timers and records, but DrawTrickEffects also counts the guard mark's timer down.
 */
#include <algorithm>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "features/minigame/minigame_fireworks.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/qwkeeper/qwkeeper_windows.h"
#include "gui/gui_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "ui/static/keeper_window_cases.h"
#include "ui/static/static_drawing.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kKeeperWhite = 0xFFFFFFFFu;
// The font slots of every tooltip's title and of its lines.
constexpr int kTooltipTitleFont = 5;
constexpr int kTooltipTextFont = 6;
// The cell sizes are the pixel steps between neighbouring cells; eight cells of 41 make the board
// span of 328.
constexpr int32_t kKeeperCell2P = 31;
constexpr int32_t kKeeperCell1P = 41;
constexpr int32_t kKeeperBoardSpan = 328;

struct KeeperPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Controls are placed relative to their window. Without the control the window's own corner
// serves, so callers can pass a lookup result unchecked.
KeeperPoint KeeperControlAt(const CGUIDialog& window, const CGUIControl* c) {
  if (c == nullptr) return {window.x, window.y};
  return {window.x + c->x, window.y + c->y};
}

// A handle can be null: LoadSprites leaves out empty file names and Reset releases every sprite.
// These helpers then draw nothing.
void KeeperFrame(jSprite* s, int32_t frame, int32_t x, int32_t y) {
  if (s != nullptr) s->DrawFrame(frame, x, y);
}

void KeeperFrameEx(jSprite* s, int32_t frame, int32_t x, int32_t y, float scale, uint32_t colour) {
  if (s != nullptr) s->DrawFrameEx(frame, x, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

void KeeperFrameEx2(jSprite* s, int32_t frame, int32_t x, int32_t y, float scale, uint32_t colour) {
  if (s != nullptr) s->DrawFrameEx2(frame, x, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

void KeeperCentred(jSprite* s, int32_t frame, int32_t x, int32_t y) {
  if (s != nullptr) s->DrawFrameCentered(frame, x, y);
}

// Units 1 to 14 are drawn as frames 0 to 13. The test must come before each v - 1, as it keeps 0
// and kEmpty (255) from being used as frame numbers.
bool KeeperUnit(int32_t v) {
  return v >= 1 && v <= 14;
}

// The scene's particles of the game's kinds, from their layer 1.
void DrawKeeperSceneParticles() {
  if (SceneParticles == nullptr || g_pProject == nullptr || g_pProject->GetMapView() == nullptr)
    return;
  const Rect* view = g_pProject->GetMapView()->GetViewRect();
  for (int32_t kind : {1001, 1035, 1060})
    SceneParticles->DrawLayerTinted(view, 1, 255, 255, 255, kind);
}

// Units that fall in from above show only inside the board: a near-invisible quad writes depth 0
// over the board, and the units are drawn where the depth is equal. The quad's alpha of 1 still
// passes the alpha test, so it writes its depth.
void DrawClippedFall(jSprite* units, int32_t bx, int32_t by, int32_t cell, const uint8_t* board,
                     const QWKeeperFall* fall) {
  CRenderDevice* device = g_pRenderDevice;
  if (device == nullptr) return;
  // The quad and the units have to share this one depth, because the units are later accepted on
  // equality alone.
  SetQuadDepth(0.0f);
  device->SetZEnable(true);
  // The quad has to write its depth whatever the buffer already holds there.
  device->SetZFunc(CompareFunc::kAlways);
  FillRect(bx, by, kKeeperBoardSpan, kKeeperBoardSpan, 0x01FFFFFFu);
  device->SetZFunc(CompareFunc::kEqual);
  // All 16 rows are walked, since units of the refill rows 0-7 may already be passing into the
  // visible part.
  for (int32_t row = 15; row >= 0; --row) {
    for (int32_t c = 0; c < 8; ++c) {
      const QWKeeperFall& f = fall[row * 8 + c];
      const int32_t v = board[row * 8 + c];
      if (f.Remaining <= 0 || !KeeperUnit(v)) continue;
      // A unit keeps its old cell while it falls and slides down by the part of Distance already
      // covered. With cells of 31, a unit in row 7 with Distance 62 starts at by - 31, hidden
      // above the board; when Remaining is 31 it stands at by + 0, in the top visible row.
      KeeperFrame(units, v - 1, bx + c * cell, by + (row - 8) * cell + f.Distance - f.Remaining);
    }
  }
  // The device is left at depth 1, less-equal and no depth test. These are fixed values, not the
  // ones found on entry, and later drawing would be cut to the quad if the equality test stayed
  // on.
  device->SetZFunc(CompareFunc::kAlways);
  SetQuadDepth(1.0f);
  device->SetZFunc(CompareFunc::kLessEqual);
  device->SetZEnable(false);
}

// The two moving units; `aFirst` draws UnitA under UnitB.
void DrawKeeperMovers(jSprite* units, const QWKeeperPlayerRecord& p, int32_t bx, int32_t by,
                      int32_t cell, bool aFirst) {
  // Coordinates of -1 mean that no cell is chosen, which would put a unit one cell outside the
  // board.
  if (!QWKeeperGame::HasFirstCell(p) || !QWKeeperGame::HasSecondCell(p)) return;
  // One pair of offsets moves both units, added for the first cell and subtracted for the second,
  // so they cross. With X1 = 2, X2 = 3, cells of 31 and OffsetX = 10, they stand at bx + 72 and bx
  // + 83.
  const int32_t ax = bx + cell * p.X1 + p.OffsetX;
  const int32_t ay = by + cell * p.Y1 + p.OffsetY;
  const int32_t bxx = bx + cell * p.X2 - p.OffsetX;
  const int32_t byy = by + cell * p.Y2 - p.OffsetY;
  if (aFirst) {
    if (KeeperUnit(p.UnitA)) KeeperFrame(units, p.UnitA - 1, ax, ay);
    if (KeeperUnit(p.UnitB)) KeeperFrame(units, p.UnitB - 1, bxx, byy);
  } else {
    if (KeeperUnit(p.UnitB)) KeeperFrame(units, p.UnitB - 1, bxx, byy);
    if (KeeperUnit(p.UnitA)) KeeperFrame(units, p.UnitA - 1, ax, ay);
  }
}

}  // namespace

CGUIStatic* QWKeeperGame::BoardStatic(bool isRecordA) const {
  return TwoPlayerWindow.GetStatic(isRecordA ? kKeeperBoardA : kKeeperBoardB);
}

// The record holds both units and their offsets, so the board array is not needed. UnitA passes
// over UnitB here; DrawSwapBack turns that round for the way back.
void QWKeeperGame::DrawSwap(const QWKeeperPlayerRecord& player, const uint8_t*, bool isRecordA) {
  const KeeperPoint o = KeeperControlAt(TwoPlayerWindow, BoardStatic(isRecordA));
  DrawKeeperMovers(Sprite(kUnitsSprite), player, o.x, o.y, kKeeperCell2P, false);
}

void QWKeeperGame::DrawSwapBack(const QWKeeperPlayerRecord& player, const uint8_t*,
                                bool isRecordA) {
  const KeeperPoint o = KeeperControlAt(TwoPlayerWindow, BoardStatic(isRecordA));
  DrawKeeperMovers(Sprite(kUnitsSprite), player, o.x, o.y, kKeeperCell2P, true);
}

void QWKeeperGame::DrawChange(const QWKeeperPlayerRecord& player, const uint8_t*, bool isRecordA) {
  const KeeperPoint o = KeeperControlAt(TwoPlayerWindow, BoardStatic(isRecordA));
  DrawKeeperMovers(Sprite(kUnitsSprite), player, o.x, o.y, kKeeperCell2P, false);
}

// Runs in two phases by DeleteTimer: from 11 up each marked cell shows its dying unit, from 10 to
// 1 the delete animation, and at 0 nothing. Cell 19, for example, is column 3 of row 2, so it lies
// at +93, +62.
void QWKeeperGame::DrawDelete(const QWKeeperPlayerRecord& player, const uint8_t* deleted,
                              bool isRecordA) {
  const KeeperPoint o = KeeperControlAt(TwoPlayerWindow, BoardStatic(isRecordA));
  for (int32_t i = 0; i < kVisible; ++i) {
    const int32_t k = deleted[i];
    if (k == kEmpty) continue;
    const int32_t x = o.x + (i % 8) * kKeeperCell2P;
    const int32_t y = o.y + (i / 8) * kKeeperCell2P;
    if (player.DeleteTimer >= 11) {
      if (KeeperUnit(k)) KeeperFrame(Sprite(kDyingUnitsSprite), k - 1, x, y);
    } else if (player.DeleteTimer >= 1) {
      // Gives frames 0 to 4, two counts each. The shared frame counter drives it rather than
      // DeleteTimer, so all cells of a board show the same frame.
      KeeperFrame(Sprite(kUnitDeleteSprite), (UpdateFrameCounter % 10) / 2, x + 20, y + 20);
    }
  }
}

void QWKeeperGame::DrawFall(const QWKeeperPlayerRecord&, const uint8_t* board,
                            const QWKeeperFall* fall, bool isRecordA) {
  const KeeperPoint o = KeeperControlAt(TwoPlayerWindow, BoardStatic(isRecordA));
  DrawClippedFall(Sprite(kUnitsSprite), o.x, o.y, kKeeperCell2P, board, fall);
}

// Five strips lie 50 pixels apart, frame 0 at the bottom, with limits staggered by 5. Read with a
// falling timer: at 395 the two lowest strips stand, at 380 all five, at 19 the lowest is gone and
// at 4 only the top one is left.
void QWKeeperGame::DrawDisrupt(bool isRecordA) {
  const KeeperPoint o = KeeperControlAt(TwoPlayerWindow, BoardStatic(isRecordA));
  const int32_t t = Players[isRecordA ? 0 : 1].DisruptTimer;
  jSprite* wall = Sprite(kWallSprite);
  // The wall builds up from the bottom and goes again from the bottom.
  if (t > 19) KeeperFrame(wall, 0, o.x, o.y + 200);
  if (t > 14 && t < 396) KeeperFrame(wall, 1, o.x, o.y + 150);
  if (t > 9 && t < 391) KeeperFrame(wall, 2, o.x, o.y + 100);
  if (t > 4 && t < 386) KeeperFrame(wall, 3, o.x, o.y + 50);
  if (t > -1 && t < 381) KeeperFrame(wall, 4, o.x, o.y);
}

void QWKeeperGame::DrawTrickEffects() {
  CRenderDevice* device = g_pRenderDevice;
  jSprite* marks = Sprite(kTrickMarksSprite);
  // Kept so that the filter can be put back after the loop; the linear value merely fills the
  // variable when there is no device.
  const D3DTEXTUREFILTERTYPE previous =
      device != nullptr ? device->MagnificationFilter() : D3DTEXF_LINEAR;
  if (device != nullptr) device->SetTextureFilter(D3DTEXF_NONE);
  for (int32_t r = 0; r < 2; ++r) {
    QWKeeperPlayerRecord& p = Players[static_cast<size_t>(r)];
    if (p.TrickShownTimer >= 0 && p.TrickShown >= 1) {
      // ShowTrick starts the timer at 80, so the picture fades in: alpha is 0 at 80, 240 at 68 and
      // capped at 255 from 67 down. Without the cap the value would overflow its byte in the shift
      // below.
      const int32_t alpha = std::min((80 - p.TrickShownTimer) * 20, 255);
      const KeeperPoint at = KeeperControlAt(
          TwoPlayerWindow,
          TwoPlayerWindow.GetStatic(r == 0 ? kKeeperTrickPictureA : kKeeperTrickPictureB));
      // TrickShown counts from 1, with 0 for no picture, while the sprite's frames count from 0.
      KeeperFrameEx(marks, p.TrickShown - 1, at.x, at.y - 32, 2.0f,
                    static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu);
    }
    const int32_t t = p.GuardHitTimer;
    if (p._bGuardHit == 0 || t <= 0) continue;
    // The mark grows as the timer falls: scale 1 at 120, 2.5 at 105, and 4 from 90 on.
    const float scale = std::min(static_cast<float>(120 - t) / 10.0f + 1.0f, 4.0f);
    // The fade meets the steady value without a jump: 40 * 4.5 is 180, and 20 gives 90.
    const int32_t alpha = t < 40 ? static_cast<int32_t>(t * 4.5) : 180;
    const CGUIStatic* board = BoardStatic(r == 0);
    KeeperPoint c = KeeperControlAt(TwoPlayerWindow, board);
    if (board != nullptr) {
      c.x += board->width / 2;
      c.y += board->height / 2;
    }
    KeeperFrameEx(marks, 3, c.x, c.y, scale, static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu);
    // The count is taken while drawing, so the mark lasts for a number of Draw calls, and a second
    // call per frame would halve its time.
    p.GuardHitTimer = static_cast<int8_t>(t - 1);
  }
  if (device != nullptr) device->SetTextureFilter(previous);
}

void QWKeeperGame::DrawCooldownOverlay(float x, float y, float totalFrames, float framesLeft) {
  DrawCooldown(x, y, totalFrames, framesLeft);
}

// Works out the icons' places from the panel's corner, because the icons are not controls of their
// own. If both windows are visible the one-player window wins.
void QWKeeperGame::HoverTricks() {
  struct Icon {
    int32_t dx, dy;
  };
  static constexpr Icon kOne[3] = {{0, 0}, {38, 0}, {76, 0}};
  // The two-player icons fill the left column downwards before the right one, so trick 3 sits at
  // the top right. The order must match the indices of Tricks.
  static constexpr Icon kTwo[6] = {{0, 0}, {0, 38}, {0, 76}, {38, 0}, {38, 38}, {38, 76}};
  const CGUIDialog* window = nullptr;
  const CGUIControl* panel = nullptr;
  int32_t count = 0;
  if (OnePlayerWindow.visible != 0) {
    window = &OnePlayerWindow;
    panel = OnePlayerWindow.GetStatic(kKeeperOnePlayerTricks);
    count = 3;
  } else if (TwoPlayerWindow.visible != 0) {
    window = &TwoPlayerWindow;
    panel = TwoPlayerWindow.GetStatic(_isSideA != 0 ? kKeeperTricksA : kKeeperTricksB);
    count = 6;
  }
  if (window == nullptr || panel == nullptr) return;
  const KeeperPoint p = KeeperControlAt(*window, panel);
  const int32_t mx = GuiMouse.x;
  const int32_t my = GuiMouse.y;
  for (int32_t i = 0; i < count; ++i) {
    const Icon at = count == 3 ? kOne[i] : kTwo[i];
    const int32_t x = p.x + at.dx;
    const int32_t y = p.y + at.dy;
    // The squares are 32 wide at a step of 38, with the far edge excluded, so the mouse can meet
    // one icon at most and the 6 pixel gaps show no tooltip.
    if (mx >= x && mx < x + 32 && my >= y && my < y + 32) DrawTrickTooltip(i);
  }
}

void QWKeeperGame::DrawTrickTooltip(int32_t index) {
  if (index < 0 || index >= 6) return;
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  const QWKeeperTrick& trick = Tricks[static_cast<size_t>(index)];
  // The font has to be chosen before the text it applies to is added; slot 0 is selected again
  // before the flush.
  SelectStaticFont(kTooltipTitleFont);
  r->AddParagraph(trick.Name, 0x1, 0.8f, 0xFF54B1FFu);
  SelectStaticFont(kTooltipTextFont);
  r->AddLine(trick.Desc, 0x1, 1.0f, 0xFF64FF64u, true);
  // The table's text serves as the format and receives one integer, as does the cost line below
  // it.
  r->AddLine(FormatW(StringText(1090086), trick.CooldownSec), 0x1, 1.0f, 0xFFFA6464u, true);
  r->AddLine(FormatW(StringText(1015565), trick.Cost), 0x1, 1.0f, 0xFFFAFA00u, true);
  SelectStaticFont(0);
  r->FlushAsTooltip(GuiMouse.x, GuiMouse.y + 30, false, false, false);
}

void QWKeeperGame::Draw() {
  if (GameState == -1 || GameState == 0) return;
  // Must come before the windows render: it first takes over cells the statics have changed, then
  // gives them the current boards, sprites and cooldowns to draw.
  SyncPicture();
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  if (jSprite* back = Sprite(kBack1024Sprite); back != nullptr && FrameWidth(back, 0) > 0)
    back->DrawFrame(0, w / 2 - FrameWidth(back, 0) / 2, h / 2 - FrameHeight(back, 0) / 2);
  // The ranking window is rendered last and so covers the game windows where they overlap.
  for (CGUIDialog* window : {&OnePlayerWindow, &TwoPlayerWindow, &RankingWindow})
    if (window->visible != 0) window->OnRender();
  if (_bNoticeShown != 0 || (GameState >= 10 && GameState <= 14)) {
    if (const CGUIButton* ready = TwoPlayerWindow.GetButton(kKeeperTwoPlayerReady)) {
      const KeeperPoint at = KeeperControlAt(TwoPlayerWindow, ready);
      // In a one-player game this sprite has no file, so its handle is null and the helper skips
      // the mark.
      KeeperFrameEx(Sprite(kReadyOkSprite), 0, at.x, at.y, 1.0f, kKeeperWhite);
    }
  }
  const int32_t t = StateTimer;
  switch (GameState) {
    case 3:
    case 10:
      // The countdown runs through PrepareRound's 400 steps: title down to 320, ready picture down
      // to 281, digits down to 81, then the start picture.
      if (t > 400) break;
      if (t >= 320) {
        const auto c = static_cast<uint32_t>(std::clamp(CountAlpha, 0, 255));
        // CountAlpha sets brightness here, not transparency: 50 gives 0xFF323232. The clamp keeps
        // the product from carrying into the alpha byte.
        KeeperFrameEx2(Sprite(kTitleSprite), 0, w / 2, h / 2, 1.0f, 0xFF000000u + c * 0x010101u);
      } else if (t >= 281) {
        KeeperFrameEx(Sprite(kReadyStartSprite), 0, CountX, CountY, 1.0f, kKeeperWhite);
      } else if (t >= 81) {
        KeeperFrameEx(Sprite(kStartNumbersSprite), CountDigit, w / 2, h / 2, 1.0f, kKeeperWhite);
        // The ready picture stays up over the first digits, until the timer reaches 115.
        if (t > 115)
          KeeperFrameEx(Sprite(kReadyStartSprite), 0, CountX, CountY, 1.0f, kKeeperWhite);
      } else {
        jSprite* start = Sprite(kReadyStartSprite);
        KeeperFrameEx(start, 1, CountX, CountY, 1.0f, kKeeperWhite);
        // Strictly between 1 and 2 the start picture gets three half-transparent copies as a
        // trail; a scale of 1.5 draws them at 1.5, 1.2 and 0.9.
        if (CountScale > 1.0f && CountScale < 2.0f)
          for (float s : {CountScale, CountScale - 0.3f, CountScale - 0.6f})
            KeeperFrameEx(start, 1, CountX, CountY, s, 0x7FFFFFFFu);
      }
      break;
    // The one-player game uses record 0 and board A. It repeats the two-player animations for the
    // same BoardState numbers, but with cells of 41 and in its own window.
    case 5: {
      const QWKeeperPlayerRecord& p = Players[0];
      const KeeperPoint b =
          KeeperControlAt(OnePlayerWindow, OnePlayerWindow.GetStatic(kKeeperOnePlayerBoard));
      jSprite* units = Sprite(kUnitsSprite);
      if (p.BoardState == 0 || p.BoardState == 4)
        DrawKeeperMovers(units, p, b.x, b.y, kKeeperCell1P, false);
      else if (p.BoardState == 2)
        DrawKeeperMovers(units, p, b.x, b.y, kKeeperCell1P, true);
      if (p.BoardState == 7) {
        for (int32_t i = 0; i < kVisible; ++i) {
          const int32_t k = DeletedA[i];
          if (k == kEmpty) continue;
          const int32_t x = b.x + kKeeperCell1P * (i % 8);
          const int32_t y = b.y + kKeeperCell1P * (i / 8);
          if (p.DeleteTimer > 10) {
            if (KeeperUnit(k))
              KeeperFrameEx(Sprite(kDyingUnitsSprite), k - 1, x, y, 1.0f, kKeeperWhite);
          } else if (p.DeleteTimer > 0) {
            KeeperFrameEx2(Sprite(kUnitDeleteSprite), (UpdateFrameCounter % 10) / 2, x + 20, y + 20,
                           1.0f, kKeeperWhite);
          }
        }
      }
      if (p.BoardState == 9) DrawClippedFall(units, b.x, b.y, kKeeperCell1P, BoardA, FallA);
      DrawKeeperSceneParticles();
      break;
    }
    case 6:
      if (t > 0 && t <= 80)
        KeeperCentred(Sprite(kTimeOverSprite), t > 75 ? 0 : 1,
                      OnePlayerWindow.x + OnePlayerWindow.width / 2,
                      OnePlayerWindow.y + OnePlayerWindow.height / 2);
      break;
    case 7:
      if (t > 0) KeeperCentred(Sprite(kChallengeSprite), t > 115 ? 0 : 1, w / 2, h / 2);
      break;
    case 12:
      for (int32_t r = 0; r < 2; ++r) {
        const QWKeeperPlayerRecord& p = Players[static_cast<size_t>(r)];
        const bool a = r == 0;
        const uint8_t* board = a ? BoardA : BoardB;
        // Board states that are not listed have no moving picture of their own, so nothing is
        // added for them.
        switch (p.BoardState) {
          case 0:
            DrawSwap(p, board, a);
            break;
          case 2:
            DrawSwapBack(p, board, a);
            break;
          case 4:
            DrawChange(p, board, a);
            break;
          case 7:
            DrawDelete(p, a ? DeletedA : DeletedB, a);
            break;
          case 9:
            DrawFall(p, board, a ? FallA : FallB, a);
            break;
          default:
            break;
        }
      }
      // The walls come after both boards' units so that they cover them. A negative timer means no
      // wall.
      if (Players[0].DisruptTimer >= 0) DrawDisrupt(true);
      if (Players[1].DisruptTimer >= 0) DrawDisrupt(false);
      DrawTrickEffects();
      DrawKeeperSceneParticles();
      break;
    case 13:
    case 14: {
      const int32_t f = t <= 155 ? 1 : 0;
      const CGUIStatic* own = BoardStatic(_isSideA != 0);
      const CGUIStatic* other = BoardStatic(_isSideA == 0);
      KeeperPoint oc = KeeperControlAt(TwoPlayerWindow, own);
      KeeperPoint xc = KeeperControlAt(TwoPlayerWindow, other);
      // Kept before the centring below, because the soul mark is placed a quarter of the height
      // from the board's top, not from its middle.
      const KeeperPoint ownTop = oc;
      const int32_t ownHeight = own != nullptr ? own->height : 0;
      if (own != nullptr) {
        oc.x += own->width / 2;
        oc.y += own->height / 2;
      }
      if (other != nullptr) {
        xc.x += other->width / 2;
        xc.y += other->height / 2;
      }
      // State 13 puts the winner picture on the own board, state 14 on the other one.
      if (GameState == 13) {
        KeeperCentred(Sprite(kWinnerSprite), f, oc.x, oc.y);
        KeeperCentred(Sprite(kSoulMarkSprite), f, oc.x + 5, ownTop.y + ownHeight / 4);
        KeeperCentred(Sprite(kLoserSprite), f, xc.x, xc.y);
        if (Fireworks != nullptr) DrawMinigameFireworks(*Fireworks);
      } else if (t >= 0) {
        // The remaining time becomes the alpha byte: at 250 the dark cover is invisible, at 150
        // its alpha is 100 and at 0 it is 250. The two pictures fade in with the same alpha.
        FillRect(0, 0, w, h, static_cast<uint32_t>(250 - t) * 0x1000000u + 0x010101u);
        const uint32_t colour = static_cast<uint32_t>(250 - t) * 0x1000000u + 0xFFFFFFu;
        KeeperFrameEx2(Sprite(kWinnerSprite), f, xc.x, xc.y, 1.0f, colour);
        KeeperFrameEx2(Sprite(kLoserSprite), f, oc.x, oc.y, 1.0f, colour);
      }
      break;
    }
    default:
      break;
  }
  // Tooltips are drawn last to lie above everything else, and the two result states show none.
  if (GameState != 13 && GameState != 14) {
    GetItemTooltip().DrawItemTooltip(-1, 0, 0);
    HoverTricks();
  }
}

}  // namespace vaelmoor
