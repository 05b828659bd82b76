// The item tooltip's blocks of pocket-two equipment (sections 3-5), gauge items (section 7),
// usable items (section 6), cards, pet-pocket and special items (sections 17, 15, 13).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../gamedata/gamedata_test_files.h"
#include "core/app_globals.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/shout_record.h"
#include "gamedata/item_box_contents.h"
#include "gamedata/item_database.h"
#include "gui/beauty_shop_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_test_support.h"
#include "gui/item_drag_state.h"
#include "gui/item_work_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/pocket_table_ids.h"
#include "gui/ranking_event_ids.h"
#include "gui/shop_window_ids.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "scripting/scripting_state.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "support/cash_shop_port_fake.h"
#include "support/gift_pocket_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_content_state.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/item_tooltip_source.h"
#include "ui/ui_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

using Kind = TooltipText::Kind;

// Fixture for the tests that need a character, a map view and an item database. A test loads a few
// item records, points one of the hover sources at an item, then either draws the tooltip and
// looks through its queued texts, or calls FindTooltipItem to see which item the hover resolves
// to. Much of that input lives in process-wide globals, so what one test leaves behind can change
// the item the next one finds.
class ItemTooltipLinesTest : public GuiTest {
 protected:
  // The base class is set up first and torn down last, so the GUI it provides exists for as long
  // as the state built on top of it here.
  void SetUp() override {
    GuiTest::SetUp();
    ResetUiState();
    GetStageState() = {};
    state_->loaded = 1;
    // The expectations rely on sex 1: an item whose record carries gender 2 gets its name in red
    // for this character.
    state_->Character().sex = 1;
    state_->Character().level = 20;
    // The global only borrows the object, which state_ owns. TearDown therefore sets it back to
    // null before the fixture is destroyed.
    g_pMyInfoState = state_.get();
    project_.mapView = std::make_unique<jMapView>();
    g_pProject = &project_;
    MouseX.store(100);
    MouseY.store(100);
    HoverItemPos.Clear();
  }
  void TearDown() override {
    // Put back here as well as in the test that sets it, because a failed ASSERT leaves that test
    // early and the flag would otherwise redirect the hover lookups of the tests that follow.
    ViewingOtherPlayer = 0;
    // The global pointer is dropped before the map view it leads to is destroyed, so nothing can
    // reach a released view through it.
    g_pProject = nullptr;
    project_.mapView.reset();
    g_pMyInfoState = nullptr;
    HoverItemPos.Clear();
    GetItemDatabase() = ItemDatabase{};
    GetStageState() = {};
    ResetUiState();
    GuiTest::TearDown();
  }

  // Feeds the written records to the parser of the global database. A test that loads a second
  // file replaces the database first, so the weights given by the first file's header cannot
  // colour the second result.
  void Load(const ItemFileWriter& file) {
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  CItemTooltip& Tooltip() { return GetItemTooltip(); }
  // Places the pointer over `list`: a list names its hovered item only under the pointer.
  static void PointAt(CGUIControl& list) {
    // The rectangles have to be brought up to date before rcScreen is read, since the list was
    // placed in its dialog only a moment ago. One pixel in from the top left corner lies inside
    // the list.
    list.UpdateRects();
    GuiMouse.x = list.rcScreen.left + 1;
    GuiMouse.y = list.rcScreen.top + 1;
  }
  // Puts `id` into bag cell `cell` of pocket 1, hovers it and returns the cell.
  ItemData& Hover(int32_t id, int32_t cell = 0) {
    // The cell is reset before the id goes in, so bytes set for an earlier item in the same cell
    // do not leak into this one. The returned reference is the live bag cell: a test may still
    // change its fields after hovering, and the next draw reads them.
    ItemData& item = state_->Pockets().pockets[0][static_cast<size_t>(cell)];
    item = ItemData{};
    item.itemId = id;
    HoverItemPos.kind = 1;
    HoverItemPos.index = static_cast<int16_t>(cell);
    return item;
  }
  // Returns the texts of the first drawn box, or a shared empty list when nothing was drawn. The
  // reference leads into the tooltip's own storage, so checks on one result must be finished
  // before the next call draws again. Further boxes, if there are some, are not looked at.
  const std::vector<TooltipText>& Draw() {
    Tooltip().DrawHoverTooltip();
    static const std::vector<TooltipText> kNone;
    return Tooltip().drawnBoxes.empty() ? kNone : Tooltip().drawnBoxes[0].texts;
  }
  // Compares whole texts, not parts of them, and returns the first match. The pointer leads into
  // `box` and lives no longer than that vector.
  static const TooltipText* Find(const std::vector<TooltipText>& box, std::u16string_view text) {
    for (const TooltipText& t : box)
      if (t.text == text) return &t;
    return nullptr;
  }
  // The texts queued right after the label `label`, up to the row's closing AddLine.
  static std::vector<std::pair<std::u16string, uint32_t>> RowAfter(
      const std::vector<TooltipText>& box, std::u16string_view label) {
    // Collecting starts behind the label and includes the closing kLine text, which is usually the
    // last value of the row. A label that is absent gives an empty row, so comparing with Row{}
    // checks that the row is missing. The label's own kind is not tested: if the label itself
    // closed its line, the texts of the following row would be returned.
    std::vector<std::pair<std::u16string, uint32_t>> row;
    bool in = false;
    for (const TooltipText& t : box) {
      if (!in) {
        in = t.text == label;
        continue;
      }
      row.emplace_back(t.text, t.colour);
      if (t.kind == Kind::kLine) break;
    }
    return row;
  }
  using Row = std::vector<std::pair<std::u16string, uint32_t>>;
  static constexpr uint32_t kWhite = 0xFFFFFFFF;
  static constexpr uint32_t kRed = 0xFFFF0000;

  // The ids of the first list come back as "T" plus the id, for instance T1015096, so the tests
  // can find a row by its string id. The second list holds format strings, needed where the
  // tooltip puts numbers or names into the text: "sell %s" becomes "sell 200".
  StringTableFixture strings_{
      {1015096, 1015094, 1015013, 1015070, 1015031, 1015026, 220035,  1015095, 1015077,
       1015008, 220006,  1080022, 1010023, 1010025, 1010027, 1015289, 1015022, 1015010,
       1074272, 1015310, 1015018, 1015016, 1015017, 1073135, 1073136, 1015039, 1015003,
       1015036, 1015076, 1073067, 1130128, 1130158, 1130159, 1130160},
      {{1074309, "sell %s"},
       {1022065, "heal %d for %d min"},
       {1090138, "only %d"},
       {1090139, "%d for %d"},
       {1031001, "card of %s"},
       {1031006, "%s piece %d"},
       {1140345, "count %d"},
       {1015038, "cash %s"}}};
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  jProject project_;
};

// Covers the two ways a bonus is shown. The T1015096 row keeps the record's 12 and appends U, here
// 1 x 5, as " +5". The attack row T220035 shows the sum, 10 + 28 x 2 = 66, and repeats the 56
// behind it. T220006 stays at its plain 10, so the bonus must not spread to it.
TEST_F(ItemTooltipLinesTest, SectionThreeValuesCarryTheUpgradeBonusInRed) {
  ItemFileWriter file;
  file.Header(4, 2, 5);  // the first upgrade byte weighs 5
  file.Add(ItemRecordWriter(3, 8210001, u"Cape").Field(4, 10).Field(5, 12).Field(12, 10), 3);
  Load(file);
  ItemData& cape = Hover(8210001);
  cape.HeadValues[0] = 1;  // U 5
  cape.HeadValues[9] = 2;  // 28 x 2 on the attack row
  const auto& box = Draw();
  EXPECT_EQ(RowAfter(box, u"T1015096"), (Row{{u" 12", kWhite}, {u" +5", kRed}}));
  EXPECT_EQ(RowAfter(box, u"T220035"), (Row{{u"66", kWhite}, {u" +56", kRed}}));
  EXPECT_EQ(RowAfter(box, u"T220006"), (Row{{u" 10", kWhite}}));
  EXPECT_EQ(Tooltip().noComparison, 0) << "these sections are always compared";

  // `cape` is still the hovered bag cell, so clearing its bytes is enough for the second draw. A
  // bonus of zero leaves out the red text altogether instead of showing " +0", and the attack row
  // falls back to its base of 10.
  cape.HeadValues[0] = 0;
  cape.HeadValues[9] = 0;
  const auto& plain = Draw();
  EXPECT_EQ(RowAfter(plain, u"T1015096"), (Row{{u" 12", kWhite}}));
  EXPECT_EQ(RowAfter(plain, u"T220035"), (Row{{u"10", kWhite}}));
}

// The three records carry no value for the T1015096 row, so whatever appears there comes from the
// upgrade bytes alone. Two of the ids keep the row and show only the red bonus; 8211016, which
// lies between them, has no row at all. The choice therefore hangs on single ids, not on an id
// range.
TEST_F(ItemTooltipLinesTest, SectionThreeZeroValuesKeepTheirRowOnlyForListedIds) {
  ItemFileWriter file;
  file.Header(4, 2, 1).Header(2, 2, 1);  // bytes 0 and 2 weigh 1: U = 1 + 2 = 3
  file.Add(ItemRecordWriter(3, 8211011, u"A"), 3)
      .Add(ItemRecordWriter(3, 8211016, u"B"), 3)
      .Add(ItemRecordWriter(3, 8211051, u"C"), 3);
  Load(file);
  for (int32_t id : {8211011, 8211016, 8211051}) {
    ItemData& item = Hover(id);
    item.HeadValues[0] = 1;
    item.HeadValues[2] = 2;
    const auto& box = Draw();
    // The bonus stands alone here, so it is written " 3" without the plus sign it gets behind a
    // white value. Row{} for 8211016 is what RowAfter returns for a label that was not queued.
    const Row expected = id == 8211011   ? Row{{u" 3", kRed}}
                         : id == 8211051 ? Row{{u" 11", kRed}}  // W = 5 + 3 x 2
                                         : Row{};
    EXPECT_EQ(RowAfter(box, u"T1015096"), expected) << id;
  }
  // Without an upgrade bonus the W row is gone too.
  GetItemDatabase() = ItemDatabase{};
  // Without a Header call the upgrade bytes have no weight, so U is 0 although the cell still
  // holds 1 and 2. The W formula would give 5 + 0 x 2 = 5, yet the row has to vanish: its constant
  // part is not shown on its own.
  ItemFileWriter weightless;
  weightless.Add(ItemRecordWriter(3, 8211051, u"C"), 3);
  Load(weightless);
  ItemData& item = Hover(8211051);
  item.HeadValues[0] = 1;
  item.HeadValues[2] = 2;
  EXPECT_EQ(Find(Draw(), u"T1015096"), nullptr);
}

// U is 2 here but is not printed as it is: the same bonus reads " +80" behind the white 7 on one
// row and " 50" on the other, where the record has no value and the red text stands alone.
TEST_F(ItemTooltipLinesTest, SectionFourScalesItsBonusAndEndsOneIdWithGreenRows) {
  ItemFileWriter file;
  file.Header(4, 2, 2);  // U = 2 with the first byte at 1
  file.Add(ItemRecordWriter(4, 8390001, u"Boots").Field(10, 7).Field(21, 3), 4)
      .Add(ItemRecordWriter(4, 8390002, u"Shoes").Field(10, 7), 4);
  Load(file);
  ItemData& boots = Hover(8390001);
  boots.HeadValues[0] = 1;
  // The slot row counts what is left, not what the record allows: 3 slots minus the 1 in HeadValue
  // gives " 2".
  boots.HeadValue = 1;  // one slot spent of 3
  const auto& box = Draw();
  EXPECT_EQ(RowAfter(box, u"T1015077"), (Row{{u" 7", kWhite}, {u" +80", kRed}}));
  EXPECT_EQ(RowAfter(box, u"T1015008"), (Row{{u" 50", kRed}}));
  EXPECT_EQ(RowAfter(box, u"T1080022"), (Row{{u" 2", kWhite}}));
  for (std::u16string_view green : {u"T1010023", u"T1010025", u"T1010027"}) {
    const TooltipText* row = Find(box, green);
    // This has to be an ASSERT, because the next line reads through the pointer. The three rows
    // belong to this one id: 8390002, from the same section, must not show them.
    ASSERT_NE(row, nullptr) << "8390001";
    EXPECT_EQ(row->colour, 0xFF64FF64u);
  }
  Hover(8390002);
  const auto& other = Draw();
  EXPECT_EQ(Find(other, u"T1010023"), nullptr);
  EXPECT_EQ(Find(other, u"T1080022"), nullptr) << "no slots, no slot row";
}

// Both items are of section 5 but differ in what sets their look. 8497001 has a gender that does
// not match the character, which turns its name red, and its id brings the T1015289 text. 8497177
// has neither, and option byte 19 turns its name yellow.
TEST_F(ItemTooltipLinesTest, SectionFivePercentRowRareNameAndIdText) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(5, 8497001, u"Belt").Field(3, 2).Field(10, 7), 5)
      .Add(ItemRecordWriter(5, 8497177, u"Sash"), 5);
  Load(file);
  Hover(8497001);
  const auto& box = Draw();
  EXPECT_EQ(RowAfter(box, u"T1015095"), (Row{{u" 7 %", kWhite}}));
  ASSERT_NE(Find(box, u"T1015289"), nullptr);
  EXPECT_EQ(Find(box, u"Belt")->colour, kRed) << "gender 2 for a character of gender 1";
  Hover(8497177).OptionBytes[19] = 1;
  const auto& rare = Draw();
  EXPECT_EQ(Find(rare, u"T1015289"), nullptr);
  EXPECT_EQ(Find(rare, u"Sash")->colour, 0xFFFFFF00u);
}

