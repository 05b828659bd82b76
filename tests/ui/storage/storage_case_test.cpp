// The storage's tabs, the bag's and the storage's sort, the expansion question and the money
// buttons.
#include "ui/storage/storage_case.h"

#include <gtest/gtest.h>

#include <functional>

#include "gui/item_drag_state.h"
#include "platform/wide_text.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/my_stage_routes_data.h"

#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/item_processing_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/parcel_service_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/inventory_window_case.h"
#include "ui/storage/storage_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the buttons of the storage, inventory and money dialogs and checks what follows: a
// packet, a notice, a system message or a change in the dialog. Sent hands over the packets since
// its last call, so each check sees new ones alone. A successful sort starts a wait kept in the
// stage, and a test that sorts again must first set it to 0. BoxReply supplies the answer to a
// question box without the box having to be opened.
class StorageCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildStorageDialog();
    BuildInventoryDialog();
    BuildMoneyInOutDialog();
    Storage().SetVisible(1);
    // The page tabs the storage gets each time it is shown.
    for (uint32_t k = 1; k < 4; ++k)
      Storage().AddRadioButton(kStorageFirstTab + k, 6, 8 + 33 * static_cast<int32_t>(k), 28,
                               nullptr, 0, 0, 0, nullptr);
  }
  static CGUIDialog& Storage() { return GetStorageDialogs().StorageDialog; }
  static CGUIControl* Lock() { return Storage().GetButton(kStorageLockButton); }
  test::StringTableFixture strings_{
      {1016012, 1016064, 1017005, 1016059, 1016068, 1071016, 1010117, 1022026, 1050933},
      {{1017002, "Open 100%% more room?"}}};
};

TEST_F(StorageCaseTest, TheFirstTabHidesTheExpansionButtonAndTheOthersShowIt) {
  // Another tab comes first so that the button is seen to go from shown to hidden.
  Click(Storage().GetRadioButton(kStorageFirstTab + 2));
  EXPECT_TRUE(Lock()->visible);
  Click(Storage().GetRadioButton(kStorageFirstTab));
  EXPECT_FALSE(Lock()->visible);
}

TEST_F(StorageCaseTest, ASecondSortWithinTheCooldownSendsNothing) {
  MyStage stage;
  g_pMyStage = &stage;
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The checks are set directly, without a click, so the first tab is cleared by hand before the
  // third is checked.
  Storage().GetRadioButton(kStorageFirstTab)->SetChecked(0, 1, 0);
  Storage().GetRadioButton(kStorageFirstTab + 2)->SetChecked(1, 1, 0);
  Click(Storage().GetButton(kStorageLineUpButton));
  Click(Storage().GetButton(kStorageLineUpButton));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 697);
  // Bytes 12 to 15 name the container to sort: 8 for the storage's third tab here, 1 for the
  // inventory's first bag below.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 8u);
  // A reference into the stage, so writing to it stands in for the frames that would count the
  // wait down.
  int32_t& wait = stage.InvenPanelData().InventoryButtonCooldown;
  EXPECT_EQ(wait, kSortCooldownTicks);
  // The stage's frames run the wait out.
  wait = 1;
  Click(Storage().GetButton(kStorageLineUpButton));
  EXPECT_TRUE(Sent().empty());
  wait = 0;
  Click(GetInventoryDialogs().InventoryDialog.GetButton(kInventoryLineUpButton));
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u) << "the inventory's first bag";
}

// The sort goes without a send serial, and the last-item mark of the sorted pocket is dropped
// (another pocket's stays).
TEST_F(StorageCaseTest, TheSortGoesUnnumberedAndDropsTheSortedPocketsMark) {
  MyStage stage;
  g_pMyStage = &stage;
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.GetRadioButton(kInventoryPocket3Tab)->SetChecked(1, 1, 0);
  ItemCursorState& mark = g_pMyInfoState->Display().displayState.itemCursorState;
  mark.mode = 1;
  mark.itemId = 8800001;
  // Differs from the pocket being sorted, 3, so the first sort must leave this mark alone.
  mark.pocketTab = 2;
  mark.slot = 7;
  Click(inventory.GetButton(kInventoryLineUpButton));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 697);
  // The global serial has already started, so the 0 in the packet means that no serial was given,
  // not that counting had yet to begin.
  EXPECT_NE(SendSerial.load(), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "no send serial";
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(mark.pocketTab, 2) << "pocket 2's mark stays";

  mark.pocketTab = 3;
  // Without this the second sort would fall into the wait started by the first and send nothing.
  stage.InvenPanelData().InventoryButtonCooldown = 0;
  Click(inventory.GetButton(kInventoryLineUpButton));
  ASSERT_EQ(Sent().size(), 1u);
  // A dropped mark has its pocket, slot and item all set to -1.
  EXPECT_EQ(mark.pocketTab, -1);
  EXPECT_EQ(mark.slot, -1);
  EXPECT_EQ(mark.itemId, -1);
  g_pMyStage = nullptr;
}

