// Requests from other players: the questions with their pending peers, the busy refusals, the
// duel's automatic refusal and the answers to our own invitations.
#include "features/field_handlers/player_requests.h"
#include "features/minigame/gamble_system.h"
#include "field/field_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../stage/stage_link_fixture.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/party_port.h"
#include "field/peer_slots.h"
#include "field/relay_message_registry.h"
#include "field/trade_port.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "state/party_state.h"
#include "state/state_state.h"
#include "support/trade_port_fake.h"
#include "ui/events/leave_stage_port.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor::test {
namespace {

// Feeds request and answer messages to the player-request handlers and checks where their effects
// show: the message box, the notice lines, the pending peer in stage or party state, and the
// packets sent. An accepted request stores its sender as pending and puts the same index on the
// box's yes button; an answer then works on that stored peer and, once it settles the matter, sets
// it back to -1. Some tests go by message number through Deliver or FeatureMessage, where a length
// can be given, and others call the handler function directly. Nearly all of this state is global,
// so the fixture resets it around each test, and tests clear notices, boxes or sent packets
// between their own steps.
uint32_t IgnoreEvent(uint32_t, uint32_t, CGUIControl*) {
  return 0;
}

// Starts each test with one known peer, Rook in slot 17 on the own map, and with 500 as the own
// character id. The handlers find names through the peer slot, so "Rook" in a text proves that the
// right slot was read.
class PlayerRequestsTest : public StageLinkTest {
 protected:
  static constexpr int32_t kPeer = 17;

  // The resets come before the values they would wipe: Peer must follow ResetAllPeerSlots, and
  // InstallFeatures must follow ResetFeaturesState. The message dialog has to exist before a
  // request arrives, since ButtonPeer reads the buttons built here.
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetStateState();
    ResetFeaturesState();
    GetStaticContentState() = {};
    ResetAllPeerSlots();
    ClearRecentSystemMessages();
    BuildSystemMessageDialog(&IgnoreEvent);
    MyCharacterId = 500;
    Peer(kPeer, u"Rook");
    InstallFeatures();
  }
  // The ports are global pointers, and a TradePortFake lives on the stack of the test that set it.
  // Clearing them here keeps a later test from calling into an object that is gone.
  void TearDown() override {
    CloseSystemMessage();
    SetStageFrameDialogPort(nullptr);
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    SetTradePort(nullptr);
    SetPartyPort(nullptr);
    ResetAllPeerSlots();
    ResetFeaturesState();
    GetStaticContentState() = {};
    StageLinkTest::TearDown();
  }
  // A peer slot on the own map (theme 1, stage 20).
  static void Peer(int32_t index, const std::u16string& name, int32_t stage = 20) {
    // The index is used unchecked, so callers must pass a slot inside the table; the tests below
    // treat 2000 as already outside it.
    CUserData& slot = PeerSlots()[static_cast<size_t>(index)];
    slot.name = name;
    slot.theme = 1;
    slot.stage = stage;
  }
  // Builds a message with the peer at byte 12, directly behind the header. A peer of -1 goes in as
  // 0xFFFFFFFF and is read back as -1 by the handlers that take it as signed.
  template <class Message>
  static Message WithPeer(int32_t peer) {
    Message m;
    m.Init();
    m.SetU32(12, static_cast<uint32_t>(peer));
    return m;
  }
  // Reads the peer stored on a button of the message box. A missing button gives -99 and not -1,
  // because -1 is a real value here: an invitation from an unknown peer puts it on the button.
  static int32_t ButtonPeer(uint32_t id) {
    CGUIButton* button = SystemMessageDialog.GetButton(id);
    return button != nullptr ? button->userValue1 : -99;
  }
  // The options dialog with its duel check box.
  void DuelsAllowed(bool allowed) {
    // The duel handler looks up this check box to decide whether to ask. A failed ASSERT_TRUE only
    // leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    CGUIDialog& options = AddDialog(kOptionsDialogId);
    CGUICheckBox* box = nullptr;
    ASSERT_TRUE(
        options.AddCheckBox(kOptionsFieldOption3Check, 0, 0, nullptr, 0, 0, allowed ? 1 : 0, &box));
    box->checked = allowed ? 1 : 0;
  }
  // The first list holds texts that tests recognise by their id alone. The second gives formats
  // whose %s takes the peer's name, so "trade %s?" becomes "trade Rook?". Tests that need further
  // ids build a second table of their own.
  StringTableFixture texts_{{1042010, 1063032, 1065197, 1074285, 1065207, 1050016, 1050040},
                            {{1042001, "trade %s?"},
                             {1042004, "%s refused"},
                             {1050001, "party %s?"},
                             {1050038, "%s said no"},
                             {1065001, "duel %s?"},
                             {1065002, "%s will not duel"}}};
};

