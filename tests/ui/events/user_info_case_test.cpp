// The player popup's request buttons and the name menu's trade and party buttons.
#include "ui/events/user_info_case.h"
#include "net/messenger_server.h"
#include "state/party_state.h"
#include "state/state_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "field/peer_slots.h"
#include "gui/chat_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "messenger_case_fixture.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_party.h"
#include "support/cash_shop_port_fake.h"
#include "support/dialog_rules_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/event_windows_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/trade_port_fake.h"
#include "tables/string_tbl.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Presses the buttons of the player popup and the name menu and checks the request each one sends,
// or the refusal it gives instead. The fixture sets up another player whom every request can
// reach, and a test then changes one condition at a time. Trade, party, match and couple requests
// are field messages, read by type through OfType; guild and friend requests go to the messenger
// and are read through Requests. Refusals arrive as a box text or a notice line, and a few presses
// stay silent.
constexpr int32_t kPeer = 42;

// Both players are level 50 and accept matches, and the map is theme 1, stage 1, so no gate is
// closed until a test closes one.
class UserInfoCaseTest : public test::MessengerCaseTest {
 protected:
  void SetUp() override {
    ResetStateState();
    ASSERT_NO_FATAL_FAILURE(MessengerCaseTest::SetUp());
    stage_->LocalPlayer = &own_;
    g_pProject = &project_;
    // The peer sits in slot 3 but has server id 42, so a message carrying 42 shows that the id is
    // sent and not the slot number.
    jObject_Player& peer = *project_.GetPlayer(3);
    peer.inUse = peer.active = 1;
    peer.serverId = kPeer;
    peer.name.Assign(u"Rival");
    peer.m_guildId = 7;
    peer.m_marks.level = 50;
    peer.m_acceptsPvpRequest = 1;
    // The popup's player is kept both as an id and as a pointer, and tests clear them separately:
    // an id of -1 stops the menu's trade, a null pointer stops the match and the whisper.
    stage_->MouseData().ContextPlayerId = kPeer;
    stage_->MouseData().ContextPlayer = &peer;
    g_pMyInfoState->Character().level = 50;
    g_pMyInfoState->Character().pvpRequestAllowed = 1;
    Popup().visible = 1;
    location_.theme = 1;
    location_.stage = 1;
  }
  void TearDown() override {
    Popup().RemoveAllControls();
    Popup().visible = 0;
    g_pProject = nullptr;
    // The peer slots are global; the friend test fills this one.
    PeerSlots()[kPeer].Reset();
    MessengerCaseTest::TearDown();
  }
  static CGUIDialog& Popup() { return GetUserInfoDialogs().UserInfoDialog; }
  void Press(uint32_t id) { ClickIn(Popup(), id); }
  // The field messages of one type sent since the last look.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    // Sent hands over the messages since the last look, so those of other types are dropped here
    // and a later call will not see them.
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }

  jProject project_;
  jObject_MyPlayer own_;
  test::MapLocationPortFake location_;
  test::EventMapPortFake events_;
  test::EventWindowsPortFake windows_;
  test::DialogRulesPortFake rules_;
  test::StringTableFixture strings_{{1020037, 1050933, 1050041, 1061049, 1060036, 1063033, 1065197,
                                     1065207, 1074285, 1082015, 1080039, 1050030, 1050008, 1061055,
                                     1065233, 1065006, 1065121, 1065122, 1051069, 1044032, 1044021,
                                     1042039, 1065078, 1100060, 1065040}};
};

