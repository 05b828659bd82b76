/*
 * Checks the fame discount of GetStorePrice against a small store-item table that the fixture
 * writes to a scratch folder and loads into the global table pointer. A price is lowered only if
 * the item has an enabled, marked record for the current store; otherwise it comes back unchanged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gui/shop_state.h"
#include "platform/paths.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

// A store-item table of store 10045: item 8010001 marked as discountable, 8010002 not, and
// 8010003 marked but disabled.
class StorePriceTest : public ::testing::Test {
 protected:
  StorePriceTest() {
    state_->OnStageEnter();
    CurrentStoreId = 10045;
    test::TblFileBuilder table;
    table.Column(5, "nID").Column(5, "store").Column(1, "enabled").Column(1, "listed");
    table.Column(5, "item").Column(5, "second").Column(1, "kind").Column(5, "third");
    table.Column(1, "byte").Column(1, "discount");
    Row(table, 1, 1, 8010001, 1);
    Row(table, 2, 1, 8010002, 0);
    Row(table, 3, 0, 8010003, 1);
    table.WriteChart("tb_NpcStoreItem.tbl");
    // Drops a table left by an earlier test before the new file is loaded.
    g_pNpcStoreItemTbl.reset();
    CreateAndLoad(g_pNpcStoreItemTbl);
  }
  // This body runs before scratch_ is destroyed, so the table and the cached paths go while the
  // folder still exists.
  ~StorePriceTest() override {
    g_pNpcStoreItemTbl.reset();
    CurrentStoreId = 0;
    ClearPathCache();
  }
  static void Row(test::TblFileBuilder& table, uint32_t key, uint8_t enabled, uint32_t item,
                  uint8_t discount) {
    // The values must follow the order and widths of the columns above: U32 for type 5, U8 for
    // type 1.
    table.Record().U32(key).U32(10045).U8(enabled).U8(1).U32(item).U32(0).U8(0).U32(0).U8(0).U8(
        discount);
  }

  test::ScratchDir scratch_;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(StorePriceTest, FameGivesItsPercentOffMarkedItemsOnly) {
  struct Case {
    int32_t fame;
    int64_t price;
    int32_t item;
    int64_t shown;
  };
  // Fame 150 takes 1 percent, 300 takes 2, 6000 takes 10. At price 99 the 1 percent is 0.99, which
  // counts as 0, so 99 stays.
  const Case cases[] = {
      {149, 100, 8010001, 100},    {150, 100, 8010001, 99},     {150, 99, 8010001, 99},
      {299, 1000, 8010001, 990},   {300, 1000, 8010001, 980},   {1200, 1000, 8010001, 950},
      {5999, 1000, 8010001, 920},  {6000, 1000, 8010001, 900},  {6000, 1000, 8010002, 1000},
      {6000, 1000, 8010003, 1000}, {6000, 1000, 8010009, 1000},
  };
  for (const Case& c : cases) {
    state_->Character().fame = c.fame;
    EXPECT_EQ(state_->GetStorePrice(c.price, c.item), c.shown) << c.fame << " " << c.item;
  }
  // Fame is still 6000 from the last case, so the full price comes from the store mismatch alone.
  CurrentStoreId = 10046;
  EXPECT_EQ(state_->GetStorePrice(1000, 8010001), 1000) << "another store's record";
}

}  // namespace
}  // namespace vaelmoor
