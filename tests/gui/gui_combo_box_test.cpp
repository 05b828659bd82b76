#include "gui/gui_combo_box.h"

#include <string>

#include "gui/auction_ids.h"
#include "gui/gui_test_support.h"
#include "platform/system_info.h"
#include "support/feature_window_port_fake.h"
#include "support/item_rules_port_fake.h"
#include "support/window_input_port_fake.h"

namespace vaelmoor {
namespace {

using test::Events;
using test::Pt;

// A combo box of 120 x 20 at (100, 100) in a dialog at the origin: text area 100..200, button
// 200..220, the list below from y 120.
class ComboBoxTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetWindowInputPort(&input_);  // the toolkit reset put the null port back
    test::MakeSprite(fill_, {{4, 4}}, &calls_, &releases_);
    GetGuiServices().fillSprite = &fill_;
    dialog_ = &Dialog(100, 0, 0, 400, 400);
    ASSERT_TRUE(dialog_->AddComboBox(500, 100, 100, 120, 20, nullptr, 0, 0, &combo_));
    dialog_->Refresh();
  }
  void TearDown() override {
    GetGuiServices().fillSprite = nullptr;
    GuiTest::TearDown();
  }
  int ComboEvents(uint32_t id = 500) const {
    int n = 0;
    for (const auto& e : Events()) n += e.code == kGuiEventComboSelection && e.id == id;
    return n;
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) {
      const std::u16string text = u"item" + std::u16string(1, static_cast<char16_t>(u'a' + i));
      ASSERT_EQ(combo_->AddItemWithData(text.c_str(), 10 + i), S_OK);
    }
  }
  bool Mouse(uint32_t message, int32_t x, int32_t y, uint64_t wParam = 0) {
    return combo_->HandleMouse(message, x, y, wParam, Pt(x, y));
  }
  // Opens the list and lays its rows out as a frame would.
  void Open() {
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, 150, 110));
    ASSERT_EQ(combo_->opened, 1);
    combo_->Render();
  }

  jSprite fill_;
  CGUIDialog* dialog_ = nullptr;
  CGUIComboBox* combo_ = nullptr;
  test::WindowInputPortFake input_;
};

