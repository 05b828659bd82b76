// The whisper window's token cell and the look-change window's source cell: what each takes from
// the pointer, the refusals that let the held item go, and the candidate looks of the item's look
// group.
#include "ui/inventory/feature_window_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "platform/window_messages.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/feature_dialog_row_scope.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/service_reply_state.h"
#include "ui/inventory/slot_mouse.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class FeatureWindowCellsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    whisper_.id = 70657;
    ASSERT_TRUE(whisper_.AddSlot(70661, 0, 0, 0, 34, 34, 1, nullptr));
    CGUIDialog& look = Look();
    look.RemoveAllControls();
    look.id = kLookChangeDialogId;
    ASSERT_TRUE(look.AddSlot(kLookChangeCell, 0, 0, 0, 32, 32, 1, nullptr));
    look.AddStatic(kLookChangeName, 0, 0, nullptr, 0, 1, nullptr);
    ASSERT_TRUE(look.AddInvenListBox(kLookChangeList, 0, 0, 39, 39, 4, 4, nullptr));
    test::ItemFileWriter file;
    // Look groups in field 18, levels in field 5, in table order.
    for (const auto& [id, group, level] :
         std::vector<std::array<uint32_t, 3>>{{8010001, 7, 40},
                                              {8010002, 7, 50},
                                              {8010003, 7, 60},   // the look the item wears
                                              {8010004, 8, 60},   // another group
                                              {8010005, 7, 190},  // ends the walk
                                              {8010006, 7, 60},
                                              {8010007, 0, 60}})  // no group
      file.Add(test::ItemRecordWriter(0, static_cast<int32_t>(id), u"L")
                   .Field(18, group)
                   .Field(5, level),
               0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    HeldItemRef.Clear();
    Look().RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Look() { return GetItemWorkDialogs().LookChangeDialog; }
  static void Hold(int32_t item, uint8_t pocket, uint8_t cell) {
    ItemData& d = g_pMyInfoState->Pockets().pockets[pocket - 1][cell];
    d.itemId = item;
    d.Count = 1;
    HeldItemRef.Set(item, pocket, cell);
  }
  static void LeftClick(CGUISlot& slot) {
    ClearRecentSystemMessages();
    HandleSlotMouse(slot, WM_LBUTTONDOWN, 0, 0, 0, 0);
  }

  CGUIDialog whisper_;
  test::StringTableFixture strings_{
      {1074251, 1074331, 1074608, 1074145, 1075007, 1074273, 1074308, 1060086, 1060087}};
};

