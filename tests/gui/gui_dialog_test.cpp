/*
 * Drives dialogs from the creation of their controls to the removal. The factories append controls
 * to the dialog's array, lookups and hit tests read that array, and Refresh turns offsets and
 * sizes into the screen rectangles that mouse points are compared with, so a size change needs a
 * Refresh before a click can land. Focus, hover, drag and held item are globals shared between
 * dialogs, which is why some cases build two dialogs or put a global back. A click runs through
 * MsgProc into the dialog's callback, which here either records the event or removes controls
 * while the routing is still under way.
 */
#include "gui/gui_dialog.h"

#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"

#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/hud_bar_ids.h"
#include "gui/notice_lines.h"
#include "support/feature_window_port_fake.h"

namespace vaelmoor {
namespace {

using test::Events;
using test::GuiTest;
using test::MakeSprite;

class DialogTest : public GuiTest {};

TEST_F(DialogTest, FactoriesPlaceAndSizeControlsFromTheirSprite) {
  CGUIDialog& d = Dialog(100, 50, 60, 300, 200);
  jSprite image;
  MakeSprite(image, {{40, 20}, {40, 20}}, &calls_, &releases_);
  CGUIButton* b = nullptr;
  ASSERT_TRUE(d.AddButton(7, 10, 12, &image, 99, 1, &b));
  EXPECT_EQ(b->type, kGuiButton);
  EXPECT_EQ(b->id, 7u);
  EXPECT_EQ(b->value, 99u);
  EXPECT_EQ(b->visible, 1);
  EXPECT_EQ(b->fixed, 1);
  EXPECT_EQ(b->sprite, &image);
  EXPECT_EQ(b->rcScreen, (Rect{60, 72, 60, 72}));  // located before it was sized
  // The factory has given the button the 40 by 20 size of its frames, but the right and bottom
  // edges appear with this call: 50 + 10 + 40 = 100 and 60 + 12 + 20 = 92.
  d.Refresh();
  EXPECT_EQ(b->rcScreen, (Rect{60, 72, 100, 92}));

  jSprite empty;  // no frames: neither size nor sprite
  CGUIStatic* s = nullptr;
  ASSERT_TRUE(d.AddStatic(8, 0, 0, &empty, 0, 0, &s));
  EXPECT_EQ(s->sprite, nullptr);
  EXPECT_EQ(s->width, 0);
  // Indexes count from zero in the order of adding, across types: the button took 0.
  EXPECT_EQ(s->index, 1);
  EXPECT_EQ(s->textTop, 8);
  EXPECT_EQ(s->textBottom, 53);
  EXPECT_EQ(s->textColour, 0xFFFFFFFFu);
}

TEST_F(DialogTest, PopupButtonsTakeTheirRowFromTheBackgroundFrame) {
  // Each button asks for y 33. Frames 0 and 3 let that through, and the other six put their own
  // row in its place; x stays as asked in every case.
  const struct {
    int32_t frame;
    int32_t y;
  } cases[] = {{4, 100}, {7, 100}, {6, 407}, {8, 59}, {9, 369}, {10, 410}, {0, 33}, {3, 33}};
  for (const auto& c : cases) {
    CGUIDialog& popup = Dialog(kSystemMessageDialogId, 0, 0, 300, 200, false);
    // The frame has to be set before the button is added, because the row is settled during the
    // add and no Refresh follows.
    popup.frameIndex = c.frame;
    CGUIButton* b = nullptr;
    ASSERT_TRUE(popup.AddButton(1, 77, 33, nullptr, 0, 0, &b));
    EXPECT_EQ(b->y, c.y) << "frame " << c.frame;
    EXPECT_EQ(b->x, 77);
  }
  // Frame 8 moves a button to 59 on the popup, yet y stays 33 here: the rule depends on the dialog
  // id as well as on the frame.
  CGUIDialog& other = Dialog(31001, 0, 0, 300, 200, false);
  other.frameIndex = 8;
  CGUIButton* b = nullptr;
  ASSERT_TRUE(other.AddButton(1, 0, 33, nullptr, 0, 0, &b));
  EXPECT_EQ(b->y, 33);
}

TEST_F(DialogTest, LookupsReturnTheFirstMatchOfIdAndType) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  CGUIStatic *s1 = nullptr, *s2 = nullptr;
  CGUIButton* b = nullptr;
  // Three controls share id 5, so type and array order alone decide which of them a lookup
  // returns.
  d.AddButton(5, 0, 0, nullptr, 0, 1, &b);
  d.AddStatic(5, 0, 0, nullptr, 0, 1, &s1);
  d.AddStatic(5, 0, 0, nullptr, 0, 1, &s2);
  EXPECT_EQ(d.GetStatic(5), s1);
  EXPECT_EQ(d.GetButton(5), b);
  // Without a type the first control of the id wins, and the button was added before both statics.
  EXPECT_EQ(d.GetControlById(5), b);
  EXPECT_EQ(d.GetCheckBox(5), nullptr);
  EXPECT_EQ(d.GetControl(6, kGuiStatic), nullptr);
}

// The typed lookups keep the controls by type between calls: every change of the array and every
// id changed in place after a lookup must show in the next one.
TEST_F(DialogTest, TypedLookupsFollowControlsAddedRemovedMovedAndRenumbered) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  CGUIStatic *s1 = nullptr, *s2 = nullptr, *late = nullptr;
  CGUIButton* b = nullptr;
  d.AddStatic(5, 0, 0, nullptr, 0, 1, &s1);
  d.AddButton(5, 0, 0, nullptr, 0, 1, &b);
  d.AddStatic(5, 0, 0, nullptr, 0, 1, &s2);
  // This lookup has to come before the renumbering, so that the next ones run against whatever the
  // dialog kept from it.
  ASSERT_EQ(d.GetStatic(5), s1);

