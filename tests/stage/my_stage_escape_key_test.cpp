// Esc and the window keys through the stage's key pass: the game menu, the topmost window,
// the dialogs Esc never closes, the emoticon shortcut's wait and the info window's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/stage_messages_port.h"
#include "gui/auction_ids.h"
#include "gui/beauty_shop_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/chat_ids.h"
#include "gui/event_league_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_control.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/kb_quiz_ids.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/ox_quiz_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/pvp_league_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/seance_album_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/tutorial_window_ids.h"
#include "gui/user_info_ids.h"
#include "gui/war_result_panic_ids.h"
#include "net/field_msg_header.h"
#include "platform/input_keys.h"
#include "platform/window_messages.h"
#include "stage/encyclopedia.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/pending_move_request_state.h"
#include "stage_link_fixture.h"
#include "state/own_display.h"
#include "state/own_trade.h"
#include "support/card_album_port_fake.h"
#include "support/cash_shop_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/gui_dispatch_port_fake.h"
#include "support/kb_quiz_port_fake.h"
#include "support/key_config_port_fake.h"
#include "support/letter_window_port_fake.h"
#include "support/message_handler_recorder.h"
#include "support/omok_game_port_fake.h"
#include "support/ox_quiz_port_fake.h"
#include "support/scene_event_state_port_fake.h"
#include "support/stage_click_port_fake.h"
#include "support/storage_courier_port_fake.h"
#include "support/world_map_port_fake.h"

namespace vaelmoor::test {
namespace {

using GuiDispatchFake = GuiDispatchPortFake;

// Records the clicks its dialogs' buttons raise.
std::vector<uint32_t> g_clicks;
uint32_t RecordClick(uint32_t event, uint32_t id, CGUIControl*) {
  if (event == kGuiEventClicked) g_clicks.push_back(id);
  return 0;
}

class EscapeKeyTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    g_clicks.clear();
    savedResolution_ = ResolutionIndex;
    savedCursor_ = GetStageState().SystemCursorShown;
  }
  void TearDown() override {
    g_clicks.clear();
    AccountLevel = 0;
    GetStageState().GmPacketTrace = 0;
    GetStageState().ChatSaveEnabled = 0;
    GetStageState().GmViewMode = 0;
    GetStageState().SystemCursorShown = savedCursor_;
    if (ResolutionIndex != savedResolution_) {
      ResolutionIndex = savedResolution_;
      ApplyResolution();
    }
    StageLinkTest::TearDown();
  }
  CGUIDialog& WithButtons(uint32_t id, std::initializer_list<uint32_t> buttons, bool shown = true) {
    CGUIDialog& d = AddDialog(id, shown);
    d.callback = RecordClick;
    for (uint32_t b : buttons) d.AddTextButton(b, 0, 0, u"b", 0, nullptr);
    return d;
  }
  GuiDispatchFake dispatch_;
  int32_t savedResolution_ = 0;
  uint8_t savedCursor_ = 0;
  StringTableFixture texts_{{1065264, 1010002, 1043034, 1140006, 1032253, 1140117}};
};

TEST_F(EscapeKeyTest, WithNothingOpenEscShowsTheMenuAboveTheMiddleAndASecondHidesIt) {
  CGUIDialog& menu = AddDialog(kSystemMenuDialogId, false, 200, 300);
  CGUIDialog& hud = AddDialog(kMainMenuBarDialogId, true);
  CGUIDialog& buffs = AddDialog(kBuffBarDialogId, true);
  Press({DIK_ESCAPE});
  EXPECT_EQ(menu.visible, 1);
  EXPECT_EQ(menu.x, (GetScreenWidth() - 200) / 2);
  EXPECT_EQ(menu.y, (GetScreenHeight() - 300) / 2 - 50);
  Press({DIK_ESCAPE});
  EXPECT_EQ(menu.visible, 0);
  EXPECT_EQ(hud.visible, 1);
  EXPECT_EQ(buffs.visible, 1);
  Press({DIK_ESCAPE});
  EXPECT_EQ(menu.visible, 1) << "the HUD dialogs never close, so the menu comes back";
  EXPECT_EQ(hud.visible, 1);
}

// An open menu-bar pop-up goes first, over an open window and before the game menu; the bar
// itself stays.
TEST_F(EscapeKeyTest, EscFoldsAnOpenMenuPopupBeforeTheWindowsAndTheMenu) {
  for (const uint32_t popup_id : {kCharacterSubmenuDialogId, kCommunitySubmenuDialogId,
                                  kDictionarySubmenuDialogId, kSettingSubmenuDialogId}) {
    SCOPED_TRACE(popup_id);
    GUIManager.dialogList.RemoveAll();
    GUIManager.hudList.RemoveAll();
    CGUIDialog& menu = AddDialog(kSystemMenuDialogId);
    CGUIDialog& bar = AddDialog(kMainMenuBarDialogId, true);
    CGUIDialog& inventory = AddDialog(kInventoryDialogId, true);
    CGUIDialog& popup = AddDialog(popup_id, true);
    Press({DIK_ESCAPE});
    EXPECT_EQ(popup.visible, 0);
    EXPECT_EQ(inventory.visible, 1) << "the pop-up alone folds";
    EXPECT_EQ(menu.visible, 0);
    Press({DIK_ESCAPE});
    EXPECT_EQ(inventory.visible, 0);
    EXPECT_EQ(menu.visible, 0);
    popup.SetVisible(1);
    Press({DIK_ESCAPE});
    EXPECT_EQ(popup.visible, 0);
    EXPECT_EQ(menu.visible, 0) << "no menu while a pop-up was open";
    Press({DIK_ESCAPE});
    EXPECT_EQ(menu.visible, 1);
    EXPECT_EQ(bar.visible, 1);
  }
}

TEST_F(EscapeKeyTest, InstanceThemesUseTheirOwnMenu) {
  CGUIDialog& menu = AddDialog(kSystemMenuDialogId);
  CGUIDialog& instance = AddDialog(kSystemMenuSecondDialogId, false, 120, 80);
  GetStageState().CurrentTheme = 1500;
  Press({DIK_ESCAPE});
  EXPECT_EQ(menu.visible, 0);
  EXPECT_EQ(instance.visible, 1);
  EXPECT_EQ(instance.y, (GetScreenHeight() - 80) / 2 - 50);
}

TEST_F(EscapeKeyTest, EscClosesTheTopmostWindowFirst) {
  CGUIDialog& menu = AddDialog(kSystemMenuDialogId);
  CGUIDialog& shop = AddDialog(kNpcShopDialogId, true);
  CGUIDialog& inventory = AddDialog(kInventoryDialogId, true);
  Press({DIK_ESCAPE});
  EXPECT_EQ(inventory.visible, 0);
  EXPECT_EQ(shop.visible, 1);
  Press({DIK_ESCAPE});
  EXPECT_EQ(shop.visible, 0);
  EXPECT_EQ(menu.visible, 0);
  Press({DIK_ESCAPE});
  EXPECT_EQ(menu.visible, 1);
}

// While one of the league match's two windows shows, Esc closes no other window; otherwise it
// puts the item-move request's three words back to 0 on its way.
TEST_F(EscapeKeyTest, TheLeagueMatchWindowsKeepEscAndOtherwiseTheMoveRequestIsReset) {
  for (const uint32_t league :
       {uint32_t{kPvpLeagueWaitingDialogId}, uint32_t{kPvpLeagueScoreBoardId}}) {
    SCOPED_TRACE(league);
    CGUIDialog& window = AddDialog(league, true);
    CGUIDialog& inventory = AddDialog(kInventoryDialogId, true);
    GetPendingMoveRequest().words = {5, 2, 3};
    Press({DIK_ESCAPE});
    EXPECT_EQ(inventory.visible, 1);
    EXPECT_EQ(GetPendingMoveRequest().words, (std::array<int32_t, 3>{5, 2, 3}));
    window.visible = 0;
    inventory.visible = 0;
  }
  CGUIDialog& inventory = AddDialog(kInventoryDialogId, true);
  Press({DIK_ESCAPE});
  EXPECT_EQ(inventory.visible, 0);
  EXPECT_EQ(GetPendingMoveRequest().words, (std::array<int32_t, 3>{0, 0, 0}));
  ResetPendingMoveRequest();
}

