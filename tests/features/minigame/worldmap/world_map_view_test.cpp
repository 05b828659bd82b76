// The world map's table: loading, the lookups by map, by pointer and by overview colour, the
// tooltip, the click on a mark, the route start and the route guide's region codes.
#include "features/minigame/worldmap/world_map_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../features_test_fixture.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "features/minigame/worldmap/route_guide.h"
#include "features/minigame/worldmap/world_map_adapter.h"
#include "gamedata/gamedata_test_files.h"
#include "gui/system_message.h"
#include "platform/gl_recording_graphics.h"
#include "platform/message_box.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "scripting/script_state.h"
#include "stage/my_stage_routes_data.h"
#include "stage/stage_state.h"
#include "support/string_table_fixture.h"
#include "support/test_text_renderer.h"
#include "ui/events/item_use_reply_case.h"

namespace vaelmoor {
namespace {

// One table row; columns A to P and the three lists.
struct MapRow {
  // The fields stand in the order in which the tests fill a row by position, so inserting or
  // moving one silently shifts the values of each brace list below.
  int32_t id = 0;
  int32_t second = 0;
  // An index, not a region number: in these tests 0 stands for region 1, 1 for region 7, 2 for
  // region 12 and 3 for region 22.
  int32_t region = 0;
  // An x of -1 leaves the map without a mark, so it can be found by theme and stage but not by
  // position.
  int32_t x = 0;
  int32_t y = 0;
  int32_t listed = 0;
  int32_t parent = 0;
  std::u16string name;
  // Theme 99 with stage 99 is how the tests write a whole region; other pairs stand for one map.
  int32_t theme = 0;
  int32_t stage = 0;
  int32_t kind = 1;
  // The writer reads exactly three lists, so a row keeps three even when they are empty.
  std::vector<std::vector<std::u16string>> lists{{}, {}, {}};
};

// Turns a zero-based index into a spreadsheet column name: 7 gives H, and 27 gives A (27 / 26 - 1
// = 0) followed by B (27 % 26 = 1), so AB. It holds up to two letters.
std::u16string MapColumn(int32_t index) {
  std::u16string name;
  if (index >= 26) name += static_cast<char16_t>(u'A' + index / 26 - 1);
  name += static_cast<char16_t>(u'A' + index % 26);
  return name;
}

// Builds the 40 columns A to AN, fills one line per row and saves the file. K, L and the nine text
// columns AF to AN get no value from a row.
void WriteWorldMapTable(const std::vector<MapRow>& rows,
                        const std::string& path = "table/WorldMapData.etb") {
  test::EtbWriter w(static_cast<int32_t>(rows.size()), 1);
  for (int32_t c = 0; c < 40; ++c) {
    // Column 7 is the name; from 16 on come three lists of five texts (Q to AE) and nine more
    // texts. All the others are numbers.
    if (c == 7 || c >= 16)
      w.TextColumn(MapColumn(c));
    else
      w.IntColumn(MapColumn(c));
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    const MapRow& row = rows[r];
    const auto i = static_cast<int32_t>(r);
    w.Set(i, 0, u"A", row.id).Set(i, 0, u"B", row.second).Set(i, 0, u"C", row.region);
    w.Set(i, 0, u"D", row.x).Set(i, 0, u"E", row.y).Set(i, 0, u"F", row.listed);
    w.Set(i, 0, u"G", row.parent).Set(i, 0, u"H", row.name);
    w.Set(i, 0, u"I", row.theme).Set(i, 0, u"J", row.stage).Set(i, 0, u"M", row.kind);
    for (int32_t list = 0; list < 3; ++list) {
      const auto& texts = row.lists[static_cast<size_t>(list)];
      // The counts go to N, O and P. An empty string in a list is counted too, which the tooltip
      // test relies on.
      w.Set(i, 0, MapColumn(13 + list), static_cast<int32_t>(texts.size()));
      // Each list owns five columns: text 1 of list 2 goes to 16 + 2 * 5 + 1 = 27, or AB. A sixth
      // text would land in the columns of whatever follows the list.
      for (size_t t = 0; t < texts.size(); ++t)
        w.Set(i, 0, MapColumn(16 + list * 5 + static_cast<int32_t>(t)), texts[t]);
    }
  }
  w.Save(path);
}

// The view is one shared object behind GetWorldMapView, so whatever a test loads, hovers or
// targets lasts until TearDown resets it.
class WorldMapViewTest : public test::FeaturesTest {
 protected:
  void TearDown() override {
    // The account level and the pending move request live outside the view, so ResetWorldMapView
    // is not relied on for them; the click test changes both.
    AccountLevel = 0;
    GetPendingMoveRequest() = {};
    ResetWorldMapView();
    FeaturesTest::TearDown();
  }
  WorldMapView& view() { return GetWorldMapView(); }
  // The assertion sits in a helper, so a failure ends only Load itself and the calling test runs
  // on.
  void Load(const std::vector<MapRow>& rows) {
    WriteWorldMapTable(rows);
    ASSERT_TRUE(view().Load(u"./table/WorldMapData.etb"));
  }
  // Entries keep the order of the rows, so At(1) is the second row. The tests compare addresses,
  // which means the lookups must return pointers into this same list, not copies.
  const WorldMapEntry* At(size_t i) { return &view().Entries()[i]; }
};

TEST_F(WorldMapViewTest, LoadKeepsEveryColumnCutsLongTextsAndFeedsTheRouteRecords) {
  // By position: id 7, second 0, region 0, x 120, y 80, listed, parent 3, a name of 70 letters,
  // theme 4, stage 1, kind 2.
  MapRow map{7, 0, 0, 120, 80, 1, 3, std::u16string(70, u'n'), 4, 1, 2};
  map.lists = {{u"Wolf", std::u16string(140, u'w')}, {u"Smith"}, {u"Guard", u"Cook"}};
  Load({map});
  ASSERT_EQ(view().entryCount, 1);
  const WorldMapEntry& e = view().Entries()[0];
  EXPECT_EQ(e.id, 7);
  EXPECT_EQ(e.x, 120);
  EXPECT_EQ(e.y, 80);
  EXPECT_TRUE(e.listed);
  EXPECT_EQ(e.parentId, 3);
  // 70 letters are cut to 63, and further down a list text of 140 is cut to 127.
  EXPECT_EQ(e.name, std::u16string(63, u'n'));
  EXPECT_EQ(e.theme, 4);
  EXPECT_EQ(e.stage, 1);
  EXPECT_EQ(e.kind, 2);
  EXPECT_EQ(e.counts, (std::array<uint8_t, 3>{2, 1, 2}));
  EXPECT_EQ(e.lists[0][1], std::u16string(127, u'w'));
  EXPECT_EQ(e.lists[2][1], u"Cook");

  // The same load also fills the route records: the first list becomes Names, the second Npcs, and
  // the third opens MoreNpcs.
  ASSERT_EQ(view().Records().size(), 1u);
  const WorldMapRecord& r = view().Records()[0];
  EXPECT_EQ(r.Theme, 4);
  EXPECT_EQ(r.Names.front(), u"Wolf");
  EXPECT_EQ(r.Npcs.front(), u"Smith");
  EXPECT_EQ(r.MoreNpcs.size(), 14u) << "the third list and the nine kept texts";
  EXPECT_EQ(r.MoreNpcs[1], u"Cook");
}

TEST_F(WorldMapViewTest, RegionNamesAreDistinctWithNonDataAtPositionEleven) {
  std::vector<MapRow> rows;
  // Thirteen different names, NA to NM, so that position 11 falls inside the list and there is a
  // name to push back.
  for (int32_t i = 0; i < 13; ++i) rows.push_back({i, 0, 0, 0, 0, 0, 0, u"N" + MapColumn(i)});
  rows.push_back({13, 0, 0, 0, 0, 0, 0, u"NA"});  // a repeated name
  Load(rows);
  const auto& names = WorldMapRegionNames();
  // 14 rows hold 13 distinct names, and the inserted NonData brings the total to 14.
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names[10], u"NK");
  EXPECT_EQ(names[11], u"NonData");
  EXPECT_EQ(names[12], u"NL") << "the name that stood at 11 moves back";
  WorldMapAdapter adapter;
  EXPECT_EQ(adapter.AreaNames(), names) << "the quest journal's group nodes take the same names";
}

TEST_F(WorldMapViewTest, StartUpLoadsTheTableFromTheTableFolder) {
  WriteWorldMapTable({{1, 0, 0, 10, 10, 0, 0, u"Mill", 1, 5}});
  // Catches the boxes raised for the absent files, so the start-up step can run through in a test.
  RecordedMessageBoxes boxes;  // the dungeon and NPC texts are not there
  WorldMapStartupSteps steps;
  steps.LoadFeatureTexts(u"table");
  ASSERT_EQ(view().Entries().size(), 1u);
  EXPECT_EQ(view().Entries()[0].name, u"Mill");
}

TEST_F(WorldMapViewTest, AMissingTableShowsItsBoxAndLeavesNoEntries) {
  RecordedMessageBoxes boxes;
  EXPECT_FALSE(view().Load(u"./table/missing.etb"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"WorldMapLoad Error");
  EXPECT_TRUE(view().Entries().empty());
  // Coordinates of -1, -1 ask for the map itself and not for a mark under the mouse. With no
  // entries this has to end in null.
  EXPECT_EQ(view().FindEntry(1, 1, -1, -1), nullptr);
  EXPECT_TRUE(WorldMapRegionNames().empty());
}

TEST_F(WorldMapViewTest, RegionMembershipFollowsTheTableWithTheTheme18Wing) {
  struct Case {
    int32_t region, theme, stage;
    bool in;
  };
  // Theme 18 is the one whose stage decides: stage 11 belongs to region 3 and not to 2, while
  // stage 9 belongs to region 2. Theme 16 shows the plain case, in region 1 and not in 2.
  const Case cases[] = {
      {3, 18, 11, true},   {2, 18, 11, false}, {2, 18, 9, true},  {2, 16, 1, false},
      {1, 16, 1, true},    {5, 36, 1, true},   {12, 61, 1, true}, {11, 1105, 1, true},
      {14, 1121, 1, true}, {15, 66, 1, false}, {0, 7, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ThemeInRegion(c.region, c.theme, c.stage), c.in)
        << c.region << " " << c.theme << "/" << c.stage;
}

TEST_F(WorldMapViewTest, PositionLookupTriesTheFirstRegionOnlyAndItsCatchWindow) {
  // Region index 2 with second index 0: index 0 is tried first.
  Load({{1, 0, 2, 100, 100, 0, 0, u"Cross", 12, 1}, {2, 3, 3, 200, 200, 0, 0, u"Keep", 22, 1}});
  // The row's own theme is 12, yet it answers to theme 3: a position lookup compares the region
  // and the place of the mark, not the stored theme.
  EXPECT_EQ(view().FindEntry(3, 1, 100, 100), At(0));
  EXPECT_EQ(view().FindEntry(12, 1, 100, 100), nullptr) << "region 0 matched first";
  // The failed lookup also cleared the entry that the lookup before it had hovered.
  EXPECT_EQ(view().hovered, nullptr);

  struct Case {
    int32_t dx, dy;
    bool caught;
  };
  // The mark is at 100, 100. An offset of 15 on both axes still hits, and 16 on a single axis is
  // enough to miss.
  for (const Case& c :
       {Case{15, -15, true}, Case{16, 0, false}, Case{0, -16, false}, Case{-15, 15, true}})
    EXPECT_EQ(view().FindEntry(1, 1, 100 + c.dx, 100 + c.dy) != nullptr, c.caught)
        << c.dx << "," << c.dy;

  // On theme 22 maps the window is 5.
  GetStageState().CurrentTheme = 22;
  // The mark is at 200, 200: 5 right and 5 up is still caught, 6 right is not, though the normal
  // window of 15 would take it.
  EXPECT_EQ(view().FindEntry(22, 1, 205, 195), At(1));
  EXPECT_EQ(view().FindEntry(22, 1, 206, 200), nullptr);
  // The theme goes back to 1 first, so that only shownRegion can be what narrows the window in the
  // last lookup.
  GetStageState().CurrentTheme = 1;
  view().shownRegion = 22;
  EXPECT_EQ(view().FindEntry(22, 1, 206, 200), nullptr) << "showing region 22 narrows it too";
}

TEST_F(WorldMapViewTest, OverlapsGoToTheFirstRowAndUnplacedMapsOnlyToMapLookups) {
  // First and Second stand 2 pixels apart, so their catch windows overlap. Hidden has no mark but
  // is an ordinary map otherwise.
  Load({{1, 0, 0, -1, 50, 0, 0, u"Hidden", 1, 2},
        {2, 0, 0, 50, 50, 0, 0, u"First", 1, 3},
        {3, 0, 0, 52, 50, 0, 0, u"Second", 1, 4}});
  // x = 51 is 1 pixel from both marks, so distance cannot decide and the order of the rows does.
  EXPECT_EQ(view().FindEntry(1, 1, 51, 50), At(1));
  // The point is 1 pixel from -1 and would lie in the window, so this fails if -1 is ever treated
  // as a real coordinate.
  EXPECT_EQ(view().FindEntry(1, 1, 0, 50), nullptr) << "x = -1 has no mark";
  // Called for its side effect: it sets hovered to the second row, which the next lookups must
  // keep or clear.
  view().FindEntry(1, 1, 51, 50);
  EXPECT_EQ(view().FindEntry(1, 2, -1, -1), At(0));
  EXPECT_EQ(view().hovered, At(1)) << "a found map keeps the hovered entry";
  EXPECT_EQ(view().FindEntry(9, 9, -1, -1), nullptr);
  EXPECT_EQ(view().hovered, nullptr) << "a missing map clears it";
  // The result is a pointer that is null for an unknown map, so it is checked before it is read.
  ASSERT_NE(view().FindMapName(1, 3), nullptr);
  EXPECT_EQ(*view().FindMapName(1, 3), u"First");
  EXPECT_EQ(view().FindMapName(1, 9), nullptr);
}

TEST_F(WorldMapViewTest, MaskColoursAndPixelsNameTheirRegions) {
  EXPECT_EQ(WorldMapView::RegionOfMaskColour(0xB9E7), 1);
  EXPECT_EQ(WorldMapView::RegionOfMaskColour(0xEC6B), 65);
  EXPECT_EQ(WorldMapView::RegionOfMaskColour(0x9CEF), 7);
  // One bit away from the first colour: a mask colour has to match exactly, and an unknown one
  // gives -1.
  EXPECT_EQ(WorldMapView::RegionOfMaskColour(0xB9E6), -1);

  CRenderDevice device;
  // A device that draws on a recording surface, so that the mask can be a real texture without a
  // window.
  ASSERT_TRUE(
      device.CreateOn(std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight()),
                      nullptr, GetScreenWidth(), GetScreenHeight(), true));
  g_pRenderDevice = &device;
  {
    // The inner block destroys the mask while g_pRenderDevice is still set and the device still
    // exists.
    jDib16 mask;
    ASSERT_TRUE(mask.CreateTexture(nullptr, 4, 2, D3DFMT_A1R5G5B5, nullptr, 0));
    // The size is set by hand to the 4 by 2 pixels in use, because the edge cases below are
    // measured against it.
    mask.textureWidth = 4;
    mask.textureHeight = 2;
    uint32_t pitch = 0;
    auto* px = reinterpret_cast<uint16_t*>(mask.Lock(&pitch));
    ASSERT_NE(px, nullptr);
    // px counts 16-bit pixels and a row has four, so px[3] is the point 3, 0 and px[4 + 0] is 0,
    // 1.
    px[3] = 0xEC6B;      // row 0, the last column
    px[4 + 0] = 0xB9E7;  // row 1
    mask.Unlock();
    EXPECT_EQ(WorldMapView::RegionAtMaskPixel(&mask, 3, 0), 65);
    EXPECT_EQ(WorldMapView::RegionAtMaskPixel(&mask, 0, 1), 1);
    // A pixel inside the mask whose colour names no region gives -1, while a point outside gives
    // 0. The two results must stay apart.
    EXPECT_EQ(WorldMapView::RegionAtMaskPixel(&mask, 1, 1), -1);
    EXPECT_EQ(WorldMapView::RegionAtMaskPixel(&mask, 4, 0), 0) << "x = width";
    EXPECT_EQ(WorldMapView::RegionAtMaskPixel(&mask, 0, 2), 0);
    EXPECT_EQ(WorldMapView::RegionAtMaskPixel(&mask, -1, 0), 0);
  }
  g_pRenderDevice = nullptr;
  EXPECT_EQ(WorldMapView::RegionAtMaskPixel(nullptr, 0, 0), 0);

  // RegionAtPoint needs the second image of the set, so a set with a single frame has to be turned
  // down before that image is reached.
  jSprite one_image;
  one_image.frameCount = 1;
  one_image.frames = std::make_unique<jSpriteFrame[]>(1);
  EXPECT_EQ(view().RegionAtPoint(&one_image, 0, 0), 0) << "a set with no second image";
  EXPECT_EQ(view().RegionAtPoint(nullptr, 0, 0), 0);
}

TEST_F(WorldMapViewTest, MarkerPositionsFollowTheCurrentTheme) {
  struct Case {
    int32_t theme, stage, x, y;
  };
  // Theme 18 again depends on the stage, with a different place for 11 and for 9. Themes 61 and 99
  // have no marker.
  const Case cases[] = {{3, 1, 452, 252}, {18, 11, 282, 154}, {18, 9, 336, 170}, {54, 1, 110, 388},
                        {61, 1, -1, -1},  {68, 1, 140, 230},  {16, 1, 404, 210}, {99, 1, -1, -1}};
  for (const Case& c : cases) {
    // Starting from 0, 0 shows that the function writes -1, -1 itself for a theme without a marker
    // and does not leave the outputs alone.
    int32_t x = 0, y = 0;
    WorldMapView::GetMarkerPos(c.theme, c.stage, x, y);
    EXPECT_EQ(x, c.x) << c.theme;
    EXPECT_EQ(y, c.y) << c.theme;
  }
}

TEST_F(WorldMapViewTest, RouteGuideCodesPickLeadThemes) {
  Load({{1, 0, 12, 0, 0, 0, 0, u"A", 52, 1}});
  struct Case {
    uint8_t code;
    int32_t value;
  };
  // A code is a region index that maps to a lead theme, for instance 3 to 22. Codes 11 and 14 have
  // none although 15 does, and 16 and 200 lie past the end.
  for (const Case& c : {Case{12, 52}, Case{0, 1}, Case{15, 65}, Case{3, 22}, Case{11, -1},
                        Case{14, -1}, Case{16, -1}, Case{200, -1}}) {
    WorldMapEntry e;
    e.region = c.code;
    // Preset to the opposite of what is expected, so the check below passes only if SetFromCode
    // really writes the flag both ways.
    view().hasTarget = c.value == -1;
    RouteGuide::SetFromCode(&e);
    EXPECT_EQ(view().shownRegion, c.value) << int{c.code};
    EXPECT_EQ(view().targetRegion, c.value) << int{c.code};
    EXPECT_EQ(view().hasTarget, c.value != -1) << int{c.code};
  }
  view().shownRegion = 7;
  RouteGuide::SetFromCode(nullptr);
  EXPECT_EQ(view().shownRegion, 7) << "a null record changes nothing";
}

TEST_F(WorldMapViewTest, ClickOnARegionShowsItOrReturnsHome) {
  // The fixture's map is theme 1: its home region is 1.
  Load({{1, 0, 0, 10, 10, 0, 0, u"Moor", 99, 99}, {2, 0, 1, 40, 10, 0, 0, u"Vale", 99, 99}});
  view().ClearTarget();
  // Vale has region index 1, which is region 7. It is not the home region, so the click shows it.
  view().hovered = At(1);
  view().OnEntryClicked();
  EXPECT_EQ(view().shownRegion, 7);
  // Moor has index 0, region 1, the same as the home region. Without a target, shownRegion
  // therefore goes back to -1.
  view().hovered = At(0);
  view().OnEntryClicked();
  EXPECT_EQ(view().shownRegion, -1) << "the own region shows the current map's again";

  // The same click on the home region, now with a route target set: it ends at 1 instead of -1 and
  // leaves the target in place.
  view().targetRegion = 52;
  view().hasTarget = true;
  view().hovered = At(0);
  view().OnEntryClicked();
  EXPECT_EQ(view().shownRegion, 1) << "with a route target the region stays shown";
  EXPECT_TRUE(view().hasTarget);

  // With nothing hovered a click drops the route entry instead of choosing one.
  view().hovered = nullptr;
  view().routeEntry = At(0);
  view().OnEntryClicked();
  EXPECT_EQ(view().routeEntry, nullptr);
}

TEST_F(WorldMapViewTest, ClickOnAMapAsksForARouteOrATeleport) {
  // The message needs its text: 1100005 is the question that takes the map's name in place of %s.
  test::StringTableFixture texts{{1073123},
                                 {{1100005, "Go to %s?"}, {1100122, "T%d"}, {1100107, "S%d"}}};
  Load({{1, 0, 0, 10, 10, 0, 0, u"Old Mill", 4, 2}});
  ClearRecentSystemMessages();
  // Set beforehand so that the check on hasTarget proves the click cleared it.
  view().hasTarget = true;
  view().hovered = At(0);
  view().OnEntryClicked();
  auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, 29239);
  EXPECT_EQ(shown[0].text, u"Go to Old Mill?");
  EXPECT_EQ(view().routeEntry, At(0));
  EXPECT_FALSE(view().hasTarget) << "no route-target name";

  ClearRecentSystemMessages();
  // Same hovered map, but now with an account level of 2 and the teleport item as the one the map
  // was opened with. The click then sends the teleport question, kind 70905, not the route
  // question.
  AccountLevel = 2;
  stage_->WorldMap().WorldMapItem = WorldMapView::kTeleportItem;
  view().OnEntryClicked();
  shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, 70905);
  // The pending request carries the destination, theme 4 in word 1 and stage 2 in word 2.
  EXPECT_EQ(GetPendingMoveRequest().words[1], 4);
  EXPECT_EQ(GetPendingMoveRequest().words[2], 2);
}

