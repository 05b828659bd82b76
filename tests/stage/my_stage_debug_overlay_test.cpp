// The game master's debug overlay: its switch, the accounts it shows for and the lines it draws.
#include "stage/my_stage_debug_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../resources/text_test_support.h"
#include "core/app_globals.h"
#include "device/input_layer.h"
#include "field/udp_client.h"
#include "gui/gui_services.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/string_table_fixture.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/object_resources.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Tests change the process-wide scene, stage state and account level, so the fixture has to undo
// what a test body leaves there. View() makes a map view on demand, for the tests that need one.
class DebugOverlayTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // Remembered so that TearDown removes only a view made during the test and keeps one the scene
    // already had.
    had_view_ = g_pProject->mapView != nullptr;
  }
  void TearDown() override {
    // A test's grid is a local that is gone by now, so a view that stays must be detached from it
    // first.
    if (g_pProject->mapView) g_pProject->mapView->SetMapData(nullptr);
    if (!had_view_) g_pProject->mapView.reset();
    g_pProject->objectMotions.reset();
    g_pProject->objectSprites.reset();
    for (int32_t i = 0; i < 3; ++i)
      g_pProject->unitedSpriteCounts[i] = g_pProject->unitedMotionCounts[i] = 0;
    for (int32_t i = 0; i < g_pProject->monsters.Size(); ++i) g_pProject->monsters[i].Reset();
    // Points at a player on the test body's stack, which no longer exists here, so it is cleared
    // before the base teardown runs.
    stage_->LocalPlayer = nullptr;
    AccountLevel.store(0);
    StageTest::TearDown();
  }
  jMapView& View() {
    if (!g_pProject->mapView) g_pProject->mapView = std::make_unique<jMapView>();
    return *g_pProject->mapView;
  }
  // The lines by their row; rows drawn twice would show as a count above one.
  static std::vector<int32_t> Rows(const std::vector<DebugOverlayLine>& lines) {
    std::vector<int32_t> out;
    for (const DebugOverlayLine& line : lines) out.push_back(line.y);
    return out;
  }
  // Finds the first line at exactly this row and column. The default x of 10 is the left column,
  // so centred lines are not found with it, and the marker text lets a test assert that a row is
  // missing.
  static std::u16string TextAt(const std::vector<DebugOverlayLine>& lines, int32_t y,
                               int32_t x = 10) {
    for (const DebugOverlayLine& line : lines)
      if (line.y == y && line.x == x) return line.text;
    return u"<none>";
  }
  bool had_view_ = false;
};

TEST_F(DebugOverlayTest, F9FlipsTheSwitchOnlyForLevelsOneAndTwoAndOnlyTheyShowIt) {
  cInputLayer input(false);
  input.Setup();
  auto pressF9 = [&] {
    // An update with no keys down comes first, so F9 counts as newly pressed; otherwise the second
    // press of a case would look like a key still held.
    KeyboardState none{};
    HeadlessInput::SetKeyboardState(none);
    input.Update();
    HeadlessInput::SetKey(DIK_F9, true);
    input.Update();
    ProcessGmToggleKeys(*stage_);
  };
  struct Case {
    int32_t level;
    uint8_t after_one_press;
    bool shown;
  } cases[] = {{0, 0, false}, {1, 1, true}, {2, 1, true}, {3, 0, false}};
  for (const Case& c : cases) {
    AccountLevel.store(c.level);
    // The previous case ends with the switch forced to 1, so each level has to start from off.
    GetStageState().DebugOverlaySwitch = 0;
    pressF9();
    EXPECT_EQ(GetStageState().DebugOverlaySwitch, c.after_one_press) << c.level;
    EXPECT_EQ(IsDebugOverlayOn(), c.shown) << c.level;
    pressF9();
    EXPECT_EQ(GetStageState().DebugOverlaySwitch, 0) << c.level;
    // A switch set some other way still shows nothing to other accounts.
    GetStageState().DebugOverlaySwitch = 1;
    EXPECT_EQ(IsDebugOverlayOn(), c.shown) << c.level;
  }
  KeyboardState none{};
  HeadlessInput::SetKeyboardState(none);
}