  s1->id = 9;  // renumbered in place: the next static of id 5 is the first now
  EXPECT_EQ(d.GetStatic(5), s2);
  EXPECT_EQ(d.GetStatic(9), s1);
  // The button now shares id 9 with s1, which stands before it in the array; the removal by id
  // further down relies on that order.
  b->id = 9;  // another type taking the id changes nothing for the statics
  EXPECT_EQ(d.GetStatic(9), s1);
  EXPECT_EQ(d.GetButton(9), b);
  EXPECT_EQ(d.GetButton(5), nullptr);

  d.AddStatic(7, 0, 0, nullptr, 0, 1, &late);
  EXPECT_EQ(d.GetStatic(7), late);
  s2->id = 7;  // an earlier static of the id wins over the later one
  EXPECT_EQ(d.GetStatic(7), s2);

  // The same controls in another order: the one now first in the array is found.
  d.controls.Remove(d.controls.IndexOf(late));
  // Only the array entry moves; the control itself lives on, so the same pointer can go back in at
  // the front, ahead of s2 with the same id 7.
  d.controls.Insert(0, late);
  EXPECT_EQ(d.GetStatic(7), late);

  // A type code past the toolkit's is still found, by a walk.
  CGUIStatic* odd = nullptr;
  d.AddStatic(11, 0, 0, nullptr, 0, 1, &odd);
  // The type changes in place after the factory added it as a static, so the static lookup has to
  // drop it as well.
  odd->type = 40;
  EXPECT_EQ(d.GetControl(11, 40), odd);
  EXPECT_EQ(d.GetStatic(11), nullptr);

  d.RemoveControl(9);  // removes the first control of id 9, the static
  EXPECT_EQ(d.GetStatic(9), nullptr);
  EXPECT_EQ(d.GetButton(9), b);
  d.RemoveAllControls();
  EXPECT_EQ(d.GetStatic(7), nullptr);
  EXPECT_EQ(d.GetButton(9), nullptr);
}

TEST_F(DialogTest, HitTestTakesTheLastVisibleControlAndNothingOnAHiddenDialog) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  CGUIStatic *under = nullptr, *over = nullptr;
  d.AddStatic(1, 10, 10, nullptr, 0, 1, &under);
  d.AddStatic(2, 10, 10, nullptr, 0, 1, &over);
  // Both statics cover 10 to 59 in each direction, so the result at a shared point depends on
  // order and visibility alone.
  under->SetSize(50, 50);
  over->SetSize(50, 50);
  d.Refresh();
  EXPECT_EQ(d.GetControlAtPoint(20, 20), over);
  over->visible = 0;  // an invisible control does not hide the one below
  EXPECT_EQ(d.GetControlAtPoint(20, 20), under);
  EXPECT_EQ(d.GetControlAtPoint(60, 20), nullptr);  // right edge is outside
  EXPECT_EQ(d.GetControlAtPoint(59, 59), under);
  // The controls keep their own visible flags here; the dialog's flag alone stops the search.
  d.visible = 0;
  EXPECT_EQ(d.GetControlAtPoint(20, 20), nullptr);
}

