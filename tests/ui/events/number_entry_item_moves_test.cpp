// The number entry's item moves: dropping, depositing, withdrawing, the parcel and auction
// counts.
#include "ui/inventory/number_entry_item_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/shop_window_ids.h"
#include "objects/my_player_object.h"
#include "platform/window_messages.h"
#include "resources/motion_set.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/auction_state.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/number_entry_case.h"
#include "ui/inventory/inventory_state.h"
#include "ui/quick_slot_banks.h"
#include "ui/storage/storage_dialogs.h"
#include "ui_case_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kDroppable = 8800101;  // pocket 3, may be dropped
constexpr int32_t kKept = 8800102;       // pocket 3, may not

// Each test puts an item in a pocket or store cell, points HeldItemRef or WarehouseSelRef at it,
// sets the target cell in Inventory().QuantityCell where one is needed, and calls Confirm. The
// results are read from the sent messages, the newest notice and the references, which are
// expected back at -1 once used.
class NumberEntryItemMovesTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildSecondSmallInputDialog();
    BuildStorageDialog();
    BuildInventoryDialog();
    CGUIDialog& store = GetStorageDialogs().StorageDialog;
    // Tests check kStorageFirstTab without adding it here, so this loop adds just the three tabs
    // after it.
    for (uint32_t id = kStorageFirstTab + 1; id <= kStorageFirstTab + 3; ++id)
      store.AddRadioButton(id, 6, 8, 28, nullptr, 0, 0, 0, nullptr);
    state_->loaded = 1;
    test::ItemFileWriter file;
    // Apart from id and name, the two records differ only in field 15, set to 1 for kDroppable and
    // not written for kKept. The tests expect kKept to be refused for a drop and an auction, yet a
    // withdrawal of it goes through.
    file.Add(test::ItemRecordWriter(6, kDroppable, u"Draught").Field(15, 1), 6)
        .Add(test::ItemRecordWriter(6, kKept, u"Keepsake"), 6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    // The shared starting stack: 10 pieces in pocket 3, cell 2. The typed counts are chosen around
    // it: 4 fits, 10 is the whole stack, 11 is one too many.
    Put(3, 2, kDroppable, 10);
  }
  // These are globals that outlive the fixture object, so an item table, quick slot link, held
  // item or dialog pointer left behind would carry over into the next test.
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    GetQuickSlotBanks().Clear();
    HeldItemRef.Clear();
    ActiveDialog = nullptr;
    test::UiCaseTest::TearDown();
  }
  // The pocket number counts from 1 and the slot from 0, so Put(3, 2, ...) writes pockets[2][2].
  // Just the id and the stack count are written; other fields of the cell keep their values.
  void Put(int32_t pocket, int32_t slot, int32_t id, int16_t count) {
    ItemData& cell =
        state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    cell.itemId = id;
    SetItemStackCount(cell, count);
  }
  static CGUIDialog& Entry() { return GetSystemDialogs().SecondSmallInputDialog; }
  // The entry as the mover's opener leaves it (its answer given), then OK.
  void Confirm(uint32_t purpose, const std::u16string& text) {
    Entry().SetVisible(1);
    CGUIButton* ok = Entry().GetButton(kCountBoxOkButton);
    // The purpose number selects the step that OK will run. Purpose 14, the auction count, has no
    // test of its own and falls through to the last branch, as would any number not listed.
    const auto step = purpose == 5    ? &DropHeldItem
                      : purpose == 6  ? &DepositIntoStore
                      : purpose == 7  ? &WithdrawFromStore
                      : purpose == 11 ? &ChooseParcelCount
                                      : &ChooseAuctionCount;
    // The answer has to be given before the click, because the click on OK is what runs it.
    AnswerNumberEntry(static_cast<int32_t>(purpose), CountAnswer(step));
    CGUIIMEEditBox* edit = Entry().GetIMEEditBox(kCountBoxEntry);
    // The text goes straight into the buffer instead of through key messages, so a test can try a
    // count such as 65537 whatever the box would accept from the keyboard. Clearing first drops
    // what an earlier Confirm in the same test left.
    edit->buffer.Clear();
    edit->buffer.text = text;
    Click(ok);
  }
  // Sent() hands over the messages since its last call: the deposit test finds one 172, then
  // expects none after a refusal. A call here therefore also uses up messages of other types, and
  // a test that needs two types must take Sent() once and sort the result itself.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
  static void CheckStoreTab(uint32_t id) {
    GetStorageDialogs().StorageDialog.GetRadioButton(id)->SetChecked(1, 1, 0);
  }
  // A dialog of its own id with one slot, as the feature windows hold them.
  CGUISlot* SlotDialog(CGUIDialog& d, uint32_t dialogId, uint32_t slotId) {
    // The dialog list is given the address of d, so d has to stay alive while it is listed; the
    // tests pass the feature_ member.
    d.id = dialogId;
    CGUISlot* slot = nullptr;
    d.AddSlot(slotId, 0, 0, 0, 32, 32, 1, &slot);
    // Content of -1 marks the slot empty, which is how the tests recognise that a refused count
    // put nothing in it.
    slot->SetContent(-1, -1, -1);
    GUIManager.dialogList.Add(&d);
    return slot;
  }

  // The parcel or auction window of a test; it outlives the dialog list's entries.
  CGUIDialog feature_;
  // A listed string reads as T followed by its number, so a notice made from 1074231 is expected
  // as T1074231.
  test::StringTableFixture strings_{
      {1074231, 1010082, 1016013, 1016034, 1016060, 1074098, 1074262, 1074315}};
};

