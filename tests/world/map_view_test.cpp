/*
 * Checks how a map view turns a camera position and a tile grid into device quads, a view
 * rectangle and minimap pixels. Tests of the first fixture run on a recording device: they build a
 * sheet and a grid, place the camera, draw a layer and compare the recorded quads. The second
 * fixture draws on a GL device and compares back-buffer pixels. The view keeps plain pointers to
 * its tile set and grid, so a setup for drawing attaches both, refreshes the world rectangle and
 * then places the camera, which is clamped to that rectangle. Screen size, clip rectangle and
 * current device are global state shared with the view.
 */
#include "world/map_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <memory>
#include <string>
#include <vector>
#include "support/scene_event_state_port_fake.h"

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "map_test_support.h"
#include "platform/window_system.h"
#include "support/map_location_port_fake.h"
#include "support/scratch_dir.h"
#include "world/map_data.h"
#include "world/tile_data.h"

namespace vaelmoor {
namespace {

using Quad = test::RecordingDevice::Quad;

// Members are destroyed in reverse order, so view_ goes before the grid and the tile set it points
// to, and device_ outlives them all. Keep that order when adding members.
class MapViewTest : public test::ScratchDirTest {
 protected:
  // The expected numbers below rest on a 1024 x 768 screen: a world 3200 pixels wide, for
  // instance, gives a camera limit of 3200 - 1024 = 2176. Another default size stops a test here
  // instead of failing it in scattered places.
  void SetUp() override {
    ASSERT_TRUE(device_.created);
    ASSERT_EQ(GetScreenWidth(), 1024);
    ASSERT_EQ(GetScreenHeight(), 768);
  }
  // ResolutionIndex is global and some tests set it to 2. Left that way, the next SetUp would find
  // a width of 1366 instead of 1024.
  void TearDown() override { ResolutionIndex = 0; }

  // A 1024 x 64 sheet (two sheet rows of 32 tiles) and a grid of columns x rows empty cells,
  // attached to a mode-1 view whose world rectangle comes from the grid.
  void MakeMap(int32_t columns, int32_t rows) {
    std::string file(4, '\0');
    file.push_back(1);
    file += test::ImageRecordBytes(kSheetW, kSheetH, 0x7FFF);
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before Load opens the file.
    std::ofstream("sheet.til", std::ios::binary).write(file.data(), file.size());
    tiles_ = std::make_unique<jTileData>();
    ASSERT_TRUE(tiles_->Load(u"sheet.til"));
    ASSERT_NE(tiles_->GetImage(), nullptr);
    grid_ = std::make_unique<jMapData>();
    grid_->Create(columns, rows);
    // The mode has to be set before UpdateWorldRect: in the starting mode 2 that call succeeds
    // even with no grid, while in mode 1 it returns 0 until the tile set and the grid are
    // attached.
    view_.mode = 1;
    EXPECT_EQ(view_.SetTileData(tiles_.get()), 1);
    EXPECT_EQ(view_.SetMapData(grid_.get()), 1);
    ASSERT_EQ(view_.UpdateWorldRect(), 1);
  }
  // Clearing the recorded calls first makes the result the quads of this one draw, so a test can
  // call it repeatedly and compare counts.
  std::vector<Quad> DrawLayer(int32_t layer) {
    device_.graphics->ClearCalls();
    view_.DrawTileLayer(layer, 0xFFFFFFFF);
    return device_.Quads(kSheetW, kSheetH);
  }

