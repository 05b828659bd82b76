#include <algorithm>
#include <utility>

#include "core/launch_forms.h"
#include "field/field_message_registry.h"
#include "field/field_msg_layouts.h"
#include "field_test_support.h"
#include "gui/system_message_ids.h"

namespace vaelmoor::test {
namespace {

class FieldDispatchTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ConnectTo(server_);
    entry_.build = 4711;
    entry_.name = u"Hero";
    entry_.selected_index = 0;
    entry_.selected = SelectedCharacterEntry{"Hero", 0x5C};
    entry_.reply_text = "reply-text";
    LoginAccountId = u"account";
    LaunchLine = "INET launch words";
    LaunchLineRefresh = 0;
  }

  // The field-entry message: index 7, the given build, relay port, serial, address, key half.
  static std::vector<uint8_t> Entry(uint32_t build, uint32_t serial = 0x00ABCDEF) {
    std::vector<uint8_t> m(40);
    WriteFieldMsgHeader(m.data(), 20, 40, 0);
    PutLe32(m.data() + 12, 7);
    PutLe32(m.data() + 16, build);
    PutLe16(m.data() + 20, 9100);
    PutLe32(m.data() + 24, serial);
    const uint8_t ip[4] = {203, 0, 113, 9};
    std::memcpy(m.data() + 28, ip, 4);
    PutLe32(m.data() + 32, 0x11223344);
    PutLe32(m.data() + 36, 0x55667788);
    return m;
  }
  void Dispatch(const std::vector<uint8_t>& m) {
    GetFieldServer().OnPacket(GetLe16(m.data() + 2), m.data(), m.size());
  }

  LoopbackServer server_;
  std::vector<uint32_t>& later_ = messages_.field_ids;
};

TEST_F(FieldDispatchTest, BuildMismatchShowsTheTextAndSendsNoReply) {
  Dispatch(Entry(4712));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"Version mismatch (-1000)");
  EXPECT_EQ(Boxes()[0].kind, kQuitNoticeKind);
  EXPECT_EQ(SendSerial.load(), 0x00ABCDEFu);
  EXPECT_EQ(MyCharacterId, 7);
  EXPECT_FALSE(GetFieldServer().IsInField());
  EXPECT_FALSE(GetUdpClient().IsSocketOpen());
  SleepMs(50);
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(FieldDispatchTest, FieldEntrySetsTheLinkUpAndAnswersWithTheReply) {
  FieldSettings settings = GetFieldSettings();
  settings.reported_os_major = 6;
  settings.reported_os_minor = 2;
  SetFieldSettings(settings);
  AccountLevel = 1;
  entry_.stealth = true;
  Dispatch(Entry(4711));

  EXPECT_TRUE(GetFieldServer().IsInField());
  EXPECT_EQ(UdpRelayPort, 9100);
  EXPECT_EQ(ServerBuildNumber, 4711u);
  EXPECT_EQ(SendSerialStep.load(), 0x00ABCDEFu % 97u);
  EXPECT_EQ(OwnPublicIpText, "203.0.113.9");
  EXPECT_EQ(FieldCipher().KeyWord(0), 0x11223344u);
  EXPECT_EQ(FieldCipher().KeyWord(1), 0x55667788u);
  EXPECT_TRUE(GetUdpClient().IsSocketOpen());

  ASSERT_TRUE(server_.WaitReceived(12));
  SleepMs(30);
  const auto wire = server_.received();
  const auto reply = OpenClientWrapper(wire.data(), wire.size());
  ASSERT_EQ(reply.size(), 432u);
  EXPECT_EQ(GetLe16(reply.data() + 2), 24u);
  EXPECT_EQ(GetLe32(reply.data() + 8), 0x00ABCDEFu);  // the serial just set
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.data() + 12)), LaunchLine);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.data() + 268)), "Hero");
  EXPECT_EQ(reply[288], 0x5C);
  EXPECT_EQ(reply[293], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.data() + 303)), "reply-text");
  EXPECT_EQ(reply[431], 1);
  EXPECT_EQ(SendSerial.load(), 0x00ABCDEFu + SendSerialStep.load());
}

