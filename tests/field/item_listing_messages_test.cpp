#include "field/item_listing_messages.h"

#include <tuple>

#include "field_test_support.h"
#include "gui/auction_ids.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "support/item_listing_port_fake.h"
#include "support/stage_messages_port_fake.h"

namespace vaelmoor::test {
namespace {

constexpr size_t kRecord = 252;

// 801 with the given keys in its 40 records (a key of 0 leaves an empty place).
std::vector<uint8_t> Entries(int32_t mode, int32_t result, const std::vector<uint32_t>& keys) {
  std::vector<uint8_t> m(24 + kRecord * 40, 0);
  WriteFieldMsgHeader(m.data(), 801, static_cast<uint16_t>(m.size()), 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(mode));
  PutLe32(m.data() + 16, static_cast<uint32_t>(result));
  for (size_t i = 0; i < keys.size(); ++i) PutLe32(m.data() + 24 + kRecord * i, keys[i]);
  return m;
}

std::vector<uint8_t> Byte(uint16_t type, uint8_t value) {
  std::vector<uint8_t> m(16, 0);
  WriteFieldMsgHeader(m.data(), type, 16, 0);
  m[12] = value;
  return m;
}

class ItemListingMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    auction_.id = kAuctionSellDialogId;
    ASSERT_TRUE(auction_.AddListBoxMCol(kAuctionSellList, 0, 0, 200, 20, 10, &entries_));
    ASSERT_TRUE(auction_.AddSlot(kAuctionSellCell, 0, 0, 0, 32, 32, 0, &item_slot_));
    for (uint32_t k = 0; k < 5; ++k)
      ASSERT_TRUE(
          auction_.AddStatic(kAuctionFirstOptionLabel + k, 0, 0, nullptr, 0, 0, &dates_[k]));
    results_.id = kAuctionBuyDialogId;
    ASSERT_TRUE(results_.AddListBoxMCol(kAuctionBuyList, 0, 0, 200, 20, 10, &result_list_));
    search_.id = kAuctionSearchDialogId;
    for (uint32_t k = 0; k < 5; ++k)
      ASSERT_TRUE(search_.AddIMEEditBox(kAuctionSearchNameEdit + k, nullptr, 0, 0, 0, 0, 100, 20, 1,
                                        &edits_[k]));
    // The page label is one of the dialog's own controls: the search reset keeps it.
    ASSERT_TRUE(search_.AddStatic(kAuctionSearchPage, 0, 0, nullptr, 0, 1, &page_));
    ASSERT_TRUE(
        search_.AddComboBox(kAuctionSearchGroupCombo, 0, 0, 100, 20, nullptr, 0, 0, &combo_));
    ASSERT_TRUE(search_.AddListBoxMCol(kAuctionSearchList, 0, 0, 200, 20, 10, &search_list_));
    mark_.id = kLookChangeDialogId;
    ASSERT_TRUE(mark_.AddSlot(kLookChangeCell, 0, 0, 0, 32, 32, 0, &mark_slot_));
    popup_.id = kSystemMessageDialogId;
    for (CGUIDialog* d : {&auction_, &results_, &search_, &mark_, &popup_})
      GUIManager.dialogList.Add(d);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    FieldTest::TearDown();
  }
  template <void (*Handle)(const uint8_t*, size_t)>
  static void Run(const std::vector<uint8_t>& m) {
    Handle(m.data(), m.size());
  }
  std::vector<std::u16string> BoxTexts() const {
    std::vector<std::u16string> out;
    for (const auto& b : Boxes()) out.push_back(b.text);
    return out;
  }
  std::vector<uint32_t> EntryKeys() const {
    std::vector<uint32_t> keys;
    for (int32_t i = 0; i < entries_->Listings.GetSize(); ++i)
      keys.push_back(entries_->GetItemB(i)->key1);
    return keys;
  }
  void FillResults(const std::vector<uint32_t>& keys) {
    std::vector<uint8_t> record(kRecord, 0);
    for (uint32_t k : keys) {
      PutLe32(record.data(), k);
      PutLe32(record.data() + 4, k + 1);
      result_list_->AddRecordItem(0, record.data());
    }
  }