  // At 32 pixels a tile the sheet holds tiles 0 to 63: tile n has its left edge at (n % 32) * 32
  // and its top edge at (n / 32) * 32.
  static constexpr int32_t kSheetW = 1024, kSheetH = 64;
  test::RecordingDevice device_;
  std::unique_ptr<jTileData> tiles_;
  std::unique_ptr<jMapData> grid_;
  jMapView view_;
};

TEST_F(MapViewTest, StartsAsAScreenSizedWorldInMode2) {
  EXPECT_EQ(view_.mode, 2);
  EXPECT_EQ(view_.worldRect, (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(view_.viewRect, (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(view_.SetTileData(nullptr), 0);
  EXPECT_EQ(view_.SetMapData(nullptr), 0);
  EXPECT_EQ(view_.UpdateWorldRect(), 1);
  // World and screen have the same size here, so the scroll range is 1024 - 1024 = 0 across and
  // 768 - 768 = 0 down, and any requested position ends at 0.
  view_.SetCameraPos(500.0f, 300.0f);
  EXPECT_EQ(view_.cameraX, 0.0f);
  EXPECT_EQ(view_.cameraY, 0.0f);
  view_.mode = 1;
  EXPECT_EQ(view_.UpdateWorldRect(), 0);  // no tile set, no grid
}

TEST_F(MapViewTest, CameraClampsToTheWorld) {
  MakeMap(100, 40);
  EXPECT_EQ(view_.worldRect, (Rect{0, 0, 3200, 1280}));
  // The limit is world size minus screen size: 3200 - 1024 = 2176 across and 1280 - 768 = 512
  // down. Fractions inside the range are kept, as 100.5 shows below.
  view_.SetCameraX(5000.0f);
  EXPECT_EQ(view_.cameraX, 2176.0f);
  view_.SetCameraX(-3.0f);
  EXPECT_EQ(view_.cameraX, 0.0f);
  view_.SetCameraPos(100.5f, 9999.0f);
  EXPECT_EQ(view_.cameraX, 100.5f);
  EXPECT_EQ(view_.cameraY, 512.0f);
  // Scrolling is relative and clamped per axis: 100.5 - 200 falls below 0 and becomes 0, while 512
  // - 12 = 500 stays as it is.
  view_.Scroll(-200.0f, -12.0f);
  EXPECT_EQ(view_.cameraX, 0.0f);
  EXPECT_EQ(view_.cameraY, 500.0f);
  view_.ScrollX(2175.5f);
  EXPECT_EQ(view_.cameraX, 2175.5f);
  // The view rectangle has whole pixels: 2175.5 loses its fraction and becomes 2175, and the right
  // edge is counted from that value.
  EXPECT_EQ(*view_.GetViewRect(), (Rect{2175, 500, 2175 + 1024, 500 + 768}));
}

TEST_F(MapViewTest, NarrowWorldIsShownCentred) {
  MakeMap(25, 40);  // 800 pixels wide
  // With a world narrower than the screen there is one permitted camera x, 800 - 1024 = -224,
  // whatever is asked for: below it, between it and 0, or above 0.
  for (float x : {-500.0f, 0.0f, 300.0f}) {
    view_.SetCameraX(x);
    EXPECT_EQ(view_.cameraX, -224.0f);
  }
  // A negative camera value stands for the whole free space, and the view starts at half of it:
  // -224 / 2 = -112, with the right edge at -112 + 1024 = 912.
  const Rect* view = view_.GetViewRect();
  EXPECT_EQ(view->left, -112);
  EXPECT_EQ(view->right, 912);
  EXPECT_EQ(view_.GetViewRect(), view);  // the same rectangle every call
  // Writing the field directly bypasses the clamp, which gives an odd value to halve: -101 / 2 =
  // -50.5 is cut towards zero to -50, not rounded down to -51.
  view_.cameraX = -101.0f;
  EXPECT_EQ(view_.GetViewRect()->left, -50);
}

TEST_F(MapViewTest, AttributeUnderAPixel) {
  EXPECT_EQ(view_.GetTileAttribute(1, 0, 0), -1);  // no grid
  MakeMap(4, 3);
  // SetAttribute takes layer, column, row and value, so this is cell (1, 2), covering pixels 32 to
  // 63 across and 64 to 95 down. The first two lookups below hit its first and last pixel.
  grid_->SetAttribute(1, 1, 2, 6);
  grid_->SetAttribute(2, 3, 0, 4);
  EXPECT_EQ(view_.GetTileAttribute(1, 32, 64), 6);
  EXPECT_EQ(view_.GetTileAttribute(1, 63, 95), 6);
  EXPECT_EQ(view_.GetTileAttribute(2, 127, 0), 4);
  EXPECT_EQ(view_.GetTileCell(2, 127, 0), grid_->GetCell(2, 3, 0));
  EXPECT_EQ(view_.GetTileAttribute(2, 128, 0), -1);  // x = columns x 32: no cell
  EXPECT_EQ(view_.GetTileAttribute(1, 40, 96), -1);
  // In C++ -1 / 32 is 0, so a range test on the cell number alone would accept pixel -1 as column
  // or row 0. Negative pixels have to be refused by themselves.
  EXPECT_EQ(view_.GetTileAttribute(1, -1, 70), -1);
  EXPECT_EQ(view_.GetTileAttribute(1, 40, -1), -1);
  EXPECT_EQ(view_.GetTileAttribute(3, 40, 70), -1);
  EXPECT_EQ(view_.GetTileCell(1, 5000, 0), nullptr);
}

TEST_F(MapViewTest, ConsecutiveSheetTilesAreOneDraw) {
  MakeMap(40, 30);
  // Tiles 5, 6 and 7 are neighbours both in the grid and in sheet row 0, so they merge into one
  // quad 3 * 32 = 96 pixels wide. Tile 40 adjoins them in the grid but does not follow 7 in the
  // sheet, so it starts a second quad.
  grid_->SetTileNumber(2, 1, 0, 5);
  grid_->SetTileNumber(2, 2, 0, 6);
  grid_->SetTileNumber(2, 3, 0, 7);
  grid_->SetTileNumber(2, 4, 0, 40);
  const std::vector<Quad> quads = DrawLayer(2);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].x, 32);
  EXPECT_EQ(quads[0].y, 0);
  EXPECT_EQ(quads[0].w, 96);
  EXPECT_EQ(quads[0].h, 32);
  EXPECT_EQ(quads[0].u, 5 * 32);
  EXPECT_EQ(quads[0].uw, 96);
  EXPECT_EQ(quads[0].v, 0);
  // Tile 40 lies in sheet row 1.
  EXPECT_EQ(quads[1].x, 128);
  EXPECT_EQ(quads[1].w, 32);
  EXPECT_EQ(quads[1].u, 8 * 32);
  EXPECT_EQ(quads[1].v, 32);
  EXPECT_TRUE(DrawLayer(1).empty());  // the other layer is empty
}

// Two limits on merging are covered. Tiles 3 and 4 follow each other but stay separate because the
// first stands at screen column 0 with no camera offset. Tiles 31 and 32 stay separate because one
// quad cannot take its texels from the end of one sheet row and the start of the next.
TEST_F(MapViewTest, RunsStopAtTheSheetRowAndAtScreenColumnZero) {
  MakeMap(40, 30);
  grid_->SetTileNumber(1, 0, 0, 3);  // a run starting at screen column 0 with ox 0
  grid_->SetTileNumber(1, 1, 0, 4);
  grid_->SetTileNumber(1, 5, 1, 31);  // 32 starts the next sheet row
  grid_->SetTileNumber(1, 6, 1, 32);
  const std::vector<Quad> quads = DrawLayer(1);
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0].x, 0);
  EXPECT_EQ(quads[0].w, 32);
  EXPECT_EQ(quads[1].x, 32);
  EXPECT_EQ(quads[1].u, 4 * 32);
  EXPECT_EQ(quads[2].y, 32);
  EXPECT_EQ(quads[2].w, 32);
  EXPECT_EQ(quads[2].u, 31 * 32);
  EXPECT_EQ(quads[3].x, 6 * 32);
  EXPECT_EQ(quads[3].u, 0);
  EXPECT_EQ(quads[3].v, 32);
}

TEST_F(MapViewTest, CameraOffsetsTheTiles) {
  MakeMap(40, 30);
  grid_->SetTileNumber(1, 1, 1, 9);
  grid_->SetTileNumber(1, 2, 1, 10);
  // Column 40 / 32 = 1 leaves 8 pixels cut off at the left, and y 33.5 loses its fraction before
  // row 1 leaves 1 pixel. The run starts at the first visible column, yet it merges to 64 pixels
  // because its offset is not 0.
  view_.SetCameraPos(40.0f, 33.5f);  // first column 1, row 1; offsets -8 and -1
  const std::vector<Quad> quads = DrawLayer(1);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x, -8);
  EXPECT_EQ(quads[0].y, -1);
  EXPECT_EQ(quads[0].w, 64);
}

TEST_F(MapViewTest, VisibleAreaAndTheFactionZoneRow) {
  MakeMap(60, 40);
  // Tile 0 in each cell prevents merging, since the next cell never holds the following tile
  // number. One quad then equals one cell, and the quad count is the number of cells visited.
  for (int32_t c = 0; c < 60; ++c)
    for (int32_t r = 0; r < 40; ++r) grid_->SetTileNumber(1, c, r, 0);  // no runs
  // Counted without the device's clipping, which hides the row and column beyond the screen.
  SetRect(DrawClipRect, -10000, -10000, 10000, 10000);
  // One column and one row more than fit on the screen are visited, to cover a camera between
  // cells: 1024 / 32 + 1 = 33 and 768 / 32 + 1 = 25.
  EXPECT_EQ(DrawLayer(1).size(), 33u * 25u);
  // The fake is not passed to the view; it takes effect while it is in scope. Phase 1 adds one
  // row, 26 instead of 25.
  test::SceneEventStatePortFake events;
  events.factionPhase = 1;
  EXPECT_EQ(DrawLayer(1).size(), 33u * 26u);
}

TEST_F(MapViewTest, MapSpecificOffsets) {
  MakeMap(100, 40);
  grid_->SetTileNumber(1, 0, 0, 1);
  view_.SetCameraPos(0.0f, 0.0f);
  test::MapLocationPortFake map;
  // The 20 pixel shift is expected for theme 66 with stage 6 at this resolution. Changing just the
  // stage to 7 brings the tile back to x 0, so the theme alone does not cause it here.
  map.theme = 66;
  map.stage = 6;
  ResolutionIndex = 2;  // 1366 x 768
  std::vector<Quad> quads = DrawLayer(1);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x, 20);
  map.stage = 7;
  quads = DrawLayer(1);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x, 0);
}

