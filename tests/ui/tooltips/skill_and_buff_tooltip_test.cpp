// The skill tooltip, the buff bar's tooltip and the item effect timers they read.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "../../gamedata/gamedata_test_files.h"
#include "core/app_globals.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_test_support.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "resources/motion_set.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "support/property_inventory_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/test_files.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/inventory/buff_icon_bars.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

using Kind = TooltipText::Kind;

// LoadSkill writes this id into the skill file and into the built-in id table, so a test that
// hovers it finds both sources unless it blanks one.
constexpr int32_t kSlashSkill = 31207;
constexpr int32_t kTonicBuff = 8871706;  // timer T1
// Has an item record in the tests below but gets neither a minutes row nor a sweep, which makes it
// the counterpart of the tonic.
constexpr int32_t kSealBuff = 8871713;

// Wires the globals the tooltip reads (own state, project, mouse, hovered content) to objects the
// fixture owns. A test fills the tables it needs, sets a hovered buff or skill, calls
// DrawHoverTooltip and then inspects drawnBoxes, which holds the boxes of the latest draw with
// their text rows.
class SkillAndBuffTooltipTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetUiState();
    GetStageState() = {};
    state_->loaded = 1;
    g_pMyInfoState = state_.get();
    project_.mapView = std::make_unique<jMapView>();
    g_pProject = &project_;
    // The pointer position other numbers depend on: it lies inside the rectangle HoverBuff sets,
    // and the skill box is expected 30 below it, at y 130.
    MouseX.store(100);
    MouseY.store(100);
    HoverItemPos.Clear();
    HoverContent.Clear();
  }
  // The two global pointers refer to members of this fixture, so they are nulled before those
  // members are destroyed. The tables and hover state are process-wide and would otherwise carry
  // over into the next test.
  void TearDown() override {
    g_pProject = nullptr;
    g_pMyInfoState = nullptr;
    HoverContent.Clear();
    GetItemDatabase() = ItemDatabase{};
    GetSkillTable().Clear();
    GetBuiltinIdTable().entries = {};
    GetStageState() = {};
    ResetObjectsState();
    ResetUiState();
    GuiTest::TearDown();
  }

  CItemTooltip& Tooltip() { return GetItemTooltip(); }
  // Matches the whole text, trailing spaces included, so "Slash" does not find the title row
  // "Slash ". The result points into the given vector and holds only as long as that vector is
  // unchanged; it is null when no row matches.
  static const TooltipText* Find(const std::vector<TooltipText>& box, std::u16string_view text) {
    for (const TooltipText& t : box)
      if (t.text == text) return &t;
    return nullptr;
  }
  const std::vector<TooltipText>& Box(size_t i = 0) {
    // Gives the function something to return by reference when fewer than i + 1 boxes were drawn,
    // so a lookup in a box that is absent finds no rows instead of indexing past the end.
    static const std::vector<TooltipText> kNone;
    return Tooltip().drawnBoxes.size() > i ? Tooltip().drawnBoxes[i].texts : kNone;
  }

  // One skill of weapon class `weapon` and kind flag `kind`, with an attribute row of code 5.
  void LoadSkill(int32_t weapon, int32_t kind, int8_t maxLevel,
                 const std::vector<std::pair<int32_t, int32_t>>& rows = {{5, 10}}) {
    // Widens character by character, which is enough because to_string yields nothing but ASCII
    // digits and a minus sign.
    auto text = [](int32_t v) {
      const std::string t = std::to_string(v);
      return std::u16string(t.begin(), t.end());
    };
    // Fields are read back by position, so the order of the calls below is the file format:
    // changing, adding or dropping one shifts all that follow.
    std::vector<uint8_t> file;
    AddSkillField(file, u"1");
    for (const std::u16string& v :
         {std::u16string(u"0"), std::u16string(u"0"), std::u16string(u"0"), text(weapon)})
      AddSkillField(file, v);
    AddSkillField(file, text(kSlashSkill));
    AddSkillField(file, u"Slash");
    for (const std::u16string& v : {text(kind), std::u16string(u"0"), std::u16string(u"1.0"),
                                    std::u16string(u"0"), std::u16string(u"0")})
      AddSkillField(file, v);
    AddSkillField(file, text(static_cast<int32_t>(rows.size())));
    for (const auto& [code, step] : rows) {
      AddSkillField(file, text(code));
      // Each attribute row carries 40 level values after its code. With the default step of 10,
      // level 1 holds 10, level 2 holds 20 and level 40 holds 400; there is no value for level 0.
      for (int32_t level = 1; level <= 40; ++level) AddSkillField(file, text(level * step));
    }
    file.insert(file.end(), 256, 0);
    for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
    WriteBytes("M000011.spr", file);
    GetSkillTable().Clear();
    // A failed ASSERT returns from this helper alone, not from the test, which is why callers wrap
    // LoadSkill and MakePlayer in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
    // The maximum level comes from this table and not from the skill file, so maxLevel decides
    // whether the tooltip has a next level to show.
    BuiltinIdEntry& entry = GetBuiltinIdTable().entries[0];
    entry.skillId = kSlashSkill;
    std::u16string name = u"Slash";
    std::copy(name.begin(), name.end(), entry.name);
    entry.maxLevel = static_cast<uint8_t>(maxLevel);
  }
  // The skill tooltip draws nothing without a local player, so skill tests call this before they
  // expect a box.
  void MakePlayer() {
    project_.CreateMyPlayer(&body_, &motions_, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
    ASSERT_NE(project_.GetMyPlayer(), nullptr);
  }
  // The buff bar shown, the mouse over its entry for `id`.
  void HoverBuff(uint32_t id) {
    // The pointer at (100, 100) is below this 40-high bar yet the tooltip still shows: the entry's
    // own rectangle, 90 to 120 both ways, is what has to contain the pointer.
    Dialog(kBuffBarDialogId, 0, 0, 300, 40).visible = 1;
    Tooltip().HoveredBuff.id = id;
    Tooltip().HoveredBuffCell = kBuffBarFirstCell;
    Tooltip().HoveredBuff.rect = {90, 90, 120, 120};
  }

  // Ids in the first list read back as "T" plus the number, for example "T1090067", so a test can
  // tell which string was used. The second list gives format strings, so "level %d" becomes "level
  // 0".
  StringTableFixture strings_{
      {220000, 1090028, 1090067, 220003, 101000, 220004, 220005, 1015344},
      {{220007, "level %d"}, {220008, "next %d"}, {1090088, "%d min left"}}};
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  jProject project_;
  jSprite body_;
  jMotionSet motions_;
};

