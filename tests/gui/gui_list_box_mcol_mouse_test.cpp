// The multi-column list's mouse handling: wheel, selection and the two shop gestures.
#include <array>
#include <cstring>
#include <string>

#include "gui/emoticon_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/ranking_event_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/tooltip_state.h"
#include "gui_test_support.h"
#include "platform/system_info.h"
#include "support/field_request_port_fake.h"
#include "support/input_popup_port_fake.h"
#include "support/item_rules_port_fake.h"
#include "support/own_state_port_fake.h"
#include "support/shop_buyback_port_fake.h"
#include "support/shop_state_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

constexpr int32_t kG1Item = 8010001;  // first purchase group, inventory tab 11001
constexpr int32_t kShopNpc = 4210002;

// Each test feeds messages straight to HandleMouse and then reads the global shop state
// (ShopPurchase, SaleItem, HeldItemRef, ShopBuyArmed) and what the fakes recorded. The fakes are
// registered by address in SetUp, so they are members and live as long as the test does.
class MColMouseTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetItemRulesPort(&rules_);
    SetShopStatePort(&shop_);
    SetInputPopupPort(&popupPort_);
    SetFieldRequestPort(&field_);
    SetShopBuybackPort(&buyback_);
    SetOwnStatePort(&own_);
    // Only 1130002 has a text of its own, a format with one number. The ids in the first list read
    // back as "T" and the id, such as T1071016, so a test can name the exact string that was
    // shown.
    strings_ = std::make_unique<test::StringTableFixture>(
        std::vector<int32_t>{1046028, 1071016, 1074308, 1074313, 1075008, 1110005, 60000000},
        std::map<int32_t, std::string>{{1130002, "price %d"}});
    CGUIDialog& popup = Dialog(kCountBoxDialogId, 0, 0, 200, 100);
    // The count popup starts hidden, so its visible flag tells whether a click opened it.
    popup.visible = 0;
    ASSERT_TRUE(popup.AddStatic(kCountBoxPrompt, 0, 0, nullptr, 0, 0, nullptr));
    ASSERT_TRUE(popup.AddIMEEditBox(kCountBoxEntry, u"", 8, 64, 0, 20, 100, 20, 0, &edit_));
    ASSERT_TRUE(popup.AddButton(kCountBoxOkButton, 0, 60, nullptr, 0, 0, &ok_));
    popupPort_.popup = &popup;
    // The message log outlives a single test, so it is emptied both before and after each one.
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    strings_.reset();
    ClearRecentSystemMessages();
    GuiTest::TearDown();
  }

  // A shop dialog with its NPC button and item list of two rows of 136 pixels.
  CGUIListBoxMCol* Shop(uint32_t dialogId, uint32_t listId, int32_t npc) {
    // The list learns its NPC from userValue1 of the buy button, which is how npc later turns up
    // as ShopPurchase.npcId. Without that button a purchase would have no NPC to name.
    CGUIDialog& d = Dialog(dialogId, 0, 0, 800, 800);
    CGUIButton* button = nullptr;
    EXPECT_TRUE(d.AddButton(kShopBuyButton, 700, 700, nullptr, 0, 0, &button));
    button->userValue1 = npc;
    CGUIListBoxMCol* list = nullptr;
    EXPECT_TRUE(d.AddListBoxMCol(listId, 50, 50, 300, 136, 2, &list));
    d.Refresh();
    return list;
  }
  // A point inside the cell of row 0.
  static std::pair<int32_t, int32_t> Cell(const CGUIListBoxMCol& list, int32_t cell) {
    // Here listWidth is the width of one cell, so cell 1 starts one listWidth to the right of cell
    // 0. The 5 pixels keep the point off the edges.
    return {list.textRect.left + cell * list.listWidth + 5, list.textRect.top + list.border + 5};
  }
  // Sends a single message with no key flags, giving the same point as x and y and again packed in
  // the last argument. The result is HandleMouse's own answer: whether the list used the message.
  static bool Press(CGUIListBoxMCol& list, uint32_t message, int32_t cell) {
    const auto [x, y] = Cell(list, cell);
    return list.HandleMouse(message, x, y, 0, test::Pt(x, y));
  }
  // Windows sends a plain press before WM_LBUTTONDBLCLK, so the press goes first here too. Its
  // answer is dropped; callers check only that of the double click.
  static bool DoubleClick(CGUIListBoxMCol& list, int32_t cell) {
    Press(list, WM_LBUTTONDOWN, cell);
    return Press(list, WM_LBUTTONDBLCLK, cell);
  }
  // Returns the kinds in the order shown, so comparing with a one-element list also proves that no
  // second box appeared.
  static std::vector<int32_t> BoxKinds() {
    std::vector<int32_t> kinds;
    for (const auto& m : RecentSystemMessages()) kinds.push_back(m.kind);
    return kinds;
  }
  // Gives an empty text when no box was shown, so that a comparison fails cleanly instead of
  // calling back() on an empty list.
  std::u16string LastBoxText() const {
    const auto messages = RecentSystemMessages();
    return messages.empty() ? std::u16string() : messages.back().text;
  }
  // The held item's inventory record: count at 40, lock at 172.
  void HoldRecord(int32_t itemId, uint8_t pocket, int16_t count, int32_t lock = 0) {
    // The held item sits in cell 3 of its pocket; the sale test expects that cell again in the
    // recorded sale.
    HeldItemRef = {itemId, pocket, 3};
    own_.hasRecord = true;
    // Bytes outside the three fields below are zero, so a second call within one test starts from
    // the same blank record.
    own_.record.fill(0);
    std::memcpy(own_.record.data(), &itemId, 4);
    std::memcpy(own_.record.data() + 40, &count, 2);
    std::memcpy(own_.record.data() + 172, &lock, 4);
  }

  test::ItemRulesPortFake rules_;
  test::ShopStatePortFake shop_;
  test::InputPopupPortFake popupPort_;
  test::FieldRequestPortFake field_;
  test::ShopBuybackPortFake buyback_;
  test::OwnStatePortFake own_;
  std::unique_ptr<test::StringTableFixture> strings_;
  CGUIIMEEditBox* edit_ = nullptr;
  CGUIButton* ok_ = nullptr;
};