TEST_F(FieldDispatchTest, ReplyReportsOnlyTheTwoRecentSystemVersions) {
  struct Case {
    uint32_t major, minor;
    bool recent;
  };
  for (const Case c : {Case{6, 3, true}, Case{6, 2, true}, Case{6, 1, false}, Case{10, 0, false}}) {
    FieldSettings settings = GetFieldSettings();
    settings.reported_os_major = c.major;
    settings.reported_os_minor = c.minor;
    SetFieldSettings(settings);
    const bool recent =
        GetFieldServer().CheckWindowsVersion(6, 3) || GetFieldServer().CheckWindowsVersion(6, 2);
    EXPECT_EQ(recent, c.recent) << c.major << "." << c.minor;
  }
}

TEST_F(FieldDispatchTest, EntryWithoutASelectedCharacterOpensTheRelayButDoesNotAnswer) {
  entry_.selected_index = -1;
  Dispatch(Entry(4711));
  EXPECT_TRUE(GetUdpClient().IsSocketOpen());
  EXPECT_FALSE(GetFieldServer().IsInField());
  SleepMs(50);
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(FieldDispatchTest, TruncatedEntryIsRefused) {
  auto m = Entry(4711);
  GetFieldServer().OnPacket(20, m.data(), 30);
  EXPECT_EQ(MyCharacterId, -1);
  EXPECT_EQ(SendSerial.load(), 1u);
}

TEST_F(FieldDispatchTest, UnknownIdsShowTheirNumberToGameMastersOnly) {
  struct Case {
    uint16_t id;
    int32_t level;
    const char16_t* box;
  };
  for (const Case c :
       {Case{16, 2, u"Unknown Packet. PID = 16"}, Case{2101, 1, u"Unknown Packet. PID = 2101"},
        Case{21, 2, u"Unknown Packet. PID = 21"}, Case{16, 0, nullptr}, Case{16, 3, nullptr},
        Case{22, 2, nullptr}, Case{131, 2, nullptr}}) {
    ClearRecentSystemMessages();
    AccountLevel = c.level;
    Dispatch(PlainMessage(c.id, 16));
    if (c.box == nullptr) {
      EXPECT_TRUE(Boxes().empty()) << c.id << " level " << c.level;
    } else {
      ASSERT_EQ(Boxes().size(), 1u) << c.id;
      EXPECT_EQ(Boxes()[0].text, c.box);
      EXPECT_EQ(Boxes()[0].kind, kPlainNoticeKind);
    }
  }
  EXPECT_TRUE(later_.empty());
}

TEST_F(FieldDispatchTest, IdsOfLaterFeaturesGoToTheirHandlers) {
  AccountLevel = 2;
  for (uint16_t id : {17, 23, 201, 1855, 2100}) Dispatch(PlainMessage(id, 16));
  EXPECT_EQ(later_, (std::vector<uint32_t>{17, 23, 201, 1855, 2100}));
  EXPECT_TRUE(Boxes().empty());
}

// The registered handler gets the message itself and its readable bytes; an id nobody
// registered is dropped quietly, game masters included.
TEST_F(FieldDispatchTest, FeatureIdsReachOnlyTheirRegisteredHandler) {
  struct Probe final : FieldMessageHandler {
    void OnFieldMessage(const uint8_t* message, size_t available) override {
      got.emplace_back(message, available);
    }
    std::vector<std::pair<const uint8_t*, size_t>> got;
  };
  GetFieldMessageRegistry().Clear();  // the recorder puts its handlers back afterwards
  Probe probe;
  ASSERT_TRUE(GetFieldMessageRegistry().Register(481, probe));
  AccountLevel = 2;
  const auto m = PlainMessage(481, 40);
  GetFieldServer().OnPacket(481, m.data(), 30);
  Dispatch(PlainMessage(545, 16));
  ASSERT_EQ(probe.got.size(), 1u);
  EXPECT_EQ(probe.got[0].first, m.data());
  EXPECT_EQ(probe.got[0].second, 30u);
  EXPECT_TRUE(Boxes().empty());
}

// The registry's feature ids are exactly the ids without a case of their own.
TEST_F(FieldDispatchTest, FeatureIdsAreTheIdsWithoutACaseOfTheirOwn) {
  const std::vector<uint32_t> ids = FeatureFieldMessageIds();
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  for (uint32_t id : {17u, 263u, 405u, 481u, 545u, 632u, 2100u})
    EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
  // 134 and 152 lie in the feature ranges but have their own cases; 20, 22 and 39 never did.
  for (uint32_t id : {16u, 20u, 22u, 39u, 134u, 135u, 152u, 2101u})
    EXPECT_FALSE(std::binary_search(ids.begin(), ids.end(), id)) << id;
}

TEST_F(FieldDispatchTest, RelayMessagesOverTcpNeedTheOwnPlayerAndFollowTheRelayModes) {
  std::atomic<bool>& own_player = net_stage_.own_player;
  map_.theme = 10;
  map_.stage = 21;
  stage_.can_attack = true;
  auto jump = PlainMessage(42, 40);
  PutLe32(jump.data() + 12, 5);
  ArenaRelayMode = 1;
  PvpRelayMode = 1;
  Dispatch(jump);
  EXPECT_TRUE(handled_.empty());

  own_player = true;
  Dispatch(jump);
  EXPECT_EQ(handled_.size(), 3u);  // the relay group and both rules of the common end
  handled_.clear();
  auto common = PlainMessage(22, 40);
  Dispatch(common);
  EXPECT_TRUE(handled_.empty());  // not a relay type: the relay ignores it
  ArenaRelayMode = 0;
  PvpRelayMode = 0;
  Dispatch(jump);
  EXPECT_EQ(handled_, (std::vector<uint32_t>{42}));
}

// The stage is asked about the own player only for a message whose handling reads the answer.
TEST_F(FieldDispatchTest, TheStageIsAskedAboutTheOwnPlayerOnlyWhereItDecides) {
  struct Case {
    uint16_t id;
    uint8_t arena_mode;
    uint8_t pvp_mode;
    int asks;
  };
  const Case cases[] = {
      {22, 0, 0, 0}, {481, 0, 0, 0}, {16, 0, 0, 0},  // common end, feature id, unknown id
      {42, 0, 0, 1},                                 // a relay id decides by it
      {22, 1, 0, 1}, {481, 0, 1, 1},                 // a relay mode on: the common end does
  };
  for (const Case& c : cases) {
    ArenaRelayMode = c.arena_mode;
    PvpRelayMode = c.pvp_mode;
    net_stage_.own_player_asks = 0;
    Dispatch(PlainMessage(c.id, 40));
    EXPECT_EQ(net_stage_.own_player_asks.load(), c.asks) << c.id;
  }
}

// A feature handler that turns a relay mode on is followed by the common end, which asks the
// stage about the own player then: it was not asked before the handler ran.
TEST_F(FieldDispatchTest, AFeatureHandlerThatTurnsARelayModeOnRunsTheCommonEnd) {
  struct ModeSetter final : FieldMessageHandler {
    explicit ModeSetter(std::atomic<int>& counter) : asks(counter) {}
    void OnFieldMessage(const uint8_t*, size_t) override {
      asks_before = asks.load();
      ArenaRelayMode = arena;
      PvpRelayMode = pvp;
    }
    std::atomic<int>& asks;
    uint8_t arena = 0;
    uint8_t pvp = 0;
    int asks_before = -1;
  };
  GetFieldMessageRegistry().Clear();  // the recorder puts its handlers back afterwards
  ModeSetter setter(net_stage_.own_player_asks);
  ASSERT_TRUE(GetFieldMessageRegistry().Register(481, setter));
  net_stage_.own_player = true;
  struct Case {
    uint8_t arena;
    uint8_t pvp;
    int asks_after;
  };
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 1}, Case{2, 1, 1}}) {
    ArenaRelayMode = 0;
    PvpRelayMode = 0;
    net_stage_.own_player_asks = 0;
    setter.arena = c.arena;
    setter.pvp = c.pvp;
    setter.asks_before = -1;
    Dispatch(PlainMessage(481, 40));
    EXPECT_EQ(setter.asks_before, 0) << int{c.arena} << int{c.pvp};
    EXPECT_EQ(net_stage_.own_player_asks.load(), c.asks_after) << int{c.arena} << int{c.pvp};
  }
  ArenaRelayMode = 0;
  PvpRelayMode = 0;
}