TEST_F(DebugOverlayTest, WithoutAMapViewTheViewRowsAndTheMemoryLinesAreLeftOut) {
  g_pProject->mapView.reset();
  jObject_MyPlayer player;
  stage_->LocalPlayer = &player;
  // A player is set, yet its cell rows 215 and 230 and its position row 440 are missing, because
  // they need the view too. The list counts at 305, 320 and 350 to 410 go as well, while 335
  // stays.
  const std::vector<int32_t> expected = {90, 120, 140, 155, 170, 185, 200, 245, 260, 275, 290, 335};
  EXPECT_EQ(Rows(DebugOverlayLines(*stage_)), expected);

  View();
  // Row 20 appears twice because the video memory line and the F9 hint share it at different x
  // positions. These two and row 40 end the list although their rows are the smallest.
  const std::vector<int32_t> all = {90,  105, 120, 140, 155, 170, 185, 200, 215,
                                    230, 245, 260, 275, 290, 305, 320, 335, 350,
                                    365, 380, 395, 410, 440, 455, 20,  20,  40};
  EXPECT_EQ(Rows(DebugOverlayLines(*stage_)), all);

  // Without a local player its cell, frame and position rows go too.
  stage_->LocalPlayer = nullptr;
  const std::vector<int32_t> no_player = {90,  105, 120, 140, 155, 170, 185, 200,
                                          245, 275, 290, 305, 320, 335, 350, 365,
                                          380, 395, 410, 455, 20,  20,  40};
  EXPECT_EQ(Rows(DebugOverlayLines(*stage_)), no_player);
}

TEST_F(DebugOverlayTest, WithoutASceneNothingIsListed) {
  jProject* scene = g_pProject;
  g_pProject = nullptr;
  // A non-fatal check, so the line that puts the scene back is reached even on failure; TearDown
  // dereferences that pointer.
  EXPECT_TRUE(DebugOverlayLines(*stage_).empty());
  g_pProject = scene;
}