// In the cash shop Esc takes back its purchase or gift dialog, the one shown: the purchase
// dialog's id is also carried by other windows' buy dialogs, built before the shop's and hidden.
TEST_F(EscapeKeyTest, EscInTheCashShopClosesItsShownPurchaseDialog) {
  stage_->WindowsData().CashShopOpen = 1;
  CGUIDialog& auctionBuy = AddDialog(kCashBuyDialogId, false);
  CGUIDialog& buy = AddDialog(kCashBuyDialogId, true);
  CGUIDialog& gift = AddDialog(70100, true);
  CGUIListControl* rows = nullptr;
  ASSERT_TRUE(buy.AddListControl(kCashBuyChoiceList, 0, 0, 100, 40, 2, nullptr, 0, 0, &rows));
  ASSERT_EQ(rows->AddRow(u"Moor Blade", 0xFFFFFFFFu, 0, 0), S_OK);
  Press({DIK_ESCAPE});
  EXPECT_EQ(buy.visible, 0);
  EXPECT_EQ(rows->GetRowCount(), 0);
  EXPECT_EQ(auctionBuy.visible, 0);
  EXPECT_EQ(gift.visible, 1) << "one window a press";
  Press({DIK_ESCAPE});
  EXPECT_EQ(gift.visible, 0);
  EXPECT_EQ(stage_->WindowsData().CashShopOpen, 1) << "the shop itself stays";
  stage_->WindowsData().CashShopOpen = 0;
}