// Each question has its own kind and its own yes button: 37501 with 37002 for a trade, 37502 with
// 37004 for a party and 37503 with 37006 for a duel. The requester is kept twice, on the button
// and in PendingTradePeer, and both must agree.
TEST_F(PlayerRequestsTest, ATradeRequestAsksWithTheRequesterOnTheYesButton) {
  Deliver(146, WithPeer<FieldMsg146>(kPeer));
  const auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"trade Rook?");
  EXPECT_EQ(shown[0].kind, 37501);
  EXPECT_EQ(ButtonPeer(37002), kPeer);
  EXPECT_EQ(GetStageState().PendingTradePeer, kPeer);
  EXPECT_EQ(GetStageState().MessageBoxTimer, 400);
}

// The requester becomes the trade partner, so the server's answer to the own reply (147) is
// taken: a refusal names the requester.
TEST_F(PlayerRequestsTest, ATradeRequestMakesTheRequesterThePartnerTheReplyNames) {
  TradePortFake trade;
  SetTradePort(&trade);
  Deliver(146, WithPeer<FieldMsg146>(kPeer));
  // The partner is set when the request arrives, before the player has answered the question.
  EXPECT_EQ(trade.partner, kPeer);
  // The question itself is still in the record; without this the refusal would be the second entry
  // and the count below would be 2.
  ClearRecentSystemMessages();
  FieldMsg147 reply;
  reply.Init();
  // In message 147 the value at byte 12 is the result, with 0 for a refusal, and the peer follows
  // at byte 16.
  reply.SetU32(12, 0);
  reply.SetU32(16, static_cast<uint32_t>(kPeer));
  Deliver(147, reply);
  const auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Rook refused");
}

// The request's message needs its whole record and a requester in the peer table, and is dropped
// while one of the four blocking windows is open.
TEST_F(PlayerRequestsTest, ATradeRequestNeedsItsRecordAPeerAndNoBlockingWindow) {
  // One index below the table and one past its end.
  for (const int32_t peer : {-1, 2000}) Deliver(146, WithPeer<FieldMsg146>(peer));
  const FieldMsg146 request = WithPeer<FieldMsg146>(kPeer);
  // The requester fills bytes 12 to 15, so a length of 14 cuts it in half.
  FeatureMessage(146, request.data(), 14);  // too short to hold the requester
  EXPECT_TRUE(RecentSystemMessages().empty());
  for (const uint32_t blocking : {37780u, 37792u, 37801u, 15302u}) {
    CGUIDialog& open = AddDialog(blocking, true);
    Deliver(146, request);
    EXPECT_TRUE(RecentSystemMessages().empty()) << blocking;
    // Hiding the window lets the next round test its own id alone. It also makes the last request
    // below meet four windows that exist but are not visible, which must not block it.
    open.visible = 0;
  }
  Deliver(146, request);
  EXPECT_EQ(RecentSystemMessages().size(), 1u);
}