TEST_F(FeatureWindowCellsTest, TheTokenCellTakesOnlyTheTokenAndRefusesOtherItemsAloud) {
  CGUISlot& cell = *whisper_.GetSlot(70661);
  LeftClick(cell);
  EXPECT_EQ(MainNoticeLines.count, 0) << "an empty hand does nothing";
  Hold(8980117, 4, 2);
  LeftClick(cell);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074251");
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_EQ(std::get<4>(NewestNotice()), 1600);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_EQ(cell.ContentId, 0);
  Hold(8980118, 4, 3);
  LeftClick(cell);
  EXPECT_EQ(cell.ContentId, 8980118);
  EXPECT_EQ(cell.SourceList, 4);
  EXPECT_EQ(cell.SourceIndex, 3);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(FeatureWindowCellsTest, TheLookCellListsItsGroupsOtherLooksUpToTheFirstPastLevel185) {
  CGUISlot& cell = *Look().GetSlot(kLookChangeCell);
  Hold(8010007, 1, 1);
  LeftClick(cell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074331"});
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_EQ(cell.ContentId, 0);

  Hold(8010001, 1, 2);
  g_pMyInfoState->Pockets().pockets[0][2].LookItemId = 8010003;
  g_pMyInfoState->Pockets().pockets[0][2].Restriction = 1;
  LeftClick(cell);
  EXPECT_EQ(cell.ContentId, 0) << "a restricted item is let go";
  EXPECT_TRUE(RecentSystemMessages().empty());

  g_pMyInfoState->Pockets().pockets[0][2].Restriction = 0;
  GetServiceReplyState().LookChangeCandidates = {1, 2, 3};
  HeldItemRef.Set(8010001, 1, 2);
  LeftClick(cell);
  EXPECT_EQ(cell.ContentId, 8010001);
  EXPECT_EQ(cell.SourceIndex, 2);
  EXPECT_EQ(std::u16string(Look().GetStatic(kLookChangeName)->text), u"T1074608");
  EXPECT_EQ(GetServiceReplyState().LookChangeCandidates, (std::vector<int32_t>{8010001, 8010002}));
  const auto* list =
      static_cast<CGUIInvenListBox*>(Look().GetControl(kLookChangeList, kGuiInvenListBox));
  EXPECT_EQ(list->scrollBar.end, 1);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(FeatureWindowCellsTest, TheAuctionCellRefusesInOrderAndTakesASingleItemAtOnce) {
  CGUIDialog sell;
  sell.id = kAuctionSellDialogId;
  ASSERT_TRUE(sell.AddSlot(kAuctionSellCell, 40, 50, 0, 34, 34, 1, nullptr));
  CGUISlot& cell = *sell.GetSlot(kAuctionSellCell);
  // Without the kind-2 flag nor a lock the item may not be offered.
  Hold(8010002, 1, 4);
  LeftClick(cell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074145"});
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  ItemData& record = g_pMyInfoState->Pockets().pockets[0][4];
  record.Locked = 1;
  record.LockCounter = 2;
  HeldItemRef.Set(8010002, 1, 4);
  LeftClick(cell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1075007"});
  record.LockCounter = 0;
  HeldItemRef.Set(8010002, 0, 4);
  LeftClick(cell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074273"}) << "an equipped item";

  HeldItemRef.Set(8010002, 1, 4);
  LeftClick(cell);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(cell.ContentId, 8010002);
  EXPECT_EQ(cell.Amount, 1);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(FeatureWindowCellsTest, AStackOnTheAuctionCellOpensTheCountBoxAndStaysHeld) {
  CGUIDialog sell;
  sell.id = kAuctionSellDialogId;
  ASSERT_TRUE(sell.AddSlot(kAuctionSellCell, 40, 50, 0, 34, 34, 1, nullptr));
  CGUIDialog box;
  box.id = kCountBoxDialogId;
  box.AddStatic(kCountBoxPrompt, 0, 0, nullptr, 0, 1, nullptr);
  box.AddIMEEditBox(kCountBoxEntry, u"", 4, 32, 0, 0, 80, 20, 1, nullptr);
  box.AddButton(kCountBoxOkButton, 0, 0, nullptr, 0, 1, nullptr);
  GUIManager.dialogList.Add(&box);
  for (const auto& [pocket, shown] :
       std::vector<std::pair<uint8_t, std::u16string>>{{3, u"5"}, {2, u"1"}}) {
    SCOPED_TRACE(pocket);
    Hold(8010002, pocket, 6);
    ItemData& record = g_pMyInfoState->Pockets().pockets[pocket - 1][6];
    record.Locked = 1;
    record.Count = 5;
    box.visible = 0;
    box.GetIMEEditBox(kCountBoxEntry)->buffer.Clear();
    LeftClick(*sell.GetSlot(kAuctionSellCell));
    EXPECT_EQ(box.visible, 1);
    EXPECT_EQ(NumberEntryPurpose(), 14);
    EXPECT_EQ(std::u16string(box.GetStatic(kCountBoxPrompt)->text), u"T1074308");
    EXPECT_EQ(box.GetIMEEditBox(kCountBoxEntry)->maxBytes, 11);
    EXPECT_EQ(box.GetIMEEditBox(kCountBoxEntry)->maxWidth, 88);
    EXPECT_EQ(box.x, sell.GetSlot(kAuctionSellCell)->GetX() + 100);
    EXPECT_EQ(box.GetIMEEditBox(kCountBoxEntry)->buffer.text, shown);
    EXPECT_EQ(box.focus, 1);
    EXPECT_EQ(+HeldItemRef.itemId, 8010002) << "held until the count is confirmed";
    EXPECT_EQ(sell.GetSlot(kAuctionSellCell)->ContentId, 0);
  }
  GUIManager.dialogList.RemoveAll();
}

TEST_F(FeatureWindowCellsTest, ADonationCellTakesOnlyAFullyChargedItemWhileItsWindowExists) {
  // The full charge is the section-7 record's fourth field (its word at byte 68).
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(7, 8510001, u"Stone").Field(4, 100), 7);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  CGUIDialog donation;
  donation.id = 71987;
  ASSERT_TRUE(donation.AddSlot(71995, 0, 0, 0, 34, 34, 1, nullptr));
  CGUISlot& cell = *donation.GetSlot(71995);
  test::FeatureDialogRowScope window(71987);
  Hold(8510001, 2, 5);
  g_pMyInfoState->Pockets().pockets[1][5].Progress = 100;
  LeftClick(cell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1060086"}) << "no donation window";
  EXPECT_EQ(+HeldItemRef.itemId, -1);

  window.SetDialog(&donation);
  g_pMyInfoState->Pockets().pockets[1][5].Progress = 99;
  HeldItemRef.Set(8510001, 2, 5);
  LeftClick(cell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1060087"});
  EXPECT_EQ(cell.ContentId, 0);

  g_pMyInfoState->Pockets().pockets[1][5].Progress = 100;
  HeldItemRef.Set(8510001, 2, 5);
  LeftClick(cell);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(cell.ContentId, 8510001);
  EXPECT_EQ(cell.SourceIndex, 5);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  Hold(8010002, 1, 1);
  LeftClick(cell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1060086"}) << "no progress record";
}

}  // namespace
}  // namespace vaelmoor