// The layer's draws are kept between frames: each change below must show in the next draw, and
// a draw with nothing changed must not work them out again.
TEST_F(MapViewTest, TileLayerDrawsAreKeptUntilWhatTheyDependOnChanges) {
  MakeMap(60, 40);
  grid_->SetTileNumber(1, 2, 1, 9);
  view_.SetCameraPos(0.0f, 0.0f);
  // The counter is compared with earlier readings, not with fixed values, so the test does not
  // depend on how many builds came before.
  const uint32_t first = view_.TileLayerBuilds();
  std::vector<Quad> quads = DrawLayer(1);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x, 64);
  EXPECT_EQ(view_.TileLayerBuilds(), first + 1);
  quads = DrawLayer(1);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x, 64);
  EXPECT_EQ(view_.TileLayerBuilds(), first + 1) << "nothing changed: the draws are kept";

  // x, y and u describe the single quad expected after the change. The steps build on one another:
  // the camera stays at x 8 from the first step on, which is why grid column 3 of the other map
  // later shows at 96 - 8 = 88.
  struct Step {
    const char* what;
    std::function<void()> change;
    int32_t x, y, u;
  };
  jMapData other;
  other.Create(60, 40);
  other.SetTileNumber(1, 3, 1, 11);
  auto tiles = std::make_unique<jTileData>();
  ASSERT_TRUE(tiles->Load(u"sheet.til"));
  test::SceneEventStatePortFake events;
  // Some steps leave the quad as it was, such as a second tile set loaded from the same file. For
  // those the build counter is the evidence that the change was noticed. Remaking the grid keeps
  // the same jMapData object, so comparing its address would not be enough.
  const Step steps[] = {
      {"camera moved", [&] { view_.SetCameraPos(8.0f, 0.0f); }, 56, 32, 9 * 32},
      {"tile changed", [&] { grid_->SetTileNumber(1, 2, 1, 12); }, 56, 32, 12 * 32},
      {"tile written through its cell", [&] { grid_->GetCell(1, 2, 1)->tileNumber = 13; }, 56, 32,
       13 * 32},
      {"screen size changed", [&] { ResolutionIndex = 2; }, 56, 32, 13 * 32},
      {"another map", [&] { view_.SetMapData(&other); }, 88, 32, 11 * 32},
      {"the map's grid made again",
       [&] {
         other.Create(60, 40);
         other.SetTileNumber(1, 1, 2, 14);
       },
       24, 64, 14 * 32},
      {"another tile set", [&] { view_.SetTileData(tiles.get()); }, 24, 64, 14 * 32},
      {"the world's rectangle changed", [&] { view_.worldRect.right -= 32; }, 24, 64, 14 * 32},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const uint32_t before = view_.TileLayerBuilds();
    step.change();
    quads = DrawLayer(1);
    // A step may change several things, as the remade grid does with Create and SetTileNumber, and
    // still costs one build, because the work is done at the next draw.
    EXPECT_EQ(view_.TileLayerBuilds(), before + 1);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x, step.x);
    EXPECT_EQ(quads[0].y, step.y);
    EXPECT_EQ(quads[0].u, step.u);
  }
  // The faction zone's extra row and the map-specific offsets are keyed as well.
  const uint32_t before = view_.TileLayerBuilds();
  events.factionPhase = 1;
  DrawLayer(1);
  test::MapLocationPortFake map;
  map.theme = 66;
  DrawLayer(1);
  EXPECT_EQ(view_.TileLayerBuilds(), before + 2);
  // The second tile set and map are locals that die at the end of this test, while view_ lives on
  // in the fixture. Attaching the fixture's own objects again keeps the view from holding dangling
  // pointers.
  view_.SetTileData(tiles_.get());
  view_.SetMapData(grid_.get());
}

