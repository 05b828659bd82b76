// The receiving windows as the bag asks them: which window is in charge, which mode rules, and
// which items the bag must ignore.
#include "ui/inventory/item_receiving_windows.h"
#include "gui/shop_window_ids.h"

#include "gui/captions_window_ids.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/item_use_service.h"

#include <gtest/gtest.h>

#include "gui/caption_entry_list.h"
#include "gui/gui_test_support.h"
#include "ui/dialogs/item_processing_dialogs.h"

namespace vaelmoor::test {
namespace {

// Checks which open window answers for the bag and what that means for an item.
// FindReceivingWindow picks one window from the visible dialogs; IsItemUseAllowed and
// IsItemUseRefused then follow its rule, or that of the active mode when the captions dialog is in
// charge. The mode list is global and is rebuilt with inactive entries before each case.
class ItemReceivingWindowsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    CaptionEntryList.clear();
    // The order matters: 500001 stands behind 500030, and the case with two active modes depends
    // on that. The second value is the active flag, so each mode starts switched off.
    for (uint32_t id : {500030u, 500001u, 500002u, 500016u, 500003u})
      CaptionEntryList.push_back({id, 0, 255});
  }
  void TearDown() override {
    CaptionEntryList.clear();
    GuiTest::TearDown();
  }
  // Leaves the other modes as they are, so two can be active at once. An id that is not in the
  // list changes nothing.
  void Activate(uint32_t mode) {
    for (CaptionEntry& e : CaptionEntryList)
      if (e.id == mode) e.active = 1;
  }
  CGUIDialog& Open(uint32_t id) { return Dialog(id, 0, 0, 100, 100); }
};

TEST_F(ItemReceivingWindowsTest, NoReceivingWindowTakesOrBlocksNothing) {
  EXPECT_EQ(FindReceivingWindow(), ReceivingWindow::kNone);
  EXPECT_FALSE(IsItemUseAllowed(8010001, 0, 1));
  EXPECT_FALSE(IsItemUseRefused(8010001, 0, 1));
}

TEST_F(ItemReceivingWindowsTest, TheLaterActiveModeRulesAndBlocksTheBag) {
  Open(kCaptionsDialogId);
  Activate(500030);
  Activate(500001);
  // Activate leaves no trace of the order of its calls, so the place in the list decides: 500001
  // comes after 500030.
  EXPECT_EQ(GetActiveListEntryId(), 500001u);
  EXPECT_EQ(FindReceivingWindow(), ReceivingWindow::kItemRegister);
  // A mode without an acceptance rule takes nothing, so the bag ignores every item.
  EXPECT_FALSE(IsItemUseAllowed(8010001, 0, 1));
  EXPECT_TRUE(IsItemUseRefused(8010001, 0, 1));
  EXPECT_FALSE(IsItemUseRefused(8010001, 0, 0)) << "pocket outside 1-5";
  EXPECT_FALSE(IsItemUseRefused(8010001, 0, 6));
}

TEST_F(ItemReceivingWindowsTest, ModesThatBlockNothingLeaveEveryItemUsable) {
  Open(kCaptionsDialogId);
  Activate(500016);
  EXPECT_FALSE(IsItemUseAllowed(8010001, 0, 1)) << "tinted";
  EXPECT_FALSE(IsItemUseRefused(8010001, 0, 1)) << "still picked up";
}

TEST_F(ItemReceivingWindowsTest, RegisterDialogWithoutAnActiveModeTakesAndBlocksNothing) {
  Open(kCaptionsDialogId);
  EXPECT_FALSE(IsItemUseAllowed(8010001, 0, 1));
  EXPECT_FALSE(IsItemUseRefused(8010001, 0, 1));
}

TEST_F(ItemReceivingWindowsTest, OtherReceivingDialogsInTheirOrder) {
  struct Case {
    uint32_t dialog;
    ReceivingWindow window;
    bool blocksPocket1;
    bool blocksPocket0;
  };
  // The combination dialog blocks pocket 1 but not pocket 0, the storage dialog blocks neither,
  // and the other three block both.
  for (const Case& c : {Case{kTorvaMixtureDialogId, ReceivingWindow::kCombination, true, false},
                        Case{kLookChangeDialogId, ReceivingWindow::kDialog70928, true, true},
                        Case{kStorageDialogId, ReceivingWindow::kDialog24000, false, false},
                        Case{kEquipRefineDialogId, ReceivingWindow::kRefine, true, true},
                        Case{kUpgradeItemDialogId, ReceivingWindow::kGrowth, true, true}}) {
    CGUIDialog& d = Open(c.dialog);
    EXPECT_EQ(FindReceivingWindow(), c.window) << c.dialog;
    EXPECT_EQ(IsItemUseRefused(8010001, 0, 1), c.blocksPocket1) << c.dialog;
    EXPECT_EQ(IsItemUseRefused(8010001, 0, 0), c.blocksPocket0) << c.dialog;
    // Hidden again before the next pass, or a dialog that ranks higher could answer for the one
    // under test.
    d.visible = 0;
  }
}

TEST_F(ItemReceivingWindowsTest, TheOpenCwAttWindowTakesItsDonationItemsAndBlocksNothing) {
  CGUIDialog& window = Open(71987);
  EXPECT_EQ(FindReceivingWindow(), ReceivingWindow::kCwAttDonation);
  struct Case {
    int32_t id;
    bool accepted;
  };
  // The samples sit on both edges: 8510011 and 8510101 are taken, their outer neighbours 8510010
  // and 8510102 are not.
  for (const Case& c : {Case{8510010, false}, Case{8510011, true}, Case{8510060, true},
                        Case{8510101, true}, Case{8510102, false}, Case{8010001, false}}) {
    EXPECT_EQ(IsItemUseAllowed(c.id, 0, 2), c.accepted) << c.id;
    EXPECT_FALSE(IsItemUseRefused(c.id, 0, 2)) << c.id;
  }
  Open(kUpgradeItemDialogId);
  EXPECT_EQ(FindReceivingWindow(), ReceivingWindow::kGrowth) << "the growth dialog comes first";
  FindDialog(kUpgradeItemDialogId)->visible = 0;
  window.visible = 0;
  EXPECT_EQ(FindReceivingWindow(), ReceivingWindow::kNone) << "a closed window takes nothing";
  EXPECT_FALSE(IsItemUseAllowed(8510011, 0, 2));
}

TEST_F(ItemReceivingWindowsTest, RegisterDialogComesFirstWhateverElseIsOpen) {
  Open(kEquipRefineDialogId);
  EXPECT_EQ(FindReceivingWindow(), ReceivingWindow::kRefine);
  Open(kCaptionsDialogId);
  Activate(500016);
  EXPECT_EQ(FindReceivingWindow(), ReceivingWindow::kItemRegister);
  // The refine dialog alone would block this item, so the answer shows that mode 500016 was asked
  // instead.
  EXPECT_FALSE(IsItemUseRefused(8010001, 0, 1)) << "the register dialog's mode decides";
}

}  // namespace
}  // namespace vaelmoor::test