TEST_F(NumberEntryItemMovesTest, ADropUnlinksTheItemsQuickSlotsAndSends108) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  QuickSlotBanks& banks = GetQuickSlotBanks();
  // An entry is the item id, its pocket and its cell. Slots 7 and 3 point at the dropped cell,
  // while slot 8 names the same item in cell 5, which shows that the id alone does not make a
  // match.
  banks.SetEntry(0, 7, {kDroppable, 3, 2});
  banks.SetEntry(0, 8, {kDroppable, 3, 5});  // another cell: kept
  banks.SetEntry(2, 3, {kDroppable, 3, 2});
  HeldItemRef.Set(kDroppable, 3, 2);
  Confirm(5, u"4");
  // Taken once into a local because both the 168 and the 108 messages are needed from the same
  // batch.
  const auto sent = Sent();
  std::vector<std::tuple<uint16_t, int16_t, int16_t, uint8_t>> unlinked;
  std::vector<std::vector<uint8_t>> drops;
  for (const auto& m : sent) {
    if (Type(m) == 168)
      unlinked.emplace_back(168, static_cast<int16_t>(GetLe16(m.data() + 12)),
                            static_cast<int16_t>(GetLe16(m.data() + 14)), m[24]);
    if (Type(m) == 108) drops.push_back(m);
  }
  // The first two numbers are the quick slot's row and column at six to a row: slot 7 gives 7 / 6
  // = 1 and 7 % 6 = 1, slot 3 gives 0 and 3. The last byte tells the bars apart, 0 for bank 0 and
  // 1 for bank 2.
  EXPECT_EQ(unlinked, (std::vector<std::tuple<uint16_t, int16_t, int16_t, uint8_t>>{
                          {168, 1, 1, 0}, {168, 0, 3, 1}}));
  ASSERT_EQ(drops.size(), 1u);
  // Bytes 12 and 13 carry the pocket and cell of the dropped item, and the typed count follows as
  // 32 bits at offset 16.
  EXPECT_EQ(std::vector<uint8_t>(drops[0].begin() + 12, drops[0].begin() + 16),
            (std::vector<uint8_t>{3, 2, 99, 99}));
  EXPECT_EQ(GetLe32(drops[0].data() + 16), 4u);
  // The unary plus passes a temporary copy of the value, since EXPECT_EQ takes its arguments by
  // reference.
  EXPECT_EQ(+banks.Entry(0, 7).itemId, -1);
  EXPECT_EQ(+banks.Entry(2, 3).itemId, -1);
  EXPECT_EQ(+banks.Entry(0, 8).itemId, kDroppable);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_FALSE(Entry().visible);
}