TEST_F(WorldMapViewTest, StartRouteHandsTheRouteEntryToTheStage) {
  Load({{1, 0, 0, 10, 10, 0, 0, u"Old Mill", 4, 2}});
  MyStageRoutesData& routes = stage_->RoutesData();
  // A marker value: if StartRoute wrote a target without a route entry, the -1 would be gone.
  routes.NpcTargetTheme = -1;
  view().StartRoute();
  EXPECT_EQ(routes.NpcTargetTheme, -1) << "no route entry, no route";
  view().routeEntry = At(0);
  view().StartRoute();
  EXPECT_EQ(routes.NpcTargetTheme, 4);
  EXPECT_EQ(routes.NpcTargetStage, 2);
  EXPECT_EQ(routes.NpcTargetActive, 1);

  WorldMapAdapter adapter;
  // Nothing was hovered in this test, so the adapter's selected entry has to stem from the route
  // entry.
  ASSERT_NE(adapter.SelectedEntry(), nullptr);
  EXPECT_EQ(adapter.SelectedEntry()->Name, u"Old Mill");
  routes.NpcTargetName = u"Smith";
  adapter.ClearTargetName();
  EXPECT_TRUE(routes.NpcTargetName.empty());
}

TEST_F(WorldMapViewTest, AMissingGoalItemRoutesToTheQuestsMapAndOnlyTheLastGoalCounts) {
  // The script state is global, so the test swaps in its own and puts the previous one back at the
  // end.
  lua_State* previous = ScriptState;
  ScriptState = OpenSandboxedState();
  ASSERT_NE(ScriptState, nullptr);
  // Quest 1113 asks for 5 of item 7 (never held); quest 1340 for 5 of item 7, then 0 of item 9.
  ASSERT_EQ(
      luaL_dostring(ScriptState,
                    "function getGoalItemKind(q) if q == 1113 then return 1 end return 2 end "
                    "function getGoalItem(q, k) if k == 1 then return 7 end return 9 end "
                    "function getGoalItemCount(q, k) if k == 1 then return 5 end return 0 end"),
      0);
  // The row ids 1 and 2 are the map numbers passed first to UpdateGoalItemRoute.
  Load({{1, 0, 0, 10, 10, 0, 0, u"Farm", 4, 1}, {2, 0, 0, 20, 10, 0, 0, u"Ford", 5, 1}});
  // A leftover name, there to show that a route to a map clears the NPC target name.
  stage_->RoutesData().NpcTargetName = u"Smith";
  view().UpdateGoalItemRoute(1, 1113);
  EXPECT_EQ(view().routeEntry, At(0));
  EXPECT_EQ(stage_->RoutesData().NpcTargetTheme, 4);
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  EXPECT_TRUE(stage_->RoutesData().NpcTargetName.empty());

  // The first goal, 5 of item 7, is missing, but the second asks for 0 of item 9 and so counts as
  // met. If any missing goal were enough, the route would move to Ford.
  view().UpdateGoalItemRoute(2, 1340);
  EXPECT_EQ(view().routeEntry, At(0)) << "the last goal is held: the route stays";
  // Close first, then restore: the other way round would close the previous state and lose the
  // test's own.
  CloseSandboxedState(ScriptState);
  ScriptState = previous;
}

