// The item tooltip: the dispatch chain, the frame's guards, the name colours, the section-0 and
// section-1 rows, the closing lines and the boxes with the comparison pass.
#include "ui/tooltips/item_tooltip.h"
#include "gui/shop_window_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../gamedata/gamedata_test_files.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "device/input_layer.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gui/character_hud_ids.h"
#include "gui/gui_test_support.h"
#include "gui/item_drag_state.h"
#include "platform/clock.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "stage/hover_tooltip_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/cash_shop_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

using Kind = TooltipText::Kind;

constexpr int32_t kBlade = 8010001;      // section 0, job 0, level 1
constexpr int32_t kRedBlade = 8010036;   // last digit 6
constexpr int32_t kStone = 8100003;      // a section-0 stone
constexpr int32_t kArmour = 8110001;     // section 1
constexpr int32_t kOldArmour = 8110002;  // section 1, level 181
constexpr int32_t kNewArmour = 8110003;  // section 1, level 29
constexpr int32_t kRing = 9510001;       // section 2: main 40, references 50 and 3, slots 3
constexpr int32_t kSocketStone = 1200001;
constexpr int32_t kRankedLow = 7991011;   // rank digit 1
constexpr int32_t kRankedHigh = 7992255;  // rank digit 5
constexpr int32_t kRankedNone = 7991017;  // digit 7: no rank text
constexpr int32_t kDayItem = 8890150;     // a pocket-3 item counting its held days

// Each test puts an item into the player state, points HoverItemPos at its cell, draws, and then
// reads the queued texts in drawnBoxes, so no pixels are needed. The tooltip object and its inputs
// are globals, which is why SetUp and TearDown reset them on both sides of a test.
class ItemTooltipTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetUiState();
    GetStageState() = {};
    ItemFileWriter file;
    file.Header(9, 1, 7);  // the first upgrade byte of a section-1 item weighs 7
    // The meaning of a field number depends on the section. Field 5 is the level in sections 0 and
    // 1. Field 19 is the price of the blades but the first reference value of the ring, whose main
    // value sits in field 6. The section passed to Add has to match the one given to the writer.
    file.Add(ItemRecordWriter(0, kBlade, u"Moor Blade").Field(5, 1).Field(19, 1000), 0)
        .Add(ItemRecordWriter(0, kRedBlade, u"Red Blade").Field(5, 1).Field(19, 1000), 0)
        .Add(ItemRecordWriter(0, kStone, u"Stone").Field(5, 1), 0)
        .Add(ItemRecordWriter(1, kArmour, u"Coat").Field(5, 30).Field(7, 100), 1)
        .Add(ItemRecordWriter(1, kOldArmour, u"Old Coat").Field(5, 181), 1)
        .Add(ItemRecordWriter(1, kNewArmour, u"New Coat").Field(5, 29), 1)
        .Add(ItemRecordWriter(2, kRing, u"Ring")
                 .Field(6, 40)
                 .Field(19, 50)
                 .Field(20, 3)
                 .Field(26, 3),
             2)
        .Add(ItemRecordWriter(20, kSocketStone, u"Stone"), 20)
        .Add(ItemRecordWriter(0, kRankedLow, u"Rank One").Field(5, 40), 0)
        .Add(ItemRecordWriter(0, kRankedHigh, u"Rank Five").Field(5, 40), 0)
        .Add(ItemRecordWriter(0, kRankedNone, u"Rank Seven").Field(5, 40), 0)
        .Add(ItemRecordWriter(6, kDayItem, u"Timer"), 6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    state_->loaded = 1;
    g_pMyInfoState = state_.get();
    project_.mapView = std::make_unique<jMapView>();
    g_pProject = &project_;
    // The box anchor lies 40 pixels below the mouse, so this position gives anchorY 140. Tests
    // that check the anchor rely on it or store their own MouseY.
    MouseX.store(100);
    MouseY.store(100);
    HoverItemPos.Clear();
  }
  // The global pointers are cleared before the objects behind them go: g_pProject before the map
  // view, and g_pMyInfoState before the fixture frees state_. The item database and the socket
  // table are emptied too, since they would otherwise carry rows into the next test.
  void TearDown() override {
    g_pProject = nullptr;
    project_.mapView.reset();
    g_pMyInfoState = nullptr;
    HoverItemPos.Clear();
    GetItemDatabase() = ItemDatabase{};
    SocketTable().clear();
    GetStageState() = {};
    ResetUiState();
    GuiTest::TearDown();
  }

  CItemTooltip& Tooltip() { return GetItemTooltip(); }
  // Hover kinds count the pockets from 1 while this array counts from 0, so kind 1 is pockets[0]
  // and kind 3 is pockets[2]. Cell numbers start at 0 in both.
  ItemData& Bag(int32_t cell) { return state_->Pockets().pockets[0][static_cast<size_t>(cell)]; }
  // Hovers bag cell `cell` of pocket 1 holding `id` and draws the frame's tooltip.
  ItemData& Hover(int32_t id, int32_t cell = 0) {
    // Only the id and the hover position are written here, and the caller still has to call Draw.
    // Grade, option bytes and times left by an earlier call in the same test stay in the cell, so
    // a test that loops over cases must set each field it depends on again.
    Bag(cell).itemId = id;
    HoverItemPos.kind = 1;
    HoverItemPos.index = static_cast<int16_t>(cell);
    return Bag(cell);
  }
  void Draw() { Tooltip().DrawHoverTooltip(); }
  // Falls back to a static empty list when no box was drawn, so a lookup then finds nothing
  // instead of indexing an empty vector. The reference otherwise points into drawnBoxes, so fetch
  // it again after each Draw.
  const std::vector<TooltipText>& FirstBox() {
    static const std::vector<TooltipText> kNone;
    return Tooltip().drawnBoxes.empty() ? kNone : Tooltip().drawnBoxes[0].texts;
  }
  // Keeps the order in which the lines were queued and drops the other kinds of entry. Tests that
  // read the value right after its label depend on that order.
  static std::vector<std::u16string> Texts(const std::vector<TooltipText>& box) {
    std::vector<std::u16string> out;
    for (const TooltipText& t : box)
      if (t.kind == Kind::kLine || t.kind == Kind::kLineAlt || t.kind == Kind::kParagraph)
        out.push_back(t.text);
    return out;
  }
  // Matches the whole text, blanks included, and returns the first hit. A value queued as " +7" is
  // therefore not found as "+7", which lets the tests pin the leading blank as well as the number.
  static const TooltipText* Find(const std::vector<TooltipText>& box, std::u16string_view text) {
    for (const TooltipText& t : box)
      if (t.text == text) return &t;
    return nullptr;
  }
  static bool Has(const std::vector<TooltipText>& box, std::u16string_view text) {
    return Find(box, text) != nullptr;
  }

  // Ids in the first list read back as "T" and the number, such as T1073094, so a test can tell
  // which string a row used. The second list holds format strings, needed where the test checks
  // the values put into the row.
  StringTableFixture strings_{
      {1074521, 1074522, 1015071, 1015530, 1074150, 110032, 1073094, 1080030, 1074183, 151001,
       1130153, 1180004, 220035, 1015088, 1015071, 220006},
      {{1015044, "limit %d"},
       {1074309, "sell %s"},
       {100053, "%dD"},
       {100052, "%dH"},
       {100051, "%dM"},
       {1074036, "low %d %s"},
       {1074037, "high %d %s"},
       {1130139, "first"},
       {1130140, "fifth"},
       {1074577, "note %s"},
       {1074362, "held %d"}}};
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  jProject project_;
};