// In the cash shop Esc first takes back the shown web page (its frame and its category, and
// nothing more that press), then a message box; a closed question brings the limited packages
// back while the shop has any, the plain notice and an empty catalogue do not.
TEST_F(EscapeKeyTest, EscInTheCashShopClosesItsWebPageThenABoxAndReturnsToTheLimitedPackages) {
  CashShopPortFake shop;
  SetCashShopPort(&shop);
  stage_->WindowsData().CashShopOpen = 1;
  CGUIDialog& limited = AddDialog(70138, false);
  CGUIDialog& gift = AddDialog(70100, true);
  shop.web_page_shown = true;
  SystemMessageDialog.SetVisible(1);
  Press({DIK_ESCAPE});
  EXPECT_EQ(shop.calls, (std::vector<std::string>{"CloseWebPage"}));
  EXPECT_EQ(SystemMessageDialog.visible, 1) << "one step a press";
  EXPECT_EQ(gift.visible, 1);
  shop.web_page_shown = false;
  struct Case {
    int32_t kind;
    int32_t packages;
    uint8_t shown;
  };
  for (const Case& c : {Case{70465, 2, 1}, Case{kPlainNoticeKind, 2, 0}, Case{70465, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.packages);
    shop.limited_items = c.packages;
    limited.SetVisible(0);
    SystemMessageDialog.SetVisible(1);
    CurrentMessageBoxKind = c.kind;
    Press({DIK_ESCAPE});
    EXPECT_EQ(SystemMessageDialog.visible, 0);
    EXPECT_EQ(limited.visible, c.shown);
    EXPECT_EQ(gift.visible, 1);
  }
  // The limited window itself is the next to go.
  limited.SetVisible(1);
  Press({DIK_ESCAPE});
  EXPECT_EQ(limited.visible, 0);
  EXPECT_EQ(gift.visible, 1);
  CurrentMessageBoxKind = 0;
  stage_->WindowsData().CashShopOpen = 0;
  SetCashShopPort(nullptr);
}

// Closing with Esc runs the window's own leave first: the gamble resets, the board game lets
// its art go, and a seance album page is handed to the album as a release over it (the album
// closes it) unless a card's skill is still under way, when it closes like any window.
TEST_F(EscapeKeyTest, EscRunsTheFeatureWindowsOwnLeaveBeforeClosingThem) {
  FeatureWindowPortFake features;
  CGUIDialog& gamble = AddDialog(70826, true);
  Press({DIK_ESCAPE});
  EXPECT_EQ(gamble.visible, 0);
  EXPECT_EQ(features.gambleResets, 1);
  // The board itself keeps every key but Enter while shown; its rule window goes with Esc.
  CGUIDialog& rules = AddDialog(kYutNoriRuleDialogId, true);
  Press({DIK_ESCAPE});
  EXPECT_EQ(rules.visible, 0);
  EXPECT_EQ(features.boardSpriteReleases, 1);
  CardAlbumPortFake album;
  for (uint32_t id : {kSeanceAlbumWindow, kSeanceMixWindow, kSeanceHelpWindow}) {
    SCOPED_TRACE(id);
    album.calls.clear();
    album.applied = false;
    CGUIDialog& page = AddDialog(id, true);
    Press({DIK_ESCAPE});
    ASSERT_EQ(album.calls.size(), 1u);
    EXPECT_EQ(album.calls[0].id, id);
    EXPECT_EQ(album.calls[0].message, WM_LBUTTONUP);
    EXPECT_EQ(page.visible, 1) << "the album closes its own page";
    album.calls.clear();
    album.applied = true;
    Press({DIK_ESCAPE});
    EXPECT_TRUE(album.calls.empty());
    EXPECT_EQ(page.visible, 0);
  }
}

// The event's result board keeps the keys from a player taking part: Esc only says so, window
// keys do nothing; once the player takes no part Esc closes the board like any window.
TEST_F(EscapeKeyTest, TheResultBoardHoldsTheKeysOfAPlayerTakingPart) {
  StringTableFixture texts{{1041013}};
  WithButtons(kInformationWindowDialogId, {kInfoInventoryButton});
  CGUIDialog& board = AddDialog(kFRResultDialogId, true);
  player_.m_nMapRole = 1;
  Press({DIK_ESCAPE});
  EXPECT_EQ(board.visible, 1);
  EXPECT_EQ(Notices(), (std::vector<int32_t>{1041013}));
  Press({DIK_I});
  EXPECT_TRUE(g_clicks.empty()) << "the board keeps the window keys";
  player_.m_nMapRole = 0;
  Press({DIK_I});
  EXPECT_TRUE(g_clicks.empty()) << "the board itself keeps them from anyone";
  Press({DIK_ESCAPE});
  EXPECT_EQ(board.visible, 0);
  Press({DIK_I});
  EXPECT_EQ(g_clicks, (std::vector<uint32_t>{kInfoInventoryButton}));
}

// The personal shop's visit is given up with the leave message; the own shop's sale keeps the
// shop's mode for the server's answer.
TEST_F(EscapeKeyTest, EscLeavingABrowsedShopForgetsTheVisit) {
  CGUIDialog& shop = AddDialog(kPersonalShopDialogId, true);
  StageState& s = GetStageState();
  PrivateShopState = 2;
  s.VisitedShopOwnerId = 41;
  Press({DIK_ESCAPE});
  EXPECT_EQ(Types(Sent()), (std::vector<uint32_t>{215}));
  EXPECT_EQ(PrivateShopState, 0);
  EXPECT_EQ(s.VisitedShopOwnerId, -1);
  shop.SetVisible(1);
  PrivateShopState = 2;
  s.VisitedShopOwnerId = 41;
  g_pMyInfoState->Trade().StallState = 1;
  Press({DIK_ESCAPE});
  EXPECT_EQ(Types(Sent()), (std::vector<uint32_t>{209}));
  EXPECT_EQ(PrivateShopState, 2);
  EXPECT_EQ(s.VisitedShopOwnerId, 41);
  PrivateShopState = 0;
  s.VisitedShopOwnerId = -1;
}

// The inventory folds its panels on every Esc close; a released item mark goes only when the
// bag's question box did not take the key.
TEST_F(EscapeKeyTest, EscClosingTheInventoryFoldsItAndDropsAReleasedMark) {
  ItemCursorState& cursor = g_pMyInfoState->Display().displayState.itemCursorState;
  CGUIDialog& inventory = AddDialog(kInventoryDialogId, true);
  cursor.mode = 2;
  cursor.slot = 5;
  Press({DIK_ESCAPE});
  EXPECT_EQ(inventory.visible, 0);
  EXPECT_EQ(dispatch_.calls.front(), "fold inventory");
  EXPECT_EQ(cursor.mode, 0);
  EXPECT_EQ(cursor.slot, -1);
  // A held mark (mode 1) stays.
  inventory.SetVisible(1);
  cursor.mode = 1;
  cursor.slot = 5;
  Press({DIK_ESCAPE});
  EXPECT_EQ(cursor.mode, 1);
  // After the bag's expansion question the pass ends at the bag with the mark kept.
  inventory.SetVisible(1);
  cursor.mode = 2;
  CurrentMessageBoxKind = kInventoryExpandQuestion;
  dispatch_.calls.clear();
  Press({DIK_ESCAPE});
  CurrentMessageBoxKind = 0;
  EXPECT_EQ(dispatch_.calls, (std::vector<std::string>{"fold inventory"}));
  EXPECT_EQ(inventory.visible, 1);
  EXPECT_EQ(cursor.mode, 2);
  cursor = {};
  cursor.slot = cursor.pocketTab = cursor.itemId = -1;
}

// Windows whose own leave Esc runs first: the mixture gives back its four cells, the beauty
// shop dresses its preview again and forgets its turn, the soul window is told of a release,
// its help folds into it, the look change gives back its look.
TEST_F(EscapeKeyTest, EscRunsTheItemWindowsOwnLeave) {
  FeatureWindowPortFake features;
  CGUIDialog& mixture = AddDialog(kTorvaMixtureDialogId, true);
  for (uint32_t id = kTorvaMixtureFirstCell; id <= kTorvaMixtureResultCell; ++id) {
    CGUISlot* slot = nullptr;
    ASSERT_TRUE(mixture.AddSlot(id, 0, 0, 0, 34, 34, 0, &slot));
    slot->SetContent(8000101, 3, 4);
  }
  Press({DIK_ESCAPE});
  EXPECT_EQ(mixture.visible, 0);
  for (uint32_t id = kTorvaMixtureFirstCell; id <= kTorvaMixtureResultCell; ++id)
    EXPECT_EQ(mixture.GetSlot(id)->ContentId, -1) << id;

  StageState& s = GetStageState();
  s.BeautyPreviewPartial = 1;
  s.BeautyPreviewRotation = {3, 4};
  AddDialog(kBeautyShopDialogId, true);
  dispatch_.calls.clear();
  Press({DIK_ESCAPE});
  EXPECT_EQ(dispatch_.calls.front(), "beauty looks");
  EXPECT_EQ(s.BeautyPreviewPartial, 0);
  EXPECT_EQ(s.BeautyPreviewRotation, (std::array<int32_t, 2>{}));

  CGUIDialog& soul = AddDialog(kSoulWindowDialogId, true);
  Press({DIK_ESCAPE});
  EXPECT_EQ(soul.visible, 0);
  ASSERT_EQ(features.musaCalls.size(), 1u);
  EXPECT_EQ(features.musaCalls[0].id, 1);
  EXPECT_EQ(features.musaCalls[0].message, uint32_t{WM_LBUTTONUP});

  CGUIDialog& help = AddDialog(kSoulHelpDialogId, true);
  dispatch_.calls.clear();
  Press({DIK_ESCAPE});
  EXPECT_EQ(help.visible, 0);
  EXPECT_EQ(dispatch_.calls.front(), "soul help");

  CGUIDialog& look = AddDialog(kLookChangeDialogId, true);
  dispatch_.itemProcessShown = true;
  dispatch_.calls.clear();
  Press({DIK_ESCAPE});
  EXPECT_EQ(look.visible, 0);
  EXPECT_EQ(dispatch_.calls, (std::vector<std::string>{"look change", "item process"}));
  // Another window's close asks only for the item-process mode.
  AddDialog(kInventoryDialogId, true);
  dispatch_.calls.clear();
  Press({DIK_ESCAPE});
  EXPECT_EQ(dispatch_.calls, (std::vector<std::string>{"fold inventory", "item process"}));
  dispatch_.itemProcessShown = false;
}

// The repurchase list closes with the shop: both lists empty, the chosen purchase forgotten,
// the shop's two bytes cleared and its reopen byte set.
TEST_F(EscapeKeyTest, EscClosingTheRepurchaseListClosesTheShopAfresh) {
  CGUIDialog& shop = AddDialog(kNpcShopDialogId, true);
  CGUIDialog& back = AddDialog(kShopRepurchaseDialogId, true);
  CGUIListBoxMCol* goods = nullptr;
  CGUIListBoxMCol* sold = nullptr;
  ASSERT_TRUE(shop.AddListBoxMCol(kShopGoodsList, 0, 0, 100, 20, 5, &goods));
  ASSERT_TRUE(back.AddListBoxMCol(kShopRepurchaseList, 0, 0, 100, 20, 5, &sold));
  ASSERT_EQ(goods->AddItemValue(8000101, 1), S_OK);
  ASSERT_EQ(sold->AddItemValue(8000201, 2), S_OK);
  goods->selected = 0;
  sold->selected = 0;
  ShopPurchase.itemId = 8000201;
  StageState& s = GetStageState();
  s.NpcShopStateBytes = {1, 1};
  s.NpcShopReopen = 0;
  Press({DIK_ESCAPE});
  EXPECT_EQ(back.visible, 0);
  EXPECT_EQ(shop.visible, 0);
  EXPECT_EQ(goods->ItemPairRows.GetSize(), 0);
  EXPECT_EQ(sold->ItemPairRows.GetSize(), 0);
  EXPECT_EQ(goods->selected, -1);
  EXPECT_EQ(sold->selected, -1);
  EXPECT_EQ(ShopPurchase.itemId, ShopPurchaseRecord{}.itemId);
  EXPECT_EQ(s.NpcShopStateBytes, (std::array<uint8_t, 2>{}));
  EXPECT_EQ(s.NpcShopReopen, 1);
  s.NpcShopReopen = 0;
}

// Closing the inventory, the second bag window or the player information window with Esc
// forgets the item cell the tooltips were pointed at.
TEST_F(EscapeKeyTest, EscClosingAnItemWindowForgetsThePendingItemCell) {
  for (uint32_t id : {uint32_t{kInventoryDialogId}, uint32_t{50512}, uint32_t{kUserInfoDialogId}}) {
    SCOPED_TRACE(id);
    CGUIDialog& window = AddDialog(id, true);
    HoverItemPos = ItemPos{3, 7, 12};
    Press({DIK_ESCAPE});
    EXPECT_EQ(window.visible, 0);
    EXPECT_EQ(HoverItemPos.kind, -1);
    EXPECT_EQ(HoverItemPos.index, -1);
    EXPECT_EQ(HoverItemPos.owner, -1);
  }
}

// Esc over the item-process window closes it with none of its modes left running; a window
// under it keeps its own state.
TEST_F(EscapeKeyTest, EscClosesTheItemProcessWindowWithItsModes) {
  AddDialog(kInventoryDialogId, true);
  CGUIDialog& process = AddDialog(kCaptionsDialogId, true);
  const std::vector<CaptionEntry> before = CaptionEntryList;
  CaptionEntryList.push_back(CaptionEntry{500040, 1});
  CaptionEntryList.push_back(CaptionEntry{500013, 1});
  Press({DIK_ESCAPE});
  EXPECT_EQ(process.visible, 0);
  for (const CaptionEntry& mode : CaptionEntryList) EXPECT_EQ(mode.active, 0) << mode.id;
  CaptionEntryList = before;
  CaptionEntryList.push_back(CaptionEntry{500040, 1});
  Press({DIK_ESCAPE});  // the bag goes; the modes are the hidden window's to keep
  EXPECT_EQ(CaptionEntryList.back().active, 1);
  CaptionEntryList = before;
}

TEST_F(EscapeKeyTest, RulesBeforeTheWindowsTakeEsc) {
  CGUIDialog& inventory = AddDialog(kInventoryDialogId, true);
  stage_->WindowsData().InterfaceMode = 2;
  Press({DIK_ESCAPE});
  EXPECT_EQ(stage_->WindowsData().InterfaceMode, -1);
  EXPECT_EQ(inventory.visible, 1);
  GetStageState().CurrentTheme = 106;
  Press({DIK_ESCAPE});
  EXPECT_EQ(Notices(), (std::vector<int32_t>{1065264}));
  EXPECT_EQ(inventory.visible, 1);
  GetStageState().CurrentTheme = 1;
  stage_->WindowsData().EscGuard = 1;
  Press({DIK_ESCAPE});
  EXPECT_EQ(inventory.visible, 1);
}

// Esc over a message box sends the chat back to all-chat: the whisper name leaves the chat
// window's target caption and normal chat shows again.
TEST_F(EscapeKeyTest, EscOverAMessageBoxReturnsTheChatToAllChat) {
  CGUIDialog& chat = AddDialog(kChatWindowDialogId, true);
  CGUIStatic* caption = nullptr;
  ASSERT_TRUE(chat.AddStatic(kChatTargetCaption, 42, 10, nullptr, 0, 0, &caption));
  ASSERT_NE(caption, nullptr);
  caption->SetTextNoResize(u"Bram");
  stage_->Chat().ChatTab = 3;
  stage_->Chat().ChatTabFilterPresets[0][0] = 0;
  SystemMessageDialog.SetVisible(1);
  Press({DIK_ESCAPE});
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(std::u16string(caption->text), u"");
  EXPECT_EQ(stage_->Chat().ChatTab, 0);
  EXPECT_EQ(stage_->Chat().ChatTabFilterPresets[0][0], 1);
  EXPECT_NE(std::find(dispatch_.calls.begin(), dispatch_.calls.end(), "filter 770"),
            dispatch_.calls.end());
}

// Esc over the open encyclopedia deletes it with its web window, so the device leaves the
// dialog-box mode and the next help button opens a fresh one on its own page.
TEST_F(EscapeKeyTest, EscClosesTheEncyclopediaAndItsWebWindow) {
  CGUIDialog& inventory = AddDialog(kInventoryDialogId, true);
  MyStageWindowsData& windows = stage_->WindowsData();
  windows.EncyclopediaOpen = 1;
  windows.Encyclopedia = std::make_unique<CEncyclopedia>();
  windows.Encyclopedia->Window = std::make_unique<CEncyclopedia::WebWindow>();
  windows.Encyclopedia->PageState = 2;
  GetStageState().DialogBoxMode = 1;
  Press({DIK_ESCAPE});
  EXPECT_EQ(windows.EncyclopediaOpen, 0);
  EXPECT_EQ(windows.Encyclopedia, nullptr);
  EXPECT_EQ(GetStageState().DialogBoxMode, 0);
  EXPECT_EQ(inventory.visible, 1) << "one Esc closes one thing";
}

// With the key window open Esc asks whether to save, as the window's X does, after sorting the
// binding placed last into its group (an action group on the key pages, a shortcut group on
// the gamepad page); no window behind it closes.
TEST_F(EscapeKeyTest, EscOverTheKeyWindowSortsThePlacedBindingAndAsksToSave) {
  StringTableFixture question{{160400}};
  CGUIDialog& inventory = AddDialog(kInventoryDialogId, true);
  stage_->WindowsData().KeyConfigOpen = 1;
  struct Row {
    int32_t tab, held;
    std::vector<std::string> calls;
  };
  for (const Row& row : {Row{0, 4, {"sort action 4"}}, Row{2, 9, {"sort 9"}}, Row{1, -1, {}}}) {
    KeyConfigPortFake keys;
    keys.tab_mode = row.tab;
    keys.held = row.held;
    ClearRecentSystemMessages();
    SystemMessageDialog.SetVisible(0);
    Press({DIK_ESCAPE});
    EXPECT_EQ(keys.calls, row.calls) << row.tab;
    EXPECT_EQ(keys.held, -1);
    EXPECT_EQ(keys.mark, row.held >= 0 ? 0xFFFF : 0) << "put down only when one was held";
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, 37545);
    EXPECT_EQ(boxes[0].text, u"T160400");
    EXPECT_EQ(inventory.visible, 1);
  }
  SystemMessageDialog.SetVisible(0);
  stage_->WindowsData().KeyConfigOpen = 0;
}

