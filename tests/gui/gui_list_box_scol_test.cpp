/*
 * Drives single-column list boxes inside real dialogs, with fake ports and recorded draw calls,
 * and checks their geometry, mouse input, item edits and the rows that certain list ids draw in
 * their own way. The first fixture builds a plain list; the later ones build lists with special
 * ids, whose drawing reads items, skills or cells through the ports. Tests call Render or
 * HandleMouse and compare sprite calls, text quads and shared records such as HoverContent. The
 * recordings pile up until a test clears them, and the ports and mouse records are globals, so the
 * order of set-up and clearing matters.
 */
#include "gui/gui_list_box_scol.h"
#include "gui/cash_buy_ids.h"

#include <algorithm>
#include <array>
#include <string>

#include "gui/gui_list_box_tree.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/musa_window_ids.h"
#include "gui/musa_window_port.h"
#include "gui/own_state_port.h"
#include "gui/tooltip_state.h"
#include "gui/tutorial_window_ids.h"
#include "platform/system_info.h"
#include "resources/resource_services.h"
#include "support/item_rules_port_fake.h"
#include "support/musa_window_port_fake.h"
#include "support/own_state_port_fake.h"

namespace vaelmoor {
namespace {

using test::Pt;

// A list of 5 rows of 20 pixels at (100, 100) in a dialog at the origin, scroll bar 16 wide.
class ListBoxTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    test::MakeSprite(GlobalSpriteTable()[190], {{16, 10}}, &calls_, &releases_);
    dialog_ = &Dialog(100, 0, 0, 400, 400);
    ASSERT_TRUE(dialog_->AddListBoxSCol(5000, 100, 100, 200, 20, 5, &list_));
    list_->scrollBarWidth = 16;
    // The bar's width has to be set before Refresh, which lays out the parts of the list: with 16
    // pixels the rows end at 300 - 16 = 284.
    dialog_->Refresh();
  }
  // Item i carries 100 + i as its data. A failed ASSERT_EQ leaves only this helper, not the test
  // that called it, so such a test runs on with fewer items.
  void Fill(int n) {
    for (int i = 0; i < n; ++i) ASSERT_EQ(list_->AddItem(100 + i), S_OK);
  }
  CGUIDialog* dialog_ = nullptr;
  CGUIListBoxSCol* list_ = nullptr;
};

// Five rows of 20 pixels make the list 100 high, from 100 to 200. The selection area ends at 284,
// where the bar begins, and the page size is 100 / 20 = 5. With no row chosen, selected is -1.
TEST_F(ListBoxTest, LayoutAndPageSize) {
  EXPECT_EQ(list_->type, kGuiListBoxSCol);
  EXPECT_EQ(list_->rcScreen, (Rect{100, 100, 300, 200}));
  EXPECT_EQ(list_->selectionRect, (Rect{100, 100, 284, 200}));
  EXPECT_EQ(list_->scrollBar.rcScreen, (Rect{284, 100, 300, 200}));
  EXPECT_EQ(list_->scrollBar.pageSize, 5);
  EXPECT_EQ(list_->selected, -1);
}

// Four factories get compared in one table. The multi-column list asked for 50 pixels reports a
// width of 100 but keeps listWidth at 50, and the shop list is the one whose fixed flag is 0.
TEST_F(ListBoxTest, ListFactoriesShapeTheirListsAndTheMultiColumnOneIsTwiceAsWide) {
  CGUIListBoxMCol* multi = nullptr;
  CGUIListBoxPShop* shop = nullptr;
  CGUIListBoxTree* tree = nullptr;
  ASSERT_TRUE(dialog_->AddListBoxMCol(1, 0, 0, 50, 10, 4, &multi));
  ASSERT_TRUE(dialog_->AddListBoxPShop(2, 0, 0, 50, 10, 4, 0, &shop));
  ASSERT_TRUE(dialog_->AddListBoxTree(3, 0, 0, 50, 10, 4, &tree));
  const struct {
    CGUIListBoxBase* list;
    uint32_t type;
    int32_t width;
    uint8_t fixed;
  } cases[] = {{list_, kGuiListBoxSCol, 200, 1},
               {multi, kGuiListBoxMCol, 100, 1},
               {shop, kGuiListBoxPShop, 50, 0},
               {tree, kGuiListBoxTree, 50, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.list->type, c.type);
    EXPECT_EQ(c.list->width, c.width);
    // Only the multi-column case has a width of 100, so this picks out the one list whose
    // listWidth differs from its width.
    EXPECT_EQ(c.list->listWidth, c.width == 100 ? 50 : c.width);
    EXPECT_EQ(c.list->height, c.list->rowHeight * c.list->rows);
    EXPECT_EQ(c.list->fixed, c.fixed);
    EXPECT_EQ(c.list->visible, 1);
    EXPECT_EQ(c.list->selected, -1);
  }
}