TEST_F(UserInfoCaseTest, TheTradeRefusalsComeInTheirOrderAndSendNothing) {
  struct Row {
    const char* what;
    std::function<void()> set;
    int32_t box;
  };
  test::CashShopPortFake shop;
  // Each row closes one gate and names the text that gate must show.
  const Row rows[] = {
      {"action state 3", [this] { own_.ActionBlockState = 3; }, 1020037},
      {"recruitment", [] { GetMessengerServer().windowSecondFlag = 1; }, 1050933},
      {"cash shop", [&shop] { shop.shop_state_byte = 2; }, 1050041},
      {"divination", [this] { windows_.divination_active = true; }, 1061049},
      {"chaos war map",
       [this] {
         location_.theme = 10;
         location_.stage = 41;
       },
       1065197},
      {"property inventory", [this] { rules_.inventory_busy = 2; }, 1080039},
  };
  for (const Row& row : rows) {
    // All gates are opened again before each row, so the text can come from that row's gate alone.
    own_.ActionBlockState = 0;
    GetMessengerServer().windowSecondFlag = 0;
    shop.shop_state_byte = 0;
    windows_.divination_active = false;
    location_.theme = location_.stage = 1;
    rules_.inventory_busy = 0;
    ClearRecentSystemMessages();
    row.set();
    Press(kUserInfoTradeButton);
    EXPECT_EQ(LastBox(), StringText(row.box)) << row.what;
    EXPECT_EQ(Popup().visible, 1) << row.what;
  }
  // Looks at all the presses above at once, since nothing has read the sent messages in between.
  EXPECT_TRUE(OfType(146).empty());

  // Theme 101 stops silently; stages 71-79 give the dark red line.
  rules_.inventory_busy = 0;
  // Clears the last row's box, so the check for no boxes below covers both the silent stop and the
  // notice line.
  ClearRecentSystemMessages();
  location_.theme = 101;
  Press(kUserInfoTradeButton);
  location_.theme = 1;
  location_.stage = 75;
  Press(kUserInfoTradeButton);
  EXPECT_TRUE(BoxTexts().empty());
  // A notice compares as its text, then red 200, green 0 and blue 0, then one more number.
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(StringText(1042039)), 200, 0, 0, 1600));
  EXPECT_TRUE(OfType(146).empty());
}

TEST_F(UserInfoCaseTest, TheTradeRequestGoesForThePopupsPlayerAndClosesThePopup) {
  test::TradePortFake trade;
  SetTradePort(&trade);
  Press(kUserInfoTradeButton);
  const auto sent = OfType(146);
  ASSERT_EQ(sent.size(), 1u);
  // The 12-byte header and the target's 32-bit id.
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(kPeer));
  EXPECT_NE(GetLe32(sent[0].data() + 8), 0u) << "the trade request carries the send serial";
  EXPECT_EQ(GetUiState().LastTradeRequestTarget, kPeer);
  EXPECT_EQ(trade.partner, kPeer) << "the trade's opening waits for the partner";
  EXPECT_EQ(Popup().visible, 0);
  // The port was installed by hand and is a local, so it is taken out before the test ends.
  SetTradePort(nullptr);
}

TEST_F(UserInfoCaseTest, TheMenusTradeFindsTheNamedPlayerOrKeepsThePopupsOne) {
  jObject_Player& other = *project_.GetPlayer(9);
  other.inUse = other.active = 1;
  other.serverId = 77;
  other.name.Assign(u"Walker");
  // The name differs from Walker in case only and must still find server id 77.
  stage_->Events().LetterTargetName = u"wALKER";
  Press(kMinimapAreaTradeButton);
  // The first press has replaced the context id 42 with 77. The unknown name finds nobody, so this
  // press uses what is there and sends 77 again, not 42.
  stage_->Events().LetterTargetName = u"Nobody";
  Press(kMinimapAreaTradeButton);
  stage_->MouseData().ContextPlayerId = -1;
  Press(kMinimapAreaTradeButton);
  const auto sent = OfType(146);
  ASSERT_EQ(sent.size(), 2u) << "no target left, nothing is sent";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 77u);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 77u) << "an unknown name keeps the last target";
}

