// The item windows of the event and notice stretch, built headless at 1024 x 768.
#include "ui/dialogs/item_processing_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/item_processing_ids.h"

namespace vaelmoor::test {
namespace {

// The base SetUp has to run before Build. Each test gets a build of its own, so one may alter a
// window, as the cash storage test does.
class ItemProcessingDialogsTest : public GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
  }
  static ItemProcessingDialogs& I() { return GetItemProcessingDialogs(); }
  // Gives the position in the manager's list, or -1 for a window that was not registered.
  static int32_t IndexOf(const CGUIDialog* d) {
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      if (GUIManager.dialogList.GetAt(i) == d) return i;
    return -1;
  }
};

TEST_F(ItemProcessingDialogsTest, WindowsStandAtTheirPlacesInTheirStretch) {
  struct Row {
    const CGUIDialog* d;
    uint32_t id;
    int32_t x, y, caption;
  };
  const CGUIDialog& mix = I().HighMixResultDialog;
  // 512 and 384 are half the 1024 x 768 screen. The centred window's size comes from the build,
  // and halves round down: a width of 201 would give x = 512 - 100 = 412.
  const Row rows[] = {
      {&I().EnchantRepairDialog, kEnchantRepairDialogId, 250, 150, 20},
      {&I().NumberEntryDialog, kNpcNumberEntryDialogId, 250, 150, 20},
      {&I().TorvaMixtureDialog, kTorvaMixtureDialogId, 270, 150, 20},
      {&I().CashStorageDialog, kCashStorageDialogId, 0, 0, 25},
      {&mix, kHighMixResultDialogId, 512 - mix.width / 2, 384 - mix.height / 2, 20}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(r.d->id, r.id);
    EXPECT_EQ(r.d->x, r.x);
    EXPECT_EQ(r.d->y, r.y);
    EXPECT_EQ(r.d->captionHeight, r.caption);
    EXPECT_GE(IndexOf(r.d), 0);
  }
  EXPECT_EQ(I().NumberEntryDialog.controls.GetSize(), 0);
  EXPECT_EQ(mix.visible, 0);
  // The cash storage window comes between the two runs of the item service modes.
  EXPECT_LT(IndexOf(&I().TorvaMixtureDialog), IndexOf(&I().CashStorageDialog));
  // The size is asserted first because the next line indexes entry 58.
  ASSERT_EQ(CaptionEntryList.size(), 86u);
  EXPECT_EQ(CaptionEntryList[58].id, 500014u);
}

// Two buttons carry the same id, and GetControl returns the first match. The build order thus
// decides which one a lookup reaches, and code that wants the other has to walk the controls.
TEST_F(ItemProcessingDialogsTest, MixtureWindowSharesOneIdForCloseAndOutAndStartsOnTheFirstOption) {
  const CGUIDialog& d = I().TorvaMixtureDialog;
  const CGUIControl* close = d.GetControl(kTorvaMixtureOutButton, kGuiButton);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->x, d.width - 30) << "the lookup finds the close button first";
  int out_buttons = 0;
  for (int32_t i = 0; i < d.controls.GetSize(); ++i)
    if (d.controls.GetAt(i)->id == kTorvaMixtureOutButton) ++out_buttons;
  EXPECT_EQ(out_buttons, 2);
  // The cast is unchecked; asking for the matching type code is what makes it valid.
  const auto* first =
      static_cast<const CGUICheckBox*>(d.GetControl(kTorvaMixtureMode0Check, kGuiCheckBox));
  const auto* second =
      static_cast<const CGUICheckBox*>(d.GetControl(kTorvaMixtureMode1Check, kGuiCheckBox));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first->checked, 0);
  EXPECT_EQ(second->checked, 0);
  for (uint32_t id : {kTorvaMixtureFirstCell, kTorvaMixtureAdditiveCell, kTorvaMixtureSecondCell,
                      kTorvaMixtureResultCell})
    EXPECT_NE(d.GetControl(id, kGuiSlot), nullptr) << id;
}

TEST_F(ItemProcessingDialogsTest, CashStorageGridsShareAPlaceAndOnlyTheGiftTabIsLoose) {
  CGUIDialog& d = I().CashStorageDialog;
  const CGUIControl* close = d.GetControl(1, kGuiButton);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->x, d.width - 33);
  EXPECT_EQ(close->y, 9);
  const auto* storage =
      static_cast<const CGUIInvenListBox*>(d.GetControl(kCashStorageList, kGuiInvenListBox));
  const auto* gifts =
      static_cast<const CGUIInvenListBox*>(d.GetControl(kCashStorageGiftList, kGuiInvenListBox));
  ASSERT_NE(storage, nullptr);
  ASSERT_NE(gifts, nullptr);
  EXPECT_EQ(storage->x, gifts->x);
  EXPECT_EQ(storage->y, gifts->y);
  EXPECT_EQ(storage->width, 206);
  EXPECT_EQ(storage->scrollBarWidth, 16);
  EXPECT_EQ(gifts->scrollBarWidth, 0);
  EXPECT_EQ(gifts->cellWidth, 40);
  // RemoveNonFixedControls changes the window, so it comes after the checks on the lists. One
  // control fewer, with the gift tab gone and the storage tab still there, proves that the gift
  // tab was the sole loose one.
  const int32_t before = d.controls.GetSize();
  d.RemoveNonFixedControls();
  EXPECT_EQ(d.controls.GetSize(), before - 1);
  EXPECT_EQ(d.GetControl(kCashStorageGiftTab, kGuiRadioButton), nullptr);
  EXPECT_NE(d.GetControl(kCashStorageTab, kGuiRadioButton), nullptr);
}

TEST_F(ItemProcessingDialogsTest, MixResultCellsAreLooseThirtySevenPixelSquares) {
  const CGUIDialog& d = I().HighMixResultDialog;
  const uint32_t order[] = {kHighMixResultRow0Left, kHighMixResultRow0Right,
                            kHighMixResultRow1Left, kHighMixResultRow1Right,
                            kHighMixResultRow2Left, kHighMixResultRow2Right,
                            kHighMixResultRow3Left, kHighMixResultRow3Right};
  // Starting at -1 lets index 0 pass. Strictly rising indexes mean the cells were added row by
  // row, left before right; gaps between them are allowed.
  int32_t last_index = -1;
  for (uint32_t id : order) {
    const CGUIControl* c = d.GetControl(id, kGuiStatic);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->width, 37) << id;
    EXPECT_EQ(c->height, 37) << id;
    // Not fixed, so RemoveNonFixedControls would take these cells away.
    EXPECT_EQ(c->fixed, 0) << id;
    EXPECT_GT(c->index, last_index) << id;
    last_index = c->index;
  }
  EXPECT_EQ(d.GetControl(kHighMixResultRow3Left, kGuiStatic)->y, 108);
}

}  // namespace
}  // namespace vaelmoor::test
