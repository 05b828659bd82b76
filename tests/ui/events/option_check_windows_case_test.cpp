// The item option check windows 70200 and 70210.
#include "ui/events/option_check_windows_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash_shop_case_fixture.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_minor_controls.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/events/item_slot_requests.h"

namespace vaelmoor {
namespace {

// A dialog in the manager's list for the lifetime of the holder.
struct ListedSlotWindow {
  // The manager's list receives the address of the `dialog` member, so the holder has to stay
  // where it was built for as long as it is listed. The buttons carry only their ids, which is
  // enough for a test that clicks them directly.
  ListedSlotWindow(uint32_t dialogId, uint32_t slotId, std::initializer_list<uint32_t> buttons) {
    dialog.id = dialogId;
    dialog.AddSlot(slotId, 0, 0, 0, 34, 34, 1, nullptr);
    for (uint32_t b : buttons) dialog.AddButton(b, 0, 0, nullptr, 0, 0, nullptr);
    dialog.SetVisible(1);
    GUIManager.dialogList.Add(&dialog);
  }
  ~ListedSlotWindow() {
    // Walking down from the last entry keeps the remaining indexes valid after a `Remove`. The
    // match is by address and not by id, so another dialog with the same id stays listed.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &dialog) GUIManager.dialogList.Remove(i);
  }
  CGUIDialog dialog;
};

// Adds nothing to the cash shop fixture except a suite name of its own.
class OptionCheckWindowsCaseTest : public test::CashShopCaseTest {};

// Each row fills one item, points the slot at it and clicks OK. The outcome is either one question
// of kind 70209 or the plain notice.
TEST_F(OptionCheckWindowsCaseTest, TheOptionCheckAsksOnlyAboutAnItemWithOptionsOrAHeadValue) {
  ListedSlotWindow window(kEnchantInitDialogId, kEnchantInitSlot, {kEnchantInitOkButton});
  // The slot content below names this item as pocket 2, index 4: pocket numbers in a slot count
  // from 1, while the array counts from 0.
  ItemData& item = state_->Pockets().pockets[1][4];
  const struct {
    const char* what;
    int8_t head;
    int8_t tenFirst;
    int8_t twentyFirst;
    uint8_t flag;
    bool asks;
  } kRows[] = {
      {"nothing set", 0, 0, 0, 0, false},
      {"ten-byte run positive", 0, 2, 0, 0, true},
      {"twenty-byte run ignored without its flag", 0, 0, 5, 0, false},
      {"twenty-byte run with its flag", 0, 0, 5, 1, true},
      {"negative twenty-byte run, head value 1", 1, 0, -9, 1, true},
      {"negative run, head value 0", 0, 0, -9, 1, false},
  };
  // The last two rows differ only in the head value. A negative run does not count even with its
  // flag set, so the head value 1 is what brings the question.
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.what);
    // Messages and notices are emptied for each row, because the checks count what this row alone
    // produced.
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    // A fresh item wipes the bytes of the row before, such as the 2 left in the ten-byte run.
    item = ItemData{};
    item.itemId = kCloak;
    item.HeadValue = row.head;
    item.HeadValues[0] = row.tenFirst;
    item.OptionBytes[0] = row.twentyFirst;
    // The last of the twenty option bytes works as the run's flag: a first byte of 5 asks with the
    // flag at 1 and does not with 0.
    item.OptionBytes[19] = row.flag;
    window.dialog.GetSlot(kEnchantInitSlot)->SetContent(kCloak, 2, 4);
    Click(window.dialog.GetButton(kEnchantInitOkButton));
    if (row.asks) {
      ASSERT_EQ(RecentSystemMessages().size(), 1u);
      EXPECT_EQ(RecentSystemMessages()[0].kind, 70209);
      EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1080068));
    } else {
      EXPECT_TRUE(RecentSystemMessages().empty());
      EXPECT_EQ(NewestNotice(),
                std::make_tuple(std::u16string(StringText(1073101)), 255, 50, 50, 2000));
    }
  }
}

// An empty slot gives the notice, while pocket 3 gives neither notice nor question.
TEST_F(OptionCheckWindowsCaseTest, AnEmptySlotOrAnotherPocketIsNotAskedAbout) {
  ListedSlotWindow window(kEnchantInitDialogId, kEnchantInitSlot, {kEnchantInitOkButton});
  Click(window.dialog.GetButton(kEnchantInitOkButton));
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1073101));
  MainNoticeLines = CNoticeLines{};
  // The head value is set so that the silence comes from the pocket number and not from an item
  // without any value. Index 2 here is pocket 3 in the slot.
  state_->Pockets().pockets[2][0].HeadValue = 5;
  window.dialog.GetSlot(kEnchantInitSlot)->SetContent(kCloak, 3, 0);
  Click(window.dialog.GetButton(kEnchantInitOkButton));
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(MainNoticeLines.count, 0);
  // A slot index outside the pocket is not read.
  window.dialog.GetSlot(kEnchantInitSlot)->SetContent(kCloak, 1, 500);
  Click(window.dialog.GetButton(kEnchantInitOkButton));
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(OptionCheckWindowsCaseTest, ClearEmptiesItsWindowsSlotAndHidesIt) {
  // Both windows go through the same steps, each with its own dialog, slot and clear button.
  for (const auto& [dialog, slot, clear] :
       {std::tuple{kEnchantInitDialogId, kEnchantInitSlot, kEnchantInitCancelButton},
        std::tuple{kEnchantInit2DialogId, kEnchantInit2Slot, kEnchantInit2CancelButton}}) {
    SCOPED_TRACE(clear);
    ListedSlotWindow window(dialog, slot, {clear});
    window.dialog.GetSlot(slot)->SetContent(kCloak, 1, 2);
    Click(window.dialog.GetButton(clear));
    // An emptied slot holds -1 as its content and as its source list, not 0.
    EXPECT_EQ(window.dialog.GetSlot(slot)->ContentId, -1);
    EXPECT_EQ(window.dialog.GetSlot(slot)->SourceList, -1);
    EXPECT_EQ(window.dialog.visible, 0);
  }
}

