#include "gui/gui_manager.h"

#include "gui/gui_button.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_test_support.h"

namespace vaelmoor {
namespace {

using test::Events;
using test::Pt;

class ManagerTest : public test::GuiTest {
 protected:
  CGUIDialog* Top() const { return GUIManager.TopDialog(); }
};

TEST_F(ManagerTest, APressRaisesTheHitDialogAndReachesIt) {
  CGUIDialog& lower = Dialog(100, 0, 0, 200, 200);
  CGUIDialog& upper = Dialog(101, 150, 150, 200, 200);
  CGUIButton* b = nullptr;
  lower.AddButton(5, 10, 10, nullptr, 0, 1, &b);
  b->SetSize(30, 30);
  lower.Refresh();
  ASSERT_EQ(Top(), &upper);
  EXPECT_FALSE(GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(20, 20)));
  EXPECT_EQ(Top(), &lower);
  EXPECT_EQ(ActiveDialog, &lower);
  EXPECT_EQ(lower.focus, 1);
  EXPECT_EQ(upper.focus, 0);
  EXPECT_EQ(b->pressed, 1);  // the press itself reached the raised dialog
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONUP, 0, Pt(20, 20));
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].id, 5u);
}

TEST_F(ManagerTest, WhileAModalDialogShowsOnlyItRises) {
  struct Case {
    uint32_t modal;
    uint32_t pressed;  // the id of the dialog pressed
    bool rises;
  } cases[] = {
      {70773, 100, false},  {70773, 70773, true},  {70692, 100, false},
      {70692, 70712, true}, {70836, 70852, false}, {0, 100, true},
  };
  for (const Case& c : cases) {
    GUIManager.dialogList.RemoveAll();
    dialogs_.clear();
    CGUIDialog& target = Dialog(c.pressed, 0, 0, 100, 100);
    if (c.modal != 0 && c.modal != c.pressed) Dialog(c.modal, 500, 500, 100, 100);
    Dialog(999, 600, 0, 100, 100);  // on top, away from the press
    GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(50, 50));
    EXPECT_EQ(Top() == &target, c.rises) << c.modal << " " << c.pressed;
  }
}

TEST_F(ManagerTest, AFocusedDialogBelowTheTopIsRaisedByTheDrawingPass) {
  CGUIDialog& a = Dialog(100, 0, 0, 100, 100);
  CGUIDialog& b = Dialog(101, 0, 0, 100, 100);
  CGUIDialog& c = Dialog(102, 0, 0, 100, 100);
  c.focus = 1;
  a.focus = 1;
  GUIManager.RenderDialogs();
  EXPECT_EQ(Top(), &a);
  EXPECT_EQ(c.focus, 0);
  EXPECT_EQ(GUIManager.dialogList.GetAt(0), &b);
}

TEST_F(ManagerTest, ACoveredControlOfALowerDialogGetsNoHoverAndRadiosNever) {
  CGUIDialog& lower = Dialog(100, 0, 0, 200, 200);
  CGUIButton* covered = nullptr;
  CGUIRadioButton* radio = nullptr;
  lower.AddButton(1, 10, 10, nullptr, 0, 1, &covered);
  lower.AddRadioButton(2, 1, 150, 150, nullptr, 0, 1, 0, &radio);
  covered->SetSize(40, 40);
  radio->SetSize(20, 20);
  lower.Refresh();
  CGUIDialog& upper = Dialog(101, 0, 0, 30, 30);
  (void)upper;
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(20, 20));  // under the upper dialog
  EXPECT_EQ(GUIHoverControl, nullptr);
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(40, 40));  // uncovered part
  EXPECT_EQ(GUIHoverControl, covered);
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(155, 155));
  EXPECT_NE(GUIHoverControl, radio);
}

TEST_F(ManagerTest, BlockedGuiTakesEveryMouseMessage) {
  CGUIDialog& d = Dialog(100, 0, 0, 200, 200);
  GetGuiServices().guiBlocked = [] { return true; };
  EXPECT_TRUE(GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(20, 20)));
  EXPECT_EQ(ActiveDialog, nullptr);
  EXPECT_EQ(d.focus, 0);
}

}  // namespace
}  // namespace vaelmoor