// The sort is refused, in this order, while a window that works on the bag is shown, while the
// bag is blocked, on the sealed stages, while the mixture window is shown and while an item is on
// the pointer; a refusal leaves the wait unstarted.
TEST_F(StorageCaseTest, TheSortIsRefusedWhileTheBagIsBusy) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::StringTableFixture texts({1016008, 1020007, 1074394, 1074395, 1074233});
  // `shared` is listed after the mixture window under its id: either one shown refuses.
  CGUIDialog parcel, mixture, shared;
  parcel.id = kParcelServiceDialogId;
  mixture.id = kTorvaMixtureDialogId;
  shared.id = kTorvaMixtureDialogId;
  GUIManager.dialogList.Add(&parcel);
  GUIManager.dialogList.Add(&mixture);
  GUIManager.dialogList.Add(&shared);
  CGUIButton* sort = GetInventoryDialogs().InventoryDialog.GetButton(kInventoryLineUpButton);
  struct Case {
    const char* what;
    // Switches one obstacle on or off. Each row switches its own off again, so the next row meets
    // just one reason to refuse.
    std::function<void(bool)> set;
    const char16_t* notice;
  };
  const Case cases[] = {
      {"the parcel window", [&](bool on) { parcel.visible = on ? 1 : 0; }, u"T1016008"},
      {"the bag's block", [&](bool on) { g_pMyInfoState->Pockets().moveBlock = on ? 1 : 0; },
       u"T1020007"},
      {"the mixture window", [&](bool on) { mixture.visible = on ? 1 : 0; }, u"T1074395"},
      {"a second window with the mixture's id", [&](bool on) { shared.visible = on ? 1 : 0; },
       u"T1074395"},
      {"an item on the pointer", [&](bool on) { HeldItemRef.itemId = on ? 8800001 : 0; },
       u"T1074233"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(true);
    Click(sort);
    EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(c.notice), 255, 255, 255, 1000));
    EXPECT_TRUE(Sent().empty());
    c.set(false);
  }
  // The first refusal in the order wins.
  parcel.visible = 1;
  // Two obstacles at once: the window's notice has to appear, not the one for the item on the
  // pointer.
  HeldItemRef.itemId = 8800001;
  Click(sort);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1016008");
  parcel.visible = 0;
  HeldItemRef.itemId = 0;
  // Runs from the end because removing an entry shifts those after it. The three dialogs are
  // locals, so they must leave the global list before the test returns.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (const CGUIDialog* d = GUIManager.dialogList.GetAt(i);
        d == &parcel || d == &mixture || d == &shared)
      GUIManager.dialogList.Remove(i);
  Click(sort);
  EXPECT_EQ(Sent().size(), 1u) << "no refusal started the wait";
}

TEST_F(StorageCaseTest, TheExpansionQuestionGoesThroughTheFormatter) {
  // The click reaches the button directly, so it is the handler that has to check the tab and ask
  // nothing on the first one.
  Click(Lock());
  EXPECT_TRUE(RecentSystemMessages().empty()) << "nothing on the first tab";
  Storage().GetRadioButton(kStorageFirstTab)->SetChecked(0, 1, 0);
  Storage().GetRadioButton(kStorageFirstTab + 1)->SetChecked(1, 1, 0);
  Click(Lock());
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"Open 100% more room?");
  EXPECT_EQ(RecentSystemMessages()[0].kind, 24018);
}