TEST_F(SkillAndBuffTooltipTest, EffectTimersMapIdGroupsToTheirCounters) {
  PropertyInventoryPortFake property;
  property.timers = {7, 0, 0, 0};
  auto& timers = state_->Stats().itemEffectTimers;
  // Gives each timer a distinct value, 1001 for T1 up to 1040 for T40, so the result names the
  // timer that was read: 1005 means index 4, T5.
  for (size_t i = 0; i < timers.size(); ++i) timers[i] = static_cast<int32_t>(1000 + i + 1);
  struct Case {
    int32_t id;
    int32_t ticks;
  };
  // The neighbours 8890319 and 8890323 pin both ends of the T5 group. 8872011 expects 7, the first
  // timer of the property fake, and not a value from the stats array. Ids that belong to no group
  // give 0.
  for (const Case& c :
       {Case{8890320, 1005}, Case{8890321, 1005}, Case{8890322, 1005}, Case{8890319, 0},
        Case{8890323, 1007}, Case{8871727, 1017}, Case{7810511, 1033}, Case{7810525, 1033},
        Case{8899164, 1039}, Case{8871471, 1040}, Case{8872011, 7}, Case{8800011, 0}, Case{1, 0}})
    EXPECT_EQ(Tooltip().GetItemEffectTimer(c.id), c.ticks) << c.id;
}

