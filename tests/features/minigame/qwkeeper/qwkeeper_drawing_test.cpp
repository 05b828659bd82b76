// The QWKeeper boards' fall clip on the headless GL device: a unit falling in from the refill
// area shows only inside its board.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "../../../gui/gui_test_support.h"
#include "../../../world/solid_sprite_support.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "features/minigame/qwkeeper/qwkeeper_windows.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "platform/window_system.h"
#include "qwkeeper_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Draws the falling units on a real render device and reads pixels back, so the clip at the
// board's edge is checked on the picture itself. Solid-coloured sprites make one pixel enough to
// tell whether a unit was drawn there. SetUp changes process-wide state (the render device
// pointer, the draw clip rectangle, the GUI's fill sprite) and TearDown puts it back. The second
// fixture needs no pixels: its sprites record their draw calls, and the tests compare frames,
// colours and scales.
class QWKeeperDrawingTest : public QWKeeperTest {
 protected:
  void SetUp() override {
    QWKeeperTest::SetUp();
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("keeper", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    // The clip rectangle covers the whole screen, so a unit cut at the board's edge was cut by
    // DrawFall and not by this rectangle.
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
    SolidSprite(white_, 4, 4, 255, 255, 255);
    previous_fill_ = GetGuiServices().fillSprite;
    GetGuiServices().fillSprite = &white_;
    // Origin looks up the board control in the two-player window, so the windows have to exist
    // before a test asks for it.
    game_->CreateWindows();
    game_->StartGame(false, 1, kOpponent);
    auto units = std::make_unique<jSprite>();
    // A unit is as large as a cell, 31 x 31. The colour arguments run blue, green, red: 0, 0, 255
    // reads back as 0xFF0000.
    SolidSprite(*units, 31, 31, 0, 0, 255);  // red
    game_->Sprites[QWKeeperGame::kUnitsSprite] = std::move(units);
  }
  void TearDown() override {
    // The sprites go while the render device is still set. The fill sprite pointer is put back
    // before white_ is cleared, so the GUI is not left pointing at an emptied sprite.
    game_->Sprites[QWKeeperGame::kUnitsSprite].reset();
    GetGuiServices().fillSprite = previous_fill_;
    white_.Clear();
    g_pRenderDevice = nullptr;
    // Quad depth and clip rectangle outlive the test, so they are reset for the next one.
    SetQuadDepth(1.0f);
    SetRect(DrawClipRect, 0, 0, 0, 0);
    QWKeeperTest::TearDown();
  }
  uint32_t Pixel(int x, int y) {
    // Alpha is masked off. A failed read returns 0, the same as the black background, so the
    // EXPECT_TRUE is what tells the two apart.
    std::vector<uint32_t> p;
    EXPECT_TRUE(device_.ReadBackBuffer(x, y, 1, 1, p));
    return p.empty() ? 0 : p[0] & 0xFFFFFF;
  }
  // Board A's top-left corner on the screen.
  void Origin(int32_t& x, int32_t& y) const {
    const CGUIStatic* board = game_->TwoPlayerWindow.GetStatic(kKeeperBoardA);
    // A fatal assertion needs a void function, so the position comes back through the references,
    // and the caller has to check for the failure itself.
    ASSERT_NE(board, nullptr);
    x = game_->TwoPlayerWindow.x + board->x;
    y = game_->TwoPlayerWindow.y + board->y;
  }

  // Members are destroyed in reverse order, so the device goes before the window it was created
  // on.
  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
  jSprite white_;
  jSprite* previous_fill_ = nullptr;
};

TEST_F(QWKeeperDrawingTest, AFallingUnitShowsOnlyInsideItsBoard) {
  int32_t bx = 0, by = 0;
  ASSERT_NO_FATAL_FAILURE(Origin(bx, by));
  // Refill row 7, column 2: two cells to fall, 46 of its 62 pixels still to go, so it stands
  // 15 pixels above the board's top edge.
  game_->BoardA[7 * 8 + 2] = 1;
  // Row 7 starts 31 pixels above the edge and 62 - 46 = 16 are covered, so the unit reaches from
  // 15 pixels above the edge to 15 below. The checks at by + 15 and by - 14 lie near its two ends.
  game_->FallA[7 * 8 + 2] = {62, 46};
  // Refill row 0 still wholly above the board: nothing of it shows.
  game_->BoardA[0 * 8 + 5] = 1;
  // Eight cells make 248 pixels, of which 8 are covered, so its top is still 240 pixels above the
  // board.
  game_->FallA[0 * 8 + 5] = {248, 240};

  device_.Clear(0xFF000000u, 1.0f);
  ASSERT_EQ(device_.BeginScene(), 0);
  game_->DrawFall(game_->Players[0], game_->BoardA, game_->FallA, true);
  device_.EndScene();

  // Ten pixels into column 2, clear of the unit's left and right edges.
  const int32_t ux = bx + 2 * 31 + 10;
  EXPECT_EQ(Pixel(ux, by + 5), 0xFF0000u) << "the part inside the board";
  EXPECT_EQ(Pixel(ux, by + 15), 0xFF0000u);
  EXPECT_EQ(Pixel(ux, by - 5), 0u) << "the part above the board";
  EXPECT_EQ(Pixel(ux, by - 14), 0u);
  EXPECT_EQ(Pixel(bx + 5 * 31 + 10, by - 100), 0u);
  // The mask itself is all but invisible.
  EXPECT_LT(Pixel(bx + 200, by + 20) & 0xFF, 0x08u);

  // The depth test is off again: the next draws are not clipped.
  const PipelineState& state = device_.graphics()->state();
  // DrawFall clips through the depth buffer, so a depth test left on would go on hiding later
  // sprites. The direct draw below stands above the board, where the clip hid the unit before.
  EXPECT_FALSE(state.depth_test);
  EXPECT_EQ(state.depth_func, CompareFunc::kLessEqual);
  device_.Clear(0xFF000000u, 1.0f);
  game_->Sprites[QWKeeperGame::kUnitsSprite]->DrawFrame(0, ux - 10, by - 20);
  EXPECT_EQ(Pixel(ux, by - 10), 0xFF0000u);
}

// The 2P boards' pictures drawn by recording sprites.
class QWKeeperBoardPicturesTest : public QWKeeperTest {
 protected:
  void SetUp() override {
    QWKeeperTest::SetUp();
    game_->CreateWindows();
    game_->StartGame(false, 1, kOpponent);
    for (QWKeeperGame::SpriteIndex i :
         {QWKeeperGame::kTrickMarksSprite, QWKeeperGame::kWallSprite,
          QWKeeperGame::kDyingUnitsSprite, QWKeeperGame::kUnitDeleteSprite}) {
      // Each sprite has six frames, enough for the highest frame the tests expect, and all four
      // report to the same list.
      auto sprite = std::make_unique<jSprite>();
      MakeSprite(*sprite, {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}}, &calls_, &releases_);
      game_->Sprites[static_cast<size_t>(i)] = std::move(sprite);
    }
  }
  void TearDown() override {
    // The sprites were given pointers to calls_ and releases_, so they are dropped while both
    // still exist.
    for (auto& s : game_->Sprites) s.reset();
    QWKeeperTest::TearDown();
  }
  // (frame, call) of each draw of one sprite since the last call.
  std::vector<std::pair<int, ImageDrawCall>> Drawn(QWKeeperGame::SpriteIndex i) {
    std::vector<std::pair<int, ImageDrawCall>> out;
    // calls_ mixes the draws of all sprites, and a negative FrameIn means the call belongs to
    // another one. The list is only read here, so a test clears it itself before it counts anew.
    const jSprite& sprite = *game_->Sprites[static_cast<size_t>(i)];
    for (const ImageDrawCall& c : calls_)
      if (FrameIn(sprite, c) >= 0) out.emplace_back(FrameIn(sprite, c), c);
    return out;
  }
  std::vector<int> Frames(QWKeeperGame::SpriteIndex i) {
    std::vector<int> out;
    for (const auto& [f, c] : Drawn(i)) out.push_back(f);
    return out;
  }

