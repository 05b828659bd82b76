// The character window's stat and title buttons, the inventory's bag tabs and its two answers.
#include "ui/events/character_window_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/auction_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "gui/title_nickname_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_stats.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/events/inventory_window_case.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks buttons and tabs of the character window and the inventory, then checks what was sent,
// asked or changed. The fixture builds the shared inventory dialog, marks the player's state as
// loaded and keeps a bare dialog under the character window's id, which gets its buttons as a test
// needs them. Tests that expect traffic call ConnectField first and then read Sent(), which hands
// over just what went out since it was last read. The message fields checked here start at byte
// 12.
class CharacterWindowCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildInventoryDialog();
    state_->loaded = 1;
    window_.id = kCharacterDialogId;
    window_.visible = 1;
  }
  void TearDown() override {
    window_.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  // Looks the button up before adding it, so repeated clicks in one test reach the same control.
  // AddButton fills b when the lookup found nothing.
  CGUIButton* Button(uint32_t id) {
    CGUIButton* b = window_.GetButton(id);
    if (b == nullptr) window_.AddButton(id, 10, 10, nullptr, 0, 1, &b);
    return b;
  }
  // Puts an answer button into the shared message box and shows the box, as though its question
  // had just been asked. A test can then check that the answer hides it.
  static CGUIButton* Reply(uint32_t id) {
    CGUIButton* b = nullptr;
    SystemMessageDialog.AddButton(id, 10, 10, nullptr, 0, 0, &b);
    SystemMessageDialog.SetVisible(1);
    return b;
  }

  CGUIDialog window_;
  // The text of a listed id is T followed by the number, such as T1022085, so a test can tell from
  // the text which id was used.
  test::StringTableFixture strings_{{1022061, 1022081, 1022085, 1074233}};
};

TEST_F(CharacterWindowCaseTest, APlusButtonSpendsAPointOnlyWhileThereIsOne) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Click(Button(kCharacterFirstStatUpButton + 2));
  EXPECT_TRUE(Sent().empty());
  state_->Stats().statPoints = 1;
  Click(Button(kCharacterFirstStatUpButton + 2));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 95);
  EXPECT_EQ(sent[0].size(), 16u);
  // The button was the third one, at offset 2, and goes out as 3: stats are numbered from one in
  // the message.
  EXPECT_EQ(sent[0][12], 3);
}

TEST_F(CharacterWindowCaseTest, TheTenPointButtonSaysWhetherTenAreLeft) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // Ten points give flag 0 and nine give flag 1, so the flag marks a shortfall and the request
  // goes out in both cases. Only zero points, below, keep it back.
  for (const auto& [points, flag] : std::vector<std::pair<uint16_t, uint8_t>>{{10, 0}, {9, 1}}) {
    state_->Stats().statPoints = points;
    Click(Button(kCharacterFirstStatUp10Button + 2));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), 1848);
    EXPECT_EQ(sent[0][12], 3);
    EXPECT_EQ(sent[0][13], flag) << points;
  }
  state_->Stats().statPoints = 0;
  Click(Button(kCharacterFirstStatUp10Button));
  EXPECT_TRUE(Sent().empty()) << "no point left: nothing is asked";
}

TEST_F(CharacterWindowCaseTest, TheAutomaticDistributionAsksInTheClassesWordsAndItsAnswerSends) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  state_->Stats().statPoints = 3;
  Click(Button(kCharacterAutoButton));
  EXPECT_TRUE(RecentSystemMessages().empty()) << "fewer than four points";
  state_->Stats().statPoints = 4;
  // The question's kind stays the same while its text follows the job. Job 12 still asks, with an
  // empty text.
  for (const auto& [job, text] : std::vector<std::pair<uint8_t, std::u16string>>{
           {0, u"T1022085"}, {5, u"T1022081"}, {8, u"T1022061"}, {12, u""}}) {
    // Emptying the record before each click makes the size of one prove that this very click
    // asked.
    ClearRecentSystemMessages();
    state_->Character().job1 = job;
    Click(Button(kCharacterAutoButton));
    ASSERT_EQ(RecentSystemMessages().size(), 1u) << int{job};
    EXPECT_EQ(RecentSystemMessages()[0].text, text);
    EXPECT_EQ(RecentSystemMessages()[0].kind, 10115);
  }
  Click(Reply(10116));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][12], 6);
  EXPECT_FALSE(SystemMessageDialog.visible);
}