// The expected row can be worked out from the formula below: with an inset of 3, a text top of
// 103, a border of 1 and y = 119 it gives (3 - 103 + 1 + 119) / 20 = 1. One pixel higher the sum
// is 19 and the row would be 0.
TEST_F(ListBoxTest, RowUnderAPointCountsTheInsetAndBorder) {
  list_->border = 1;
  list_->inset = 3;
  list_->UpdateRects();
  ASSERT_EQ(list_->textRect.top, 103);
  // (3 - 103 + 1 + y) / 20 + position
  EXPECT_EQ(list_->RowAtPoint(119), 1);
  // A row height of 0 would make the formula divide by zero; the answer must be -1, no row.
  list_->rowHeight = 0;
  EXPECT_EQ(list_->RowAtPoint(119), -1);
}

// The page shows rows 0 to 4 of ten. A press at y = 145 lies 45 pixels down, in row 2. The
// RowIsValid checks depend on the scroll position still being 0, so they come before the press on
// the bar.
TEST_F(ListBoxTest, PressSelectsTheRowAndTheRowJustBelowThePageCounts) {
  Fill(10);
  EXPECT_TRUE(list_->HandleMouse(WM_LBUTTONDOWN, 150, 145, 0, Pt(150, 145)));
  EXPECT_EQ(list_->selected, 2);
  EXPECT_TRUE(list_->RowIsValid(5, 10));  // just below the last full row
  // Row 6 is refused although the list holds ten items: the limit here is the page, not the item
  // count.
  EXPECT_FALSE(list_->RowIsValid(6, 10));
  EXPECT_FALSE(list_->HandleMouse(WM_LBUTTONDOWN, 150, 205, 0, Pt(150, 205)));  // below it
  EXPECT_TRUE(list_->HandleMouse(WM_LBUTTONDOWN, 290, 170, 0, Pt(290, 170)));   // the bar's
  // The bar takes presses from x = 284 on. This one scrolls from 0 to 4, one row less than the
  // page of 5, and leaves the selection alone.
  EXPECT_EQ(list_->scrollBar.position, 4);
  EXPECT_EQ(list_->selected, 2);
  // With the position now 4, y = 165 lies over row 3 + 4 = 7, so an unchanged selection of 2 shows
  // that the double click was taken without selecting.
  EXPECT_TRUE(list_->HandleMouse(WM_LBUTTONDBLCLK, 150, 165, 0, Pt(150, 165)));
  EXPECT_EQ(list_->selected, 2);  // a double click changes nothing
}

// HeldItemRef is shared by the whole GUI, not owned by the list. A press on a row empties it, and
// the empty record reads itemId -1 with container 0xFF.
TEST_F(ListBoxTest, PressDropsAHeldItem) {
  Fill(3);
  HeldItemRef = ItemDragRef{5, 1, 2};
  list_->HandleMouse(WM_LBUTTONDOWN, 150, 105, 0, Pt(150, 105));
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(HeldItemRef.container, 0xFF);
}

// The selection decides which item is marked, not the point of release: y = 105 is over row 0, yet
// item 1 gets the mark. With nothing selected the release is still handled but marks no item.
TEST_F(ListBoxTest, ReleaseMarksTheSelectedItemPicked) {
  Fill(3);
  EXPECT_TRUE(list_->HandleMouse(WM_LBUTTONUP, 150, 105, 0, Pt(150, 105)));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list_->GetItem(i)->picked, 0);
  list_->SelectItem(1);
  list_->HandleMouse(WM_LBUTTONUP, 150, 105, 0, Pt(150, 105));
  // Selecting alone sets no mark, so item 2 stays at 0, and item 1 keeps the mark it got from the
  // release before.
  list_->SelectItem(2);
  EXPECT_EQ(list_->GetItem(1)->picked, 1);
  EXPECT_EQ(list_->GetItem(2)->picked, 0);
}