TEST_F(DialogTest, SizeChangesWaitForTheNextRectangleUpdate) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  CGUIStatic* s = nullptr;
  d.AddStatic(1, 10, 10, nullptr, 0, 1, &s);
  // Without a sprite the static started with no size, so its rectangle is the single corner (10,
  // 10, 10, 10) until it is rebuilt as 10 to 30.
  s->SetSize(20, 20);
  EXPECT_FALSE(s->ContainsPoint(15, 15));  // still the old (empty) rectangle
  // Updating the one control is enough; the dialog needs no Refresh for it.
  s->UpdateRects();
  EXPECT_TRUE(s->ContainsPoint(15, 15));
}

TEST_F(DialogTest, FocusMovesWithOutAndInAndIsHeldBackWhileThePopupShows) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  CGUIButton *a = nullptr, *b = nullptr;
  d.AddButton(1, 0, 0, nullptr, 0, 1, &a);
  d.AddButton(2, 0, 0, nullptr, 0, 1, &b);
  d.RequestFocus(a);
  EXPECT_EQ(GUIFocusControl, a);
  EXPECT_EQ(a->focus, 1);
  EXPECT_EQ(d.focus, 1);
  // Moving the focus clears the flag of the control that had it, so the two flags are not set
  // together.
  d.RequestFocus(b);
  EXPECT_EQ(a->focus, 0);
  EXPECT_EQ(b->focus, 1);

  // The popup is a global object, so its visible flag affects focus requests in any dialog and is
  // put back below.
  SystemMessageDialog.visible = 1;
  d.RequestFocus(a);
  EXPECT_EQ(GUIFocusControl, a);  // recorded as the focus control
  EXPECT_EQ(a->focus, 0);         // but its flag stays clear
  SystemMessageDialog.visible = 0;
  CGUIDialog::ClearFocus();
  EXPECT_EQ(GUIFocusControl, nullptr);
}

TEST_F(DialogTest, RemovingAControlTakesTheFocusExceptForTheBuffAndSlotRows) {
  struct Case {
    // The button with this id sits in a different dialog from the focused one. With focusKept
    // false, its removal clears the focus although it did not hold it. The pairs 32101 and 32110
    // test both ends of a kept range, and 32111 lies just past it.
    uint32_t removed;
    bool focusKept;
  } cases[] = {{500, false},
               {kBuffBarFirstCell, true},
               {kBuffBarLastCell, true},
               {18649, false},
               {32101, true},
               {32110, true},
               {32111, false},
               {kBuffBarDialogId, false}};
  for (const Case& c : cases) {
    CGUIDialog& owner = Dialog(100, 0, 0, 300, 200);
    CGUIDialog& other = Dialog(101, 0, 0, 300, 200);
    CGUIButton *focused = nullptr, *removed = nullptr;
    other.AddButton(1, 0, 0, nullptr, 0, 1, &focused);
    owner.AddButton(c.removed, 0, 0, nullptr, 0, 1, &removed);
    other.RequestFocus(focused);
    owner.RemoveControl(c.removed);
    EXPECT_EQ(owner.GetControlById(c.removed), nullptr);
    EXPECT_EQ(GUIFocusControl == focused, c.focusKept) << c.removed;
  }
}

TEST_F(DialogTest, RemovalClearsTheGlobalsThatNameTheControl) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  CGUIButton* b = nullptr;
  d.AddButton(18630, 0, 0, nullptr, 0, 1, &b);
  d.RequestFocus(b);
  // Set by hand, as no mouse message is sent here; the removal has to clear it too.
  GUIHoverControl = b;
  d.RemoveControl(18630);  // keeps the focus of others, but never a pointer to itself
  EXPECT_EQ(GUIFocusControl, nullptr);
  EXPECT_EQ(GUIHoverControl, nullptr);
}