TEST_F(StorageCaseTest, TheMoneyButtonsOpenTheMoneyDialogInTheirModeAndCancelClosesIt) {
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
  // Text left over from earlier use, there to show that opening the dialog empties the entry.
  money.GetIMEEditBox(kMoneyInOutEntry)->buffer.text = u"55";
  Click(Storage().GetButton(kStorageMoneyOutButton));
  EXPECT_TRUE(money.visible);
  // The dialog's mode lives in userValue1 of both the OK and the All button: 9 takes money out, 8
  // puts it in.
  EXPECT_EQ(money.GetButton(kMoneyInOutOkButton)->userValue1, 9);
  EXPECT_EQ(money.GetButton(kMoneyInOutAllButton)->userValue1, 9);
  EXPECT_EQ(std::u16string(money.GetStatic(kMoneyInOutPrompt)->text), u"T1016064");
  EXPECT_EQ(money.GetIMEEditBox(kMoneyInOutEntry)->buffer.text, u"");
  // Pressed while the dialog is still open: the mode changes from 9 to 8 without closing it first.
  Click(Storage().GetButton(kStorageMoneyInButton));
  EXPECT_EQ(money.GetButton(kMoneyInOutOkButton)->userValue1, 8);
  Click(money.GetButton(kMoneyInOutCancelButton));
  EXPECT_FALSE(money.visible);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(StorageCaseTest, AllEntersThePurseOrTheStoredMoneyByTheDialogsMode) {
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
  state_->Pockets().money = 1234;
  // Larger than 32 bits can hold, so a narrowed amount would show up as a different text.
  state_->Pockets().storedMoney = 987654321012;
  for (const auto& [open, text] : {std::pair{kStorageMoneyInButton, u"1234"},
                                   std::pair{kStorageMoneyOutButton, u"987654321012"}}) {
    Click(Storage().GetButton(open));
    Click(money.GetButton(kMoneyInOutAllButton));
    EXPECT_EQ(money.GetIMEEditBox(kMoneyInOutEntry)->buffer.text, std::u16string(text)) << open;
  }
}

TEST_F(StorageCaseTest, TheMoneyMoveStaysBelowTheCeilingAndWithinItsSource) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
  state_->Pockets().money = 5000;
  // Leaves 5000 up to the ceiling of 100000000000. Adding 4999 gives 99999999999 and passes;
  // adding 5000 reaches the ceiling and is refused.
  state_->Pockets().storedMoney = 99999995000;
  struct Row {
    uint32_t open;
    std::u16string typed;
    uint16_t type;  // 0: refused
    std::u16string notice;
  };
  const Row rows[] = {
      {kStorageMoneyInButton, u"4999", 174, u""},
      {kStorageMoneyInButton, u"5000", 0, u"T1016059"},  // the storage would reach the ceiling
      {kStorageMoneyInButton, u"5001", 0, u"T1071016"},  // more than the purse holds
      {kStorageMoneyOutButton, u"4000", 175, u""},
      {kStorageMoneyOutButton, u"", 175, u""}};
  for (const Row& r : rows) {
    // Cleared so that a notice from the row before cannot pass for this row's.
    MainNoticeLines = CNoticeLines{};
    Click(Storage().GetButton(r.open));
    CGUIIMEEditBox* edit = money.GetIMEEditBox(kMoneyInOutEntry);
    edit->buffer.SetText(r.typed.c_str(), static_cast<int32_t>(r.typed.size()));
    // Puts an item on the pointer so that the check after the click can show that OK takes it off
    // again, also when the move is refused.
    HeldItemRef.Set(8800001, 1, 2);
    Click(money.GetButton(kMoneyInOutOkButton));
    // Sending does not change the balances on this side, so each row starts from the same 5000 and
    // 99999995000.
    const auto sent = Sent();
    EXPECT_EQ(money.visible, 0) << "the dialog closes in every case";
    // The unary plus passes the value itself, so the macro does not bind a reference to the field.
    EXPECT_EQ(+HeldItemRef.itemId, -1);
    if (r.type == 0) {
      EXPECT_TRUE(sent.empty()) << Utf16ToUtf8(r.typed);
      EXPECT_EQ(std::get<0>(NewestNotice()), r.notice);
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << Utf16ToUtf8(r.typed);
    EXPECT_EQ(Type(sent[0]), r.type);
    EXPECT_EQ(sent[0].size(), 20u);
    const int64_t amount = r.typed.empty() ? 0 : std::stoll(Utf16ToUtf8(r.typed));
    // The amount is a 64-bit number at byte 12, low half first. The amounts here are small, so the
    // high half is 0.
    EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(amount));
    EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
  }
}

TEST_F(StorageCaseTest, TheExpansionAnswerSendsTheItemsCellAndTheCheckedTab) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  state_->loaded = 1;
  // Without the item: its name in the refusal, nothing sent.
  Storage().GetRadioButton(kStorageFirstTab + 1)->SetChecked(1, 1, 0);
  // Answers the expansion question, whose own kind is 24018, one below this number.
  Click(BoxReply(24019));
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(RecentSystemMessages().size(), 1u);

  state_->Pockets().pockets[3][3].itemId = 8950304;
  Click(BoxReply(24019));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 795);
  // The item's cell within its pocket, followed at byte 16 by the index of the checked tab.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 3u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 1u);

  // No tab checked: nothing at all.
  Storage().GetRadioButton(kStorageFirstTab + 1)->SetCheck(0);
  Click(BoxReply(24019));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