TEST(ItemTooltipChainTest, PicksTheFirstRowHoldingTheId) {
  struct Case {
    int32_t id;
    int32_t row;
  };
  // Close ids mark the edges of the rows: 9229999 is still row 15 while 9230000 is row 20, and
  // 9800006 gives 29 while 9800007 gives 0. Order matters when the table changes, because an
  // earlier row that holds the id wins.
  for (const Case& c : {Case{8610000, 4}, Case{9220011, 15}, Case{9230000, 20}, Case{9300000, 2},
                        Case{1300000, 0}, Case{7991011, 1}, Case{17992255, 1}, Case{9210000, 19},
                        Case{9229999, 15}, Case{9240000, 19}, Case{8110000, 5}, Case{9510000, 6},
                        Case{1200000, 11}, Case{9800006, 29}, Case{9800007, 0}, Case{7530999, 31}})
    EXPECT_EQ(ItemTooltipChainRow(c.id), c.row) << c.id;
}

TEST(ItemTooltipFormatTest, CutsALongLineAt511Characters) {
  const std::u16string long_text(600, u'a');
  // A text that is too long is cut rather than refused: of 600 characters the first 511 stay. The
  // 20-character text shows that shorter input comes through at full length.
  EXPECT_EQ(TooltipFormat(u"%s", long_text).size(), 511u);
  EXPECT_EQ(TooltipFormat(u"%s", std::u16string(20, u'b')).size(), 20u);
}

TEST(ItemTooltipGradeTest, GradeColoursSpareSectionTwoAndHighGrades) {
  struct Case {
    int32_t id;
    int8_t grade;
    uint32_t name;
    uint32_t fail;
  };
  // Grades 1, 3 and 5 set the name colour and the fail colour to the same value. Grades 0 and 6
  // lie outside the coloured range and end with the blue name and the red fail colour. So does the
  // section-2 id 9510000, although its grade 3 would colour a section-0 item.
  for (const Case& c :
       {Case{8010000, 3, 0xFF8333BF, 0xFF8333BF}, Case{8010000, 1, 0xFF8BC44D, 0xFF8BC44D},
        Case{8010000, 5, 0xFFE91F1F, 0xFFE91F1F}, Case{9510000, 3, 0xFF54B1FF, 0xFFFF0000},
        Case{8010000, 6, 0xFF54B1FF, 0xFFFF0000}, Case{8010000, 0, 0xFF54B1FF, 0xFFFF0000}}) {
    ItemTooltipCall call;
    call.itemId = c.id;
    call.item.OptionBytes[8] = c.grade;
    ChooseGradeColours(call);
    EXPECT_EQ(call.nameColour, c.name) << c.id << " grade " << int{c.grade};
    EXPECT_EQ(call.failColour, c.fail) << c.id << " grade " << int{c.grade};
  }
}