TEST_F(DebugOverlayTest, TheRowsShowTheCountsPositionsAndMachineFacts) {
  jMapView& view = View();
  jMapData grid;
  ASSERT_TRUE(grid.Create(10, 10));
  // With cells of 32, the rounded position gives 128 / 32 = 4 and 96 / 32 = 3, while 127.96 and
  // 95.96 would fall in column 3, row 2. The two layers hold different numbers so that a mix-up
  // shows.
  grid.SetTileNumber(1, 4, 3, 17);
  grid.SetTileNumber(2, 4, 3, 42);
  // The cell the unrounded position would give.
  grid.SetTileNumber(1, 3, 2, 5);
  grid.SetTileNumber(2, 3, 2, 6);
  view.SetMapData(&grid);
  // The fraction tells two rows apart: 105 drops it and shows 64, not 65, while 455 prints
  // 64.750000.
  view.cameraX = 64.75f;
  view.cameraY = 12.5f;
  jObject_MyPlayer player;
  // Rounded to a tenth first: 127.96 is 128.0 (column 4), 95.96 is 96.0 (row 3).
  player.x = 127.96;
  player.y = 95.96;
  stage_->LocalPlayer = &player;
  MyStageWorldData& world = stage_->WorldData();
  world.PlayerCount = 7;
  world.PetCountA = 3;
  world.PetCountB = 4;
  world.SeanceCount = 5;
  stage_->War().PlayersHittable = 1;
  stage_->WorldMap().TotalMapHoverArea = 0xABCDEF;
  GetStageState().CurrentTheme = 12;
  GetStageState().CurrentStage = 3;
  g_pProject->objectMotions = std::make_unique<SceneResourceList<jMotionSet>>(4);
  // The count is set by hand to a number other than the 4 the list was built with, so the row must
  // read the count itself.
  g_pProject->objectMotions->count = 9;
  g_pProject->objectSprites = std::make_unique<SceneResourceList<jSprite>>(4);
  g_pProject->objectSprites->count = 11;
  // Index 0 feeds the pet rows, 1 the toy rows and 2 the seance row; index 2 has no motion row.
  g_pProject->unitedSpriteCounts[0] = 21;
  g_pProject->unitedMotionCounts[0] = 22;
  g_pProject->unitedSpriteCounts[1] = 23;
  g_pProject->unitedMotionCounts[1] = 24;
  g_pProject->unitedSpriteCounts[2] = 25;
  MouseX.store(321);
  MouseY.store(123);
  ASSERT_EQ(GetUdpClient().OpenSocket(), 1);
  const uint16_t port = GetUdpClient().BoundPort();
  ASSERT_NE(port, 0);

  const std::vector<DebugOverlayLine> lines = DebugOverlayLines(*stage_);
  struct Row {
    int32_t y;
    std::u16string text;
  } rows[] = {
      {90, u"픽셀값(Hex): ABCDEF"},
      {105, u"프로젝트x:64  프로젝트y:12"},
      {155, u"PVP중?: 1"},
      {170, u"PlayerCount -> 7 (T:12,S:3)"},
      {185, u"PetCount -> 3"},
      {200, u"ToyCount -> 4"},
      {215, u"CellIndex1 : 17"},
      {230, u"CellIndex2 : 42"},
      {275, u"UdpPort : " + FormatW(u"%d", static_cast<int32_t>(port))},
      {290, u"MouseX : 321 / MouseY : 123"},
      {305, u"MotionDataListCount -> 9 / 150"},
      {320, u"SpriteDataListCount -> 11 / 150"},
      {335, u"SeanceCount -> 5"},
      {350, u"PetSprListCount -> 21 / 100"},
      {365, u"PetMotListCount -> 22 / 100"},
      {380, u"ToySprListCount -> 23 / 150"},
      {395, u"ToyMotListCount -> 24 / 150"},
      {410, u"SeanSprListCount -> 25 / 30"},
      {440, u"X : 127.960000  / Y : 95.960000 "},
      {455, u"mapX : 64.750000  / mapY : 12.500000 "},
  };
  for (const Row& r : rows) EXPECT_EQ(TextAt(lines, r.y), r.text) << r.y;
  // This row depends on the machine, so the test first limits it to two texts and then compares it
  // with DualProcessor().
  const std::u16string cpu = TextAt(lines, 245);
  EXPECT_TRUE(cpu == u"DualCPU? : YES" || cpu == u"DualCPU? : NO");
  EXPECT_EQ(cpu == u"DualCPU? : YES", DualProcessor() != 0);
  // TearDown does not touch the mouse position, so it is put back here.
  MouseX.store(0);
  MouseY.store(0);
}