// Before the windows, Esc asks the quizzes' leave questions when the quiz lets it, then the
// running timed quest's; nothing else closes or opens.
TEST_F(EscapeKeyTest, EscAsksTheQuizzesAndTheTimedQuestsLeaveQuestionsFirst) {
  CGUIDialog& menu = AddDialog(kSystemMenuDialogId, false, 200, 300);
  CGUIDialog& bag = AddDialog(kInventoryDialogId, true);
  struct Row {
    bool ox, kb, quest;
    int32_t kind;
    std::u16string text;
  };
  const Row rows[] = {{true, true, true, 70465, u"T1140006"},
                      {false, true, true, 71146, u"T1032253"},
                      {false, false, true, 49137, u"T1140117"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    OxQuizPortFake ox;
    KbQuizPortFake kb;
    FeatureWindowPortFake features;
    ox.leaveAsked = row.ox;
    kb.leaveAsked = row.kb;
    features.runtimeQuest = row.quest;
    ClearRecentSystemMessages();
    Press({DIK_ESCAPE});
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, row.kind);
    EXPECT_EQ(boxes[0].text, row.text);
    EXPECT_EQ(ox.leaveAskedAlive, std::vector<bool>{true});
    EXPECT_EQ(bag.visible, 1);
    EXPECT_EQ(menu.visible, 0);
    CloseSystemMessage();
  }
  // The player without hit points is asked as dead; with no question the window closes.
  info_->Stats().hp = 0;
  OxQuizPortFake ox;
  KbQuizPortFake kb;
  ClearRecentSystemMessages();
  Press({DIK_ESCAPE});
  EXPECT_EQ(ox.leaveAskedAlive, std::vector<bool>{false});
  EXPECT_EQ(kb.leaveAskedAlive, std::vector<bool>{false});
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(bag.visible, 0);
}