// The wheel delta is the signed high word of the message's parameter, and 120 is one notch. One
// notch up moves back by the system's line count, then two notches down move forward by twice
// that. With 3 lines the position goes 10, 7, 13.
TEST_F(MColMouseTest, TheWheelScrollsByItsLinesAndUnusedMessagesAreRefused) {
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, kShopNpc);
  // Two items share a row, so forty items make twenty rows and position 10 has room to move both
  // ways.
  for (int32_t i = 0; i < 40; ++i) list->AddItem(kG1Item, 1, 0, 0);
  list->scrollBar.position = 10;
  const int32_t lines = static_cast<int32_t>(GetWheelScrollLines());
  EXPECT_TRUE(list->HandleMouse(WM_MOUSEWHEEL, 60, 60, uint64_t{120} << 16, 0));
  EXPECT_EQ(list->scrollBar.position, 10 - lines);
  EXPECT_TRUE(list->HandleMouse(WM_MOUSEWHEEL, 60, 60, uint64_t{0xFF10} << 16, 0));  // -240
  EXPECT_EQ(list->scrollBar.position, 10 + lines);
  EXPECT_FALSE(Press(*list, WM_LBUTTONUP, 0));
  EXPECT_FALSE(Press(*list, WM_RBUTTONDOWN, 0));
  // A hidden list refuses even the wheel message it accepted above.
  list->visible = 0;
  EXPECT_FALSE(list->HandleMouse(WM_MOUSEWHEEL, 60, 60, uint64_t{120} << 16, 0));
}

// The press is reported as used, yet selected stays -1 and selectedCell stays 0xFF, the values
// that mean no row and no cell.
TEST_F(MColMouseTest, ListsWithoutClickHandlingTakeTheClickAndChangeNothing) {
  CGUIDialog& d = Dialog(kRankingEventDialogId, 0, 0, 800, 800);
  CGUIListBoxMCol* list = nullptr;
  ASSERT_TRUE(d.AddListBoxMCol(kRankingEventRankingList, 50, 50, 300, 136, 2, &list));
  d.Refresh();
  list->AddItem(kG1Item, 10, 0, 0);
  EXPECT_TRUE(Press(*list, WM_LBUTTONDOWN, 0));
  EXPECT_EQ(list->selected, -1);
  EXPECT_EQ(list->selectedCell, 0xFF);
}