TEST_F(CharacterWindowCaseTest, TheTitleButtonTogglesTheTitleWindow) {
  CGUIDialog title;
  title.id = kTitleNickNameDialogId;
  // The button reaches the title window through the manager's list, so the local dialog has to be
  // listed. It is taken out again at the end, before it goes out of scope and leaves a dangling
  // pointer.
  GUIManager.dialogList.Add(&title);
  Click(Button(kCharacterTitleButton));
  EXPECT_TRUE(title.visible);
  EXPECT_TRUE(title.focus);
  Click(Button(kCharacterTitleButton));
  EXPECT_FALSE(title.visible);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(CharacterWindowCaseTest, ABagTabChecksItsRadio) {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  Click(inventory.GetRadioButton(kInventoryPocket4Tab));
  EXPECT_TRUE(inventory.GetRadioButton(kInventoryPocket4Tab)->checked);
  EXPECT_FALSE(inventory.GetRadioButton(kInventoryPocket1Tab)->checked);
}

// A tab shows its pocket from the top, scrolling over the base rows, the pocket's extension rows
// and one more while it can grow; the auction's sell window repeats the tabs and follows while
// it is shown.
TEST_F(CharacterWindowCaseTest, ABagTabScrollsOverItsPocketsRowsInBothWindows) {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  auto* grid =
      static_cast<CGUIInvenListBox*>(inventory.GetControl(kInventoryGrid, kGuiInvenListBox));
  ASSERT_NE(grid, nullptr);
  CGUIDialog sell;
  sell.id = kAuctionSellDialogId;
  CGUIRadioButton* sellTab = nullptr;
  // The sell window's tab and grid carry the same ids as the inventory's, which lets one click be
  // repeated there.
  ASSERT_TRUE(sell.AddRadioButton(kInventoryPocket2Tab, 5, 0, 0, nullptr, 0, 1, 0, &sellTab));
  CGUIInvenListBox* sellGrid = nullptr;
  ASSERT_TRUE(sell.AddInvenListBox(kInventoryGrid, 0, 0, 37, 37, 6, 4, &sellGrid));
  sell.SetVisible(1);
  GUIManager.dialogList.Add(&sell);
  for (CGUIInvenListBox* list : {grid, sellGrid}) {
    // Pockets count from zero here: index 1 is the second pocket with two extension rows, index 2
    // the third with eight.
    list->SetPocketExtension(1, 2);
    list->SetPocketExtension(2, 8);
  }
  // Range and position start at values the second pocket would not give, so the checks below show
  // that the click replaced both.
  grid->scrollBar.SetTrackRange(0, 12);
  grid->scrollBar.SetPosition(5);

  Click(inventory.GetRadioButton(kInventoryPocket2Tab));
  EXPECT_EQ(grid->scrollBar.position, 0);
  EXPECT_EQ(grid->scrollBar.end, 4 + 2 + 1);
  EXPECT_EQ(sellGrid->scrollBar.end, 4 + 2 + 1);
  EXPECT_TRUE(sellTab->checked);
  // The scroll asks for ten rows but stops where the last four rows fill the view: 7 - 4 = 3.
  grid->scrollBar.Scroll(10);
  EXPECT_EQ(grid->scrollBar.position, 3) << "the two extension rows and the one to come";

  // From here the two grids must differ: the inventory goes to 4 + 8 = 12 while the hidden window
  // stays at the second pocket's 7.
  sell.SetVisible(0);
  Click(inventory.GetRadioButton(kInventoryPocket3Tab));
  EXPECT_EQ(grid->scrollBar.end, 4 + 8) << "a full pocket has no row to come";
  EXPECT_EQ(sellGrid->scrollBar.end, 4 + 2 + 1) << "a hidden sell window keeps its bag";
  // The list holds a pointer to a local dialog, so it has to go before the test returns.
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&sell));
}

