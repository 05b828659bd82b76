#include "state/state_trade.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "device/screenshot_port.h"
#include "field/field_state.h"
#include "gamedata/item_data.h"
#include "gui/item_drag_state.h"
#include "net/field_msg_header.h"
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
    g_pMyInfoState = nullptr;
    ResetFieldState();
    HeldItemRef = {-1, 0xFF, 0xFF};
  }
  // Contents of a trade between `a` and `b`: item ids 100 + i for A's entries, 200 + i for B's.
  static std::vector<uint8_t> Contents(int32_t a, int32_t b) {
    std::vector<uint8_t> m(2812);
    WriteFieldMsgHeader(m.data(), 154, 2812, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(a));
    PutLe32(m.data() + 16, static_cast<uint32_t>(b));
    PutLe32(m.data() + 20, 5000);
    PutLe32(m.data() + 24, 7000);
    for (uint32_t i = 0; i < 24; ++i)
      PutLe32(m.data() + 28 + i * 116, i < 12 ? 100 + i : 200 + i - 12);
    return m;
  }
  std::unique_ptr<MyInfoState> state_;
  StateTrade trade_;
};

TEST_F(StateTradeTest, TheOwnSideOfTheContentsBecomesTheOwnOffer) {
  MyCharacterId = 9;
  trade_.OnTradeItems(Contents(4, 9).data());  // the own character is B
  EXPECT_EQ(state_->Trade().tradeMoneyA, 7000u);
  EXPECT_EQ(state_->Trade().tradeMoneyB, 5000u);
  EXPECT_EQ(+state_->Trade().tradeItemsA[0].itemId, 200);
  EXPECT_EQ(+state_->Trade().tradeItemsA[11].itemId, 211);
  EXPECT_EQ(+state_->Trade().tradeItemsB[0].itemId, 100);
  trade_.OnTradeItems(Contents(9, 4).data());
  EXPECT_EQ(state_->Trade().tradeMoneyA, 5000u);
  EXPECT_EQ(+state_->Trade().tradeItemsA[5].itemId, 105);
  EXPECT_EQ(+state_->Trade().tradeItemsB[5].itemId, 205);
}

TEST_F(StateTradeTest, ContentsThatDoNotNameTheOwnCharacterOnceChangeNothing) {
  MyCharacterId = 9;
  for (const auto& [a, b] : {std::pair{9, 9}, std::pair{3, 4}}) {
    trade_.OnTradeItems(Contents(a, b).data());
    EXPECT_EQ(state_->Trade().tradeMoneyA, 0u);
    EXPECT_EQ(+state_->Trade().tradeItemsA[0].itemId, 0);
  }
}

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
  g_pMyInfoState = nullptr;
  EXPECT_EQ(trade_.TradePartnerIndex(), -1);
  trade_.SetTradePartnerIndex(5);  // without a state: nothing to write
  trade_.ResetExchangeState();
}

TEST_F(StateTradeTest, ThePendingSelectionIsTheHeldItem) {
  HeldItemRef = {8000100, 3, 7};
  EXPECT_EQ(trade_.PendingSelection(), 8000100);
  trade_.ClearPendingSelection();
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
  SetScreenshotPort(nullptr);
  EXPECT_EQ(port.saved, 1);
}

}  // namespace
}  // namespace vaelmoor