TEST_F(UserInfoCaseTest, TheMenuTakesTheSelectedNameOfTheShownAreaList) {
  jObject_Player& other = *project_.GetPlayer(9);
  other.inUse = other.active = 1;
  other.serverId = 77;
  other.name.Assign(u"Walker");
  CGUIDialog area;
  area.id = kMinimapAreaListDialogId;
  area.visible = 1;
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(area.AddListControl(kMinimapAreaList, 0, 0, 100, 100, 3, nullptr, 0, 0, &list));
  ASSERT_NE(list, nullptr);
  // The area list picks one row; its second text is the name.
  list->AddRow(u"11", 0xFFFFFFFF, 0, 1);
  list->SetCellText(0, 1, u"Rival");
  list->AddRow(u"12", 0xFFFFFFFF, 0, 1);
  list->SetCellText(1, 1, u"Walker");
  // Row 1 is Walker, while row 0 names the popup's own player. Target 77 therefore shows that the
  // selected row was used, since the first row or the old context would give 42.
  list->selected = 1;
  GUIManager.dialogList.Add(&area);
  stage_->Events().ListPickIndex = 0;
  Press(kMinimapAreaTradeButton);
  GUIManager.dialogList.RemoveAll();
  EXPECT_EQ(stage_->Events().LetterTargetName, u"Walker");
  // The pick is used up: the index goes from 0 to -1 once the name has been taken.
  EXPECT_EQ(stage_->Events().ListPickIndex, -1);
  const auto sent = OfType(146);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 77u);
}

TEST_F(UserInfoCaseTest, ThePartyInvitationNeedsTheLeadAndRoomInTheParty) {
  GetPartyState().inParty = 1;
  MyCharacterId = 5;
  auto& members = GetPartyState().PartyMemberList;
  // The first member entry is the leader. With 6 there and the own id 5, the player may not
  // invite.
  members[0].characterId = 6;
  Press(kUserInfoPartyButton);
  EXPECT_EQ(LastBox(), StringText(1050030));
  members[0].characterId = 5;
  // Fills every entry, then puts the own id back in front: the player now leads, but no entry is
  // free.
  for (auto& m : members) m.characterId = 10;
  members[0].characterId = 5;
  Press(kUserInfoPartyButton);
  EXPECT_EQ(LastBox(), StringText(1050008));
  EXPECT_TRUE(OfType(155).empty());
  EXPECT_EQ(Popup().visible, 1);

  // An id of -1 marks a free entry, and one is enough for the invitation to go out.
  members.back().characterId = -1;
  Press(kUserInfoPartyButton);
  const auto sent = OfType(155);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 36u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(kPeer));
  EXPECT_EQ(GetUiState().LastPartyInviteTarget, kPeer);
  EXPECT_EQ(Popup().visible, 0);
  // The own id is a global and goes back to -1 for the next test.
  MyCharacterId = -1;
}

TEST_F(UserInfoCaseTest, TheMenusPartyInvitationLeavesTheMenuOpenWithoutThePopup) {
  CGUIDialog menu;
  menu.id = kMinimapAreaMenuDialogId;
  menu.visible = 1;
  menu.AddButton(kMinimapAreaPartyButton, 0, 0, nullptr, 0, 0, nullptr);
  // With the popup hidden, the press must rely on the context player alone.
  Popup().visible = 0;
  Click(menu.GetButton(kMinimapAreaPartyButton));
  EXPECT_EQ(OfType(155).size(), 1u);
  EXPECT_EQ(menu.visible, 1);
  events_.gt_enabled = true;
  events_.gt_event = true;
  // On this map the running gt event refuses the invitation, although the same button worked a
  // moment ago.
  location_.theme = 105;
  location_.stage = 12;
  Click(menu.GetButton(kMinimapAreaPartyButton));
  EXPECT_EQ(LastBox(), StringText(1065233));
  EXPECT_TRUE(OfType(155).empty());
}