TEST_F(NumberEntryItemMovesTest, InSoulFormADropUnlinksTheLiveBarAsChangedAndTheBackupBar) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  jProject project;
  g_pProject = &project;
  jSprite body;
  jMotionSet motions;
  project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(project.GetMyPlayer(), nullptr);
  // This flag is what changes the outcome against the previous test, which creates no player: the
  // live bar is now reported with 1 instead of 0, and the backup bar is searched in place of the
  // second bar.
  project.GetMyPlayer()->m_soulForm = 1;
  QuickSlotBanks& banks = GetQuickSlotBanks();
  banks.SetEntry(QuickSlotsPort::kLive, 7, {kDroppable, 3, 2});
  banks.SetEntry(QuickSlotsPort::kBackup, 4, {kDroppable, 3, 2});
  banks.SetEntry(QuickSlotsPort::kSecondBar, 3, {kDroppable, 3, 2});  // not the form's table
  HeldItemRef.Set(kDroppable, 3, 2);
  Confirm(5, u"4");
  std::vector<std::tuple<int16_t, int16_t, uint8_t>> unlinked;
  size_t drops = 0;
  for (const auto& m : Sent()) {
    if (Type(m) == 168)
      unlinked.emplace_back(static_cast<int16_t>(GetLe16(m.data() + 12)),
                            static_cast<int16_t>(GetLe16(m.data() + 14)), m[24]);
    if (Type(m) == 108) ++drops;
  }
  // Slot 7 again splits into row 1, column 1, and slot 4 into row 0, column 4. The backup bar is
  // marked 0xFF.
  EXPECT_EQ(unlinked,
            (std::vector<std::tuple<int16_t, int16_t, uint8_t>>{{1, 1, 1}, {0, 4, 0xFF}}));
  EXPECT_EQ(+banks.Entry(QuickSlotsPort::kLive, 7).itemId, -1);
  EXPECT_EQ(+banks.Entry(QuickSlotsPort::kBackup, 4).itemId, -1);
  EXPECT_EQ(+banks.Entry(QuickSlotsPort::kSecondBar, 3).itemId, kDroppable);
  EXPECT_EQ(drops, 1u);
  // The project is a local of this test, so the global pointer is cleared before it goes out of
  // scope.
  g_pProject = nullptr;
}

TEST_F(NumberEntryItemMovesTest, ADropThatTheCellOrTheItemRefusesSendsNoDrop) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Put(3, 4, kKept, 10);
  struct Case {
    int32_t id;
    uint8_t slot;
    std::u16string count;
    std::u16string notice;
  };
  // 11 exceeds the stack of 10 and 0 is below one piece. 65537 would become 1 if cut to 16 bits
  // and would then pass, so it shows the count is compared at full width. In the last case the id
  // matches the cell and the count fits, leaving the item itself as the reason, with a notice of
  // its own.
  const std::vector<Case> cases = {{kDroppable, 2, u"11", u"T1074231"},
                                   {kDroppable, 2, u"0", u"T1074231"},
                                   {kDroppable, 2, u"65537", u"T1074231"},
                                   {kDroppable, 4, u"1", u"T1074231"},  // another item there
                                   {kKept, 4, u"1", u"T1010082"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count.begin(), c.count.end()));
    // Emptied on each pass so that the newest notice must come from this case; four of the five
    // expect the same text.
    MainNoticeLines = CNoticeLines{};
    // Set anew each time because a refusal also lets go of the held item.
    HeldItemRef.Set(c.id, 3, c.slot);
    Confirm(5, c.count);
    EXPECT_TRUE(OfType(108).empty());
    EXPECT_EQ(std::get<0>(NewestNotice()), c.notice);
    EXPECT_EQ(+HeldItemRef.itemId, -1);
    EXPECT_FALSE(Entry().visible);
  }
}

