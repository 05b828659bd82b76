/*
 * Checks how the multi-column list stores and orders its rows, without any mouse input. Items,
 * listings and emoticons go into separate row collections of one list; items and emoticons share
 * rows, filled from the left, while each listing is an entry of its own. Adding calls answer with
 * a result code that the tests check along with the rows and the scroll range. Sorting depends on
 * a direction the list remembers between calls, so the order of calls matters there.
 */
#include "gui/gui_list_box_mcol.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "gui_test_support.h"

namespace vaelmoor {
namespace {

// Gives each test an empty list of five rows, 20 pixels high, in a dialog of its own.
class MColListTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    CGUIDialog& d = Dialog(100, 0, 0, 600, 400);
    ASSERT_TRUE(d.AddListBoxMCol(5000, 10, 10, 100, 20, 5, &list_));
    d.Refresh();
  }
  // A listing record whose 64-bit amount is at offset 208.
  static std::array<uint8_t, kMColListingRecordSize> Listing(int64_t amount) {
    // The rest of the record is zero, so records differ only in their amount.
    std::array<uint8_t, kMColListingRecordSize> r{};
    std::memcpy(r.data() + 208, &amount, 8);
    return r;
  }
  // Reads the listings in their present order, so the result shows directly what a sort did.
  std::vector<int64_t> Amounts() const {
    std::vector<int64_t> out;
    for (int32_t i = 0; i < list_->Listings.GetSize(); ++i)
      out.push_back(list_->GetItemB(i)->Amount());
    return out;
  }
  CGUIListBoxMCol* list_ = nullptr;
};

// A new item goes to the right cell of the last row if that is free, otherwise it starts a row. An
// id below 1 marks a cell as empty, and asking for a row past the end gives null.
TEST_F(MColListTest, ThreeItemsFillTwoRowsLeftCellFirst) {
  ASSERT_EQ(list_->AddItem(11, 1, 0, 0), S_OK);
  ASSERT_EQ(list_->AddItem(12, 2, 0, 0), S_OK);
  ASSERT_EQ(list_->AddItem(13, 3, 5, 6), S_OK);
  ASSERT_EQ(list_->ItemPairRows.GetSize(), 2);
  EXPECT_EQ(list_->GetItem(0)->itemId[0], 11);
  EXPECT_EQ(list_->GetItem(0)->itemId[1], 12);
  EXPECT_EQ(list_->GetItem(1)->itemId[0], 13);
  EXPECT_EQ(list_->GetItem(1)->frame[0], 5u);
  EXPECT_LT(list_->GetItem(1)->itemId[1], 1);
  EXPECT_EQ(list_->GetItem(2), nullptr);
  EXPECT_EQ(list_->scrollBar.end, 2);
  ASSERT_EQ(list_->AddItemValue(14, 4), S_OK);  // a fourth fills row 1's right cell
  EXPECT_EQ(list_->ItemPairRows.GetSize(), 2);
  EXPECT_EQ(list_->GetItem(1)->itemId[1], 14);
  EXPECT_EQ(list_->GetItem(1)->frame[1], 0u);

  // The last argument picks the cell: 99 goes to the right cell of row 0 and the left cell reads
  // 0, no longer 11. An index well past the rows is refused.
  ASSERT_EQ(list_->InsertItemCell(0, 99, 1), S_OK);
  EXPECT_EQ(list_->GetItem(0)->itemId[0], 0);
  EXPECT_EQ(list_->GetItem(0)->itemId[1], 99);
  EXPECT_NE(list_->InsertItemCell(9, 1, 0), S_OK);
}

// One listing already gives a scroll end of 10, so for listings the range is not the row count, as
// it is for items. IsNameAbsent answers 1 when a shortcut is not found and 0 when it is.
TEST_F(MColListTest, ListingsKeepAScrollRangeOfTenAndShortcutsAreFoundWithoutCase) {
  const auto record = Listing(1);
  ASSERT_EQ(list_->AddRecordItem(0, record.data()), S_OK);
  EXPECT_EQ(list_->scrollBar.end, 10);
  EXPECT_EQ(list_->AddRecordItem(0, nullptr), E_INVALIDARG);

  EXPECT_EQ(list_->IsNameAbsent(u"/hi"), 1);  // no rows
  ASSERT_EQ(list_->AddEmoticon(1, u"smile", u""), S_OK);
  ASSERT_EQ(list_->AddEmoticon(2, u"wave", u"/Hi"), S_OK);
  EXPECT_EQ(list_->EmoticonRows.GetSize(), 1);
  EXPECT_EQ(list_->IsNameAbsent(u"/hI"), 0);
  EXPECT_EQ(list_->IsNameAbsent(u""), 1);  // an empty name even beside an empty shortcut
  EXPECT_EQ(list_->IsNameAbsent(u"/bye"), 1);
}

