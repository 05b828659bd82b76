/*
 * Checks which special items MyInfoState finds, by writing records straight into its equipment and
 * pockets and asking one question at a time. Most answers depend on the item id, the slot walked
 * first and the lock byte, so the tests change one of these between two calls. Port fakes stand in
 * for the shop, the appearance flags and the pocket extension, and override or widen what the
 * pockets say. Requests to the server are not delivered but collected as raw bytes in a shared
 * log, where their fields are read by offset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "state/state_test_items.h"
#include "support/appearance_flags_port_fake.h"
#include "support/cash_shop_port_fake.h"
#include "support/pocket_extension_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

class SpecialItemsTest : public ::testing::Test {
 protected:
  // The stage is entered before the log is attached, so sent_ holds only what a test itself
  // triggers and its size can be compared with exact counts.
  SpecialItemsTest() {
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
  }
  // The log pointer refers to a member of this fixture, so it is withdrawn before the fixture
  // goes. The clock, game data and GUI state are global and would otherwise leak into the next
  // test.
  void TearDown() override {
    SetStateSendLog(nullptr);
    ClearTestClock();
    ResetGameDataState();
    ResetGuiState();
  }

  static ItemData Item(int32_t id, uint8_t lock = 0) { return test::StateItem(id, 0, lock); }
  // Pockets are numbered from 1 but stored from 0, so pocket 4 is element 3. Slots count from 0.
  ItemData& Pocket4(int32_t slot) {
    return state_->Pockets().pockets[3][static_cast<size_t>(slot)];
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
};

TEST_F(SpecialItemsTest, IdTablesGiveStepsKindsGradesAndBuffCodes) {
  // Two bands count up from 1: 8950532 - 8950500 = 32 and 8950572 - 8950540 = 32. Ids 8950533 to
  // 8950537 continue the first band to 37, while 8950574 and 8950575 give 40 and 39, against id
  // order. An id outside the table gives 0.
  const std::pair<int32_t, int32_t> steps[] = {
      {8950501, 1},  {8950532, 32}, {8950541, 1},  {8950572, 32}, {8950533, 33}, {8950537, 37},
      {8950573, 38}, {8950574, 40}, {8950575, 39}, {8950538, 0},  {8950500, 0},  {-1, 0}};
  for (auto [id, step] : steps) EXPECT_EQ(GetSeriesStep(id), step) << id;
  // Kinds follow id - 8950100 up to 15; 8950117 repeats kind 5 and 9411001 is 16. No match is -1
  // here, not 0 as for the steps.
  const std::pair<int32_t, int32_t> kinds[] = {{8950101, 1}, {8950115, 15}, {8950116, -1},
                                               {8950117, 5}, {9411001, 16}, {-5, -1}};
  for (auto [id, kind] : kinds) EXPECT_EQ(GetPreviewKindOfItem(id), kind) << id;
  struct Grade {
    int32_t id, second;
  };
  for (Grade g : {Grade{8810012, 100}, Grade{8820062, 5}, Grade{8920011, 40}, Grade{8920921, 1},
                  Grade{8970013, 10}, Grade{8970012, 5}, Grade{8970004, 15}}) {
    // The 7s show that all three elements are written, the zero included.
    int32_t out[3] = {7, 7, 7};
    GetItemGradeInfo(out, g.id);
    EXPECT_EQ(out[0], 10) << g.id;
    EXPECT_EQ(out[1], g.second) << g.id;
    EXPECT_EQ(out[2], 0) << g.id;
  }
  int32_t none[3] = {7, 7, 7};
  GetItemGradeInfo(none, 8810013);
  EXPECT_EQ(none[0] + none[1] + none[2], 0);
  EXPECT_EQ(GetEventBuffCode(8871531), 49332);
  EXPECT_EQ(GetEventBuffCode(8871513), 0);
}

TEST_F(SpecialItemsTest, SeriesStepTakesTheFirstUnlockedRecordOrThePreview) {
  // Both records are unlocked at first, and the lower slot answers with 39. Locking it passes the
  // answer to slot 5, where 8950501 gives 1.
  Pocket4(2) = Item(8950575);
  Pocket4(5) = Item(8950501);
  EXPECT_EQ(state_->GetSeriesItemStep(), 39);
  Pocket4(2).Locked = 1;
  EXPECT_EQ(state_->GetSeriesItemStep(), 1);
  test::CashShopPortFake shop;
  // In preview mode the previewed id decides alone: 8950601 has no step and gives 0, although slot
  // 5 still holds an unlocked 8950501.
  shop.preview_mode = true;
  shop.previewed = 8950512;
  EXPECT_EQ(state_->GetSeriesItemStep(), 12);
  shop.previewed = 8950601;
  EXPECT_EQ(state_->GetSeriesItemStep(), 0);
}

TEST_F(SpecialItemsTest, PocketFourWalksCoverTheUsableSlotsAndSkipLockedItems) {
  MyInfoState& s = *state_;
  // Both items sit in slots that count as unusable until the extension is installed, so the same
  // records are first missed and then found.
  Pocket4(30) = Item(8950250);
  Pocket4(31) = Item(8996005);
  EXPECT_FALSE(s.HasItemRange8950201());
  EXPECT_EQ(s.FindItemInRange8996(), -1);
  test::PocketExtensionPortFake extensions;
  extensions.counts[4] = 3;  // 42 usable slots
  EXPECT_TRUE(s.HasItemRange8950201());
  // 8950250 is now in reach but belongs only to the wider range that starts at 8950201.
  EXPECT_FALSE(s.HasItemRange8950231());
  EXPECT_EQ(s.FindItemInRange8996(), 8996005);
  Pocket4(1) = Item(8950232, 1);
  EXPECT_FALSE(s.HasItemRange8950231());
  Pocket4(1).Locked = 0;
  EXPECT_TRUE(s.HasItemRange8950231());
  // Slot 71 lies beyond the 42 usable slots and is still found once unlocked, so this check walks
  // further than the range checks above.
  Pocket4(71) = Item(8950608, 1);
  EXPECT_FALSE(s.HasUnlockedItem8950601());
  Pocket4(71).Locked = 0;
  EXPECT_TRUE(s.HasUnlockedItem8950601());
}

TEST_F(SpecialItemsTest, BonusKindCountsLockedItemsInItsOrder) {
  MyInfoState& s = *state_;
  EXPECT_EQ(s.GetBonusItemKind(), 0);
  // Each item added from here on outranks the ones before it: the worn item gives 4, then 8990081
  // gives 3 even while locked.
  s.Pockets().equipment[7] = Item(8210011);
  EXPECT_EQ(s.GetBonusItemKind(), 4);
  Pocket4(60) = Item(8990081, 1);
  EXPECT_EQ(s.GetBonusItemKind(), 3);
  // 8990078 wins from the later slot 61, so the kind is chosen by item and not by slot order.
  Pocket4(61) = Item(8990078);
  EXPECT_EQ(s.GetBonusItemKind(), 1);
}

TEST_F(SpecialItemsTest, AmmunitionLoadRequestsTheFirstStackOfTheWeaponsBand) {
  MyInfoState& s = *state_;
  // The weapon id selects the ammunition band. Slot 1 holds a stack of another band and is passed
  // over, so the request must name slot 50.
  s.Pockets().equipment[0] = Item(8045000);
  s.Pockets().pockets[2][1] = Item(8880182);
  s.Pockets().pockets[2][50] = Item(8880011);
  s.AutoLoadAmmunition();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 2), 109);
  EXPECT_EQ(sent_[0].size(), 16u);
  // The pocket goes out with its number counted from 1 and the slot counted from 0.
  EXPECT_EQ(sent_[0][12], 3);
  EXPECT_EQ(sent_[0][13], 50);
  s.Pockets().equipment[0] = Item(9300031);
  s.AutoLoadAmmunition();  // no 8880221 in pocket 3
  // Item 1 is no weapon with ammunition, so nothing is looked for and the log stays at one
  // message.
  s.Pockets().equipment[0] = Item(1);
  s.AutoLoadAmmunition();
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(SpecialItemsTest, PerMinuteCountAddsOneForEachUnlockedItemEveryMinute) {
  MyInfoState& s = *state_;
  SetTestClock(1000, LocalTime{});
  Pocket4(0) = Item(8980097);
  Pocket4(9) = Item(8980097, 1);
  s.CountItemPerMinute();
  EXPECT_EQ(s.Pockets().itemMinuteCount, 0u);  // not enabled
  s.Pockets().itemMinuteEnabled = 1;
  s.CountItemPerMinute();
  // The minute runs from clock 1000, so 59999 ms is one short and the next millisecond completes
  // it.
  AdvanceTestClock(59999);
  s.CountItemPerMinute();
  EXPECT_EQ(s.Pockets().itemMinuteCount, 0u);
  AdvanceTestClock(1);
  s.CountItemPerMinute();
  EXPECT_EQ(s.Pockets().itemMinuteCount, 1u);  // the locked one does not count
  // Counting restarts the minute: 30 seconds add nothing, and the next 30 bring the second count.
  AdvanceTestClock(30000);
  s.CountItemPerMinute();
  EXPECT_EQ(s.Pockets().itemMinuteCount, 1u);
  AdvanceTestClock(30000);
  s.CountItemPerMinute();
  EXPECT_EQ(s.Pockets().itemMinuteCount, 2u);
}

TEST_F(SpecialItemsTest, WornItemRatioAndItsReplacementFromPocketTwo) {
  test::StringTableFixture strings({}, {{1074187, "replaced"}, {1074349, "none left"}});
  test::StateItemFile file;
  // Field 4 is the maximum number of uses that the ratio divides by: 50, 0 and 10 for the three
  // ids.
  file.Add(7, test::ItemRecordWriter(7, 8510005).Field(4, 50))
      .Add(7, test::ItemRecordWriter(7, 8510006).Field(4, 0))
      .Add(7, test::ItemRecordWriter(7, 8510007).Field(4, 10));
  file.Load();
  MyInfoState& s = *state_;
  auto used = [](int32_t id, uint16_t uses) {
    ItemData item = test::StateItem(id);
    // The use count is a 16-bit little-endian value at byte 36 of the record.
    PutLe16(reinterpret_cast<uint8_t*>(&item) + 36, uses);
    return item;
  };
  s.Pockets().equipment[5] = used(8510005, 49);  // 98 %
  EXPECT_EQ(s.ReplaceWornItem(), 0);             // no 8950601 in pocket 4
  Pocket4(0) = Item(8950601);
  EXPECT_EQ(s.ReplaceWornItem(), 98);
  // 50 of 50 uses is 100 %, which starts the search in pocket 2. The pocket is empty, so a notice
  // appears and no request is sent.
  s.Pockets().equipment[5] = used(8510005, 50);
  EXPECT_EQ(s.ReplaceWornItem(), 100);  // nothing to replace it with
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"none left");
  EXPECT_TRUE(sent_.empty());
  // A worn-out candidate, one with a zero maximum and an id outside the band are passed over.
  s.Pockets().pockets[1][2] = used(8510007, 10);
  s.Pockets().pockets[1][3] = used(8510006, 0);
  s.Pockets().pockets[1][4] = used(8510999, 0);
  // 9 of 10 uses leaves one, which makes slot 9 the first acceptable candidate.
  s.Pockets().pockets[1][9] = used(8510007, 9);
  // The call still returns the ratio of the item being worn, since it only requests the exchange
  // and moves nothing itself.
  EXPECT_EQ(s.ReplaceWornItem(), 100);
  ASSERT_EQ(sent_.size(), 1u);
  const std::vector<uint8_t>& m = sent_[0];
  ASSERT_EQ(m.size(), 20u);
  EXPECT_EQ(GetLe16(m.data() + 2), 108);
  // Source first, then target: pocket 2 slot 9 goes to equipment slot 5, with 0 standing for the
  // equipment.
  EXPECT_EQ(m[12], 2);
  EXPECT_EQ(m[13], 9);
  EXPECT_EQ(m[14], 0);
  EXPECT_EQ(m[15], 5);
  EXPECT_EQ(GetLe32(m.data() + 16), 0u);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(1)), u"replaced");
  // A worn item whose maximum is 0 has no ratio and is left alone.
  s.Pockets().equipment[5] = used(8510006, 3);
  EXPECT_EQ(s.ReplaceWornItem(), 0);
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(SpecialItemsTest, AppearanceItemFromFlagsOrAnUnlockedPocketFourItem) {
  MyInfoState& s = *state_;
  test::AppearanceFlagsPortFake flags;
  EXPECT_FALSE(s.HasAppearanceItem());
  Pocket4(3) = Item(8950150, 1);
  EXPECT_FALSE(s.HasAppearanceItem());
  Pocket4(3).Locked = 0;
  EXPECT_TRUE(s.HasAppearanceItem());
  // Emptying the slot leaves the flags as the only source, and each of the two is enough alone.
  Pocket4(3) = Item(0);
  flags.event = 1;
  EXPECT_TRUE(s.HasAppearanceItem());
  flags.event = 0;
  flags.second = true;
  EXPECT_TRUE(s.HasAppearanceItem());
}

TEST_F(SpecialItemsTest, PreviewKindOutsideThePreviewComesFromSlotTwelveOrPocketFour) {
  MyInfoState& s = *state_;
  test::AppearanceFlagsPortFake flags;
  EXPECT_EQ(s.GetPreviewItemKind(), 0);
  flags.costume = 1;
  EXPECT_EQ(s.GetPreviewItemKind(), 5);
  // The locked item would give 3 but is skipped, so 8950107 gives 7 and outranks the costume flag.
  // Equipment slot 12 then outranks both.
  Pocket4(4) = Item(8950103, 1);
  Pocket4(6) = Item(8950107);
  EXPECT_EQ(s.GetPreviewItemKind(), 7);
  s.Pockets().equipment[12] = Item(9411001);
  EXPECT_EQ(s.GetPreviewItemKind(), 16);
}

TEST_F(SpecialItemsTest, PreviewKindInTheShopReadsTheRequestedList) {
  MyInfoState& s = *state_;
  test::CashShopPortFake shop;
  shop.preview_mode = true;
  // The fake keys its lists by sub-category * 1000 + index, so this one is 1133004.
  shop.lists[1133 * 1000 + 4] = {8950102, 0, 0, 0, 0};
  shop.lists[1154 * 1000 + 4] = {8000001, 8950109, 8950110, 0, 0};
  // This list names no item with a kind; the 11 expected for sub-category 1181 comes from the list
  // of 1182 below.
  shop.lists[1181 * 1000 + 4] = {8000001, 0, 0, 0, 0};
  shop.lists[1182 * 1000 + 4] = {8950111, 0, 0, 0, 0};
  shop.lists[1163 * 1000 + 4] = {9411001, 0, 0, 0, 0};
  struct Case {
    int32_t category, sub, index, kind;
  };
  // The first item with a kind wins, so 1154 gives 9 and not 10. Category 1106 gives 0 although
  // its list holds 9411001, and a sub-category under the wrong category or an index without a list
  // gives 0 too.
  for (Case c : {Case{1103, 1133, 4, 2}, Case{1105, 1154, 4, 9}, Case{1108, 1181, 4, 11},
                 Case{1106, 1163, 4, 0}, Case{1104, 1133, 4, 0}, Case{1103, 1134, 4, 0},
                 Case{1103, 1133, 300, 0}, Case{1103, 1133, -1, 0}}) {
    shop.category = c.category;
    shop.sub_category = c.sub;
    shop.index = c.index;
    EXPECT_EQ(s.GetPreviewItemKind(), c.kind) << c.category << "/" << c.sub << "/" << c.index;
  }
  shop.category = 1103;
  shop.sub_category = 1133;
  shop.index = 4;
  // The same request gave 2 in the first case; the shop state alone turns it to 0.
  shop.shop_state = 2;
  EXPECT_EQ(s.GetPreviewItemKind(), 0);
}

}  // namespace
}  // namespace vaelmoor