// Pins the arithmetic of the gauge fill. For 11 of 25 the exact answer is 44, but the double
// result ends up just below it and truncation makes 43. Rounding, or the integer form 11 x 100 /
// 25, would give 44 and fail here. A maximum of 0 has to give 0 and must not be divided by.
TEST(ItemTooltipGaugeTest, FillIsComputedInDoubleAndTruncated) {
  struct Case {
    uint32_t maximum;
    int32_t counter;
    int32_t fill;
  };
  for (const Case& c :
       {Case{10, 3, 30}, Case{25, 11, 43}, Case{200, 200, 100}, Case{200, 0, 0}, Case{0, 5, 0}})
    EXPECT_EQ(GaugeFillPercent(c.maximum, c.counter), c.fill) << c.maximum << "/" << c.counter;
}

// Walks through the id series of section 7. The step number comes from the id: 8510011 shows 10
// and 8510051 shows 6, while 8510055 and 8520001 have none. 8520001 gets two texts of its own
// instead, the first of them in a reddish colour.
TEST_F(ItemTooltipLinesTest, GaugeItemShowsStepGaugeAndPercentAndIsNeverCompared) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(7, 8510011, u"Orb").Field(4, 25), 7)
      .Add(ItemRecordWriter(7, 8510051, u"Orb6"), 7)
      .Add(ItemRecordWriter(7, 8510055, u"Odd"), 7)
      .Add(ItemRecordWriter(7, 8520001, u"Seal").Field(4, 10), 7);
  Load(file);
  Hover(8510011).Progress = 11;
  const auto& box = Draw();
  EXPECT_EQ(RowAfter(box, u"T1015022"), (Row{{u" 10", kWhite}}));
  std::vector<std::pair<int32_t, int32_t>> icons;
  for (const TooltipText& t : box)
    if (t.kind == Kind::kIcon) icons.emplace_back(t.value, t.percent);
  // The gauge is made of two icons, frames 9 and 10, which carry the same fill. That fill is 43
  // while the text below reads 44% for the same 11 of 25. The two numbers are computed
  // differently, and both expectations are intended to hold together.
  EXPECT_EQ(icons, (std::vector<std::pair<int32_t, int32_t>>{{9, 43}, {10, 43}}));
  EXPECT_EQ(RowAfter(box, u"T1015010"), (Row{{u" 44%", kWhite}}));
  EXPECT_EQ(Find(box, u"T1074272"), nullptr);
  EXPECT_EQ(Tooltip().noComparison, 1);

  Hover(8510051);
  EXPECT_EQ(RowAfter(Draw(), u"T1015022"), (Row{{u" 6", kWhite}}));
  Hover(8510055);
  EXPECT_EQ(Find(Draw(), u"T1015022"), nullptr) << "outside both series: no step of its own";

  // Progress is the counter and record field 4 the maximum, so 3 of 10 reads " 30%".
  Hover(8520001).Progress = 3;
  const auto& seal = Draw();
  EXPECT_EQ(Find(seal, u"T1015022"), nullptr);
  ASSERT_NE(Find(seal, u"T1074272"), nullptr);
  EXPECT_EQ(Find(seal, u"T1074272")->colour, 0xFFFF3C3Cu);
  ASSERT_NE(Find(seal, u"T1015310"), nullptr);
  EXPECT_EQ(RowAfter(seal, u"T1015010"), (Row{{u" 30%", kWhite}}));
}

// Field 4 of a section 6 record picks the wording of the row: kind 5 gives amount and duration,
// kind 11 without a duration gives the amount alone, and kind 21 shows a charge counter. Field 5
// is the amount in each case, and field 7 the price from which the sell line is worked out.
TEST_F(ItemTooltipLinesTest, UsableItemKindRowsPricesAndCounters) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion")
               .Field(4, 5)
               .Field(5, 25)
               .Field(6, std::bit_cast<uint32_t>(90.0f))
               .Field(7, 1000),
           6)
      .Add(ItemRecordWriter(6, 8800012, u"Tonic").Field(4, 11).Field(5, 9), 6)
      .Add(ItemRecordWriter(6, 8880311, u"Free").Field(7, 1000), 6)
      .Add(ItemRecordWriter(6, 8800013, u"Battery").Field(4, 21).Field(5, 2000000), 6);
  Load(file);
  Dialog(kPvpPointShopDialogId, 0, 0, 100, 100).visible = 1;  // the shop shows the sell price

  Hover(8800011);
  const auto& potion = Draw();
  EXPECT_NE(Find(potion, u"heal 25 for 1 min"), nullptr);
  // The sell price is a fifth of the stored one: 1000 x 0.2 = 200.
  EXPECT_NE(Find(potion, u"sell 200"), nullptr);
  EXPECT_EQ(Tooltip().noComparison, 1);

  Hover(8800012);
  EXPECT_NE(Find(Draw(), u"only 9"), nullptr) << "kind 11 without a duration";

  // This id has the same stored price of 1000 as the potion but sells for 0, so the id overrides
  // the price rule. The line is still drawn and not left out.
  Hover(8880311);
  EXPECT_NE(Find(Draw(), u"sell 0"), nullptr);

  // A charged item in cell 1 reads its live counter from the bag.
  Hover(8800013, 1).ValueA = 1234567;
  // The bag's 1234567 is shown, not the record's 2000000, and with thousands separators. The label
  // is matched with its trailing space, because that space is part of the queued text.
  const auto& battery = Draw();
  EXPECT_EQ(RowAfter(battery, u"T1015018 "), (Row{{u"1,234,567", kWhite}}));
  std::vector<int32_t> frames;
  for (const TooltipText& t : battery)
    if (t.kind == Kind::kIcon) frames.push_back(t.value);
  EXPECT_EQ(frames, (std::vector<int32_t>{9, 12}));
}

// Each of these sections keeps its numbers in other record fields and has its own price rule. A
// card sells for a fifth of field 3, 1000 x 0.2 = 200, whereas a section 13 item sells for field 4
// unchanged, apart from 8990111, which sells for 0.
TEST_F(ItemTooltipLinesTest, CardPiecePetPocketAndSpecialPocketRows) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(17, 1100021, u"Card").Field(3, 1000), 17)
      .Add(ItemRecordWriter(17, 1100001, u"Card0"), 17)
      .Add(ItemRecordWriter(15, 9220011, u"Feed").Field(5, 4), 15)
      .Add(ItemRecordWriter(13, 8990111, u"Key").Field(4, 77), 13)
      .Add(ItemRecordWriter(13, 8990112, u"Lock").Field(4, 77), 13)
      .Add(ItemRecordWriter(13, 8980097, u"Timer"), 13);
  Load(file);
  Dialog(kPvpPointShopDialogId, 0, 0, 100, 100).visible = 1;

  Hover(1100021);
  const auto& card = Draw();
  // The piece number is read from the id, so 1100021 gives 2. The name part is empty because no
  // dictionary entry exists, which leaves the format's leading space in the text. With a tens
  // digit of 0, as in 1100001, the "card of" wording is used instead.
  EXPECT_NE(Find(card, u" piece 2"), nullptr) << "tens digit 2, no dictionary name";
  EXPECT_NE(Find(card, u"sell 200"), nullptr);
  Hover(1100001);
  EXPECT_NE(Find(Draw(), u"card of "), nullptr);

  Hover(9220011);
  const auto& feed = Draw();
  EXPECT_NE(Find(feed, u"T1015039"), nullptr);
  EXPECT_EQ(Find(feed, u"T1015003"), nullptr) << "a zero number has no row";
  EXPECT_EQ(RowAfter(feed, u"T1015036"), (Row{{u"4", kWhite}}));

  Hover(8990111);
  EXPECT_NE(Find(Draw(), u"sell 0"), nullptr);
  Hover(8990112);
  EXPECT_NE(Find(Draw(), u"sell 77"), nullptr) << "the stored value, no factor";
  // With an expiry set, T1130128 is joined to the item name in one text, so the search has to ask
  // for the joined form: Find would not match the name alone.
  Hover(8990112).ExpireTime = 2000000000;
  EXPECT_NE(Find(Draw(), u"LockT1130128"), nullptr);
  // This item's count does not come from the bag cell or the record but from the UI state, which
  // has to be filled before the draw.
  GetUiState().NpcDialogueItemCount = 5;
  Hover(8980097);
  EXPECT_NE(Find(Draw(), u"count 5"), nullptr);
}