TEST(ItemTooltipNameTest, EnhancementLevelPicksTheColourBand) {
  // The level is appended in its own colour markup, closed by {END} so that the colour does not
  // run on into later text. White still holds at 3, green starts at 4, and 12 and 15 are red.
  // Level 0 adds no suffix at all.
  EXPECT_EQ(EnhancedItemName(u"name", 4), u"name{0xFF008000}+4{END}");
  EXPECT_EQ(EnhancedItemName(u"name", 3), u"name{0xFFFFFFFF}+3{END}");
  EXPECT_EQ(EnhancedItemName(u"name", 12), u"name{0xFFFF0000}+12{END}");
  EXPECT_EQ(EnhancedItemName(u"name", 15), u"name{0xFFFF0000}+15{END}");
  EXPECT_EQ(EnhancedItemName(u"name", 0), u"name");
}

TEST_F(ItemTooltipTest, HoveredBagItemShowsItsNameInTheGreyFrame) {
  Hover(kBlade);
  Draw();
  ASSERT_EQ(Tooltip().drawnBoxes.size(), 1u);
  EXPECT_EQ(Tooltip().drawnBoxes[0].frameColour, 0xFF969696u);
  const TooltipText* name = Find(FirstBox(), u"Moor Blade");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->kind, Kind::kParagraph);
  EXPECT_EQ(name->colour, 0xFF54B1FFu);
  EXPECT_EQ(Tooltip().anchorY, 140);
}

// Each guard is tried alone: the previous one is put back before the next is set, so an empty
// result can have only one cause. The hovered blade stays valid throughout.
TEST_F(ItemTooltipTest, NothingIsQueuedWhileTheHudIsHiddenOrNoMapIsLoaded) {
  Hover(kBlade);
  GetStageState().HudHidden = 1;
  Draw();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty());
  GetStageState().HudHidden = 0;
  GetStageState().GmViewMode = 2;
  Draw();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty());
  GetStageState().GmViewMode = 0;
  // Only the map view goes away here and g_pProject stays set, so this covers a project without a
  // loaded map, not a missing project.
  project_.mapView.reset();
  Draw();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty());
}

TEST_F(ItemTooltipTest, EmptyCellsAndCellsOutsideTheirPocketDrawNothing) {
  HoverItemPos.kind = 1;
  HoverItemPos.index = 0;
  Draw();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty()) << "empty cell";
  HoverItemPos.index = 72;
  Draw();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty()) << "past the pocket";
  // The slot gets a valid item on purpose. The empty result then comes from the slot number and
  // not from an empty id, as in the first check.
  state_->Pockets().equipment[16].itemId = kBlade;
  HoverItemPos.kind = 0;
  HoverItemPos.index = 16;
  Draw();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty()) << "equipment slot 16";
}

TEST_F(ItemTooltipTest, AnOpenMarketListHidesTheTooltipOverDialog19000) {
  Hover(kBlade);
  // Hiding takes two conditions at once: a market dialog is open and the GUI mouse is inside this
  // dialog's rectangle. With x at 50 the mouse is inside the 200 pixel width, and at 250 it is
  // outside. The sell dialog starts at x 400, so the mouse is over it in neither case and its
  // being open is what counts.
  Dialog(kQuickSlotDialogId, 0, 0, 200, 200);
  GuiMouse.x = 50;
  GuiMouse.y = 50;
  Draw();
  EXPECT_EQ(Tooltip().drawnBoxes.size(), 1u) << "no market list open";
  Dialog(kAuctionSellDialogId, 400, 0, 100, 100);
  Draw();
  EXPECT_TRUE(Tooltip().drawnBoxes.empty());
  GuiMouse.x = 250;
  Draw();
  EXPECT_EQ(Tooltip().drawnBoxes.size(), 1u) << "the mouse is outside dialog 19000";
}

TEST_F(ItemTooltipTest, GradedNameTakesTheGradeColour) {
  Hover(kBlade).OptionBytes[8] = 3;
  Draw();
  const TooltipText* name = Find(FirstBox(), u"Moor Blade");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->colour, 0xFF8333BFu);
}