// The first and last cases fix the order of the two discounts. 0.1f is slightly more than a tenth,
// so 10 falls just under 9 and is cut to 8, and the level discount then gives 7. Taking the level
// discount first would leave 9, and the tenth off that would give 8.
TEST_F(MColMouseTest, ThePurchasePriceTakesTheFactionTenthAndThenTheLevelDiscount) {
  const struct {
    int32_t npc;
    int32_t zoneSide;
    int32_t levelDiscount;
    int32_t unitPrice;
  } cases[] = {
      {kShopNpc, 1, 0, 8},    // (1 - 0.1f) x 10 truncates to 8
      {4200004, 1, 0, 10},    // this NPC's prices are never discounted
      {kShopNpc, -2, 0, 10},  // no faction discount for another side
      {kShopNpc, 1, 1, 7},    // the level discount comes after
  };
  for (const auto& c : cases) {
    // Packs the case into one number for the failure output: 421000210 is NPC 4210002, side 1, no
    // level discount.
    SCOPED_TRACE(c.npc * 100 + c.zoneSide * 10 + c.levelDiscount);
    // Each case builds its shop dialog anew under the same id. RemoveAll drops the popup as well,
    // so it has to be put back for the purchase to open it.
    GUIManager.dialogList.RemoveAll();
    GUIManager.dialogList.Add(popupPort_.popup);
    ShopTradeMode = 1;
    shop_.playerSide = 1;
    // The tenth is taken off only when this side equals playerSide, which is why the case with -2
    // pays the full 10.
    shop_.discountSide = c.zoneSide;
    shop_.levelDiscount = c.levelDiscount;
    rules_.valuesC[kG1Item] = 5;
    CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, c.npc);
    list->AddItem(kG1Item, 10, 0, 0);
    EXPECT_TRUE(DoubleClick(*list, 0));
    EXPECT_EQ(ShopPurchase.npcId, c.npc);
    EXPECT_EQ(ShopPurchase.itemId, kG1Item);
    EXPECT_EQ(ShopPurchase.unitPrice, c.unitPrice);
  }
}

// The box starts with "99" so that the final "1" proves the old text was removed and not merely
// added to.
TEST_F(MColMouseTest, AFirstGroupPurchaseAsksTheCountInAnEmptiedPopup) {
  ShopTradeMode = 1;
  // With 5 here the item is not one that sells singly, so ShopPurchaseSingle stays 0 and the count
  // is asked.
  rules_.valuesC[kG1Item] = 5;
  edit_->buffer.SetText(u"99", 2);
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, kShopNpc);
  list->AddItem(kG1Item, 10, 0, 0);
  ASSERT_TRUE(DoubleClick(*list, 0));
  EXPECT_TRUE(popupPort_.popup->visible);
  // The purchase goes with the popup's opening.
  ASSERT_EQ(popupPort_.purchases.size(), 1u);
  EXPECT_EQ(popupPort_.purchases[0].npcId, kShopNpc);
  EXPECT_EQ(popupPort_.purchases[0].itemId, kG1Item);
  EXPECT_EQ(popupPort_.purchases[0].unitPrice, ShopPurchase.unitPrice);
  EXPECT_TRUE(popupPort_.sales.empty());
  EXPECT_EQ(edit_->buffer.text, u"1");
  // The limits depend on the item group and are set at the opening: 1 byte and 8 pixels here, 4
  // bytes and 32 pixels for the third group.
  EXPECT_EQ(edit_->maxBytes, 1);
  EXPECT_EQ(edit_->maxWidth, 8);
  EXPECT_EQ(ShopPurchaseSingle, 0);
  // Opening the popup sends no request; the count has yet to be answered.
  EXPECT_TRUE(field_.sent.empty());
}

// Here the box is not emptied first: the default "1" is appended to the "4" already there, which
// gives "41".
TEST_F(MColMouseTest, AThirdGroupPurchaseKeepsTheTextLeftInTheBox) {
  ShopTradeMode = 1;
  constexpr int32_t kG3Item = 8800005;
  rules_.valuesC[kG3Item] = 5;
  edit_->buffer.SetText(u"4", 1);
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, kShopNpc);
  list->AddItem(kG3Item, 10, 0, 0);
  ASSERT_TRUE(DoubleClick(*list, 0));
  EXPECT_EQ(edit_->buffer.text, u"41");
  EXPECT_EQ(edit_->maxBytes, 4);
  EXPECT_EQ(edit_->maxWidth, 32);
}

// The double click counts as used although nothing follows from it. ShopPurchase.itemId staying 0
// shows that no purchase was recorded either.
TEST_F(MColMouseTest, AnItemInNoGroupIsTakenButNothingIsAskedOrSent) {
  ShopTradeMode = 1;
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, kShopNpc);
  list->AddItem(5000000, 10, 0, 0);
  EXPECT_TRUE(DoubleClick(*list, 0));
  EXPECT_EQ(ShopPurchase.itemId, 0);
  EXPECT_FALSE(popupPort_.popup->visible);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(field_.sent.empty());
}