class WorldMapTooltipTest : public WorldMapViewTest {
 protected:
  void SetUp() override {
    WorldMapViewTest::SetUp();
    renderer_ = test::UseTestTextRenderer(device_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    // The GUI services keep a plain pointer to the renderer, so it is cleared before the renderer
    // is destroyed.
    GetGuiServices().textRenderer = nullptr;
    renderer_.reset();
    WorldMapViewTest::TearDown();
  }
  // The colours of the queued lines that are not outline copies.
  std::vector<uint32_t> Colours() const {
    std::vector<uint32_t> out;
    for (int32_t i = 0; i < renderer_->QueueCount(); ++i) {
      const TextQueueEntry& e = renderer_->QueueEntry(i);
      // Outline copies are black, so a colour whose lower 24 bits are zero is skipped whatever its
      // alpha is.
      if ((e.colour & 0xFFFFFFu) != 0) out.push_back(e.colour);
    }
    return out;
  }
  // Uses the same filter as Colours, so index i in both results means the same line.
  std::vector<int32_t> Ys() const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < renderer_->QueueCount(); ++i) {
      const TextQueueEntry& e = renderer_->QueueEntry(i);
      if ((e.colour & 0xFFFFFFu) != 0) out.push_back(e.y);
    }
    return out;
  }
  test::RecordingTextDevice device_;
  std::unique_ptr<CTextRenderer> renderer_;
};