TEST_F(NumberEntryItemMovesTest, ADepositGoesToTheCheckedTabAndTheTargetCell) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // No tab checked: the entry stays, both items let go.
  GetStorageDialogs().StorageDialog.GetRadioButton(kStorageFirstTab)->SetCheck(0);
  // The cell in the store that the deposit is aimed at. It comes back as the 4 at offset 18 of the
  // message.
  Inventory().QuantityCell = 4;
  HeldItemRef.Set(kDroppable, 3, 2);
  Confirm(6, u"3");
  EXPECT_TRUE(OfType(172).empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1016013");
  EXPECT_TRUE(Entry().visible);
  EXPECT_EQ(+HeldItemRef.itemId, -1);

  // QuantityCell is not set again here: the refusal for want of a checked tab leaves it at 4, and
  // only the held item has to be picked up anew.
  CheckStoreTab(kStorageFirstTab + 1);
  HeldItemRef.Set(kDroppable, 3, 2);
  Confirm(6, u"3");
  auto sent = OfType(172);
  ASSERT_EQ(sent.size(), 1u);
  // Message 172 holds four 16-bit values from offset 12, namely source pocket, source cell, store
  // tab and store cell, then the count as 32 bits at offset 20.
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 3);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 2);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 1);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 4);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 3u);
  EXPECT_EQ(Inventory().QuantityCell, -1);

  // More than the cell holds: refused and closed.
  Inventory().QuantityCell = 4;
  HeldItemRef.Set(kDroppable, 3, 2);
  Confirm(6, u"11");
  EXPECT_TRUE(OfType(172).empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074231");
  EXPECT_FALSE(Entry().visible);
}

TEST_F(NumberEntryItemMovesTest, AnItemFromTheStoreListGoesToTheTabsFirstEmptyCell) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CheckStoreTab(kStorageFirstTab);
  // Cells 0 and 1 are taken, which makes 2 the first empty one.
  state_->Pockets().warehouse[0].itemId = kKept;
  state_->Pockets().warehouse[1].itemId = kKept;
  // A decoy: if the step used this target, as it does for a held item, the message would carry 9
  // instead of 2.
  Inventory().QuantityCell = 9;
  Inventory().WarehouseSelRef.Set(kDroppable, 3, 2);
  Confirm(6, u"2");
  const auto sent = OfType(172);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 2) << "the first empty cell of tab 0";
  EXPECT_EQ(+Inventory().WarehouseSelRef.itemId, -1);
}

TEST_F(NumberEntryItemMovesTest, AWithdrawalToTheInventoryChecksTheStoreCell) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  // The active dialog decides where a withdrawal goes. With the inventory active, the target is
  // the pocket of its checked tab and the cell in QuantityCell.
  ActiveDialog = &inventory;
  inventory.GetRadioButton(kInventoryPocket3Tab)->SetChecked(1, 1, 0);
  CheckStoreTab(kStorageFirstTab);
  // Just the id is written to the store cell, with no stack count, and the request for 2 is still
  // expected to go out.
  state_->Pockets().warehouse[5].itemId = kDroppable;
  Inventory().QuantityCell = 7;
  Inventory().WarehouseSelRef.Set(kDroppable, 0, 5);
  Confirm(7, u"2");
  auto sent = OfType(173);
  ASSERT_EQ(sent.size(), 1u);
  // Message 173 runs the other way from a deposit: store tab, store cell, bag cell, pocket, then
  // the 32-bit count. Here that is 0, 5, 7, 3 and 2.
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 0);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 5);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 7);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 3);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 2u);

  // The target cell holds another item than the store cell: refused.
  Put(3, 7, kKept, 1);
  Inventory().QuantityCell = 7;
  Inventory().WarehouseSelRef.Set(kDroppable, 0, 5);
  Confirm(7, u"2");
  EXPECT_TRUE(OfType(173).empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074098");
  EXPECT_EQ(Inventory().QuantityCell, -1);
  EXPECT_FALSE(Entry().visible);
}