// The trade window's reply (147) is taken only with a partner and its whole record: a refusal then
// names the partner and ends the trade.
TEST_F(PlayerRequestsTest, TheTradeWindowsReplyNeedsAPartnerAndItsRecord) {
  // The reply names Rook in its own record from the start, yet it is dropped until the port has a
  // partner too. The steps add one missing condition at a time.
  TradePortFake trade;
  SetTradePort(&trade);
  FieldMsg147 reply;
  reply.Init();
  reply.SetU32(12, 0);
  reply.SetU32(16, static_cast<uint32_t>(kPeer));
  Deliver(147, reply);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "no partner";
  // Setting the partner on the fake gives the reply something to work on without showing a trade
  // question first.
  trade.partner = kPeer;
  // The record is 20 bytes long, with the peer in bytes 16 to 19, so 19 leaves out its last byte.
  // The partner must survive this, since a short reply may not end the trade.
  FeatureMessage(147, reply.data(), 19);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "short";
  EXPECT_EQ(trade.partner, kPeer);
  Deliver(147, reply);
  const auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Rook refused");
  EXPECT_EQ(trade.partner, -1);
}

// Each row sets up one state and expects exactly one notice. The first two rows share theme 15,
// stage 21 and differ only in the war state: with 2 the answer is 1042010, with 0 it is 1063032.
// That fixes the order, with the guild war tested before the faction zone.
TEST_F(PlayerRequestsTest, ATradeRequestIsRefusedByTheFirstBusyConditionThatHolds) {
  struct Case {
    const char* what;
    int32_t war, theme, stage;
    int32_t busy;
    int32_t text;
    uint32_t green;
  } cases[] = {{"guild war", 2, 15, 21, 0, 1042010, 0},
               {"faction zone", 0, 15, 21, 0, 1063032, 0},
               {"chaos war", 0, 10, 41, 0, 1065197, 0},
               {"infinity dungeon", 0, 2003, 1, 0, 1074285, 0},
               {"chaos server war", 0, 301, 0, 0, 1065207, 255},
               {"busy stage", 0, 1, 20, 1, 1042010, 0}};
  for (const Case& c : cases) {
    // Notices pile up in a global list, so it is emptied to leave only this row's line.
    MainNoticeLines.count = 0;
    ClearRecentSystemMessages();
    GuildWarState = c.war;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    GetStageState().PendingTradePeer = -1;
    stage_->BusyCounter = c.busy;
    // The requester moves along with the own map. If it stayed on theme 1, stage 20, the request
    // would count as coming from another map and be dropped without the notice the row expects.
    PeerSlots()[kPeer].theme = c.theme;
    PeerSlots()[kPeer].stage = c.stage;
    OnTradeRequest(*stage_, WithPeer<FieldMsg146>(kPeer));
    // This is an assertion and not an expectation because the next check reads green[0], which
    // belongs to this row only if a notice was added.
    ASSERT_EQ(Notices(), std::vector<int32_t>{c.text}) << c.what;
    EXPECT_EQ(MainNoticeLines.green[0], c.green) << c.what;
    EXPECT_TRUE(RecentSystemMessages().empty()) << c.what;
    EXPECT_EQ(GetStageState().PendingTradePeer, -1) << c.what;
  }
  stage_->BusyCounter = 0;
}