// The room check comes before the purchase is recorded: the box appears, the click is reported as
// unused and ShopPurchase stays empty.
TEST_F(MColMouseTest, WithoutRoomInThePocketTheNoRoomBoxShows) {
  ShopTradeMode = 1;
  rules_.pocket = 2;
  shop_.fullPockets = {2};
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, kShopNpc);
  list->AddItem(kG1Item, 10, 0, 0);
  EXPECT_FALSE(DoubleClick(*list, 0));
  EXPECT_EQ(BoxKinds(), std::vector<int32_t>{11051});
  EXPECT_EQ(ShopPurchase.itemId, 0);
}

// In trade mode 0 the first double click only arms the purchase and a later one sends it. Both the
// arming click and the one refused for lack of money answer false; only the click that sends
// answers true.
TEST_F(MColMouseTest, TheTwoStepPurchaseArmsThenSendsAndTooLittleMoneyKeepsItArmed) {
  ShopTradeMode = 0;
  CGUIListBoxMCol* list = Shop(kShopRepurchaseDialogId, kShopRepurchaseList, kShopNpc);
  // This filler takes the left cell, so the item bought is entry 1 and a mix-up of the two cells
  // would show in the request.
  list->AddItem(9999, 1, 0, 0);
  list->AddItem(kG1Item, 500, 0, 0);  // row 0, right cell
  // One short of the price of 500. Exactly 500 is enough further down, so the check refuses only
  // amounts below the price.
  shop_.money = 499;

  EXPECT_FALSE(DoubleClick(*list, 1));
  EXPECT_EQ(ShopBuyArmed, 1);
  EXPECT_TRUE(buyback_.asked.empty());

  EXPECT_FALSE(DoubleClick(*list, 1));
  EXPECT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"T1071016");
  EXPECT_EQ(ShopBuyArmed, 1);
  EXPECT_TRUE(buyback_.asked.empty());

  shop_.money = 500;
  EXPECT_TRUE(DoubleClick(*list, 1));
  // Row 0's right cell is buy-back entry 1; the request's bytes are the NPC store's.
  EXPECT_EQ(buyback_.asked, (std::vector<std::pair<int32_t, int32_t>>{{1, kG1Item}}));
  EXPECT_TRUE(field_.sent.empty());
  // Sending clears both the armed flag and the click count, so the next purchase has to be armed
  // again.
  EXPECT_EQ(ShopBuyArmed, 0);
  EXPECT_EQ(ShopBuyClicks, 0);
}

// With valuesC at 1 the very first double click brings up the question box, and the two-step
// arming is never entered.
TEST_F(MColMouseTest, AnItemSoldOneAtATimeAsksTheBuyQuestionInstead) {
  ShopTradeMode = 0;
  rules_.valuesC[kG1Item] = 1;
  rules_.name = u"Herb";
  CGUIListBoxMCol* list = Shop(kShopRepurchaseDialogId, kShopRepurchaseList, kShopNpc);
  list->AddItem(kG1Item, 5, 0, 0);
  EXPECT_TRUE(DoubleClick(*list, 0));
  EXPECT_EQ(BoxKinds(), std::vector<int32_t>{72010});
  EXPECT_EQ(ShopBuyArmed, 0);
}

// A plain press is enough to get the explanation when the list has no rows; no double click is
// needed.
TEST_F(MColMouseTest, AnEmptyShopListNamesWhyNothingCanBeDone) {
  ShopTradeMode = 1;
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, kShopNpc);
  EXPECT_FALSE(Press(*list, WM_LBUTTONDOWN, 0));
  EXPECT_EQ(LastBoxText(), u"T1074313");
}