// The special cell (kind 15) names only the id; its grade and option bytes come from the own
// state's special record, not from a blank copy.
TEST_F(ItemTooltipTest, SpecialCellTakesItsGradeFromTheOwnSpecialRecord) {
  ItemData& special = state_->Pockets().msg982Items[0];
  special.itemId = kBlade;
  special.OptionBytes[8] = 3;
  HoverItemPos.kind = 15;
  HoverItemPos.index = 0;
  // For this kind of cell the hover position carries the item id in its owner field. No bag cell
  // is filled, so the grade colour can come only from the special record.
  HoverItemPos.owner = kBlade;
  Draw();
  const TooltipText* name = Find(FirstBox(), u"Moor Blade");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->colour, 0xFF8333BFu);
  // The special cell is never compared with the equipped item.
  EXPECT_EQ(Tooltip().comparable, 0);
}

TEST_F(ItemTooltipTest, RedNameIdEndsWithItsWarningAndIsNeverCompared) {
  // The grade is set to show which rule wins: the red of an id ending in 6 overrides the grade
  // colour that a plain section-0 item would take.
  Hover(kRedBlade).OptionBytes[8] = 2;
  Draw();
  const TooltipText* name = Find(FirstBox(), u"Red Blade");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->colour, 0xFFFF0000u);
  const TooltipText* warning = Find(FirstBox(), u"T1073094");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->colour, 0xFFFF3C3Cu);
  EXPECT_EQ(Tooltip().noComparison, 1);
  EXPECT_FALSE(Has(FirstBox(), u"T110032"));
  ASSERT_FALSE(Tooltip().drawnBoxes.empty());
  EXPECT_EQ(Tooltip().drawnBoxes[0].frameColour, 0xFF969696u) << "no bonus: the plain frame";

  // A bonus above 100 % highlights the warning's box; exactly 100 does not.
  for (const auto& [bonus, frame] : {std::pair{101, 0xFF966700u}, std::pair{100, 0xFF969696u}}) {
    Bag(0).OptionWords[2] = bonus;
    Draw();
    ASSERT_FALSE(Tooltip().drawnBoxes.empty());
    EXPECT_EQ(Tooltip().drawnBoxes[0].frameColour, frame) << bonus;
  }
}

TEST_F(ItemTooltipTest, SellPriceIsAHundredGradedAndAFifthOfThePriceOtherwise) {
  CGUIDialog& shop = Dialog(kPvpPointShopDialogId, 0, 0, 100, 100);
  shop.visible = 1;
  Hover(kBlade);
  Draw();
  EXPECT_TRUE(Has(FirstBox(), u"sell 200")) << "price 1000";
  // The record's price is still 1000, a fifth of which would be 200, so a result of 100 shows that
  // a graded item has a flat price that ignores the record.
  Hover(kBlade).OptionBytes[8] = 1;
  Draw();
  EXPECT_TRUE(Has(FirstBox(), u"sell 100"));
}

TEST_F(ItemTooltipTest, StoneRowsMultiplyTheUpgradeBytes) {
  ItemData& stone = Hover(kStone);
  // The three bytes differ from one another, so reading one in place of another would change a
  // number in the rows.
  stone.HeadValues[0] = 2;
  stone.HeadValues[3] = 1;
  stone.HeadValues[7] = 4;
  Draw();
  std::vector<std::u16string> rows;
  // The row colour separates the stone rows from the name and the closing lines. Since the whole
  // list is compared, an extra row for a byte left at zero, or a different order, fails as well.
  for (const TooltipText& t : FirstBox())
    if (t.colour == 0xFFFFF200u) rows.push_back(t.text);
  EXPECT_EQ(rows, (std::vector<std::u16string>{u"T151001: 60", u"T1130153: 3", u"T1180004: 60"}));
  EXPECT_EQ(Tooltip().noComparison, 1);
}

TEST_F(ItemTooltipTest, SectionOneMainValueShowsUpgradeAndPercentParts) {
  ItemData& coat = Hover(kArmour);
  // The word holds the full percentage, so 120 means 20 percent on top. The record's 100 gains 20
  // from it and 7 from the upgrade byte (1 times the weight 7), which makes 127. The percentage
  // applies to the record value alone: taken from 107 it would add 21.
  coat.OptionWords[2] = 120;  // bonus percent
  coat.HeadValues[0] = 1;     // weighs 7
  Draw();
  const auto& box = FirstBox();
  const TooltipText* total = Find(box, u"127");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->kind, Kind::kLineAlt);
  EXPECT_EQ(total->colour, 0xFFFFFFFFu);
  const TooltipText* upgrade = Find(box, u" +7");
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(upgrade->colour, 0xFFFF0000u);
  const TooltipText* percent = Find(box, u"+20");
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->colour, 0xFFFF7200u);
  EXPECT_EQ(percent->kind, Kind::kLine);
}