// While the item service window works in one of its trade-blocking modes a trade request is
// refused like a busy stage; another mode of the window does not refuse.
TEST_F(PlayerRequestsTest, ATradeRequestIsRefusedWhileABlockingServiceModeIsActive) {
  // The values to both sides matter: 500033 lies one below the blocking 500034 and must still let
  // the trade question through.
  struct Case {
    uint32_t mode;
    bool refused;
  } cases[] = {{500034, true}, {500047, true}, {500065, true}, {500012, false}, {500033, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    MainNoticeLines.count = 0;
    ClearRecentSystemMessages();
    GetStageState().PendingTradePeer = -1;
    // Each entry pairs a mode with its active flag. The inactive 500001 stands first, so the check
    // has to go on past it to find the active one.
    CaptionEntryList = {{500001, 0}, {c.mode, 1}};
    Deliver(146, WithPeer<FieldMsg146>(kPeer));
    if (c.refused) {
      EXPECT_EQ(Notices(), std::vector<int32_t>{1042010});
      EXPECT_TRUE(RecentSystemMessages().empty());
      EXPECT_EQ(GetStageState().PendingTradePeer, -1);
    } else {
      EXPECT_EQ(MainNoticeLines.count, 0);
      EXPECT_EQ(GetStageState().PendingTradePeer, kPeer);
    }
  }
  // The same mode inactive refuses nothing.
  CaptionEntryList = {{500034, 0}};
  ClearRecentSystemMessages();
  Deliver(146, WithPeer<FieldMsg146>(kPeer));
  EXPECT_EQ(RecentSystemMessages().size(), 1u);
  // The list is global and would otherwise carry the mode over into later tests.
  CaptionEntryList.clear();
}

TEST_F(PlayerRequestsTest, RequestsFromAnotherMapOrOutsideThePeerTableAreDropped) {
  // Rook now stands on stage 21 while the own stage is 20, so his trade and duel requests are
  // ignored.
  Peer(kPeer, u"Rook", 21);
  OnTradeRequest(*stage_, WithPeer<FieldMsg146>(kPeer));
  OnDuelRequest(*stage_, WithPeer<FieldMsg164>(kPeer));
  // Indexes past the table differ from -1 for an invitation: -1 means an unknown inviter and still
  // asks, as the next test shows, while 2000 and 5000 are dropped.
  for (int32_t peer : {2000, 5000}) {
    OnTradeRequest(*stage_, WithPeer<FieldMsg146>(peer));
    OnDuelRequest(*stage_, WithPeer<FieldMsg164>(peer));
    OnPartyInvite(*stage_, WithPeer<FieldMsg155>(peer));
  }
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(GetPartyState().PendingPartyPeer, -1);
  EXPECT_TRUE(Sent().empty()) << "no refusal goes out for a request we ignore";
}

TEST_F(PlayerRequestsTest, APartyInvitationNamesThePeerOrTheMessagesBoundedName) {
  FeatureMessage(155, WithPeer<FieldMsg155>(kPeer).data(), FieldMsg155::kBytes);
  EXPECT_EQ(ButtonPeer(37004), kPeer);
  EXPECT_EQ(GetPartyState().PendingPartyPeer, kPeer);
  EXPECT_EQ(RecentSystemMessages().back().kind, 37502);
  EXPECT_EQ(RecentSystemMessages().back().text, u"party Rook?");

  // An unknown inviter: its 20-byte name, even without a terminator.
  FieldMsg155 unknown = WithPeer<FieldMsg155>(-1);
  // The name field covers bytes 16 to 35. Filling all of it leaves no zero inside, so the handler
  // must stop after 20 characters by itself and not read on.
  std::memset(unknown.data() + 16, 'w', 20);
  ClearRecentSystemMessages();
  OnPartyInvite(*stage_, unknown);
  EXPECT_EQ(GetPartyState().PendingPartyPeer, -1);
  // Here -1 shows that the button exists and holds no peer; a missing button would give -99.
  EXPECT_EQ(ButtonPeer(37004), -1);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"party " + std::u16string(20, u'w') + u"?");
  // An empty name leaves the question without a text, and the pending peer is -1.
  std::memset(unknown.data() + 16, 0, 20);
  ClearRecentSystemMessages();
  FeatureMessage(155, unknown.data(), FieldMsg155::kBytes);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 37502);
  // The question is still shown with its party kind, but its text is empty and not "party ?".
  EXPECT_EQ(RecentSystemMessages()[0].text, u"");
  EXPECT_EQ(GetPartyState().PendingPartyPeer, -1);
}

// The same busy counter gives a different notice for each request: 1050040 here, but 1042010 for a
// trade. No peer may stay pending after the refusal, or a later answer would work on it.
TEST_F(PlayerRequestsTest, ABusyStageRefusesTheInvitationWithANotice) {
  stage_->BusyCounter = 1;
  OnPartyInvite(*stage_, WithPeer<FieldMsg155>(kPeer));
  stage_->BusyCounter = 0;
  EXPECT_EQ(Notices(), std::vector<int32_t>{1050040});
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(GetPartyState().PendingPartyPeer, -1);
}