// A read's wrappers go to the feature handlers through the link's own cut: each in turn, none
// after a handler closed the link, and an id past the table of cases to the default case even
// with a handler registered for it.
TEST_F(FieldDispatchTest, AReadsFeatureMessagesReachTheirHandlersUntilOneClosesTheLink) {
  struct Closer final : FieldMessageHandler {
    void OnFieldMessage(const uint8_t* message, size_t available) override {
      ++handled;
      sizes.push_back(available);
      if (handled == close_at) GetFieldServer().Close();
    }
    int handled = 0;
    int close_at = 0;
    std::vector<size_t> sizes;
  };
  GetFieldMessageRegistry().Clear();  // the recorder puts its handlers back afterwards
  Closer closer, past;
  ASSERT_TRUE(GetFieldMessageRegistry().Register(481, closer));
  ASSERT_TRUE(GetFieldMessageRegistry().Register(3000, past));
  AccountLevel = 2;
  const std::vector<uint8_t> read =
      Concat({ServerWrapper(PlainMessage(3000, 24)), ServerWrapper(PlainMessage(481, 40)),
              ServerWrapper(PlainMessage(481, 32)), ServerWrapper(PlainMessage(481, 48))});
  struct Case {
    int close_at;
    int handled;
  };
  for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 2}}) {
    if (!GetFieldServer().IsActive()) ConnectTo(server_);
    closer.handled = 0;
    closer.sizes.clear();
    closer.close_at = c.close_at;
    Boxes().clear();
    GetFieldServer().OnBytes(read.data(), static_cast<int32_t>(read.size()));
    EXPECT_EQ(closer.handled, c.handled) << c.close_at;
    const std::vector<size_t> sizes = {40, 32, 48};
    EXPECT_EQ(closer.sizes, std::vector<size_t>(sizes.begin(), sizes.begin() + c.handled))
        << c.close_at;
    EXPECT_EQ(past.handled, 0) << c.close_at;
    // The id past the table took the default case, which names it.
    ASSERT_FALSE(Boxes().empty()) << c.close_at;
    EXPECT_EQ(Boxes()[0].text, u"Unknown Packet. PID = 3000") << c.close_at;
    EXPECT_EQ(GetFieldServer().IsActive(), c.close_at == 0) << c.close_at;
  }
  AccountLevel = 0;
}