TEST_F(WorldMapTooltipTest, ListsTheListedChildrenAndTheOwnLists) {
  test::StringTableFixture texts{{1100167, 1100168, 1100169, 1100170, 1100173, 1100174, 1100175}};
  // Moor has id 1. Mill is its listed child, Hidden names it as parent but is not listed, and Far
  // is listed under parent 9. Only Mill may appear.
  MapRow region{1, 0, 0, 10, 10, 0, 0, u"Moor", 99, 99, 3};
  region.lists = {{u"Wolf", u""}, {}, {u"Guard"}};
  MapRow child{2, 0, 0, 30, 10, 1, 1, u"Mill", 1, 2, 1};
  // The child also has an empty text, but unlike the region's own empty text it must not add a
  // line.
  child.lists = {{u"Bat", u""}, {}, {}};
  MapRow hidden{3, 0, 0, 50, 10, 0, 1, u"Hidden", 1, 3};
  MapRow stranger{4, 0, 0, 70, 10, 1, 9, u"Far", 1, 4};
  Load({region, child, hidden, stranger});
  view().hovered = At(0);
  QueueEntryTooltip(view(), *renderer_);
  const std::vector<uint32_t> expected = {
      0xFF9CDBFFu,                            // the name
      0xFFE09FECu,                            // kind 3's line
      0xFFFAFA00u, 0xFF646464u,               // the listed child and its one text
      0xFFC8C896u, 0xFF00FA00u, 0xFF00FA00u,  // the first list, its empty text a line too
      0xFFC8C896u, 0xFF00FA00u,               // ... and the third
  };
  EXPECT_EQ(Colours(), expected);
  // The first list's empty text still takes its line.
  const std::vector<int32_t> ys = Ys();
  ASSERT_EQ(ys.size(), expected.size());
  // Entries 4 to 7 are the first heading, Wolf, the empty text and the third heading. Equal steps
  // prove that the empty text keeps its line and that the empty second list leaves no gap.
  EXPECT_EQ(ys[6] - ys[5], ys[5] - ys[4]);
  EXPECT_EQ(ys[7] - ys[6], ys[5] - ys[4]);
}