TEST_F(DialogTest, RemoveNonFixedKeepsFixedAndExceptedControlsAndIndexesStay) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  CGUIButton *fixed = nullptr, *keep = nullptr, *gone = nullptr, *last = nullptr;
  d.AddButton(1, 0, 0, nullptr, 0, 1, &fixed);
  d.AddButton(2, 0, 0, nullptr, 0, 0, &gone);
  d.AddButton(3, 0, 0, nullptr, 0, 0, &keep);
  d.AddButton(4, 0, 0, nullptr, 0, 1, &last);
  d.RequestFocus(fixed);
  // The argument before the out pointer of AddButton is the fixed flag, so 2 and 3 are open to
  // removal. The excepted id saves 3, which leaves three of the four controls.
  d.RemoveNonFixedControlsExcept(3, 0, 0, 0, 0);
  EXPECT_EQ(d.controls.GetSize(), 3);
  EXPECT_EQ(d.GetControlById(2), nullptr);
  EXPECT_EQ(d.GetControlById(3), keep);
  EXPECT_EQ(GUIFocusControl, nullptr);  // a removal took the focus
  // The control now stands at position 2 of the array but keeps index 3, so an index must not be
  // used as an array position after a removal.
  EXPECT_EQ(last->index, 3);            // not renumbered

  CGUIDialog& onlyFixed = Dialog(102, 0, 0, 300, 200);
  CGUIButton* f = nullptr;
  onlyFixed.AddButton(1, 0, 0, nullptr, 0, 1, &f);
  onlyFixed.RequestFocus(f);
  // Nothing qualifies for removal, so the focus stays where it was, unlike in the first dialog.
  onlyFixed.RemoveNonFixedControls();
  EXPECT_EQ(GUIFocusControl, f);
}

// A Refresh without storage returns before it touches the rectangle: the first one leaves left at
// 0 although x is 40, and the last leaves it at 40 although x is 80.
TEST_F(DialogTest, RefreshNeedsControlStorage) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  d.x = 40;
  d.Refresh();  // never had a control
  EXPECT_EQ(d.rect.left, 0);
  CGUIButton* b = nullptr;
  d.AddButton(1, 0, 0, nullptr, 0, 1, &b);
  d.RemoveControl(1);  // storage stays after a one-by-one removal
  d.Refresh();
  EXPECT_EQ(d.rect.left, 40);
  d.x = 80;
  d.RemoveAllControls();  // storage freed
  d.Refresh();
  EXPECT_EQ(d.rect.left, 40);
}

TEST_F(DialogTest, ARefreshLeavesTheHoveredControlThatMovedOutFromUnderTheRestingPointer) {
  struct Case {
    // The slot's left edge is this value plus 10. At 95 it spans 105 to 134 and still holds 120;
    // at 300 it spans 310 to 339 and at -40 it spans -30 to -1, so the pointer is outside.
    int32_t newX;
    bool stays;
  };
  // The slot spans 110..139 on screen; the pointer rests at 120.
  const Case cases[] = {{100, true}, {95, true}, {300, false}, {-40, false}};
  for (const Case& c : cases) {
    CGUIDialog& d = Dialog(100, 100, 100, 300, 200);
    // An equipment slot: leaving it takes the cell under the mouse with it.
    CGUISlot* b = nullptr;
    ASSERT_TRUE(d.AddSlot(1, 10, 10, 0, 30, 20, 0, &b));
    d.Refresh();
    // The pointer is noted once and no mouse message follows the move, so the Refresh has to
    // notice by itself that the hover is over.
    NoteMousePosition(120, 115);
    b->OnMouseEnter();
    HoverItemPos = ItemPos{3, 4, kInventoryDialogId};
    d.SetLocation(c.newX, 100);
    d.Refresh();
    EXPECT_EQ(GUIHoverControl == b, c.stays) << c.newX;
    EXPECT_EQ(b->mouseOver, c.stays ? 1 : 0) << c.newX;
    EXPECT_EQ(HoverItemPos.kind, c.stays ? 3 : -1) << c.newX;
    // In the cases that stay, the global still names this slot, and the next case must not start
    // with it.
    GUIHoverControl = nullptr;
    d.RemoveAllControls();
  }
}

TEST_F(DialogTest, CenterOnScreenTruncatesHalves) {
  CGUIDialog& d = Dialog(100, 0, 0, 301, 201);
  d.CenterOnScreen(0, 0);
  // Halving drops the remainder: 301 / 2 is 150 and 201 / 2 is 100.
  EXPECT_EQ(d.x, 1024 / 2 - 150);
  EXPECT_EQ(d.y, 768 / 2 - 100);
  d.CenterOnScreen(5, -5);
  // The offsets are added after centring: 512 - 150 + 5 = 367 and 384 - 100 - 5 = 279, then 367 +
  // 301 = 668 and 279 + 201 = 480. The rectangle is current without a Refresh.
  EXPECT_EQ(d.rect, (Rect{367, 279, 668, 480}));
}