TEST_F(SkillAndBuffTooltipTest, BuffEntryShowsTheMinutesLeftPlusOne) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, kTonicBuff, u"Tonic"), 6)
      .Add(ItemRecordWriter(6, kSealBuff, u"Seal"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  HoverBuff(kTonicBuff);
  // The row shows whole minutes plus one: 100 ticks is no full minute and reads 1, while 2400
  // ticks already counts as one full minute and reads 2.
  for (const auto& [ticks, minutes] :
       {std::pair{100, u"1 min left"}, std::pair{2400, u"2 min left"}}) {
    state_->Stats().itemEffectTimers[0] = ticks;
    Tooltip().DrawHoverTooltip();
    ASSERT_EQ(Tooltip().drawnBoxes.size(), 1u);
    EXPECT_NE(Find(Box(), u"Tonic"), nullptr);
    const TooltipText* row = Find(Box(), minutes);
    ASSERT_NE(row, nullptr) << ticks;
    EXPECT_EQ(row->colour, 0xFFFF6464u);
  }
  // An item without a timer of its own still gets its box, just without the minutes row.
  HoverBuff(kSealBuff);
  Tooltip().DrawHoverTooltip();
  ASSERT_EQ(Tooltip().drawnBoxes.size(), 1u);
  for (const TooltipText& t : Box()) EXPECT_EQ(t.text.find(u"min left"), std::u16string::npos);
}

TEST_F(SkillAndBuffTooltipTest, LeavingTheEntryOrAnOpenInventoryHidesTheBuffTooltip) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, kTonicBuff, u"Tonic"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  HoverBuff(kTonicBuff);
  // This window spans 50 to 150 and so covers the pointer. Being covered suppresses the box but
  // keeps the hovered entry, so the tooltip can come back when the window closes.
  CGUIDialog& inventory = Dialog(kInventoryDialogId, 50, 50, 100, 100);
  inventory.visible = 1;
  Tooltip().DrawHoverTooltip();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty());
  EXPECT_EQ(Tooltip().HoveredBuff.id, static_cast<uint32_t>(kTonicBuff)) << "kept while covered";
  inventory.visible = 0;
  // 200 is beyond the entry's right edge of 120. Leaving the rectangle, unlike being covered, also
  // clears the entry; 0 stands for no buff and no cell.
  MouseX.store(200);
  Tooltip().DrawHoverTooltip();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty());
  EXPECT_EQ(Tooltip().HoveredBuff.id, 0u);
  EXPECT_EQ(Tooltip().HoveredBuffCell, 0u);
}