TEST_F(MColMouseTest, SellingAStackAsksItsCountInModeOneAndRefusesInModeZero) {
  rules_.pocket = 3;
  // Mode 1 must run first. Its one recorded sale stays in the fake, so a size of still 1 in mode 0
  // means that nothing was added.
  for (uint8_t mode : {1, 0}) {
    SCOPED_TRACE(mode);
    ShopTradeMode = mode;
    ClearRecentSystemMessages();
    popupPort_.popup->visible = 0;
    GUIManager.dialogList.RemoveAll();
    GUIManager.dialogList.Add(popupPort_.popup);
    CGUIListBoxMCol* list =
        Shop(mode == 1 ? kNpcShopDialogId : kShopRepurchaseDialogId, kShopGoodsList, kShopNpc);
    list->AddItem(kG1Item, 5, 0, 0);
    // Emptied by hand, so the "7" expected below can come only from the stack's count.
    edit_->buffer.Clear();
    HoldRecord(7000123, 3, 7);
    const bool used = Press(*list, WM_LBUTTONDOWN, 0);
    // The item leaves the cursor and is noted in SaleItem in both modes, even though mode 0 then
    // refuses the sale.
    EXPECT_EQ(HeldItemRef.itemId, -1);
    EXPECT_EQ(SaleItem.itemId, 7000123);
    if (mode == 1) {
      EXPECT_TRUE(used);
      EXPECT_TRUE(popupPort_.popup->visible);
      // The item to sell goes with the popup's opening.
      ASSERT_EQ(popupPort_.sales.size(), 1u);
      EXPECT_EQ(popupPort_.sales[0].itemId, 7000123);
      // The plus widens a byte value to int, so a failure prints a number and not a character.
      EXPECT_EQ(+popupPort_.sales[0].container, 3);
      EXPECT_EQ(+popupPort_.sales[0].cell, 3);
      EXPECT_TRUE(popupPort_.purchases.empty());
      EXPECT_EQ(edit_->buffer.text, u"7");
      EXPECT_EQ(edit_->maxBytes, 4);
      EXPECT_EQ(edit_->maxWidth, 36);
    } else {
      EXPECT_FALSE(used);
      EXPECT_FALSE(popupPort_.popup->visible);
      EXPECT_EQ(popupPort_.sales.size(), 1u) << "no popup, nothing more to answer";
      EXPECT_EQ(LastBoxText(), u"T60000000");
    }
  }
}

// A nonzero lock or an experience box ends the sale with a message and no popup. For the locked
// item the cursor is released and SaleItem.itemId is -1, unlike the mode 0 refusal above, which
// leaves the item's id there.
TEST_F(MColMouseTest, SaleRefusalsForLockedItemsAndExperienceBoxes) {
  ShopTradeMode = 1;
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, kShopNpc);
  list->AddItem(kG1Item, 5, 0, 0);

  HoldRecord(7000123, 3, 1, 1);
  EXPECT_FALSE(Press(*list, WM_LBUTTONDOWN, 0));
  EXPECT_EQ(LastBoxText(), u"T1075008");
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(SaleItem.itemId, -1);

  HoldRecord(7830031, 5, 1);
  EXPECT_FALSE(Press(*list, WM_LBUTTONDOWN, 0));
  // This refusal is compared with a literal text, not with a numbered entry of the string table.
  EXPECT_EQ(LastBoxText(), u"경험치 상자는 판매할 수 없는 아이템 입니다.");
  EXPECT_FALSE(popupPort_.popup->visible);
}

TEST_F(MColMouseTest, APetSoldToThePetNpcIsPricedFromItsListWithTheTenthRule) {
  ShopTradeMode = 1;
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, 4214006);
  list->AddItem(kG1Item, 5, 0, 0);
  // With these three answers the pet passes the sale checks and reaches the price question.
  rules_.petStates[9230001] = 0;
  rules_.use2 = false;
  rules_.kind7 = false;
  // The price record has the item id at byte 0 and the base price at byte 16. It is placed in list
  // 3 and carries the id of the held pet.
  ShopPriceRecord record;
  const int32_t id = 9230001;
  const int32_t base = 110;
  std::memcpy(record.bytes.data(), &id, 4);
  std::memcpy(record.bytes.data() + 16, &base, 4);
  ShopPriceLists[3][0] = record;
  HoldRecord(id, 5, 1);
  EXPECT_TRUE(Press(*list, WM_LBUTTONDOWN, 0));
  EXPECT_EQ(BoxKinds(), std::vector<int32_t>{37576});
  EXPECT_EQ(LastBoxText(), u"price 19");  // 110 / 1.1f x 0.2f is just below 20
}

// A hover never counts as used, so both moves answer false; the effect is seen only in hover and
// hoverCell. Leaving the cells sets both back to -1.
TEST_F(MColMouseTest, AHoverOverTheItemCellsSetsOrClearsTheHoveredCell) {
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, kShopNpc);
  list->AddItem(kG1Item, 5, 0, 0);
  list->AddItem(kG1Item, 5, 0, 0);
  const auto [x, y] = Cell(*list, 1);
  EXPECT_FALSE(list->HandleMouse(WM_MOUSEMOVE, x, y, 0, test::Pt(x, y)));
  EXPECT_EQ(list->hover, 0);
  EXPECT_EQ(list->hoverCell, 1);
  EXPECT_FALSE(list->HandleMouse(WM_MOUSEMOVE, x + 100, y, 0, test::Pt(x + 100, y)));
  EXPECT_EQ(list->hover, -1);
  EXPECT_EQ(list->hoverCell, -1);
}

