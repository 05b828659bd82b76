/*
 * Calls the shop's mouse-move handler with chosen coordinates and checks the hovered storage slot,
 * the record kept for it and the first storage row while the scroll thumb is dragged. The inputs
 * and results are fields of the global shop state, so a test sets the tab, row and entries there,
 * moves, and reads the hover back. A move counts only while the shop is open and no window lies
 * over it, which the fixture arranges before each test. A separate test checks how leaving the
 * dialog-box mode depends on a render device.
 */
#include <gtest/gtest.h>

#include <memory>

#include "device/render_device.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/features_state.h"
#include "gui/system_message.h"
#include "stage/stage_state.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {
namespace {

// WM_MOUSEMOVE: the dialogs over the shop get it as a plain move.
constexpr uint32_t kMouseMove = 0x0200;

// Starts each test with an open shop and its position table unshifted, so the coordinates in the
// tests are the table's own.
class CashShopMouseMoveTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetFeaturesState();
    HideShopDialogs();
    GetCashShopState() = CashShopState{};
    ShopPositions() = RelativeShopPositions();
    shop_ = std::make_unique<CashShop>();
    // Must follow the assignment of a fresh CashShopState above, which would overwrite it.
    GetCashShopState().shop.m_bOpened = 1;
  }
  void TearDown() override {
    // The shop goes before the global state it works on is replaced.
    shop_.reset();
    HideShopDialogs();
    GetCashShopState() = CashShopState{};
    ResetFeaturesState();
  }
  // These dialogs are global and stay shown from one test to the next. One left visible would take
  // the moves meant for the shop, so they are hidden both before and after a test.
  static void HideShopDialogs() {
    CashBuyDialogs& dialogs = GetCashBuyDialogs();
    for (CGUIDialog* d : {&dialogs.CashBuyDialog, &dialogs.CashGiftDialog,
                          &dialogs.CashLoadingDialog, &dialogs.LimitedEditionDialog})
      d->SetVisible(0);
    CloseSystemMessage();
  }
  void Move(int32_t x, int32_t y) { shop_->OnMouseMove(nullptr, kMouseMove, 0, 0, x, y); }
  // Cash storage entry `e` holds `id`; record byte `b` of it is `value`.
  void Store(int32_t e, int32_t id, int32_t b = -1, int8_t value = 0) {
    GetCashShopState().shop.m_CashStorage.anItemId[e] = id;
    if (b >= 0) GetCashShopState().shop.m_CashStorage.aOption[e][b] = static_cast<uint8_t>(value);
  }

  std::unique_ptr<CashShop> shop_;
};

// The storage shows five slots a row, 38 pixels apart, so the entry is row * 5 + slot: slot 6 at
// row 3 is 3 * 5 + 6 = 21.
TEST_F(CashShopMouseMoveTest, TheStorageSlotUnderTheCursorIsHoveredWithItsRecord) {
  // Slot 0's box runs from (562, 491) to (596, 525), both ends inside; slot 6 is (600, 529).
  struct Case {
    const char* what;
    int32_t row;
    int32_t x, y;
    int32_t cell;
    int32_t id;
  };
  // x 597 falls in the gap between slot 0, which ends at 596, and the next slot at 600. At row 0
  // the point (610, 540) is inside slot 6, but entry 6 is empty, and an empty slot gives the same
  // -1 and 0 as no slot.
  const Case cases[] = {
      {"corner of slot 0", 0, 562, 491, 0, 1016001},
      {"far corner of slot 0", 0, 596, 525, 0, 1016001},
      {"one past slot 0", 0, 597, 500, -1, 0},
      {"slot 6 at row 3 is entry 21", 3, 610, 540, 6, 1016021},
      {"an empty slot under the cursor", 0, 610, 540, -1, 0},
  };
  Store(0, 1016001);
  Store(21, 1016021);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GetCashShopState().shop.m_nStorageRow = c.row;
    Move(c.x, c.y);
    EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, c.cell);
    EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreItemId, c.id);
  }
}

// The 20 option bytes are seen as five 32-bit values: byte 13 is 13 / 4 = value 3, remainder 1, so
// a 4 there reads 4 << 8.
TEST_F(CashShopMouseMoveTest, TheHoveredRecordIsKeptOnlyWhenItShowsAValue) {
  std::array<int32_t, 5>& kept = GetCashShopState().ShopHoverStorageRecord;
  // Entry 0 shows its byte 13; entry 1's bytes are negative or outside 0..5, 13, 14.
  Store(0, 1016001, 13, 4);
  Store(1, 1016002, 2, -3);
  // A positive number, but in a byte that does not count as shown, so it must not make the record
  // worth keeping.
  GetCashShopState().shop.m_CashStorage.aOption[1][8] = 9;
  Move(570, 500);
  EXPECT_EQ(kept[3], 4 << 8) << "byte 13 is the second byte of the fourth value";
  Move(800, 100);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, -1);
  EXPECT_EQ(kept[3], 4 << 8) << "moving off every slot keeps the last record";
  // x 610 is inside slot 1, which is entry 1 at row 0. Its id is hovered even though its record is
  // replaced by zeros.
  Move(610, 500);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreItemId, 1016002);
  EXPECT_EQ(kept, (std::array<int32_t, 5>{})) << "a record showing nothing is zeros";
}