TEST_F(SkillAndBuffTooltipTest, TheBuffBarCellUnderTheMouseGivesTheTooltipItsEntry) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, kTonicBuff, u"Tonic"), 6)
      .Add(ItemRecordWriter(6, kSealBuff, u"Seal"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  CGUIDialog& bar = Dialog(kBuffBarDialogId, 300, 100, 300, 40);
  bar.visible = 1;
  ASSERT_TRUE(bar.AddSlot(kBuffBarFirstCell, 4, 32, 0, 24, 24, 1, nullptr));
  // The negative offset puts the second cell left of the bar's own edge: columns run leftwards, 32
  // apart.
  ASSERT_TRUE(bar.AddSlot(18623, -28, 32, 0, 24, 24, 1, nullptr));
  bar.GetSlot(kBuffBarFirstCell)->ContentId = kTonicBuff;
  bar.GetSlot(18623)->ContentId = kSealBuff;
  MouseX.store(310);
  MouseY.store(110);
  // Rendering a cell is what records the hover, and a cell the pointer is not on must leave the
  // record alone. Going first, this cell shows that nothing is written on a miss.
  RenderBuffBarCell(*bar.GetSlot(18623));
  EXPECT_EQ(Tooltip().HoveredBuffCell, 0u) << "the mouse is not over the second cell";
  RenderBuffBarCell(*bar.GetSlot(kBuffBarFirstCell));
  EXPECT_EQ(Tooltip().HoveredBuff.id, static_cast<uint32_t>(kTonicBuff));
  // The left edge 303 agrees with bar x 300 plus slot x 4 minus 1; in the same way the second cell
  // starts at 300 - 28 - 1 = 271, the edge probed below.
  EXPECT_EQ(Tooltip().HoveredBuff.rect, (std::array<int32_t, 4>{303, 100, 333, 130}));
  EXPECT_EQ(Tooltip().HoveredBuffCell, kBuffBarFirstCell);
  Tooltip().DrawHoverTooltip();
  ASSERT_FALSE(Tooltip().drawnBoxes.empty());
  EXPECT_NE(Find(Box(), u"Tonic"), nullptr);

  // Column 1 is 28 wide: its left edge is inside, 28 to the right is outside.
  Tooltip().drawnBoxes.clear();
  // 299 is one past the last column of the second cell, so the entry of the first cell has to
  // survive this render.
  MouseX.store(271 + 28);
  RenderBuffBarCell(*bar.GetSlot(18623));
  EXPECT_EQ(Tooltip().HoveredBuffCell, kBuffBarFirstCell);
  MouseX.store(271);
  RenderBuffBarCell(*bar.GetSlot(18623));
  EXPECT_EQ(Tooltip().HoveredBuff.id, static_cast<uint32_t>(kSealBuff));
  EXPECT_EQ(Tooltip().HoveredBuffCell, 18623u);
  Tooltip().DrawHoverTooltip();
  EXPECT_NE(Find(Box(), u"Seal"), nullptr);

  // Off the bar the cells leave the entry and the tooltip clears it.
  MouseX.store(10);
  // Clearing is left to the tooltip: if cells reset the entry on a miss, a cell rendered later
  // would wipe out the hit of an earlier one.
  RenderBuffBarCell(*bar.GetSlot(kBuffBarFirstCell));
  Tooltip().DrawHoverTooltip();
  EXPECT_EQ(Tooltip().HoveredBuff.id, 0u);
  EXPECT_EQ(Tooltip().HoveredBuffCell, 0u);
}

TEST_F(SkillAndBuffTooltipTest, ItemBuffSweepsRunOnTheirTimersAndRecordDurations) {
  // The record field is written as an integer, so the float goes in by its bit pattern and not by
  // a numeric conversion.
  const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  ItemFileWriter file;
  for (int32_t id : {kTonicBuff, kSealBuff, 8846721, 8890126, 8871709})
    file.Add(ItemRecordWriter(6, id).Field(4, bits(90.0f)), 6);
  file.Add(ItemRecordWriter(14, 7810511).Field(4, bits(30.0f)), 14)
      .Add(ItemRecordWriter(14, 7810516).Field(4, bits(30.0f)), 14);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  // A reference, so the changes made to the timers further down reach the code under test
  // directly.
  std::array<int32_t, 40>& timers = state_->Stats().itemEffectTimers;
  timers[0] = 1800;  // T1: the tonic
  timers[6] = 700;   // T7: 8843231's
  timers[7] = 40;    // T8: 8871511's
  timers[32] = 12;   // T33: the pet effects

  struct Case {
    int32_t id;
    bool drawn;
    float total;
    float remaining;
  };
  // The total is the record's field 4 times 40: 90 gives 3600 ticks and 30 gives 1200. The
  // remaining part is a raw timer, so 8846721 reports T8's 40 and 8890126 reports T7's 700. The
  // undrawn cases show that a record alone is not enough, since three of them have one.
  for (const Case& c :
       {Case{kTonicBuff, true, 3600.0f, 1800.0f}, Case{8846721, true, 3600.0f, 40.0f},
        Case{8890126, true, 3600.0f, 700.0f}, Case{7810511, true, 1200.0f, 12.0f},
        Case{kSealBuff, false, 0, 0}, Case{7810516, false, 0, 0}, Case{8871709, false, 0, 0},
        Case{8800999, false, 0, 0}}) {
    BuffItemSweep sweep;
    EXPECT_EQ(FindBuffItemSweep(c.id, &sweep), c.drawn) << c.id;
    // The sweep's contents are not checked when the lookup reports false.
    if (!c.drawn) continue;
    EXPECT_FLOAT_EQ(sweep.total, c.total) << c.id;
    EXPECT_FLOAT_EQ(sweep.remaining, c.remaining) << c.id;
  }

  // The icon blinks on the item's own timer, not on the timer its sweep borrows.
  struct Blink {
    int32_t id;
    int32_t t1;
    uint32_t alpha;
  };
  // Alpha sits in the top byte over white, so 55 gives 0x37FFFFFF and 255 gives 0xFFFFFFFF. The
  // tonic switches between the two as its timer runs low. 8846721 stays at 55 even with T1 at
  // 1800, so T1 does not drive it.
  for (const Blink& b :
       {Blink{kTonicBuff, 0, 55}, Blink{kTonicBuff, 25, 255}, Blink{kTonicBuff, 45, 55},
        Blink{kTonicBuff, 1800, 255}, Blink{8846721, 1800, 55}, Blink{8800999, 1800, 55}}) {
    timers[0] = b.t1;
    EXPECT_EQ(BuffItemBlinkColour(b.id), (b.alpha << 24) | 0xFFFFFFu) << b.id << " " << b.t1;
  }
  // The last case happens to leave this value already; setting it again keeps the next part
  // independent of the order of the cases.
  timers[0] = 1800;

  // Whatever the cell shows, the active buff value is 8843231's timer.
  CGUIDialog& bar = Dialog(kBuffBarDialogId, 300, 100, 300, 40);
  ASSERT_TRUE(bar.AddSlot(kBuffBarFirstCell, 4, 32, 0, 24, 24, 1, nullptr));
  bar.GetSlot(kBuffBarFirstCell)->ContentId = kTonicBuff;
  RenderBuffBarCell(*bar.GetSlot(kBuffBarFirstCell));
  // The id follows the cell's content, but the value does not: 700 is T7, whereas the tonic's own
  // timer stands at 1800.
  EXPECT_EQ(Inventory().ActiveBuffItemId, kTonicBuff);
  EXPECT_EQ(Inventory().ActiveBuffValue, 700);
}

TEST_F(SkillAndBuffTooltipTest, SkillBelowItsMaximumShowsTheNextLevelInRed) {
  ASSERT_NO_FATAL_FAILURE(LoadSkill(2, 1, 10));
  ASSERT_NO_FATAL_FAILURE(MakePlayer());
  // With this id the weapon row is white and with 8020001 it is red, so the two ids lie on either
  // side of the upper end of weapon class 2.
  state_->Pockets().equipment[0].itemId = 8019999;
  HoverContent.id = kSlashSkill;
  Tooltip().DrawHoverTooltip();
  ASSERT_EQ(Tooltip().drawnBoxes.size(), 1u);
  const auto& box = Box();
  EXPECT_EQ(Tooltip().drawnBoxes[0].y, 130) << "30 pixels below the mouse";
  ASSERT_NE(Find(box, u"Slash "), nullptr);
  EXPECT_EQ(Find(box, u"T1090067")->colour, 0xFFFF0000u) << "kind flag set";
  EXPECT_EQ(Find(box, u"Weapon class 2")->colour, 0xFFFFFFFFu) << "8019999 is a class-2 weapon";
  // The player has no level in the skill, so the current level is 0; being below the maximum of
  // 10, it gets a row for level 1 as well.
  EXPECT_NE(Find(box, u"level 0"), nullptr);
  ASSERT_NE(Find(box, u"next 1"), nullptr);
  EXPECT_EQ(Find(box, u"next 1")->colour, 0xFFFF0000u);
  EXPECT_EQ(Find(box, u"Skill ID : 31207"), nullptr);

  state_->Pockets().equipment[0].itemId = 8020001;
  Tooltip().DrawHoverTooltip();
  // Box() is fetched again here because the second draw replaces the boxes, and the earlier
  // reference may no longer be valid.
  EXPECT_EQ(Find(Box(), u"Weapon class 2")->colour, 0xFFFF0000u);
}

TEST_F(SkillAndBuffTooltipTest, TheTooltipGoesWithTheWindowThatClosesUnderThePointer) {
  ASSERT_NO_FATAL_FAILURE(LoadSkill(2, 1, 10));
  ASSERT_NO_FATAL_FAILURE(MakePlayer());
  CGUIDialog& skills = Dialog(kSkillDialogId, 0, 0, 300, 300);
  skills.visible = 1;
  // The skill list, whose own leave keeps the skill under the pointer.
  CGUIListBoxSCol* list = nullptr;
  ASSERT_TRUE(skills.AddListBoxSCol(kSkillWindowList, 67, 48, 182, 42, 7, &list));
  // Entering the list makes it the hovered control, the state that closing the window must undo
  // along with the hovered skill.
  list->OnMouseEnter();
  HoverContent.id = kSlashSkill;
  HoverItemPos.kind = 1;
  Tooltip().DrawHoverTooltip();
  EXPECT_EQ(Tooltip().drawnBoxes.size(), 1u) << "the window is open";
  // The key closes the window with the pointer still on the icon, which never moves again.
  skills.visible = 0;
  // No mouse event arrives after the window closes, so the draw itself has to notice it and reset
  // the hovered content, cell and control.
  Tooltip().DrawHoverTooltip();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty());
  EXPECT_EQ(HoverContent.id, -1);
  EXPECT_EQ(HoverItemPos.kind, ItemPos{}.kind) << "the cell under the pointer goes too";
  EXPECT_EQ(GUIHoverControl, nullptr);
  EXPECT_EQ(list->mouseOver, 0);
}