// A record with id -1 is free. With 0 and 1 taken, the pending peer goes into record 2 and record
// 3 stays free. The answer's own peer field is left unset, so the new member can come only from
// PendingPartyPeer.
TEST_F(PlayerRequestsTest, AnAcceptedInvitationTakesTheFirstFreeRecordUnlessAllAreTaken) {
  auto& members = GetPartyState().PartyMemberTable;
  members[0].id = 500;
  members[1].id = 3;
  GetPartyState().PendingPartyPeer = kPeer;
  FieldMsg156 answer;
  answer.Init();
  answer.SetU32(12, 1);
  FeatureMessage(156, answer.data(), FieldMsg156::kBytes);
  EXPECT_EQ(members[2].id, kPeer);
  EXPECT_EQ(members[3].id, -1);
  EXPECT_EQ(GetPartyState().PendingPartyPeer, -1);
  EXPECT_EQ(Notices(), std::vector<int32_t>{1050016});

  // Ids 1 to 6 fill every record. An acceptance then finds no place and leaves the pending peer as
  // it was, where a successful one sets it to -1.
  for (size_t i = 0; i < 6; ++i) members[i].id = static_cast<int32_t>(i + 1);
  GetPartyState().PendingPartyPeer = kPeer;
  OnPartyInviteAnswer(*stage_, answer);
  EXPECT_EQ(GetPartyState().PendingPartyPeer, kPeer) << "no free record";
  answer.SetU32(12, 2);
  GetPartyState().PendingPartyPeer = kPeer;
  OnPartyInviteAnswer(*stage_, answer);
  EXPECT_EQ(GetPartyState().PendingPartyPeer, kPeer) << "another result does nothing";
}

// Only the result is filled in, 0 for a refusal, so the name must come from the slot of the
// pending peer. That means the handler has to look it up before it clears PendingPartyPeer.
TEST_F(PlayerRequestsTest, ARefusedInvitationShowsTheInviteesName) {
  GetPartyState().PendingPartyPeer = kPeer;
  FieldMsg156 answer;
  answer.Init();
  answer.SetU32(12, 0);
  OnPartyInviteAnswer(*stage_, answer);
  EXPECT_EQ(GetPartyState().PendingPartyPeer, -1);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"Rook said no");
}

TEST_F(PlayerRequestsTest, GaugesReachOnlyTheMemberOfThatPeerByFieldOrRelay) {
  auto& members = GetPartyState().PartyMemberTable;
  members[1].id = kPeer;
  FieldMsg161 gauge = WithPeer<FieldMsg161>(kPeer);
  // The four gauges lie one after another at bytes 16, 20, 24 and 28.
  for (uint32_t g = 0; g < 4; ++g) gauge.SetU32(16 + 4 * g, 100 + g);
  FeatureMessage(161, gauge.data(), FieldMsg161::kBytes);
  EXPECT_EQ(members[1].gauges, (std::array<uint32_t, 4>{100, 101, 102, 103}));

  gauge.SetU32(16, 7);
  // The relay registry leads message 161 to the same member record as the field path. Only the
  // first gauge changes, from 100 to 7, so the last check can tell the two deliveries apart.
  RelayMessageHandler* relay = GetRelayMessageRegistry().Find(161);
  ASSERT_NE(relay, nullptr);
  relay->OnRelayMessage(gauge.data(), FieldMsg161::kBytes);
  EXPECT_EQ(members[1].gauges[0], 7u);

  // An empty record's -1 and a peer outside the party change nothing.
  for (int32_t peer : {-1, 99}) {
    FieldMsg161 other = WithPeer<FieldMsg161>(peer);
    other.SetU32(16, 55);
    OnPartyMemberGauge(*stage_, other);
  }
  for (const auto& member : members) EXPECT_NE(member.gauges[0], 55u);
  // The party window's record of that member draws the new gauges.
  const PartyMemberRecord& shown = GetPartyState().PartyMemberList[1];
  // Gauge 0, last set to 7 by the relay, is shown as maxHp, and gauge 3 keeps its 103 and is shown
  // as sp.
  EXPECT_EQ(shown.characterId, kPeer);
  EXPECT_EQ(shown.maxHp, 7);
  EXPECT_EQ(shown.sp, 103);
}