// A choice of 0 is a real choice and suppresses the whole tooltip, while -1 means that none is
// being made. A test for non-zero would get both cases the wrong way round.
TEST_F(ItemTooltipLinesTest, AEventShotChoiceDrawsNothing) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6);
  Load(file);
  Hover(8800011);
  GetStageState().EventShotChoice = 0;
  EXPECT_TRUE(Draw().empty());
  GetStageState().EventShotChoice = -1;
  EXPECT_NE(Find(Draw(), u"Potion"), nullptr);
}

// A cash shop whose grid holds one hovered cell and whose current entry is set by the test.
class CashShopFake final : public test::CashShopPortFake {
 public:
  // The false answers leave the out parameters untouched, so counts, option blocks and packages
  // play no part in these tests.
  bool ListedItemCount(int32_t, int32_t, int32_t, int32_t&) override { return false; }
  int32_t FirstVisibleRow() override { return row; }
  int32_t HoveredPosition() override { return position; }
  bool CellAt(int32_t index, TooltipCashShopCell& out) override {
    // Each requested index is noted down. This lets a test check how the index was worked out, and
    // also that the tooltip did not ask at all.
    asked.push_back(index);
    out = cell;
    return true;
  }
  uint32_t CurrencyMode() override { return mode; }
  uint32_t SelectedItemId() override { return selected; }
  int32_t GetItemPrice(uint32_t) override { return price; }
  bool CurrentEntry(TooltipCashShopEntry& out) override {
    out = entry;
    return true;
  }
  bool OptionBlock(int8_t (&)[20]) override { return false; }
  bool PackageRecord(int32_t, int32_t, FiveSlotRecord&) override { return false; }
  bool IsPackageUsable(const FiveSlotRecord&) override { return false; }
  bool IsAltCountItem(int32_t) override { return false; }

  int32_t row = 0;
  int32_t position = 0;
  TooltipCashShopCell cell;
  TooltipCashShopEntry entry;
  uint32_t mode = 0;
  uint32_t selected = 0;
  int32_t price = 0;
  std::vector<int32_t> asked;
};

// Drives the lines of a hovered shop cell through one change after another. The settings add up:
// an option byte or label set in an earlier step is still there in the later ones, so each step
// checks that the newly set value gets its text through.
TEST_F(ItemTooltipLinesTest, CashShopCellShowsItsLabelOrItsCashPrice) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6)
      .Add(ItemRecordWriter(6, 8800012, u"Gem").Field(14, 2).Field(7, 100), 6);
  Load(file);
  // The fake is never handed to the tooltip. Constructing it is enough for the tooltip's questions
  // to arrive here, as the recorded indices show, so it has to live until the last draw.
  CashShopFake shop;
  shop.row = 3;
  shop.position = 4;
  shop.price = 1100;
  shop.selected = 8800011;
  GetStageState().CurrentTheme = 77;  // the cash-shop map
  HoverItemPos.kind = 23;
  // Unlike Draw, this returns a copy. A pointer that Find takes from it is valid only until the
  // end of the full expression, which is enough for comparing it with null.
  auto draw = [&] {
    Tooltip().DrawItemTooltip(8800011, 0, 0);
    return Tooltip().drawnBoxes.empty() ? std::vector<TooltipText>{}
                                        : Tooltip().drawnBoxes[0].texts;
  };
  EXPECT_NE(Find(draw(), u"cash 200"), nullptr) << "(1100 / 11 x 10) x 0.2";
  // The grid has five columns, so row 3 and position 4 give cell 3 x 5 + 4 = 19.
  EXPECT_EQ(shop.asked, (std::vector<int32_t>{19}));
  // The drawn item stays 8800011; only the selected id changes. The price rule therefore follows
  // the selected item: for use kind 2 the price is taken whole, 1100 x 0.2 = 220, without the step
  // of 10/11.
  shop.selected = 8800012;  // use kind 2
  EXPECT_NE(Find(draw(), u"cash 220"), nullptr);
  shop.cell.options[19] = 1;
  EXPECT_NE(Find(draw(), u"T1130160"), nullptr);
  shop.cell.labelKind[0] = 3;
  EXPECT_NE(Find(draw(), u"T1130159"), nullptr);
  // The currency mode is the index into labelKind. With mode 1 the second entry counts, although
  // the first still holds 3.
  shop.mode = 1;
  shop.cell.labelKind[1] = 1;
  EXPECT_NE(Find(draw(), u"T1130158"), nullptr);
  // Past the grid's 80 cells: no cash-shop lines at all.
  shop.row = 16;
  // Row 16 gives cell 16 x 5 + 4 = 84, outside 0 to 79. The earlier indices are cleared first, so
  // that an empty list proves the shop was not asked during this draw.
  shop.asked.clear();
  const auto outside = draw();
  EXPECT_TRUE(shop.asked.empty());
  EXPECT_EQ(Find(outside, u"T1130158"), nullptr);
  // Outside the cash-shop map the cell's lines are left out.
  shop.row = 0;
  // With the row back at 0 the cell index is 4 and valid again, so the missing label can only be
  // due to the map.
  GetStageState().CurrentTheme = 0;
  EXPECT_EQ(Find(draw(), u"T1130158"), nullptr);
}

// The same call is drawn twice and only the theme changes in between, so the change of the name's
// colour shows when the entry's option bytes are used.
TEST_F(ItemTooltipLinesTest, CashShopEntryGivesItsBytesAndOptionsOnlyInTheShopMap) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(1, 8110001, u"Coat").Field(5, 1), 1);
  Load(file);
  CashShopFake shop;
  // No cell is hovered, which leaves the shop's current entry as the source of the option bytes.
  shop.position = -1;
  shop.entry.options[8] = 3;  // grade 3
  HoverItemPos.kind = 23;
  Tooltip().DrawItemTooltip(8110001, 0, 0);
  ASSERT_FALSE(Tooltip().drawnBoxes.empty());
  EXPECT_EQ(Find(Tooltip().drawnBoxes[0].texts, u"Coat")->colour, 0xFF54B1FFu)
      << "no option bytes outside the shop map";
  GetStageState().CurrentTheme = 77;
  Tooltip().DrawItemTooltip(8110001, 0, 0);
  ASSERT_FALSE(Tooltip().drawnBoxes.empty());
  EXPECT_EQ(Find(Tooltip().drawnBoxes[0].texts, u"Coat")->colour, 0xFF8333BFu);
}

// A hovered parcel entry takes precedence over the bag cell even when it is empty: the result is
// then no tooltip, not the bag's item. The one exception is id 9800006, which leaves the bag's
// item in place.
TEST_F(ItemTooltipLinesTest, HoveredParcelEntryReplacesTheItemAndAnEmptyOneDrawsNothing) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6).Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  ParcelList.fill(0);
  // Entries follow a 12-byte head and are 216 bytes apart, so entry 1 starts at byte 228. `k` is
  // not checked against the size of the list.
  auto putEntry = [](int32_t k, int32_t id) {
    ItemData item{};
    item.itemId = id;
    std::memcpy(ParcelList.data() + 12 + 216 * k, &item, sizeof(item));
  };
  Hover(8800011);
  Inventory().ParcelHoverIndex = 1;
  EXPECT_TRUE(Draw().empty()) << "an empty parcel entry, whatever the bag cell holds";
  putEntry(1, 8800012);
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  EXPECT_EQ(Tooltip().comparable, 1);
  putEntry(1, 9800006);
  EXPECT_NE(Find(Draw(), u"Potion"), nullptr) << "9800006 leaves the earlier item";
  ParcelList.fill(0);
}

// For kind 10 the item comes from the row the list itself marks as hovered, not from HoverItemPos
// alone. The position stays the same while sold->hover goes through a valid row, -1 and a row
// beyond the two that were added.
TEST_F(ItemTooltipLinesTest, PrivateShopRowsAndTheOrbCellNameTheirItem) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6).Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  CGUIDialog& shop = Dialog(kPersonalShopDialogId, 0, 0, 300, 300);
  CGUIListBoxPShop* sold = nullptr;
  ASSERT_TRUE(shop.AddListBoxPShop(kPersonalShopBrowseList, 0, 0, 140, 34, 4, 1, &sold));
  uint8_t record[kShopItemRecordSize] = {};
  PutLe32(record, 8800011);
  ASSERT_EQ(sold->AddItem(-1, -1, 0, 0, 0, record), S_OK);
  PutLe32(record, 8800012);
  ASSERT_EQ(sold->AddItem(-1, -1, 0, 0, 0, record), S_OK);
  HoverItemPos = ItemPos{10, 1, kPersonalShopDialogId};
  sold->hover = 1;
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  EXPECT_EQ(Tooltip().comparable, 1);
  sold->hover = -1;
  EXPECT_TRUE(Draw().empty()) << "no hovered row";
  sold->hover = 5;
  EXPECT_TRUE(Draw().empty()) << "a row past the list";
  HoverItemPos.kind = 11;  // list 15003 does not exist
  sold->hover = 0;
  EXPECT_TRUE(Draw().empty());

  // Kind 12: the orb window's cell.
  CGUIDialog& orb = Dialog(kOrbSlotDialogId, 0, 0, 50, 50);
  ASSERT_TRUE(orb.AddSlot(kOrbSlotCell, 1, 1, 0, 34, 34, 1, nullptr));
  orb.GetSlot(kOrbSlotCell)->ContentId = 8800012;
  HoverItemPos = ItemPos{12, 0, 8800012};
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  // The owner field of HoverItemPos still says 8800012. That nothing is drawn shows that the
  // cell's content decides, with -1 standing for an empty cell.
  orb.GetSlot(kOrbSlotCell)->ContentId = -1;
  EXPECT_TRUE(Draw().empty()) << "an empty cell";
}