TEST_F(MapViewTest, NarrowWorldTilesStartHalfTheFreeSpaceIn) {
  MakeMap(25, 10);  // 800 x 320: narrower and lower than the screen
  grid_->SetTileNumber(1, 0, 0, 2);
  view_.SetCameraPos(0.0f, 0.0f);  // clamps to (-224, -448)
  const std::vector<Quad> quads = DrawLayer(1);
  ASSERT_EQ(quads.size(), 1u);
  // World (0, 0) lands at screen (112, 224): half the free space in on both axes.
  EXPECT_EQ(quads[0].x, 112);
  EXPECT_EQ(quads[0].y, 224);
}

TEST_F(MapViewTest, BackgroundScrollsAcrossTheWorld) {
  MakeMap(100, 40);  // scroll range 2176 x 512
  std::string bytes = test::ImageRecordBytes(16, 8, 0x1234);
  std::ofstream("bg.bg", std::ios::binary).write(bytes.data(), bytes.size());
  jDib16 image;
  ASSERT_TRUE(image.LoadFile(u"bg.bg"));
  view_.AddBackground(&image);
  EXPECT_EQ(view_.backgroundImage, &image);
  EXPECT_EQ(view_.backgroundCount, 1);

  // Drawn stretched to 2048 x 1024: fx = 1024 / 2176, fy = 256 / 512.
  view_.SetCameraPos(2176.0f, 512.0f);
  // The image travels its own spare width while the camera travels the world's: 2176 * 1024 / 2176
  // = 1024 to the left, and 512 * 256 / 512 = 256 up.
  device_.graphics->ClearCalls();
  view_.DrawBackground(&image, 2048, 1024, 0xFFFFFFFF);
  std::vector<Quad> quads = device_.Quads(16, 8);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x, -1024);  // its right edge meets the screen's right edge
  EXPECT_EQ(quads[0].y, -256);
  EXPECT_EQ(quads[0].w, 2048);
  EXPECT_EQ(quads[0].h, 1024);

  view_.SetCameraPos(0.0f, 0.0f);
  device_.graphics->ClearCalls();
  view_.DrawBackground(&image, 2048, 1024, 0xFFFFFFFF);
  quads = device_.Quads(16, 8);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x, 0);
  EXPECT_EQ(quads[0].y, 0);

  device_.graphics->ClearCalls();
  view_.DrawBackground(nullptr, 0, 0, 0xFFFFFFFF);
  EXPECT_TRUE(device_.Quads(16, 8).empty());
}

