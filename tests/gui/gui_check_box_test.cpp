#include "gui/gui_check_box.h"

#include "gui/chat_ids.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_test_support.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "support/item_operation_port_fake.h"
#include "support/local_player_port_fake.h"

namespace vaelmoor {
namespace {

using test::Events;
using test::Pt;

class CheckBoxTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    dialog_ = &Dialog(100, 0, 0, 400, 300);
    test::MakeSprite(image_, {{20, 20}, {20, 20}}, &calls_, &releases_);
  }
  CGUIDialog* dialog_ = nullptr;
  jSprite image_;
};

TEST_F(CheckBoxTest, EachPressTogglesAndReportsAndTheReleaseReportsNothing) {
  CGUICheckBox* box = nullptr;
  ASSERT_TRUE(dialog_->AddCheckBox(10, 5, 5, &image_, 0, 1, 0, &box));
  dialog_->Refresh();
  EXPECT_TRUE(box->HandleMouse(WM_LBUTTONDOWN, 10, 10, 0, Pt(10, 10)));
  EXPECT_EQ(box->checked, 1);
  EXPECT_TRUE(box->HandleMouse(WM_LBUTTONUP, 10, 10, 0, Pt(10, 10)));
  EXPECT_TRUE(box->HandleMouse(WM_LBUTTONDBLCLK, 10, 10, 0, Pt(10, 10)));  // the second press
  EXPECT_EQ(box->checked, 0);
  EXPECT_FALSE(box->HandleMouse(WM_LBUTTONDOWN, 100, 100, 0, Pt(100, 100)));
  ASSERT_EQ(Events().size(), 2u);
  for (const auto& e : Events()) EXPECT_EQ(e.code, kGuiEventCheckChanged);
}

TEST_F(CheckBoxTest, RefusedPressesChangeNothing) {
  CGUICheckBox* box = nullptr;
  ASSERT_TRUE(dialog_->AddCheckBox(10, 5, 5, &image_, 0, 1, 0, &box));
  dialog_->Refresh();
  test::ItemOperationPortFake operation;
  operation.busy = true;
  EXPECT_FALSE(box->HandleMouse(WM_LBUTTONDOWN, 10, 10, 0, Pt(10, 10)));
  operation.busy = false;
  box->visible = 0;
  EXPECT_FALSE(box->HandleMouse(WM_LBUTTONDOWN, 10, 10, 0, Pt(10, 10)));
  EXPECT_EQ(box->checked, 0);
  EXPECT_TRUE(Events().empty());
}

TEST_F(CheckBoxTest, LockedOptionShowsTheNoticeInsteadOfToggling) {
  BuildSystemMessageDialog(&test::RecordEvent);
  CGUICheckBox* box = nullptr;
  ASSERT_TRUE(dialog_->AddCheckBox(kOptionsServerSwitch0Check, 5, 5, &image_, 0, 1, 0, &box));
  dialog_->Refresh();
  test::LocalPlayerPortFake player;
  player.restricted = true;
  EXPECT_TRUE(box->HandleMouse(WM_LBUTTONDOWN, 10, 10, 0, Pt(10, 10)));
  EXPECT_EQ(box->checked, 0);
  EXPECT_EQ(CurrentMessageBoxKind, kPlainNoticeKind);
  EXPECT_TRUE(box->HandleMouse(WM_MOUSEMOVE, 300, 300, 0, Pt(300, 300)));  // every message
}

TEST_F(CheckBoxTest, TallBoxAcceptsPointsRightOfItsRectangle) {
  CGUICheckBox* box = nullptr;
  ASSERT_TRUE(dialog_->AddCheckBox(10, 0, 0, nullptr, 0, 1, 0, &box));
  box->SetSize(10, 30);
  dialog_->Refresh();
  EXPECT_EQ(box->boxRect, (Rect{0, 0, 30, 30}));
  EXPECT_TRUE(box->ContainsPoint(25, 5));
  EXPECT_FALSE(box->ContainsPoint(30, 5));
}