// Checks the copy from a shop list entry field by field, with a different value for nearly each
// field so that swapped offsets are noticed.
TEST(ShopListEntryTest, EntryOffsetsReadTheRecordTwentyBytesIn) {
  PShopListItem entry;
  // The offsets in this test count from the start of the entry, while `summary` begins 0x14 bytes
  // into it. Offset 0x30 is thus written at summary + 0x1c.
  auto put32 = [&](size_t at, int32_t v) {
    PutLe32(entry.summary + at - 0x14, static_cast<uint32_t>(v));
  };
  put32(0x14, 8110001);
  PutLe16(entry.summary + 0x18 - 0x14, 77);
  PutLe16(entry.summary + 0x1a - 0x14, 9);
  entry.summary[0x26 - 0x14] = 3;
  entry.summary[0x27 - 0x14] = 1;
  put32(0x30, 250);
  put32(0x34, 1700000000);
  entry.summary[0x40 + 8 - 0x14] = 4;
  put32(0x6c, 7);
  entry.summary[0x74 - 0x14] = 'N';
  put32(0x88, 8650000);
  // The item gets a value the entry knows nothing about. CopyShopListEntry writes over an existing
  // item and does not reset it first, so a caller that reuses an item keeps its old ExtraMark.
  ItemData item{};
  item.ExtraMark = 55;
  CopyShopListEntry(entry, item);
  EXPECT_EQ(item.itemId, 8110001);
  EXPECT_EQ(item.Progress, 77);
  EXPECT_EQ(item.Count, 9);
  EXPECT_EQ(item.HeadValue, 3);
  EXPECT_EQ(item.Locked, 1);
  EXPECT_EQ(item.ValueA, 250);
  EXPECT_EQ(item.ExpireTime, 1700000000);
  EXPECT_EQ(item.OptionBytes[8], 4);
  EXPECT_EQ(item.OptionWords[3], 7);
  EXPECT_EQ(item.TextB[0], 'N');
  EXPECT_EQ(item.LookItemId, 8650000);
  EXPECT_EQ(item.ExtraMark, 55) << "a field the entry does not carry stays";
}

// Equipment hovers use kind 0 with the slot as index, whoever the equipment belongs to. Opening
// the messenger's view changes the source from the own slots to the ids in its record, and such an
// item is not offered for comparison.
TEST_F(ItemTooltipLinesTest, TheMessengersCharacterViewShowsThatCharactersEquipment) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(1, 8110001, u"Coat").Field(5, 1), 1)
      .Add(ItemRecordWriter(1, 8110002, u"Cloak").Field(5, 1), 1);
  Load(file);
  state_->Pockets().equipment[3].itemId = 8110001;
  HoverItemPos = ItemPos{0, 3, -1};
  EXPECT_NE(Find(Draw(), u"Coat"), nullptr) << "the own equipment while no view is open";

  auto& record = g_MessengerViewState.record;
  record.fill(0);
  // The record holds the item ids as 4-byte values from byte 24 on, so slot 3 is at byte 36.
  PutLe32(record.data() + 24 + 4 * 3, 8110002);
  CGUIDialog& view = Dialog(kMessengerUserInfoDialogId, 0, 0, 300, 300);
  CGUIStatic* picture = nullptr;
  ASSERT_TRUE(view.AddStatic(kUserInfoHiddenMark, 0, 0, nullptr, 0, 0, &picture));
  picture->visible = 0;
  EXPECT_NE(Find(Draw(), u"Cloak"), nullptr);
  EXPECT_EQ(Tooltip().comparable, 0);
  // With the picture visible the result is empty rather than the own Coat, which is still worn in
  // the same slot. An open view does not fall back to the own equipment.
  picture->visible = 1;
  EXPECT_TRUE(Draw().empty()) << "the view's picture shows: nothing";
  picture->visible = 0;
  HoverItemPos.index = 25;
  EXPECT_TRUE(Draw().empty()) << "past the 25 slots";
  record.fill(0);
}

// Slot 5 holds a different item in each of the three possible sources: 8110002 in the information
// window's record, 8110003 in the messenger's view and 8110001 in the own equipment. The id in the
// result therefore tells which source was read. The lookup is called directly, so no item records
// need to be loaded.
TEST_F(ItemTooltipLinesTest, ThePlayerInformationWindowsEquipmentShowsThatPlayersItem) {
  StaticContentState& ui = GetStaticContentState();
  auto& record = GetStageState().CharacterInfoCopy;
  record.fill(0);
  PutLe32(record.data() + 16 + 4 * 5, 8110002);
  record[116 + 5] = 3;
  // Option bytes are stored slot by slot, 20 to a slot: slot 5, byte 8 is at 442 + 100 + 8 = 550.
  record[442 + 20 * 5 + 8] = 2;
  // Option words are laid out the other way round from the option bytes: all 25 slots of one word,
  // 100 bytes, come before the next word. Word 3 of slot 5 is at 1024 + 300 + 20 = 1344. Using the
  // bytes' scheme here would read another slot's value.
  PutLe32(record.data() + 1024 + 100 * 3 + 4 * 5, 7);  // the enhancement level
  std::memcpy(record.data() + 1536 + 20 * 5, "mine", 4);
  PutLe32(record.data() + 2136 + 4 * 5, 8110009);
  PutLe32(record.data() + 1524, 9210011);
  state_->Pockets().equipment[5].itemId = 8110001;
  HoverItemPos = ItemPos{0, 5, -1};
  // Over the window's equipment the messenger's view, even open, does not count.
  g_MessengerViewState.record.fill(0);
  PutLe32(g_MessengerViewState.record.data() + 24 + 4 * 5, 8110003);
  Dialog(kMessengerUserInfoDialogId, 0, 0, 300, 300);
  // This flag alone gives the information window precedence. Once it is back at 0 below, the same
  // slot resolves to the messenger's item.
  ui.InspectSlotHover = 1;
  CItemTooltip tooltip;
  ItemTooltipCall call;
  ASSERT_TRUE(FindTooltipItem(tooltip, call, 0));
  EXPECT_EQ(call.item.itemId, 8110002);
  EXPECT_EQ(call.item.HeadValue, 3);
  EXPECT_EQ(call.item.OptionBytes[8], 2);
  EXPECT_EQ(call.item.OptionWords[3], 7);
  EXPECT_EQ(std::string(call.item.TextB, 4), "mine");
  EXPECT_EQ(call.item.LookItemId, 8110009);
  EXPECT_EQ(call.item.ExpireTime, -1);
  EXPECT_EQ(call.extra[0], 9210011);
  EXPECT_EQ(tooltip.comparable, 0);
  HoverItemPos.index = 25;
  ItemTooltipCall past;
  EXPECT_FALSE(FindTooltipItem(tooltip, past, 0)) << "past the 25 slots";
  ui.InspectSlotHover = 0;
  HoverItemPos.index = 5;
  ItemTooltipCall viewed;
  ASSERT_TRUE(FindTooltipItem(tooltip, viewed, 0));
  EXPECT_EQ(viewed.item.itemId, 8110003) << "elsewhere the messenger's view";
  record.fill(0);
  g_MessengerViewState.record.fill(0);
}

// The two dialogs and their lists start at the same corner, so one pointer position lies over
// both. Which listing is named then depends on the list that has a hovered row.
TEST_F(ItemTooltipLinesTest, HoveredAuctionListingsNameTheirItem) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(1, 8110001, u"Coat").Field(5, 1), 1)
      .Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  CGUIDialog& buy = Dialog(kAuctionBuyDialogId, 0, 0, 500, 400);
  CGUIDialog& sell = Dialog(kAuctionSellDialogId, 0, 0, 500, 400);
  CGUIListBoxMCol* bought = nullptr;
  CGUIListBoxMCol* sold = nullptr;
  ASSERT_TRUE(buy.AddListBoxMCol(kAuctionBuyList, 0, 0, 480, 40, 10, &bought));
  ASSERT_TRUE(sell.AddListBoxMCol(kAuctionSellList, 0, 0, 480, 40, 5, &sold));
  uint8_t record[kMColListingRecordSize] = {};
  // A listing record carries its item id at byte 92.
  PutLe32(record + 92, 8110001);
  ASSERT_EQ(bought->AddRecordItem(0, record), S_OK);
  PutLe32(record + 92, 8800012);
  ASSERT_EQ(sold->AddRecordItem(0, record), S_OK);
  HoverItemPos.kind = 40;
  PointAt(*bought);
  bought->hover = 0;
  EXPECT_NE(Find(Draw(), u"Coat"), nullptr);
  EXPECT_EQ(Tooltip().comparable, 1);
  bought->hover = -1;
  sold->hover = 0;
  // PointAt refreshed only the first list. This one needs its own screen rectangle before the
  // pointer can be found inside it.
  sold->UpdateRects();
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  Dialog(kCountBoxDialogId, 0, 0, 10, 10).visible = 1;
  EXPECT_TRUE(Draw().empty()) << "dialog 33000 clears the copy";
}