// The registry's flat table answers as its list does, through registration, refusal and clearing.
TEST(FieldMessageRegistryTest, FindFollowsRegistrationRefusalAndClearing) {
  struct Probe final : FieldMessageHandler {
    void OnFieldMessage(const uint8_t*, size_t) override {}
  };
  Probe first, second, far, high, edge;
  FieldMessageRegistry registry;
  EXPECT_EQ(registry.Find(481), nullptr);
  ASSERT_TRUE(registry.Register(481, first));
  EXPECT_FALSE(registry.Register(481, second));
  EXPECT_TRUE(registry.Register(17, second));
  EXPECT_TRUE(registry.Register(70000, far));  // beyond a wire id: kept in the list only
  // The flat table's last id, and a wire id above the table: found by the search.
  EXPECT_TRUE(registry.Register(FieldMessageRegistry::kFlatIds - 1, edge));
  EXPECT_TRUE(registry.Register(FieldMessageRegistry::kFlatIds + 904, high));
  EXPECT_EQ(registry.Find(FieldMessageRegistry::kFlatIds - 1), &edge);
  EXPECT_EQ(registry.Find(FieldMessageRegistry::kFlatIds + 904), &high);
  EXPECT_EQ(registry.Find(FieldMessageRegistry::kFlatIds), nullptr);
  EXPECT_EQ(registry.Find(481), &first);
  EXPECT_EQ(registry.Find(17), &second);
  EXPECT_EQ(registry.Find(70000), &far);
  for (uint32_t id : {0u, 18u, 480u, 482u, 65535u, 69999u})
    EXPECT_EQ(registry.Find(id), nullptr) << id;
  EXPECT_EQ(registry.Ids(), (std::vector<uint32_t>{17, 481, FieldMessageRegistry::kFlatIds - 1,
                                                   FieldMessageRegistry::kFlatIds + 904, 70000}));
  EXPECT_EQ(registry.Refused(), (std::vector<uint32_t>{481}));
  registry.Clear();
  for (uint32_t id : {17u, 481u, FieldMessageRegistry::kFlatIds - 1,
                      FieldMessageRegistry::kFlatIds + 904, 70000u})
    EXPECT_EQ(registry.Find(id), nullptr) << id;
  ASSERT_TRUE(registry.Register(481, second));
  EXPECT_EQ(registry.Find(481), &second);
}