TEST_F(WorldMapTooltipTest, EachKindHasItsLineAndNoEntryDrawsNothing) {
  view().hovered = nullptr;
  view().DrawEntryTooltip(10, 10);
  EXPECT_EQ(renderer_->QueueCount(), 0);
  // Kinds 4 and 0 share one colour, while 1 and 2 have their own; kind 3 is covered by the test
  // above.
  const std::pair<int32_t, uint32_t> kinds[] = {
      {1, 0xFFFF0000u}, {2, 0xFF64FAE8u}, {4, 0xFF9395F9u}, {0, 0xFF9395F9u}};
  std::vector<MapRow> rows;
  for (const auto& [kind, colour] : kinds)
    rows.push_back({kind, 0, 0, 0, 0, 0, 0, u"M", 1, kind, kind});
  Load(rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    view().hovered = At(i);
    QueueEntryTooltip(view(), *renderer_);
    const std::vector<uint32_t> colours = Colours();
    // These rows have no lists and no children, so only the name and the kind line remain.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[1], kinds[i].second) << "kind " << kinds[i].first;
    // Empties the queue. Without it the second kind would count four lines instead of two.
    renderer_->FlushAsTooltip(0, 0, false, false, false);
  }
}

TEST_F(WorldMapViewTest, AdapterAnswersThePanelsAndTheView) {
  Load({{1, 0, 0, 10, 20, 0, 0, u"Mill", 1, 5}});
  WorldMapAdapter adapter;
  EXPECT_EQ(adapter.EntryName(1, 5), u"Mill");
  EXPECT_EQ(adapter.EntryName(1, 6), u"");
  int32_t x = 0, y = 0;
  ASSERT_TRUE(adapter.EntryPosition(1, 5, x, y));
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  bool marked = false;
  // The point is 2 pixels right of and below the mark at 10, 20. The next call is 30 pixels off,
  // and marked must be written as false there, not left at true.
  EXPECT_TRUE(adapter.FindEntry(1, 5, 12, 22, marked));
  EXPECT_TRUE(marked);
  EXPECT_FALSE(adapter.FindEntry(1, 5, 40, 22, marked));
  EXPECT_FALSE(marked);
  // The adapter speaks in indexes where the view holds a pointer; -1 stands for no entry.
  adapter.SetHighlightedEntry(0);
  EXPECT_EQ(view().hovered, At(0));
  adapter.SetHighlightedEntry(-1);
  EXPECT_EQ(view().hovered, nullptr);
  adapter.SetArea(24);
  EXPECT_EQ(adapter.OverrideTheme(), 24);
  adapter.ClearTarget();
  EXPECT_EQ(adapter.Area(), -1);
  EXPECT_EQ(adapter.GetAreaPixel(0, 0), 0u) << "no overview sprite";
  EXPECT_EQ(adapter.RecordCount(), 1);
  // With one record, index 1 is the first one past the end and gives null.
  EXPECT_EQ(adapter.GetRecord(1), nullptr);
  EXPECT_FALSE(adapter.DestinationPosition(x, y));
}

}  // namespace
}  // namespace vaelmoor