TEST_F(PlayerRequestsTest, ADuelWithDuelsSwitchedOffIsRefusedAtOnceWithoutAWord) {
  ASSERT_NO_FATAL_FAILURE(DuelsAllowed(false));
  FeatureMessage(164, WithPeer<FieldMsg164>(kPeer).data(), FieldMsg164::kBytes);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The refusal is a 20-byte message 165 with the requester at byte 12 and 0 at byte 16, the value
  // that the duel answer test further down treats as a refusal.
  const std::vector<uint8_t> expected = {0x05, 0x01, 0xA5, 0x00, 0x14, 0x00,  0xBE,
                                         0x01, 0x00, 0x00, 0x00, 0x00, kPeer, 0x00,
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(sent[0], expected);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(GetStageState().PendingDuelPeer, -1);
}

// The two refusals differ: a busy stage shows notice 1050040 and also sends 165, while
// switched-off duels send 165 with no notice. The question itself sends nothing.
TEST_F(PlayerRequestsTest, ADuelAsksWhenAllowedAndABusyStageRefusesItAloud) {
  ASSERT_NO_FATAL_FAILURE(DuelsAllowed(true));
  OnDuelRequest(*stage_, WithPeer<FieldMsg164>(kPeer));
  EXPECT_EQ(RecentSystemMessages().back().kind, 37503);
  EXPECT_EQ(RecentSystemMessages().back().text, u"duel Rook?");
  EXPECT_EQ(ButtonPeer(37006), kPeer);
  EXPECT_EQ(GetStageState().PendingDuelPeer, kPeer);
  EXPECT_TRUE(Sent().empty());

  stage_->BusyCounter = 1;
  OnDuelRequest(*stage_, WithPeer<FieldMsg164>(kPeer));
  stage_->BusyCounter = 0;
  EXPECT_EQ(Notices(), std::vector<int32_t>{1050040});
  EXPECT_EQ(Types(Sent()), std::vector<uint32_t>{165});
}

// While the messenger window's trade request stands (either of its two flags, which the
// messenger dispatcher sets and clears) each request is refused aloud; the duel also tells the
// server no.
TEST_F(PlayerRequestsTest, TheMessengersBusyBytesRefuseEachRequest) {
  StringTableFixture texts{{1042010, 1050988, 1050990}};
  // Duels must be switched on here. Otherwise the request would be refused by the check box, which
  // also sends 165 but adds no notice.
  ASSERT_NO_FATAL_FAILURE(DuelsAllowed(true));
  CMessengerServer& messenger = GetMessengerServer();
  // One flag is raised at a time, so each has to cause the refusals by itself.
  for (const int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    MainNoticeLines.count = 0;
    ClearRecentSystemMessages();
    // Reading the sent packets also empties the list, so the count below covers this round alone.
    Sent();  // what earlier steps sent
    messenger.windowRequestDone = flag == 0 ? 1 : 0;
    messenger.windowSecondFlag = flag == 1 ? 1 : 0;
    FeatureMessage(146, WithPeer<FieldMsg146>(kPeer).data(), FieldMsg146::kBytes);
    FeatureMessage(155, WithPeer<FieldMsg155>(kPeer).data(), FieldMsg155::kBytes);
    FeatureMessage(164, WithPeer<FieldMsg164>(kPeer).data(), FieldMsg164::kBytes);
    EXPECT_EQ(Notices(), (std::vector<int32_t>{1042010, 1050988, 1050990}));
    EXPECT_TRUE(RecentSystemMessages().empty());
    EXPECT_EQ(Types(Sent()), std::vector<uint32_t>{165});
    EXPECT_EQ(GetStageState().PendingTradePeer, -1);
    EXPECT_EQ(GetPartyState().PendingPartyPeer, -1);
    EXPECT_EQ(GetStageState().PendingDuelPeer, -1);
  }
  // The messenger object is shared by all tests, so flags left set would refuse requests
  // elsewhere.
  messenger.windowRequestDone = messenger.windowSecondFlag = 0;
  // Both clear: the questions are asked.
  FeatureMessage(146, WithPeer<FieldMsg146>(kPeer).data(), FieldMsg146::kBytes);
  EXPECT_EQ(GetStageState().PendingTradePeer, kPeer);
}

// While the gamble window is shown each request is refused with its text naming the game: the
// trade and the invitation ask nothing, the duel sends no refusal either.
TEST_F(PlayerRequestsTest, TheShownGambleWindowRefusesEachRequestNamingTheGame) {
  // Text 1140301 is the name of the game and fills the %s of the other three, as in "no trade at
  // the wheel".
  StringTableFixture texts{{1042010, 1050040},
                           {{1140084, "no trade at %s"},
                            {1140085, "no party at %s"},
                            {1140086, "no duel at %s"},
                            {1140301, "the wheel"}}};
  // With duels off, the request would be refused by sending 165, and the check that nothing was
  // sent would fail.
  ASSERT_NO_FATAL_FAILURE(DuelsAllowed(true));
  GambleSystem& gamble = CreateGambleSystem();
  // The window has to be visible as well as created for the refusals to apply.
  gamble.window.visible = 1;
  FeatureMessage(146, WithPeer<FieldMsg146>(kPeer).data(), FieldMsg146::kBytes);
  FeatureMessage(155, WithPeer<FieldMsg155>(kPeer).data(), FieldMsg155::kBytes);
  FeatureMessage(164, WithPeer<FieldMsg164>(kPeer).data(), FieldMsg164::kBytes);
  std::vector<std::u16string> lines;
  for (const NoticeRecord& n : NoticeRecords()) lines.push_back(n.text);
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"no trade at the wheel", u"no party at the wheel",
                                                u"no duel at the wheel"}));
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GetStageState().PendingTradePeer, -1);
  EXPECT_EQ(GetPartyState().PendingPartyPeer, -1);
  EXPECT_EQ(GetStageState().PendingDuelPeer, -1);
  ReleaseGambleSystem();
}