TEST_F(MapViewTest, BackgroundOfANarrowWorldIsCentred) {
  MakeMap(25, 40);  // 224 pixels free across
  std::string bytes = test::ImageRecordBytes(64, 32, 0x1234);
  std::ofstream("bg.bg", std::ios::binary).write(bytes.data(), bytes.size());
  jDib16 image;
  ASSERT_TRUE(image.LoadFile(u"bg.bg"));
  view_.SetCameraPos(0.0f, 0.0f);
  device_.graphics->ClearCalls();
  // A width and height of 0 select the image's own 64 x 32. The camera is clamped to x -224, and
  // half of that, 112, becomes the left edge.
  view_.DrawBackground(&image, 0, 0, 0xFFFFFFFF);  // own size
  const std::vector<Quad> quads = device_.Quads(64, 32);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x, 112);
  EXPECT_EQ(quads[0].y, 0);
  EXPECT_EQ(quads[0].w, 64);
  // An image lower than the screen has fy < 0: further down its window starts above the image,
  // and nothing is drawn.
  view_.SetCameraPos(0.0f, 100.0f);
  device_.graphics->ClearCalls();
  // Here fy = (32 - 768) / (1280 - 768) = -1.4375, so camera y 100 puts the window's top near
  // -143, well above an image 32 pixels high.
  view_.DrawBackground(&image, 0, 0, 0xFFFFFFFF);
  EXPECT_TRUE(device_.Quads(64, 32).empty());
}