// The ranking event's reward lists, the event window's calendar and its level-up icon strips:
// the pointer over an entry names its item with the fields the entry keeps.
TEST_F(ItemTooltipLinesTest, TheEventWindowsRewardListsNameTheHoveredEntrysItem) {
  // The lists are hovered by real mouse messages instead of by setting their fields, so the test
  // covers the way from a pointer position to an entry and from there to the item's fields. Each
  // of the three entry layouts packs the same six values at different offsets.
  ItemFileWriter file;
  file.Add(ItemRecordWriter(1, 8110001, u"Coat").Field(5, 1), 1)
      .Add(ItemRecordWriter(6, 8800012, u"Ale"), 6)
      .Add(ItemRecordWriter(6, 8800013, u"Mead"), 6);
  Load(file);
  CGUIDialog& ranking = Dialog(kRankingEventDialogId, 0, 0, 600, 600);
  CGUIDialog& events = Dialog(kEventIntegrationDialogId, 0, 0, 900, 900);
  CGUIListBoxMCol* points = nullptr;
  CGUIListBoxMCol* tiers = nullptr;
  CGUIListBoxMCol* calendar = nullptr;
  CGUIListBoxMCol* stripA = nullptr;
  CGUIListBoxMCol* stripB = nullptr;
  ASSERT_TRUE(ranking.AddListBoxMCol(kRankingEventPointRewardList, 0, 0, 151, 39, 10, &points));
  ASSERT_TRUE(ranking.AddListBoxMCol(kRankingEventRankRewardList, 300, 0, 151, 39, 10, &tiers));
  ASSERT_TRUE(events.AddListBoxMCol(kEventCalendar, 0, 0, 482, 100, 5, &calendar));
  ASSERT_TRUE(events.AddListBoxMCol(kEventFirstIconStrip, 0, 600, 524, 100, 1, &stripA));
  ASSERT_TRUE(events.AddListBoxMCol(kEventSecondIconStrip, 0, 750, 524, 100, 1, &stripB));
  // Refresh lays out the lists. The points used below are measured from their textRect, so it has
  // to come before the first mouse move.
  ranking.Refresh();
  events.Refresh();

  uint8_t reward[34] = {};
  PutLe32(reward + 18, 8110001);
  reward[22] = 1;     // -> the locked byte
  // As a signed byte 0xFE is -2, the count expected below. Read as unsigned it would be 254.
  reward[23] = 0xFE;  // the count, a signed byte
  PutLe16(reward + 24, 300);
  PutLe32(reward + 26, 1700000000);
  PutLe32(reward + 30, 55);
  ASSERT_EQ(points->AddRewardLine(0, reward), S_OK);
  PutLe32(reward + 18, 8800012);
  reward[22] = 0;
  ASSERT_EQ(tiers->AddRewardLine(0, reward), S_OK);

  uint8_t cell[52] = {};
  // Word 1 and word 2 are the ids of the day's two items. Words 3 to 7 belong to the first and
  // words 8 to 12 to the second, each in the order locked, count, progress, expiry, value. The
  // second item is thus unlocked, with count 7 and progress 50.
  const uint32_t words[13] = {1, 8110001, 8800013, 1, 3, 40, 86400, 9, 0, 7, 50, 172800, 11};
  for (size_t k = 0; k < 13; ++k) PutLe32(cell + 4 * k, words[k]);
  ASSERT_EQ(calendar->AddCalendarCell(0, cell), S_OK);

  uint8_t icon[31] = {};
  PutLe32(icon + 8, 8800012);
  icon[12] = 9;  // kept, not read
  // The icon entry has its count in byte 17, followed by locked, progress and expiry as unaligned
  // 4-byte values and a single value byte at the end.
  icon[17] = 4;
  PutLe32(icon + 18, 1);
  PutLe32(icon + 22, 60);
  PutLe32(icon + 26, 3600);
  icon[30] = 2;
  ASSERT_EQ(stripA->AddIconEntryA(0, icon), S_OK);
  ASSERT_EQ(stripA->AddIconEntryA(0, icon), S_OK);
  PutLe32(icon + 8, 8800013);
  ASSERT_EQ(stripB->AddIconEntryB(0, icon), S_OK);

  struct Expected {
    int32_t id, count, progress, locked, expire, value;
  };
  struct Case {
    const char* why;
    CGUIDialog* dialog;
    CGUIListBoxMCol* list;
    // Offsets in pixels. With rows 39 high, the y of 2 x 39 + 20 falls into the third row of a
    // list that has a single entry.
    int32_t dx, dy;  // from the list's items corner
    bool found;
    Expected item;
  };
  const std::vector<Case> cases = {
      {"a point reward", &ranking, points, 80, 10, true, {8110001, -2, 300, 1, 1700000000, 55}},
      {"a rank reward", &ranking, tiers, 80, 10, true, {8800012, -2, 300, 0, 1700000000, 55}},
      {"a rank reward the list has no entry for", &ranking, tiers, 80, 2 * 39 + 20, false, {}},
      {"a calendar day's first item",
       &events,
       calendar,
       10,
       120,
       true,
       {8110001, 3, 40, 1, 86400, 9}},
      {"a calendar day's second item",
       &events,
       calendar,
       70,
       120,
       true,
       {8800013, 7, 50, 0, 172800, 11}},
      {"the first strip's second icon",
       &events,
       stripA,
       130,
       40,
       true,
       {8800012, 4, 60, 1, 3600, 2}},
      {"the second strip", &events, stripB, 20, 40, true, {8800013, 4, 60, 1, 3600, 2}},
  };
  for (const Case& c : cases) {
    // A hovered row left over from the previous case could still name its item, so all five lists
    // are reset. Clearing HoverItemPos makes sure that the kind 1000 expected below was set by
    // this case's own mouse move.
    for (CGUIListBoxMCol* list : {points, tiers, calendar, stripA, stripB}) list->hover = -1;
    HoverItemPos.Clear();
    const int32_t x = c.list->textRect.left + c.dx;
    const int32_t y = c.list->textRect.top + c.dy;
    // The position is given twice, in the global and in the message: the message makes the list
    // work out its hovered entry, and the item lookup compares the global with the list's place.
    GuiMouse.x = x;
    GuiMouse.y = y;
    c.dialog->MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(x, y));
    ASSERT_EQ(HoverItemPos.kind, 1000) << c.why;
    CItemTooltip tooltip;
    ItemTooltipCall call;
    ASSERT_EQ(FindTooltipItem(tooltip, call, 0), c.found) << c.why;
    if (!c.found) continue;
    EXPECT_EQ(call.item.itemId, c.item.id) << c.why;
    EXPECT_EQ(call.item.Count, c.item.count) << c.why;
    EXPECT_EQ(call.item.Progress, c.item.progress) << c.why;
    EXPECT_EQ(call.item.Locked, c.item.locked) << c.why;
    EXPECT_EQ(call.item.ExpireTime, c.item.expire) << c.why;
    EXPECT_EQ(call.item.ValueA, c.item.value) << c.why;
    EXPECT_EQ(tooltip.comparable, 1) << c.why;
  }
  // Drawn: the hovered calendar item's tooltip names it.
  for (CGUIListBoxMCol* list : {points, tiers, calendar, stripA, stripB}) list->hover = -1;
  const int32_t x = calendar->textRect.left + 70;
  const int32_t y = calendar->textRect.top + 120;
  GuiMouse.x = x;
  GuiMouse.y = y;
  events.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(x, y));
  EXPECT_NE(Find(Draw(), u"Mead"), nullptr);
}

// Several items share a row here, so row and column together pick one: row 0, column 1 is the
// second item added. A column beyond the entries names nothing, even though the row is valid.
TEST_F(ItemTooltipLinesTest, HoveredTradeListCellNamesItsItemWithoutItsBytes) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(1, 8110001, u"Coat").Field(5, 1), 1)
      .Add(ItemRecordWriter(7, 8510011, u"Orb").Field(4, 25).Field(5, 11), 7);
  Load(file);
  CGUIDialog& market = Dialog(kBloodSeedExchangeDialogId, 0, 0, 200, 200);
  CGUIListBoxMCol* list = nullptr;
  ASSERT_TRUE(market.AddListBoxMCol(kBloodSeedExchangeList, 0, 0, 100, 20, 4, &list));
  ASSERT_EQ(list->AddItem(8510011, 1, 0, 0), S_OK);
  ASSERT_EQ(list->AddItem(8110001, 1, 0, 0), S_OK);
  HoverItemPos.kind = 40;
  PointAt(*list);
  list->hover = 0;
  list->hoverCell = 1;
  EXPECT_NE(Find(Draw(), u"Coat"), nullptr);
  EXPECT_EQ(Tooltip().comparable, 1);
  list->hoverCell = 5;  // no such column: nothing
  EXPECT_TRUE(Draw().empty());

  // The trade window's list reads the gauge counter from the section-7 record.
  CGUIDialog& trade = Dialog(kNpcShopDialogId, 0, 0, 200, 200);
  CGUIListBoxMCol* goods = nullptr;
  ASSERT_TRUE(trade.AddListBoxMCol(kShopGoodsList, 0, 0, 100, 20, 4, &goods));
  ASSERT_EQ(goods->AddItem(8510011, 1, 0, 0), S_OK);
  PointAt(*goods);
  goods->hover = 0;
  goods->hoverCell = 0;
  // The list entry has no counter of its own. 44% is 11 of 25, fields 5 and 4 of the section 7
  // record. The first list is still under the pointer with its row hovered, but its column 5 names
  // nothing and does not stand in the way.
  EXPECT_EQ(RowAfter(Draw(), u"T1015010"), (Row{{u" 44%", kWhite}}));
  Dialog(kCountBoxDialogId, 0, 0, 10, 10).visible = 1;
  EXPECT_TRUE(Draw().empty()) << "dialog 33000 clears the copy";
}

// The shop closed under the pointer (its OUT button lies over the goods list, which keeps its
// hovered row): its item's tooltip goes with it instead of following the pointer.
TEST_F(ItemTooltipLinesTest, AClosedShopsListsNameNoItem) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  CGUIDialog& store = Dialog(kNpcShopDialogId, 0, 0, 200, 200);
  CGUIDialog& back = Dialog(kShopRepurchaseDialogId, 0, 0, 200, 200);
  CGUIListBoxMCol* goods = nullptr;
  CGUIListBoxMCol* sold = nullptr;
  ASSERT_TRUE(store.AddListBoxMCol(kShopGoodsList, 0, 0, 100, 20, 4, &goods));
  ASSERT_TRUE(back.AddListBoxMCol(kShopRepurchaseList, 0, 0, 100, 20, 4, &sold));
  // Both lists get their hovered column here, while the hovered row is given to one list at a time
  // below. The dialogs share a position, so the pointer lies over both lists throughout.
  for (CGUIListBoxMCol* list : {goods, sold}) {
    ASSERT_EQ(list->AddItem(8800012, 1, 0, 0), S_OK);
    list->hoverCell = 0;
  }
  HoverItemPos.kind = 40;
  PointAt(*goods);
  sold->UpdateRects();
  goods->hover = 0;
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  store.SetVisible(0);
  EXPECT_TRUE(Draw().empty()) << "the store's list";
  goods->hover = -1;
  sold->hover = 0;
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  back.SetVisible(0);
  EXPECT_TRUE(Draw().empty()) << "the buy-back list";
}

// The count box of a purchase closes over the goods list and drops the hover control, so the
// list never hears the pointer leave: its bought item must not follow the pointer onto the bag's
// pocket tabs.
TEST_F(ItemTooltipLinesTest, AGoodsListThePointerLeftNamesNoItem) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(1, 8110001, u"Coat").Field(5, 1), 1)
      .Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  // The store starts at x 300 and the bag ends at 250, so a point on the bag's tab is never inside
  // the goods list.
  CGUIDialog& store = Dialog(kNpcShopDialogId, 300, 0, 250, 200);
  CGUIDialog& bag = Dialog(kInventoryDialogId, 0, 0, 250, 200);
  CGUIListBoxMCol* goods = nullptr;
  CGUIButton* tab = nullptr;
  ASSERT_TRUE(store.AddListBoxMCol(kShopGoodsList, 0, 40, 100, 80, 2, &goods));
  ASSERT_TRUE(bag.AddTextButton(kInventoryPocket1Tab, 10, 150, u"1", 0, &tab));
  tab->SetSize(30, 16);
  store.Refresh();
  bag.Refresh();
  ASSERT_EQ(goods->AddItem(8110001, 1, 0, 0), S_OK);
  ASSERT_EQ(goods->AddItem(8800012, 1, 0, 0), S_OK);
  // Sets the global pointer position as well as sending the message, because the list's hover
  // follows the message while the tooltip checks where the pointer is now.
  const auto move = [](CGUIDialog& d, int32_t x, int32_t y) {
    GuiMouse.x = x;
    GuiMouse.y = y;
    d.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(x, y));
  };
  HoverItemPos.kind = 40;
  // Columns are 100 wide, so 105 pixels from the left edge is column 1, the Ale.
  move(store, goods->textRect.left + 100 + 5, goods->textRect.top + 5);
  ASSERT_EQ(goods->hoverCell, 1);
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  // Without a hover control no leave event reaches the goods list on the next move, and its
  // hovered row and column keep their old values. The tooltip must therefore check the pointer
  // against the list instead of relying on the row.
  GUIHoverControl = nullptr;  // what the count box's closing does
  move(bag, tab->rcScreen.left + 5, tab->rcScreen.top + 5);
  EXPECT_EQ(Find(Draw(), u"Ale"), nullptr) << "the pointer is on the bag's tab";
  move(store, goods->textRect.left + 5, goods->textRect.top + 5);
  EXPECT_NE(Find(Draw(), u"Coat"), nullptr) << "back over the list, its other column";
}