TEST_F(CheckBoxTest, RadioPressChecksClearsItsGroupReportsAndPlaysTheSelectSound) {
  CGUIRadioButton *a = nullptr, *b = nullptr, *c = nullptr;
  ASSERT_TRUE(dialog_->AddRadioButton(1, 5, 0, 0, &image_, 0, 1, 1, &a));
  ASSERT_TRUE(dialog_->AddRadioButton(2, 5, 30, 0, &image_, 0, 1, 0, &b));
  ASSERT_TRUE(dialog_->AddRadioButton(3, 6, 60, 0, &image_, 0, 1, 1, &c));
  dialog_->Refresh();
  EXPECT_TRUE(b->HandleMouse(WM_LBUTTONDOWN, 35, 5, 0, Pt(35, 5)));
  EXPECT_EQ(a->checked, 0);
  EXPECT_EQ(b->checked, 1);
  EXPECT_EQ(c->checked, 1);
  EXPECT_TRUE(b->HandleMouse(WM_LBUTTONDOWN, 35, 5, 0, Pt(35, 5)));  // stays checked, reports
  EXPECT_EQ(b->checked, 1);
  EXPECT_FALSE(b->HandleMouse(WM_LBUTTONUP, 35, 5, 0, Pt(35, 5)));
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[1].code, kGuiEventRadioChanged);
  const auto played = sound_.Started();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].id, 401);
  EXPECT_EQ(played[0].path, "sound/Ui_Effect/UI_buttonselect.wav");
}

TEST_F(CheckBoxTest, RadioSetCheckedClearsTheGroupOnlyWhenAsked) {
  CGUIRadioButton *a = nullptr, *b = nullptr;
  dialog_->AddRadioButton(1, 5, 0, 0, &image_, 0, 1, 1, &a);
  dialog_->AddRadioButton(2, 5, 30, 0, &image_, 0, 1, 0, &b);
  b->SetChecked(1, 0, 0);
  EXPECT_EQ(a->checked, 1);
  EXPECT_EQ(b->checked, 1);
  b->SetChecked(1, 1, 0);
  EXPECT_EQ(a->checked, 0);
  EXPECT_EQ(b->checked, 1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(CheckBoxTest, HoverGroupOfTheChatTargetsUnchecksAllAndDrawsTheHoveredEntryLit) {
  CGUIDialog& chatTargets = Dialog(kChatTargetMenuDialogId, 0, 0, 200, 200);
  CGUIRadioButton *a = nullptr, *b = nullptr;
  chatTargets.AddRadioButton(kChatTargetTab1, 200, 0, 0, &image_, 0, 1, 1, &a);
  chatTargets.AddRadioButton(kChatTargetTab2, 200, 0, 30, &image_, 0, 1, 0, &b);
  chatTargets.Refresh();
  EXPECT_FALSE(b->HandleMouse(WM_MOUSEMOVE, 5, 35, 0, Pt(5, 35)));
  EXPECT_EQ(a->checked, 0);
  EXPECT_EQ(b->checked, 0);
  EXPECT_EQ(GUIHoverControl, b);
  calls_.clear();
  b->Render();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].image, image_.frames[1].image.get());
  calls_.clear();
  a->Render();  // elsewhere hover does not light a frame
  EXPECT_EQ(calls_[0].image, image_.frames[0].image.get());
}

// The shop's tabs draw by their category (the value the store's list record gave them): frame
// value when not checked, the frame before it when checked.
TEST_F(CheckBoxTest, AShopTabDrawsItsCategorysFrameAndTheOneBeforeItWhenChecked) {
  jSprite tabs;
  test::MakeSprite(tabs, {{20, 20}, {20, 20}, {20, 20}, {20, 20}}, &calls_, &releases_);
  CGUIDialog& shop = Dialog(27000, 0, 0, 330, 430);
  CGUIRadioButton* tab = nullptr;
  shop.AddRadioButton(kShopFirstTab + 2, 7, 0, 0, &tabs, 0, 0, 1, &tab);
  tab->value = 3;
  struct Case {
    uint8_t checked;
    size_t frame;
  };
  for (const Case& c : {Case{0, 3}, Case{1, 2}}) {
    tab->checked = c.checked;
    calls_.clear();
    tab->Render();
    ASSERT_EQ(calls_.size(), 1u) << int{c.checked};
    EXPECT_EQ(calls_[0].image, tabs.frames[c.frame].image.get()) << int{c.checked};
  }
}

}  // namespace
}  // namespace vaelmoor