TEST_F(EscapeKeyTest, ClosingAWindowAfterTheOptionsChangedSendsThem) {
  AddDialog(kOptionsDialogId, true);
  AddDialog(kNpcShopDialogId, true);
  stage_->WindowsData().OptionsChanged = 1;
  Press({DIK_ESCAPE});
  EXPECT_TRUE(dispatch_.calls.empty()) << "the options dialog is still shown";
  Press({DIK_ESCAPE});  // the options dialog closes
  EXPECT_EQ(dispatch_.calls, (std::vector<std::string>{"apply options", "send options"}));
  EXPECT_EQ(stage_->WindowsData().OptionsChanged, 0);
}

// Closing the cash storage with Esc makes the courier's box wait again before it opens it; other
// windows leave the box alone.
TEST_F(EscapeKeyTest, ClosingTheCashStorageMakesTheCourierWaitAgain) {
  StorageCourierPortFake courier;
  CGUIDialog& storage = AddDialog(kCashStorageDialogId, true);
  AddDialog(kNpcShopDialogId, true);
  Press({DIK_ESCAPE});
  EXPECT_TRUE(courier.calls.empty());
  Press({DIK_ESCAPE});
  EXPECT_EQ(storage.visible, 0);
  EXPECT_EQ(courier.calls, std::vector<std::string>{"suspend"});
}

TEST_F(EscapeKeyTest, TheEmoticonShortcutWaitsOneHundredTwentyUpdates) {
  MessageHandlerRecorder relay;
  GetStageState().EmoticonShortcuts[0] = 61;
  Press({DIK_F2});
  Press({DIK_F2});
  EXPECT_EQ(stage_->WindowsData().EmoticonCooldown, 120);
  ASSERT_EQ(relay.relay_ids, std::vector<uint32_t>{204});
  EXPECT_EQ(GetLe16(relay.relay_records[0].data() + 2), 204u);
  EXPECT_EQ(GetLe32(relay.relay_records[0].data() + 16), 61u);
  stage_->WindowsData().EmoticonCooldown = 0;
  Press({DIK_F2});
  EXPECT_EQ(relay.relay_ids.size(), 2u);
  GetStageState().EmoticonShortcuts[1] = 0;
  stage_->WindowsData().EmoticonCooldown = 0;
  Press({DIK_F3});
  EXPECT_EQ(relay.relay_ids.size(), 2u) << "an empty shortcut sends nothing";
}

// The world-map key opens the view of the current map when the view has an entry for it and
// no map is open, and closes an open one; without an entry it opens nothing.
TEST_F(EscapeKeyTest, TheWorldMapKeyOpensTheCurrentMapsViewAndClosesIt) {
  WorldMapPortFake view;
  stage_->WorldMap().WorldMapSprite = std::make_unique<jSprite>();
  Press({DIK_W});
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 0) << "no entry for the map";
  view.name = u"Moorside";
  Press({DIK_W});
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 4) << "the opening transition";
  stage_->WorldMap().WorldMapStateA = 2;
  Press({DIK_W});
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 3) << "an open view closes";
  EXPECT_EQ(view.calls, std::vector<std::string>{"clear target"}) << "and its target goes";
  stage_->WorldMap().WorldMapStateA = 2;
  Press({DIK_ESCAPE});
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 3) << "Esc closes it the same way";
  EXPECT_EQ(view.calls.size(), 2u);
  stage_->WorldMap().WorldMapStateA = 0;
  stage_->WorldMap().WorldMapStateB = 2;
  Press({DIK_W});
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 0) << "not over the whole-world map";
  stage_->WorldMap().WorldMapStateB = 0;
  stage_->WorldMap().WorldMapSprite.reset();
}

// While the special stage's preview dialog is open, the world-map key and the key configuration
// key open nothing, and a game master is told why.
TEST_F(EscapeKeyTest, ThePreviewDialogOfTheSpecialStageKeepsTheMapAndKeyWindowsShut) {
  WorldMapPortFake view;
  view.name = u"Moorside";
  stage_->WorldMap().WorldMapSprite = std::make_unique<jSprite>();
  CGUIDialog& preview = AddDialog(kTutorialInventoryDialogId, true);
  input_->SetKeyMapping(40, DIK_K);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 92;
  AccountLevel = 1;
  MainNoticeLines.count = 0;
  Press({DIK_W});
  Press({DIK_K});
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 0);
  EXPECT_TRUE(dispatch_.calls.empty());
  ASSERT_EQ(MainNoticeLines.count, 2);
  EXPECT_NE(std::u16string(MainNoticeLines.texts[0]).find(u"Preview"), std::u16string::npos);
  // Closed, both keys work again.
  preview.visible = 0;
  Press({DIK_K});
  EXPECT_EQ(dispatch_.calls, std::vector<std::string>{"key config"});
  Press({DIK_W});
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 4);
  stage_->WorldMap().WorldMapSprite.reset();
}

// The letter keys: action 48 toggles the messenger on its party page; action 47 opens the
// letter page after the interchange button, or closes the shown window.
TEST_F(EscapeKeyTest, TheLetterKeysOpenTheMessengersPages) {
  LetterWindowPortFake letters;
  WithButtons(kInformationWindowDialogId, {kInfoInterchangeButton});
  CGUIDialog& messenger = AddDialog(kMessengerDialogId, false);
  input_->SetKeyMapping(47, DIK_J);
  input_->SetKeyMapping(48, DIK_K);
  Press({DIK_K});
  EXPECT_EQ(messenger.visible, 1);
  Press({DIK_J});
  EXPECT_EQ(messenger.visible, 0);
  EXPECT_TRUE(g_clicks.empty()) << "open: no button";
  Press({DIK_J});
  EXPECT_EQ(messenger.visible, 1);
  EXPECT_EQ(g_clicks, std::vector<uint32_t>{kInfoInterchangeButton});
  EXPECT_EQ(letters.calls, (std::vector<std::string>{"71300 1 1", "71300 2 1", "71300 2 0"}));
}

TEST_F(EscapeKeyTest, WindowKeysClickTheInfoWindowsButtons) {
  WithButtons(kInformationWindowDialogId,
              {kInfoCharacterButton, kInfoInventoryButton, kInfoSkillButton, kInfoInterchangeButton,
               kInfoShopButton});
  Press({DIK_S});
  Press({DIK_I});
  Press({DIK_D});
  Press({DIK_F});
  Press({DIK_H});
  EXPECT_EQ(g_clicks,
            (std::vector<uint32_t>{kInfoCharacterButton, kInfoInventoryButton, kInfoSkillButton,
                                   kInfoInterchangeButton, kInfoShopButton}));
  // The personal shop refuses action 6 with a plain box and clicks nothing.
  AddDialog(kPersonalShopDialogId, true);
  g_clicks.clear();
  Press({DIK_H});
  EXPECT_TRUE(g_clicks.empty());
  // The shown seance album keeps them too.
  {
    CardAlbumPortFake album;
    album.shown = true;
    Press({DIK_S});
    EXPECT_TRUE(g_clicks.empty());
  }
  Press({DIK_S});
  EXPECT_EQ(g_clicks, (std::vector<uint32_t>{kInfoCharacterButton}));
  g_clicks.clear();
  // Typing keeps the window keys.
  stage_->Chat().ChatInputActive = 1;
  Press({DIK_S});
  EXPECT_TRUE(g_clicks.empty());
}

TEST_F(EscapeKeyTest, TheMinimapKeyTogglesItAndTheQuestTimeFollows) {
  CGUIDialog& minimap = AddDialog(kMinimapDialogId, false, 200, 150);
  minimap.x = 700;
  minimap.y = 30;
  CGUIDialog& quest = AddDialog(kQuestTimeDialogId, true, 80, 40);
  Press({DIK_M});
  EXPECT_EQ(minimap.visible, 1);
  EXPECT_EQ(GUIManager.TopDialog(), &minimap) << "a shown minimap goes on top";
  EXPECT_EQ(quest.x, 700 + 200 - 80);
  EXPECT_EQ(quest.y, 30 + 150);
  Press({DIK_M});
  EXPECT_EQ(minimap.visible, 0);
  EXPECT_EQ(quest.y, 30);
  // Theme 1941 and the battle event maps keep the minimap as it is.
  GetStageState().CurrentTheme = 1941;
  Press({DIK_M});
  EXPECT_EQ(minimap.visible, 0);
  EventMapPortFake events;
  events.gt_event = true;
  GetStageState().CurrentTheme = 1;
  Press({DIK_M});
  EXPECT_EQ(minimap.visible, 0);
}