// The hovered row stays 0 from start to end; only the column changes. This separates the choice of
// the column from that of the row, and a row alone is not enough to name an item.
TEST_F(ItemTooltipLinesTest, TheShopsGoodsListNamesTheHoveredColumnsItem) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(1, 8110001, u"Coat").Field(5, 1), 1)
      .Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  CGUIDialog& shop = Dialog(kShopRepurchaseDialogId, 0, 0, 200, 200);
  CGUIListBoxMCol* goods = nullptr;
  ASSERT_TRUE(shop.AddListBoxMCol(kShopRepurchaseList, 0, 0, 100, 20, 4, &goods));
  ASSERT_EQ(goods->AddItem(8110001, 1, 0, 0), S_OK);
  ASSERT_EQ(goods->AddItem(8800012, 1, 0, 0), S_OK);
  HoverItemPos.kind = 40;
  PointAt(*goods);
  goods->hover = 0;
  for (const auto& [cell, name] : {std::pair{0, u"Coat"}, std::pair{1, u"Ale"}}) {
    goods->hoverCell = static_cast<int8_t>(cell);
    EXPECT_NE(Find(Draw(), name), nullptr) << cell;
    EXPECT_EQ(Tooltip().comparable, 1);
  }
  goods->hoverCell = -1;
  EXPECT_TRUE(Draw().empty()) << "a row without a hovered column";
  Dialog(kCountBoxDialogId, 0, 0, 10, 10).visible = 1;
  goods->hoverCell = 0;
  EXPECT_TRUE(Draw().empty()) << "dialog 33000 clears the copy";
}

// The reward entries are reached in two ways: directly with kind 29, and through a hovered reward
// button of the quest dialog with kind 40. Both use HoverItemPos.index as the entry.
TEST_F(ItemTooltipLinesTest, QuestTreeRewardsShowTheirItemUnlessASkillIsHovered) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6).Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  QuestTrees.rewardItems[0].itemId = 8800011;
  QuestTrees.rewardItems[1].itemId = 8800012;
  HoverItemPos.kind = 29;
  HoverItemPos.index = 1;
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  HoverItemPos.index = 7;  // past the four entries
  EXPECT_TRUE(Draw().empty());

  // The reward row of dialog 15335 names the entry of the slot index.
  CGUIDialog& quests = Dialog(kQuestJournalDialogId, 0, 0, 10, 10);
  quests.visible = 1;
  ASSERT_TRUE(quests.AddButton(kQuestJournalRewardCell2, 0, 0, nullptr, 0, 0, nullptr));
  // The hovered button is reward cell 2, yet index 0 gives the Potion. The button only tells that
  // a reward is hovered, and the index says which one.
  GUIHoverControl = quests.GetButton(kQuestJournalRewardCell2);
  HoverItemPos.kind = 40;
  HoverItemPos.index = 0;
  EXPECT_NE(Find(Draw(), u"Potion"), nullptr);
  // A list whose first entry is below 6800000 counts as empty.
  QuestTrees.rewardItems[0].itemId = 100;
  EXPECT_TRUE(Draw().empty());
  // The global borrows a button owned by the dialog, so it is cleared before the dialogs are torn
  // down.
  GUIHoverControl = nullptr;
  QuestTrees.rewardItems = {};
}

// There are two reward lists, and which one is read depends on the hover kind. Kind 28 reads the
// item quest's list and kind 27 the quest's own list, while kind 40 tries the quest's list first
// and then the other.
TEST_F(ItemTooltipLinesTest, RewardListsNameTheirEntryWithTheListedMark) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6)
      .Add(ItemRecordWriter(6, 8800012, u"Ale"), 6)
      .Add(ItemRecordWriter(6, 8800013, u"Mead"), 6);
  Load(file);
  ScriptingState& scripts = GetScriptingState();
  scripts.UseItemQuestReward[0].rewardId = 8800011;
  scripts.UseItemQuestReward[1].rewardId = 8800012;
  // The item quest's reward cells hover kind 28: its entry unless a skill is hovered.
  HoverItemPos.kind = 28;
  HoverItemPos.index = 1;
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  HoverItemPos.index = 9;
  EXPECT_TRUE(Draw().empty()) << "past the list";

  // Another control: the quest's rewards come first, then the item quest's.
  HoverItemPos.kind = 40;
  HoverItemPos.index = 0;
  EXPECT_NE(Find(Draw(), u"Potion"), nullptr);
  EXPECT_EQ(Tooltip().comparable, 1);
  // Index 0 is now filled in both lists, Mead in one and Potion in the other, and the quest's
  // entry wins.
  scripts.QuestRewardSlots[0].rewardId = 8800013;
  EXPECT_NE(Find(Draw(), u"Mead"), nullptr);
  // A first entry below 6800000 (a skill reward) leaves the list empty.
  scripts.QuestRewardSlots[0].rewardId = 10311;
  // Both first entries are lowered, because with only the quest's list ruled out the item quest's
  // Potion would show again.
  scripts.UseItemQuestReward[0].rewardId = 10311;
  EXPECT_TRUE(Draw().empty());
  HoverItemPos.index = -1;
  scripts.UseItemQuestReward[0].rewardId = 8800011;
  EXPECT_TRUE(Draw().empty()) << "no entry for a negative index";

  // The quest reward cells 432-435 hover kind 27, and the stage passes no value: their entry.
  scripts.QuestRewardSlots[0].rewardId = 8800013;
  scripts.QuestRewardSlots[2].rewardId = 8800012;
  // The owner is -1, so there is no value and index 2 picks the entry. Once the owner holds an
  // item id, that id takes precedence over the entry, which stays where it is.
  HoverItemPos = ItemPos{27, 2, -1};
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  // A value names the item itself, as the container table says.
  HoverItemPos.owner = 8800011;
  EXPECT_NE(Find(Draw(), u"Potion"), nullptr);
  scripts.QuestRewardSlots = {};
  scripts.UseItemQuestReward = {};
}

// The bag's Coat stays hovered throughout and is what shows whenever a cell has nothing to say. A
// cell that is not hovered, is empty, or holds an id without a record leaves the bag's item in
// place, and only a hovered cell with a known item replaces it.
TEST_F(ItemTooltipLinesTest, HoveredDungeonAndGrowthCellsReplaceTheItem) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6)
      .Add(ItemRecordWriter(6, 8800012, u"Ale"), 6)
      .Add(ItemRecordWriter(1, 8110001, u"Coat").Field(5, 1), 1);
  Load(file);
  Hover(8110001);
  CGUIDialog& dungeon = Dialog(kHellDungeonDialogId, 0, 0, 200, 200);
  dungeon.visible = 1;
  ASSERT_TRUE(dungeon.AddSlot(kHellDungeonFirstCell, 0, 0, 0, 34, 34, 1, nullptr));
  CGUISlot* reward = dungeon.GetSlot(kHellDungeonFirstCell);
  reward->SetContent(8800011, -1, -1);
  EXPECT_NE(Find(Draw(), u"Coat"), nullptr) << "not hovered: the bag item";
  // A cell counts as hovered through two settings, the global hover control and its own mouseOver
  // flag, so the test sets both.
  GUIHoverControl = reward;
  reward->mouseOver = 1;
  EXPECT_NE(Find(Draw(), u"Potion"), nullptr);
  reward->SetContent(7000001, -1, -1);
  EXPECT_NE(Find(Draw(), u"Coat"), nullptr) << "an id without a record leaves the copy";

  CGUIDialog& growth = Dialog(kUpgradeItemDialogId, 0, 0, 200, 200);
  growth.visible = 1;
  ASSERT_TRUE(growth.AddSlot(kUpgradeItemFirstMaterial + 1, 0, 0, 0, 34, 34, 1, nullptr));
  CGUISlot* material = growth.GetSlot(kUpgradeItemFirstMaterial + 1);
  GUIHoverControl = material;
  material->mouseOver = 1;
  EXPECT_NE(Find(Draw(), u"Coat"), nullptr) << "an empty cell names nothing";
  material->SetContent(8800012, 4, 2);
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  // The window closes under the pointer: its cell is left, and names nothing any more.
  growth.visible = 0;
  // The test changes nothing but the window's visibility. It is the draw that notices the closed
  // window and clears the hover control, which the next line checks.
  EXPECT_EQ(Find(Draw(), u"Ale"), nullptr) << "a closed window";
  EXPECT_EQ(GUIHoverControl, nullptr);
}

// The cell itself holds no item. The letter being shown picks an entry in the list of sent
// letters, and the item stored at the start of that entry is what the tooltip names.
TEST_F(ItemTooltipLinesTest, TheLetterItemCellShowsTheItemOfTheLetterShown) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6).Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  auto& entries = GetMessengerServer().Records().sentLetterEntries;
  entries.assign(2 * MessengerRecords::kLetterEntrySize, 0);
  ItemData second{};
  second.itemId = 8800012;
  std::memcpy(entries.data() + MessengerRecords::kLetterEntrySize, &second, sizeof(ItemData));
  // The index counts from 0, so 1 is the second of the two entries and 2 is already past the end.
  GetMessengerWindowState().ShownSentLetter = 1;
  CGUIDialog& letter = Dialog(kShoutItemSlotSecondDialogId, 0, 0, 100, 100);
  ASSERT_TRUE(letter.AddSlot(kShoutItemSlotSentCell, 0, 0, 0, 34, 34, 1, nullptr));
  GUIHoverControl = letter.GetSlot(kShoutItemSlotSentCell);
  GUIHoverControl->mouseOver = 1;
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  GetMessengerWindowState().ShownSentLetter = 2;
  EXPECT_TRUE(Draw().empty()) << "a letter past the list";
  GUIHoverControl->mouseOver = 0;
  EXPECT_TRUE(Draw().empty()) << "no hover flag";
  GUIHoverControl = nullptr;
  GetMessengerWindowState().ShownSentLetter = -1;
  entries.clear();
}