TEST_F(ComboBoxTest, TheFirstItemIsSelectedWithOneEventAndLaterOnesRaiseNothing) {
  EXPECT_EQ(combo_->selected, -1);
  EXPECT_EQ(combo_->GetSelectedItem(), nullptr);
  EXPECT_EQ(combo_->GetSelectedData(), 0u);
  ASSERT_EQ(combo_->AddItem(7, u"first", 99), S_OK);
  EXPECT_EQ(combo_->selected, 0);
  EXPECT_EQ(combo_->focused, 0);
  EXPECT_EQ(ComboEvents(), 1);
  ASSERT_EQ(combo_->AddItem(8, u"second", 0), S_OK);
  EXPECT_EQ(ComboEvents(), 1);
  EXPECT_EQ(combo_->GetItem(0)->key, 7u);
  EXPECT_EQ(combo_->GetItem(0)->data, 0u);  // the third argument is not kept
  EXPECT_EQ(combo_->scrollBar.end, 2);
  EXPECT_EQ(combo_->AddItemWithData(nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(combo_->GetItemCount(), 2);
}

TEST_F(ComboBoxTest, ItemNamesComeFromTheItemRulesAndLongTextsAreCut) {
  test::ItemRulesPortFake rules;
  rules.name = u"Red Potion";
  ASSERT_EQ(combo_->AddItemById(5000000), S_OK);
  rules.name.clear();  // an item without a name
  ASSERT_EQ(combo_->AddItemById(123), S_OK);
  EXPECT_EQ(std::u16string(combo_->GetItem(0)->text), u"Red Potion");
  EXPECT_EQ(combo_->GetItem(0)->key, 5000000u);
  EXPECT_EQ(std::u16string(combo_->GetItem(1)->text), u"");
  const std::u16string long_text(400, u'x');
  ASSERT_EQ(combo_->AddItem(0, long_text.c_str(), 0), S_OK);
  EXPECT_EQ(std::u16string(combo_->GetItem(2)->text), std::u16string(255, u'x'));
}

TEST_F(ComboBoxTest, SettersCheckTheirArgumentsAndRaiseTheEvent) {
  Fill(3);
  Events().clear();
  EXPECT_EQ(combo_->SetSelectedByIndex(static_cast<uint32_t>(-1)), E_INVALIDARG);
  EXPECT_EQ(combo_->SetSelectedByIndex(3), E_INVALIDARG);
  EXPECT_EQ(combo_->SetSelectedByText(nullptr), E_INVALIDARG);
  EXPECT_EQ(combo_->SetSelectedByText(u"ITEMB"), E_FAIL);  // case counts
  EXPECT_EQ(combo_->SetSelectedByData(99), E_FAIL);
  EXPECT_EQ(ComboEvents(), 0);
  EXPECT_EQ(combo_->SetSelectedByText(u"itemb"), S_OK);
  EXPECT_EQ(combo_->selected, 1);
  EXPECT_EQ(combo_->SetSelectedByData(12), S_OK);
  EXPECT_EQ(combo_->selected, 2);
  EXPECT_EQ(combo_->focused, 2);
  EXPECT_EQ(combo_->GetSelectedData(), 12u);
  EXPECT_EQ(ComboEvents(), 2);
  EXPECT_EQ(combo_->GetItemData(u"itema"), 10u);
  EXPECT_EQ(combo_->GetItemData(u"none"), 0u);
}

TEST_F(ComboBoxTest, FindItemSearchesFromItsStart) {
  Fill(3);
  ASSERT_EQ(combo_->AddItemWithData(u"itema", 50), S_OK);
  const struct {
    const char16_t* text;
    int32_t start;
    int32_t found;
  } cases[] = {{u"itema", 0, 0},  {u"itema", 1, 3}, {u"itemc", 3, -1},
               {u"itema", 4, -1}, {nullptr, 0, -1}, {u"Itema", 0, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(combo_->FindItem(c.text, c.start), c.found);
    EXPECT_EQ(combo_->ContainsItem(c.text, c.start), c.found != -1);
  }
}

TEST_F(ComboBoxTest, RemovingKeepsTheSelectionInRangeAndRemoveAllRaisesNothing) {
  Fill(3);
  ASSERT_EQ(combo_->SetSelectedByIndex(2), S_OK);
  combo_->RemoveItem(2);
  EXPECT_EQ(combo_->selected, 1);
  EXPECT_EQ(combo_->focused, 2);  // not changed by a removal
  EXPECT_EQ(combo_->scrollBar.end, 2);
  combo_->RemoveItem(5);
  EXPECT_EQ(combo_->GetItemCount(), 2);
  Events().clear();
  combo_->RemoveAllItems();
  EXPECT_EQ(combo_->selected, -1);
  EXPECT_EQ(combo_->focused, -1);
  EXPECT_EQ(combo_->scrollBar.start, 0);
  EXPECT_EQ(combo_->scrollBar.end, 1);
  EXPECT_EQ(ComboEvents(), 0);
  Fill(1);
  combo_->RemoveItem(0);
  EXPECT_EQ(combo_->selected, -1);
}

TEST_F(ComboBoxTest, RectsPlaceTheButtonTheListAndItsFivePercentInset) {
  combo_->dropHeight = 80;  // a list 100 high
  combo_->UpdateRects();
  EXPECT_EQ(combo_->buttonRect, (Rect{200, 100, 220, 120}));
  EXPECT_EQ(combo_->textRect, (Rect{100, 100, 200, 120}));
  EXPECT_EQ(combo_->dropdownRect, (Rect{100, 120, 200, 220}));
  EXPECT_EQ(combo_->dropdownTextRect, (Rect{105, 125, 195, 215}));
  EXPECT_EQ(combo_->scrollBar.rcScreen, (Rect{200, 120, 216, 220}));

  CGUIComboBox* wide = nullptr;
  ASSERT_TRUE(dialog_->AddComboBox(kAuctionBuyGroupCombo, 10, 10, 120, 20, nullptr, 0, 0, &wide));
  wide->UpdateRects();
  EXPECT_EQ(wide->dropdownRect.bottom, 30 + 20 + 110 + 20);
  EXPECT_EQ(wide->scrollBar.rcScreen.Height(), 150 + 10);
}

TEST_F(ComboBoxTest, PageSizeCountsFontRowsOfTheListText) {
  const int32_t fh = Renderer().GetFontHeight();
  ASSERT_GT(fh, 0);
  Fill(30);
  combo_->UpdateRects();
  EXPECT_EQ(combo_->scrollBar.pageSize, combo_->dropdownTextRect.Height() / fh);
}

TEST_F(ComboBoxTest, AClickOnAnOpenRowSelectsItClosesAndDropsTheFocus) {
  const int32_t fh = Renderer().GetFontHeight();
  Fill(3);
  Events().clear();
  Open();
  EXPECT_EQ(GUIFocusControl, combo_);
  for (int i = 0; i < 3; ++i) {
    const ComboBoxItem* item = combo_->GetItem(i);
    EXPECT_EQ(item->visible, 1);
    EXPECT_EQ(item->activeRect,
              (Rect{combo_->dropdownTextRect.left, combo_->dropdownTextRect.top + i * fh,
                    combo_->dropdownTextRect.right, combo_->dropdownTextRect.top + (i + 1) * fh}));
  }
  const Rect row1 = combo_->GetItem(1)->activeRect;
  EXPECT_TRUE(Mouse(WM_MOUSEMOVE, row1.left + 2, row1.top + 1));
  EXPECT_EQ(combo_->focused, 1);
  EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, row1.left + 2, row1.top + 1));
  EXPECT_EQ(combo_->selected, 1);
  EXPECT_EQ(combo_->opened, 0);
  EXPECT_EQ(GUIFocusControl, nullptr);
  EXPECT_EQ(ComboEvents(), 1);
}

TEST_F(ComboBoxTest, AClickOutsideAnOpenListRaisesTheEventWithTheSelectionUnchanged) {
  Fill(3);
  Events().clear();
  Open();
  combo_->focused = 2;
  EXPECT_FALSE(Mouse(WM_LBUTTONDOWN, 350, 350));
  EXPECT_EQ(combo_->opened, 0);
  EXPECT_EQ(combo_->selected, 0);
  EXPECT_EQ(combo_->focused, 0);
  EXPECT_EQ(ComboEvents(), 1);
  EXPECT_EQ(GUIFocusControl, nullptr);
}

TEST_F(ComboBoxTest, ASecondClickOnTheControlClosesWithoutAnEvent) {
  Fill(2);
  Events().clear();
  Open();
  EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 210, 110));  // the button
  EXPECT_EQ(combo_->opened, 0);
  EXPECT_EQ(GUIFocusControl, nullptr);
  EXPECT_EQ(ComboEvents(), 0);
  EXPECT_TRUE(Mouse(WM_LBUTTONUP, 210, 110));
  EXPECT_EQ(combo_->pressed, 0);
  EXPECT_EQ(input_.releases, 1);
  EXPECT_FALSE(Mouse(WM_LBUTTONUP, 210, 110));  // not pressed any more
}

