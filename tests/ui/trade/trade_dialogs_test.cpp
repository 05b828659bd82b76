#include "ui/trade/trade_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/user_info_ids.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/user_info_dialogs.h"

namespace vaelmoor {
namespace {

class TradeDialogsTest : public test::GameDialogBuildTest {};

TEST_F(TradeDialogsTest, TheTradeKeepsItsControlsAndPlace) {
  Give(GuiSpriteSlot(u"Dialog_Trade.spr"), {328, 392}, 1);
  Build();
  const CGUIDialog& d = GetTradeDialogs().TradeDialog;
  EXPECT_EQ(d.id, kTradeDialogId);
  EXPECT_EQ(d.captionHeight, 20);
  EXPECT_EQ(d.x, 300);
  EXPECT_EQ(d.y, 100);
  EXPECT_EQ(d.GetButton(1)->x, 328 - 30);
  EXPECT_EQ(d.GetButton(1)->y, 7);
  // Both money figures are sized to 92 x 13; the chat input is 257 wide, the chat list's rows 14.
  for (uint32_t money : {kTradeOwnMoney, kTradeOtherMoney}) {
    const CGUIControl* c = d.GetControlById(money);
    ASSERT_NE(c, nullptr) << money;
    EXPECT_EQ(c->width, 92) << money;
    EXPECT_EQ(c->height, 13) << money;
  }
  ASSERT_NE(d.GetIMEEditBox(kTradeChatInput), nullptr);
  EXPECT_EQ(d.GetIMEEditBox(kTradeChatInput)->width, 257);
  const auto* chat = dynamic_cast<const CGUIListBox*>(d.GetControlById(kTradeChatList));
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->rowHeight, 14);
  EXPECT_EQ(chat->scrollBarWidth, 16);
  // Ready, accept and cancel stand in one row, 60 pixels apart.
  int32_t x = 77;
  for (uint32_t button : {kTradeReadyButton, kTradeOkButton, kTradeCancelButton}) {
    ASSERT_NE(d.GetButton(button), nullptr) << button;
    EXPECT_EQ(d.GetButton(button)->x, x) << button;
    EXPECT_EQ(d.GetButton(button)->y, 249) << button;
    x += 60;
  }
}

// The trade's row stands right after the messenger's user information dialog's (so the manager
// lists it where it did), is found by its id and is released with ui's rows: a second build
// after the release makes the dialog once, not twice over.
TEST_F(TradeDialogsTest, TheTableBuildsTheTradeAfterTheUserInformationAndReleasesIt) {
  std::vector<uint32_t> order;
  for (const DialogTableEntry& e : DialogTableInBuildOrder()) order.push_back(e.id);
  const auto info = std::find(order.begin(), order.end(), kMessengerUserInfoDialogId);
  ASSERT_NE(info, order.end());
  ASSERT_NE(info + 1, order.end());
  EXPECT_EQ(*(info + 1), kTradeDialogId);
  EXPECT_EQ(FindTableDialog(kTradeDialogId), &GetTradeDialogs().TradeDialog);

  Build();
  CGUIDialog& trade = GetTradeDialogs().TradeDialog;
  const int32_t at = GUIManager.dialogList.IndexOf(&trade);
  ASSERT_GT(at, 0);
  EXPECT_EQ(GUIManager.dialogList.GetAt(at - 1), &GetUserInfoDialogs().MessengerUserInfoDialog);
  const int32_t controls = trade.controls.GetSize();
  ASSERT_GT(controls, 0);
  ReleaseGameDialogs();
  EXPECT_EQ(trade.controls.GetSize(), 0);
  EXPECT_LT(GUIManager.dialogList.IndexOf(&trade), 0);
  Build();
  EXPECT_EQ(trade.controls.GetSize(), controls);
  int32_t listed = 0;
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
    if (GUIManager.dialogList.GetAt(i) == &trade) ++listed;
  EXPECT_EQ(listed, 1);
}

}  // namespace
}  // namespace vaelmoor