TEST_F(CharacterWindowCaseTest, TheInventorysAnswersSendTheCountedItemAndTheBagTab) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  NumberEntryState& s = GetNumberEntryState();
  // Pocket and slot are sent as they stand, in bytes 12 and 13. After the answer both go back to
  // -1, which means that no item is waiting.
  s.UseCountPocket = 3;
  s.UseCountSlot = 9;
  Click(Reply(11038));
  // The second answer reads whichever bag tab is checked at that moment. The second pocket goes
  // out as index 1, unlike the item's pocket above, which is sent unchanged.
  GetInventoryDialogs().InventoryDialog.GetRadioButton(kInventoryPocket2Tab)->SetChecked(1, 1, 0);
  Click(Reply(11050));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 572);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 9);
  EXPECT_EQ((std::pair{s.UseCountPocket, s.UseCountSlot}), (std::pair{-1, -1}));
  EXPECT_EQ(Type(sent[1]), 640);
  EXPECT_EQ(sent[1][12], 1);
}

TEST_F(CharacterWindowCaseTest, TheItemAddButtonAsksForTheCheckedBagOncePerWait) {
  MyStage stage;
  g_pMyStage = &stage;
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  // With an item held, the click brings a notice instead of a request. Sent() is not read until
  // all three clicks are done, so its single message covers this one too.
  HeldItemRef.Set(8010001, 1, 0);
  Click(inventory.GetButton(kInventoryItemAddButton));
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074233");
  HeldItemRef.Clear();
  inventory.GetRadioButton(kInventoryPocket3Tab)->SetChecked(1, 1, 0);
  Click(inventory.GetButton(kInventoryItemAddButton));
  Click(inventory.GetButton(kInventoryItemAddButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u) << "the second waits";
  EXPECT_EQ(Type(sent[0]), 870);
  // The checked third pocket goes as the zero-based index 2, in a 32-bit little-endian field.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  EXPECT_EQ(stage.InvenPanelData().InventoryButtonCooldown, kSortCooldownTicks);
}

TEST_F(CharacterWindowCaseTest, TheSideStripPagesThroughItsActiveEntriesWithinItsPages) {
  UiState& ui = GetUiState();
  // Six active entries make two pages, four on the first and two on the second. Frames run from 20
  // to 25, so a frame number tells which entry is on show.
  for (size_t i = 0; i < 6; ++i) {
    auto& bytes = ConvenientFunctionSlots[i].bytes;
    bytes[4] = static_cast<uint8_t>(10 + i);   // the entry's control id
    bytes[8] = 1;                              // active
    bytes[10] = static_cast<uint8_t>(i);       // its index in the state table
    bytes[11] = static_cast<uint8_t>(20 + i);  // its frame
  }
  // Only the fifth entry (the second page's first) has a state.
  ui.ConvenientFunctionPositionMap[4] = 3;
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  // Lists the frames of the visible entry controls in id order. Hidden or absent controls are
  // skipped, so a half-filled page gives a shorter list.
  const auto shown = [&] {
    std::vector<uint32_t> frames;
    for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry;
         ++id) {
      const CGUIControl* entry = inventory.GetControl(id, kGuiStatic);
      if (entry != nullptr && entry->visible) frames.push_back(entry->frameIndex);
    }
    return frames;
  };
  FillConvenientFunctionPage(true);
  ASSERT_EQ(ui.ConvenientFunctionPageCount, 2);
  // The first press turns the page and the second must leave it there: paging stops at either end
  // and does not wrap round.
  for (int press = 0; press < 2; ++press) {
    Click(inventory.GetButton(kInventoryConvenienceRightButton));
    EXPECT_EQ(ui.ConvenientFunctionPageIndex, 1);
    EXPECT_EQ(shown(), (std::vector<uint32_t>{24, 25}));
    // Enabled flags are indexed by place on the page, not by entry. The fifth entry is first on
    // page two, so its state shows up at index 0.
    EXPECT_EQ(ui.ConvenientFunctionEnabled[0], 1) << "the page's states follow its entries";
    EXPECT_EQ(ui.ConvenientFunctionEnabled[1], 0);
  }
  for (int press = 0; press < 2; ++press) {
    Click(inventory.GetButton(kInventoryConvenienceLeftButton));
    EXPECT_EQ(ui.ConvenientFunctionPageIndex, 0);
    EXPECT_EQ(shown(), (std::vector<uint32_t>{20, 21, 22, 23}));
    EXPECT_EQ(ui.ConvenientFunctionEnabled[0], 0);
  }
}

}  // namespace
}  // namespace vaelmoor
