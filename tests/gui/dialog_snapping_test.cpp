#include "gui/chat_ids.h"
#include "gui/gui_test_support.h"
#include "gui/system_dialog_ids.h"

namespace vaelmoor {
namespace {

using test::Pt;

// A 100 x 80 dialog with a 20-pixel caption, dragged through its message routing as the
// window procedure routes mouse moves (screen 1024 x 768).
class SnapTest : public test::GuiTest {
 protected:
  CGUIDialog& Dragged(int32_t x, int32_t y) {
    CGUIDialog& d = Dialog(500, x, y, 100, 80);
    d.captionHeight = 20;
    return d;
  }
  void Grab(CGUIDialog& d, int32_t mx, int32_t my) {
    NoteMousePosition(mx, my);
    d.MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(mx, my));
    ASSERT_EQ(GUIDialogDragging, 1);
  }
  void MoveTo(CGUIDialog& d, int32_t mx, int32_t my) {
    NoteMousePosition(mx, my);
    EXPECT_TRUE(d.MsgProc(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Pt(mx, my)));
  }
};

TEST_F(SnapTest, NearTheLeftEdgeItJumpsToZeroAndLetsGoPast15Pixels) {
  CGUIDialog& d = Dragged(7, 300);
  Grab(d, 50, 310);
  MoveTo(d, 49, 310);  // at x = 7 (gap 1..14) the dialog snaps to 0
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.snappedX, 1);
  for (int i = 0; i < 3; ++i) MoveTo(d, 49 + 5 * (i + 1), 310);  // 15 pixels of travel: held
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(GUISnapAccumX, 14);  // -1 + 5 + 5 + 5
  MoveTo(d, 66, 310);            // the total passes 15 ...
  EXPECT_EQ(GUISnapAccumX, 16);
  EXPECT_EQ(d.x, 0);
  MoveTo(d, 69, 310);  // ... and the next move releases it
  EXPECT_EQ(GUISnapAccumX, 0);
  EXPECT_EQ(d.snappedX, 0);
  EXPECT_EQ(d.x, 0 + 16 + 3);  // the accumulated travel plus this move's dx
}

TEST_F(SnapTest, ExactlyAtTheEdgeDoesNotSnap) {
  CGUIDialog& d = Dragged(0, 300);
  Grab(d, 50, 310);
  MoveTo(d, 60, 310);
  EXPECT_EQ(d.snappedX, 0);
  EXPECT_EQ(d.x, 10);
}

TEST_F(SnapTest, RightEdgeNearAnotherDialogIsPlacedEdgeToEdge) {
  CGUIDialog& other = Dialog(600, 400, 300, 200, 200);
  CGUIDialog& d = Dragged(290, 320);  // right edge 390, 10 short of the other's left
  (void)other;
  Grab(d, 300, 330);
  MoveTo(d, 301, 330);
  EXPECT_EQ(d.x, 300);
  EXPECT_EQ(d.snappedX, 1);
}

TEST_F(SnapTest, HeldVerticallyLeavingAboveTheCaptionMovesIt15Up) {
  CGUIDialog& d = Dragged(300, 5);
  Grab(d, 350, 10);
  MoveTo(d, 350, 11);
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.snappedY, 1);
  // Pointer above the dialog's top: let go, 15 pixels toward the pointer (clamped at 0).
  CGUIDialog& low = Dragged(300, 680);  // bottom 8 short of the screen's 768
  GUIManager.dialogList.Remove(0);
  Grab(low, 350, 695);
  MoveTo(low, 350, 696);
  ASSERT_EQ(low.y, 768 - 80);
  ASSERT_EQ(low.snappedY, 1);
  MoveTo(low, 350, 600);  // above the top
  EXPECT_EQ(low.snappedY, 0);
  EXPECT_EQ(low.y, 768 - 80 - 15);
}

TEST_F(SnapTest, NeverLeavesTheScreen) {
  CGUIDialog& d = Dragged(500, 300);
  Grab(d, 550, 310);
  MoveTo(d, 2000, 2000);
  EXPECT_EQ(d.x, 1024 - 100);
  EXPECT_EQ(d.y, 768 - 80);
  MoveTo(d, -3000, -3000);
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
}

TEST_F(SnapTest, CaptionHeightZeroNeverStartsADragAndSomeDialogsNeverMove) {
  CGUIDialog& still = Dialog(501, 100, 100, 100, 80);
  NoteMousePosition(110, 105);
  still.MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(110, 105));
  EXPECT_EQ(GUIDialogDragging, 0);

  CGUIDialog& chat = Dialog(kChatWindowDialogId, 100, 100, 100, 80);
  chat.captionHeight = 20;
  chat.MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(110, 105));
  ASSERT_EQ(GUIDialogDragging, 1);
  NoteMousePosition(150, 150);
  EXPECT_FALSE(chat.MsgProc(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Pt(150, 150)));
  EXPECT_EQ(chat.x, 100);
  chat.MsgProc(nullptr, WM_LBUTTONUP, 0, Pt(150, 150));
  EXPECT_EQ(GUIDialogDragging, 0);
}

TEST_F(SnapTest, AReleaseAnotherDialogTakesOrADialogOpeningEndsTheNoticeWindowsDrag) {
  CGUIDialog& notice = Dialog(kGameInfoTabDialogId, 0, 500, 400, 100);
  notice.captionHeight = 100;
  CGUIDialog& other = Dialog(502, 600, 100, 100, 80);
  Grab(notice, 50, 550);
  ASSERT_EQ(GUIDialog19400Dragging, 1);
  other.MsgProc(nullptr, WM_LBUTTONUP, 0, Pt(650, 120));
  EXPECT_EQ(GUIDialogDragging, 0);
  EXPECT_EQ(GUIDialog19400Dragging, 0) << "the notice panel would stay dark";

  // A dialog that opens during the drag ends it as well.
  other.visible = 0;
  Grab(notice, 50, 550);
  ASSERT_EQ(GUIDialog19400Dragging, 1);
  other.SetVisible(1);
  EXPECT_EQ(GUIDialogDragging, 0);
  EXPECT_EQ(GUIDialog19400Dragging, 0);
}

TEST_F(SnapTest, ThePopupMovesFreelyWithoutSnapping) {
  CGUIDialog& popup = Dialog(kSystemMessageDialogId, 20, 300, 100, 80);
  popup.captionHeight = 20;
  Grab(popup, 30, 305);
  MoveTo(popup, 20, 305);  // to x = 10: no snap for this dialog
  EXPECT_EQ(popup.x, 10);
  EXPECT_EQ(popup.snappedX, 0);
}

}  // namespace
}  // namespace vaelmoor