TEST_F(DialogTest, CheckedRadioButtonFromTheFactoryUnchecksItsGroup) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  CGUIRadioButton *a = nullptr, *b = nullptr, *other = nullptr;
  // The second argument is the group: a and b share 7, while other is alone in 8. The frame
  // follows the checked state, 1 when checked and 0 when not.
  d.AddRadioButton(1, 7, 0, 0, nullptr, 0, 1, 1, &a);
  d.AddRadioButton(3, 8, 0, 0, nullptr, 0, 1, 1, &other);
  EXPECT_EQ(a->frameIndex, 1u);
  d.AddRadioButton(2, 7, 0, 0, nullptr, 0, 1, 1, &b);
  EXPECT_EQ(a->checked, 0);
  EXPECT_EQ(a->frameIndex, 0u);
  EXPECT_EQ(b->checked, 1);
  EXPECT_EQ(other->checked, 1);   // another group
  EXPECT_TRUE(Events().empty());  // the factory raises nothing
}

TEST_F(DialogTest, SendEventNeedsCallbackAndControl) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  CGUIButton* b = nullptr;
  d.AddButton(9, 0, 0, nullptr, 0, 1, &b);
  // The callback is set here, so the missing control alone stops the event; the next call turns
  // this round.
  d.SendEvent(kGuiEventClicked, 1, nullptr);
  d.callback = nullptr;
  d.SendEvent(kGuiEventClicked, 1, b);
  EXPECT_TRUE(Events().empty());
  d.callback = &test::RecordEvent;
  // The second argument does not hold the event back: with 0 it still reaches the callback.
  d.SendEvent(kGuiEventClicked, 0, b);
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].id, 9u);
}

TEST_F(DialogTest, ShowingAHiddenDialogEndsTheDragAndLoadsItsBackground) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  jSprite background;
  MakeSprite(background, {{10, 10}}, &calls_, &releases_);
  d.sprite = &background;
  // Written straight to the field, so that the SetVisible call below is the change from hidden to
  // shown.
  d.visible = 0;
  background.imagesLoaded = 0;
  GUIDialogDragging = 1;
  d.SetVisible(1);  // shown from hidden: the drag ends, the background loads
  EXPECT_EQ(GUIDialogDragging, 0);
  EXPECT_EQ(background.imagesLoaded, 1);
}

TEST_F(DialogTest, ShowingThePopupPlaysTheErrorSoundEachTime) {
  CGUIDialog& popup = Dialog(kSystemMessageDialogId, 0, 0, 100, 100, false);
  popup.visible = 0;
  popup.SetVisible(1);
  // The popup is already visible, yet this call plays the sound again; hiding it adds nothing,
  // which makes two in all.
  popup.SetVisible(1);
  popup.SetVisible(0);
  ASSERT_EQ(sound_.Started().size(), 2u);
  EXPECT_EQ(sound_.Started()[0].id, 400);
  EXPECT_EQ(sound_.Started()[0].path, "sound/Ui_Effect/UI_error.wav");
  CGUIDialog& other = Dialog(100, 0, 0, 100, 100);
  other.SetVisible(1);
  EXPECT_EQ(sound_.Started().size(), 2u);
}

// A handler that removes the very button whose click it handles, then checks it is alive.
CGUIDialog* removingDialog = nullptr;
// Starts at -1, which no count of parked controls can be, so a handler that did not run fails the
// check for 1.
int32_t parkedDuringHandler = -1;
// The dialog reaches this plain function through the global. Writing to the control after its
// removal is valid because the delete is parked until the routing returns.
uint32_t RemoveSender(uint32_t, uint32_t id, CGUIControl* control) {
  removingDialog->RemoveControl(id);
  parkedDuringHandler = PendingControlDeletes();
  control->frameIndex = 5;  // still a live object
  return 0;
}

TEST_F(DialogTest, AControlRemovedByItsOwnClickLivesUntilTheRoutingReturns) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  removingDialog = &d;
  d.callback = &RemoveSender;
  CGUIButton* b = nullptr;
  d.AddButton(1, 10, 10, nullptr, 0, 1, &b);
  b->SetSize(20, 20);
  d.Refresh();
  d.MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(15, 15));
  // The release raises the click, so the handler runs inside this call and the parked count is
  // back at 0 when it ends.
  d.MsgProc(nullptr, WM_LBUTTONUP, 0, test::Pt(15, 15));
  EXPECT_EQ(parkedDuringHandler, 1);
  EXPECT_EQ(PendingControlDeletes(), 0);  // deleted once the routing returned
  EXPECT_EQ(d.GetControlById(1), nullptr);
  EXPECT_EQ(GUIHoverControl, nullptr);
  EXPECT_EQ(GUIFocusControl, nullptr);
}