// Off its maps the running gt event in its first state still holds the party invitation and the
// match request; a state word without the running event holds nothing.
TEST_F(UserInfoCaseTest, TheGtEventsFirstStateHoldsThePartyInvitationAndTheMatchRequest) {
  CGUIDialog menu;
  menu.id = kMinimapAreaMenuDialogId;
  menu.visible = 1;
  menu.AddButton(kMinimapAreaPartyButton, 0, 0, nullptr, 0, 0, nullptr);
  struct Case {
    const char* what;
    bool running;
    int32_t state;
    bool held;
  };
  const Case cases[] = {{"first state", true, 1, true},
                        {"a later state", true, 4, false},
                        {"not running", false, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The running flag and the state word vary separately: state 1 holds the requests while the
    // event runs, state 4 does not, and state 1 without the event does not either.
    events_.gt_enabled = c.running;
    events_.gt_state = c.state;
    ClearRecentSystemMessages();
    // The result is thrown away on purpose, to empty the sent list before this case's presses.
    Sent();
    Click(menu.GetButton(kMinimapAreaPartyButton));
    EXPECT_EQ(OfType(155).empty(), c.held);
    EXPECT_EQ(LastBox() == StringText(1065233), c.held);
    ClearRecentSystemMessages();
    // A match request that went out in the case before has closed the popup, so it is shown again.
    Popup().visible = 1;
    Press(kUserInfoMatchButton);
    EXPECT_EQ(OfType(164).empty(), c.held);
    // The same hold has a different text for each button: 1065233 for the invitation, 1074285 for
    // the match.
    EXPECT_EQ(LastBox() == StringText(1074285), c.held);
  }
  events_.gt_enabled = false;
  events_.gt_state = 0;
}

TEST_F(UserInfoCaseTest, TheMatchRequestTakesTenLevelsEitherWayAndNotEleven) {
  struct Row {
    int32_t peer_level;
    bool sent;
  };
  // The own level is 50: 60 and 40 are exactly 10 away and pass, 61 and 39 are 11 away and are
  // refused.
  for (const Row row : {Row{60, true}, Row{40, true}, Row{61, false}, Row{39, false}}) {
    Popup().visible = 1;
    // The notices are emptied for each row, so the newest one cannot be left over from the row
    // before.
    MainNoticeLines = CNoticeLines{};
    project_.GetPlayer(3)->m_marks.level = static_cast<uint8_t>(row.peer_level);
    Press(kUserInfoMatchButton);
    const auto sent = OfType(164);
    ASSERT_EQ(sent.size(), row.sent ? 1u : 0u) << row.peer_level;
    if (row.sent) {
      EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(kPeer));
      // Bytes 8 to 11 hold the serial, which the trade request fills and this one leaves at 0.
      EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "the match request goes without a serial";
      EXPECT_EQ(Popup().visible, 0);
    } else {
      EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1065006)) << row.peer_level;
      EXPECT_EQ(Popup().visible, 1);
    }
  }
  // The last two rows were refused, so this also shows that a refusal does not clear the
  // remembered target.
  EXPECT_EQ(GetUiState().LastPvpRequestTarget, kPeer);
}

TEST_F(UserInfoCaseTest, TheMatchRequestsOwnGatesRefuseOrStaySilent) {
  project_.GetPlayer(3)->m_acceptsPvpRequest = 0;
  Press(kUserInfoMatchButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1065121));
  // The peer's switch is still off, yet the text changes to 1065122: the player's own setting is
  // checked before the peer's.
  g_pMyInfoState->Character().pvpRequestAllowed = 0;
  Press(kUserInfoMatchButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1065122));
  ClearRecentSystemMessages();
  MainNoticeLines = CNoticeLines{};
  // The id stays 42; the missing pointer alone silences the button.
  stage_->MouseData().ContextPlayer = nullptr;
  Press(kUserInfoMatchButton);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(MainNoticeLines.count, 0) << "without the popup's player nothing is said";
  EXPECT_TRUE(OfType(164).empty());
}

TEST_F(UserInfoCaseTest, TheWhisperButtonClosesThePopupAndWhispersToThePlayer) {
  Press(kUserInfoWhisperButton);
  EXPECT_EQ(Popup().visible, 0);
  EXPECT_EQ(stage_->Chat().ChatTab, 3);
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Rival");

  stage_->Chat().WhisperTarget.clear();
  stage_->MouseData().ContextPlayer = nullptr;
  Popup().visible = 1;
  Press(kUserInfoWhisperButton);
  EXPECT_EQ(Popup().visible, 1) << "no player, nothing happens";
  EXPECT_TRUE(stage_->Chat().WhisperTarget.empty());
}

