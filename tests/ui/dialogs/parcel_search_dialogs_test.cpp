// The parcel service with its delete confirmation, the NPC search, the stat-lowering, choice,
// follow and notice forms, and the shout panels, as the game dialogs' build makes them.
#include "ui/dialogs/parcel_search_dialogs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/parcel_search_ids.h"
#include "gui/parcel_service_ids.h"
#include "gui/system_message.h"

namespace vaelmoor {
namespace {

// Checks the dialogs that the build leaves in the shared ParcelSearchDialogs object, reached
// through D(): their ids, registration, backgrounds, control layout and starting state. Each test
// calls Build() and then reads the finished dialogs. Sprite frames that a test wants to choose
// itself must be in the global table before that call, because window sizes are taken from them
// during the build. Some expected positions come from another window's size, so those tests read
// that window or its picture file too.
class ParcelSearchDialogsTest : public test::GameDialogBuildTest {
 protected:
  static ParcelSearchDialogs& D() { return GetParcelSearchDialogs(); }
  // Compares addresses, so a different dialog registered under the same id does not count.
  static bool Registered(const CGUIDialog& d) {
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      if (GUIManager.dialogList.GetAt(i) == &d) return true;
    return false;
  }
  // False stands for a missing control as well as a hidden one; true proves that the control
  // exists and is visible.
  static bool Shown(CGUIDialog& d, uint32_t id, uint32_t type) {
    const CGUIControl* c = d.GetControl(id, type);
    return c != nullptr && c->visible != 0;
  }
};

TEST_F(ParcelSearchDialogsTest, TheBuildMakesAndRegistersEveryDialogWithFixedControls) {
  Build();
  // The expected ids are written out beside the dialogs, so two dialogs that had exchanged ids,
  // such as the two shout item panels, would be noticed.
  const std::vector<std::pair<CGUIDialog*, uint32_t>> dialogs = {
      {&D().ParcelServiceDialog, kParcelServiceDialogId},
      {&D().ParcelDeleteConfirmDialog, kParcelDeleteConfirmDialogId},
      {&D().NpcSearchDialog, kNpcSearchDialogId},
      {&D().AllStateDownDialog, kAllStateDownDialogId},
      {&D().Event2Dialog, kEvent2DialogId},
      {&D().FollowingDialog, kFollowingDialogId},
      {&D().NoticeDialog, kNoticeEntryDialogId},
      {&D().SanginShoutDialog, kSanginShoutDialogId},
      {&D().ShoutItemSlotDialog, kShoutItemSlotDialogId},
      {&D().ShoutItemSlotDialog2, kShoutItemSlotSecondDialogId},
      {&D().ChoiceDialog, kChoiceDialogId}};
  for (const auto& [d, id] : dialogs) {
    EXPECT_EQ(d->id, id);
    EXPECT_TRUE(Registered(*d)) << id;
    EXPECT_NE(d->sprite, nullptr) << id << " has its background";
    // The control list may hold null entries, which are passed over. A dialog without controls,
    // like the shout item panels, goes through with no check here.
    for (int32_t i = 0; i < d->controls.GetSize(); ++i) {
      const CGUIControl* c = d->controls.GetAt(i);
      if (c != nullptr) {
        EXPECT_EQ(c->fixed, 1) << id << " control " << c->id;
      }
    }
  }
  // The totals catch a control that was added or lost, which the loop above cannot see.
  EXPECT_EQ(D().ParcelServiceDialog.controls.GetSize(), 32);
  EXPECT_EQ(D().NpcSearchDialog.controls.GetSize(), 5);
  EXPECT_EQ(D().AllStateDownDialog.controls.GetSize(), 12);
}

// The entries' wrapped-line spacing (the notice entry wraps, so its lines would overdraw at 0)
// and the two lists' extra row pixels, which also decide how many rows a page holds.
TEST_F(ParcelSearchDialogsTest, EntriesSpaceTheirLinesAndListsAddTheirRowPixels) {
  Build();
  struct Entry {
    CGUIDialog* d;
    uint32_t id;
    int8_t lineHeight;
  };
  // The recipient's entry is the only one here with 16; the others use 15. The stat form is
  // sampled at its first and fourth entries.
  const Entry entries[] = {{&D().ParcelServiceDialog, kParcelSenderEdit, 15},
                           {&D().ParcelServiceDialog, kParcelRecipientEdit, 16},
                           {&D().NpcSearchDialog, kNpcSearchNameEdit, 15},
                           {&D().AllStateDownDialog, kAllStateDownFirstStatEntry, 15},
                           {&D().AllStateDownDialog, kAllStateDownFirstStatEntry + 3, 15},
                           {&D().FollowingDialog, kFollowingNameEdit, 15},
                           {&D().NoticeDialog, kNoticeEntryText, 15}};
  for (const Entry& e : entries) {
    const CGUIIMEEditBox* box = e.d->GetIMEEditBox(e.id);
    ASSERT_NE(box, nullptr) << e.id;
    EXPECT_EQ(box->lineSpacing, e.lineHeight) << e.id;
    EXPECT_TRUE(box->buffer.text.empty()) << e.id;
  }
  EXPECT_EQ(D().NoticeDialog.GetIMEEditBox(kNoticeEntryText)->multiLine, 1);
  EXPECT_EQ(D().ParcelServiceDialog.GetIMEEditBox(kParcelRecipientEdit)->multiLine, 0);
  EXPECT_EQ(D().NpcSearchDialog.GetListControl(kNpcSearchResultList)->textOffsetY, 4);
  EXPECT_EQ(D().ChoiceDialog.GetListControl(kChoiceList)->textOffsetY, 2);
}

TEST_F(ParcelSearchDialogsTest, TheDeleteConfirmationDrawsFrame3AtTheSizeOfFrame1) {
  const int32_t slot = GuiSpriteSlot(u"Dialog_Message.spr");
  // A negative slot would turn into a huge index in the size_t casts below, so the test ends here
  // if the name is unknown.
  ASSERT_GE(slot, 0);
  GiveTo(GlobalSpriteTable()[static_cast<size_t>(slot)], {0, 0}, 0);
  // Four different sizes, so the result shows which frame was used: the window must measure 230 by
  // 96 like frame 1, although it draws frame 3, which is 300 by 300.
  auto made = test::FramesOfSize({{200, 100}, {230, 96}, {10, 10}, {300, 300}});
  jSprite& box = GlobalSpriteTable()[static_cast<size_t>(slot)];
  // The frames are moved and their count copied apart from them; both must change together, or the
  // count would not match the frames held.
  box.frames = std::move(made->frames);
  box.frameCount = made->frameCount;
  Build();
  const CGUIDialog& d = D().ParcelDeleteConfirmDialog;
  EXPECT_EQ(d.frameIndex, 3);
  EXPECT_EQ(d.width, 230);
  EXPECT_EQ(d.height, 96);
  // A fixed place: centring a width of 230 on a screen 1024 wide would give 397.
  EXPECT_EQ(d.x, 350);
  EXPECT_EQ(d.y, 300);
  EXPECT_EQ(d.captionHeight, 20);
}

TEST_F(ParcelSearchDialogsTest, TheParcelDialogStartsOnItsSendTab) {
  Build();
  CGUIDialog& d = D().ParcelServiceDialog;
  EXPECT_TRUE(d.GetRadioButton(kParcelSendTab)->checked);
  EXPECT_FALSE(d.GetRadioButton(kParcelReceiveTab)->checked);
  EXPECT_FALSE(d.GetCheckBox(kParcelSendCheck)->checked);
  EXPECT_FALSE(Shown(d, kParcelPetCell, kGuiSlot));
  EXPECT_FALSE(Shown(d, kParcelPetText, kGuiStatic));
  EXPECT_FALSE(Shown(d, kParcelPetCombo, kGuiComboBox));
  EXPECT_TRUE(Shown(d, kParcelRecipientEdit, kGuiIMEEditBox));
  // The twelve received-parcel slots in two rows of six, made row by row (the control order).
  EXPECT_EQ(d.GetSlot(kParcelFirstReceivedCell + 5)->x, 56 + 38 * 5);
  EXPECT_EQ(d.GetSlot(kParcelSecondRowCell)->y, 179);
  // Indexes are compared relative to the first cell, so controls made before the cells do not
  // matter. For k = 2 the upper cell must be at firstIndex + 2, the lower one at firstIndex + 8,
  // and the lower one's x is 56 + 76 = 132.
  const int32_t firstIndex = d.GetSlot(kParcelFirstReceivedCell)->index;
  for (uint32_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(d.GetSlot(kParcelFirstReceivedCell + k)->index, firstIndex + static_cast<int32_t>(k));
    EXPECT_EQ(d.GetSlot(kParcelSecondRowCell + k)->index, firstIndex + 6 + static_cast<int32_t>(k));
    EXPECT_EQ(d.GetSlot(kParcelSecondRowCell + k)->x, 56 + 38 * static_cast<int32_t>(k));
  }
  EXPECT_EQ(d.captionHeight, 20);
  EXPECT_EQ(d.GetButton(kParcelCloseButton)->x, GuiFileWidth(u"dialog_ParcelService.spr") - 30);
}

TEST_F(ParcelSearchDialogsTest, TheEventChoiceClosesByTheFirstEventWindowsWidth) {
  Build();
  CGUIDialog& d = D().Event2Dialog;
  // The two pictures must differ in width, or the next check could not tell which of them placed
  // the close button.
  ASSERT_NE(GuiFileWidth(u"Dialog_Event.spr"), GuiFileWidth(u"Dialog_Event2.spr"));
  EXPECT_EQ(d.GetButton(kEvent2CloseButton)->x, GuiFileWidth(u"Dialog_Event.spr") - 30);
  const CGUIListControl* rows = d.GetListControl(kEvent2ChoiceList);
  ASSERT_NE(rows, nullptr);
  // The row count is settled first because the checks after it fetch rows 0 and 1 and read through
  // the result.
  ASSERT_EQ(rows->GetRowCount(), 2);
  EXPECT_EQ(rows->GetRow(0)->selectedFlag, 1);
  EXPECT_EQ(rows->GetRow(1)->selectedFlag, 0);
  EXPECT_TRUE(d.GetRadioButton(kEvent2FirstRadio)->checked);
  const CGUIListControl* choice = D().ChoiceDialog.GetListControl(kChoiceList);
  ASSERT_NE(choice, nullptr);
  ASSERT_EQ(choice->GetRowCount(), 2);
  // Unlike the event window above, this dialog starts with its first radio button checked but no
  // matching row selected.
  EXPECT_EQ(choice->GetRow(0)->selectedFlag, 0) << "no choice row starts selected";
  EXPECT_TRUE(D().ChoiceDialog.GetRadioButton(kChoiceFirstRadio)->checked);
  EXPECT_FALSE(D().ChoiceDialog.GetRadioButton(kChoiceSecondRadio)->checked);
}

TEST_F(ParcelSearchDialogsTest, TheShoutWindowIsPlacedByTheMessageBoxAndThePanelsStayEmpty) {
  Build();
  const CGUIDialog& shout = D().SanginShoutDialog;
  // The message box's width decides the place, not the shout window's own. Each half is cut off
  // separately: a box 301 wide gives 512 - 150 = 362, while (1024 - 301) / 2 would give 361.
  EXPECT_EQ(shout.x, GetScreenWidth() / 2 - SystemMessageDialog.width / 2);
  EXPECT_EQ(shout.y, GetScreenHeight() / 2 - SystemMessageDialog.height / 2);
  for (const CGUIDialog* panel : {&D().ShoutItemSlotDialog, &D().ShoutItemSlotDialog2}) {
    EXPECT_EQ(panel->controls.GetSize(), 0);
    EXPECT_EQ(panel->x, 0);
    EXPECT_EQ(panel->y, 0);
    // The rectangle must still equal a default one, so nothing gave the panels an area during the
    // build.
    EXPECT_EQ(panel->rect, Rect{});
  }
}

TEST_F(ParcelSearchDialogsTest, TheStatFormSitsAtAThirdOfTheScreenHeight) {
  Build();
  const CGUIDialog& d = D().AllStateDownDialog;
  EXPECT_EQ(d.y, GetScreenHeight() / 3);
  EXPECT_EQ(d.x, GetScreenWidth() / 2 - d.width / 2);
  // The fourth entry: rows are 22 pixels apart from y 140, which puts it at 206.
  EXPECT_EQ(d.GetControl(kAllStateDownFirstStatEntry + 3, kGuiIMEEditBox)->y, 140 + 22 * 3);
}

}  // namespace
}  // namespace vaelmoor