TEST_F(MapViewTest, MinimapTilesAreResampledToFourPixelsEveryThree) {
  // A sheet whose tile 1 is 0x0001 with a transparent left column, other pixels 0x0002.
  std::vector<uint16_t> sheet(kSheetW * kSheetH, 2);
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 32; x < 64; ++x) sheet[y * kSheetW + x] = x == 32 ? 0 : 1;
  std::string file(4, '\0');
  file.push_back(1);
  file += test::ImageRecordBytes(kSheetW, kSheetH, 0, sheet);
  std::ofstream("sheet.til", std::ios::binary).write(file.data(), file.size());
  tiles_ = std::make_unique<jTileData>();
  ASSERT_TRUE(tiles_->Load(u"sheet.til"));
  grid_ = std::make_unique<jMapData>();
  grid_->Create(3, 2);
  grid_->SetTileNumber(1, 1, 0, 1);
  grid_->SetTileNumber(1, 0, 1, 0);
  // Neither mode 1 nor UpdateWorldRect is needed here: the minimap tiles are painted from the
  // grid, the sheet and the buffer passed in.
  view_.SetTileData(tiles_.get());
  view_.SetMapData(grid_.get());

  const int32_t w = 9, h = 6;
  // The filler value differs from both tile colours, so a pixel that was not written can be told
  // from one that was.
  std::vector<uint16_t> pixels(w * h, 0xAAAA);
  view_.RenderMinimapTiles(1, pixels.data(), w, h);
  auto at = [&](int32_t x, int32_t y) { return pixels[y * w + x]; };
  // Tile 1 at (3, 0): resampled columns 4, 12, 20, 28 of its square; column 0 (4 + 32 = 36)
  // is not the transparent one, so all four columns are 1.
  for (int32_t x = 3; x < 7; ++x) EXPECT_EQ(at(x, 0), 1) << x;
  // Tile 0 at (0, 3), 4 x 4 pixels, clipped at the buffer's bottom.
  for (int32_t y = 3; y < 6; ++y) EXPECT_EQ(at(0, y), 2) << y;
  // Tile 1's square also reaches (3, 3) with its last row. Reading 2 here shows that the tile of
  // the lower grid row is painted later and wins where squares overlap.
  EXPECT_EQ(at(3, 3), 2);       // the fourth column overlaps the next cell, which is empty
  EXPECT_EQ(at(8, 0), 0xAAAA);  // the empty cell (2, 0) writes nothing
  EXPECT_EQ(at(7, 4), 0xAAAA);
}

