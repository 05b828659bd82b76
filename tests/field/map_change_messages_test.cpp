/*
 * Feeds hand-built field messages through the server's packet handler and checks what a map change
 * does to globals, dialogs, fakes and sent traffic. Order builds the type 28 message that starts a
 * change and Appearance builds a FieldMsg30, whose effects depend on whether its id equals
 * MyCharacterId. A test first sets the departure map and flags, then calls Dispatch, then reads
 * the results at once from the stage fake or from the loopback links. Many of the values checked
 * are process-wide globals, so the tests set them before a dispatch and the fixture resets shared
 * state around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/cash_shop_port_fake.h"
#include "../support/event_features_port_fake.h"
#include "../support/field_own_state_port_fake.h"
#include "../support/gui_request_port_fake.h"
#include "../support/map_change_port_fake.h"
#include "../support/messenger_frames.h"
#include "../support/options_port_fake.h"
#include "../support/own_state_stage_port_fake.h"
#include "../support/stage_messages_port_fake.h"
#include "../support/udp_endpoint.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/core_state.h"
#include "core/screen_size.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_state_port.h"
#include "field_test_support.h"
#include "gamedata/text_routines.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_manager.h"
#include "gui/parcel_service_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/user_info_ids.h"
#include "net/messenger_server.h"

namespace vaelmoor::test {
namespace {

// Adds two loopback servers to FieldTest, one for the field link and one for the messenger link.
// Neither is connected by SetUp: a test calls Activate or ConnectMessenger when it needs the
// traffic, and tests that need a fresh stream per case use a local server instead of server_.
class MapChangeMessagesTest : public FieldTest {
 protected:
  // The core state is reset after the base set-up, and the chapter values start at 0. That makes a
  // later ChapterPhase of 3 proof that the own arrival ran, and a 0 proof that another character's
  // appearance did not fade the stage in.
  void SetUp() override {
    FieldTest::SetUp();
    ResetCoreState();
    ChapterIndex = 0;
    ChapterPhase = 0;
    SetFieldOwnStatePort(&own_);
  }
  // Tests put the addresses of local dialogs into dialogList, and those locals are gone by now,
  // also when an ASSERT left the test early. The list is therefore emptied here as well. The port
  // is unset while own_ still exists, since members are destroyed after TearDown.
  void TearDown() override {
    GetMessengerServer().Disconnect();
    GUIManager.dialogList.RemoveAll();
    SetFieldOwnStatePort(nullptr);
    ResetNetState();
    ResetCoreState();
    FieldTest::TearDown();
  }
  // Connects the messenger link to `messenger_` with sending allowed on a loaded stage.
  void ConnectMessenger() {
    SetUpLinkCiphers();
    net_stage_.stage_loaded = true;
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger_.port_text()), 1);
    ASSERT_TRUE(messenger_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  // Waits for a minimum number of frames. Callers check the exact size of the result afterwards,
  // so a surplus frame that was collected fails the test too.
  std::vector<std::vector<uint8_t>> MessengerSent(size_t at_least) {
    return test::WaitMessengerFrames(messenger_, at_least);
  }
  // Reads the type from the little-endian word at offset 2. A message shorter than 4 bytes yields
  // 0 instead of being skipped, so index i of the result still belongs to message i.
  static std::vector<uint16_t> Types(const std::vector<std::vector<uint8_t>>& messages) {
    std::vector<uint16_t> types;
    for (const auto& m : messages) types.push_back(m.size() >= 4 ? GetLe16(m.data() + 2) : 0);
    return types;
  }
  // Builds the 20-byte type 28 message with its four words at offsets 12, 14, 16 and 18. The casts
  // keep the bit pattern, so a theme of -1 travels as 0xFFFF and the handler has to read it back
  // as signed.
  static std::vector<uint8_t> Order(int16_t theme, int16_t stage, int16_t x, int16_t y) {
    std::vector<uint8_t> m(20);
    WriteFieldMsgHeader(m.data(), 28, 20, 0);
    PutLe16(m.data() + 12, static_cast<uint16_t>(theme));
    PutLe16(m.data() + 14, static_cast<uint16_t>(stage));
    PutLe16(m.data() + 16, static_cast<uint16_t>(x));
    PutLe16(m.data() + 18, static_cast<uint16_t>(y));
    return m;
  }
  static std::vector<uint8_t> Appearance(uint32_t id, int16_t theme, int16_t stage) {
    FieldMsg30 m;
    m.Init();
    m.SetU32(12, id);
    m.SetU16(56, static_cast<uint16_t>(theme));
    m.SetU16(58, static_cast<uint16_t>(stage));
    m.data()[230] = 10;
    m.data()[233] = 7;
    return std::vector<uint8_t>(m.data(), m.data() + FieldMsg30::kBytes);
  }
  // Takes the type from the message's own header, so one helper serves both kinds of message. It
  // passes the true size; a test of a wrong length has to call OnPacket itself.
  void Dispatch(const std::vector<uint8_t>& m) {
    GetFieldServer().OnPacket(GetLe16(m.data() + 2), m.data(), m.size());
  }
  // Connects the field link before marking the client as in the field. Tests that inspect sent
  // messages need this, or the same three steps with a server of their own.
  void Activate() {
    ConnectTo(server_);
    GetFieldServer().SetInField(true);
    SendSerial = 5;
  }
  LoopbackServer server_;
  LoopbackServer messenger_;
  FieldOwnStatePortFake own_;
  MapChangePortFake map_change_;
};

// The second row shows the override: an order to 0/0 at (1, 2) keeps theme and stage but runs the
// change at (140, 830). The current map and the warp values must agree with the overridden
// numbers, not with those in the message.
TEST_F(MapChangeMessagesTest, TheOrderSetsTheMapsAndRunsTheChangeWithItsOverrides) {
  Activate();
  struct Case {
    int16_t theme, stage, x, y;
    std::array<int32_t, 4> change;
  };
  for (const Case& c :
       {Case{3, 4, 500, 600, {3, 4, 500, 600}}, Case{0, 0, 1, 2, {0, 0, 140, 830}}}) {
    // Cleared per row, so a size of 1 means this order ran the change exactly once.
    stage_.map_changes.clear();
    Dispatch(Order(c.theme, c.stage, c.x, c.y));
    ASSERT_EQ(stage_.map_changes.size(), 1u);
    EXPECT_EQ(stage_.map_changes[0], c.change);
    EXPECT_EQ(stage_.current_map, (std::array<int32_t, 2>{c.change[0], c.change[1]}));
    EXPECT_EQ(stage_.warp_theme, c.change[0]);
    EXPECT_EQ(stage_.warp_xy, (std::array<int32_t, 2>{c.change[2], c.change[3]}));
  }
}

TEST_F(MapChangeMessagesTest, TheOrderSendsTheOptionSwitchesThenThreeStatusRequests) {
  Activate();
  ConnectMessenger();
  Dispatch(Order(3, 4, 500, 600));
  const auto sent = SentBeforeMarker(server_);
  std::vector<uint16_t> expected{219};
  // This is the count-and-value form of insert: ten copies of 417, one per setting. With the
  // leading 219 and the three 228s the list has 14 entries.
  expected.insert(expected.end(), 10, 417);
  expected.insert(expected.end(), {228, 228, 228});
  // Fatal on a mismatch, because the checks below index into sent by position.
  ASSERT_EQ(Types(sent), expected);
  // With no option file every privacy switch is off (1) and every display switch unticked.
  EXPECT_EQ(sent[0].size(), 20u);
  for (size_t at = 13; at <= 18; ++at) EXPECT_EQ(sent[0][at], 1) << at;
  // Messages 1 to 10 carry the setting number at offset 12 and its value at 14, so setting i must
  // sit in message 1 + i.
  for (uint16_t i = 0; i < 10; ++i) {
    ASSERT_EQ(sent[1 + i].size(), 16u);
    EXPECT_EQ(GetLe16(sent[1 + i].data() + 12), i);
    EXPECT_EQ(GetLe16(sent[1 + i].data() + 14), 0);
  }
  // The three 228 messages differ in their argument at offset 12, and the order 3, 2, 8 is part of
  // the check.
  const auto last = std::vector<std::vector<uint8_t>>(sent.end() - 3, sent.end());
  std::vector<uint32_t> arguments;
  for (const auto& m : last) arguments.push_back(GetLe32(m.data() + 12));
  EXPECT_EQ(arguments, (std::vector<uint32_t>{3, 2, 8}));
  const auto messenger = MessengerSent(1);
  ASSERT_EQ(messenger.size(), 1u);
  ASSERT_EQ(messenger[0].size(), 4u);
  // Messenger frames are laid out differently from field messages: this one is 4 bytes long, with
  // 3608 in the first word and the option's byte right after it at offset 2.
  EXPECT_EQ(GetLe16(messenger[0].data()), 3608);
  EXPECT_EQ(messenger[0][2], 1) << "the messenger option's byte";
  EXPECT_EQ(messenger[0][3], 0);
}

// Covers both kinds of option. Numbered lines end up as bytes 13 to 18 of message 219, where on is
// 0 and off is 1. Boxes become 417 messages, where ticked is 1 and unticked is 0, and a box that
// is absent produces no message at all.
TEST_F(MapChangeMessagesTest, TheOptionTextsAndBoxesSetTheSwitchBytes) {
  Activate();
  ConnectMessenger();
  OptionsPortFake options;
  // Lines 4 (17002), 7 (17005) and 1 (17021) on; line 5 (17003) holds 2, which is off.
  options.numbers = {{4, 1}, {5, 2}, {7, 1}, {1, 1}};
  for (uint32_t id :
       {kOptionsServerSwitch0Check, kOptionsServerSwitch1Check, kOptionsServerSwitch2Check,
        kOptionsServerSwitch3Check, kOptionsServerSwitch4Check, kOptionsServerSwitch5Check,
        kOptionsServerSwitch6Check, kOptionsServerSwitch8Check, kOptionsServerSwitch9Check})
    options.boxes[id] = false;
  options.boxes[kOptionsServerSwitch2Check] = true;
  options.boxes[kOptionsServerSwitch9Check] = true;
  Dispatch(Order(3, 4, 500, 600));
  const auto sent = SentBeforeMarker(server_);
  ASSERT_EQ(Types(sent).size(), 1u + 9u + 3u) << "switch 7 is missing: setting 7 is not sent";
  // The end of the range is exclusive, so this takes bytes 13 to 18. The three lines holding 1
  // account for the three zeros; a 2 counts as off just like a missing line, which leaves the
  // other bytes at 1.
  EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 13, sent[0].begin() + 19),
            (std::vector<uint8_t>{0, 1, 1, 0, 1, 0}));
  std::vector<std::array<uint16_t, 2>> settings;
  for (size_t i = 1; i <= 9; ++i)
    settings.push_back({GetLe16(sent[i].data() + 12), GetLe16(sent[i].data() + 14)});
  // The numbering keeps its gap: after setting 6 comes 8, not 7, so a missing box does not shift
  // the settings behind it.
  EXPECT_EQ(settings, (std::vector<std::array<uint16_t, 2>>{
                          {0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}, {9, 1}}));
  // The option data has to be loaded before any other use of the options, otherwise the switch
  // bytes would be built from stale numbers.
  EXPECT_EQ(options.calls.front(), "LoadOptionData");
  EXPECT_EQ(std::count(options.calls.begin(), options.calls.end(), "SetOptionBox 17002 on"), 1);
  EXPECT_EQ(std::count(options.calls.begin(), options.calls.end(), "SetOptionBox 17003 off"), 1);
  const auto messenger = MessengerSent(1);
  ASSERT_EQ(messenger.size(), 1u);
  EXPECT_EQ(messenger[0][2], 0) << "line 7 on: the messenger option's byte is 0";
}

// The rows probe the edges of the arrival spot on 1/90. At x 200 both y 615 and y 625 back up the
// quick slots, while y 626, x 201 or stage 91 each miss it. A miss applies the display mode
// instead, so exactly one of the two happens.
TEST_F(MapChangeMessagesTest, TheQuickSlotArrivalBacksUpAndKeepsTheDisplayMode) {
  Activate();
  struct Case {
    int16_t theme, stage, x, y;
    bool backup;
  };
  for (const Case& c :
       {Case{1, 90, 200, 625, true}, Case{1, 90, 200, 615, true}, Case{1, 90, 200, 626, false},
        Case{1, 90, 201, 620, false}, Case{1, 91, 200, 620, false}}) {
    // A new fake per row starts with an empty call list, so the counts of 1 below belong to this
    // dispatch alone.
    OptionsPortFake options;
    options.numbers = {{OptionsPort::kWindowModeLine, 1}, {OptionsPort::kResolutionLine, 2}};
    map_change_.calls.clear();
    // Starts at 0 while the options ask for 2. A 0 afterwards therefore shows that the display
    // mode was left alone, and a 2 that it was applied.
    ResolutionIndex = 0;
    Dispatch(Order(c.theme, c.stage, c.x, c.y));
    const bool backed_up =
        std::count(map_change_.calls.begin(), map_change_.calls.end(), "BackupQuickSlots") == 1;
    EXPECT_EQ(backed_up, c.backup) << c.stage << " " << c.x << " " << c.y;
    const bool radios =
        std::count(options.calls.begin(), options.calls.end(), "TickOptionRadio 17011") == 1 &&
        std::count(options.calls.begin(), options.calls.end(), "TickOptionRadio 17057") == 1;
    EXPECT_EQ(radios, !c.backup) << "the display mode runs exactly when nothing is backed up";
    EXPECT_EQ(ResolutionIndex, c.backup ? 0 : 2);
  }
  // A resolution the table does not hold (an edited option file) takes the first size.
  for (const auto& [number, index] :
       {std::pair{-1, 0}, std::pair{4, 4}, std::pair{5, 0}, std::pair{-7, 0}}) {
    OptionsPortFake options;
    options.numbers = {{OptionsPort::kResolutionLine, number}};
    // 3 is none of the expected results, so a value left unchanged cannot pass. The rows bracket
    // the range: 4 is accepted as it is, while 5 and the negative numbers fall back to 0.
    ResolutionIndex = 3;
    Dispatch(Order(3, 4, 5, 6));
    EXPECT_EQ(ResolutionIndex, index) << number;
  }
  ResolutionIndex = 0;
}

// In these rows the arrival display needs the key flag and a change of theme, and it stays away
// when leaving theme 77 or entering theme 1001. Coming from theme 0 counts as a first arrival
// instead. The event mode is cleared except on the way to theme 99, whichever stage is entered
// there.
TEST_F(MapChangeMessagesTest, TheOrderKeepsTheArrivalDisplayAndStageBytesRules) {
  Activate();
  struct Case {
    int32_t from_theme;
    bool key_flag;
    int16_t theme, stage;
    int32_t displays, first_arrivals, event_clears;
  };
  for (const Case& c :
       {Case{3, true, 4, 1, 1, 0, 1}, Case{3, false, 4, 1, 0, 0, 1}, Case{4, true, 4, 2, 0, 0, 1},
        Case{77, true, 4, 1, 0, 0, 1}, Case{3, true, 1001, 1, 0, 0, 1},
        Case{0, false, 99, 1, 0, 1, 0}, Case{5, true, 99, 2, 1, 0, 0}}) {
    stage_.arrival_displays = stage_.first_arrivals = stage_.event_mode_clears = 0;
    stage_.key_flag = c.key_flag;
    // map_ is the departure map and the order names the destination; the rules compare the two.
    map_.theme = c.from_theme;
    map_.stage = 1;
    Dispatch(Order(c.theme, c.stage, 100, 100));
    EXPECT_EQ(stage_.arrival_displays, c.displays) << c.from_theme << " -> " << c.theme;
    EXPECT_EQ(stage_.first_arrivals, c.first_arrivals) << c.from_theme << " -> " << c.theme;
    EXPECT_EQ(stage_.event_mode_clears, c.event_clears) << c.theme << "/" << c.stage;
  }
}

// Both conditions are needed. Level 9 leaving theme 44 is told, level 10 is not, and level 9
// leaving theme 43 is not. The destination is the same in all rows, so it cannot be what makes the
// difference.
TEST_F(MapChangeMessagesTest, ALowLevelLeavingTheFirstTownIsToldOnTheServerNoticeLines) {
  Activate();
  for (const auto& [level, theme, shown] :
       {std::tuple{9, 44, true}, std::tuple{10, 44, false}, std::tuple{9, 43, false}}) {
    TopNoticeLines = CNoticeLines{};
    own_.level = level;
    map_.theme = theme;
    map_.stage = 1;
    Dispatch(Order(3, 4, 5, 6));
    EXPECT_EQ(TopNoticeLines.count, shown ? 1 : 0) << level << " " << theme;
  }
  TopNoticeLines = CNoticeLines{};
}

// Message 458 goes out for stages 2 and 3 of theme 35 while the boss timer runs. Stage 4 with the
// timer running and stage 2 without it are the counter-examples.
TEST_F(MapChangeMessagesTest, TheBossStagesOfTheme35AskTheTimerOffWhileItRuns) {
  for (const auto& [stage, timer, sends] :
       {std::tuple{2, true, true}, std::tuple{3, true, true}, std::tuple{4, true, false},
        std::tuple{2, false, false}}) {
    // A fresh link per case: its stream is read from the start.
    LoopbackServer server;
    // Drops the previous link first, so that the client talks to this row's server and a 458 from
    // an earlier row cannot be counted again.
    GetFieldServer().Disconnect();
    ConnectTo(server);
    GetFieldServer().SetInField(true);
    SendSerial = 5;
    stage_.boss_timer = timer;
    Dispatch(Order(35, static_cast<int16_t>(stage), 5, 6));
    const auto sent = SentBeforeMarker(server);
    const auto types = Types(sent);
    EXPECT_EQ(std::count(types.begin(), types.end(), 458), sends ? 1 : 0) << stage << " " << timer;
    if (sends) {
      // The 458 is the last message of the order, so a change that sends something after the
      // status requests has to keep it behind them.
      ASSERT_EQ(types.back(), 458) << "after the status requests";
      EXPECT_EQ(sent.back().size(), 16u);
      EXPECT_EQ(GetLe32(sent.back().data() + 12), 0u);
    }
    // The local server is destroyed at the end of this iteration, so the client link is closed
    // before that.
    GetFieldServer().Disconnect();
  }
}

// The same order is sent three times with one condition changed in between: a pending name blocks
// the dialog, menu byte 2 without a name opens it, and menu byte 1 does not.
TEST_F(MapChangeMessagesTest, TheMenuByteOpensDialog70624UnlessANameIsPending) {
  Activate();
  GuiRequestPortFake requests;
  CGUIDialog menu;
  menu.id = kYangyakHelpDialogId;
  GUIManager.dialogList.Add(&menu);
  stage_.menu_byte = 2;
  requests.pending_name = u"Walker";
  Dispatch(Order(3, 4, 5, 6));
  EXPECT_EQ(menu.visible, 0);
  requests.pending_name.clear();
  Dispatch(Order(3, 4, 5, 6));
  EXPECT_EQ(menu.visible, 1);
  // The offsets are taken from the middle of the screen. At 800 by 600, for example, the dialog
  // would be placed at (40, 80).
  EXPECT_EQ(menu.x, GetScreenWidth() / 2 - 360);
  EXPECT_EQ(menu.y, GetScreenHeight() / 2 - 220);
  // Hidden again by hand, so that the last check sees whether the order itself opens it.
  menu.visible = 0;
  stage_.menu_byte = 1;
  Dispatch(Order(3, 4, 5, 6));
  EXPECT_EQ(menu.visible, 0);
  GUIManager.dialogList.RemoveAll();
}

// PeerSlots is indexed by character id, so the own addresses belong in slot 9. Both texts are set
// before the order because the handler copies them while it runs.
TEST_F(MapChangeMessagesTest, TheOrderFillsTheOwnPeerSlotWithBothAddresses) {
  Activate();
  MyCharacterId = 9;
  OwnPublicIpText = "10.0.0.7";
  LocalAddressText = "192.168.1.4";
  Dispatch(Order(3, 4, 5, 6));
  EXPECT_EQ(PeerSlots()[9].public_address, "10.0.0.7");
  EXPECT_EQ(PeerSlots()[9].local_address, "192.168.1.4");
}

// Real UDP sockets stand in for the other player and the relay. A dispatched appearance on the own
// map makes the client send its sync to the address inside the message: once normally, five times
// with PvP mode and can_attack both set, and never without an own player. An own state of 3 adds a
// death message for each sync, plus a single one to the relay.
TEST_F(MapChangeMessagesTest, ANewPlayerOnTheOwnMapIsToldWhereTheOwnCharacterStands) {
  Activate();
  ASSERT_EQ(GetUdpClient().OpenSocket(), 1);
  UdpEndpoint peer;
  UdpEndpoint relay;
  UdpRelayPort = relay.port();
  GetUdpClient().SetRelay(PlainMessage(36, 16).data());
  // Setting the relay already sends it a datagram. It is taken out here so that the relay counts
  // below start from zero.
  relay.Collect(20);  // the hello
  StageMessagesPortFake own_sync;
  own_sync.sync_id = 9;
  MyCharacterId = 9;
  map_.theme = 3;
  map_.stage = 4;
  // Both address fields are pointed at the loopback peer. The port goes in network order: on a
  // little-endian host, port 0x1234 becomes 0x3412 and PutLe16 then stores the bytes 12 34.
  auto appearance = [&](uint32_t id) {
    auto m = Appearance(id, 3, 4);
    const uint8_t loopback[4] = {127, 0, 0, 1};
    std::memcpy(m.data() + 230, loopback, 4);
    std::memcpy(m.data() + 234, loopback, 4);
    PutLe16(m.data() + 238, HostToNetwork16(peer.port()));
    return m;
  };
  struct Case {
    bool has_player, pvp, can_attack;
    int32_t state;
    size_t syncs, deaths, relayed;
  };
  for (const Case& c : {Case{false, false, false, 0, 0, 0, 0}, Case{true, false, false, 0, 1, 0, 0},
                        Case{true, true, false, 0, 1, 0, 0}, Case{true, true, true, 0, 5, 0, 0},
                        Case{true, false, false, 3, 1, 1, 1}, Case{true, true, true, 3, 5, 5, 1}}) {
    own_sync.has_player = c.has_player;
    PvpRelayMode = c.pvp ? 1 : 0;
    stage_.can_attack = c.can_attack;
    stage_.own_state = c.state;
    Dispatch(appearance(21));
    size_t syncs = 0, deaths = 0;
    for (const auto& d : peer.Collect(50)) {
      // A datagram counts only if size, type and the own id 9 all match, so unrelated traffic to
      // the peer does not raise the counts.
      if (d.size() == 124 && GetLe16(d.data() + 2) == 38 && GetLe32(d.data() + 12) == 9) ++syncs;
      if (d.size() == 20 && GetLe16(d.data() + 2) == 47 && GetLe32(d.data() + 8) == 9 &&
          GetLe32(d.data() + 12) == 9 && d[16] == 1)
        ++deaths;
    }
    EXPECT_EQ(syncs, c.syncs) << c.has_player << c.pvp << c.can_attack << c.state;
    EXPECT_EQ(deaths, c.deaths) << c.has_player << c.pvp << c.can_attack << c.state;
    EXPECT_EQ(relay.Collect(50).size(), c.relayed) << "the relay hears of the death once";
  }
  // Elsewhere on the server: nobody is told.
  own_sync.has_player = true;
  Dispatch(Appearance(22, 3, 5));
  EXPECT_TRUE(peer.Collect(50).empty());
  PvpRelayMode = 0;
}

// A display request is enough by itself, even within theme 3, while the key flag also needs a
// change of theme. Leaving theme 77 or arriving in theme 1100 suppresses the display even when it
// was asked for.
TEST_F(MapChangeMessagesTest, TheOwnAppearanceShowsTheArrivalOnlyOnARequestOrAKeyedMapChange) {
  Activate();
  MyCharacterId = 9;
  struct Case {
    int32_t from_theme;
    int16_t theme;
    bool request, key;
    int32_t displays;
  };
  for (const Case& c :
       {Case{3, 3, false, true, 0}, Case{3, 3, true, false, 1}, Case{3, 4, false, true, 1},
        Case{3, 4, false, false, 0}, Case{77, 4, true, true, 0}, Case{3, 1100, true, false, 0}}) {
    stage_.arrival_displays = 0;
    stage_.display_request = c.request;
    stage_.key_flag = c.key;
    map_.theme = c.from_theme;
    Dispatch(Appearance(9, c.theme, 1));
    EXPECT_EQ(stage_.arrival_displays, c.displays) << c.from_theme << " -> " << c.theme;
    // Also holds for the rows that start with the flag set but show nothing, so an unused flag
    // cannot trigger a display on a later arrival.
    EXPECT_FALSE(stage_.key_flag) << "the arrival clears the key flag";
  }
}

// The clearing does not depend on whose appearance it is: ids 9 and 21 both cause it on 3/4. An
// arrival on 1/90 leaves the event mode as it is.
TEST_F(MapChangeMessagesTest, EveryAppearanceClearsTheEventModeExceptOnTheQuickSlotStage) {
  Activate();
  MyCharacterId = 9;
  for (const auto& [id, theme, stage, clears] :
       {std::tuple{9u, 3, 4, 1}, std::tuple{21u, 3, 4, 1}, std::tuple{9u, 1, 90, 0}}) {
    stage_.event_mode_clears = 0;
    Dispatch(Appearance(id, static_cast<int16_t>(theme), static_cast<int16_t>(stage)));
    EXPECT_EQ(stage_.event_mode_clears, clears) << id << " " << theme << "/" << stage;
  }
}

// With 1001 as the instance theme, an appearance in theme 3 hands the stage a 16-byte record 483
// whose value at offset 12 is 0. An appearance inside theme 1001 hands over none, so a running
// limit is not overwritten.
TEST_F(MapChangeMessagesTest, AnAppearanceOutsideAnInstanceHandsTheStageAZeroLimitTimer) {
  Activate();
  MyCharacterId = 9;
  stage_.instance_theme = 1001;
  for (const auto& [id, theme, handed] :
       {std::tuple{9u, 3, true}, std::tuple{21u, 3, true}, std::tuple{9u, 1001, false}}) {
    StageMessagesPortFake stage_messages;
    Dispatch(Appearance(id, static_cast<int16_t>(theme), 4));
    std::vector<std::vector<uint8_t>> limits;
    // The stage may be handed other records too, so only those with id 483 are collected.
    for (const auto& h : stage_messages.handled)
      if (h.id == 483) limits.push_back(h.record);
    ASSERT_EQ(limits.size(), handed ? 1u : 0u) << id << " " << theme;
    // Nothing was collected for this row, so limits[0] below would be out of range.
    if (!handed) continue;
    ASSERT_EQ(limits[0].size(), 16u);
    EXPECT_EQ(GetLe16(limits[0].data() + 2), 483);
    EXPECT_EQ(GetLe32(limits[0].data() + 12), 0u);
  }
}

// The flag starts at 1 in each row and a 0 means the dialogs came back. Going from 10/22 to 3/1
// clears it, but 15/26 to 10/21 stays among the arena stages and keeps it. 10/27 is outside that
// range, and theme 1941 counts as left only when the theme changes.
TEST_F(MapChangeMessagesTest, LeavingTheArenaStagesBringsTheViewFlagDialogsBack) {
  Activate();
  MyCharacterId = 9;
  struct Case {
    int32_t here_theme, here_stage;
    int16_t theme, stage;
    uint8_t hidden_after;
  };
  for (const Case& c : {Case{10, 22, 3, 1, 0}, Case{15, 26, 10, 21, 1}, Case{10, 27, 3, 1, 1},
                        Case{1941, 2, 3, 1, 0}, Case{1941, 2, 1941, 3, 1}, Case{3, 1, 4, 1, 1}}) {
    ViewFlagDialogsHidden = 1;
    map_.theme = c.here_theme;
    map_.stage = c.here_stage;
    Dispatch(Appearance(21, c.theme, c.stage));
    EXPECT_EQ(ViewFlagDialogsHidden, c.hidden_after)
        << c.here_theme << "/" << c.here_stage << " -> " << c.theme << "/" << c.stage;
  }
  ViewFlagDialogsHidden = 0;
}

TEST_F(MapChangeMessagesTest, TheOwnArrivalClosesTheMessagePopupAndDialog15302) {
  Activate();
  MyCharacterId = 9;
  CGUIDialog popup, timer, other;
  popup.id = kSystemMessageDialogId;
  timer.id = kParcelServiceDialogId;
  // An unrelated dialog as a control: the own arrival must not simply close everything that is
  // visible.
  other.id = 31001;
  for (CGUIDialog* d : {&popup, &timer, &other}) {
    d->visible = 1;
    GUIManager.dialogList.Add(d);
  }
  Dispatch(Appearance(21, 3, 4));
  EXPECT_EQ(popup.visible, 1) << "another character's appearance leaves them";
  Dispatch(Appearance(9, 3, 4));
  EXPECT_EQ(popup.visible, 0);
  EXPECT_EQ(timer.visible, 0);
  EXPECT_EQ(other.visible, 1);
  GUIManager.dialogList.RemoveAll();
}

// The rows form one journey and their order matters, because no row sets the departure map. Theme
// 77 opens the shop, theme 3 closes it, theme 4 does nothing more, and the second visit to 77
// opens it again. The shop fake lives through all rows, so its call list grows.
TEST_F(MapChangeMessagesTest, ArrivingOnTheShopMapOpensTheCashShopAndLeavingItClosesIt) {
  MyCharacterId = 9;
  CashShopPortFake shop;
  OptionsPortFake options;
  options.boxes[kOptionsServerSwitch6Check] = false;
  CGUIDialog notice;
  notice.id = kMessengerUserInfoDialogId;
  notice.visible = 1;
  GUIManager.dialogList.Add(&notice);
  struct Case {
    int16_t theme;
    bool box;
    std::vector<std::string> calls;
    std::vector<std::array<uint32_t, 3>> sent;  // type, then the setting and value of 417
  };
  for (const Case& c :
       {Case{77, true, {"OpenCashShop"}, {{587, 0, 0}, {417, 6, 1}}},
        Case{3, true, {"OpenCashShop", "CloseCashShop"}, {{417, 6, 0}}},
        Case{4, true, {"OpenCashShop", "CloseCashShop"}, {}},
        Case{77, false, {"OpenCashShop", "CloseCashShop", "OpenCashShop"}, {{587, 0, 0}}}}) {
    // A fresh link per case: its stream is read from the start.
    LoopbackServer server;
    GetFieldServer().Disconnect();
    ConnectTo(server);
    GetFieldServer().SetInField(true);
    SendSerial = 5;
    // Without its option box, setting 6 is not sent, which leaves 587 as the single message of
    // this arrival.
    if (!c.box) options.boxes.clear();
    Dispatch(Appearance(9, c.theme, 1));
    std::vector<std::array<uint32_t, 3>> sent;
    // Messages too short for the two words count as zeros, so reading them never goes past the end
    // of the message.
    for (const auto& m : SentBeforeMarker(server))
      sent.push_back({GetLe16(m.data() + 2), m.size() >= 16 ? GetLe16(m.data() + 12) : 0u,
                      m.size() >= 16 ? GetLe16(m.data() + 14) : 0u});
    EXPECT_EQ(sent, c.sent) << c.theme;
    EXPECT_EQ(shop.calls, c.calls) << c.theme;
    GetFieldServer().Disconnect();
  }
  EXPECT_EQ(notice.visible, 0) << "the shop's notice closes";
  GUIManager.dialogList.RemoveAll();
}

// The third row matters most: themes 0 and 0 are equal, yet nothing is shown, because a bonus
// theme of 0 means there is none.
TEST_F(MapChangeMessagesTest, ArrivingOnTheBonusMapSaysSo) {
  Activate();
  MyCharacterId = 9;
  OwnStateStagePortFake own_stage;
  for (const auto& [bonus_theme, theme, shown] :
       {std::tuple{5, 5, true}, std::tuple{5, 6, false}, std::tuple{0, 0, false}}) {
    MainNoticeLines = CNoticeLines{};
    stage_.bonus_shown.clear();
    own_stage.bonus_theme = bonus_theme;
    Dispatch(Appearance(9, static_cast<int16_t>(theme), 1));
    // Compares with a one-element list, so the stage must be told exactly once per arrival, with
    // false as well as with true.
    EXPECT_EQ(stage_.bonus_shown, std::vector<bool>{shown}) << bonus_theme << " " << theme;
    EXPECT_EQ(NoticeTexts().size(), shown ? 1u : 0u) << bonus_theme << " " << theme;
  }
}

// -1/-1 asks for a random start, so the result is checked by range instead of by value: theme 1, a
// stage from 1 to 4 and an x of at least 1200.
TEST_F(MapChangeMessagesTest, ARandomStartGoesToOneOfTheEightStartPoints) {
  Activate();
  Dispatch(Order(-1, -1, 0, 0));
  ASSERT_EQ(stage_.map_changes.size(), 1u);
  const auto& change = stage_.map_changes[0];
  EXPECT_EQ(change[0], 1);
  EXPECT_GE(change[1], 1);
  EXPECT_LE(change[1], 4);
  EXPECT_GE(change[2], 1200);
}

TEST_F(MapChangeMessagesTest, AShortOrderIsRefused) {
  auto m = Order(3, 4, 5, 6);
  // Claims 19 bytes for a 20-byte order. One byte short must be enough to refuse it before any
  // field is used.
  GetFieldServer().OnPacket(28, m.data(), 19);
  EXPECT_TRUE(stage_.map_changes.empty());
}

TEST_F(MapChangeMessagesTest, TheOwnAppearanceEndsTheChangeAndFadesTheStageIn) {
  Activate();
  MyCharacterId = 9;
  EnteringGame = 1;
  Dispatch(Appearance(9, 3, 4));
  EXPECT_EQ(stage_.current_map, (std::array<int32_t, 2>{3, 4}));
  EXPECT_EQ(stage_.appearances.size(), 2u) << "the own character is handled twice";
  EXPECT_EQ(stage_.pending_clears, 1);
  EXPECT_EQ(EnteringGame, 0) << "the first arrival ends the entering of the game";
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(ChapterPhase.load(), 3);
  // This address comes out of bytes 230 to 233 of the message, not from OwnPublicIpText.
  EXPECT_EQ(PeerSlots()[9].public_address, "10.0.0.7");
}

// The waiting notice shown through the change fades out from full as the stage fades in; the
// appearance of another character leaves it alone.
TEST_F(MapChangeMessagesTest, TheOwnArrivalFadesTheWaitingNoticeOutFromFull) {
  Activate();
  MyCharacterId = 9;
  // 95 and 31 differ from both the start values and the results of an own arrival, so an untouched
  // notice can be told from a reset one.
  WaitOverlayAlpha = 95;
  WaitOverlayTicks = 31;
  Dispatch(Appearance(21, 3, 4));
  EXPECT_EQ(WaitOverlayAlpha.load(), 95) << "another character";
  EXPECT_EQ(WaitOverlayTicks.load(), 31);
  Dispatch(Appearance(9, 3, 4));
  // The fade starts at 254 whatever the alpha was before, and the tick count restarts with it.
  EXPECT_EQ(WaitOverlayAlpha.load(), 254);
  EXPECT_EQ(WaitOverlayTicks.load(), 0);
}

// The own arrival in town from the tutorial's last stage tells the server the guide is done;
// no other arrival does.
TEST_F(MapChangeMessagesTest, LeavingTheTutorialsLastStageForTownTellsTheGuide) {
  Activate();
  MyCharacterId = 9;
  // The first row meets all three conditions; each of the others breaks a single one: the stage
  // left, the stage entered or the character.
  const struct {
    int32_t character, from_stage, to_stage;
    bool told;
  } cases[] = {{9, 95, 1, true}, {9, 94, 1, false}, {9, 95, 2, false}, {21, 95, 1, false}};
  size_t told = 0;  // the server's record holds every message of the test
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.character << " " << c.from_stage << "->" << c.to_stage);
    map_.theme = 1;
    map_.stage = c.from_stage;
    Dispatch(Appearance(c.character, 1, static_cast<int16_t>(c.to_stage)));
    std::vector<std::vector<uint8_t>> guide;
    for (const auto& m : SentBeforeMarker(server_))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == 1010) guide.push_back(m);
    // The collected list is cumulative, so the expected count stays at 1 after the first row. A
    // second 1010 from a later row would make it 2 and fail.
    if (c.told) ++told;
    ASSERT_EQ(guide.size(), told);
    if (c.told) {
      EXPECT_EQ(guide.back().size(), 16u);
      EXPECT_EQ(guide.back()[12], 1);
    }
  }
}

// The players already on the map learn where the own character stands once it has arrived; the
// appearance of another character does not broadcast the own position.
TEST_F(MapChangeMessagesTest, TheOwnArrivalBroadcastsTheOwnSyncOnceAfterTheFadeIn) {
  Activate();
  MyCharacterId = 9;
  map_.theme = 3;
  map_.stage = 4;
  OwnStateStagePortFake own_stage;
  // Counts over the whole test, so the expected number goes from 0 to 1 to 2 without a reset.
  auto broadcasts = [&] {
    return std::count(own_stage.calls.begin(), own_stage.calls.end(), "BroadcastOwnSync");
  };
  Dispatch(Appearance(21, 3, 4));
  EXPECT_EQ(broadcasts(), 0) << "another character's appearance";
  Dispatch(Appearance(9, 3, 4));
  EXPECT_EQ(broadcasts(), 1) << "the own arrival";
  EXPECT_EQ(ChapterPhase.load(), 3);
  EXPECT_EQ(PeerSlots()[9].theme, 3) << "the own slot names the map the peers are compared with";
  Dispatch(Appearance(9, 3, 5));
  EXPECT_EQ(broadcasts(), 2) << "each arrival on a map";
}

// On the own map the stage gets two calls and the peer slot goes live. On 3/5 it gets one call and
// slot 22 stays empty.
TEST_F(MapChangeMessagesTest, AnotherCharacterIsCreatedOnlyOnTheOwnMap) {
  Activate();
  MyCharacterId = 9;
  map_.theme = 3;
  map_.stage = 4;
  Dispatch(Appearance(21, 3, 4));
  EXPECT_EQ(stage_.appearances.size(), 2u);
  EXPECT_EQ(PeerSlots()[21].live, 1u);
  stage_.appearances.clear();
  Dispatch(Appearance(22, 3, 5));
  EXPECT_EQ(stage_.appearances.size(), 1u) << "elsewhere only the closing call";
  EXPECT_EQ(PeerSlots()[22].live, 0u);
  stage_.appearances.clear();
  // Set directly to the value an order to theme 77 would leave here. While it stands, even an
  // appearance on the own map is dropped completely.
  stage_.warp_theme = 77;
  Dispatch(Appearance(23, 3, 4));
  EXPECT_TRUE(stage_.appearances.empty()) << "ignored while warping to the cash-shop map";
  EXPECT_EQ(ChapterPhase.load(), 0) << "another character never fades the stage in";
}

TEST_F(MapChangeMessagesTest, TheOwnAppearanceTellsTheFeaturesTheWayBeforeTheMapIsStored) {
  Activate();
  MyCharacterId = 9;
  EventFeaturesPortFake features;
  SetEventFeaturesPort(&features);
  map_.theme = 1;
  map_.stage = 95;
  // Leaves 1/95 for 1/1. The fake must still see stage 95 when it is called, so the handler has to
  // notify the features before it overwrites the stored map.
  Dispatch(Appearance(9, 1, 1));
  Dispatch(Appearance(21, 1, 1));
  // The port is a global pointer to a local object, so it is unset before features goes out of
  // scope.
  SetEventFeaturesPort(nullptr);
  EXPECT_EQ(features.calls, (std::vector<std::string>{"OnOwnMapEntry(1,1)"}))
      << "another character's appearance is no map entry";
  EXPECT_EQ(features.from_stage, 95);
}

}  // namespace
}  // namespace vaelmoor::test