TEST_F(CashShopMouseMoveTest, TheGiftBoxHoversItsFirstTenEntriesWithoutRows) {
  GetCashShopState().shop.m_nStorageTab = 1;
  // If the gift box used rows, slot 7 would mean entry 5 * 5 + 7 = 32, which is empty; entry 7
  // must be found instead.
  GetCashShopState().shop.m_nStorageRow = 5;
  GetCashShopState().shop.m_GiftBox.anItemId[7] = 1016077;
  // A recognisable record: hovering a gift must not overwrite it.
  GetCashShopState().ShopHoverStorageRecord = {1, 2, 3, 4, 5};
  Move(645, 535);  // slot 7
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, 7);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreItemId, 1016077);
  EXPECT_EQ(GetCashShopState().ShopHoverStorageRecord, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
  // Any other tab value leaves the hover as it is.
  GetCashShopState().shop.m_nStorageTab = 2;
  Move(800, 100);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, 7);
}

// The thumb's top follows the cursor but stays between 506 and 538 below the shop's top. The row
// is half the distance from 506, cut to a whole number and limited to 14: 520 gives 7, 509 gives
// 1, and 538 would give 16 but stays 14.
TEST_F(CashShopMouseMoveTest, TheDraggedThumbSetsTheFirstRow) {
  GetCashShopState().shop.m_nY = 100;
  GetCashShopState().shop.m_bThumbDrag = 1;
  // A shop moved down by 100 shows that the limits are measured from its own top.
  const int32_t oy = GetCashShopState().shop.m_nY;
  struct Case {
    int32_t y;
    int32_t top;
    int32_t row;
  };
  const Case cases[] = {{oy + 520, oy + 520, 7},  {oy + 534, oy + 534, 14},
                        {oy + 538, oy + 538, 14}, {oy + 600, oy + 538, 14},
                        {oy + 400, oy + 506, 0},  {oy + 507, oy + 507, 0},
                        {oy + 509, oy + 509, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    // x 300 differs from the thumb's place; during a drag just the height of the cursor matters.
    Move(300, c.y);
    EXPECT_EQ(GetCashShopState().shop.m_rcThumb.top, c.top);
    EXPECT_EQ(GetCashShopState().shop.m_rcThumb.bottom, c.top + 11);
    EXPECT_EQ(GetCashShopState().shop.m_nStorageRow, c.row);
  }
  // The last case left row 1. Without the drag, the move to 520 below would give row 7 if it still
  // counted.
  const int32_t left = GetCashShopState().shop.m_rcThumb.left;
  GetCashShopState().shop.m_bThumbDrag = 0;
  Move(300, oy + 520);
  EXPECT_EQ(GetCashShopState().shop.m_nStorageRow, 1)
      << "without the drag the row stays where the drag left it";
  EXPECT_EQ(GetCashShopState().shop.m_rcThumb.left, left);
}

TEST_F(CashShopMouseMoveTest, AWindowOverTheShopTakesTheMoveAndTheShopDoesNothing) {
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  Store(0, 1016001);
  const struct {
    const char* what;
    CGUIDialog* dialog;
  } cases[] = {{"purchase", &dialogs.CashBuyDialog},
               {"gift", &dialogs.CashGiftDialog},
               {"loading", &dialogs.CashLoadingDialog},
               {"limited edition", &dialogs.LimitedEditionDialog},
               {"message box", &SystemMessageDialog}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again for each window. A move that got through would change the hover or, with the drag
    // on, the row.
    GetCashShopState().shop.m_nHoverStoreCell = -1;
    GetCashShopState().shop.m_bThumbDrag = 1;
    GetCashShopState().shop.m_nStorageRow = 3;
    c.dialog->SetVisible(1);
    Move(570, 500);
    shop_->OnRButtonDown(nullptr, 0x0204, 0, 0);
    shop_->OnRButtonUp(nullptr, 0x0205, 0, 0);
    EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, -1);
    EXPECT_EQ(GetCashShopState().shop.m_nStorageRow, 3);
    // Hidden before the next round, so that each window is shown to block the shop by itself.
    c.dialog->SetVisible(0);
  }
  // With every window gone the move reaches the storage list; a closed shop does nothing.
  GetCashShopState().shop.m_nStorageRow = 0;
  GetCashShopState().shop.m_bThumbDrag = 0;
  Move(570, 500);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, 0);
  GetCashShopState().shop.m_bOpened = 0;
  // (800, 100) lies off the slots and would end the hover in an open shop, so the kept 0 proves
  // the move was ignored.
  Move(800, 100);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverStoreCell, 0);
}

// Uses no fixture, so the global mode and device pointer are saved here and put back by hand at
// the end.
TEST(CashShopDialogBoxModeTest, LeavingSwitchesTheDevicesDialogBoxModeOffOnlyWithADevice) {
  StageState& state = GetStageState();
  const uint8_t saved = state.DialogBoxMode;
  CRenderDevice* const previous = g_pRenderDevice;
  g_pRenderDevice = nullptr;
  state.DialogBoxMode = 1;
  CashShop::LeaveDialogBoxMode();
  EXPECT_EQ(state.DialogBoxMode, 1) << "no device, nothing to switch";
  CRenderDevice device;
  g_pRenderDevice = &device;
  // The second round starts with the mode already off and must leave it off.
  for (int i = 0; i < 2; ++i) {
    CashShop::LeaveDialogBoxMode();
    EXPECT_EQ(state.DialogBoxMode, 0) << i;
  }
  // `device` is a local variable; the global pointer must stop naming it before the test returns.
  g_pRenderDevice = previous;
  state.DialogBoxMode = saved;
}

}  // namespace
}  // namespace vaelmoor