TEST_F(MapViewTest, MinimapSkipsTransparentPixelsAndTilesBeyondASmallSheet) {
  std::vector<uint16_t> sheet(32 * 32, 5);
  for (int32_t y = 0; y < 32; ++y) sheet[y * 32 + 4] = 0;  // column sampled first
  std::string file(4, '\0');
  file.push_back(1);
  file += test::ImageRecordBytes(32, 32, 0, sheet);
  std::ofstream("small.til", std::ios::binary).write(file.data(), file.size());
  tiles_ = std::make_unique<jTileData>();
  ASSERT_TRUE(tiles_->Load(u"small.til"));
  grid_ = std::make_unique<jMapData>();
  grid_->Create(2, 1);
  grid_->SetTileNumber(1, 0, 0, 0);
  // Tile 500 has no texels in a 32 x 32 sheet, so it must be skipped before any pixel is read. Its
  // square would start at x 3, which still shows tile 0's value.
  grid_->SetTileNumber(1, 1, 0, 500);  // beyond a one-tile sheet
  view_.SetTileData(tiles_.get());
  view_.SetMapData(grid_.get());
  std::vector<uint16_t> pixels(8 * 4, 9);
  view_.RenderMinimapTiles(1, pixels.data(), 8, 4);
  // Source columns 4, 12, 20 and 28 supply pixels 0 to 3. Column 4 holds 0, which counts as
  // transparent and leaves the 9 in place.
  EXPECT_EQ(pixels[0], 9);  // transparent source column
  EXPECT_EQ(pixels[1], 5);
  EXPECT_EQ(pixels[3], 5);
  for (int32_t x = 4; x < 8; ++x) EXPECT_EQ(pixels[x], 9) << x;
}