  std::vector<ImageDrawCall> calls_;
  int releases_ = 0;
};

TEST_F(QWKeeperBoardPicturesTest, TheTrickPictureFadesInAndTheBlockedTrickGrows) {
  QWKeeperPlayerRecord& a = game_->Players[0];
  a.TrickShown = 2;
  // The picture's timer starts at 80. Ten frames on, alpha is 200 (0xC8), which fits 20 a frame,
  // and at 67 it would be 260 and is held at 255. Trick 2 uses frame 1, as tricks count from 1 and
  // frames from 0.
  a.TrickShownTimer = 70;
  game_->DrawTrickEffects();
  auto drawn = Drawn(QWKeeperGame::kTrickMarksSprite);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 1);
  EXPECT_EQ(drawn[0].second.colour, 0xC8FFFFFFu);
  EXPECT_EQ(drawn[0].second.scaleX, 2.0f);
  const CGUIStatic* at = game_->TwoPlayerWindow.GetStatic(kKeeperTrickPictureA);
  EXPECT_EQ(drawn[0].second.y, game_->TwoPlayerWindow.y + at->y - 32);
  calls_.clear();
  a.TrickShownTimer = 67;
  game_->DrawTrickEffects();
  EXPECT_EQ(Drawn(QWKeeperGame::kTrickMarksSprite)[0].second.colour, 0xFFFFFFFFu);
  // A blocked trick on side B: frame 3 at scale 1 and alpha 180, its timer counted here.
  calls_.clear();
  // A timer of -1 turns side A's picture off although TrickShown is still 2, so the single draw
  // below is side B's.
  a.TrickShownTimer = -1;
  QWKeeperPlayerRecord& b = game_->Players[1];
  b._bGuardHit = 1;
  b.GuardHitTimer = 120;
  game_->DrawTrickEffects();
  drawn = Drawn(QWKeeperGame::kTrickMarksSprite);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 3);
  EXPECT_EQ(drawn[0].second.scaleX, 1.0f);
  EXPECT_EQ(drawn[0].second.colour >> 24, 180u);
  EXPECT_EQ(b.GuardHitTimer, 119);
}

