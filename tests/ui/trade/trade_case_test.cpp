// The trade dialog's ready, accept and cancel buttons.
#include "ui/trade/trade_case.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "platform/window_messages.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "support/string_table_fixture.h"
#include "ui/trade/trade_dialogs.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the trade dialog's buttons, by direct click events or through the mouse routing, and
// checks both the message types that reach a loopback server and the trade state left behind. Each
// test calls ConnectField before its first click, since the messages are read back from that link.
// SentTypes consumes what it returns, so the order of clicks and checks decides which messages a
// check sees.
class TradeButtonsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildTradeDialog();
    Trade().SetVisible(1);
    state_->loaded = 1;
  }
  static CGUIDialog& Trade() { return GetTradeDialogs().TradeDialog; }
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> out;
    for (const auto& m : Sent()) out.push_back(Type(m));
    return out;
  }
  test::StringTableFixture strings_{{1042007}};
};

TEST_F(TradeButtonsTest, ReadyMarksTheOwnSideAndAcceptWaitsForBothSides) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Click(Trade().GetButton(kTradeReadyButton));
  EXPECT_EQ(state_->Trade().tradeMode, 2);
  Click(Trade().GetButton(kTradeOkButton));
  // The list covers both clicks so far: 148 comes from ready, and the accept added nothing while
  // tradeByte was not yet 2.
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{148}) << "the partner is not ready";
  state_->Trade().tradeByte = 2;
  Click(Trade().GetButton(kTradeOkButton));
  // The earlier check already consumed the 148, so only the accept's own message is left.
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{149});
  EXPECT_FALSE(Trade().GetButton(kTradeOkButton)->visible);
}

TEST_F(TradeButtonsTest, AnAcceptThatWouldReachTheMoneyCeilingCancelsTheTrade) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // With 99,999,999,000 held, a partner's 999 makes 99,999,999,999 and the accept goes out as 149;
  // 1000 makes 100,000,000,000 and the trade is cancelled with 150.
  state_->Pockets().money = 99999999000;
  state_->Trade().tradeMoneyA = 0;
  state_->Trade().tradeIndex = 12;
  GetUiState().LastTradeRequestTarget = 4100;
  // The cancelling amount must come last, because the checks after the loop read the state that
  // its cancel leaves.
  for (const auto& [partner, expected] :
       std::vector<std::pair<uint32_t, uint16_t>>{{999, 149}, {1000, 150}}) {
    state_->Trade().tradeMode = 2;
    state_->Trade().tradeByte = 2;
    state_->Trade().tradeMoneyB = partner;
    ClearRecentSystemMessages();
    // An accept that goes through hides this button, but Click passes the event straight to
    // OnGUIEvent, so the second pass can still use it.
    Click(Trade().GetButton(kTradeOkButton));
    EXPECT_EQ(SentTypes(), std::vector<uint16_t>{expected}) << partner;
  }
  // The messages are cleared in each pass, so this single one belongs to the cancelled trade.
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1042007");
  EXPECT_EQ(state_->Trade().tradeIndex, -1);
  EXPECT_EQ(state_->Trade().tradeMode, 0);
  EXPECT_EQ(GetUiState().LastTradeRequestTarget, -1) << "the partner is forgotten";
}

// A press and release of the mouse on the ready button, through the manager's mouse routing,
// reaches the trade's case as a click does.
TEST_F(TradeButtonsTest, TheMouseOnTheReadyButtonSendsTheReady) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& trade = Trade();
  // Without the art the window and its buttons have no size: the world's sizes.
  trade.width = 330;
  trade.height = 380;
  trade.SetLocation(300, 150);
  trade.UpdateRect();
  CGUIButton* ready = trade.GetButton(kTradeReadyButton);
  ASSERT_NE(ready, nullptr);
  ready->SetSize(56, 22);
  trade.Refresh();
  // Dialog origin plus button offset plus half the button's size, 28 and 11 pixels, gives the
  // button's centre; the sizes and the location must be set before this.
  const int64_t at =
      MakeLParam(trade.x + ready->x + ready->width / 2, trade.y + ready->y + ready->height / 2);
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, at);
  GUIManager.RenderDialogs();
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONUP, 0, at);
  // Press and release together count as one click, so 148 appears once.
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{148});
  EXPECT_EQ(state_->Trade().tradeMode, 2);
}

TEST_F(TradeButtonsTest, CancelSendsItAndClosesTheDialog) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // Index, mode and partner start away from their idle values, so the -1, 0 and -1 below can only
  // come from the cancel.
  state_->Trade().tradeIndex = 12;
  state_->Trade().tradeMode = 1;
  GetUiState().LastTradeRequestTarget = 4100;
  Click(Trade().GetButton(kTradeCancelButton));
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{150});
  EXPECT_EQ(state_->Trade().tradeIndex, -1);
  EXPECT_EQ(state_->Trade().tradeMode, 0) << "no trade runs";
  EXPECT_EQ(GetUiState().LastTradeRequestTarget, -1) << "the partner is forgotten";
  EXPECT_FALSE(Trade().visible);
}

}  // namespace
}  // namespace vaelmoor