TEST_F(PlayerRequestsTest, TheDuelAnswerWorksOnThePendingPeer) {
  FieldMsg165 answer;
  answer.Init();
  // 999 differs from the pending peer, so the refusal below can name Rook only if the handler goes
  // by PendingDuelPeer.
  answer.SetU32(12, 999);  // not read
  answer.SetU32(16, 1);
  GetStageState().PendingDuelPeer = kPeer;
  FeatureMessage(165, answer.data(), FieldMsg165::kBytes);
  EXPECT_EQ(GetStageState().PendingDuelPeer, kPeer) << "an acceptance changes nothing here";

  answer.SetU32(16, 0);
  FeatureMessage(165, answer.data(), FieldMsg165::kBytes);
  EXPECT_EQ(GetStageState().PendingDuelPeer, -1);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"Rook will not duel");

  ClearRecentSystemMessages();
  // Rook moves to stage 22 while the duel is pending. The same refusal still clears the pending
  // peer but shows no text, because he is no longer on the own map.
  Peer(kPeer, u"Rook", 22);
  GetStageState().PendingDuelPeer = kPeer;
  FeatureMessage(165, answer.data(), FieldMsg165::kBytes);
  EXPECT_EQ(GetStageState().PendingDuelPeer, -1) << "the peer left the map";
  EXPECT_TRUE(RecentSystemMessages().empty());
}

}  // namespace
}  // namespace vaelmoor::test
