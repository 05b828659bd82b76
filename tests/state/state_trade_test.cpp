/*
 * Drives StateTrade through the globals it works on: the state behind g_pMyInfoState, the held
 * item in HeldItemRef and the installed screenshot port. The partner index and trade byte land in
 * that state's trade part, so with the pointer null the index reads -1 and a write is dropped.
 */
#include "state/state_trade.h"

#include <gtest/gtest.h>

#include <memory>

#include "device/screenshot_port.h"
#include "field/field_state.h"
#include "gui/item_drag_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"

namespace vaelmoor {
namespace {

class StateTradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFieldState();
    state_ = std::make_unique<MyInfoState>();
    g_pMyInfoState = state_.get();
  }
  void TearDown() override {
    // Runs before the fixture's members are destroyed, so the global never points at a freed
    // state.
    g_pMyInfoState = nullptr;
    ResetFieldState();
    HeldItemRef = {-1, 0xFF, 0xFF};
  }
  std::unique_ptr<MyInfoState> state_;
  StateTrade trade_;
};

TEST_F(StateTradeTest, ThePartnerAndItsStateLiveInTheOwnState) {
  EXPECT_EQ(trade_.TradePartnerIndex(), -1);
  trade_.SetTradePartnerIndex(1999);
  EXPECT_EQ(trade_.TradePartnerIndex(), 1999);
  trade_.SetPartnerTradeState(2);
  EXPECT_EQ(state_->Trade().tradeByte, 2);
  state_->Trade().tradeMoneyA = 3;
  trade_.ResetExchangeState();
  EXPECT_EQ(trade_.TradePartnerIndex(), -1);
  EXPECT_EQ(state_->Trade().tradeMoneyA, 0u);
  // The reset already left -1, so what this adds is that a read copes with a null pointer.
  g_pMyInfoState = nullptr;
  EXPECT_EQ(trade_.TradePartnerIndex(), -1);
  trade_.SetTradePartnerIndex(5);  // without a state: nothing to write
  trade_.ResetExchangeState();
}

TEST_F(StateTradeTest, ThePendingSelectionIsTheHeldItem) {
  HeldItemRef = {8000100, 3, 7};
  EXPECT_EQ(trade_.PendingSelection(), 8000100);
  trade_.ClearPendingSelection();
  // The unary plus makes a temporary value, so the macro's reference parameter does not bind to
  // the field itself.
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_EQ(HeldItemRef.container, 0xFF);
  EXPECT_EQ(HeldItemRef.cell, 0xFF);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

class CountingScreenshotPort final : public ScreenshotPort {
 public:
  std::u16string CharacterName() override { return {}; }
  void ShowNotice(std::u16string_view, uint8_t, uint8_t, uint8_t, int32_t) override {}
  void SaveScreenWithChat() override { ++saved; }
  int saved = 0;
};

TEST_F(StateTradeTest, AFinishedTradeAsksForTheScreenshotWithChat) {
  CountingScreenshotPort port;
  SetScreenshotPort(&port);
  StateTrade trade;
  trade.SaveTradeScreenshot();
  // The port is a local of this test and must be uninstalled before it goes out of scope.
  SetScreenshotPort(nullptr);
  EXPECT_EQ(port.saved, 1);
}

}  // namespace
}  // namespace vaelmoor