// On the GL device a layer drawn alike twice is kept as a run of the device's and sent again;
// whatever changes (the clip, the colour, the sheet's texels, the camera), each frame gives the
// pixels of a view that keeps nothing.
class MapViewGlTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("tiles", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    // The view draws through this global, so it has to be set before the first frame.
    g_pRenderDevice = &device_;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
    // The texels vary from one to the next, so a wrong tile or an offset of one pixel changes the
    // frame. Setting 0x8000 keeps them all non-zero.
    std::vector<uint16_t> pixels(1024 * 64);
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = static_cast<uint16_t>(0x8000 | ((i * 2654435761u) >> 7));
    std::string file(4, '\0');
    file.push_back(1);
    file += test::ImageRecordBytes(1024, 64, 0, pixels);
    std::ofstream("sheet.til", std::ios::binary).write(file.data(), file.size());
    ASSERT_TRUE(tiles_.Load(u"sheet.til"));
    grid_.Create(60, 40);
    // One cell in five of a row stays empty, and tile numbers rise along the row until they wrap
    // at 64. The layer so has merged runs, gaps and breaks at the sheet row's end.
    for (int32_t r = 0; r < 40; ++r)
      for (int32_t c = 0; c < 60; ++c)
        if ((c * 7 + r * 3) % 5 != 0) grid_.SetTileNumber(1, c, r, (c + r * 11) % 64);
    Attach(view_);
  }
  // The camera comes last because it is clamped to the world rectangle; before UpdateWorldRect
  // that is still screen-sized and would force the position to 0.
  void Attach(jMapView& view) {
    view.mode = 1;
    EXPECT_EQ(view.SetTileData(&tiles_), 1);
    EXPECT_EQ(view.SetMapData(&grid_), 1);
    ASSERT_EQ(view.UpdateWorldRect(), 1);
    view.SetCameraPos(cameraX_, cameraY_);
  }
  // device_ is destroyed with the fixture, so the global must not keep pointing to it. The clip is
  // restored because one step narrows it.
  void TearDown() override {
    g_pRenderDevice = nullptr;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  }

  // Clearing first gives empty cells and clipped areas a known colour, so nothing of the previous
  // frame can hide a difference.
  std::vector<uint32_t> Frame(jMapView& view) {
    device_.Clear(0xFF102030, 1.0f);
    view.DrawTileLayer(1, colour_);
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device_.ReadBackBuffer(0, 0, GetScreenWidth(), GetScreenHeight(), pixels));
    return pixels;
  }
  // The frame of a view that has drawn nothing before.
  std::vector<uint32_t> FreshFrame() {
    // It shares the sheet, grid, camera and colour with view_, so a difference between the two
    // frames can come just from what view_ has kept.
    jMapView fresh;
    Attach(fresh);
    return Frame(fresh);
  }

  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
  jTileData tiles_;
  jMapData grid_;
  jMapView view_;
  float cameraX_ = 100.0f, cameraY_ = 60.0f;
  uint32_t colour_ = 0xFFFFFFFF;
};

TEST_F(MapViewGlTest, AKeptLayerGivesThePixelsOfALayerDrawnAnew) {
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // Changes add up: the narrowed clip stays in force through the colour, texel and camera steps
  // until the last step restores it.
  const Step steps[] = {
      {"nothing", [] {}},
      {"the clip narrowed", [] { SetRect(DrawClipRect, 0, 0, 500, 300); }},
      {"another colour", [&] { colour_ = 0xFF8090A0; }},
      {"the sheet's texels",
       [&] {
         // The texels are overwritten in place, with the same image, tile set and grid still
         // attached, so a kept run has to show the new contents although its quads are unchanged.
         uint32_t pitch = 0;
         uint8_t* bytes = tiles_.GetImage()->Lock(&pitch);
         ASSERT_NE(bytes, nullptr);
         for (uint32_t i = 0; i < 64 * pitch; i += 3) bytes[i] = static_cast<uint8_t>(i);
         tiles_.GetImage()->Unlock();
       }},
      {"the camera moved",
       [&] {
         cameraX_ = 140.0f;
         cameraY_ = 90.0f;
         view_.SetCameraPos(cameraX_, cameraY_);
       }},
      {"the clip back", [] { SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight()); }},
  };
  size_t replayed = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // Drawn anew, then again and kept, then sent from the device.
    for (int frame = 0; frame < 3; ++frame) {
      SCOPED_TRACE(frame);
      // The run is looked up before the frame is drawn, since drawing may create it. Its state at
      // this point tells whether the coming frame can be sent from the device.
      const QuadRunId run = view_.TileLayerRun(1);
      const bool kept = run != 0 && device_.QuadRunQuads(run) > 0;
      const std::vector<uint32_t> drawn = Frame(view_);
      const std::vector<uint32_t> expected = FreshFrame();
      ASSERT_EQ(drawn.size(), expected.size());
      size_t differing = 0;
      for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != expected[i] ? 1 : 0;
      EXPECT_EQ(differing, 0u);
      replayed += kept && frame == 2 ? 1 : 0;
    }
    EXPECT_NE(view_.TileLayerRun(1), 0u) << "kept once drawn alike twice";
  }
  // Equal pixels alone would also pass if nothing were ever kept. This count demands that the
  // third frame of each of the six steps had a kept run to send.
  EXPECT_EQ(replayed, std::size(steps));
}

}  // namespace
}  // namespace vaelmoor