// A notch is 120 units and moves three lines by default: +120 takes the position from 10 to 7, and
// -240, two notches down, takes it from 7 to 13.
TEST_F(ListBoxTest, WheelNotchUpOnTheHoveredListScrollsThreeLinesUp) {
  Fill(20);
  list_->scrollBar.SetPosition(10);
  // The mouse is over the list: the manager routes the wheel to the hover control's dialog.
  NoteMousePosition(150, 150);
  // The wheel goes to the hover control's dialog, so a mouse move has to set GUIHoverControl
  // before the first wheel message is sent.
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(150, 150));
  ASSERT_EQ(GUIHoverControl, list_);
  GUIManager.DispatchMouse(nullptr, WM_MOUSEWHEEL, MakeWParam(0, 120), Pt(150, 150));
  EXPECT_EQ(list_->scrollBar.position, 7);
  GUIManager.DispatchMouse(nullptr, WM_MOUSEWHEEL, MakeWParam(0, static_cast<uint16_t>(-240)),
                           Pt(150, 150));
  EXPECT_EQ(list_->scrollBar.position, 13);
  SetWheelScrollLines(1);
  GUIManager.DispatchMouse(nullptr, WM_MOUSEWHEEL, MakeWParam(0, 120), Pt(150, 150));
  // The line count is a setting outside the list, so it goes back to 3, the value the wheel tests
  // reckon with, as soon as the one-line notch has been sent.
  SetWheelScrollLines(3);
  EXPECT_EQ(list_->scrollBar.position, 12);
}

// The point (20, 20) lies in the dialog but outside the list at (100, 100). The list scrolls from
// 10 to 7 all the same, because GUIHoverControl, set by hand here, names it.
TEST_F(ListBoxTest, WheelOverEmptyDialogSpaceScrollsTheHoveredListOfThatDialog) {
  Fill(20);
  list_->scrollBar.SetPosition(10);
  GUIHoverControl = list_;
  dialog_->MsgProc(nullptr, WM_MOUSEWHEEL, MakeWParam(0, 120), Pt(20, 20));
  EXPECT_EQ(list_->scrollBar.position, 7);
}

// The inserts lead from {1} to {1, 3} and then to {1, 2, 3}. Index 3 is refused while the count is
// 2: an index may equal the count, which appends, but not pass it. The bar's end follows the count
// after each edit.
TEST_F(ListBoxTest, ItemEditsKeepSelectionAndRangeInStep) {
  EXPECT_EQ(list_->InsertItem(0, 1), S_OK);
  EXPECT_EQ(list_->InsertItem(1, 3), S_OK);  // at count appends
  EXPECT_EQ(list_->InsertItem(3, 9), E_INVALIDARG);
  EXPECT_EQ(list_->InsertItem(1, 2), S_OK);
  EXPECT_EQ(list_->GetItem(1)->data, 2u);
  EXPECT_EQ(list_->scrollBar.end, 3);
  // An index past the end is clamped to the last item, here 2, rather than refused.
  list_->SelectItem(99);
  EXPECT_EQ(list_->selected, 2);
  list_->RemoveItem(2);  // the selected last item: the selection moves to the new last
  EXPECT_EQ(list_->selected, 1);
  EXPECT_EQ(list_->scrollBar.end, 2);
  // Removing an index that does not exist leaves the items as they are, and asking for one gives a
  // null pointer.
  list_->RemoveItem(7);
  EXPECT_EQ(list_->GetItemCount(), 2);
  EXPECT_EQ(list_->GetItem(5), nullptr);
  list_->RemoveAllItems();
  list_->RemoveItem(0);  // on an empty list nothing happens
  // Clamping has no item to fall back on in an empty list, so the selection stays at -1.
  list_->SelectItem(0);
  EXPECT_EQ(list_->selected, -1);
}