// Both grids have cell 3 hovered at the same time, with a different item in each offer. The grid
// under the pointer decides: x 210 is in the other side's grid, which starts at 200, and x 10 in
// the own one.
TEST_F(ItemTooltipLinesTest, TheTradeGridsShowTheirOffersAndAnIndexPastTwelveNothing) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6).Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  state_->Trade().tradeItemsA[3].itemId = 8800011;
  state_->Trade().tradeItemsB[3].itemId = 8800012;
  CGUIDialog& trade = Dialog(kTradeDialogId, 0, 0, 400, 400);
  CGUIInvenListBox* own = nullptr;
  CGUIInvenListBox* other = nullptr;
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOwnGrid, 0, 0, 38, 38, 4, 3, &own));
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOtherGrid, 200, 0, 38, 38, 4, 3, &other));
  own->UpdateRects();
  other->UpdateRects();
  ASSERT_TRUE(other->ContainsPoint(210, 10));
  GuiMouse.x = 210;
  GuiMouse.y = 10;
  own->hoverCell = 3;  // hovered but not under the mouse
  other->hoverCell = 3;
  HoverItemPos.kind = 40;
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  EXPECT_EQ(Tooltip().comparable, 1);
  GuiMouse.x = 10;
  EXPECT_NE(Find(Draw(), u"Potion"), nullptr);
  // A grid has 4 x 3 cells and an offer 12 entries, 0 to 11, so 12 is the first index that must
  // not be read.
  own->hoverCell = 12;
  EXPECT_TRUE(Draw().empty());
  state_->Trade() = OwnTrade{};
}

// The grid has 24 cells, but hoverCell is checked against the 200 entries of the whole item area.
// The test needs both conditions met, an index within the area and the pointer over the list, and
// breaks them one at a time.
TEST_F(ItemTooltipLinesTest, TheBeautyShopListShowsItsLookUnderTheMouse) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6);
  Load(file);
  state_->Pockets().itemAreaB[5].itemId = 8800011;
  CGUIDialog& shop = Dialog(kBeautyShopDialogId, 0, 0, 400, 400);
  CGUIInvenListBox* looks = nullptr;
  ASSERT_TRUE(shop.AddInvenListBox(kBeautyShopLooksList, 0, 0, 38, 38, 4, 6, &looks));
  looks->UpdateRects();
  GuiMouse.x = 10;
  GuiMouse.y = 10;
  HoverItemPos.kind = 40;
  looks->hoverCell = 5;
  EXPECT_NE(Find(Draw(), u"Potion"), nullptr);
  looks->hoverCell = 200;
  EXPECT_TRUE(Draw().empty()) << "past the 200 entries";
  // Four columns of 38 end at x 152, so 300 is well to the right of the list. The index is put
  // back to 5 to make the pointer the only thing that is wrong.
  GuiMouse.x = 300;
  looks->hoverCell = 5;
  EXPECT_TRUE(Draw().empty()) << "not under the mouse";
  state_->Pockets().itemAreaB[5] = ItemData{};
}

TEST_F(ItemTooltipLinesTest, TheSelectionBoxWindowNamesItsListedItem) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion"), 6).Add(ItemRecordWriter(6, 8800012, u"Ale"), 6);
  Load(file);
  PocketItemRecords50526().fill(ItemData{});
  PocketItemRecords50526()[2].itemId = 8800012;
  HoverItemPos.kind = 25;
  HoverItemPos.index = 2;
  // The entry is already filled and hovered at this point. What is missing is the dialog, so
  // leftover records name nothing while the window is not open.
  EXPECT_TRUE(Draw().empty()) << "the window is closed";
  Dialog(kSelectBoxDialogId, 0, 0, 100, 100);
  EXPECT_NE(Find(Draw(), u"Ale"), nullptr);
  EXPECT_EQ(Tooltip().comparable, 1);
  HoverItemPos.index = 21;
  EXPECT_TRUE(Draw().empty()) << "past the 21 entries";
  PocketItemRecords50526().fill(ItemData{});
}

// The pocket window shows one pocket's entries; entry i holds item `ids[i]` (0: none).
void FillPocketEntries(test::GiftPocketPortFake& table, const std::array<uint32_t, 9>& ids) {
  table.entries.clear();
  for (size_t i = 0; i < ids.size(); ++i) {
    // A zero id leaves no entry in the table, so the index is absent and not present with an empty
    // item.
    if (ids[i] == 0) continue;
    PocketTableEntry e;
    e.itemId = ids[i];
    e.locked = 1;
    e.count = 0x10005;  // only the low 16 bits are the stack
    e.expiry = 1700000000;
    // The upper half is set on purpose: the low 16 bits are 7, which tells the use as a 16-bit
    // counter from the use as a full 32-bit charge value.
    e.value = 0x20007;
    table.entries[static_cast<int32_t>(i)] = e;
  }
}

TEST_F(ItemTooltipLinesTest, ThePocketWindowCellUnderTheMouseShowsItsEntry) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8800011, u"Potion").Field(5, 30), 6)
      .Add(ItemRecordWriter(1, 8110001, u"Coat").Field(5, 1), 1);
  Load(file);
  test::GiftPocketPortFake table;
  std::array<uint32_t, 9> ids{};
  ids[4] = 8800011;
  ids[5] = 8110001;
  FillPocketEntries(table, ids);
  // Cells are 32 wide and 41 apart. Cell 4, the centre, starts at x 300 + 10 + 41 = 351 and y 200
  // + 22 + 41 = 263, and its last pixel is 31 further on. That leaves a gap of 9 pixels before
  // cell 5 at 392.
  CGUIDialog& window = Dialog(kPocketTableDialog, 300, 200, 140, 150);
  for (int32_t k = 0; k < 9; ++k)
    ASSERT_TRUE(window.AddSlot(static_cast<uint32_t>(kPocketTableFirstSlot + k), 10 + 41 * (k % 3),
                               22 + 41 * (k / 3), 0, 32, 32, 1, nullptr));
  struct Case {
    int32_t x, y;
    int32_t id;
    const char* why;
  };
  // Cell 19034 is (351, 263) to (382, 294), cell 19035 starts at x 392.
  for (const Case& c :
       {Case{351, 263, 8800011, "the centre cell's top left"},
        Case{382, 294, 8800011, "its bottom right"}, Case{383, 280, 0, "the gap between two cells"},
        Case{392, 263, 8110001, "the next cell"},
        Case{311, 222, 0, "a cell of an entry the pocket lacks"}}) {
    GuiMouse.x = c.x;
    GuiMouse.y = c.y;
    // With no hover position set, the pointer over the window is the only thing that can lead to
    // an item. A miss must leave the id at 0 and the comparison off.
    HoverItemPos.Clear();
    CItemTooltip tooltip;
    ItemTooltipCall call;
    EXPECT_EQ(FindTooltipItem(tooltip, call, 0), c.id != 0) << c.why;
    EXPECT_EQ(call.item.itemId, c.id) << c.why;
    EXPECT_EQ(tooltip.comparable, c.id != 0 ? 1 : 0) << c.why;
    if (c.id == 0) continue;
    EXPECT_EQ(call.item.Locked, 1) << c.why;
    EXPECT_EQ(call.item.Count, 5) << c.why;
    EXPECT_EQ(call.item.ExpireTime, 1700000000) << c.why;
  }

  // A usable item takes the last value as its charges, any other item its low 16 bits as its
  // counter; charges 0 or less fall back to the record's own.
  GuiMouse.x = 360;
  GuiMouse.y = 270;
  {
    CItemTooltip tooltip;
    ItemTooltipCall call;
    ASSERT_TRUE(FindTooltipItem(tooltip, call, 0));
    EXPECT_EQ(call.item.ValueA, 0x20007);
    EXPECT_EQ(call.item.Progress, 0);
  }
  GuiMouse.x = 400;
  {
    CItemTooltip tooltip;
    ItemTooltipCall call;
    ASSERT_TRUE(FindTooltipItem(tooltip, call, 0));
    EXPECT_EQ(call.item.Progress, 7);
    EXPECT_EQ(call.item.ValueA, 0);
  }
  {
    // The entry without charges.
    PocketTableEntry e;
    // The new entry has no value, which stands for no charges, so the lookup falls back to field 5
    // of the Potion's record, 30.
    e.itemId = 8800011;
    table.entries = {{4, e}};
  }
  GuiMouse.x = 360;
  {
    CItemTooltip tooltip;
    ItemTooltipCall call;
    ASSERT_TRUE(FindTooltipItem(tooltip, call, 0));
    EXPECT_EQ(call.item.ValueA, 30) << "the record's charges";
  }

  // The bag item under a closed window stays.
  FillPocketEntries(table, ids);
  // The pointer is still over cell 4 and the entries are back, so the window's visibility alone
  // makes the bag's Coat show.
  window.visible = 0;
  Hover(8110001);
  EXPECT_NE(Find(Draw(), u"Coat"), nullptr);
}