TEST_F(ItemTooltipTest, SectionOneLimitRowFollowsTheRecordLevel) {
  struct Case {
    int32_t id;
    const char16_t* row;
  };
  for (const Case& c :
       {Case{kArmour, u"limit 10"}, Case{kOldArmour, u"limit 12"}, Case{kNewArmour, nullptr}}) {
    Hover(c.id);
    Draw();
    const auto& box = FirstBox();
    // Looks for the prefix and not for a certain number, so an item of level 29 fails the test if
    // it shows a limit row with any value.
    const bool any = std::any_of(box.begin(), box.end(), [](const TooltipText& t) {
      return t.text.rfind(u"limit", 0) == 0;
    });
    if (c.row == nullptr)
      EXPECT_FALSE(any) << c.id;
    else
      EXPECT_TRUE(Has(box, c.row)) << c.id;
  }
}

TEST_F(ItemTooltipTest, SectionTwoOwnBytesAddTheirExcessInRed) {
  struct Case {
    uint8_t own;
    std::vector<std::u16string> main;
    std::vector<std::u16string> slots;
  };
  // With the item's own byte set, byte 14 adds its 15 to the main value 40: 55 is shown, and the 5
  // above the reference 50 follows in a separate text. With the byte at 0 the 15 is ignored and
  // only 40 appears, with no excess text.
  for (const Case& c :
       {Case{1, {u" 55", u" +5"}, {u" 4", u" +1"}}, Case{0, {u" 40"}, {u" 2", u" +1"}}}) {
    ItemData& ring = Hover(kRing);
    ring.OptionBytes[14] = 15;
    ring.OptionBytes[19] = static_cast<int8_t>(c.own);
    ring.OptionBytes[8] = 2;  // grade
    ring.HeadValue = 1;       // spent
    Draw();
    const std::vector<std::u16string> texts = Texts(FirstBox());
    // Returns the n texts that follow a label. If the label is missing or fewer than n texts
    // follow it, the result is empty, so the comparison fails cleanly instead of reading past the
    // end.
    const auto after = [&](const char16_t* label, size_t n) {
      const auto at = std::find(texts.begin(), texts.end(), label);
      if (at == texts.end() || texts.end() - at <= static_cast<std::ptrdiff_t>(n))
        return std::vector<std::u16string>{};
      return std::vector<std::u16string>(at + 1, at + 1 + static_cast<std::ptrdiff_t>(n));
    };
    EXPECT_EQ(after(u"T220035", c.main.size()), c.main) << int{c.own};
    EXPECT_EQ(after(u"T1015088", c.slots.size()), c.slots) << int{c.own};
    const TooltipText* name = Find(FirstBox(), u"Ring");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->colour, c.own != 0 ? 0xFFFFFF00u : 0xFF54B1FFu) << "no grade colour";
  }
}

// A ring listed in the cash storage takes its main value's bonus from the storage slot's level
// bytes, not from the item copy's upgrade bytes.
TEST_F(ItemTooltipTest, SectionTwoInTheCashStorageWeighsTheSlotsLevelBytes) {
  test::CashShopPortFake shop;
  shop.storage_bonus = 12;
  // Theme 77 is the shop map. The storage slot's bonus counts only there, so the second half of
  // the test changes nothing but this value.
  GetStageState().CurrentTheme = 77;
  HoverItemPos.kind = 23;
  HoverItemPos.index = 3;
  // Draws by id and position directly, because no pocket holds the ring. HoverItemPos still has to
  // name the storage cell, since it tells the tooltip where the item is listed.
  Tooltip().DrawItemTooltip(kRing, 0, 0);
  std::vector<std::u16string> texts = Texts(FirstBox());
  auto at = std::find(texts.begin(), texts.end(), u"T220035");
  // Makes sure that both texts after the label exist before they are indexed. A missing label
  // leaves a distance of 0 and stops the test here.
  ASSERT_TRUE(texts.end() - at > 2);
  EXPECT_EQ(at[1], u" 52") << "main 40 and the bonus";
  // The whole bonus is shown, not the excess over the reference: 52 is only 2 above the ring's 50,
  // yet the text says 12.
  EXPECT_EQ(at[2], u" +12");
  const TooltipText* bonus = Find(FirstBox(), u" +12");
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->colour, 0xFFFF0000u);
  // Outside the shop map the same cell shows the copy's own bytes: no bonus.
  GetStageState().CurrentTheme = 1;
  Tooltip().DrawItemTooltip(kRing, 0, 0);
  texts = Texts(FirstBox());
  at = std::find(texts.begin(), texts.end(), u"T220035");
  ASSERT_TRUE(texts.end() - at > 1);
  EXPECT_EQ(at[1], u" 40");
  EXPECT_EQ(Find(FirstBox(), u" +12"), nullptr);
  HoverItemPos.Clear();
}

TEST_F(ItemTooltipTest, SectionTwoLeavesTheJobRowOutInTheCashShop) {
  Hover(kRing);
  Draw();
  EXPECT_TRUE(Has(FirstBox(), u"T1015071"));
  GetStageState().CurrentTheme = 77;
  Draw();
  EXPECT_FALSE(Has(FirstBox(), u"T1015071"));
}