TEST_F(DebugOverlayTest, TheMemoryLinesAreCentredInTheSecondFont) {
  View();
  // The 5 extra bytes must vanish in the whole-number division: 536870917 / 1048576 gives 512.
  GetStageState().VideoMemoryTotal = 512ull * 1048576 + 5;
  GetStageState().VideoMemoryFree = 3ull * 1048576;
  const std::vector<DebugOverlayLine> lines = DebugOverlayLines(*stage_);
  // Fatal, because with fewer than three lines the unsigned subtractions below would wrap round
  // and index out of range.
  ASSERT_GE(lines.size(), 3u);
  const DebugOverlayLine& video = lines[lines.size() - 3];
  const DebugOverlayLine& push = lines[lines.size() - 2];
  const DebugOverlayLine& system = lines[lines.size() - 1];
  const int32_t sw = GetScreenWidth();
  EXPECT_EQ(video.text, u"Max VM : [512 MB] / Free VM : [3 MB]");
  EXPECT_EQ(video.x, sw / 2);
  EXPECT_EQ(video.format, 0x11001u);
  EXPECT_FLOAT_EQ(video.scale, 0.66f);
  EXPECT_EQ(video.colour, 0xFF00FF64u);
  EXPECT_EQ(video.font, 1);
  EXPECT_EQ(push.text, u"[F9 PUSH]");
  EXPECT_EQ(push.x, sw / 2 + 130);
  EXPECT_EQ(push.format, 0x10001u);
  EXPECT_EQ(push.colour, 0xFFFFFF00u);
  EXPECT_EQ(system.y, 40);
  EXPECT_EQ(system.font, 1);
  // Total and free come from the machine; the load is a percentage with its sign.
  const std::string text(system.text.begin(), system.text.end());
  EXPECT_EQ(text.rfind("Max SM : [", 0), 0u) << text;
  EXPECT_NE(text.find(" MB] / Free SM : ["), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 3), " %]") << text;
  // I64 is a Microsoft printf size prefix; finding it in the text would mean the format was not
  // understood.
  EXPECT_EQ(text.find("I64"), std::string::npos) << text;
}

TEST_F(DebugOverlayTest, OnlyListedMonstersAboveZeroTakeTheRowsFrom465) {
  StringTableFixture texts({}, {{1060061, "A %d/%d"}, {1060069, "B %d/%d"}, {1060063, "F %d/%d"}});
  struct Slot {
    int32_t slot, type, hp, max;
  } slots[] = {{2, 1000031, 0, 100},  // empty gauge: no row
               {4, 1000099, 50, 90},  // not a listed kind
               {6, 1000032, 30, 60},  // first row
               {9, 1000036, 7, 8}};   // next row
  for (const Slot& s : slots) {
    jObject_Monster& m = g_pProject->monsters[s.slot];
    m.inUse = 1;
    m.typeId = s.type;
    m.hp = s.hp;
    m.maxHp = s.max;
  }
  // Has a listed kind and hit points but is not marked in use. Coming after slot 9, it would show
  // up at 505 if it were counted.
  jObject_Monster& unused = g_pProject->monsters[12];
  unused.typeId = 1000031;
  unused.hp = 5;
  unused.maxHp = 5;
  const std::vector<DebugOverlayLine> lines = DebugOverlayLines(*stage_);
  // Rows are packed in slot order, 20 apart, so slot 6 takes 465 although slots 2 and 4 come
  // before it.
  EXPECT_EQ(TextAt(lines, 465), u"B 30/60");
  EXPECT_EQ(TextAt(lines, 485), u"F 7/8");
  EXPECT_EQ(TextAt(lines, 505), u"<none>");
}

TEST_F(DebugOverlayTest, DrawsOnlyWhileTheOverlayIsOn) {
  RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  View();
  // Flushing pushes the queued text to the device; clearing the quads afterwards makes each call
  // report only what was drawn since the last one.
  auto colours = [&] {
    renderer->Flush();
    std::set<uint32_t> out;
    for (const QuadCall& q : device.quads) out.insert(q.colour);
    device.quads.clear();
    return out;
  };
  GetStageState().DebugOverlaySwitch = 1;
  AccountLevel.store(3);
  DrawDebugOverlay(*stage_);
  EXPECT_TRUE(colours().empty());
  AccountLevel.store(2);
  DrawDebugOverlay(*stage_);
  const std::set<uint32_t> drawn = colours();
  EXPECT_TRUE(drawn.count(0xFFFFFFFFu));
  EXPECT_TRUE(drawn.count(0xFF00FF64u));
  EXPECT_TRUE(drawn.count(0xFFFFFF00u));
  GetStageState().DebugOverlaySwitch = 0;
  DrawDebugOverlay(*stage_);
  EXPECT_TRUE(colours().empty());
  // The renderer is destroyed when this test ends, so the shared GUI services must not keep
  // pointing at it.
  GetGuiServices().textRenderer = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