TEST_F(FieldDispatchTest, NothingIsDispatchedWhileTheLinkIsDown) {
  GetFieldServer().Close();
  AccountLevel = 2;
  Dispatch(PlainMessage(16, 16));
  Dispatch(Entry(4711));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(MyCharacterId, -1);
}

TEST_F(FieldDispatchTest, PeerPresenceMessagesKeepTheSlots) {
  MyCharacterId = 7;
  map_.theme = 3;
  map_.stage = 4;
  const std::vector<int32_t>& hidden = stage_.hidden;
  const int& closes = window_.closes;
  SetPeerSlot(5, "10.0.0.5", "192.168.0.5", u"Five", u"Five", 0x401F, 3, 4);
  SetPeerSlot(6, "10.0.0.6", "192.168.0.6", u"Six", u"Six", 0x401F, 3, 9);
  ASSERT_EQ(LivePeerCount, 2);

  auto with_index = [](uint16_t type, uint16_t size, uint32_t index) {
    auto m = PlainMessage(type, size);
    PutLe32(m.data() + 12, index);
    return m;
  };
  Dispatch(with_index(19, 36, 5));
  Dispatch(with_index(19, 36, 6));
  EXPECT_EQ(hidden, (std::vector<int32_t>{5}));  // only the one on the own map leaves the scene
  EXPECT_EQ(LivePeerCount, 0);
  Dispatch(with_index(19, 36, 2000));
  Dispatch(with_index(19, 36, 7));
  EXPECT_EQ(closes, 1);

  PeerSlots()[5].ready = 0;
  Dispatch(with_index(32, 16, 5));
  EXPECT_EQ(PeerSlots()[5].ready, 1);

  auto port = with_index(37, 20, 5);
  port[16] = 0x1F;
  port[17] = 0x40;
  Dispatch(port);
  EXPECT_EQ(NetworkToHost16(PeerSlots()[5].address.port_network), 8000);
  EXPECT_EQ(NetworkToHost16(PeerSlots()[5].given_address.port_network), 8000);
  auto far = with_index(37, 20, 0xFFFFFFFF);
  Dispatch(far);  // a negative index changes no slot
  Dispatch(with_index(32, 16, 2000));
}

}  // namespace
}  // namespace vaelmoor::test