// The soul-warrior window's box comes right after the buff bar's and before the skill's, so the
// skill box lies over it when both show in one frame.
TEST_F(SkillAndBuffTooltipTest, TheSoulWindowBoxIsDrawnBeforeTheSkillBox) {
  ASSERT_NO_FATAL_FAILURE(LoadSkill(2, 1, 10));
  ASSERT_NO_FATAL_FAILURE(MakePlayer());
  HoverContent.id = kSlashSkill;
  g_MusaWindow.m_bTooltip = 1;
  g_MusaWindow.m_nTooltipKind = -1;
  Tooltip().DrawHoverTooltip();
  // One call produces both boxes, and drawnBoxes keeps them in drawing order, so the index shows
  // which lies on top.
  ASSERT_EQ(Tooltip().drawnBoxes.size(), 2u);
  EXPECT_EQ(Find(Box(0), u"Slash "), nullptr) << "the soul window's hint first";
  EXPECT_NE(Find(Box(1), u"Slash "), nullptr) << "then the skill";
}

TEST_F(SkillAndBuffTooltipTest, ASkillTheBuiltInTableDoesNotListIsNamedByTheSkillFile) {
  ASSERT_NO_FATAL_FAILURE(LoadSkill(0, 0, 0));
  ASSERT_NO_FATAL_FAILURE(MakePlayer());
  // LoadSkill has just filled this entry. Blanking it leaves the skill file as the one source of
  // the name.
  GetBuiltinIdTable().entries[0] = BuiltinIdEntry{};
  HoverContent.id = kSlashSkill;
  Tooltip().DrawHoverTooltip();
  ASSERT_EQ(Tooltip().drawnBoxes.size(), 1u);
  const auto* title = Find(Box(), u"Slash ");
  ASSERT_NE(title, nullptr) << "the skill file's name";
  EXPECT_EQ(title->colour, 0xFF54B1FFu);
}