TEST_F(ItemTooltipTest, SocketStoneListsItsFlagsAndIsNeverCompared) {
  SocketRecord entry;
  entry.a = kSocketStone;
  entry.b = 3;
  entry.d = 12;
  entry.flags[0] = entry.flags[2] = true;
  SocketTable().push_back(entry);
  Hover(kSocketStone);
  Draw();
  // The names of both set flags share one text, joined by a comma without a blank, and the flag
  // between them leaves no gap.
  EXPECT_TRUE(Has(FirstBox(), u"T1074521,T1074522"));
  EXPECT_TRUE(Has(FirstBox(), u"12")) << "no blank before the value";
  EXPECT_EQ(Tooltip().noComparison, 1);
}

// Gift-pocket rows: (box item, content item, count, period in seconds).
struct GiftRow {
  uint32_t box;
  uint32_t content;
  int8_t count;
  uint32_t period;
};

// Writes a chart file and loads it into the global table, so the parser runs as well as the
// tooltip. The table stays loaded after the test body, so the caller must reset g_pGiftPocketTbl.
void LoadGiftPocketTable(const std::vector<GiftRow>& rows) {
  TblFileWriter table;
  table.Column(5, "nID");
  // The 29 one-byte columns form a raw block in which the wider values are placed by byte offset:
  // box at 4, content at 10, count at 16 and period at 19. These offsets have to agree with what
  // the table's reader expects.
  for (int i = 0; i < 29; ++i) table.Column(1, "c" + std::to_string(i));
  table.Column(7, "szText");
  uint32_t key = 1;
  for (const GiftRow& r : rows) {
    uint8_t cells[29] = {};
    // The values are copied bytewise because offsets such as 10 and 19 are not aligned for a
    // 32-bit write.
    std::memcpy(cells + 4, &r.box, 4);
    std::memcpy(cells + 10, &r.content, 4);
    cells[16] = static_cast<uint8_t>(r.count);
    std::memcpy(cells + 19, &r.period, 4);
    // The running key gives each record its own number, even though most rows of the test are
    // otherwise identical.
    table.Record().U32(key++);
    for (uint8_t c : cells) table.U8(c);
    table.Text("");
  }
  table.WriteChart("tb_GiftPocket.tbl");
  g_pGiftPocketTbl = std::make_unique<GiftPocketTbl>();
  g_pGiftPocketTbl->Load();
}

TEST_F(ItemTooltipTest, GiftPocketBoxHolds44RowsThenGoesOnToTheRight) {
  // One row more than a box holds, so exactly one line moves on to the second box. The row of box
  // 8990002 added below would make it two if the rows were not filtered by box.
  std::vector<GiftRow> rows(45, GiftRow{8990001, kBlade, 2, 0});
  rows[0].period = 86399;
  // The period is shown in whole days: 86400 seconds make 1 and add [1D], while one second less
  // makes 0 and the day part is left out.
  rows[1].period = 86400;
  rows.push_back({8990002, kBlade, 1, 0});  // another box's row
  LoadGiftPocketTable(rows);
  Tooltip().DrawGiftPocketBox(8990001, 300, 120);
  // Released before the first ASSERT, which would leave the function on failure and keep the table
  // loaded for later tests.
  g_pGiftPocketTbl.reset();
  ASSERT_EQ(Tooltip().drawnBoxes.size(), 2u);
  const auto& first = Tooltip().drawnBoxes[0];
  const auto& second = Tooltip().drawnBoxes[1];
  auto lines = [](const CItemTooltip::DrawnBox& b) {
    return std::count_if(b.texts.begin(), b.texts.end(),
                         [](const TooltipText& t) { return t.kind == Kind::kLine; });
  };
  EXPECT_EQ(lines(first), 44);
  EXPECT_EQ(lines(second), 1);
  EXPECT_EQ(first.x, 300);
  EXPECT_EQ(second.x, 18) << "18 pixels right of the recorded edge (no renderer: 0)";
  EXPECT_EQ(second.y, 120);
  EXPECT_TRUE(std::none_of(second.texts.begin(), second.texts.end(), [](const TooltipText& t) {
    return t.kind == Kind::kParagraph;
  })) << "the title is not repeated";
  EXPECT_TRUE(Has(first.texts, u"{0xFFFFFF}Moor Blade{END} {0xFF69B4} x 2{END}"))
      << "86399 s: no day";
  EXPECT_TRUE(
      Has(first.texts, u"{0xFFFFFF}Moor Blade{END} {0xFFFF00}[1D]{END} {0xFF69B4} x 2{END}"));
}