TEST_F(MColListTest, SortingFlipsItsDirectionEachTimeUntilTheListingsGo) {
  // 5000000000 does not fit in 32 bits, so it comes back intact only if all eight bytes of the
  // amount are read.
  for (int64_t amount : {int64_t{30}, int64_t{5000000000}, int64_t{10}}) {
    const auto record = Listing(amount);
    ASSERT_EQ(list_->AddRecordItem(0, record.data()), S_OK);
  }
  list_->SortListings(3);
  EXPECT_EQ(Amounts(), (std::vector<int64_t>{10, 30, 5000000000}));
  list_->SortListings(3);
  EXPECT_EQ(Amounts(), (std::vector<int64_t>{5000000000, 30, 10}));
  // An unknown column must not flip the direction either. The last sort was descending, and the
  // next one coming out ascending proves that this call left the direction alone.
  list_->SortListings(7);  // not a column: nothing
  EXPECT_EQ(Amounts(), (std::vector<int64_t>{5000000000, 30, 10}));
  list_->SortListings(3);
  EXPECT_EQ(Amounts(), (std::vector<int64_t>{10, 30, 5000000000}));
  // The latest sort was ascending, so without a reset the next would give 2, 1. Getting 1, 2 shows
  // that removing the listings also restores the starting direction.
  list_->RemoveAllItemsB();
  for (int64_t amount : {int64_t{2}, int64_t{1}}) {
    const auto record = Listing(amount);
    list_->AddRecordItem(0, record.data());
  }
  list_->SortListings(3);
  EXPECT_EQ(Amounts(), (std::vector<int64_t>{1, 2}));
}

// From 2100000000 upwards the amount is divided by the stack and perUnit is set to 1: 2100000000
// over 10 gives 210000000. One less is kept whole with perUnit 0, and so is a large amount whose
// stack is 0.
TEST_F(MColListTest, AnAmountPerUnitNeverDividesByAZeroStack) {
  std::vector<uint8_t> body(kMColItemMessageBodySize, 0);
  // Copies as many bytes as the value's type has, so the braces' types at the calls set the field
  // widths. Entry i has its id at 12 + 4i, its stack at 60 + 2i and its amount at 696 + 8i.
  const auto put = [&](size_t offset, const auto& value) {
    std::memcpy(body.data() + offset, &value, sizeof(value));
  };
  put(12, int32_t{900});  // entry 0: item 900, stack 0, a large amount
  put(696, int64_t{3000000000});
  put(12 + 4, int32_t{901});  // entry 1: item 901, stack 10, exactly the threshold
  put(60 + 2, int16_t{10});
  put(696 + 8, int64_t{2100000000});
  put(12 + 8, int32_t{902});  // entry 2: one below the threshold
  put(60 + 4, int16_t{10});
  put(696 + 16, int64_t{2099999999});
  ASSERT_EQ(list_->AddItemFromMessage(0, body.data()), S_OK);
  ASSERT_EQ(list_->AddItemFromMessage(1, body.data()), S_OK);
  const MColItemPairRow* row = list_->GetItem(0);
  EXPECT_EQ(row->amount[0], 3000000000);
  EXPECT_EQ(row->perUnit[0], 0);
  EXPECT_EQ(row->amount[1], 210000000);
  EXPECT_EQ(row->perUnit[1], 1);
  ASSERT_EQ(list_->AddItemFromMessage(2, body.data()), S_OK);
  EXPECT_EQ(list_->GetItem(1)->amount[0], 2099999999);
  EXPECT_EQ(list_->GetItem(1)->perUnit[0], 0);
  // The ids fill bytes 12 to 59, which is twelve entries, so 11 is the last valid index.
  EXPECT_EQ(list_->AddItemFromMessage(12, body.data()), E_INVALIDARG);
  EXPECT_EQ(list_->AddItemFromMessage(0, nullptr), E_INVALIDARG);
}

// Passing -1 asks for the selected row itself; anything lower answers -1 even while a row is
// selected.
TEST_F(MColListTest, SelectionQueriesBelowMinusOneAnswerNone) {
  list_->selected = 3;
  EXPECT_EQ(list_->GetSelectedIndex(-1), 3);
  EXPECT_EQ(list_->GetSelectedIndex(-2), -1);
}

}  // namespace
}  // namespace vaelmoor