  StringTableFixture texts_{
      {1046007, 1046009, 1046010, 1046011, 1046012, 1046013, 1046014, 1046015, 1046016, 1046017,
       1046030, 1046031, 1046032, 1071016, 1074315, 1150117, 1016030, 110021,  1130069, 1074232,
       1074574, 1074145, 1074575, 1074576, 1074580, 1074573, 1073131, 1073132, 1074586, 1074588,
       1074589, 1074591, 1074592, 1075001, 1075002, 1075003, 1075004, 1075005, 1080138, 1074609},
      {{1046008, "%d/%d %dh"}}};
  StageMessagesPortFake stage_messages_;
  ItemListingPortFake listing_;
  CGUIDialog auction_, results_, search_, mark_, popup_;
  CGUIListBoxMCol* entries_ = nullptr;
  CGUISlot* item_slot_ = nullptr;
  std::array<CGUIStatic*, 5> dates_{};
  CGUIListBoxMCol* result_list_ = nullptr;
  std::array<CGUIIMEEditBox*, 5> edits_{};
  CGUIStatic* page_ = nullptr;
  CGUIComboBox* combo_ = nullptr;
  CGUIListBoxMCol* search_list_ = nullptr;
  CGUISlot* mark_slot_ = nullptr;
};

TEST_F(ItemListingMessagesTest, TheEntryListRefillsWithoutEmptyPlaces) {
  Run<&OnListingEntries>(Entries(0, 1, {1, 2, 3}));
  // The refill empties the list first; record 5 is an empty place, record 6 the sixth item.
  Run<&OnListingEntries>(Entries(1, 1, {10, 11, 12, 13, 14, 0, 16}));
  EXPECT_EQ(EntryKeys(), (std::vector<uint32_t>{10, 11, 12, 13, 14, 16}));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ItemListingMessagesTest, ModeTwoEmptiesTheItemSlotAndModeThreeChangesNothing) {
  item_slot_->SetContentEx(8010001, 2, 3, 4);
  Run<&OnListingEntries>(Entries(3, 1, {5}));
  EXPECT_TRUE(EntryKeys().empty());
  EXPECT_EQ(item_slot_->ContentId, 8010001);
  Run<&OnListingEntries>(Entries(2, 1, {5}));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1046014"});
  EXPECT_EQ((std::tuple{item_slot_->ContentId, item_slot_->SourceList, item_slot_->SourceIndex,
                        item_slot_->Amount}),
            (std::tuple{-1, -1, -1, -1}));
  EXPECT_EQ(EntryKeys(), std::vector<uint32_t>{5});
}

TEST_F(ItemListingMessagesTest, TheEntryListsRefusalsShowTheirBoxes) {
  const std::vector<std::pair<int32_t, std::u16string>> cases = {
      {2, u"T1046015"},  {3, u"T1046016"}, {-3, u"T1046017"}, {-4, u"T1074315"},
      {-5, u"T1046031"}, {7, u"T1150117"}, {8, u"T1016030"},  {9, u"T1046032"}};
  for (const auto& [result, text] : cases) {
    ResetSystemMessageState();
    Run<&OnListingEntries>(Entries(0, result, {5}));
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{text}) << result;
  }
  ResetSystemMessageState();
  Run<&OnListingEntries>(Entries(0, -1, {}));
  Run<&OnListingEntries>(Entries(0, 4, {}));
  EXPECT_TRUE(Boxes().empty());
  Run<&OnListingEntries>(Entries(1, -1, {}));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T110021"});
  EXPECT_TRUE(EntryKeys().empty());
}

