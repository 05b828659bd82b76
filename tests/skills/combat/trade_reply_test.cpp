/*
 * Feeds hand-built trade replies to the handler and checks what they leave in the trade port, the
 * dialogs, the message list and the packets that reach a loopback server. Result 0 refuses the
 * trade, 1 accepts it and 2 is the partner's second step. SetUp builds the starting situation, a
 * partner who was asked and stands on the same map, and Reply calls the handler directly, so no
 * reply has to arrive over the network. The dialogs and the trade port belong to the fixture while
 * the dialog list and the peer slots are global, so TearDown must unhook them.
 */
#include "skills/combat/trade_reply.h"
#include "gui/captions_window_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "gui/user_info_ids.h"
#include "stage/stage_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "field/field_test_support.h"
#include "field/peer_slots.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "skills/combat/combat_messages.h"
#include "skills/combat/player_combat_fixture.h"
#include "stage/my_stage_windows_data.h"
#include "stage/preview_players.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_trade.h"
#include "support/couple_window_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/trade_port_fake.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kTradePartner = 21;

// The trade window 25000 as the dialog table builds it (names 25001 and 25002, the lines 25010,
// the two non-fixed buttons) beside the inventory 11000 and the money dialog 33000; partner 21,
// "Mira", on the own map and asked for a trade.
class TradeReplyTest : public PlayerCombatTest {
 protected:
  void SetUp() override {
    PlayerCombatTest::SetUp();
    // A fatal failure inside the helper would return from the helper alone; the macro makes SetUp
    // stop here too, before later steps rely on the connection.
    ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server_));
    SendSerial = 300;
    SetTradePort(&trade_);
    trade_.partner = kTradePartner;
    ClearRecentSystemMessages();
    window_.id = kTradeDialogId;
    ASSERT_TRUE(window_.AddStatic(kTradeOwnName, 86, 41, nullptr, 0, 1, nullptr));
    ASSERT_TRUE(window_.AddStatic(kTradeOtherName, 236, 41, nullptr, 0, 1, nullptr));
    ASSERT_TRUE(window_.AddListBox(kTradeChatList, 0, 0, 200, 100, nullptr, 0, 1, &lines_));
    // Both buttons start in the window, so the acceptance test can see the handler take the accept
    // button out and the second step swap the two.
    ASSERT_TRUE(window_.AddButton(kTradeReadyButton, 77, 249, nullptr, 0, 0, nullptr));
    ASSERT_TRUE(window_.AddButton(kTradeOkButton, 137, 249, nullptr, 0, 0, nullptr));
    inventory_.id = kInventoryDialogId;
    // The expected inventory position follows from this width: 316 - 200 = 116.
    inventory_.width = 200;
    money_.id = kCountBoxDialogId;
    // Shown from the start, so a later 0 proves that the handler closed it.
    money_.visible = 1;
    // The list holds plain pointers to fixture members, so TearDown has to empty it before the
    // fixture is destroyed.
    for (CGUIDialog* d : {&window_, &inventory_, &money_}) GUIManager.dialogList.Add(d);
    SetPeerSlot(kTradePartner, "10.0.0.1", "10.0.0.1", u"Mira", u"Mira", 0, kTheme, kStage);
    own_->name.Assign(u"Walker");
  }
  void TearDown() override {
    GetFieldServer().Disconnect();
    GUIManager.dialogList.RemoveAll();
    ResetAllPeerSlots();
    SetTradePort(nullptr);
    ClearRecentSystemMessages();
    PlayerCombatTest::TearDown();
  }

  // Puts the result at byte 12 and the peer at byte 16, then runs the handler synchronously. The
  // casts keep the bits of negative numbers: peer -1 is written as 0xFFFFFFFF.
  static void Reply(int32_t result, int32_t peer) {
    TradeReplyMsg m;
    m.Init();
    m.SetU32(12, static_cast<uint32_t>(result));
    m.SetU32(16, static_cast<uint32_t>(peer));
    OnTradeReplyMessage(m.data(), TradeReplyMsg::kBytes);
  }
  // Gives the packet types in the order sent, each read as the little-endian 16-bit value at byte
  // 2.
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> types;
    for (const auto& m : SentBeforeMarker(server_)) types.push_back(GetLe16(m.data() + 2));
    return types;
  }

  // The %s takes the partner's name, giving "Mira refused"; the other two texts become the first
  // two lines of the trade list.
  StringTableFixture texts_{
      {}, {{1042004, "%s refused"}, {1042015, "Trade begins"}, {1010144, "Check the items"}}};
  LoopbackServer server_;
  TradePortFake trade_;
  CGUIDialog window_;
  CGUIDialog inventory_;
  CGUIDialog money_;
  // Set by AddListBox in SetUp; it points at a control inside window_.
  CGUIListBox* lines_ = nullptr;
};

