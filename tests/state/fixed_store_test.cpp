/*
 * Writes small chart tables to a scratch folder and checks the windows filled from them. For the
 * fixed store, FillListDialog walks the store list to decide whether and how the window opens,
 * then puts the goods of store 10045 into it. The level-up event test sends a message whose states
 * rebuild two icon lists from another table. Loaded tables, dialogs and trade mode are globals, so
 * setup and cleanup matter as much as the checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "platform/paths.h"
#include "state/my_info_state.h"
#include "state/state_state.h"
#include "support/map_location_port_fake.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

// One store list record: key, store, NPC, map, open flag, tabs and title.
struct ListRow {
  uint32_t key;
  uint32_t store;
  uint32_t npc;
  uint16_t theme;
  uint8_t stage;
  uint8_t open;
  std::array<uint8_t, 5> tabs;
  const char* title;
};

// The store window (radio buttons 27011-27015, title 27003, goods 27004, button 27001) and the
// inventory; the store tables are written per test.
class FixedStoreTest : public ::testing::Test {
 protected:
  FixedStoreTest() {
    ResetGuiState();
    ResetStateState();
    state_->OnStageEnter();
    store_.id = kNpcShopDialogId;
    for (uint32_t k = 0; k < 5; ++k) {
      store_.AddRadioButton(kShopFirstTab + k, 7, 0, 0, nullptr, 0, 0, 0, &tabs_[k]);
      tabs_[k]->visible = 1;
    }
    store_.AddStatic(kShopTitle, 0, 0, nullptr, 0, 1, &title_);
    store_.AddListBoxMCol(kShopGoodsList, 0, 0, 152, 42, 7, &goods_);
    store_.AddTextButton(kShopBuyButton, 0, 0, u"", 1, &buy_);
    inventory_.id = kInventoryDialogId;
    inventory_.width = 200;
    GUIManager.dialogList.Add(&inventory_);
    GUIManager.dialogList.Add(&store_);
    WriteItems();
  }
  // Members are still alive while the destructor body runs, so the manager lets go of both dialogs
  // before they are destroyed.
  ~FixedStoreTest() override {
    GUIManager.dialogList.RemoveAll();
    g_pNpcStorelTbl.reset();
    g_pNpcStoreItemTbl.reset();
    CurrentStoreId = 0;
    ShopTradeMode = 0;
    ClearPathCache();
    ResetStateState();
    ResetGuiState();
  }
  void WriteLists(const std::vector<ListRow>& rows) {
    // The type code of a column must fit the call that writes it: 5 goes with U32, 3 with U16, 1
    // with U8 and 7 with Text. Each record has to supply its values in column order.
    test::TblFileBuilder table;
    table.Column(5, "nID").Column(5, "store").Column(5, "npc").Column(3, "theme");
    table.Column(1, "stage").Column(1, "open");
    for (int k = 0; k < 5; ++k) table.Column(1, "tab" + std::to_string(k));
    table.Column(7, "title");
    for (const ListRow& r : rows) {
      table.Record().U32(r.key).U32(r.store).U32(r.npc).U16(r.theme).U8(r.stage).U8(r.open);
      for (uint8_t t : r.tabs) table.U8(t);
      table.Text(r.title);
    }
    table.WriteChart("tb_NpcStoreL.tbl");
    // Dropping the loaded table makes the next use read the chart just written. A test that writes
    // lists twice would otherwise keep seeing the first set.
    g_pNpcStorelTbl.reset();
  }
  // Goods of store 10045: two listed, one not listed, one disabled, one of another store.
  void WriteItems() {
    test::TblFileBuilder table;
    table.Column(5, "nID").Column(5, "store").Column(1, "enabled").Column(1, "listed");
    table.Column(5, "item").Column(5, "second").Column(1, "kind").Column(5, "third");
    table.Column(1, "byte").Column(1, "discount");
    auto row = [&table](uint32_t key, uint32_t store, uint8_t enabled, uint8_t listed,
                        uint32_t item) {
      // The second and third numbers are cut from the item id, so 8010005 gives 5 for both, and
      // they can be told apart from the id itself.
      table.Record().U32(key).U32(store).U8(enabled).U8(listed).U32(item).U32(item % 100).U8(0);
      table.U32(item % 1000).U8(static_cast<uint8_t>(key)).U8(0);
    };
    row(1, 10045, 1, 1, 8010001);
    row(2, 10045, 1, 0, 8010002);
    row(3, 10045, 0, 1, 8010003);
    row(4, 10046, 1, 1, 8010004);
    row(5, 10045, 1, 1, 8010005);
    table.WriteChart("tb_NpcStoreItem.tbl");
    g_pNpcStoreItemTbl.reset();
  }
  // A goods row shows two items side by side. The ids are gathered left to right and row by row,
  // and a side without an item is skipped, so an odd number of goods needs no special case.
  std::vector<int32_t> Goods() const {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < goods_->ItemPairRows.GetSize(); ++i)
      for (int32_t side = 0; side < 2; ++side)
        if (goods_->ItemPairRows.GetAt(i)->itemId[side] > 0)
          ids.push_back(goods_->ItemPairRows.GetAt(i)->itemId[side]);
    return ids;
  }

  // Declared first, the scratch folder exists before the constructor writes the charts and is
  // removed only after the other members are gone.
  test::ScratchDir scratch_;
  test::MapLocationPortFake map_;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  CGUIDialog store_;
  CGUIDialog inventory_;
  std::array<CGUIRadioButton*, 5> tabs_{};
  CGUIStatic* title_ = nullptr;
  CGUIListBoxMCol* goods_ = nullptr;
  CGUIButton* buy_ = nullptr;
};

TEST_F(FixedStoreTest, TheMapFreeRecordConfiguresTheWindowWithItsTabsAndGoods) {
  map_.theme = 7;
  map_.stage = 3;
  // Record 1 is open and names the current map 7/3, yet none of its nines or its title may reach
  // the window. Record 2 belongs to another store, which leaves the map-free record 3 to configure
  // it.
  WriteLists({{1, 10045, 4210002, 7, 3, 1, {9, 9, 9, 9, 9}, "here"},
              {2, 10044, 4210002, 0, 0, 1, {1, 1, 1, 1, 1}, "other store"},
              {3, 10045, 4210002, 0, 0, 1, {4, 0, 6, 0, 0}, "Goods"}});
  state_->FillListDialog();
  EXPECT_EQ(CurrentStoreId, 10045);
  EXPECT_EQ(ShopTradeMode, 1);
  EXPECT_EQ(store_.visible, 1);
  EXPECT_EQ(store_.x, 300);
  EXPECT_EQ(inventory_.visible, 1);
  // The inventory is 200 wide, so its right edge is at 316 and overlaps the store window, which
  // starts at 300, by 16 pixels.
  EXPECT_EQ(inventory_.x, 116);
  EXPECT_EQ(buy_->userValue1, 4210002);
  EXPECT_EQ(std::u16string(title_->text), u"Goods");
  // A tab byte of 0 hides its button. The others become the button's value, and the first tab
  // starts checked.
  const std::array<uint8_t, 5> shown = {1, 0, 1, 0, 0};
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(tabs_[k]->visible, shown[k]) << k;
  EXPECT_EQ(tabs_[0]->value, 4u);
  EXPECT_EQ(tabs_[2]->value, 6u);
  EXPECT_EQ(tabs_[0]->checked, 1);
  EXPECT_EQ(tabs_[2]->checked, 0);
  // The record's tab bytes 4, 0, 6, 0, 0 sit one place later here, in entries 1 to 5.
  EXPECT_EQ(g_StateState.fixedStore.tabs, (std::array<uint16_t, 6>{3, 4, 0, 6, 0, 0}));
  EXPECT_EQ(Goods(), (std::vector<int32_t>{8010001, 8010005}));
}

// A closed record, or one for another map, reached first keeps the window shut.
TEST_F(FixedStoreTest, AClosedOrOtherMapRecordReachedFirstKeepsItShut) {
  for (const ListRow first : {ListRow{1, 10045, 4210002, 0, 0, 0, {}, "closed"},
                              ListRow{1, 10045, 4210002, 8, 1, 1, {}, "elsewhere"}}) {
    // The window is closed again by hand so that the second round cannot inherit its state from
    // the first.
    store_.visible = 0;
    // The record after it would open the window on its own, so a shut window shows that the search
    // stopped at the first one.
    WriteLists({first, {2, 10045, 4210002, 0, 0, 1, {1, 0, 0, 0, 0}, "Goods"}});
    state_->FillListDialog();
    EXPECT_EQ(store_.visible, 0) << first.title;
    EXPECT_TRUE(Goods().empty());
  }
}

TEST_F(FixedStoreTest, WithoutAConfiguringRecordTheWindowOpensAsItIs) {
  // An empty list has no record that could forbid opening, unlike a closed one. The goods do not
  // depend on the list and are filled in as usual.
  WriteLists({});
  state_->FillListDialog();
  EXPECT_EQ(store_.visible, 1);
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(tabs_[k]->visible, 1) << "tabs left alone";
  EXPECT_EQ(Goods(), (std::vector<int32_t>{8010001, 8010005}));
}

// The level-up event rows: every record counts toward the first five, also one without a row.
TEST(LevelUpEventStatesTest, TheFirstFiveRecordsFillTheFirstList) {
  ResetGuiState();
  ResetStateState();
  test::ScratchDir scratch;
  test::TblFileBuilder table;
  table.Column(5, "nID").Column(5, "a").Column(5, "b");
  for (int k = 0; k < 19; ++k) table.Column(1, "c" + std::to_string(k));
  for (uint32_t key = 1; key <= 7; ++key) {
    // Only record 1 has 0 in its third column and so gets no row. The other keys carry 102 to 107,
    // which lets the checks identify them.
    table.Record().U32(key).U32(0).U32(key == 1 ? 0 : 100 + key);
    for (int k = 0; k < 19; ++k) table.U8(0);
  }
  table.WriteChart("tb_LevelUpEvent.tbl");
  g_pLevelUpEventTbl.reset();
  CGUIDialog window;
  window.id = kEventIntegrationDialogId;
  CGUIListBoxMCol* first = nullptr;
  CGUIListBoxMCol* rest = nullptr;
  window.AddListBoxMCol(kEventFirstIconStrip, 0, 0, 100, 20, 5, &first);
  window.AddListBoxMCol(kEventSecondIconStrip, 0, 0, 100, 20, 5, &rest);
  GUIManager.dialogList.Add(&window);
  uint8_t m[24] = {};
  // Ten state bytes start at offset 12 and repeat 0, 1, 2, so state 2 comes from byte 14 and is 2.
  for (int i = 0; i < 10; ++i) m[12 + i] = static_cast<uint8_t>(i % 3);
  // The second round would double the rows if the lists were not emptied first.
  for (int round = 0; round < 2; ++round) OnLevelUpEventStates(m, sizeof(m));
  EXPECT_EQ(g_StateState.levelUpEventStates[2], 2);
  // Record 1 uses one of the five places without a row, so records 2 to 5 give four entries here,
  // and 6 and 7 go to the second list.
  ASSERT_EQ(first->IconEntriesA.GetSize(), 4) << "records 2 to 5; the lists are rebuilt";
  EXPECT_EQ(+first->GetIconEntryA(0)->itemId, 102u);
  ASSERT_EQ(rest->IconEntriesB.GetSize(), 2);
  EXPECT_EQ(+rest->GetIconEntryB(1)->itemId, 107u);
  EXPECT_EQ(first->visible, 1);
  // The ten states end at byte 22, so 20 bytes cannot hold them all and the lists stay as they
  // were.
  OnLevelUpEventStates(m, 20);
  EXPECT_EQ(rest->IconEntriesB.GetSize(), 2) << "a short message changes nothing";
  // There is no fixture here, so the test undoes its own globals, beginning with the pointer to
  // the local window.
  GUIManager.dialogList.RemoveAll();
  g_pLevelUpEventTbl.reset();
  ClearPathCache();
  ResetStateState();
}

}  // namespace
}  // namespace vaelmoor