// Emptying the whole dialog has to park its controls in the same way, or the write below would hit
// a deleted object.
uint32_t EmptySender(uint32_t, uint32_t, CGUIControl* control) {
  removingDialog->RemoveAllControls();
  control->frameIndex = 6;
  return 0;
}

TEST_F(DialogTest, HandlersThatEmptyTheDialogOrRemoveTheButtonEarlyLeaveNothingDangling) {
  CGUIDialog& d = Dialog(100, 0, 0, 300, 200);
  removingDialog = &d;
  d.callback = &EmptySender;
  // Both buttons cover the same square, so the one clicked goes together with another control that
  // the routing may still have in its reach.
  for (uint32_t id : {1u, 2u}) {
    CGUIButton* b = nullptr;
    d.AddButton(id, 10, 10, nullptr, 0, 1, &b);
    b->SetSize(20, 20);
  }
  d.Refresh();
  d.MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(15, 15));
  d.MsgProc(nullptr, WM_LBUTTONUP, 0, test::Pt(15, 15));
  EXPECT_EQ(d.controls.GetSize(), 0);
  EXPECT_EQ(PendingControlDeletes(), 0);

  // A release action that removes its button (the gamble reset empties the gamble window): no
  // click follows for the removed button.
  d.callback = &test::RecordEvent;
  test::FeatureWindowPortFake features;
  // The hook runs inside the release routing, before the click would be sent, and takes the button
  // away at that moment.
  features.onGambleReset = [&d] { d.RemoveControl(70827); };
  CGUIButton* b = nullptr;
  d.AddButton(70827, 10, 10, nullptr, 0, 1, &b);
  b->SetSize(20, 20);
  d.Refresh();
  d.MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(15, 15));
  d.MsgProc(nullptr, WM_LBUTTONUP, 0, test::Pt(15, 15));
  EXPECT_TRUE(Events().empty());
  // The release action itself did run once; what is missing is the click after it.
  EXPECT_EQ(features.gambleResets, 1);
  EXPECT_EQ(d.GetControlById(70827), nullptr);
}

TEST_F(DialogTest, ASlotAlreadyShowingTheHeldItemDropsItWithANotice) {
  CGUIDialog& quick = Dialog(kSkillBuffBarDialogId, 0, 0, 100, 100);
  // Being made later, this dialog takes the top place; without it the quick dialog would be on top
  // and be skipped.
  Dialog(999, 0, 0, 10, 10);  // the top dialog is not searched
  CGUISlot* slot = nullptr;
  quick.AddSlot(32101, 0, 0, 0, 10, 10, 1, &slot);
  slot->SourceList = 3;   // the item's container
  slot->SourceIndex = 7;  // its cell

  HeldItemRef = ItemDragRef{1234, 3, 7};
  EXPECT_TRUE(CheckDraggedItemInSlots(0, 0, 0));
  EXPECT_EQ(HeldItemRef.itemId, -1);
  HeldItemRef = ItemDragRef{1234, 3, 9};
  // The held cell 9 does not match the slot's 7, but the first argument does, together with the
  // held container 3. With container 4 held, the next call finds nothing and leaves the item in
  // hand.
  EXPECT_TRUE(CheckDraggedItemInSlots(7, 0, 0));  // same value under the held kind
  HeldItemRef = ItemDragRef{1234, 4, 9};
  EXPECT_FALSE(CheckDraggedItemInSlots(7, 0, 0));
  EXPECT_EQ(HeldItemRef.itemId, 1234);
  EXPECT_TRUE(CheckDraggedItemInSlots(7, 3, 1));  // by the arguments
  // One line for each of the three drops; the refused call adds none.
  ASSERT_EQ(MainNoticeLines.count, 3);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(MainNoticeLines.red[i], 255);
    EXPECT_EQ(MainNoticeLines.life[i], 1600);
  }
  // The slot matches again, but its dialog is hidden and so is left out of the search.
  quick.visible = 0;
  HeldItemRef = ItemDragRef{1234, 3, 7};
  EXPECT_FALSE(CheckDraggedItemInSlots(0, 0, 0));
}

}  // namespace
}  // namespace vaelmoor