// The replies here carry result 1, yet they must not open a trade: the partner is dropped and no
// window, message or packet follows.
TEST_F(TradeReplyTest, APeerOutsideThePeerTableOrOnAnotherMapOnlyEndsTheTrade) {
  for (const int32_t peer : {-1, 2000, 2001, 0x7FFFFFFF}) {
    SCOPED_TRACE(peer);
    // The previous pass left -1 here; without a fresh partner the check below would hold even if
    // the handler did nothing.
    trade_.partner = kTradePartner;
    Reply(1, peer);
    EXPECT_EQ(trade_.partner, -1);
  }
  trade_.partner = kTradePartner;
  // Rewrites the same slot with nothing but the map changed, so the map alone decides the outcome.
  SetPeerSlot(kTradePartner, "10.0.0.1", "10.0.0.1", u"Mira", u"Mira", 0, kTheme, kStage + 1);
  Reply(1, kTradePartner);
  EXPECT_EQ(trade_.partner, -1);
  EXPECT_EQ(window_.visible, 0);
  // These checks come after all five replies, so they cover the four bad peer numbers as well as
  // the partner on another map.
  EXPECT_EQ(trade_.exchange_resets, 0);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(SentTypes().empty());
}

TEST_F(TradeReplyTest, ARefusalNamesThePartnerAndLetsTheHeldItemGo) {
  // Gives the handler something to let go of: the item id must move from 8820001 to -1.
  HeldItemRef.Set(8820001, 3, 4);
  Reply(0, kTradePartner);
  const auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Mira refused");
  EXPECT_EQ(shown[0].kind, kPlainNoticeKind);
  EXPECT_EQ(shown[0].centre, 0);
  EXPECT_EQ(trade_.partner, -1);
  EXPECT_EQ(money_.visible, 0);
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(window_.visible, 0);
}

TEST_F(TradeReplyTest, AnAcceptanceOpensTheWindowAndTellsTheServer) {
  CoupleWindowPortFake couple;
  // The preview figures must exist before the reply, since the handler dresses the partner's
  // figure while it runs.
  CreatePreviewPlayers();
  // Places the partner's character on the map under the peer number the reply names, so the
  // handler can find it.
  jObject_Player& partner = Character(4, kTradePartner);
  partner.name.Assign(u"Mira");
  // A value other than -1, so the check further down shows that the held slot was cleared.
  HeldSlotContent.id = 55;
  Reply(1, kTradePartner);
  const jObject_Player* figure = GetPreviewPlayers().Get(PreviewPlayers::kPartnerFigure);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(std::u16string(figure->name.c_str()), u"Mira") << "the partner's figure is dressed";
  EXPECT_EQ(figure->IsVisible(), 1);
  // The figure is checked before this reset and must not be read after it.
  ResetPreviewPlayers();
  EXPECT_EQ(window_.visible, 1);
  EXPECT_EQ(window_.x, 300);
  EXPECT_EQ(window_.y, 150);
  // The window's controls take the clicks where the window now stands, the new ready button and
  // the names alike (a press on the ready button found nothing before).
  const CGUIButton* ready = window_.GetButton(kTradeReadyButton);
  ASSERT_NE(ready, nullptr);
  // A screen position is the window's position plus the control's own offset, here 377 and 399.
  // The controls were added before the window moved, so stale rectangles would fail.
  EXPECT_EQ(ready->rcScreen.left, 300 + 77);
  EXPECT_EQ(ready->rcScreen.top, 150 + 249);
  EXPECT_EQ(window_.GetStatic(kTradeOwnName)->rcScreen.left, 300 + 86);
  EXPECT_EQ(window_.GetStatic(kTradeOwnName)->rcScreen.top, 150 + 41);
  EXPECT_EQ(inventory_.visible, 1);
  EXPECT_EQ(inventory_.x, 116) << "316 minus its width";
  EXPECT_EQ(money_.visible, 0);
  EXPECT_EQ(HeldSlotContent.id, -1);
  EXPECT_EQ(trade_.exchange_resets, 1);
  EXPECT_NE(window_.GetButton(kTradeReadyButton), nullptr);
  EXPECT_EQ(window_.GetButton(kTradeOkButton), nullptr)
      << "the accept button waits for the second step";
  EXPECT_EQ(std::u16string(window_.GetStatic(kTradeOwnName)->text), u"Walker");
  EXPECT_EQ(std::u16string(window_.GetStatic(kTradeOtherName)->text), u"Mira");
  ASSERT_EQ(lines_->GetItemCount(), 3);
  EXPECT_EQ(std::u16string(lines_->GetItem(0)->text), u"Trade begins");
  EXPECT_EQ(std::u16string(lines_->GetItem(1)->text), u"Check the items");
  EXPECT_EQ(std::u16string(lines_->GetItem(2)->text), u"------------------------------");
  EXPECT_EQ(lines_->GetItem(2)->colour, 0xFFFF0000u);
  EXPECT_EQ(stage_->WindowsData().TradePartnerIndex, kTradePartner);
  EXPECT_EQ(stage_->WindowsData().TradePartner, &partner);
  EXPECT_EQ(couple.avatars, std::vector<jObject_Player*>{&partner})
      << "the couple window copies the partner's figure";
  EXPECT_EQ(info_->Trade().tradeMode, 1);
  EXPECT_EQ(info_->Trade().tradeByte, 1);
  const auto sent = SentBeforeMarker(server_);
  // The order matters: 533 goes out first, with the peer number as its last four of 16 bytes, and
  // 566 follows.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 533);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(kTradePartner));
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent[1].data() + 2), 566);

  // The partner's second step swaps the ready button for the accept button.
  Reply(2, kTradePartner);
  EXPECT_EQ(window_.GetButton(kTradeReadyButton), nullptr);
  CGUIButton* accept = window_.GetButton(kTradeOkButton);
  ASSERT_NE(accept, nullptr);
  // The accept button returns at the offset SetUp gave it.
  EXPECT_EQ(accept->x, 137);
  EXPECT_EQ(accept->y, 249);
  EXPECT_EQ(lines_->GetItemCount(), 3) << "the rest stays";
}