TEST_F(ComboBoxTest, TheWheelScrollsAnOpenListButIsNotConsumed) {
  SetWheelScrollLines(3);
  Renderer();
  Fill(40);
  Open();
  ASSERT_LT(combo_->scrollBar.pageSize, 40);
  const uint64_t down = MakeWParam(0, static_cast<uint16_t>(-120));
  EXPECT_FALSE(Mouse(WM_MOUSEWHEEL, 150, 150, down));
  EXPECT_EQ(combo_->scrollBar.position, 3);
  EXPECT_FALSE(Mouse(WM_MOUSEWHEEL, 350, 350, down));  // outside the list
  EXPECT_EQ(combo_->scrollBar.position, 3);
}

TEST_F(ComboBoxTest, LosingTheFocusClosesTheList) {
  Fill(2);
  Open();
  CGUIDialog::ClearFocus();
  EXPECT_EQ(combo_->opened, 0);
}

TEST_F(ComboBoxTest, RowsThatDoNotFitAreHiddenAndTheFocusedRowIsHighlighted) {
  const int32_t fh = Renderer().GetFontHeight();
  Fill(40);
  Open();
  const int32_t fit = combo_->dropdownTextRect.Height() / fh;
  ASSERT_LT(fit, 40);
  EXPECT_EQ(combo_->GetItem(fit - 1)->visible, 1);
  EXPECT_EQ(combo_->GetItem(fit)->visible, 0);
  // The open list's background and the focused row's highlight, both from the fill sprite.
  int stretched = 0;
  for (const auto& call : calls_) stretched += test::FrameIn(fill_, call) == 0;
  EXPECT_EQ(stretched, 2);
  calls_.clear();
  combo_->visible = 0;
  combo_->Render();
  EXPECT_TRUE(calls_.empty());
}

TEST_F(ComboBoxTest, TheButtonFrameFollowsPressAndHover) {
  jSprite& buttons = GlobalSpriteTable()[CGUIComboBox::kButtonSpriteSlots[4]];
  test::MakeSprite(buttons, {{10, 10}, {10, 10}, {10, 10}}, &calls_, &releases_);
  const struct {
    uint8_t pressed, over;
    int frame;
  } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 1, 2}, {1, 0, 2}};
  for (const auto& c : cases) {
    combo_->pressed = c.pressed;
    combo_->mouseOver = c.over;
    calls_.clear();
    combo_->Render();
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(test::FrameIn(buttons, calls_[0]), c.frame);
  }
}

TEST_F(ComboBoxTest, PartnersHideWhileTheListIsOpenAnd70142DrawsItsOwnerFirst) {
  test::FeatureWindowPortFake features;
  CGUIComboBox* first = nullptr;
  CGUIComboBox* partner = nullptr;
  CGUIComboBox* special = nullptr;
  ASSERT_TRUE(dialog_->AddComboBox(kAuctionBuyGroupCombo, 10, 10, 120, 20, nullptr, 0, 0, &first));
  ASSERT_TRUE(
      dialog_->AddComboBox(kAuctionBuySubGroupCombo, 10, 40, 120, 20, nullptr, 0, 0, &partner));
  ASSERT_TRUE(dialog_->AddComboBox(70142, 10, 70, 120, 20, nullptr, 0, 0, &special));
  first->opened = 1;
  first->Render();
  EXPECT_EQ(partner->visible, 0);
  first->opened = 0;
  first->Render();
  EXPECT_EQ(partner->visible, 1);
  EXPECT_EQ(features.combo70142Draws, 0);
  special->Render();
  EXPECT_EQ(features.combo70142Draws, 1);
}

}  // namespace
}  // namespace vaelmoor