TEST_F(ItemTooltipLinesTest, AnotherCharactersShownInventoryStandsInForTheOwnAndIsNeverCompared) {
  StaticContentState& ui = GetStaticContentState();
  auto& bytes = ui.ViewedPlayerInfo.bytes;
  bytes.fill(0);
  // Writes at raw byte offsets of the viewed player's record. The offsets below are spelled as
  // table start plus element size times slot, so that 628 + 40 is the 4-byte id of slot 10.
  auto i32 = [&bytes](size_t at, int32_t v) { std::memcpy(bytes.data() + at, &v, 4); };
  auto i16 = [&bytes](size_t at, int16_t v) { std::memcpy(bytes.data() + at, &v, 2); };
  // Equipment slot 10, pocket-1 cell 3, pocket-3 cell 2 and pocket-5 cell 1 of the record.
  i32(628 + 40, 8110001);
  bytes[728 + 10] = 7;
  bytes[753 + 100 + 9] = 4;
  i16(1004 + 20, 12);
  bytes[1054 + 200 + 8] = 3;
  i32(2600, 1800000000);
  // A pocket is a row of tables with 72 cells each, not an array of items. From its start come the
  // ids (72 x 4 = 288 bytes), a byte per cell at 288, ten bytes per cell at 360, and 2-byte values
  // at 1080. Cell 3 adds three times the element size in each table.
  i32(2648 + 12, 8010001);
  bytes[2648 + 288 + 3] = 5;
  bytes[2648 + 360 + 30 + 2] = 6;
  i16(2648 + 1080 + 6, 21);
  bytes[3872 + 3] = 1;
  bytes[3944 + 60 + 15] = 2;
  std::memcpy(bytes.data() + 6824 + 60, "gift", 4);
  i32(30532 + 12, 5);
  i32(14168 + 8, 8800011);
  i16(14456 + 4, 9);
  i32(14600 + 8, 40);
  i32(16040 + 4, 9210011);
  std::memcpy(bytes.data() + 16328 + 20, "Rex", 3);
  bytes[17768 + 1] = 6;
  // The three values of a pocket 5 item lie in three separate tables, 288 bytes apart, and end up
  // side by side in ValuesA.
  i32(17840 + 4, 66);
  i32(18128 + 4, 77);
  i32(18416 + 4, 88);
  i16(18992 + 2, 11);
  // Pocket 2 (pocket 1's layout from its own start, its own lock counters and expiries) and
  // pocket 4, cell 4 each.
  i32(8264 + 16, 8020001);
  bytes[8264 + 288 + 4] = 8;
  bytes[8264 + 360 + 40 + 1] = 9;
  i16(8264 + 1080 + 8, 33);
  bytes[8264 + 1296 + 80 + 15] = 4;
  // The text table does not follow the common layout: it starts 4464 bytes into pocket 2 but 4176
  // bytes into pocket 1. Its offset cannot be carried over from one pocket to the other.
  std::memcpy(bytes.data() + 12728 + 80, "pack", 4);
  bytes[8264 + 1224 + 4] = 1;
  i32(29280 + 16, 6);
  i32(11000 + 16, 1700000000);
  i32(15248 + 16, 8900021);
  i16(15536 + 8, 3);
  bytes[15680 + 4] = 1;
  i32(15752 + 16, 1600000000);
  i32(29856 + 16, 8);
  Hover(8010002, 3);  // the own bag holds another item in the same cell
  struct Case {
    int16_t kind, slot;
    int32_t id;
  };
  for (const Case& c :
       {Case{0, 10, 8110001}, Case{1, 3, 8010001}, Case{3, 2, 8800011}, Case{5, 1, 9210011},
        Case{2, 3, 0}, Case{2, 4, 8020001}, Case{4, 4, 8900021}}) {
    ViewingOtherPlayer = 1;
    HoverItemPos.kind = c.kind;
    HoverItemPos.index = c.slot;
    CItemTooltip tooltip;
    ItemTooltipCall call;
    EXPECT_EQ(FindTooltipItem(tooltip, call, 0), c.id != 0) << c.kind;
    EXPECT_EQ(call.item.itemId, c.id) << c.kind;
    EXPECT_EQ(tooltip.comparable, 0) << c.kind;
    switch (c.kind) {
      case 0:
        EXPECT_EQ(call.item.HeadValue, 7);
        EXPECT_EQ(call.item.HeadValues[9], 4);
        EXPECT_EQ(call.item.Progress, 12);
        EXPECT_EQ(call.item.OptionBytes[8], 3);
        EXPECT_EQ(call.item.ExpireTime, 1800000000) << "slot 10 takes the single expiry";
        break;
      case 1:
        EXPECT_EQ(call.item.HeadValue, 5);
        EXPECT_EQ(call.item.HeadValues[2], 6);
        EXPECT_EQ(call.item.Progress, 21);
        EXPECT_EQ(call.item.Locked, 1);
        EXPECT_EQ(call.item.OptionBytes[15], 2);
        EXPECT_EQ(std::string(call.item.TextB, 4), "gift");
        EXPECT_EQ(call.item.LockCounter, 5);
        break;
      case 2:
      case 4:
        if (c.id == 0) break;
        EXPECT_EQ(call.item.Locked, 1) << c.kind;
        EXPECT_EQ(call.item.LockCounter, c.kind == 2 ? 6 : 8);
        EXPECT_EQ(call.item.ExpireTime, c.kind == 2 ? 1700000000 : 1600000000);
        if (c.kind == 4) {
          EXPECT_EQ(call.item.Count, 3);
        } else {
          EXPECT_EQ(call.item.HeadValue, 8);
          EXPECT_EQ(call.item.HeadValues[1], 9);
          EXPECT_EQ(call.item.Progress, 33);
          EXPECT_EQ(call.item.OptionBytes[15], 4);
          EXPECT_EQ(std::string(call.item.TextB, 4), "pack");
        }
        break;
      case 3:
        EXPECT_EQ(call.item.Count, 9);
        EXPECT_EQ(call.item.ValueA, 40);
        break;
      case 5:
        EXPECT_EQ(std::string(call.item.TextA), "Rex");
        EXPECT_EQ(call.item.ByteA, 6);
        EXPECT_EQ(call.item.ValuesA[0], 66);
        EXPECT_EQ(call.item.ValuesA[1], 77);
        EXPECT_EQ(call.item.ValuesA[2], 88);
        EXPECT_EQ(call.item.Count, 11);
        break;
      default:
        break;
    }
  }
  // Without the shown character the own bag cell counts, comparable.
  ViewingOtherPlayer = 0;
  HoverItemPos.kind = 1;
  HoverItemPos.index = 3;
  CItemTooltip tooltip;
  ItemTooltipCall call;
  ASSERT_TRUE(FindTooltipItem(tooltip, call, 0));
  EXPECT_EQ(call.item.itemId, 8010002);
  EXPECT_EQ(tooltip.comparable, 1);
  bytes.fill(0);
}

// Shows how the shout's packed fields spread over an item. The first of the 11 bytes is HeadValue
// and the other ten are HeadValues, so byte 10 becomes HeadValues[9]. Of the eight values the
// first five are OptionWords and the last three go to the call's extra values.
TEST_F(ItemTooltipLinesTest, TheShoutPanelsCellShowsTheShoutsAttachedItem) {
  ShoutRecord& shout = g_ShoutRecord;
  shout.Reset();
  shout.itemId = 8110002;
  shout.itemBytes11[0] = 2;
  shout.itemBytes11[10] = 5;
  shout.itemBytes20[8] = 3;
  // Only the low 16 bits become Progress, so 0x10009 is expected as 9.
  shout.itemValue328 = 0x10009;
  shout.itemValue332 = 4;
  shout.itemValue336 = 1800000000;
  shout.itemValue344 = 1;
  std::memcpy(shout.itemText416.data(), "hey", 3);
  shout.itemValues384 = {1, 2, 3, 4, 5, 6, 7, 8};
  state_->Pockets().pockets[0][0].itemId = 8110001;
  HoverItemPos = ItemPos{1, 0, -1};
  CGUIDialog& panel = Dialog(kShoutItemSlotDialogId, 0, 0, 200, 150);
  ASSERT_TRUE(panel.AddSlot(71538, 53, 23, 0, 32, 32, 1, nullptr));
  CGUISlot* cell = panel.GetSlot(71538);
  CItemTooltip tooltip;
  ItemTooltipCall bag;
  ASSERT_TRUE(FindTooltipItem(tooltip, bag, 0));
  EXPECT_EQ(bag.item.itemId, 8110001) << "not hovered: the bag item";
  // Once hovered, the panel's cell wins over the bag cell that HoverItemPos still names.
  GUIHoverControl = cell;
  cell->mouseOver = 1;
  ItemTooltipCall call;
  ASSERT_TRUE(FindTooltipItem(tooltip, call, 0));
  EXPECT_EQ(call.item.itemId, 8110002);
  EXPECT_EQ(call.item.HeadValue, 2);
  EXPECT_EQ(call.item.HeadValues[9], 5);
  EXPECT_EQ(call.item.OptionBytes[8], 3);
  EXPECT_EQ(call.item.Progress, 9);
  EXPECT_EQ(call.item.Count, 4);
  EXPECT_EQ(call.item.ExpireTime, 1800000000);
  EXPECT_EQ(call.item.Locked, 1);
  EXPECT_EQ(std::string(call.item.TextB), "hey");
  EXPECT_EQ(call.item.OptionWords[4], 5);
  EXPECT_EQ(call.extra[0], 6);
  EXPECT_EQ(call.extra[2], 8);
  EXPECT_EQ(tooltip.comparable, 1);
  GUIHoverControl = nullptr;
  shout.Reset();
}

// Kind 7 is the second storage page. With 40 entries to a page, its entry 4 is number 44 in the
// whole storage, and the viewed block uses the same numbering behind a 12-byte head. The own and
// the viewed item have different ids at that number.
TEST_F(ItemTooltipLinesTest, TheOpenStorageViewStandsInForTheOwnStoragePages) {
  ItemData viewed{};
  viewed.itemId = 8110002;
  viewed.Count = 3;
  ServerTexts.gmDiagnostics.assign(29460, 0);
  std::memcpy(ServerTexts.gmDiagnostics.data() + 12 + (40 + 4) * sizeof(ItemData), &viewed,
              sizeof viewed);
  state_->Pockets().warehouse[40 + 4].itemId = 8110001;
  HoverItemPos = ItemPos{7, 4, -1};  // page 2, entry 4
  for (uint8_t open : {0, 1}) {
    ServerTexts.gmDiagnosticsOpen = open;
    CItemTooltip tooltip;
    ItemTooltipCall call;
    ASSERT_TRUE(FindTooltipItem(tooltip, call, 0)) << int{open};
    EXPECT_EQ(call.item.itemId, open != 0 ? 8110002 : 8110001);
    EXPECT_EQ(tooltip.comparable, 0);
  }
  // A short block gives nothing for the entries it does not hold.
  ServerTexts.gmDiagnostics.resize(12 + 44 * sizeof(ItemData));
  CItemTooltip tooltip;
  ItemTooltipCall call;
  EXPECT_FALSE(FindTooltipItem(tooltip, call, 0));
  ServerTexts.gmDiagnosticsOpen = 0;
  ServerTexts.gmDiagnostics.clear();
}

// A worn pet shows more than its equipment slot holds: the first three words of the pet's state go
// along as extra values. The first word differs from the id in slot 10, which proves that it was
// taken from the pet's state and not from the item.
TEST_F(ItemTooltipLinesTest, TheOwnEquipmentBringsTheWornPetsExtraValues) {
  state_->Pockets().equipment[10].itemId = 9210011;
  state_->Pets().pet1State.words = {9210099, 31101, 4, 77};
  HoverItemPos = ItemPos{0, 10, -1};
  CItemTooltip tooltip;
  ItemTooltipCall call;
  ASSERT_TRUE(FindTooltipItem(tooltip, call, 0));
  EXPECT_EQ(call.item.itemId, 9210011);
  EXPECT_EQ(call.extra[0], 9210099);
  EXPECT_EQ(call.extra[1], 31101);
  EXPECT_EQ(call.extra[2], 4);
  EXPECT_EQ(tooltip.comparable, 0) << "the own equipment is never compared";
}

}  // namespace
}  // namespace vaelmoor::test