TEST_F(SkillAndBuffTooltipTest, SkillAtItsMaximumShowsOnlyItsLevel) {
  // A maximum of 0 puts the level-0 player at the maximum at once, so no next level follows.
  // Weapon class 0 selects the any-weapon row, and kind 0 selects T1090028 where kind 1 gives
  // T1090067.
  ASSERT_NO_FATAL_FAILURE(LoadSkill(0, 0, 0));
  ASSERT_NO_FATAL_FAILURE(MakePlayer());
  HoverContent.id = kSlashSkill;
  Tooltip().DrawHoverTooltip();
  const auto& box = Box();
  EXPECT_NE(Find(box, u"level 0"), nullptr);
  EXPECT_EQ(Find(box, u"next 1"), nullptr);
  EXPECT_NE(Find(box, u"T101000 "), nullptr) << "any weapon";
  EXPECT_EQ(Find(box, u"T1090028")->colour, 0xFFFF0000u);
}

TEST_F(SkillAndBuffTooltipTest, AltModeSwapsTheWeaponAndLevelRowsAndNoPlayerDrawsNothing) {
  ASSERT_NO_FATAL_FAILURE(LoadSkill(2, 1, 10));
  HoverContent.id = kSlashSkill;
  Tooltip().DrawHoverTooltip();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty()) << "no local player";
  // HoverContent is not set again: the draw without a player kept it.
  ASSERT_NO_FATAL_FAILURE(MakePlayer());
  GetUiState().LocalPlayerAltMode = 1;
  Tooltip().DrawHoverTooltip();
  const auto& box = Box();
  EXPECT_NE(Find(box, u"T1015344 "), nullptr);
  EXPECT_EQ(Find(box, u"T220003 "), nullptr);
  EXPECT_EQ(Find(box, u"level 0"), nullptr);
  // Alt mode is switched off first, so the empty result below is due to EventShotChoice alone.
  GetUiState().LocalPlayerAltMode = 0;
  GetStageState().EventShotChoice = 1;
  Tooltip().DrawHoverTooltip();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty());
}