TEST_F(EscapeKeyTest, EscWhileDownTogglesTheDeathWindow) {
  CGUIDialog& death = AddDialog(kPanicDialogId);
  CGUIDialog& inventory = AddDialog(kInventoryDialogId, true);
  player_.m_dead = 1;
  Press({DIK_ESCAPE});
  EXPECT_EQ(death.visible, 1);
  EXPECT_EQ(inventory.visible, 1) << "the pass ended";
  Press({DIK_ESCAPE});
  EXPECT_EQ(death.visible, 0);
  player_.m_dead = 0;
  death.visible = 1;
  Press({});
  EXPECT_EQ(death.visible, 0) << "standing again hides it";
}

// On the maps that offer it the resurrection dialog comes and goes with the death window.
TEST_F(EscapeKeyTest, EscWhileDownTakesTheResurrectionDialogAlongOnItsMaps) {
  CGUIDialog& death = AddDialog(kPanicDialogId);
  CGUIDialog& revive = AddDialog(kYangyakResurrectionDialogId);
  player_.m_dead = 1;
  Press({DIK_ESCAPE});
  EXPECT_EQ(death.visible, 1);
  EXPECT_EQ(revive.visible, 0) << "not on these maps";
  Press({DIK_ESCAPE});
  GetStageState().CurrentTheme = 1105;
  Press({DIK_ESCAPE});
  EXPECT_EQ(death.visible, 1);
  EXPECT_EQ(revive.visible, 1);
  Press({DIK_ESCAPE});
  EXPECT_EQ(death.visible, 0);
  EXPECT_EQ(revive.visible, 0);
}

// Both closes carry the send serial, as the shop's own close button sends them.
TEST_F(EscapeKeyTest, ClosingThePersonalShopClosesItsStallOrItsSale) {
  const uint32_t saved = SendSerial.load();
  SendSerial = 0x01020304;
  CGUIDialog& shop = AddDialog(kPersonalShopDialogId, true);
  Press({DIK_ESCAPE});
  EXPECT_EQ(shop.visible, 0);
  const auto stall = Sent();
  ASSERT_EQ(Types(stall), (std::vector<uint32_t>{215}));
  EXPECT_EQ(ReadFieldMsgHeader(stall[0].data()).serial, 0x01020304u);
  shop.SetVisible(1);
  g_pMyInfoState->Trade().StallState = 1;
  Press({DIK_ESCAPE});
  const auto sale = Sent();
  ASSERT_EQ(Types(sale), (std::vector<uint32_t>{209}));
  ASSERT_EQ(sale[0].size(), 16u);
  EXPECT_EQ(ReadFieldMsgHeader(sale[0].data()).serial, 0x01020304u);
  int32_t none = 0;
  std::memcpy(&none, sale[0].data() + 12, 4);
  EXPECT_EQ(none, -1);
  SendSerial = saved;
}

TEST_F(EscapeKeyTest, GameMasterKeysTraceSaveChatAndStepTheResolution) {
  StageState& state = GetStageState();
  CGUIDialog& chat = AddDialog(kChatWindowDialogId, true);
  chat.SetLocation(40, 10);
  CGUIDialog& info = AddDialog(kGameInfoTabDialogId, true);
  info.SetLocation(5, 5);
  Press({DIK_F12});
  Press({DIK_PAUSE});
  Press({DIK_F10});
  EXPECT_EQ(state.GmPacketTrace, 0) << "players have none of the keys";
  EXPECT_EQ(state.ChatSaveEnabled, 0);
  EXPECT_EQ(ResolutionIndex, savedResolution_);

  AccountLevel = 1;
  ResolutionIndex = 4;
  Press({DIK_F12});
  EXPECT_EQ(state.GmPacketTrace, 1);
  Press({DIK_PAUSE});
  EXPECT_EQ(state.ChatSaveEnabled, 1);
  ASSERT_GT(MainNoticeLines.count, 0);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]),
            u"[GM]채팅 세이브 활성화");
  Press({DIK_F10});
  EXPECT_EQ(ResolutionIndex, 0) << "the step wraps above the last size";
  EXPECT_EQ(info.x, 40);
  EXPECT_EQ(info.y, GetScreenHeight() - 205);

  // L steps the view mode; the system cursor hides in mode 2 and comes back after it.
  state.SystemCursorShown = 1;
  std::vector<std::pair<int32_t, int32_t>> steps;
  for (int i = 0; i < 4; ++i) {
    Press({DIK_L});
    steps.emplace_back(state.GmViewMode, state.SystemCursorShown);
  }
  EXPECT_EQ(steps, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 0}, {3, 1}, {0, 1}}));
}

TEST_F(EscapeKeyTest, TheApostropheAsksForANameButNotOnTheEventMap) {
  ClearRecentSystemMessages();
  Press({DIK_APOSTROPHE});
  const auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, 37620);
  EXPECT_EQ(boxes[0].text, u"T1043034");

  ClearRecentSystemMessages();
  GetStageState().CurrentTheme = 106;
  Press({DIK_APOSTROPHE});
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(Notices(), (std::vector<int32_t>{1065264}));

  // The battle event map takes the key without a box.
  EventMapPortFake events;
  events.gt_event = true;
  GetStageState().CurrentTheme = 1;
  Press({DIK_APOSTROPHE});
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(EscapeKeyTest, WhisperOfMonsterMapsTakeTheMenuAndWindowKeys) {
  CGUIDialog& menu = AddDialog(kSystemMenuDialogId);
  CGUIDialog& info = WithButtons(kInformationWindowDialogId, {kInfoCharacterButton});
  {
    SceneEventStatePortFake events;
    EventMapPortFake maps;
    for (bool battle : {false, true}) {
      events.whisperMap = !battle;
      maps.whisper_battle = battle;
      GuiMouseCaptured = 1;
      Press({DIK_ESCAPE});
      EXPECT_EQ(info.visible, 1);
      EXPECT_EQ(menu.visible, 0);
      EXPECT_EQ(GuiMouseCaptured, 0) << "the captured control is let go";
      Press({DIK_S});
      EXPECT_TRUE(g_clicks.empty());
    }
  }
  Press({DIK_S});
  EXPECT_EQ(g_clicks, (std::vector<uint32_t>{kInfoCharacterButton}));
  Press({DIK_ESCAPE});
  EXPECT_EQ(info.visible, 0) << "elsewhere Esc closes the top window";
}