TEST_F(ItemTooltipTest, RankedItemsShowTheirRankRowOnlyForDigitsOneToFive) {
  struct Case {
    int32_t id;
    const char16_t* name;
    uint32_t colour;
    const char16_t* rank;
  };
  // The rank colours are those of grades 1 and 5, although no grade is set here. The rank row
  // joins the record's level 40 with the rank's text. Digit 7 has no rank, so the name keeps the
  // normal blue.
  for (const Case& c : {Case{kRankedLow, u"Rank One", 0xFF8BC44D, u"low 40 first"},
                        Case{kRankedHigh, u"Rank Five", 0xFFE91F1F, u"high 40 fifth"},
                        Case{kRankedNone, u"Rank Seven", 0xFF54B1FF, nullptr}}) {
    Hover(c.id);
    Draw();
    const TooltipText* name = Find(FirstBox(), c.name);
    ASSERT_NE(name, nullptr) << c.id;
    EXPECT_EQ(name->colour, c.colour) << c.id;
    const auto& box = FirstBox();
    // Counts by colour instead of by text, so a rank row with empty or unexpected words would also
    // be noticed for the item without a rank.
    const size_t green = static_cast<size_t>(std::count_if(
        box.begin(), box.end(), [](const TooltipText& t) { return t.colour == 0xFF64FF64u; }));
    if (c.rank == nullptr) {
      EXPECT_EQ(green, 0u) << c.id;
    } else {
      EXPECT_TRUE(Has(box, c.rank)) << c.id << " " << testing::PrintToString(Texts(box));
    }
    EXPECT_EQ(Tooltip().noComparison, 1) << c.id;
  }
}

TEST_F(ItemTooltipTest, TailLinesShowTheNoteAndTheGameMasterIdRow) {
  ItemData& blade = Hover(kBlade);
  // Fills the note without a terminating zero, so the reader has to stop at the field's width.
  // Exactly 20 characters are expected, with nothing from the bytes behind the field.
  for (size_t i = 0; i < 20; ++i) blade.TextB[i] = 'n';  // no end inside the field
  ClientCodePage = 949;
  Draw();
  // Put back at once because the fixture does not reset this global, and a failing check must not
  // pass the code page on to other tests.
  ClientCodePage = 0;
  EXPECT_TRUE(Has(FirstBox(), u"note " + std::u16string(20, u'n')))
      << testing::PrintToString(Texts(FirstBox()));
  EXPECT_FALSE(Has(FirstBox(), u"Item ID : 8010001"));
  // The id row is checked with both the account level and the debug view set. The level is
  // restored by hand right after the draw, while the debug view goes with the stage state in
  // TearDown.
  AccountLevel.store(1);
  GetStageState().GmDebugView = 1;
  Draw();
  AccountLevel.store(0);
  const TooltipText* id = Find(FirstBox(), u"Item ID : 8010001");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->colour, 0xFFFF69B4u);
}

TEST_F(ItemTooltipTest, DurationOfAPeriodItemJoinsDaysHoursAndMinutes) {
  struct Case {
    int32_t seconds;
    const char16_t* value;
  };
  // 90061 seconds are 86400 + 3600 + 60 + 1, which gives one day, one hour and one minute, with
  // the last second dropped. Parts that are zero are left out, so 3600 gives only the hour. Below
  // a minute the value is empty, but its label is still drawn.
  for (const Case& c : {Case{90061, u"1D1H1M"}, Case{3600, u"1H"}, Case{30, u""}}) {
    ItemData& item = Hover(kBlade);
    item.Locked = 1;  // the expiry holds a duration
    item.ExpireTime = c.seconds;
    Draw();
    const auto& box = FirstBox();
    const auto label = std::find_if(box.begin(), box.end(),
                                    [](const TooltipText& t) { return t.text == u"T1015530"; });
    ASSERT_NE(label, box.end()) << c.seconds;
    EXPECT_EQ(label->kind, Kind::kLineAlt);
    ASSERT_NE(label + 1, box.end());
    EXPECT_EQ((label + 1)->text, c.value) << c.seconds;
    EXPECT_TRUE(Has(box, u"T1074183")) << "a bag item is no shop cell";
  }
}

// The held days of a timed pocket-3 item count from its expiry time, as its use question does.
TEST_F(ItemTooltipTest, ATimedItemShowsTheDaysSinceItsTime) {
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  constexpr int32_t kToday = 1798000000;
  // Pins the current time so that the day count does not depend on when the test runs. The expiry
  // lies exactly three days before it.
  SetTestClock(1000, LocalTimeFromUnix(kToday));
  ItemData& item = state_->Pockets().pockets[2][4];
  item.itemId = kDayItem;
  item.ExpireTime = kToday - 3 * 86400;
  // Set to the current time as a decoy: if it were read as the start time, the row would say 0
  // days instead of 3.
  item.ValueA = kToday;  // a counter, not a time
  HoverItemPos.kind = 3;
  HoverItemPos.index = 4;
  stage->Actions().DaysItemSlot = 9;  // an open question about another item
  Draw();
  EXPECT_TRUE(Has(FirstBox(), u"held 3"));
  EXPECT_EQ(stage->Actions().DaysItemSlot, 9) << "hovering does not change the question's item";
  // The stage is destroyed when this function ends, so the global must let go of it first. The
  // pinned clock is released for the same reason, so that later tests do not inherit it.
  g_pMyStage = nullptr;
  ClearTestClock();
}

