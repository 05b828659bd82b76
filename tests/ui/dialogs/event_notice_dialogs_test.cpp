// The event and notice windows, built headless with the game dialogs at 1024 x 768.
#include "ui/dialogs/event_notice_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "gui/dialog_relayout.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/gui_event_callback.h"
#include "ui/events/gui_event_table.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {
namespace {

// Builds the event and notice windows with the user interface installed, then checks their places,
// flags and the cancel buttons of the two choice windows. SetUp does the build, so the tests start
// from finished windows and do not call Build() themselves. The two choice windows share one id
// and one position, which is why they are told apart by address and by the ids of their buttons.
// The click tests send an event to a window and then look its controls up again to see what is
// left.
class EventNoticeDialogsTest : public GameDialogBuildTest {
 protected:
  // The event table is emptied before InstallUi(), so handlers left by an earlier test cannot mix
  // with the new ones. The base SetUp comes first and Build() last.
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    GetGuiEventTable().Clear();
    InstallUi();
    Build();
  }
  // The table is shared by the whole process, so it is emptied again before the base class takes
  // down its part.
  void TearDown() override {
    GetGuiEventTable().Clear();
    GameDialogBuildTest::TearDown();
  }
  static EventNoticeDialogs& N() { return GetEventNoticeDialogs(); }
  // Measures frame 0 of the named picture, so expected positions follow the artwork.
  static int32_t H(const char16_t* file) { return GuiFrameHeight(GuiSprite(file), 0); }
};

TEST_F(EventNoticeDialogsTest, WindowsStandAtTheirPlaces) {
  struct Row {
    CGUIDialog* d;
    uint32_t id;
    int32_t x, y;
  };
  // Both choice windows are listed with the same id and place. The video capture window stands
  // below two stacked pictures, so its y is the sum of their heights.
  const Row rows[] = {
      {&N().EventChoiceDialog, kEventChoiceDialogId, 350, 100},
      {&N().EventChoiceSecondDialog, kEventChoiceDialogId, 350, 100},
      {&N().NameEditDialog, kNameEditDialogId, 150, 90},
      {&N().OrbrinEventDialog, kOrbrinEventDialogId, 0, 0},
      {&N().HelperDialog, kHelperDialogId, 0, 0},
      {&N().VideoCaptureInfoDialog, kVideoCaptureInfoDialogId, 0,
       H(u"Dialog_charinfo.spr") + H(u"Dialog_JQV_Zuv.spr")},
      {&N().YangyakHelpDialog, kYangyakHelpDialogId, 152, 164},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(r.d->id, r.id);
    EXPECT_EQ(r.d->x, r.x);
    EXPECT_EQ(r.d->y, r.y);
    bool registered = false;
    // The manager's list is searched by address, because a search by id could not tell the two
    // choice windows apart.
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      registered = registered || GUIManager.dialogList.GetAt(i) == r.d;
    EXPECT_TRUE(registered);
  }
  for (CGUIDialog* d : {&N().ChainEffectGuideDialog, &N().PremiumWindowDialog,
                        &N().ThirtyEventDialog, &N().AttendanceEventDialog}) {
    SCOPED_TRACE(d->id);
    EXPECT_EQ(d->x, 512 - d->width / 2);
    EXPECT_EQ(d->y, 384 - d->height / 2);
  }
  EXPECT_EQ(N().ChainEffectGuideDialog.visible, 0);
  EXPECT_EQ(N().ChainEffectGuideDialog.captionHeight, 0);
  EXPECT_EQ(N().ThirtyEventDialog.visible, 0);
  EXPECT_EQ(N().PremiumWindowDialog.captionHeight, 20);
  // Each relayout slot must point to its own choice window; swapped entries would go unnoticed if
  // ids were compared.
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutEvent24100Second], &N().EventChoiceDialog);
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutEvent24100Third], &N().EventChoiceSecondDialog);
}