// The accepted trade with a partner on the map empties the last player information and hides
// both information windows, so the previous player's profile does not show for the partner;
// without the partner on the map they stay.
TEST_F(TradeReplyTest, AnAcceptanceWithThePartnerHereEmptiesTheLastPlayerInformation) {
  CGUIDialog profile;
  profile.id = kUserInfoDialogId;
  profile.visible = 1;
  CGUIDialog messenger_profile;
  messenger_profile.id = kMessengerUserInfoDialogId;
  messenger_profile.visible = 1;
  GUIManager.dialogList.Add(&profile);
  GUIManager.dialogList.Add(&messenger_profile);
  auto& info = GetStageState().CharacterInfoCopy;
  // The absent case has to run first, because the character placed for the second pass stays on
  // the map.
  for (bool here : {false, true}) {
    SCOPED_TRACE(here);
    // A non-zero pattern makes clearing visible: all 2236 bytes keep 0x5A when the partner is
    // absent, and none does when the partner is here.
    info.fill(0x5A);
    profile.visible = messenger_profile.visible = 1;
    if (here) Character(4, kTradePartner);
    trade_.partner = kTradePartner;
    Reply(1, kTradePartner);
    EXPECT_EQ(std::count(info.begin(), info.end(), 0x5A), here ? 0 : 2236);
    EXPECT_EQ(profile.visible, here ? 0 : 1);
    EXPECT_EQ(messenger_profile.visible, here ? 0 : 1);
  }
  // This buffer is part of the shared stage state, so the test does not leave its pattern behind.
  info.fill(0);
}

// An item window (500025 or 500033) open beside the accepted trade gives up its display values
// and objects and closes the item-process window 800000; without one they stay.
TEST_F(TradeReplyTest, AnAcceptanceClosesAnOpenItemWindowsDisplay) {
  for (const uint32_t open : {0u, 500025u, 500033u}) {
    SCOPED_TRACE(open);
    CGUIDialog item_window;
    item_window.id = open;
    item_window.visible = 1;
    CGUIDialog process;
    process.id = kCaptionsDialogId;
    process.visible = 1;
    // With 0 no item window is registered, while the process window is there in each pass; that
    // pass shows the values staying as they were.
    if (open != 0) GUIManager.dialogList.Add(&item_window);
    GUIManager.dialogList.Add(&process);
    OwnDisplay& display = info_->Display();
    display.service.serviceBusy = 1;
    display.displayState.modeFlags[3] = 1;
    jObject& shown = info_->Effects().effectObjects[0];
    shown.typeId = 2101;
    // No character is placed on the map, so the reset depends on the open item window and not on
    // the partner's presence.
    Reply(1, kTradePartner);
    const bool reset = open != 0;
    EXPECT_EQ(display.service.serviceBusy, reset ? 0 : 1);
    EXPECT_EQ(display.displayState.modeFlags[3], reset ? 0 : 1);
    EXPECT_EQ(shown.typeId, reset ? 0 : 2101);
    EXPECT_EQ(process.visible, reset ? 0 : 1);
    // Both dialogs are locals of this pass, so their pointers must leave the global list before
    // they go out of scope.
    GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&process));
    if (open != 0) GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&item_window));
  }
}

// The trade still goes ahead and both packets are sent; what is missing is the remembered partner
// object.
TEST_F(TradeReplyTest, APartnerNotOnTheMapIsNotRemembered) {
  CoupleWindowPortFake couple;
  Reply(1, kTradePartner);
  EXPECT_EQ(stage_->WindowsData().TradePartner, nullptr);
  // One call with a null figure is expected, which differs from no call at all.
  EXPECT_EQ(couple.avatars, std::vector<jObject_Player*>{nullptr});
  EXPECT_EQ(SentTypes(), (std::vector<uint16_t>{533, 566}));
}

}  // namespace
}  // namespace vaelmoor::test