// Taken out by the store's own list, the item lands in the first free cell of its own pocket,
// and the bag turns to that pocket laid out from its top row.
TEST_F(NumberEntryItemMovesTest, AWithdrawalFromTheStoreListTurnsTheBagToTheItemsPocket) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.GetRadioButton(kInventoryPocket1Tab)->SetChecked(1, 1, 0);
  auto* grid =
      static_cast<CGUIInvenListBox*>(inventory.GetControl(kInventoryGrid, kGuiInvenListBox));
  ASSERT_NE(grid, nullptr);
  // Scrolled away from the top beforehand, so that the 0 expected at the end can only come from a
  // reset.
  grid->scrollBar.position = 2;
  // With the store active instead of the inventory, the step looks for a free bag cell itself and
  // ignores QuantityCell.
  ActiveDialog = FindDialog(kStorageDialogId);
  CheckStoreTab(kStorageFirstTab);
  state_->Pockets().warehouse[4].itemId = kKept;
  // Cell 0 is occupied, so the search ends at cell 1. QuantityCell is 0 below, and using it would
  // give a different cell in the message.
  Put(3, 0, kKept, 1);
  Inventory().QuantityCell = 0;
  Inventory().WarehouseSelRef.Set(kKept, 3, 4);
  Confirm(7, u"1");
  const auto sent = OfType(173);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 4) << "the store cell";
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 1) << "the first free cell of pocket 3";
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 3);
  EXPECT_TRUE(inventory.GetRadioButton(kInventoryPocket3Tab)->checked);
  EXPECT_FALSE(inventory.GetRadioButton(kInventoryPocket1Tab)->checked);
  EXPECT_EQ(grid->scrollBar.position, 0) << "the pocket is shown from its top row";
}

// The store's grid as the player presses it: a held bag stack dropped on a cell, a right click
// on a stored stack. Each opens the count box, whose OK then moves the typed count.
class StoreCountBoxTest : public NumberEntryItemMovesTest {
 protected:
  // Unlike the base tests, these do not go through Confirm: the press on the grid has to open the
  // box, set its answer and record the cells, so opener and step are tested together.
  void SetUp() override {
    NumberEntryItemMovesTest::SetUp();
    CGUIDialog& store = GetStorageDialogs().StorageDialog;
    store.SetVisible(1);
    store.Refresh();
    grid_ = static_cast<CGUIInvenListBox*>(store.GetControl(kStorageGrid, kGuiInvenListBox));
    CheckStoreTab(kStorageFirstTab);
    state_->Pockets().warehouseUnlock.fill(1);
  }
  // Cells lie five to a row at a pitch of 37 pixels, and the extra 10 lands inside the cell. Cell
  // 6 is column 1, row 1, so the press falls at left + 47, top + 47; cell 3 is column 3, row 0, at
  // left + 121, top + 10.
  void PressStore(int32_t cell, uint32_t message) {
    ASSERT_NE(grid_, nullptr);
    const int32_t x = grid_->itemArea.left + (cell % 5) * 37 + 10;
    const int32_t y = grid_->itemArea.top + (cell / 5) * 37 + 10;
    ActiveDialog = &GetStorageDialogs().StorageDialog;
    grid_->HandleMouse(message, x, y, 0, MakeLParam(x, y));
  }
  // OK on the box as the opener left it, with the typed text.
  void TypeAndConfirm(const std::u16string& text) {
    CGUIIMEEditBox* edit = Entry().GetIMEEditBox(kCountBoxEntry);
    edit->buffer.Clear();
    edit->buffer.text = text;
    Click(Entry().GetButton(kCountBoxOkButton));
  }
  CGUIInvenListBox* grid_ = nullptr;
};