// Of 80 characters 49 remain, followed by the terminating zero. The numbers 10 and 20 become
// value1 and value2, and the last five, 4 to 8, become value3 to value7.
TEST_F(ListBoxTest, TextLongerThanTheItemFieldIsCut) {
  const std::u16string longText(80, u'q');
  ASSERT_EQ(list_->AddTextItem(1, longText.c_str(), 10, 20, 1, 3, 4, 5, 6, 7, 8), S_OK);
  const ListBoxSColItem* item = list_->GetItem(0);
  EXPECT_EQ(std::u16string(item->text), std::u16string(49, u'q'));
  EXPECT_EQ(item->value1, 10);
  EXPECT_EQ(item->value7, 8);
  ASSERT_EQ(list_->AddItem(2), S_OK);
  // AddItem takes only the data, so the item's other fields need defaults: value5 is -1 and the
  // text is empty.
  EXPECT_EQ(list_->GetItem(1)->value5, -1);
  EXPECT_EQ(list_->GetItem(1)->text[0], 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The lists whose rows the single-column list draws itself.
class SpecialRowsTest : public test::GuiTest {
 protected:
  // The id decides how the list draws its rows, so each test passes the one it is about; the
  // dialog gets the id without its last digit, such as 7014 for 70141. EXPECT_TRUE is used because
  // gtest's ASSERT macros cannot stand in a function that returns a value.
  CGUIListBoxSCol* List(uint32_t id) {
    CGUIDialog& d = Dialog(id / 10, 0, 0, 400, 400);
    CGUIListBoxSCol* list = nullptr;
    EXPECT_TRUE(d.AddListBoxSCol(id, 100, 100, 200, 20, 5, &list));
    list->scrollBarWidth = 16;
    d.Refresh();
    return list;
  }
  // The top of the highest text quad drawn since the last clear.
  float TopTextY() const {
    float top = 1e9f;
    for (const auto& q : textDevice_.quads)
      for (const auto& v : q.v) top = std::min(top, v.y);
    return top;
  }
};

// Rows are 20 pixels high, so the four items belong at 100, 120, 140 and 160. Data 0 is an empty
// row and 7 has no icon; only the two rows with data 5 draw, at 100 and 160.
TEST_F(SpecialRowsTest, IconRowsDrawTheirFrameAndMoveOnEvenWithoutOne) {
  test::ItemRulesPortFake rules;
  jSprite icon;
  test::MakeSprite(icon, {{10, 10}}, &calls_, &releases_);
  rules.icons[5] = &icon.frames[0];
  CGUIListBoxSCol* list = List(kTutorialSkillList);
  for (uint32_t data : {5u, 0u, 7u, 5u}) ASSERT_EQ(list->AddItem(data), S_OK);
  list->Render();
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[0].y, 100);
  EXPECT_EQ(calls_[1].y, 160);  // the empty and the iconless rows keep their place
  EXPECT_EQ(calls_[1].x, 100);
}

// Rows of this list lie 54 pixels apart, not the 20 it was created with. After scrolling by one,
// item 0 is no longer drawn and item 1 is the topmost text. Had it moved up into the first place,
// the difference would be 0 instead of 54.
TEST_F(SpecialRowsTest, ItemRowsStayAtTheirOwnIndexWhateverTheScroll) {
  test::ItemRulesPortFake rules;
  rules.name = u"Gem";
  Renderer();
  CGUIListBoxSCol* list = List(70141);
  for (int i = 0; i < 8; ++i)
    ASSERT_EQ(list->AddTextItem(5000000, u"", 0, 0, 0, 3, 0, 0, -1, -1, -1), S_OK);
  list->Render();
  ASSERT_FALSE(textDevice_.quads.empty());
  const float first = TopTextY();
  // Quads from the first Render would still hold the higher text of item 0 and hide the change.
  textDevice_.quads.clear();
  list->scrollBar.SetPosition(1);
  ASSERT_EQ(list->scrollBar.position, 1);
  list->Render();
  ASSERT_FALSE(textDevice_.quads.empty());
  EXPECT_FLOAT_EQ(TopTextY() - first, 54.0f);  // item 1 is drawn where it always is
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

constexpr int32_t kShopItem = 5000100;

// The shop item lists 70001 and 70101.
class ShopRowsTest : public SpecialRowsTest {
 protected:
  void SetUp() override {
    SpecialRowsTest::SetUp();
    // The resource state is global, so it is emptied before this fixture enters its own icon.
    ResetResourcesState();
    test::MakeSprite(icon_, {{34, 34}}, &calls_, &releases_);
    GetResourcesState().item_icons[kShopItem].sprite = &icon_;
    // The marker needs frames up to number 21, the last one SaleMarks looks for.
    test::MakeSprite(marker_,
                     {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8},
                      {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8},
                      {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
                     &calls_, &releases_);
    // The fakes are put in place after the base set-up, since resetting the toolkit there also
    // resets the ports.
    SetItemRulesPort(&rules_);
    GetGuiServices().markerSprite = &marker_;
    Renderer();
  }
  void TearDown() override {
    // The icon table holds a pointer to icon_, a member of this fixture, so the table must be
    // emptied before the fixture is destroyed.
    ResetResourcesState();
    SpecialRowsTest::TearDown();
  }
  HRESULT Add(CGUIListBoxSCol* list, int32_t count, int32_t value1, int32_t value2,
              int32_t value3) {
    // The text is left empty and value4 to value7 are fixed at 4 to 7, so that the tooltip test
    // can tell from the numbers which field went where.
    return list->AddTextItem(kShopItem, u"", value1, value2, 0, count, value3, 4, 5, 6, 7);
  }
  int SaleMarks() const {
    int n = 0;
    for (const auto& c : calls_) {
      // Frames 18 to 21 of the marker sprite count as the sale mark, whichever of them is drawn;
      // draws of other sprites or frames are passed over.
      const int frame = test::FrameIn(marker_, c);
      if (frame >= 18 && frame <= 21) ++n;
    }
    return n;
  }
  // The centre x of the quads drawn in a colour.
  float CentreOf(uint32_t colour) const {
    // The first quad in the colour decides, and its leftmost and rightmost corners give the
    // centre. The result -1 means the colour was not drawn, which the caller checks before using
    // the number.
    for (const auto& q : textDevice_.quads) {
      if (q.colour != colour) continue;
      float lo = 1e9f, hi = -1e9f;
      for (const auto& v : q.v) {
        lo = std::min(lo, v.x);
        hi = std::max(hi, v.x);
      }
      return (lo + hi) / 2;
    }
    return -1;
  }

  jSprite icon_;
  jSprite marker_;
  test::ItemRulesPortFake rules_;
};

// A row counts as discounted when value2 is below value1. The second Render draws both rows, 500
// against 500 and 500 against 400, so a result of 1 also shows that the first row still has no
// mark.
TEST_F(ShopRowsTest, OnlyADiscountedPriceShowsTheSaleMark) {
  CGUIListBoxSCol* list = List(kCashBuyItemList);
  ASSERT_EQ(Add(list, 1, 500, 500, 0), S_OK);
  list->Render();
  EXPECT_EQ(SaleMarks(), 0);
  ASSERT_EQ(Add(list, 1, 500, 400, 0), S_OK);
  calls_.clear();
  list->Render();
  EXPECT_EQ(SaleMarks(), 1);
}

// Without a count the name is centred 152 pixels from the text's left edge. A count of 2 moves it
// 6 pixels left and a value3 of 5 moves it 10, while a value3 of 0 or 101 leaves it in place.
TEST_F(ShopRowsTest, TheNameMovesLeftForACountShown) {
  const struct {
    int32_t count, value3;
    float x;
  } cases[] = {{1, 0, 152}, {2, 0, 146}, {1, 5, 142}, {1, 101, 152}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    textDevice_.quads.clear();
    CGUIListBoxSCol* list = List(kCashBuyItemList);
    ASSERT_EQ(Add(list, c.count, 500, 500, c.value3), S_OK);
    list->Render();
    const float centre = CentreOf(0xFFA5FB29);
    ASSERT_GE(centre, 0);
    EXPECT_NEAR(centre - static_cast<float>(list->textRect.left), c.x, 1.0f);
    // The next round adds another list with the same id at the same place, so this one is hidden
    // first.
    list->visible = 0;
  }
}

// The tooltip is decided during Render from hover and GuiMouse, which is why both are set by hand
// instead of sending a mouse message.
TEST_F(ShopRowsTest, TheShopTooltipNamesTheRowOnlyInsideItsIconSquare) {
  CGUIListBoxSCol* list = List(kCashBuyItemList);
  ASSERT_EQ(Add(list, 1, 500, 400, 0), S_OK);
  const Rect row = list->RowRect(0);
  list->hover = 0;
  GuiMouse.x = row.left + 10;
  GuiMouse.y = row.top + 10;
  list->Render();
  EXPECT_EQ(list->hover, 0);
  // The record holds the item, value1, value5, value6, value7 and value4, in that order. The lower
  // price of 400, value2, is not part of it.
  EXPECT_EQ(ShopTooltipRecord.fields, (std::array<int32_t, 6>{kShopItem, 500, 5, 6, 7, 4}));
  GuiMouse.x = row.left + 100;
  list->Render();
  // At 100 pixels from the row's edge the mouse is off the icon: Render itself resets hover and
  // fills the record with -1, so no old tooltip stays behind.
  EXPECT_EQ(list->hover, -1);
  EXPECT_EQ(ShopTooltipRecord.fields, (std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1}));
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The skill list 12012 of the skill window 12000.
class SkillRowsTest : public SpecialRowsTest {
 protected:
  void SetUp() override {
    SpecialRowsTest::SetUp();
    SetItemRulesPort(&rules_);
    SetOwnStatePort(&own_);
    test::MakeSprite(icon_, {{10, 10}}, &calls_, &releases_);
    test::MakeSprite(gaugeSprite_, {{100, 8}, {100, 8}}, &calls_, &releases_);
    rules_.icons[kSkill] = &icon_.frames[0];
    window_ = &Dialog(kSkillDialogId, 0, 0, 400, 400);
    // The radio's id less that of the first tab gives its index, so tabs_[0] and tabs_[1] are the
    // first and second tab.
    for (uint32_t tab : {12001u, 12002u})
      ASSERT_TRUE(
          window_->AddRadioButton(tab, 1, 0, 0, nullptr, 0, 0, 0, &tabs_[tab - kSkillTab0Radio]));
    ASSERT_TRUE(window_->AddStatic(kSkillToggleBar, 0, 0, &gaugeSprite_, 0, 0, &gauge_));
    gauge_->visible = 1;
    list_ = nullptr;
    ASSERT_TRUE(window_->AddListBoxSCol(kSkillWindowList, 100, 100, 200, 20, 5, &list_));
    list_->scrollBarWidth = 16;
    window_->Refresh();
  }
  // The right edge of the clipped gauge draws, in order.
  std::vector<int32_t> GaugeWidths() const {
    // For a clipped draw, right is the width left visible. The gauge sprite is 100 pixels wide, so
    // the number reads directly as a percentage.
    std::vector<int32_t> widths;
    for (const auto& c : calls_)
      if (c.kind == "clipped" && test::FrameIn(gaugeSprite_, c) >= 0) widths.push_back(c.right);
    return widths;
  }

  static constexpr int32_t kSkill = 1201;
  test::ItemRulesPortFake rules_;
  test::OwnStatePortFake own_;
  jSprite icon_;
  jSprite gaugeSprite_;
  CGUIDialog* window_ = nullptr;
  CGUIRadioButton* tabs_[2] = {};
  CGUIStatic* gauge_ = nullptr;
  CGUIListBoxSCol* list_ = nullptr;
};

// Skill 77 has no icon. The third item is drawn 20 pixels below the first, directly under it,
// unlike in the tutorial list, where a row without an icon keeps its height.
TEST_F(SkillRowsTest, ARowWithoutAnIconDrawsNothingAndKeepsItsPlace) {
  for (uint32_t skill : {uint32_t{kSkill}, 77u, uint32_t{kSkill}})
    ASSERT_EQ(list_->AddItem(skill), S_OK);
  list_->Render();
  std::vector<int32_t> tops;
  for (const auto& c : calls_)
    if (test::FrameIn(icon_, c) == 0) tops.push_back(c.y);
  ASSERT_EQ(tops.size(), 2u);
  EXPECT_EQ(tops[1] - tops[0], 20);  // the iconless row took no height
}

// The mouse on a skill's icon names that skill, its tab and its row for the hover pass's skill
// tooltip: the skill drawn there, below a row left out for want of an icon; off the icon
// square, or with a picked skill held, no skill is named.
TEST_F(SkillRowsTest, TheIconUnderTheMouseNamesTheSkillDrawnThereForTheTooltip) {
  constexpr int32_t kOther = 1301;
  rules_.icons[kOther] = &icon_.frames[0];
  for (uint32_t skill : {77u, uint32_t{kSkill}, uint32_t{kOther}})
    ASSERT_EQ(list_->AddItem(skill), S_OK);
  tabs_[1]->checked = 1;
  list_->Render();
  // Item 0 is left out, so the first drawn row belongs to item 1. Rows in this test count what is
  // drawn, not the item's index: kSkill is item 1 but row 0.
  const Rect first = list_->RowRect(0);
  const Rect second = list_->RowRect(1);
  struct Case {
    const char* what;
    int32_t x, y;
    int32_t skill;
    uint16_t row;
  };
  for (const Case& c :
       {Case{"the first drawn row's icon", first.left + 5, first.top + 5, kSkill, 0},
        Case{"the second drawn row's icon", second.left + 30, second.top + 8, kOther, 1},
        Case{"right of the icon square", first.left + 40, first.top + 5, -1, 0xFFFF},
        Case{"below the last drawn row", first.left + 5, first.top + 2 * 20 + 5, -1, 0xFFFF}}) {
    // Clearing before each case keeps a skill named by the case before from passing as this one's
    // result. An empty record reads id -1 and row 0xFFFF.
    HoverContent.Clear();
    list_->HandleMouse(WM_MOUSEMOVE, c.x, c.y, 0, 0);
    EXPECT_EQ(HoverContent.id, c.skill) << c.what;
    EXPECT_EQ(HoverContent.second, c.row) << c.what;
    if (c.skill > 0) {
      EXPECT_EQ(HoverContent.first, 1) << c.what << ": the second tab";
    }
  }
  // The last case left HoverContent empty, so -1 after this move shows that no skill was named
  // while one is held, even on an icon that did name its skill before.
  HeldSlotContent.id = kOther;
  list_->HandleMouse(WM_MOUSEMOVE, first.left + 5, first.top + 5, 0, 0);
  EXPECT_EQ(HoverContent.id, -1) << "a held skill shows no tooltip";
  HeldSlotContent.Clear();
  HoverContent.Clear();
}

// A press on a skill's icon square picks the skill drawn there with its tab and row, for the
// quick slots to place; a basic action is not picked (nothing is held), and a press beside the
// icon picks nothing.
TEST_F(SkillRowsTest, APressOnASkillsIconPicksItWithItsTabAndRow) {
  constexpr int32_t kBasicAction = 101;
  rules_.icons[kBasicAction] = &icon_.frames[0];
  for (uint32_t skill : {77u, uint32_t{kSkill}, uint32_t{kBasicAction}})
    ASSERT_EQ(list_->AddItem(skill), S_OK);
  tabs_[1]->checked = 1;
  list_->Render();
  const Rect first = list_->RowRect(0);
  const Rect second = list_->RowRect(1);
  HeldSlotContent.Clear();
  // The record starts out cleared, so -1 after the press beside the icon means it was left
  // untouched, and the list's selection did not change either.
  list_->HandleMouse(WM_LBUTTONDOWN, first.left + 40, first.top + 5, 0, 0);
  EXPECT_EQ(HeldSlotContent.id, -1) << "beside the icon square";
  EXPECT_EQ(list_->selected, -1);
  list_->HandleMouse(WM_LBUTTONDOWN, first.left + 5, first.top + 5, 0, 0);
  EXPECT_EQ(HeldSlotContent.id, kSkill);
  EXPECT_EQ(HeldSlotContent.first, 1) << "the second tab";
  EXPECT_EQ(HeldSlotContent.second, 0);
  list_->HandleMouse(WM_LBUTTONDOWN, second.left + 5, second.top + 5, 0, 0);
  // The press on a basic action does write the record, but with id 0, tab 0 and row 0; that
  // differs from the -1 of a cleared record.
  EXPECT_EQ(HeldSlotContent.id, 0) << "a basic action is not picked";
  EXPECT_EQ(HeldSlotContent.first, 0);
  EXPECT_EQ(HeldSlotContent.second, 0);
  // The selection too follows the drawn rows: the basic action is item 2 but is drawn as row 1.
  EXPECT_EQ(list_->selected, 1);
  HeldSlotContent.Clear();
}

// The width is gauge * 100 / maximum, kept within 0 and 100: 50 of 200 gives 25, 500 of 100 stops
// at 100, and -5 gives 0. A maximum of 0 gives 0 as well, and even then exactly one gauge draw is
// expected.
TEST_F(SkillRowsTest, TheToggleGaugeShowsItsShareAndNeverDividesByZero) {
  const struct {
    int32_t gauge, maximum, width;
  } cases[] = {{50, 200, 25}, {50, 0, 0}, {500, 100, 100}, {-5, 100, 0}};
  rules_.skillToggles[kSkill] = 1;
  own_.toggleLookup = {kSkill};
  tabs_[1]->checked = 1;
  ASSERT_EQ(list_->AddItem(kSkill), S_OK);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gauge * 1000 + c.maximum);
    OwnSkillRow row;
    row.skillId = kSkill;
    row.gauge = c.gauge;
    // The port counts the tabs from 1, so the second radio, tabs_[1], reads skillTabs[2].
    own_.skillTabs[2] = {row};
    own_.gaugeMaximums[kSkill] = c.maximum;
    calls_.clear();
    list_->Render();
    EXPECT_EQ(GaugeWidths(), std::vector<int32_t>{c.width});
  }
}

TEST_F(SkillRowsTest, NoGaugeOnTheOtherTabsOrForASkillAlreadyInTheToggleList) {
  rules_.skillToggles[kSkill] = 1;
  own_.toggleLookup = {kSkill};
  OwnSkillRow row;
  row.skillId = kSkill;
  row.gauge = 10;
  // The skill has the same gauge on both tabs, so only the checked tab can be what keeps the gauge
  // away in the first half.
  own_.skillTabs[1] = {row};
  own_.skillTabs[2] = {row};
  own_.gaugeMaximums[kSkill] = 10;
  ASSERT_EQ(list_->AddItem(kSkill), S_OK);
  tabs_[0]->checked = 1;
  list_->Render();
  EXPECT_TRUE(GaugeWidths().empty());
  tabs_[0]->checked = 0;
  tabs_[1]->checked = 1;
  // On the right tab the gauge would now show; the entry in toggleList is what holds it back. The
  // calls need no clearing, as the first Render drew no gauge.
  own_.toggleList = {kSkill};
  list_->Render();
  EXPECT_TRUE(GaugeWidths().empty());
}

// Both rows show the same skill, but a level was received for tab 1, row 0 alone. The name is
// drawn for both rows and the level line once; the two are told apart by their colours.
TEST_F(SkillRowsTest, AReceivedSkillViewShowsOnlyTheLevelsItHolds) {
  Renderer();
  rules_.builtinSkills[kSkill] = {u"Slash", 20, 1};
  own_.skillViewReceived = true;
  own_.receivedLevels[{1, 0}] = 7;  // row 1 of the tab has no received level
  tabs_[0]->checked = 1;
  ASSERT_EQ(list_->AddItem(kSkill), S_OK);
  ASSERT_EQ(list_->AddItem(kSkill), S_OK);
  list_->Render();
  int levelLines = 0;
  int names = 0;
  for (const auto& q : textDevice_.quads) {
    levelLines += q.colour == 0xFFFFFFFF;
    names += q.colour == 0xFFFFFF9B;
  }
  EXPECT_EQ(levelLines, 1);
  EXPECT_EQ(names, 2);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The Musa cell list 18040 draws its items at the soul-warrior window's cells.
class MusaCellsTest : public SpecialRowsTest {
 protected:
  void SetUp() override {
    SpecialRowsTest::SetUp();
    SetItemRulesPort(&rules_);
    SetMusaWindowPort(&musa_);
    test::MakeSprite(icon_, {{30, 30}}, &calls_, &releases_);
    test::MakeSprite(cover_, {{30, 30}}, &calls_, &releases_);
    GetGuiServices().darkCoverSprite = &cover_;
    rules_.icons[kSkill] = &icon_.frames[0];
    // The cells are offsets from this dialog at (200, 100). The list's own dialog lies at the
    // origin, so a draw placed from the wrong dialog would show.
    Dialog(kSoulWindowDialogId, 200, 100, 300, 300);
    list_ = List(kSoulSkillList);
    // Item 0 has no skill; items 1 and 2 are the ones that can fill cells 1 and 2.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(list_->AddItem(i == 0 ? 0u : uint32_t{kSkill}), S_OK);
    musa_.cells = {{1, {10, 20}}, {2, {50, 20}}};
  }
  std::vector<std::pair<int32_t, int32_t>> Draws(const jSprite& sprite) const {
    std::vector<std::pair<int32_t, int32_t>> at;
    for (const auto& c : calls_)
      if (test::FrameIn(sprite, c) == 0) at.emplace_back(c.x, c.y);
    return at;
  }

  static constexpr int32_t kSkill = 1301;
  test::ItemRulesPortFake rules_;
  test::MusaWindowPortFake musa_;
  jSprite icon_;
  jSprite cover_;
  CGUIListBoxSCol* list_ = nullptr;
};

// An icon sits 3 pixels inside its cell: 200 + 10 + 3 = 213 and 100 + 20 + 3 = 123. Only step 2 is
// reached, so the cover lies over cell 1 alone. The port's hook runs even while there is no
// current index and no icon is drawn.
TEST_F(MusaCellsTest, CellsDrawAtTheWindowsCellsAndCoverTheStepsNotReached) {
  list_->Render();
  EXPECT_EQ(musa_.hookCalls, 1);
  EXPECT_TRUE(Draws(icon_).empty());  // no current index yet
  musa_.firstIndex = 0;
  musa_.reached = {2};
  list_->Render();
  const std::vector<std::pair<int32_t, int32_t>> cells = {{213, 123}, {253, 123}};
  EXPECT_EQ(Draws(icon_), cells);
  EXPECT_EQ(Draws(cover_), (std::vector<std::pair<int32_t, int32_t>>{{213, 123}}));
}

// Mouse points are screen positions, so the list's corner is its own position plus its dialog's.
// Neither the release at the same point nor the press 5 pixels outside the corner reaches the
// port.
TEST_F(MusaCellsTest, APressInsideTheListIsOfferedForASkillPickUp) {
  const int32_t left = list_->x + list_->dialog->x;
  const int32_t top = list_->y + list_->dialog->y;
  list_->HandleMouse(WM_LBUTTONDOWN, left + 5, top + 5, 0, 0);
  list_->HandleMouse(WM_LBUTTONUP, left + 5, top + 5, 0, 0);
  list_->HandleMouse(WM_LBUTTONDOWN, left - 5, top - 5, 0, 0);
  EXPECT_EQ(musa_.presses, (std::vector<std::pair<int32_t, int32_t>>{{left + 5, top + 5}}))
      << "only a left press inside the list";
}

}  // namespace
}  // namespace vaelmoor