TEST_F(EscapeKeyTest, TheInstanceMenuBelongsToThemesOneThousandToNineteenNinetyNine) {
  CGUIDialog& menu = AddDialog(kSystemMenuDialogId);
  CGUIDialog& instance = AddDialog(kSystemMenuSecondDialogId);
  const struct {
    int32_t theme;
    bool instance;
  } cases[] = {{999, false}, {1000, true}, {1999, true}, {2000, false}};
  for (const auto& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    Press({DIK_ESCAPE});
    EXPECT_EQ(menu.visible, c.instance ? 0 : 1) << c.theme;
    EXPECT_EQ(instance.visible, c.instance ? 1 : 0) << c.theme;
    Press({DIK_ESCAPE});
    EXPECT_EQ(menu.visible + instance.visible, 0) << c.theme;
  }
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// The object scan key is refused with its notice where the scan may not run; elsewhere it
// scans (without the riding item the scan itself says so).
TEST_F(EscapeKeyTest, TheObjectScanKeyIsRefusedOnTheClosedMapsAndElseScans) {
  StringTableFixture texts({1100166, 1073064, 1020054, 1065197, 1113087});
  input_->SetKeyMapping(60, DIK_F8);
  const auto lastNotice = [] {
    return MainNoticeLines.count > 0
               ? std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1])
               : std::u16string();
  };
  struct Case {
    int32_t theme, stage;
    uint8_t autoLoot;
    const char16_t* notice;
  };
  const Case cases[] = {
      {102, 1, 0, u"T1100166"}, {100, 4, 0, u"T1073064"}, {100, 5, 0, u"T1113087"},
      {101, 1, 0, u"T1073064"}, {104, 9, 0, u"T1073064"}, {1, 20, 1, u"T1020054"},
      {10, 41, 0, u"T1065197"}, {1, 20, 0, u"T1113087"},
  };
  for (const Case& c : cases) {
    MainNoticeLines.count = 0;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    stage_->Actions().AutoLootA = c.autoLoot;
    Press({DIK_F8});
    EXPECT_EQ(lastNotice(), c.notice) << c.theme << "/" << c.stage;
  }
  // While the chat line is being typed the key is text.
  MainNoticeLines.count = 0;
  stage_->Chat().ChatInputActive = 1;
  Press({DIK_F8});
  EXPECT_EQ(MainNoticeLines.count, 0);
  stage_->Chat().ChatInputActive = 0;
  stage_->Actions().AutoLootA = 0;
}

// Message 951 reaches the stage only after its notice; the stage hands the beauty shop's refresh
// to the dialogs.
TEST_F(EscapeKeyTest, TheLookChangeNoticeRefreshesTheBeautyShop) {
  const std::vector<uint8_t> message(16, 0);
  GetStageMessagesPort().OnStageMessage(951, message.data(), message.size());
  EXPECT_EQ(dispatch_.calls, std::vector<std::string>{"beauty looks"});
}

// A quiz's question window stays open under Esc while its quiz runs; before the first question
// (state 0) and after the last (7) Esc closes it.
TEST_F(EscapeKeyTest, EscLeavesAQuizQuestionWindowOpenWhileItsQuizRuns) {
  OxQuizPortFake ox;
  KbQuizPortFake kb;
  CGUIDialog& oxWindow = AddDialog(kOxQuizQuestionWindow);
  CGUIDialog& kbWindow = AddDialog(kKbQuizQuestionDialog);
  for (const auto& [state, stays] : {std::pair{3, true}, {1, true}, {0, false}, {7, false}}) {
    SCOPED_TRACE(state);
    ox.state = kb.state = state;
    for (CGUIDialog* window : {&oxWindow, &kbWindow}) {
      window->visible = 1;
      Press({DIK_ESCAPE});
      EXPECT_EQ(window->visible != 0, stays) << window->id;
      window->visible = 0;
    }
  }
}

// Esc over the auction windows and the cash purchase window leaves nothing behind for the next
// opening: their choice boxes, result lists and the purchase check box are emptied.
TEST_F(EscapeKeyTest, EscEmptiesTheAuctionChoicesAndListsAndUnticksThePurchaseCheck) {
  struct Window {
    uint32_t dialog;
    std::vector<uint32_t> combos;
    uint32_t list;
    bool named;
  };
  const Window windows[] = {
      {kAuctionBuyDialogId,
       {kAuctionBuyGroupCombo, kAuctionBuySubGroupCombo},
       kAuctionBuyList,
       false},
      {kAuctionSellDialogId,
       {kAuctionPeriodCombo, kAuctionColourCombo, kAuctionMaxCountCombo, kAuctionFirstPlaceCombo,
        kAuctionHighlightCombo},
       kAuctionSellList,
       false},
      {kAuctionSearchDialogId, {kAuctionSearchGroupCombo}, kAuctionSearchList, true}};
  for (const Window& w : windows) {
    SCOPED_TRACE(w.dialog);
    CGUIDialog& d = AddDialog(w.dialog, true);
    for (uint32_t id : w.combos) {
      CGUIComboBox* combo = nullptr;
      ASSERT_TRUE(d.AddComboBox(id, 0, 0, 50, 15, nullptr, 0, 0, &combo));
      combo->AddItem(1, u"a", 0);
    }
    CGUIListBoxMCol* list = nullptr;
    ASSERT_TRUE(d.AddListBoxMCol(w.list, 0, 0, 100, 20, 5, &list));
    if (w.named)
      list->NamedListings.Add(new MColNamedListingEntry{});
    else
      list->Listings.Add(new MColListingEntry{});
    Press({DIK_ESCAPE});
    EXPECT_EQ(d.visible, 0);
    for (uint32_t id : w.combos)
      EXPECT_EQ(static_cast<CGUIComboBox*>(d.GetControl(id, kGuiComboBox))->GetItemCount(), 0)
          << id;
    EXPECT_EQ(list->Listings.GetSize() + list->NamedListings.GetSize(), 0);
  }
  CGUIDialog& purchase = AddDialog(kCashBuyDialogId, true);
  CGUICheckBox* check = nullptr;
  ASSERT_TRUE(purchase.AddCheckBox(kCashBuyCheck, 0, 0, nullptr, 0, 0, 1, &check));
  Press({DIK_ESCAPE});
  EXPECT_EQ(purchase.visible, 0);
  EXPECT_EQ(check->checked, 0);
  EXPECT_EQ(check->visible, 0);
}

// Closing the user information window with Esc forgets whom it was opened for.
TEST_F(EscapeKeyTest, EscOverTheUserInformationForgetsItsTarget) {
  CGUIDialog& info = AddDialog(kUserInfoDialogId, true);
  stage_->WindowsData().UserInfoTarget = 17;
  stage_->WindowsData().UserInfoPending = 1;
  Press({DIK_ESCAPE});
  EXPECT_EQ(info.visible, 0);
  EXPECT_EQ(stage_->WindowsData().UserInfoTarget, -1);
  EXPECT_EQ(stage_->WindowsData().UserInfoPending, 0);
}

// Esc empties the item count window as its own reset does: the materials it showed are gone.
TEST_F(EscapeKeyTest, EscEmptiesTheItemCountWindowsMaterialsAndHidesIt) {
  CGUIDialog& window = AddDialog(kUpgradeItemDialogId, true);
  CGUISlot* material = nullptr;
  window.AddSlot(kUpgradeItemFirstMaterial, 0, 0, 0, 34, 34, 1, &material);
  ASSERT_NE(material, nullptr);
  material->SetContentEx(8990001, 255, -1, 3);
  Press({DIK_ESCAPE});
  EXPECT_EQ(window.visible, 0);
  EXPECT_EQ(material->ContentId, -1) << "the material is no longer drawn";
  EXPECT_EQ(material->Amount, -1);
}