TEST_F(MColMouseTest, ARewardHoverOutsideItsRectsKeepsTheRowButMarksTheListAsSource) {
  CGUIDialog& d = Dialog(kRankingEventDialogId, 0, 0, 800, 800);
  CGUIListBoxMCol* list = nullptr;
  ASSERT_TRUE(d.AddListBoxMCol(kRankingEventRankRewardList, 50, 50, 300, 34, 8, &list));
  d.Refresh();
  const std::array<uint8_t, kMColRewardRecordSize> record{};
  for (int i = 0; i < 3; ++i) ASSERT_EQ(list->AddRewardLine(0, record.data()), S_OK);
  // Only rows 0 to 2 exist, so a 5 that survives the move proves that hover was not written at
  // all.
  list->hover = 5;
  const int32_t x = list->textRect.left + 200;  // right of every rect (67 to 103)
  const int32_t y = list->textRect.top + 5;
  EXPECT_FALSE(list->HandleMouse(WM_MOUSEMOVE, x, y, 0, test::Pt(x, y)));
  EXPECT_EQ(list->hover, 5);
  EXPECT_EQ(HoverItemPos.kind, 1000);
  const int32_t inside = list->textRect.left + 70;
  EXPECT_FALSE(list->HandleMouse(WM_MOUSEMOVE, inside, y, 0, test::Pt(inside, y)));
  EXPECT_EQ(list->hover, 0);
}

// However far above the list the pointer is, one move scrolls by a single row: 200 pixels up still
// takes the position from 10 to 9. The selection follows to the new first visible row.
TEST_F(MColMouseTest, AMoveAboveTheRowsScrollsUpOneRowAndSelectsTheNewFirst) {
  CGUIListBoxMCol* list = Shop(kNpcShopDialogId, kShopGoodsList, kShopNpc);
  for (int32_t i = 0; i < 40; ++i) list->AddItem(kG1Item, 1, 0, 0);
  list->scrollBar.position = 10;
  const int32_t y = list->textRect.top - 200;
  EXPECT_FALSE(list->HandleMouse(WM_MOUSEMOVE, 60, y, 0, test::Pt(60, y)));
  EXPECT_EQ(list->scrollBar.position, 9);
  EXPECT_EQ(list->selected, 9);
}

// The second tab is the checked one, so the pick reads category 1, and the cell pressed is the
// index in it: cell 1 of {11, 12} gives 12. The ids 1 to 3 stored in the rows differ from these,
// which shows where the result comes from.
TEST_F(MColMouseTest, AnEmoticonPickTakesTheIdOfTheCheckedCategory) {
  CGUIDialog& window = Dialog(kEmoticonListDialogId, 0, 0, 800, 800);
  CGUIRadioButton* second = nullptr;
  ASSERT_TRUE(window.AddRadioButton(kEmoticonListFirstTab, 1, 0, 0, nullptr, 0, 0, 0, nullptr));
  ASSERT_TRUE(window.AddRadioButton(kEmoticonListFirstTab + 1, 1, 0, 0, nullptr, 0, 0, 1, &second));
  CGUIListBoxMCol* list = nullptr;
  ASSERT_TRUE(window.AddListBoxMCol(kEmoticonListRows, 50, 50, 300, 34, 4, &list));
  window.Refresh();
  for (int32_t id : {1, 2, 3}) ASSERT_EQ(list->AddEmoticon(id, u"e", u""), S_OK);
  rules_.emoticons[1] = {11, 12};
  EXPECT_TRUE(Press(*list, WM_LBUTTONDOWN, 1));
  EXPECT_EQ(HeldEmoticonId, 12);
  EXPECT_EQ(list->selected, 0);
  EXPECT_EQ(list->selectedCell, 1);
  // Cleared so that the 12 from the first pick cannot hide what the second one does.
  HeldEmoticonId = 0;
  rules_.emoticons[1] = {11};  // the category holds no emoticon 1
  EXPECT_TRUE(Press(*list, WM_LBUTTONDOWN, 1));
  EXPECT_EQ(HeldEmoticonId, 0);
}

}  // namespace
}  // namespace vaelmoor