TEST_F(SkillAndBuffTooltipTest, AttributeRowsShowTheLevelAndTheNextAndSkipUnknownCodes) {
  TblFileWriter table;
  table.Column(4, "nID").Column(7, "szName").Column(4, "mask").Column(2, "show");
  // The mask is matched against the player's job: 1 fits job 0 and 2 does not. Code 6 drops out
  // through its show value, code 7 through its mask, and code 99 because it has no record.
  table.Record().U16(5).Text("Power").U16(1).U8(1);
  table.Record().U16(6).Text("Hidden").U16(1).U8(0);
  table.Record().U16(7).Text("Other job").U16(2).U8(1);
  table.WriteChart("tb_SkillAttribute.tbl");
  g_pSkillAttrTbl = std::make_unique<SkillAttrTbl>();
  g_pSkillAttrTbl->Load();
  ASSERT_NO_FATAL_FAILURE(LoadSkill(0, 0, 10, {{5, 10}, {6, 10}, {7, 10}, {99, 10}}));
  ASSERT_NO_FATAL_FAILURE(MakePlayer());
  HoverContent.id = kSlashSkill;
  Tooltip().DrawHoverTooltip();
  // TearDown does not reset this table, so the test does; the box has been built by then and no
  // longer needs it.
  g_pSkillAttrTbl.reset();
  // Collects just the line rows after the "next 1" row, since the attribute rows follow it. The 10
  // is level 1 times step 10, and the level-0 value is padded to four characters.
  std::vector<std::u16string> rows;
  bool after = false;
  for (const TooltipText& t : Box()) {
    if (t.text == u"next 1")
      after = true;
    else if (after && (t.kind == Kind::kLine || t.kind == Kind::kLineAlt))
      rows.push_back(t.text);
  }
  // Only code 5 is shown for job 0: the level-0 value, then the label again and level 1's.
  EXPECT_EQ(rows, (std::vector<std::u16string>{u"Power : ", u"   0", u"Power : ", u"10"}));
}

}  // namespace
}  // namespace vaelmoor::test