TEST_F(UserInfoCaseTest, TheWhisperGoesToTheWholeNameWithTheWhisperFilterOn) {
  // The caption and the filter boxes checked below exist only once the chat dialogs have been
  // built.
  GetChatDialogs().BuildChatDialogs();
  const std::u16string name = u"Wwwwwwwwwwwwwwwwwww";
  project_.GetPlayer(3)->name.Assign(name.c_str());
  Press(kUserInfoWhisperButton);
  // The target must hold the whole name and not the shortened caption, or the whisper would go to
  // a different name.
  EXPECT_EQ(stage_->Chat().WhisperTarget, name);
  const auto* caption =
      dynamic_cast<const CGUIStatic*>(GetChatDialogs().Window().GetControlById(kChatTargetCaption));
  ASSERT_NE(caption, nullptr);
  EXPECT_LT(std::u16string(caption->text).size(), name.size())
      << "the caption keeps what fits its 76 pixels";
  for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterLastBox; ++id) {
    const auto* box =
        dynamic_cast<const CGUICheckBox*>(GetChatDialogs().FilterBar().GetControlById(id));
    ASSERT_NE(box, nullptr) << id;
    // Of all the filter boxes, the whisper box alone may be checked.
    EXPECT_EQ(box->checked != 0, id == kChatFilterWhisperBox) << id;
  }
}

TEST_F(UserInfoCaseTest, TheGuildInformationAsksTheMessengerForAGuildMemberOnly) {
  // A guild id of -1 means no guild, so the box answers and the messenger is not asked.
  project_.GetPlayer(3)->m_guildId = -1;
  Press(kUserInfoGuildButton);
  EXPECT_EQ(LastBox(), StringText(1051069));
  EXPECT_TRUE(Requests().empty());
  project_.GetPlayer(3)->m_guildId = 7;
  Press(kUserInfoGuildButton);
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  // A messenger request has no 12-byte header: the type is its first word, and the name follows
  // from byte 2 as a zero-terminated narrow string.
  EXPECT_EQ(GetLe16(requests[0].data()), 3114);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(requests[0].data() + 2)), "Rival");
  EXPECT_EQ(stage_->WindowsData().UserInfoPending, 1);
}

TEST_F(UserInfoCaseTest, TheFriendRequestNeedsANamedPeerHereAndRoomInTheList) {
  CUserData& slot = PeerSlots()[kPeer];
  slot.name = u"Rival";
  // The peer's slot says theme 2 while the own map is theme 1. The popup closes all the same,
  // without a request.
  slot.theme = 2;
  slot.stage = 1;
  Press(kUserInfoFriendButton);
  EXPECT_EQ(Popup().visible, 0);
  EXPECT_TRUE(Requests().empty()) << "the peer stands on another map";

  slot.theme = 1;
  CGUIListControl* friends = Window().GetListControl(kMessengerFriendList);
  ASSERT_NE(friends, nullptr);
  friends->AddRow(u"", 0xFFFFFFFF, 0, 1);
  // The list holds the name in its second column, and the lower-case rival already counts as the
  // friend Rival.
  friends->SetCellText(0, 1, u"rival");
  Press(kUserInfoFriendButton);
  EXPECT_EQ(LastBox(), StringText(1044021));
  // With the row gone, the same press goes through, so the refusal came from the list entry.
  friends->RemoveAllRows();
  Press(kUserInfoFriendButton);
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(GetLe16(requests[0].data()), 3602);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(requests[0].data() + 2)), "Rival");

  // This map refuses the request even though nothing else stands against it now.
  location_.theme = 301;
  location_.stage = 0;
  ClearRecentSystemMessages();
  Press(kUserInfoFriendButton);
  EXPECT_EQ(LastBox(), StringText(1065207));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(UserInfoCaseTest, TheCoupleInformationAsksForThePopupsPlayer) {
  Press(kUserInfoCoupleButton);
  location_.theme = 305;
  location_.stage = 2;
  Press(kUserInfoCoupleButton);
  EXPECT_EQ(LastBox(), StringText(1065207));
  // Read after both presses, so the single message is the one from theme 1 and the press at theme
  // 305 added none.
  const auto sent = OfType(538);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(kPeer));
}

}  // namespace
}  // namespace vaelmoor
