/*
 * Presses, releases and double clicks on an open cash shop over a linked stage, checking the shop
 * state, the boxes shown and the messages sent. A press selects slots and pages or takes hold of
 * the scroll thumb; a release runs the action of a pressed button. Taking an item out needs two
 * steps: the shop prepares a request and asks, and the request leaves only after a yes, by button
 * or Enter. Sent() hands over what was sent since its last call, so calling it and ignoring the
 * result clears earlier traffic.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "../../stage/stage_link_fixture.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_settings.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/cash_shop_wiring.h"
#include "features/features_state.h"
#include "gamedata/inventory_port.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/object_fixtures.h"
#include "platform/input_keys.h"
#include "platform/system_info.h"
#include "platform/web_ctrl_window.h"
#include "platform/window_messages.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_limited_items.h"
#include "stage/stage_state.h"
#include "state/own_pockets.h"
#include "state/state_inventory.h"
#include "support/headless_key_press.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/events/gui_event_callback.h"
#include "ui/events/gui_event_table.h"
#include "ui/message_box_reply_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {
namespace {

// The message box's event callback for most tests here: it swallows button events, so showing or
// closing a box has no side effects through it. The Enter test rebuilds the box with the real
// callback.
uint32_t IgnoreBox(uint32_t, uint32_t, CGUIControl*) {
  return 0;
}

// The origin is not zero, so code that forgot to add the shop's position would miss its targets.
constexpr int32_t kOx = 112;
constexpr int32_t kOy = 84;

// An open shop at its origin over a linked stage; the cursor is the application's.
class CashShopMouseTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetFeaturesState();
    GetCashShopState() = CashShopState{};
    GetMessageBoxReplyState() = MessageBoxReplyState{};
    ClearRecentSystemMessages();
    BuildSystemMessageDialog(&IgnoreBox);
    ShopPositions() = RelativeShopPositions();
    // The table holds screen positions, so the origin is added to each entry once. The tests then
    // take their click points from the same table.
    for (ShopPosition& p : ShopPositions()) p.x += kOx, p.y += kOy;
    shop_ = std::make_unique<CashShop>();
    GetCashShopState().shop.m_bOpened = 1;
    GetCashShopState().shop.m_nX = kOx;
    GetCashShopState().shop.m_nY = kOy;
    // The thumb at row 0: its top is 506 below the shop's, 84 + 506 = 590, and it is 11 high.
    GetCashShopState().shop.m_rcThumb = {870, 590, 884, 601};
    // Looks and avatars the shop hands out are recorded here instead of being applied. The
    // callbacks capture the fixture, which is why TearDown destroys the shop first.
    shop_->m_fnAppearance = [this](FieldMsg92& look) { looks_.push_back(look); };
    shop_->m_fnCreateAvatar = [this](const FieldMsg544& r) { avatars_.push_back(r); };
    // AddShopButton fills this array; the tests set the count to 0 and add just the button they
    // need.
    shop_->m_pButtonObjs = std::make_unique<jObject[]>(CashShop::kButtonCapacity);
    motions_ = MakeUniformMotionSet(3);
    // Process-wide settings that some tests change; TearDown restores them.
    saved_partner_ = PartnerCode;
    saved_resolution_ = ResolutionIndex;
    // Drops whatever the setup itself sent, so that a test sees just its own messages.
    Sent();
  }
  void TearDown() override {
    shop_.reset();
    CloseSystemMessage();
    GetCashBuyDialogs().CashBuyDialog.SetVisible(0);
    PartnerCode = saved_partner_;
    ResolutionIndex = saved_resolution_;
    GetStageState().ReturnPoint = {};
    GetCashShopState() = CashShopState{};
    ShopPositions() = RelativeShopPositions();
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
  // The slot inside the take request a question prepared (the storage's 239 or the gift box's
  // 461); -1 while no such request is prepared.
  static int32_t PreparedSlot(const std::array<uint8_t, 16>& prepared, uint16_t type) {
    // The type is the 16-bit value at offset 2 of the message and the slot the 32-bit value at
    // offset 12.
    if (GetLe16(prepared.data() + 2) != type) return -1;
    return static_cast<int32_t>(GetLe32(prepared.data() + 12));
  }
  // The cursor is a pair of globals besides the coordinates passed to the handlers. The press and
  // double-click helpers set both, so the two agree.
  void Cursor(int32_t x, int32_t y) {
    MouseX.store(x);
    MouseY.store(y);
  }
  void PressAt(int32_t x, int32_t y) {
    Cursor(x, y);
    shop_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 0, 0, x, y);
  }
  // `message` can be replaced to show that the handler looks at it and not just at the position.
  void DoubleClickAt(int32_t x, int32_t y, uint32_t message = WM_LBUTTONDBLCLK) {
    Cursor(x, y);
    shop_->OnLButtonDblClk(nullptr, message, 0, 0, x, y);
  }
  // A shown button pressed (motion 2), then the release; an earlier notice is closed first.
  void Release(int32_t id) {
    // An open message box would take the release away from the shop. With the count back at 0, the
    // button added next lands at index 0, where tests look up its motion.
    CloseSystemMessage();
    shop_->m_nButtonObjs = 0;
    shop_->AddShopButton(nullptr, motions_.get(), id, 2, 0, 0, 1);
    shop_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, 0, 0, 0);
  }
  // Storage slot `i`'s top-left corner on screen.
  ShopPosition Slot(int32_t i) const { return ShopPositions()[10 + static_cast<size_t>(i)]; }
  int32_t LastKind() const {
    // 0 stands for no box, so a test that expects a kind fails cleanly instead of reading an empty
    // list.
    const auto shown = RecentSystemMessages();
    return shown.empty() ? 0 : shown.back().kind;
  }
  std::u16string LastText() const {
    const auto shown = RecentSystemMessages();
    return shown.empty() ? u"" : shown.back().text;
  }

  StringTableFixture texts_{{940013, 940015, 100011, 1016082, 110021}};
  std::unique_ptr<CashShop> shop_;
  std::unique_ptr<jMotionSet> motions_;
  std::vector<FieldMsg92> looks_;
  std::vector<FieldMsg544> avatars_;
  std::string saved_partner_;
  int32_t saved_resolution_ = 0;
};

// The storage's 80 entries make 16 rows of five, two of which are shown, so the first row runs
// from 0 to 14. Reaching an end puts the thumb at a fixed place: row 14 gives 622, not 590 + 14 *
// 2 = 618.
TEST_F(CashShopMouseTest, StorageScrollStopsAtItsEndsWithTheThumb) {
  struct Case {
    int32_t row, step, newRow, top, bottom;
  };
  const Case cases[] = {
      {13, 1, 14, 622, 633},
      {14, 1, 14, 622, 633},
      {1, -1, 0, 590, 601},
      {0, -1, 0, 590, 601},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row * 10 + c.step);
    // The rectangle carries over from the previous case, so the third case starts at 622 and must
    // still land on 590.
    GetCashShopState().shop.m_nStorageRow = c.row;
    shop_->ScrollStorage(c.step);
    EXPECT_EQ(GetCashShopState().shop.m_nStorageRow, c.newRow);
    EXPECT_EQ(GetCashShopState().shop.m_rcThumb.top, c.top);
    EXPECT_EQ(GetCashShopState().shop.m_rcThumb.bottom, c.bottom);
  }
  // Between the ends the thumb moves two pixels a row.
  GetCashShopState().shop.m_nStorageRow = 5;
  // The thumb's place for row 5: 590 + 5 * 2 = 600.
  GetCashShopState().shop.m_rcThumb = {870, 600, 884, 611};
  shop_->ScrollStorage(1);
  EXPECT_EQ(GetCashShopState().shop.m_nStorageRow, 6);
  EXPECT_EQ(GetCashShopState().shop.m_rcThumb.top, 602);
}

// The left and top edges count as inside, the right and bottom ones do not: (883, 600) takes hold,
// while x 884 or y 601 misses.
TEST_F(CashShopMouseTest, TheThumbIsHeldOnlyInsideItsLeftAndTopEdges) {
  struct Case {
    int32_t x, y;
    uint8_t drag;
  };
  const Case cases[] = {{870, 590, 1}, {883, 600, 1}, {884, 595, 0}, {875, 601, 0}, {869, 595, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    // Cleared for each point, so a hold from the case before cannot pass for a new one.
    GetCashShopState().shop.m_bThumbDrag = 0;
    PressAt(c.x, c.y);
    EXPECT_EQ(GetCashShopState().shop.m_bThumbDrag, c.drag);
  }
}

// Pages count from 0 and come in groups of five. With page 7 current the group starts at 5, so
// place 3 selects 5 + 3 = 8. With 9 pages the last is 8, and a press on place 4 keeps page 7.
TEST_F(CashShopMouseTest, PageNumbersSelectTheOtherPagesOfTheGroup) {
  GetCashShopState().shop.m_nPageCount = 9;
  struct Case {
    int32_t place, page;
  };
  // Current page 7: the places show pages 5..8; place 4 (page 9) does not exist.
  const Case cases[] = {{2, 7}, {3, 8}, {4, 7}, {0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    GetCashShopState().shop.m_nPage = 7;
    const ShopPosition p = ShopPositions()[20 + static_cast<size_t>(c.place)];
    // The stored point is not the top of the number's click area; a press 12 pixels above it hits.
    PressAt(p.x, p.y - 12);
    EXPECT_EQ(GetCashShopState().shop.m_nPage, c.page);
  }
}

// A press on the selected slot clears the selection again. Slot 6 at row 3 is entry 3 * 5 + 6 =
// 21, and offsets of 34 still lie inside the slot.
TEST_F(CashShopMouseTest, StorageAndGiftSlotsToggleTheirSelection) {
  GetCashShopState().shop.m_CashStorage.anItemId[21] = 1016021;
  GetCashShopState().shop.m_nStorageRow = 3;
  const ShopPosition six = Slot(6);
  PressAt(six.x + 34, six.y);
  EXPECT_EQ(GetCashShopState().shop.m_nStorageSel, 21);
  PressAt(six.x, six.y + 34);
  EXPECT_EQ(GetCashShopState().shop.m_nStorageSel, -1);
  PressAt(Slot(0).x, Slot(0).y);  // empty
  EXPECT_EQ(GetCashShopState().shop.m_nStorageSel, -1);

  GetCashShopState().shop.m_nStorageTab = 1;
  GetCashShopState().shop.m_GiftBox.anItemId[3] = 9010001;
  // The gift box has a selection of its own and ignores the row, which is still 3 here; the
  // storage selection stays at -1.
  PressAt(Slot(3).x + 1, Slot(3).y + 1);
  EXPECT_EQ(GetCashShopState().shop.m_nGiftSel, 3);
  EXPECT_EQ(GetCashShopState().shop.m_nStorageSel, -1);

  // The message box alone over the shop: the press is left to the stage.
  ShowSystemMessage(u"?", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  // Gift 3 is already selected, so a press that reached the shop would clear it to -1.
  PressAt(Slot(3).x + 1, Slot(3).y + 1);
  EXPECT_EQ(GetCashShopState().shop.m_nGiftSel, 3);
  PressAt(870, 590);
  EXPECT_EQ(GetCashShopState().shop.m_bThumbDrag, 0);
}

// The coin-charge dialog is found by its amount boxes; while it is shown it takes the shop's
// press, release and moves (alone or under the message box), and the shop acts on none of them.
TEST_F(CashShopMouseTest, TheShownChargeDialogTakesTheShopsMouseMessages) {
  CGUIDialog charge;
  charge.id = 71654;
  charge.x = 300;
  charge.y = 300;
  charge.width = 200;
  charge.height = 120;
  charge.captionHeight = 20;
  // This box is what identifies the dialog as the charge dialog; ShownCashChargeDialog looks for
  // it.
  ASSERT_TRUE(charge.AddCheckBox(kCashChargeFirstBox, 10, 40, nullptr, 0, 1, 0, nullptr));
  GUIManager.dialogList.Add(&charge);
  GetCashShopState().shop.m_CashStorage.anItemId[0] = 1016001;
  const ShopPosition slot = Slot(0);
  // The packed position lies on the dialog's caption, while the plain coordinates passed below lie
  // on storage slot 0. One message thus has a target in both, and the checks show which of them
  // acted on it.
  const auto onCaption = static_cast<uint32_t>(MakeLParam(310, 305));

  EXPECT_EQ(ShownCashChargeDialog(), nullptr) << "hidden";
  charge.SetVisible(1);
  ASSERT_EQ(ShownCashChargeDialog(), &charge);
  for (bool underBox : {false, true}) {
    SCOPED_TRACE(underBox ? "under the message box" : "alone");
    if (underBox)
      ShowSystemMessage(u"?", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    GUIDialogDragging = 0;
    Cursor(slot.x, slot.y);
    shop_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 0, onCaption, slot.x, slot.y);
    EXPECT_EQ(GUIDialogDragging, 1) << "the press on its caption starts the charge dialog's drag";
    EXPECT_EQ(GetCashShopState().shop.m_nStorageSel, -1);
    shop_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, onCaption, slot.x, slot.y);
    EXPECT_EQ(GUIDialogDragging, 0) << "the release reached it and ended the drag";
    // Slot 0 is filled, so a move that reached the shop would set this to 0.
    GetCashShopState().shop.m_nHoverStoreCell = -1;
    shop_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, onCaption, slot.x, slot.y);
    EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, -1);
    CloseSystemMessage();
  }
  // Hidden again, the same press selects the storage entry.
  charge.SetVisible(0);
  PressAt(slot.x, slot.y);
  EXPECT_EQ(GetCashShopState().shop.m_nStorageSel, 0);
  // The dialog is a local variable and must leave the manager's list before it is destroyed.
  GUIManager.dialogList.RemoveAll();
  GUIDialogDragging = 0;
}

// Back goes to the last page of the group before: from 7 to 4, from 12 to 9. Forward goes to the
// first page of the next group, limited to the last page: from 3 to 5, but from 7 with 10 pages to
// 9, since page 10 does not exist.
TEST_F(CashShopMouseTest, PageGroupButtonsJumpToTheNeighbouringGroup) {
  struct Case {
    int32_t button, page, count, result;
  };
  const Case cases[] = {
      {kCashShopPageBackButton, 7, 20, 4},   {kCashShopPageBackButton, 12, 20, 9},
      {kCashShopPageBackButton, 17, 20, 14}, {kCashShopPageOnButton, 3, 10, 5},
      {kCashShopPageOnButton, 7, 10, 9},     {kCashShopPageOnButton, 2, 8, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button * 100 + c.page);
    GetCashShopState().shop.m_nPage = c.page;
    GetCashShopState().shop.m_nPageCount = c.count;
    Release(c.button);
    EXPECT_EQ(GetCashShopState().shop.m_nPage, c.result);
    // The release also returns the button from motion 2 to 0, so a second release would not repeat
    // the action.
    EXPECT_EQ(shop_->m_pButtonObjs[0].GetMotion(), 0);
  }
  // A button no longer pressed does nothing.
  GetCashShopState().shop.m_nPage = 7;
  shop_->m_nButtonObjs = 0;
  // Motion 1 instead of 2: the button is shown but not held down, so the release must not count.
  shop_->AddShopButton(nullptr, motions_.get(), kCashShopPageBackButton, 1, 0, 0, 1);
  shop_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, 0, 0, 0);
  EXPECT_EQ(GetCashShopState().shop.m_nPage, 7);
}

TEST_F(CashShopMouseTest, ReleasedButtonsNoticeAskOrRefuse) {
  // With this partner code buying and giving are answered by a notice, and the purchase dialog
  // stays hidden.
  PartnerCode = "1002";
  Release(kCashShopFirstBuyButton);
  EXPECT_EQ(LastText(), u"T940013");
  EXPECT_EQ(GetCashBuyDialogs().CashBuyDialog.visible, 0);
  Release(kCashShopFirstGiftButton + 2);
  EXPECT_EQ(LastText(), u"T940015");

  Release(kCashShopBuyAllButton);
  EXPECT_EQ(LastText(), u"T100011");
  EXPECT_EQ(LastKind(), kPlainNoticeKind);

  // The record is emptied first; otherwise the notice of the buy-all button would hide whether
  // this release showed a box.
  ClearRecentSystemMessages();
  Release(kCashShopToInventoryButton);  // nothing picked
  EXPECT_TRUE(RecentSystemMessages().empty());
  GetCashShopState().shop.m_nStorageTab = 1;
  // The open tab decides which selection counts. The gift tab asks with kind 37703 and prepares
  // 461 in one buffer; the storage tab asks with 37570 and prepares 239 in the other.
  GetCashShopState().shop.m_nGiftSel = 3;
  Release(kCashShopToInventoryButton);
  EXPECT_EQ(LastKind(), 37703);
  EXPECT_EQ(LastText(), u"T1016082");
  EXPECT_EQ(PreparedSlot(GetMessageBoxReplyState().PreparedMessage16B, 461), 3);
  GetCashShopState().shop.m_nStorageTab = 0;
  GetCashShopState().shop.m_nStorageSel = 21;
  Release(kCashShopToInventoryButton);
  EXPECT_EQ(LastKind(), 37570);
  EXPECT_EQ(PreparedSlot(GetMessageBoxReplyState().PreparedMessage16A, 239), 21);
}

TEST_F(CashShopMouseTest, TheChargeButtonOpensOnlyAConfiguredHttpsPortal) {
  ClearRecordedWebPages();
  Release(kCashShopChargeButton);
  ASSERT_EQ(RecordedWebPages().size(), 1u);
  EXPECT_EQ(RecordedWebPages()[0], "https://pay.vaelmoor.net/OnlinePay/SelectPayment.html");
  // The settings are global; this copy is put back at the end.
  const CashShopSettings saved = GetCashShopSettings();
  // Rejected in turn for a scheme other than https, a space in the host, a path and query after
  // it, and a scheme with no web host. No page may be opened for them.
  for (const char* host : {"http://pay.vaelmoor.net", "https://a b", "https://x/y?z", "file:///"}) {
    SCOPED_TRACE(host);
    ClearRecordedWebPages();
    CashShopSettings settings;
    settings.payment_portal_host = host;
    SetCashShopSettings(settings);
    Release(kCashShopChargeButton);
    EXPECT_TRUE(RecordedWebPages().empty());
  }
  SetCashShopSettings(saved);
  ClearRecordedWebPages();
}

TEST_F(CashShopMouseTest, ADoubleClickOnAFilledStorageCellAsksToTakeItOut) {
  GetCashShopState().shop.m_CashStorage.anItemId[21] = 1016021;
  GetCashShopState().shop.m_nStorageRow = 3;
  // Made-up hover values, so it can be seen whether a double click ended the hover.
  GetCashShopState().shop.m_nHoverStoreItemId = 5;
  GetCashShopState().shop.m_nHoverStoreCell = 2;
  DoubleClickAt(Slot(0).x, Slot(0).y);  // empty: not even the hover ends
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, 2);
  // The place is right, but the message is not a double click, so no question may appear.
  DoubleClickAt(Slot(6).x + 34, Slot(6).y, WM_MOUSEWHEEL);
  EXPECT_TRUE(RecentSystemMessages().empty());

  DoubleClickAt(Slot(6).x + 34, Slot(6).y);
  EXPECT_EQ(LastKind(), 37570);
  EXPECT_EQ(LastText(), u"T1016082");
  // The prepared slot is the storage entry 21, not the screen slot 6.
  EXPECT_EQ(PreparedSlot(GetMessageBoxReplyState().PreparedMessage16A, 239), 21);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, -1);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreItemId, 0);

  // With the question up a second double click does nothing.
  GetCashShopState().shop.m_nStorageTab = 1;
  GetCashShopState().shop.m_GiftBox.anItemId[4] = 9010001;
  // Entry 4 is filled, so only the open question keeps this double click from preparing 461.
  DoubleClickAt(Slot(4).x, Slot(4).y);
  EXPECT_EQ(PreparedSlot(GetMessageBoxReplyState().PreparedMessage16B, 461), -1);
  CloseSystemMessage();
  DoubleClickAt(Slot(4).x, Slot(4).y);
  EXPECT_EQ(LastKind(), 37703);
  EXPECT_EQ(PreparedSlot(GetMessageBoxReplyState().PreparedMessage16B, 461), 4);
}

// The player's yes in the question box: the answer goes through the dialog layer's event table.
void AnswerYes(uint32_t button) {
  CGUIControl* yes = SystemMessageDialog.GetButton(button);
  // A failed ASSERT leaves just this helper, not the calling test, and spares OnGUIEvent a null
  // control.
  ASSERT_NE(yes, nullptr);
  OnGUIEvent(kGuiEventClicked, button, yes);
}

TEST_F(CashShopMouseTest, TheYesToATakeOutQuestionSendsTheSlotTheShopAsked) {
  // Connects the buttons' events to their handlers; without it the yes would reach nobody.
  InstallUi();
  StateInventory inventory;
  SetInventoryPort(&inventory);
  GetStageState().CurrentTheme = 77;
  GetCashShopState().shop.m_CashStorage.anItemId[21] = 9110021;  // needs room in the second pocket
  GetCashShopState().shop.m_nStorageRow = 3;
  // Occupies the whole second pocket, so the room test made at the yes must fail.
  for (ItemData& d : info_->Pockets().pockets[1]) d.itemId = 8210001;
  DoubleClickAt(Slot(6).x, Slot(6).y);
  ASSERT_EQ(LastKind(), 37570);
  AnswerYes(37571);
  EXPECT_TRUE(Sent().empty()) << "a full pocket keeps the entry in the storage";
  EXPECT_EQ(LastText(), u"T110021");

  // One freed cell is enough for the item.
  info_->Pockets().pockets[1][4] = {};
  // The refusal's notice is still open and would swallow the double click.
  CloseSystemMessage();
  DoubleClickAt(Slot(6).x, Slot(6).y);
  AnswerYes(37571);
  auto sent = Sent();
  ASSERT_EQ(Types(sent), std::vector<uint32_t>{239});
  // The request is 16 bytes: the 12-byte header and the slot.
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), 21);

  CloseSystemMessage();
  GetCashShopState().shop.m_nStorageTab = 1;
  GetCashShopState().shop.m_GiftBox.anItemId[4] = 8010001;
  DoubleClickAt(Slot(4).x, Slot(4).y);
  // The kind tells which yes button the box has: 37703 goes with 37704, as 37570 goes with 37571.
  ASSERT_EQ(LastKind(), 37703);
  AnswerYes(37704);
  sent = Sent();
  ASSERT_EQ(Types(sent), std::vector<uint32_t>{461});
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), 4);

  // The to-inventory button prepares the same request for the selected gift.
  GetCashShopState().shop.m_nGiftSel = 2;
  GetCashShopState().shop.m_GiftBox.anItemId[2] = 8010002;
  Release(kCashShopToInventoryButton);
  AnswerYes(37704);
  sent = Sent();
  ASSERT_EQ(Types(sent), std::vector<uint32_t>{461});
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), 2);
  // The port points at the local `inventory`, so it must be unregistered before the test returns.
  SetInventoryPort(nullptr);
  GetGuiEventTable().Clear();
  ResetUiState();
}

// Enter on a take-out question answers it as its yes: the box closes, the room for the item
// is tested and the request the shop prepared goes; also while the chat box takes typed text.
TEST_F(CashShopMouseTest, EnterOnATakeOutQuestionAnswersItAsItsYes) {
  InstallUi();
  BuildSystemMessageDialog(&OnGUIEvent);  // the game's box, whose buttons reach the event table
  StateInventory inventory;
  SetInventoryPort(&inventory);
  GetStageState().CurrentTheme = 77;
  // Stands for one Enter key press: it is put into the input and then read by the stage's chat key
  // handling, which gives an open question precedence.
  const auto enter = [&] {
    test::PressOnly(*input_, {DIK_RETURN});
    ProcessChatKeys(*stage_, player_);
  };
  GetCashShopState().shop.m_CashStorage.anItemId[21] = 9110021;  // needs room in the second pocket
  GetCashShopState().shop.m_nStorageRow = 3;
  for (ItemData& d : info_->Pockets().pockets[1]) d.itemId = 8210001;
  DoubleClickAt(Slot(6).x, Slot(6).y);
  ASSERT_EQ(LastKind(), 37570);
  enter();
  EXPECT_TRUE(Sent().empty()) << "a full pocket keeps the entry in the storage";
  // The box now shows the refusal instead, so the question's yes button is gone.
  EXPECT_EQ(SystemMessageDialog.GetButton(37571), nullptr) << "the question is answered";

  info_->Pockets().pockets[1][4] = {};
  CloseSystemMessage();
  DoubleClickAt(Slot(6).x, Slot(6).y);
  ASSERT_EQ(LastKind(), 37570);
  // With the chat box taking text, Enter would otherwise belong to the chat.
  stage_->Chat().ChatInputActive = 1;
  enter();
  auto sent = Sent();
  ASSERT_EQ(Types(sent), std::vector<uint32_t>{239});
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), 21);
  stage_->Chat().ChatInputActive = 0;

  CloseSystemMessage();
  GetCashShopState().shop.m_nStorageTab = 1;
  GetCashShopState().shop.m_GiftBox.anItemId[4] = 8010001;
  DoubleClickAt(Slot(4).x, Slot(4).y);
  ASSERT_EQ(LastKind(), 37703);
  enter();
  sent = Sent();
  ASSERT_EQ(Types(sent), std::vector<uint32_t>{461});
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), 4);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0) << "the same Enter does not open the chat";
  SetInventoryPort(nullptr);
  GetGuiEventTable().Clear();
  ResetUiState();
}

TEST_F(CashShopMouseTest, ExitMovesBackAndGivesTheDisplayBackOnce) {
  StageReturnPoint& back = GetStageState().ReturnPoint;
  back = {};
  back.Theme = 3;
  back.Stage = 20;
  // The message has 16 bits for x: 0x10190 loses its top bit and arrives as 0x0190, which is 400.
  back.X = 0x10190;  // cut to 16 bits
  back.Y = 370;
  back.ResolutionIndex = 2;
  // Says the display was switched on the way in, so the exit has to switch it back.
  back.FullscreenSwitched = 1;
  ResolutionIndex = 0;
  CRenderDevice* const previous = g_pRenderDevice;
  CRenderDevice device;
  g_pRenderDevice = &device;
  // Kept for comparison: the exit must turn the windowed mode to its opposite.
  const bool windowed = device.windowed();
  // A mark in the player's own look; finding it in the recorded look below shows that the exit
  // puts that look back on.
  GetCashShopState().shop.m_LookOwn.SetU32(16, 9010007);

  Release(kCashShopExitButton);
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), std::vector<uint32_t>{133});
  ASSERT_EQ(sent[0].size(), 28u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 3);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 20);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 0x0190);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 370);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
  EXPECT_EQ(ResolutionIndex, 2);
  EXPECT_NE(device.windowed(), windowed);
  ASSERT_EQ(looks_.size(), 1u);
  EXPECT_EQ(looks_[0].I32(16), 9010007);
  ASSERT_EQ(avatars_.size(), 1u);

  // A second exit moves again but leaves the display as the first gave it back.
  ResolutionIndex = 1;
  Release(kCashShopExitButton);
  EXPECT_EQ(Types(Sent()), std::vector<uint32_t>{133});
  EXPECT_EQ(ResolutionIndex, 1);
  EXPECT_NE(device.windowed(), windowed);
  // The device is local, so the global pointer goes back to the previous one.
  g_pRenderDevice = previous;
}

TEST_F(CashShopMouseTest, ClearUndressesToTheBareLookAndReverseToTheOwn) {
  FieldMsg92& own = GetCashShopState().shop.m_LookOwn;
  // Each field holds 1000 plus its own offset, so a value copied from a wrong place can be told
  // apart: offset 52 holds 1052.
  for (size_t at = 16; at <= 68; at += 4) own.SetU32(at, static_cast<uint32_t>(1000 + at));
  GetCashShopState().shop.m_anTryOnItem.fill(2);
  Release(kCashShopClearLookButton);
  // Clearing hands over two looks in order: first the own look with just the field at 52 emptied,
  // as its 1020 at 20 shows, then the bare look, which keeps 16, 32 and 68.
  ASSERT_EQ(looks_.size(), 2u);
  EXPECT_EQ(looks_[0].I32(52), 0);
  EXPECT_EQ(looks_[0].I32(20), 1020);
  for (size_t at : {16, 32, 68}) EXPECT_EQ(looks_[1].I32(at), static_cast<int32_t>(1000 + at));
  for (size_t at : {20, 24, 28, 44, 52}) EXPECT_EQ(looks_[1].I32(at), 0) << at;
  EXPECT_EQ(GetCashShopState().shop.m_LookTry.I32(52), 0);
  // Some picks outlast both buttons: 1151 keeps its 2, while 1111 here and 1185 below go back to
  // -1.
  EXPECT_EQ(shop_->Pick(1151), 2);
  EXPECT_EQ(shop_->Pick(1111), -1);

  looks_.clear();
  GetCashShopState().shop.m_anTryOnItem.fill(2);
  Release(kCashShopReverseLookButton);
  // Reverse needs a single look, the complete own one, and makes it the tried-on look again.
  ASSERT_EQ(looks_.size(), 1u);
  EXPECT_EQ(looks_[0].I32(52), 1052);
  EXPECT_EQ(GetCashShopState().shop.m_LookTry.I32(20), 1020);
  EXPECT_EQ(shop_->Pick(1151), 2);
  EXPECT_EQ(shop_->Pick(1185), -1);
}

TEST_F(CashShopMouseTest, ASubTabIsHitByTheLineItsOrderNamesAndOnlyByALineOfTheGroup) {
  // Group 1: tab 1118 is place 0, 1117 place 1.
  GetCashShopState().shop.m_vecMenuGroups.resize(2);
  std::vector<CashShopMenuLine>& lines = GetCashShopState().shop.m_vecMenuGroups[1].lines;
  lines.resize(2);
  // A tab's place picks a line, and that line's order is the index of the line whose rectangle is
  // tested.
  lines[0].nOrder = 1;
  lines[0].nX = 0;
  lines[0].nWidth = 40;
  lines[0].nHeight = 20;
  lines[1].nOrder = 7;  // names no line of the group
  lines[1].nX = 100;
  lines[1].nWidth = 40;
  lines[1].nHeight = 20;
  // Place 0 names line 1: its rectangle from x 112 + 43 + 100, both edges inside.
  EXPECT_TRUE(shop_->SubCategoryTabHit(1118, kOx + 143, kOy + 123));
  // The far edges: 143 + 40 = 183 across and 123 + 20 = 143 down, both still a hit; 184 is a miss.
  EXPECT_TRUE(shop_->SubCategoryTabHit(1118, kOx + 183, kOy + 143));
  EXPECT_FALSE(shop_->SubCategoryTabHit(1118, kOx + 184, kOy + 130));
  EXPECT_FALSE(shop_->SubCategoryTabHit(1118, kOx + 50, kOy + 130));
  // Place 1's order is out of range; places beyond the lines and unknown tabs hit nothing.
  EXPECT_FALSE(shop_->SubCategoryTabHit(1117, kOx + 143, kOy + 130));
  EXPECT_FALSE(shop_->SubCategoryTabHit(1115, kOx + 143, kOy + 130));
  EXPECT_FALSE(shop_->SubCategoryTabHit(1131, kOx + 143, kOy + 130));
  EXPECT_FALSE(shop_->SubCategoryTabHit(1001, kOx + 143, kOy + 130));
  // A negative order is as invalid as one that is too large and must not be used as an index.
  lines[1].nOrder = -1;
  EXPECT_FALSE(shop_->SubCategoryTabHit(1117, kOx + 143, kOy + 130));
}

// A click on the limited-item button opens the limited-edition window and asks for the list,
// unless the limited-edition replies keep their sale-over flag raised.
TEST_F(CashShopMouseTest, TheLimitedItemButtonOpensTheWindowUnlessTheSaleIsMarkedOver) {
  GetLimitedItemData() = LimitedItemData{};
  PutLe32(GetLimitedItemData().LimitedItemSlots[0].itemBlock.data() + 12, 9650071u);
  std::vector<DrawCall> calls;
  std::unique_ptr<jSprite> sprite = MakeSprite({{40, 40}}, &calls);
  shop_->m_nButtonObjs = 0;
  // Unlike in Release, the button has motion 0 and a sprite of 40 by 40, so it is found by the
  // cursor's position and not by being held down.
  shop_->AddShopButton(sprite.get(), motions_.get(), 1184, 0, 300, 300, 1);
  CGUIDialog& window = GetCashBuyDialogs().LimitedEditionDialog;
  // The sale-over round comes first and must neither open the window nor send anything; the second
  // round shows that the same click does both once the flag is down.
  for (const uint8_t saleOver : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{saleOver});
    window.SetVisible(0);
    GetCashShopState().LimitedRandomFlag = saleOver;
    Sent();
    Cursor(300, 300);
    shop_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, 0, 300, 300);
    const std::vector<std::vector<uint8_t>> sent = Sent();
    EXPECT_EQ(window.visible, saleOver != 0 ? 0 : 1);
    ASSERT_EQ(sent.size(), saleOver != 0 ? 0u : 1u);
    if (!sent.empty()) {
      EXPECT_EQ(GetLe16(sent[0].data() + 2), 587);
    }
  }
  window.SetVisible(0);
  GetLimitedItemData() = LimitedItemData{};
}

TEST_F(CashShopMouseTest, AFinishedPaymentInAWebWindowAsksForTheCashBalanceOnce) {
  // Registers the shop's handler for finished payments, which the web window's event sink reaches.
  InstallCashShop();
  const uint32_t id = CreateWebCtrlWindow("https://mall.example/", WebCtrlCreateValues{});
  CWebEventSink sink(id);
  // Two navigations whose addresses differ just in letter case lead to a single message, so a page
  // reported twice does not repeat the request.
  sink.OnBeforeNavigate(u"https://pay.example/torvacashcomplete");
  sink.OnBeforeNavigate(u"https://pay.example/TORVACASHCOMPLETE");
  const std::vector<std::vector<uint8_t>> expected = {
      {0x05, 0x01, 0xE5, 0x00, 0x0C, 0x00, 0xF6, 0x01, 0x00, 0x00, 0x00, 0x00}};
  EXPECT_EQ(Sent(), expected);
  DestroyAllWebCtrlWindows();
  // The handler is global, so it is removed together with the window before other tests run.
  SetWebPaymentCompleteHandler(nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