TEST_F(ItemListingMessagesTest, TheResultListByItsResult) {
  FillResults({1, 2});
  Run<&OnListingResults>(WordMessage(803, 16, {0}));  // hidden: the list stays
  EXPECT_EQ(result_list_->Listings.GetSize(), 2);
  results_.visible = 1;
  Run<&OnListingResults>(WordMessage(803, 16, {0}));
  EXPECT_EQ(result_list_->Listings.GetSize(), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1046013", u"T1046013"}));
  ResetSystemMessageState();
  Run<&OnListingResults>(WordMessage(803, 16, {static_cast<uint32_t>(-2)}));
  EXPECT_TRUE(Boxes().empty());
  Run<&OnListingResults>(WordMessage(803, 16, {static_cast<uint32_t>(-1)}));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1046030"});
  EXPECT_TRUE(stage_messages_.handled.empty());
  // Any count above 0 fills, 9 included; only the bytes received go on.
  ResetSystemMessageState();
  Run<&OnListingResults>(WordMessage(803, 16 + 252, {9}));
  EXPECT_TRUE(Boxes().empty());
  ASSERT_EQ(stage_messages_.handled.size(), 1u);
  EXPECT_EQ(stage_messages_.handled[0].id, 803u);
  EXPECT_EQ(stage_messages_.handled[0].record.size(), 16u + 252u);
}

TEST_F(ItemListingMessagesTest, AMarkReplyMarksEveryItemWithTheKey) {
  FillResults({4, 7, 4});
  Run<&OnListingMark>(WordMessage(805, 24, {1, 4, 5}));
  Run<&OnListingMark>(WordMessage(805, 24, {1, 99, 100}));  // no such key: the box only
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1046009", u"T1046009"}));
  std::vector<uint8_t> marked;
  for (int32_t i = 0; i < 3; ++i) marked.push_back(result_list_->GetItemB(i)->closed);
  EXPECT_EQ(marked, (std::vector<uint8_t>{1, 0, 1}));
}

TEST_F(ItemListingMessagesTest, ResultCodesShowTheirBoxes) {
  using Handler = void (*)(const uint8_t*, size_t);
  struct Case {
    Handler handler;
    std::vector<uint8_t> message;
    std::vector<std::u16string> boxes;
  };
  const auto u32 = [](uint16_t type, int32_t v, uint16_t size = 16) {
    return WordMessage(type, size, {static_cast<uint32_t>(v)});
  };
  const std::vector<Case> cases = {
      {&OnListingMark, u32(805, 0, 24), {u"T1046010"}},
      {&OnListingMark, u32(805, 2, 24), {u"T1046011"}},
      {&OnListingMark, u32(805, 3, 24), {u"T1046012"}},
      {&OnListingMark, u32(805, 4, 24), {u"T1071016"}},
      {&OnListingMark, u32(805, 7, 24), {u"T1150117"}},
      {&OnListingMark, u32(805, -1, 24), {u"T110021"}},
      {&OnListingMark, u32(805, 9, 24), {u"T1046032"}},
      {&OnListingMark, u32(805, 5, 24), {}},
      {&OnListingResult808, u32(808, 0), {u"T1046009"}},
      {&OnListingResult808, u32(808, 1), {u"T1130069"}},
      {&OnListingResult808, u32(808, 2), {u"T1074232"}},
      {&OnListingResult808, u32(808, 3), {}},
      {&OnListingResult810, Byte(810, static_cast<uint8_t>(-8)), {u"T1074574"}},
      {&OnListingResult810, Byte(810, static_cast<uint8_t>(-7)), {u"T1074145"}},
      {&OnListingResult810, Byte(810, static_cast<uint8_t>(-1)), {u"T1074145"}},
      {&OnListingResult810, Byte(810, static_cast<uint8_t>(-6)), {u"T1074575"}},
      {&OnListingResult810, Byte(810, static_cast<uint8_t>(-4)), {u"T1074576"}},
      {&OnListingResult810, Byte(810, static_cast<uint8_t>(-2)), {u"T1074580"}},
      {&OnListingResult810, Byte(810, 1), {u"T1074573"}},
      {&OnListingResult810, Byte(810, 0), {}},
      {&OnListingResult810, Byte(810, 5), {}},
      {&OnListingResult816, u32(816, 1), {u"T1073131"}},
      {&OnListingResult816, u32(816, 0), {u"T1073132"}},
      {&OnListingResult903, Byte(903, 0), {u"T1074591"}},
      {&OnListingResult903, Byte(903, 1), {u"T1074588"}},
      {&OnListingResult903, Byte(903, 2), {u"T1074589"}},
      {&OnListingResult903, Byte(903, 4), {}},
      {&OnListingResult906, Byte(906, 0), {u"T1075001"}},
      {&OnListingResult906, Byte(906, 4), {u"T1075005"}},
      {&OnListingResult906, Byte(906, 5), {u"T1080138"}},
      {&OnListingResult906, Byte(906, 6), {u"T1074232"}},
      {&OnListingResult906, Byte(906, 7), {}},
      {&OnListingResult922, Byte(922, 0), {u"T1073132"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    ResetSystemMessageState();
    cases[i].handler(cases[i].message.data(), cases[i].message.size());
    EXPECT_EQ(BoxTexts(), cases[i].boxes) << "case " << i;
  }
}

TEST_F(ItemListingMessagesTest, AShortReplyIsRefused) {
  const auto m = WordMessage(808, 14, {});
  OnListingResult808(m.data(), m.size());
  const auto b = Byte(810, 1);
  OnListingResult810(b.data(), 12);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ItemListingMessagesTest, TheDateLinesShowTheTimesAndKeepAllSix) {
  const int64_t when = 1700000000;  // a fixed time, shown in local time
  Run<&OnListingDates>(
      WordMessage(806, 36, {static_cast<uint32_t>(when), 0, 5, 0, static_cast<uint32_t>(-3), 77}));
  EXPECT_EQ(ListingDateTimes,
            (std::array<int32_t, 6>{static_cast<int32_t>(when), 0, 5, 0, -3, 77}));
  const LocalTime t = LocalTimeFromUnix(when);
  EXPECT_EQ(std::u16string(dates_[0]->text),
            FormatW(u"%d/%d %dh", static_cast<int32_t>(t.month), static_cast<int32_t>(t.day),
                    static_cast<int32_t>(t.hour)));
  EXPECT_EQ(std::u16string(dates_[1]->text), u"T1046007");
  EXPECT_EQ(std::u16string(dates_[4]->text), u"T1046007");
  EXPECT_EQ(listing_.refills, 0);
  auction_.visible = 1;
  Run<&OnListingDates>(WordMessage(806, 36, {}));
  EXPECT_EQ(listing_.refills, 1);
}

TEST_F(ItemListingMessagesTest, TheSearchListTakesOnlyWhatArrived) {
  popup_.visible = 1;
  Run<&OnListingSearch>(WordMessage(900, 16, {0}));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074586"});
  EXPECT_EQ(popup_.visible, 1);
  EXPECT_TRUE(stage_messages_.handled.empty());
  // A count of 500 in a message of three rows: the filler is given the three rows.
  Run<&OnListingSearch>(WordMessage(900, 16 + 232 * 3, {500}));
  EXPECT_EQ(popup_.visible, 0);
  ASSERT_EQ(stage_messages_.handled.size(), 1u);
  EXPECT_EQ(stage_messages_.handled[0].record.size(), 16u + 232u * 3);
}

TEST_F(ItemListingMessagesTest, TheSearchResetOnlyWhileTheDialogIsShown) {
  edits_[2]->buffer.text = u"sword";
  combo_->AddItem(1, u"any", 0);
  Run<&OnListingResult903>(Byte(903, 3));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074592"});
  EXPECT_EQ(edits_[2]->buffer.text, u"sword");
  search_.visible = 1;
  Run<&OnListingResult903>(Byte(903, 3));
  EXPECT_TRUE(edits_[2]->buffer.text.empty());
  EXPECT_EQ(std::u16string(page_->text), u"1");
  EXPECT_EQ(search_.visible, 0);
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(ItemListingMessagesTest, AMarkedItemDoneEmptiesItsSlotAndTheMarks) {
  mark_slot_->SetContent(8010001, 2, 3);
  Run<&OnListingResult922>(Byte(922, 1));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074609"});
  EXPECT_EQ(mark_slot_->ContentId, -1);
  EXPECT_EQ(listing_.marked_cleared, 1);
}

}  // namespace
}  // namespace vaelmoor::test