// The limit is exclusive: a word of 101 asks and 100 gives the notice. A word of 500 in pocket 2
// gives neither, so the pocket is decided apart from the value.
TEST_F(OptionCheckWindowsCaseTest, TheSecondWindowsCheckAsksOnlyAboutAPocketOneItemAbove100) {
  ListedSlotWindow window(kEnchantInit2DialogId, kEnchantInit2Slot, {kEnchantInit2OkButton});
  ItemData& item = state_->Pockets().pockets[0][3];
  item.itemId = kCloak;
  const struct {
    int32_t pocket;
    int32_t word;
    bool asks;
    bool notice;
  } kRows[] = {{1, 101, true, false}, {1, 100, false, true}, {2, 500, false, false}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message() << row.pocket << " " << row.word);
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    item.OptionWords[2] = row.word;
    // `item` refers to the entry in pocket 1, and this copies it to the same index of pocket 2.
    // The third row therefore points at an item with a large enough word, and only its pocket
    // speaks against it.
    state_->Pockets().pockets[1][3] = item;
    window.dialog.GetSlot(kEnchantInit2Slot)->SetContent(kCloak, row.pocket, 3);
    Click(window.dialog.GetButton(kEnchantInit2OkButton));
    EXPECT_EQ(RecentSystemMessages().size(), row.asks ? 1u : 0u);
    if (row.asks) {
      EXPECT_EQ(RecentSystemMessages()[0].kind, 70218);
    }
    EXPECT_EQ(MainNoticeLines.count, row.notice ? 1 : 0);
  }
  window.dialog.GetSlot(kEnchantInit2Slot)->SetContent(-1, -1, -1);
  Click(window.dialog.GetButton(kEnchantInit2OkButton));
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1073101)) << "an empty slot";
}

// The first click runs with the flag clear and ends in a message box. The later clicks run with
// both flags set and each send one request.
TEST_F(OptionCheckWindowsCaseTest, TheConfirmedRequestsGoOnlyWhileTheirWindowsFlagIsSet) {
  CGUIDialog& service = CaptionsDialog();
  service.AddSlot(kCaptionsCell1, 0, 0, 0, 34, 34, 1, nullptr);
  // Pocket 1 and index 6 come back at offsets 12 and 16 of both requests.
  service.GetSlot(kCaptionsCell1)->SetContent(kCloak, 1, 6);
  ListedSlotWindow box(kSystemMessageDialogId, 1, {70205});
  Click(box.dialog.GetButton(70205));
  EXPECT_EQ(box.dialog.visible, 0) << "the question goes before the request";
  EXPECT_EQ(BoxTexts().back(), StringText(1010188)) << "the window's flag is clear";

  ItemSlotRequestState& s = GetItemSlotRequestState();
  // The two targets differ, so a request that took the other window's target would show in the
  // last checks.
  s.CaptionSlotFlagA = 1;
  s.InventoryTargetA = 44;
  s.CaptionSlotFlagB = 1;
  s.InventoryTargetB = 55;
  for (uint32_t yes : {70205u, 70215u}) {
    box.dialog.AddButton(yes, 0, 0, nullptr, 0, 0, nullptr);
    // Answering hides the box, so it is shown again before each click.
    box.dialog.SetVisible(1);
    Click(box.dialog.GetButton(yes));
  }
  // This is the first read of the sent messages, so a count of two for three clicks also shows
  // that the first click sent nothing.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 329);
  EXPECT_EQ(Type(sent[1]), 734);
  for (const auto& m : sent) {
    // Three 32-bit values fill bytes 12 to 23: the pocket, the index and the target.
    ASSERT_EQ(m.size(), 24u);
    EXPECT_EQ(I32(m, 12), 1);
    EXPECT_EQ(I32(m, 16), 6);
  }
  EXPECT_EQ(I32(sent[0], 20), 44);
  EXPECT_EQ(I32(sent[1], 20), 55);
  // The captions dialog is not owned by this test, so the slot added above is taken off again.
  service.RemoveAllControls();
}

}  // namespace
}  // namespace vaelmoor