TEST_F(ItemTooltipTest, ComparisonActionDrawsTheEquippedItemBesideOnce) {
  // The layer is never handed to the tooltip, which finds it by itself, so the object has to stay
  // alive until the last Draw.
  auto input = std::make_unique<cInputLayer>(false);
  input->SetKeyMapping(11, 46);
  input->PressAction(11);
  ASSERT_TRUE(input->IsActionTriggered(11));
  // The red blade is not compared when it is the hovered item, but it may still appear as the
  // equipped item in the second box.
  state_->Pockets().equipment[0].itemId = kRedBlade;
  Hover(kBlade);
  Draw();  // the first pass clears the no-comparison flag
  Draw();
  ASSERT_EQ(Tooltip().drawnBoxes.size(), 2u);
  const auto& second = Tooltip().drawnBoxes[1];
  EXPECT_EQ(second.frameColour, 0xFFC80000u);
  EXPECT_TRUE(Has(second.texts, u"Red Blade"));
  EXPECT_TRUE(Has(second.texts, u"T1074150"));
  EXPECT_FALSE(Has(second.texts, u"T110032"));
  EXPECT_TRUE(Has(FirstBox(), u"T110032"));
  EXPECT_EQ(Tooltip().comparisonX, Tooltip().boxRight + 18);
}

// Ctrl held over a bag item, as the frames poll it: the comparison stays beside the tooltip on
// every frame the key is down, not only on the poll that saw it go down, and goes with the key.
TEST_F(ItemTooltipTest, TheComparisonStaysWhileCtrlIsHeldAndGoesWithIt) {
  std::filesystem::create_directory("Data");
  HeadlessInput::Reset();
  auto input = std::make_unique<cInputLayer>(false);
  input->Setup();
  state_->Pockets().equipment[0].itemId = kRedBlade;
  Hover(kBlade);
  // Draws once before the key goes down, which clears the no-comparison flag, so that the first
  // frame with the key held can already show two boxes.
  Draw();
  HeadlessInput::SetKey(DIK_LCONTROL, true);
  for (int frame = 0; frame < 3; ++frame) {
    // The poll comes before the draw, as the tooltip sees only the key state of the last Update.
    // Three rounds cover the frames after the key press. They also show that drawing the red blade
    // in the second box does not stop the comparison on the next frame.
    input->Update();
    Draw();
    ASSERT_EQ(Tooltip().drawnBoxes.size(), 2u) << "frame " << frame << " with Ctrl held";
    EXPECT_TRUE(Has(Tooltip().drawnBoxes[1].texts, u"Red Blade"));
  }
  HeadlessInput::SetKey(DIK_LCONTROL, false);
  input->Update();
  Draw();
  EXPECT_EQ(Tooltip().drawnBoxes.size(), 1u) << "Ctrl let go";
  HeadlessInput::Reset();
}

TEST_F(ItemTooltipTest, NoComparisonWithoutTheActionOrForOwnEquipment) {
  state_->Pockets().equipment[0].itemId = kRedBlade;
  Hover(kBlade);
  Draw();
  // The second draw rules out the no-comparison flag as the cause, which leaves the missing action
  // as the reason for the single box.
  Draw();
  EXPECT_EQ(Tooltip().drawnBoxes.size(), 1u) << "action 11 not held";
  auto input = std::make_unique<cInputLayer>(false);
  input->SetKeyMapping(11, 46);
  input->PressAction(11);
  // The action is now held, so the single box can come only from the hovered cell: kind 0 is the
  // player's own equipment, and slot 0 would be compared with itself.
  HoverItemPos.kind = 0;
  HoverItemPos.index = 0;
  Draw();
  EXPECT_EQ(Tooltip().comparable, 0);
  EXPECT_EQ(Tooltip().drawnBoxes.size(), 1u) << "own equipment";
}

TEST_F(ItemTooltipTest, SetBoxGoesBelowUpToAnchor200) {
  Hover(kBlade);
  // With the 40 pixel offset this gives anchor 200, the last value at which the set box goes
  // below. One pixel more gives 201 and clears the flag.
  MouseY.store(160);
  Draw();
  EXPECT_EQ(Tooltip().anchorY, 200);
  EXPECT_EQ(Tooltip().setBoxBelow, 1);
  MouseY.store(161);
  Draw();
  EXPECT_EQ(Tooltip().setBoxBelow, 0);
}

TEST_F(ItemTooltipTest, StageFrameDrawsThroughTheInstalledPort) {
  InstallUi();
  Hover(kBlade);
  GetHoverTooltipPort().DrawHoverTooltip();
  EXPECT_TRUE(Has(FirstBox(), u"Moor Blade"));
  // Takes the port installed by InstallUi out again, so that later tests do not draw through it.
  SetHoverTooltipPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