// The slash key opens the seance album unless a war runs here: the Chaos War and the
// cross-server war say so in a red line, as the TraGr map does; the divination keeps the bag.
TEST_F(EscapeKeyTest, TheAlbumKeyWaitsForTheWarsAndTheBagKeyForTheDivination) {
  StringTableFixture texts{{1065198, 1065208, 1065264}};
  WithButtons(kInformationWindowDialogId, {kInfoSeanceAlbumButton, kInfoInventoryButton});
  EventMapPortFake events;
  struct Case {
    const char* name;
    int32_t war;  // 0 none, 1 the Chaos War, 2 the cross-server war
    int32_t theme;
    int32_t notice;
  };
  for (const Case& c : {Case{"chaos war", 1, 1, 1065198}, Case{"cross-server war", 2, 1, 1065208},
                        Case{"TraGr", 0, 106, 1065264}, Case{"peace", 0, 1, 0}}) {
    SCOPED_TRACE(c.name);
    MainNoticeLines.count = 0;
    g_clicks.clear();
    events.chaos_war_kind = c.war;
    GetStageState().CurrentTheme = c.theme;
    Press({DIK_SLASH});
    if (c.notice != 0) {
      EXPECT_EQ(Notices(), (std::vector<int32_t>{c.notice}));
      EXPECT_TRUE(g_clicks.empty());
    } else {
      EXPECT_TRUE(Notices().empty());
      EXPECT_EQ(g_clicks, (std::vector<uint32_t>{kInfoSeanceAlbumButton}));
    }
  }
  StageClickPortFake features;
  features.divination = true;
  g_clicks.clear();
  Press({DIK_I});
  EXPECT_TRUE(g_clicks.empty());
  features.divination = false;
  Press({DIK_I});
  EXPECT_EQ(g_clicks, (std::vector<uint32_t>{kInfoInventoryButton}));
}

// The album keys step through the card quick list (comma back, period on), and the card key
// uses the equipped card's skill once: a busy album, an empty card slot or a running trade say
// why not, and on theme 101 or without the album bound the key does nothing.
TEST_F(EscapeKeyTest, TheCardKeysStepTheQuickListAndUseTheEquippedCardOnce) {
  StringTableFixture texts{{1034026, 1034031, 1042022}};
  EventMapPortFake events;
  CardAlbumPortFake album;
  Press({DIK_COMMA});
  Press({DIK_PERIOD});
  EXPECT_EQ(album.steps, (std::vector<std::string>{"previous", "next"}));
  struct Case {
    const char* name;
    bool enabled;
    int32_t theme;
    int32_t card;
    bool busy;
    int32_t notice;
    bool used;
  };
  const Case cases[] = {{"unbound", false, 1, 7, false, 0, false},
                        {"theme 101", true, 101, 7, false, 0, false},
                        {"no card", true, 1, -1, false, 1034026, false},
                        {"busy", true, 1, 7, true, 1034031, false},
                        {"used", true, 1, 7, false, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainNoticeLines.count = 0;
    album.steps.clear();
    album.enabled = c.enabled;
    album.card = c.card;
    album.applied = c.busy;
    GetStageState().CurrentTheme = c.theme;
    Press({DIK_LMENU});
    EXPECT_EQ(Notices(), c.notice == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.notice});
    const bool applied = std::count(album.steps.begin(), album.steps.end(), "applied") != 0;
    EXPECT_EQ(applied, c.used);
    EXPECT_EQ(std::count(album.steps.begin(), album.steps.end(), "buttons") != 0, c.used);
  }
}

// The whole-world map closes on Esc as the world map does: it starts closing and its target
// goes; with both open, one Esc closes both.
TEST_F(EscapeKeyTest, EscClosesTheWholeWorldMapAndForgetsItsTarget) {
  WorldMapPortFake view;
  CGUIDialog& bag = AddDialog(kInventoryDialogId, true);
  stage_->WorldMap().WorldMapTotalSprite = std::make_unique<jSprite>();
  stage_->WorldMap().WorldMapStateB = 2;
  Press({DIK_ESCAPE});
  EXPECT_EQ(stage_->WorldMap().WorldMapStateB, 3);
  EXPECT_EQ(view.calls, std::vector<std::string>{"clear target"});
  EXPECT_EQ(bag.visible, 1) << "the map took the key";
  stage_->WorldMap().WorldMapSprite = std::make_unique<jSprite>();
  stage_->WorldMap().WorldMapStateA = 2;
  stage_->WorldMap().WorldMapStateB = 2;
  view.calls.clear();
  Press({DIK_ESCAPE});
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 3);
  EXPECT_EQ(stage_->WorldMap().WorldMapStateB, 3);
  EXPECT_EQ(view.calls.size(), 2u);
  EXPECT_EQ(bag.visible, 1);
  stage_->WorldMap().WorldMapStateA = stage_->WorldMap().WorldMapStateB = 0;
  stage_->WorldMap().WorldMapSprite.reset();
  stage_->WorldMap().WorldMapTotalSprite.reset();
}

// A page showing in the web window (either web window state or the mall login at 3) is what Esc
// takes first: the states clear and the web window goes, the windows behind stay.
TEST_F(EscapeKeyTest, EscTakesAShownWebPageWithItsWebWindow) {
  CGUIDialog& mall = AddDialog(29516, true);
  MyStageWindowsData& w = stage_->WindowsData();
  for (int32_t* state : {&w.WebWindowStateA, &w.WebWindowStateB, &w.MallLoginState}) {
    *state = 3;
    w.WebWindow = 7;
    Press({DIK_ESCAPE});
    EXPECT_EQ(w.WebWindowStateA, 0);
    EXPECT_EQ(w.WebWindowStateB, 0);
    EXPECT_EQ(w.MallLoginState, 0);
    EXPECT_EQ(w.WebWindow, 0u);
    EXPECT_EQ(mall.visible, 1) << "the page went, not the window under it";
  }
  // A page still loading (state 2) is not taken: Esc closes the topmost window.
  w.MallLoginState = 2;
  Press({DIK_ESCAPE});
  EXPECT_EQ(mall.visible, 0);
  w.MallLoginState = 0;
}

// Seated at an omok board as the second side while its game is open, Esc asks whether to give
// the game up; seated without an open game, or as the first side, it closes windows as usual.
TEST_F(EscapeKeyTest, EscAsksASeatedOmokPlayerWithAnOpenGameToGiveItUp) {
  StringTableFixture text{{810000}};
  OmokGamePortFake game;
  CGUIDialog& bag = AddDialog(kInventoryDialogId, true);
  player_.m_omokSeatA = 2;
  player_.m_omokSeatB = 1;
  struct Row {
    uint8_t flag, running;
    bool window, asked;
  };
  for (const Row& row : {Row{1, 1, true, true}, Row{1, 0, true, false}, Row{0, 1, true, false},
                         Row{1, 1, false, false}}) {
    SCOPED_TRACE(testing::Message() << int{row.flag} << int{row.running} << row.window);
    player_.m_omokFlag = row.flag;
    game.hasWindow = row.window;
    game.window.running = row.running;
    bag.SetVisible(1);
    ClearRecentSystemMessages();
    Press({DIK_ESCAPE});
    const auto boxes = RecentSystemMessages();
    if (row.asked) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].kind, kOmokGiveUpQuestion);
      EXPECT_EQ(boxes[0].text, u"T810000");
      EXPECT_EQ(bag.visible, 1);
      CloseSystemMessage();
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(bag.visible, 0);
    }
  }
  player_.m_omokSeatA = player_.m_omokSeatB = -1;
  player_.m_omokFlag = 0;
}

// The bag key opens the bag through the information window's button with no item cell left
// pending.
TEST_F(EscapeKeyTest, TheBagKeyForgetsThePendingItemCell) {
  WithButtons(kInformationWindowDialogId, {kInfoInventoryButton});
  HoverItemPos = ItemPos{2, 5, 40};
  Press({DIK_I});
  EXPECT_EQ(g_clicks, (std::vector<uint32_t>{kInfoInventoryButton}));
  EXPECT_EQ(HoverItemPos.kind, -1);
  EXPECT_EQ(HoverItemPos.index, -1);
  EXPECT_EQ(HoverItemPos.owner, -1);
}

}  // namespace
}  // namespace vaelmoor::test