TEST_F(EventNoticeDialogsTest, ButtonsAndLinesTakeTheirPlacesAndFlags) {
  const CGUIDialog& thirty = N().ThirtyEventDialog;
  const CGUIControl* close = thirty.GetControl(1, kGuiButton);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->x, thirty.width / 2 - 32);
  EXPECT_EQ(close->y, thirty.height - 36);
  const CGUIDialog& helper = N().HelperDialog;
  ASSERT_NE(helper.GetControl(kHelperCloseButton, kGuiButton), nullptr);
  EXPECT_EQ(helper.GetControl(kHelperCloseButton, kGuiButton)->x, helper.width - 20);
  // The guide's button and first line share 29522.
  const CGUIDialog& guide = N().ChainEffectGuideDialog;
  // The kind separates the two controls: the same id gives the button with kGuiButton and the text
  // line with kGuiStatic.
  ASSERT_NE(guide.GetControl(kChainEffectGuideOkButton, kGuiButton), nullptr);
  const CGUIControl* first_line = guide.GetControl(kChainEffectGuideLine1, kGuiStatic);
  ASSERT_NE(first_line, nullptr);
  EXPECT_EQ(first_line->y, 20);
  EXPECT_EQ(first_line->width, 330);
  // Both pairs of the window's buttons, those for the 800 layout and the others, start hidden.
  for (uint32_t id : {kOrbrinEventButton800, kOrbrinEventCloseButton800, kOrbrinEventButton,
                      kOrbrinEventCloseButton}) {
    const CGUIControl* b = N().OrbrinEventDialog.GetControl(id, kGuiButton);
    ASSERT_NE(b, nullptr) << id;
    EXPECT_EQ(b->visible, 0) << id;
  }
  EXPECT_EQ(N().OrbrinEventDialog.GetControl(kOrbrinEventCloseButton, kGuiButton)->x, 955);
  const CGUIDialog& names = N().NameEditDialog;
  for (uint32_t id : {kNameEditFirstEdit, kNameEditSecondEdit}) {
    const CGUIControl* e = names.GetControl(id, kGuiIMEEditBox);
    ASSERT_NE(e, nullptr) << id;
    EXPECT_EQ(e->x, 90);
    EXPECT_EQ(e->width, 85);
  }
  // A value of 0 means that the button does not survive the removal of the non-fixed controls.
  EXPECT_EQ(names.GetControl(kNameEditCheckButton, kGuiButton)->fixed, 0);
  EXPECT_EQ(N().PremiumWindowDialog.GetControl(kPremiumCloseButton, kGuiButton)->fixed, 0);
  EXPECT_EQ(N().YangyakHelpDialog.GetControl(1, kGuiButton)->x, N().YangyakHelpDialog.width - 30);
}

TEST_F(EventNoticeDialogsTest, CancelClosesItsOwnChoiceWindowAndDropsItsButtons) {
  struct Row {
    CGUIDialog* d;
    CGUIDialog* other;
    uint32_t ok, cancel, list;
  };
  const Row rows[] = {
      {&N().EventChoiceDialog, &N().EventChoiceSecondDialog, kEventChoiceOkButton,
       kEventChoiceCancelButton, kEventChoiceList},
      {&N().EventChoiceSecondDialog, &N().EventChoiceDialog, kEventChoiceSecondOkButton,
       kEventChoiceSecondCancelButton, kEventChoiceSecondList}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cancel);
    // Both windows are shown first: a hidden window ignores the click, and the other one must be
    // visible for the last check to prove anything. The second round shows the first window again,
    // although its buttons are already gone.
    r.d->SetVisible(1);
    r.other->SetVisible(1);
    CGUIControl* cancel = r.d->GetControl(r.cancel, kGuiButton);
    ASSERT_NE(cancel, nullptr);
    // The click drops the button that sent it, so the cancel pointer is not used after this call;
    // the checks look the control up by id.
    r.d->SendEvent(kGuiEventClicked, 0, cancel);
    EXPECT_EQ(r.d->visible, 0);
    EXPECT_EQ(r.d->GetControl(r.cancel, kGuiButton), nullptr);
    EXPECT_EQ(r.d->GetControl(r.ok, kGuiButton), nullptr);
    // The list and button 1 stay in the window, so cancelling takes away just the pair of choice
    // buttons.
    EXPECT_NE(r.d->GetControl(r.list, kGuiListControl), nullptr);
    EXPECT_NE(r.d->GetControl(1, kGuiButton), nullptr);
    EXPECT_EQ(r.other->visible, 1) << "the other 24100 stays";
  }
}

TEST_F(EventNoticeDialogsTest, CancelOfAHiddenChoiceWindowDoesNothing) {
  CGUIDialog& d = N().EventChoiceSecondDialog;
  // The window is hidden explicitly, so the test does not depend on the state the build leaves it
  // in.
  d.SetVisible(0);
  CGUIControl* cancel = d.GetControl(kEventChoiceSecondCancelButton, kGuiButton);
  ASSERT_NE(cancel, nullptr);
  d.SendEvent(kGuiEventClicked, 0, cancel);
  // Both buttons are still there, which shows that the handler stopped before the step that
  // removes them.
  EXPECT_NE(d.GetControl(kEventChoiceSecondCancelButton, kGuiButton), nullptr);
  EXPECT_NE(d.GetControl(kEventChoiceSecondOkButton, kGuiButton), nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