TEST_F(StoreCountBoxTest, AStackDroppedOnTheStoreGoesInByTheCountTyped) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  HeldItemRef.Set(kDroppable, 3, 2);
  PressStore(6, WM_LBUTTONDOWN);
  ASSERT_TRUE(Entry().visible) << "the count box asks how many";
  TypeAndConfirm(u"4");
  const auto sent = OfType(172);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 3);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 2);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 0) << "the checked tab";
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 6) << "the cell it was dropped on";
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 4u);
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(StoreCountBoxTest, AStoredStackTakenByARightClickComesOutByTheCountTyped) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ItemData& stored = state_->Pockets().warehouse[3];
  stored.itemId = kDroppable;
  // The count matters here, since the box is expected to open with the whole stack, 20, already
  // filled in.
  SetItemStackCount(stored, 20);
  Put(3, 0, kKept, 1);
  PressStore(3, WM_RBUTTONDOWN);
  ASSERT_TRUE(Entry().visible) << "the count box asks how many";
  EXPECT_EQ(Entry().GetIMEEditBox(kCountBoxEntry)->buffer.text, u"20");
  // Enter confirms: the store is still the dialog that took the last mouse message.
  TypeAndConfirm(u"5");
  const auto sent = OfType(173);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 0) << "the checked tab";
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 3) << "the store cell";
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 1) << "the first free cell of pocket 3";
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 3);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 5u);
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(+Inventory().WarehouseSelRef.itemId, -1);
}

TEST_F(NumberEntryItemMovesTest, TheParcelCountFillsTheParcelSlotWithinItsBounds) {
  CGUISlot* slot = SlotDialog(feature_, kParcelServiceDialogId, kParcelSendCell);
  // 0 is below one piece, while 11 and 1001 are more than the 10 in the cell. Each refusal also
  // drops the held item, hence the new reference on every pass.
  for (const std::u16string text : {u"0", u"11", u"1001"}) {
    HeldItemRef.Set(kDroppable, 3, 2);
    Confirm(11, text);
    EXPECT_EQ(slot->ContentId, -1);
    EXPECT_EQ(+HeldItemRef.itemId, -1);
  }
  HeldItemRef.Set(kDroppable, 3, 2);
  // The whole stack is allowed, so the upper bound includes the count in the cell.
  Confirm(11, u"10");
  EXPECT_EQ(GetNumberEntryState().ParcelItemCount, 10);
  // Besides the item id, the slot keeps the pocket and cell the item came from, so it refers back
  // to the bag.
  EXPECT_EQ((std::tuple{slot->ContentId, slot->SourceList, slot->SourceIndex}),
            (std::tuple{kDroppable, 3, 2}));
  EXPECT_FALSE(Entry().visible);
}

TEST_F(NumberEntryItemMovesTest, TheAuctionCountFillsTheListingSlotForATradableItem) {
  CGUISlot* slot = SlotDialog(feature_, kAuctionSellDialogId, kAuctionSellCell);
  HeldItemRef.Set(kDroppable, 3, 2);
  Confirm(14, u"11");
  // A count that is too high is reported in a message box here, whereas the untradable item below
  // gives a notice line.
  EXPECT_EQ(BoxTexts().back(), u"T1074231");
  EXPECT_EQ(slot->ContentId, -1);

  // All 5 of 5 pieces are asked for, so the count is valid and the refusal can only be due to the
  // item.
  Put(3, 4, kKept, 5);
  HeldItemRef.Set(kKept, 3, 4);
  Confirm(14, u"5");
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074315");
  EXPECT_EQ(slot->ContentId, -1);

  HeldItemRef.Set(kDroppable, 3, 2);
  Confirm(14, u"6");
  // The accepted count is kept in the auction state, apart from the slot, which shows just the
  // item.
  EXPECT_EQ(GetAuctionState().AuctionItemCount, 6);
  EXPECT_EQ(slot->ContentId, kDroppable);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

}  // namespace
}  // namespace vaelmoor