TEST_F(QWKeeperBoardPicturesTest, TheDeletionShowsTheDyingUnitThenTheSparkle) {
  QWKeeperPlayerRecord& a = game_->Players[0];
  uint8_t deleted[64];
  std::fill(std::begin(deleted), std::end(deleted), QWKeeperGame::kEmpty);
  deleted[9] = 4;
  // The picture changes between timer 11 and 10, halfway through the 20 frames. Unit 4 uses frame
  // 3, as units count from 1.
  a.DeleteTimer = 11;
  game_->DrawDelete(a, deleted, true);
  EXPECT_EQ(Frames(QWKeeperGame::kDyingUnitsSprite), std::vector<int>{3});
  EXPECT_TRUE(Frames(QWKeeperGame::kUnitDeleteSprite).empty());
  calls_.clear();
  a.DeleteTimer = 10;
  game_->DrawDelete(a, deleted, true);
  EXPECT_TRUE(Frames(QWKeeperGame::kDyingUnitsSprite).empty());
  ASSERT_EQ(Frames(QWKeeperGame::kUnitDeleteSprite).size(), 1u);
  calls_.clear();
  a.DeleteTimer = 0;
  game_->DrawDelete(a, deleted, true);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(QWKeeperBoardPicturesTest, TheWallBuildsUpFromTheBottom) {
  struct Case {
    int16_t timer;
    // The wall pieces drawn, in order. They come one after another from 400 down and leave in the
    // same order: at 10 pieces 0 and 1 are gone, and at 0 only piece 4 is left.
    std::vector<int> frames;
  } cases[] = {{400, {0}}, {395, {0, 1}}, {200, {0, 1, 2, 3, 4}}, {10, {2, 3, 4}}, {0, {4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    calls_.clear();
    game_->Players[1].DisruptTimer = c.timer;
    // false picks side B, whose record holds the timer set above.
    game_->DrawDisrupt(false);
    EXPECT_EQ(Frames(QWKeeperGame::kWallSprite), c.frames);
  }
}

TEST_F(QWKeeperBoardPicturesTest, TheTrickTooltipNamesItsTrickInTheTooltipFonts) {
  // The tooltips' title and line fonts (slots 5 and 6) are taller than the default font.
  WriteTestFont("tall.fnt", 24);
  for (size_t slot : {5u, 6u}) {
    // The name's eight characters are copied without a terminator, so the zeros filled in first
    // have to end it.
    FontFiles[slot].fill(0);
    std::copy_n("tall.fnt", 8, FontFiles[slot].begin());
  }
  jFont* standard = renderer_->CurrentFont();
  ASSERT_NE(standard, nullptr);
  // With only the two-player window shown, the tooltip can come only from its trick panel.
  game_->OnePlayerWindow.visible = 0;
  game_->TwoPlayerWindow.visible = 1;
  const CGUIStatic* panel =
      game_->TwoPlayerWindow.GetStatic(game_->_isSideA != 0 ? kKeeperTricksA : kKeeperTricksB);
  ASSERT_NE(panel, nullptr);
  // Over the second column's top icon: trick 3.
  GuiMouse.x = game_->TwoPlayerWindow.x + panel->x + 38 + 5;
  GuiMouse.y = game_->TwoPlayerWindow.y + panel->y + 5;
  text_device_.quads.clear();
  game_->Draw();
  const std::set<uint32_t> tooltipColours = {0xFF54B1FFu, 0xFF64FF64u, 0xFFFA6464u, 0xFFFAFA00u};
  std::set<uint32_t> seen;
  for (const QuadCall& q : text_device_.quads) {
    // Other text of the window is skipped by colour, so the height check below applies to the
    // tooltip's quads alone.
    if (tooltipColours.count(q.colour) == 0) continue;
    seen.insert(q.colour);
    // The height is taken over all corners, whatever order the vertices come in.
    float top = q.v[0].y, bottom = q.v[0].y;
    for (const TextVertex& v : q.v) {
      top = std::min(top, v.y);
      bottom = std::max(bottom, v.y);
    }
    // The title at scale 0.8 (24 x 0.8), the lines at 1.0: never the default font's 12.
    EXPECT_GE(bottom - top, 19.0f) << std::hex << q.colour;
  }
  EXPECT_EQ(seen, tooltipColours) << "the name, the description, the cool-down and the cost";
  EXPECT_EQ(renderer_->CurrentFont(), standard) << "the default font is selected after it";
  GuiMouse = {};
}

}  // namespace
}  // namespace vaelmoor::test
