// The sample world's field role against the client's own field link: the entry message, the
// client's sealed reply, the map order and the own appearance; and against a bare socket for
// the keep-alive, bad headers, the relay's datagrams and the record's bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/notice_messages.h"
#include "field_role_fixture.h"
#include "gui/inventory_window_ids.h"
#include "net/char_select_messages.h"
#include "platform/socket_udp.h"
#include "state/own_character.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/skill_window_port.h"
#include "world/char_select_server.h"
#include "world/world_cash_shop.h"
#include "world/world_event_maps.h"
#include "world/world_level_up_event.h"
#include "world/world_shop.h"
#include "world/world_trade.h"

namespace vaelmoor::world {
namespace {

using test::PlainMessage;

// A character made on the character-select server enters the map wearing what its creation
// chose: the role finds it by the entry reply's name.
TEST_F(FieldRoleLinkTest, TheOwnAppearanceWearsTheLookTheCreationChose) {
  auto slots = CharSelectTestServer::EmptySlots(settings_);
  CreateCharacterFields f;
  f.name = "Walker";
  f.gender = 2;
  f.eye_id = 9150944;
  f.hair_id = 9050324;
  f.weapon_id = 8010012;
  f.costume_id = 8130012;
  f.job_code = 1;
  const auto create = BuildCreateRequest(f, 1);
  ASSERT_EQ(CharSelectTestServer::AnswerTo(std::vector<uint8_t>(create.begin(), create.end()),
                                           slots, settings_)[12],
            settings_.create_result);
  FieldRoleServer role({0}, "look-record.txt", 60000, settings_, 0);
  role.SetCharacterSource([&slots](const std::string& name) {
    return CharSelectTestServer::FindCharacter(slots, name);
  });
  Connect(role);
  ASSERT_TRUE(Pump([&] { return !stage_.map_changes.empty(); })) << "no map order";
  SendArrival();
  ASSERT_TRUE(Pump([&] { return !stage_.appearances.empty(); })) << "no appearance";
  const std::vector<uint8_t>& own = stage_.appearances.back();
  EXPECT_EQ(GetLe32(own.data() + 132), settings_.female_body_id);
  EXPECT_EQ(own[64], 2) << "a female's body kind";
  EXPECT_EQ(GetLe32(own.data() + 100), f.costume_id) << "E1";
  EXPECT_EQ(GetLe32(own.data() + 80), f.hair_id) << "E4";
  EXPECT_EQ(GetLe32(own.data() + 96), f.eye_id) << "E6";
  EXPECT_EQ(GetLe32(own.data() + 108), static_cast<uint32_t>(settings_.field_weapon))
      << "the weapon the bag wears";
  role.Stop();
  // The pet's look change that follows applies the whole look again: it wears the same.
  std::ifstream record("look-record.txt");
  std::vector<uint8_t> look;
  for (std::string line; std::getline(record, line);) {
    if (line.find(" out FieldMsg92 ") == std::string::npos) continue;
    const std::string hex = line.substr(line.rfind(' ') + 1);
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
      look.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  ASSERT_EQ(look.size(), 192u) << "no pet look change";
  EXPECT_EQ(GetLe32(look.data() + 68), settings_.female_body_id);
  EXPECT_EQ(GetLe32(look.data() + 36), f.costume_id) << "E1";
  EXPECT_EQ(GetLe32(look.data() + 16), f.hair_id) << "E4";
  EXPECT_EQ(GetLe32(look.data() + 32), f.eye_id) << "E6";
}

TEST_F(FieldRoleLinkTest, EntryReplyMapOrderArrivalAndOwnAppearance) {
  FieldRoleServer role({0}, "field-record.txt", 60000, settings_, 0);
  Connect(role);
  const bool replied = Pump([&] { return role.WaitForType(24, 0); });
  for (const auto& box : Boxes())
    ADD_FAILURE() << "unexpected box " << std::string(box.text.begin(), box.text.end());
  ASSERT_TRUE(replied) << "no entry reply";
  EXPECT_EQ(MyCharacterId, static_cast<int32_t>(settings_.field_character_index));
  EXPECT_EQ(UdpRelayPort, role.relay_port());
  // The reply went out sealed with both key halves; the role opened it.
  const std::vector<ReceivedMessage> record = role.Messages();
  ASSERT_FALSE(record.empty());
  const std::vector<uint8_t>& reply = record[0].payload;
  ASSERT_TRUE(record[0].well_framed);
  ASSERT_EQ(reply.size(), 432u);
  EXPECT_EQ(GetLe16(reply.data() + 2), 24u);
  EXPECT_EQ(GetLe32(reply.data() + 8), settings_.field_start_serial);
  EXPECT_STREQ(reinterpret_cast<const char*>(reply.data() + 268), "Walker");

  // The map order reaches the stage with the sample map and its start point.
  ASSERT_TRUE(Pump([&] { return !stage_.map_changes.empty(); }));
  EXPECT_EQ(stage_.map_changes[0], (std::array<int32_t, 4>{settings_.map_theme, settings_.map_stage,
                                                           settings_.start_x, settings_.start_y}));

  // The arrival is answered with the own character's appearance under the reply's name.
  FieldMsg29 arrival;
  arrival.Init();
  arrival.SetU32(12, settings_.field_character_index);
  arrival.SetU16(16, static_cast<uint16_t>(settings_.map_theme));
  arrival.SetU16(18, static_cast<uint16_t>(settings_.map_stage));
  ASSERT_GT(GetFieldServer().SendPacket(arrival.data(), FieldMsg29::kSize), 0);
  ASSERT_TRUE(Pump([&] { return !stage_.appearances.empty(); })) << "no appearance";
  const std::vector<uint8_t>& own = stage_.appearances.back();
  EXPECT_EQ(GetLe32(own.data() + 12), settings_.field_character_index);
  EXPECT_STREQ(reinterpret_cast<const char*>(own.data() + 16), "Walker");
  EXPECT_EQ(GetLe16(own.data() + 56), static_cast<uint16_t>(settings_.map_theme));
  EXPECT_EQ(GetLe16(own.data() + 60), static_cast<uint16_t>(settings_.start_x));
  EXPECT_EQ(GetLe16(own.data() + 62), static_cast<uint16_t>(settings_.start_y));
  EXPECT_EQ(GetLe32(own.data() + 132), settings_.field_body_look);
  // The own appearance ends the map change: the stage fades in.
  EXPECT_EQ(stage_.pending_clears, 1);
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(ChapterPhase.load(), 3);
  // Then the area list with one other character, which the dispatcher hands to the stage.
  ASSERT_TRUE(Pump([&] { return !stage_.list_entries.empty(); })) << "no other character";
  ASSERT_EQ(stage_.list_entries.size(), 1u);
  const std::vector<uint8_t>& other = stage_.list_entries[0];
  EXPECT_EQ(GetLe32(other.data()), FieldRoleServer::OtherCharacterIndex(settings_));
  EXPECT_NE(GetLe32(other.data()), settings_.field_character_index);
  EXPECT_STREQ(reinterpret_cast<const char*>(other.data() + 4), "Rival");
  EXPECT_EQ(static_cast<int16_t>(GetLe16(other.data() + 32)),
            settings_.start_x + FieldRoleServer::kOtherCharacterDx);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(other.data() + 34)), settings_.start_y);
  EXPECT_EQ(GetLe32(other.data() + 260), settings_.rival_body_look);

  role.Stop();
  // In the order the client sent them: the reply, the map order's option switches (219, then
  // the ten 417 settings 0..9) and its three 228 with 3, 2 and 8, then the arrival.
  std::vector<uint16_t> road;
  for (uint16_t t : role.Types())
    if (t == 24 || t == 219 || t == 417 || t == 228 || t == 29) road.push_back(t);
  std::vector<uint16_t> expected{24, 219};
  expected.insert(expected.end(), 10, 417);
  expected.insert(expected.end(), {228, 228, 228, 29});
  EXPECT_EQ(road, expected);
  std::vector<uint32_t> kinds;
  std::vector<uint16_t> settings;
  for (const ReceivedMessage& m : role.Messages()) {
    if (GetLe16(m.payload.data() + 2) == 228) kinds.push_back(GetLe32(m.payload.data() + 12));
    if (GetLe16(m.payload.data() + 2) == 417) {
      EXPECT_EQ(m.payload.size(), 16u);
      settings.push_back(GetLe16(m.payload.data() + 12));
    }
    if (GetLe16(m.payload.data() + 2) == 219) {
      EXPECT_EQ(m.payload.size(), 20u);
    }
  }
  EXPECT_EQ(kinds, (std::vector<uint32_t>{3, 2, 8}));
  EXPECT_EQ(settings, (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The record file holds the same messages, one line each named by its structure, and the
  // role's answers between them: the entry message first, the map order after the reply.
  std::ifstream in("field-record.txt");
  std::vector<ReceivedMessage> received, sent;
  for (std::string line; std::getline(in, line);) {
    ReceivedMessage m;
    ASSERT_TRUE(LoginTestServer::ParseRecordLine(line, m)) << line;
    ASSERT_GE(m.payload.size(), 4u) << line;
    EXPECT_EQ(m.name, "FieldMsg" + std::to_string(GetLe16(m.payload.data() + 2))) << line;
    (m.sent ? sent : received).push_back(m);
  }
  ASSERT_EQ(received.size(), role.Messages().size());
  for (size_t i = 0; i < received.size(); ++i)
    EXPECT_EQ(received[i].payload, role.Messages()[i].payload) << i;
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "FieldMsg20");
  EXPECT_EQ(sent[1].name, "FieldMsg28");
}

TEST_F(FieldRoleLinkTest, AnotherBuildNumberShowsTheVersionTextAndSendsNoReply) {
  settings_.field_build_number = entry_.build + 1;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Connect(role);
  ASSERT_TRUE(Pump([&] { return !Boxes().empty(); })) << "no version notice";
  EXPECT_EQ(Boxes().back().text, u"Version mismatch (-1000)");
  SleepMs(200);
  EXPECT_FALSE(role.WaitForType(24, 0));
  EXPECT_TRUE(role.Messages().empty());
}

// A bare client socket on the role: reads the entry message first.
// Reads whole messages into `seen` until one of `type` (true) or 3 s passed; bytes read past it
// stay in `pending` for the next call, as a large message may span two reads.
bool ReadMessagesUntil(SocketHandle socket, uint16_t type, std::vector<std::vector<uint8_t>>& seen,
                       std::vector<uint8_t>& pending);

class FieldRoleSocketTest : public ::testing::Test {
 protected:
  bool ReadUntilType(SocketHandle socket, uint16_t type, std::vector<std::vector<uint8_t>>& seen) {
    return ReadMessagesUntil(socket, type, seen, pending_);
  }
  void Open(FieldRoleServer& role) {
    ASSERT_TRUE(role.ok());
    socket_ = TcpCreate();
    ASSERT_TRUE(TcpConnect(socket_, ParseInetAddr("127.0.0.1"), role.ports()[0], 2000));
    std::vector<uint8_t> entry(40);
    int32_t got = 0;
    const uint32_t start = TickCount();
    while (got < 40 && TickCount() - start < 3000) {
      const int32_t n = SocketRecv(socket_, entry.data() + got, 40 - got);
      if (n <= 0) break;
      got += n;
    }
    ASSERT_EQ(got, 40);
    EXPECT_EQ(entry, FieldRoleServer::EntryMessage(settings_, role.relay_port()));
  }
  void TearDown() override { SocketClose(socket_); }
  void Send(const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(SocketSend(socket_, bytes.data(), static_cast<int32_t>(bytes.size())),
              static_cast<int32_t>(bytes.size()));
  }
  static bool WaitFor(const FieldRoleServer& role, size_t count) {
    for (int i = 0; i < 300 && role.Messages().size() < count; ++i) SleepMs(10);
    return role.Messages().size() >= count;
  }

  WorldSettings settings_;
  SocketHandle socket_ = kInvalidSocket;
  std::vector<uint8_t> pending_;
};

TEST(FieldRoleMapMoveTest, OnlyTheShopMapAndTheSampleMapAreGranted) {
  const WorldSettings settings = GetWorldSettings();
  struct Case {
    const char* what;
    int16_t theme, stage, x, y;
    size_t size;
    bool granted;
    int16_t to_theme, to_stage, to_x, to_y;
  };
  const Case cases[] = {
      {"shop map, at its arrival point", kCashShopTheme, kCashShopStage, 5, 6, 28, true,
       kCashShopTheme, kCashShopStage, kCashShopX, kCashShopY},
      {"back to the sample map, where it asks", settings.map_theme, settings.map_stage, 321, 654,
       28, true, settings.map_theme, settings.map_stage, 321, 654},
      {"shop theme, other stage", kCashShopTheme, 1, 0, 0, 28, false, 0, 0, 0, 0},
      {"another map", 12, 3, 0, 0, 28, false, 0, 0, 0, 0},
      {"cut short", kCashShopTheme, kCashShopStage, 0, 0, 20, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> move(28);
    WriteFieldMsgHeader(move.data(), 133, 28, 0);
    PutLe16(move.data() + 12, static_cast<uint16_t>(c.theme));
    PutLe16(move.data() + 14, static_cast<uint16_t>(c.stage));
    PutLe16(move.data() + 16, static_cast<uint16_t>(c.x));
    PutLe16(move.data() + 18, static_cast<uint16_t>(c.y));
    const std::optional<WorldSettings> to =
        FieldRoleServer::MapMoveTarget(settings, move.data(), c.size);
    ASSERT_EQ(to.has_value(), c.granted);
    if (!to) continue;
    EXPECT_EQ(to->map_theme, c.to_theme);
    EXPECT_EQ(to->map_stage, c.to_stage);
    EXPECT_EQ(to->start_x, c.to_x);
    EXPECT_EQ(to->start_y, c.to_y);
  }
  // The answer carries the result and the target as the client's map change reply reads it.
  const std::vector<uint8_t> reply = FieldRoleServer::MapChangeReply(1, 77, 2, 780, 370);
  ASSERT_EQ(reply.size(), 24u);
  EXPECT_EQ(GetLe16(reply.data() + 2), 134u);
  EXPECT_EQ(GetLe32(reply.data() + 12), 1u);
  EXPECT_EQ(GetLe16(reply.data() + 16), 77u);
  EXPECT_EQ(GetLe16(reply.data() + 18), 2u);
  EXPECT_EQ(GetLe16(reply.data() + 20), 780u);
  EXPECT_EQ(GetLe16(reply.data() + 22), 370u);
  // The catalogue row sits where the shop's first list begins.
  const std::vector<uint8_t> catalogue = CashShopCatalogueMessage();
  ASSERT_EQ(catalogue.size(), 38412u);
  EXPECT_EQ(GetLe16(catalogue.data() + 2), 284u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(catalogue.data() + 12)), kCashShopItem);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(catalogue.data() + 20)), kCashShopItemPrice);
  EXPECT_EQ(GetLe32(catalogue.data() + 44), 0u) << "the second row stays empty";
}

TEST_F(FieldRoleSocketTest, TheKeepAliveIsRecordedAndTheLinkStaysOpen) {
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  std::vector<uint8_t> keep_alive(16);
  WriteFieldMsgHeader(keep_alive.data(), 0x0720, 16, settings_.field_start_serial);
  PutLe32(keep_alive.data() + 12, 2);  // the account level
  Send(keep_alive);
  ASSERT_TRUE(WaitFor(role, 1));
  EXPECT_TRUE(role.Messages()[0].well_framed);
  EXPECT_EQ(role.Messages()[0].payload, keep_alive);
  SleepMs(100);
  EXPECT_EQ(role.OpenLinks(), 1) << "no reply is due, and the link stays";
  EXPECT_EQ(SocketPendingBytes(socket_), 0);
  // Still served: a message split over two sends is put together.
  const auto later = PlainMessage(0x0720, 16, 9);
  Send({later.begin(), later.begin() + 5});
  SleepMs(50);
  Send({later.begin() + 5, later.end()});
  ASSERT_TRUE(WaitFor(role, 2));
  EXPECT_EQ(role.Messages()[1].payload, later);
}

TEST_F(FieldRoleSocketTest, ABadHeaderIsRecordedAsBadAndEndsTheLink) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> wrong_check = PlainMessage(0x0720, 16);
  wrong_check[6] ^= 1;
  std::vector<uint8_t> too_short(12);
  WriteFieldMsgHeader(too_short.data(), 5, 8, 0);
  std::vector<uint8_t> oversized(12);
  WriteFieldMsgHeader(oversized.data(), 5, 60000, 0);
  std::vector<uint8_t> type_zero(12);
  WriteFieldMsgHeader(type_zero.data(), 0, 12, 0);
  std::vector<uint8_t> wrapper_without_body(12);
  PutLe16(wrapper_without_body.data(), 20);
  PutLe16(wrapper_without_body.data() + 2, 129);
  PutLe16(wrapper_without_body.data() + 4, 0);
  PutLe16(wrapper_without_body.data() + 6, FieldMsgCheck(20, 129, 0));
  const Case cases[] = {{"wrong check word", wrong_check},
                        {"size below the header", too_short},
                        {"size above the limit", oversized},
                        {"type 0", type_zero},
                        {"wrapper without a sealed body", wrapper_without_body}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRoleServer role({0}, "", 60000, settings_, 0);
    Open(role);
    Send(c.bytes);
    ASSERT_TRUE(WaitFor(role, 1));
    EXPECT_FALSE(role.Messages()[0].well_framed);
    for (int i = 0; i < 100 && role.OpenLinks() != 0; ++i) SleepMs(10);
    EXPECT_EQ(role.OpenLinks(), 0);
    SocketClose(socket_);
    socket_ = kInvalidSocket;
  }
}

TEST_F(FieldRoleSocketTest, AWrapperThatDoesNotOpenIsRecordedAsBadAndTheLinkGoesOn) {
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  // A sealed body of the right length under the wrong key.
  const auto inner = PlainMessage(219, 20, settings_.field_start_serial);
  std::vector<uint8_t> packed(inner.size() + 64);
  const unsigned n = lzf_compress(inner.data(), static_cast<unsigned>(inner.size()), packed.data(),
                                  static_cast<unsigned>(packed.size()));
  ASSERT_GT(n, 0u);
  std::vector<uint8_t> sealed(n + 4);
  std::memcpy(sealed.data(), packed.data(), n);
  PacketCipher wrong;
  wrong.SetKeyA(1, 2);
  std::vector<uint8_t> wire(12 + n + 4);
  wrong.Seal(static_cast<int32_t>(n + 4), sealed.data(), wire.data() + 12);
  const auto body = static_cast<uint16_t>(n + 4);
  PutLe16(wire.data(), 20);
  PutLe16(wire.data() + 2, 129);
  PutLe16(wire.data() + 4, body);
  PutLe16(wire.data() + 6, FieldMsgCheck(20, 129, body));
  Send(wire);
  // The same message under the link's own cipher opens.
  const PacketCipher right = FieldRoleServer::LinkCipher(settings_);
  std::memcpy(sealed.data(), packed.data(), n);
  right.Seal(static_cast<int32_t>(n + 4), sealed.data(), wire.data() + 12);
  Send(wire);
  ASSERT_TRUE(WaitFor(role, 2));
  EXPECT_FALSE(role.Messages()[0].well_framed);
  EXPECT_TRUE(role.Messages()[1].well_framed);
  EXPECT_EQ(role.Messages()[1].payload, inner);
  EXPECT_EQ(role.OpenLinks(), 1);
}

// Reads whole messages off the socket until one of `type` has come (at most 3 s); the messages
// before it are kept in `seen`.
bool ReadMessagesUntil(SocketHandle socket, uint16_t type, std::vector<std::vector<uint8_t>>& seen,
                       std::vector<uint8_t>& pending) {
  const uint32_t start = TickCount();
  while (TickCount() - start < 3000) {
    while (pending.size() >= 12 && pending.size() >= GetLe16(pending.data() + 4)) {
      const size_t size = GetLe16(pending.data() + 4);
      if (size < 12) return false;
      seen.emplace_back(pending.begin(), pending.begin() + static_cast<long>(size));
      pending.erase(pending.begin(), pending.begin() + static_cast<long>(size));
      if (GetLe16(seen.back().data() + 2) == type) return true;
    }
    if (SocketPendingBytes(socket) <= 0) {
      SleepMs(5);
      continue;
    }
    uint8_t buffer[4096];
    const int32_t n = SocketRecv(socket, buffer, static_cast<int32_t>(sizeof(buffer)));
    if (n <= 0) return false;
    pending.insert(pending.end(), buffer, buffer + n);
  }
  return false;
}

TEST_F(FieldRoleSocketTest, TheMonsterIsPlacedAttacksAndDiesOfTheHitReportsNamingIt) {
  settings_.field_monster_attack_ms = 100;
  settings_.field_monster_damage = settings_.field_monster_hp / 2 + 1;       // two hits kill it
  settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + 64);  // within its reach
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  std::vector<std::vector<uint8_t>> seen;
  // Nothing attacks before the character has arrived.
  SleepMs(250);
  EXPECT_EQ(SocketPendingBytes(socket_), 0);
  Send(PlainMessage(29, 24));
  ASSERT_TRUE(ReadUntilType(socket_, 66, seen));
  const std::vector<uint8_t>& list = seen.back();
  ASSERT_EQ(list.size(), 2568u);
  EXPECT_EQ(GetLe32(list.data() + 12), 1u);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(list.data() + 316)), settings_.field_monster_id);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(list.data() + 416)), settings_.field_monster_x);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(list.data() + 516)), kFieldFloorRow * 32);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(list.data() + 1516)), kFieldMonsterKind);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(list.data() + 2016)), settings_.field_monster_hp);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(list.data() + 2216)), settings_.field_monster_hp);

  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 56, seen));
  const std::vector<uint8_t>& attack = seen.back();
  ASSERT_EQ(attack.size(), 96u);
  EXPECT_EQ(attack[12], FieldRoleServer::kMonsterAttack);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(attack.data() + 16)), settings_.field_monster_id);
  EXPECT_EQ(GetLe32(attack.data() + 48), settings_.field_character_index);

  // The guide's quest is offered at arrival (state 0); the kill counts for it only once its
  // offer is accepted (122), which the role answers with the quest under way.
  std::vector<uint8_t> quest_list;
  for (const auto& m : seen)
    if (GetLe16(m.data() + 2) == 121) quest_list = m;
  if (quest_list.empty()) {
    std::vector<std::vector<uint8_t>> more;
    ASSERT_TRUE(ReadUntilType(socket_, 121, more));
    quest_list = more.back();
  }
  ASSERT_EQ(quest_list.size(), 2252u);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(quest_list.data() + 24)), kFieldNpcQuestId);
  EXPECT_EQ(quest_list[26], 0) << "offered";
  EXPECT_EQ(quest_list[252 + kFieldNpcQuestId - 1], '0');
  std::vector<uint8_t> accept = PlainMessage(122, 16);
  PutLe16(accept.data() + 12, static_cast<uint16_t>(kFieldNpcQuestId));
  Send(accept);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 128, seen));
  ASSERT_EQ(seen.back().size(), 28u);
  EXPECT_EQ(GetLe32(seen.back().data() + 12), 0u) << "no kill yet";
  EXPECT_EQ(static_cast<int16_t>(GetLe16(seen.back().data() + 24)), kFieldNpcQuestId);
  EXPECT_EQ(seen.back()[26], 1) << "under way";

  // A report naming another monster is recorded and left unanswered, and so is a report of the
  // monster's touch (the message's default -1 where a hit carries its cast's serial), which the
  // role lets pass; each hit naming the monster takes its damage: a hit while HP is left, then
  // the death, which carries the killing blow's damage.
  std::vector<uint8_t> report = PlainMessage(0x0045, 52);
  PutLe16(report.data() + 14, static_cast<uint16_t>(settings_.field_monster_id + 1));
  Send(report);
  PutLe16(report.data() + 14, static_cast<uint16_t>(settings_.field_monster_id));
  std::vector<uint8_t> touch = report;
  PutLe32(touch.data() + 36, 0xFFFFFFFFu);
  Send(touch);
  Send(report);
  Send(report);
  std::vector<std::vector<uint8_t>> answers;
  std::vector<uint8_t> progress;
  while (answers.size() < 2) {
    seen.clear();
    ASSERT_TRUE(ReadUntilType(socket_, 56, seen));
    // Attacks may come between; the hit and the death are what the reports bring.
    if (seen.back()[12] != FieldRoleServer::kMonsterAttack) answers.push_back(seen.back());
    for (const auto& m : seen)
      if (GetLe16(m.data() + 2) == 128) progress = m;
  }
  // The death's kill counts for the guide's quest first.
  ASSERT_EQ(progress.size(), 28u);
  EXPECT_EQ(GetLe32(progress.data() + 12), static_cast<uint32_t>(settings_.field_quest_kill_count));
  EXPECT_EQ(static_cast<int16_t>(GetLe16(progress.data() + 24)), kFieldNpcQuestId);
  EXPECT_EQ(progress[26], 1) << "still under way";
  const int32_t half = settings_.field_monster_damage;
  EXPECT_EQ(answers[0][12], FieldRoleServer::kMonsterHit);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answers[0].data() + 52)), half);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answers[0].data() + 64)),
            settings_.field_monster_hp - half);
  EXPECT_EQ(answers[1][12], FieldRoleServer::kMonsterDeath);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answers[1].data() + 16)), settings_.field_monster_id);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answers[1].data() + 52)),
            settings_.field_monster_hp - half);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answers[1].data() + 64)), 0);
  // A dead monster neither attacks nor answers.
  SleepMs(300);
  seen.clear();
  Send(report);
  EXPECT_FALSE(ReadUntilType(socket_, 56, seen));
  ASSERT_TRUE(WaitFor(role, 7));
  EXPECT_EQ(role.Types(), (std::vector<uint16_t>{29, 122, 0x0045, 0x0045, 0x0045, 0x0045, 0x0045}));

  // With its beetle killed the quest is finished at the guide (124): done, its reward money on
  // the character's 5000 and its reward item in pocket 1. A second finish is not answered.
  std::vector<uint8_t> finish = PlainMessage(124, 24);
  PutLe16(finish.data() + 12, static_cast<uint16_t>(kFieldNpcQuestId));
  Send(finish);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 102, seen));
  std::vector<uint16_t> types;
  for (const auto& m : seen) types.push_back(GetLe16(m.data() + 2));
  EXPECT_EQ(types, (std::vector<uint16_t>{128, 107, 102}));
  EXPECT_EQ(seen[0][26], 2) << "done";
  EXPECT_EQ(GetLe32(seen[1].data() + 12), 5000u + kFieldQuestRewardMoney);
  bool rewarded = false;
  for (size_t cell = 0; cell < 72; ++cell)
    rewarded = rewarded || static_cast<int32_t>(GetLe32(seen[2].data() + 12 + cell * 4)) ==
                               kFieldQuestRewardItem;
  EXPECT_TRUE(rewarded) << "the reward item is not in pocket 1";
  Send(finish);
  seen.clear();
  EXPECT_FALSE(ReadUntilType(socket_, 128, seen));
}

// The return chat line brings message 790 back instead of its echo; any other line is echoed
// and answered with an announcement.
TEST_F(FieldRoleSocketTest, TheReturnChatLineSendsTheClientBackToCharacterSelection) {
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  auto chat = [](const std::string& text) {
    std::vector<uint8_t> line = PlainMessage(23, 240);
    std::fill(line.begin() + 40, line.end(), 0);
    std::memcpy(line.data() + 40, text.data(), text.size());
    return line;
  };
  std::vector<std::vector<uint8_t>> seen;
  Send(chat("hello"));
  ASSERT_TRUE(ReadUntilType(socket_, 23, seen));
  // The echo is followed by the announcement, which the client puts on its server lines.
  ASSERT_TRUE(ReadUntilType(socket_, 17, seen));
  ASSERT_EQ(seen.back().size(), 76u);
  TopNoticeLines = CNoticeLines{};
  const uint32_t code_page = ClientCodePage;
  ClientCodePage = 949;
  OnAnnouncement(seen.back().data(), seen.back().size());
  ClientCodePage = code_page;
  ASSERT_EQ(TopNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(TopNoticeLines.texts[0]),
            std::u16string(settings_.field_chat_announcement.begin(),
                           settings_.field_chat_announcement.end()));
  seen.clear();
  Send(chat(settings_.field_return_chat));
  ASSERT_TRUE(ReadUntilType(socket_, 790, seen));
  ASSERT_EQ(seen.back().size(), 12u);
  EXPECT_EQ(GetLe16(seen.back().data() + 4), 12u);
  for (const auto& m : seen) EXPECT_NE(GetLe16(m.data() + 2), 23u) << "no echo of it";
}

// The trade line: the other character asks for a trade (146); the client's yes (147 with 1)
// opens the trade with it (147 back) and its offer, the world's pet, fills the window (154).
TEST_F(FieldRoleSocketTest, TheTradeLineAsksInTheOthersNameAndTheYesOpensWithItsPet) {
  settings_.field_monster_attack_ms = 60000;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  std::vector<uint8_t> line = PlainMessage(23, 240);
  std::fill(line.begin() + 40, line.end(), 0);
  std::memcpy(line.data() + 40, settings_.field_trade_chat.data(),
              settings_.field_trade_chat.size());
  Send(line);
  std::vector<std::vector<uint8_t>> seen;
  ASSERT_TRUE(ReadUntilType(socket_, 146, seen));
  ASSERT_EQ(seen.back().size(), 16u);
  const uint32_t other = FieldRoleServer::OtherCharacterIndex(settings_);
  EXPECT_EQ(GetLe32(seen.back().data() + 12), other);
  for (const auto& m : seen) EXPECT_NE(GetLe16(m.data() + 2), 23u) << "no echo of it";
  std::vector<uint8_t> yes = PlainMessage(147, 20);
  PutLe32(yes.data() + 12, 1);
  PutLe32(yes.data() + 16, 0xFFFFFFFFu);
  Send(yes);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 154, seen));
  ASSERT_GE(seen.size(), 2u);
  const std::vector<uint8_t>& open = seen[seen.size() - 2];
  ASSERT_EQ(GetLe16(open.data() + 2), 147u);
  EXPECT_EQ(GetLe32(open.data() + 12), 1u);
  EXPECT_EQ(GetLe32(open.data() + 16), other);
  const std::vector<uint8_t>& offer = seen.back();
  ASSERT_EQ(offer.size(), 2812u);
  EXPECT_EQ(GetLe32(offer.data() + 12), settings_.field_character_index);
  EXPECT_EQ(GetLe32(offer.data() + 16), other);
  EXPECT_EQ(GetLe32(offer.data() + 28), 0u) << "the own side is empty";
  EXPECT_EQ(static_cast<int32_t>(GetLe32(offer.data() + 1420)), settings_.field_pet_id);
  EXPECT_EQ(offer[1420 + 32], kTradePetLevel);
}

// The quiz line moves the character to the OX quiz's map, whose arrival brings the own
// appearance, then announces the quiz and puts its host on the stage.
TEST_F(FieldRoleSocketTest, TheQuizLineMovesToTheQuizMapWhereTheQuizIsAnnounced) {
  settings_.field_monster_attack_ms = 60000;
  settings_.field_buff_time = 100000;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  Send(PlainMessage(29, 24));
  std::vector<std::vector<uint8_t>> seen;
  ASSERT_TRUE(ReadUntilType(socket_, 87, seen));
  std::vector<uint8_t> line = PlainMessage(23, 240);
  std::fill(line.begin() + 40, line.end(), 0);
  std::memcpy(line.data() + 40, settings_.field_ox_quiz_chat.data(),
              settings_.field_ox_quiz_chat.size());
  Send(line);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 134, seen));
  EXPECT_EQ(GetLe32(seen.back().data() + 12), 1u);
  EXPECT_EQ(GetLe16(seen.back().data() + 16), static_cast<uint16_t>(kOxQuizTheme));
  EXPECT_EQ(GetLe16(seen.back().data() + 18), static_cast<uint16_t>(kOxQuizStage));
  Send(PlainMessage(29, 24));
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 30, seen));
  for (int state = 0; state < 2; ++state) ASSERT_TRUE(ReadUntilType(socket_, 0x01ED, seen));
  std::vector<uint8_t> states;
  for (const auto& m : seen)
    if (GetLe16(m.data() + 2) == 0x01ED) states.push_back(m[12]);
  EXPECT_EQ(states, (std::vector<uint8_t>{kOxQuizAnnounced, kOxQuizHostOnStage}));
}

// The dead monster leaves its loot, owned by the own character; the own character's pick-up
// request for it gets its pick-up, once, and a request for anything else gets nothing.
// The repair window's OK (479) changes nothing in the window: the role answers it with an
// announcement, so that the player sees the repair done.
TEST_F(FieldRoleSocketTest, ARepairIsAnsweredWithItsAnnouncement) {
  settings_.field_monster_attack_ms = 60000;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  std::vector<std::vector<uint8_t>> seen;
  Send(PlainMessage(29, 24));
  ASSERT_TRUE(ReadUntilType(socket_, 66, seen));
  seen.clear();
  Send(PlainMessage(479, 16));
  ASSERT_TRUE(ReadUntilType(socket_, 17, seen));
  const std::vector<uint8_t>& notice = seen.back();
  ASSERT_EQ(notice.size(), 76u);
  EXPECT_EQ(notice[12], 1) << "a plain text";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(notice.data() + 13)),
            settings_.field_repair_announcement);
}

TEST_F(FieldRoleSocketTest, TheDeadMonsterLeavesItsLootAndAnswersItsPickUpOnce) {
  settings_.field_monster_attack_ms = 60000;
  settings_.field_monster_damage = settings_.field_monster_hp;  // one hit kills it
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  std::vector<std::vector<uint8_t>> seen;
  Send(PlainMessage(29, 24));
  ASSERT_TRUE(ReadUntilType(socket_, 66, seen));
  std::vector<uint8_t> request = PlainMessage(76, 24);
  PutLe32(request.data() + 12, static_cast<uint32_t>(settings_.field_drop_serial));
  PutLe32(request.data() + 16, static_cast<uint32_t>(settings_.field_drop_item));
  Send(request);  // nothing lies there yet
  std::vector<uint8_t> report = PlainMessage(0x0045, 52);
  PutLe16(report.data() + 14, static_cast<uint16_t>(settings_.field_monster_id));
  Send(report);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 74, seen));
  EXPECT_EQ(seen[seen.size() - 2][12], FieldRoleServer::kMonsterDeath);  // the death comes first
  const std::vector<uint8_t>& loot = seen.back();
  ASSERT_EQ(loot.size(), 144u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(loot.data() + 12)), settings_.field_drop_serial);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(loot.data() + 40)), settings_.field_drop_item);
  for (int i = 1; i < 7; ++i) EXPECT_EQ(GetLe32(loot.data() + 40 + 4 * i), 0u) << i;
  EXPECT_EQ(static_cast<int16_t>(GetLe16(loot.data() + 68)), settings_.field_monster_x);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(loot.data() + 82)), FieldRoleServer::MonsterY());
  EXPECT_EQ(GetLe32(loot.data() + 96), settings_.field_character_index);

  std::vector<uint8_t> wrong = request;
  PutLe32(wrong.data() + 16, static_cast<uint32_t>(settings_.field_drop_item + 1));
  Send(wrong);
  Send(request);
  Send(request);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 77, seen));
  const std::vector<uint8_t>& pickup = seen.back();
  ASSERT_EQ(pickup.size(), 40u);
  EXPECT_EQ(GetLe32(pickup.data() + 12), settings_.field_character_index);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(pickup.data() + 16)), settings_.field_drop_serial);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(pickup.data() + 20)), settings_.field_drop_item);
  EXPECT_EQ(pickup[24], 0);  // the character itself, not its pet
  EXPECT_EQ(static_cast<int8_t>(pickup[28]), settings_.field_drop_slot);
  seen.clear();
  EXPECT_FALSE(ReadUntilType(socket_, 77, seen));
}

// The pick-up brings the level-up and the other character's party invitation; accepting it
// is answered with the member list of both, once.
TEST_F(FieldRoleSocketTest, ThePickUpBringsTheLevelUpAndAPartyInvitationWhoseAcceptanceListsBoth) {
  settings_.field_monster_attack_ms = 60000;
  settings_.field_monster_damage = settings_.field_monster_hp;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  std::vector<std::vector<uint8_t>> seen;
  Send(PlainMessage(29, 24));
  ASSERT_TRUE(ReadUntilType(socket_, 66, seen));
  std::vector<uint8_t> accept = PlainMessage(156, 16);
  PutLe32(accept.data() + 12, 1);
  Send(accept);  // nobody has invited us yet
  std::vector<uint8_t> report = PlainMessage(0x0045, 52);
  PutLe16(report.data() + 14, static_cast<uint16_t>(settings_.field_monster_id));
  Send(report);
  ASSERT_TRUE(ReadUntilType(socket_, 74, seen));
  std::vector<uint8_t> request = PlainMessage(76, 24);
  PutLe32(request.data() + 12, static_cast<uint32_t>(settings_.field_drop_serial));
  PutLe32(request.data() + 16, static_cast<uint32_t>(settings_.field_drop_item));
  Send(request);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 155, seen));
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(GetLe16(seen[seen.size() - 4].data() + 2), 77);
  // The experience names the new level before the level-up shows it.
  const std::vector<uint8_t>& experience = seen[seen.size() - 3];
  ASSERT_EQ(experience.size(), 40u);
  EXPECT_EQ(GetLe16(experience.data() + 2), 91);
  EXPECT_EQ(experience[12], settings_.field_level_up_level);
  EXPECT_EQ(GetLe32(experience.data() + 16),
            static_cast<uint32_t>(settings_.field_level_up_experience));
  const std::vector<uint8_t>& level_up = seen[seen.size() - 2];
  ASSERT_EQ(level_up.size(), 20u);
  EXPECT_EQ(GetLe16(level_up.data() + 2), 93);
  EXPECT_EQ(GetLe32(level_up.data() + 12), settings_.field_character_index);
  EXPECT_EQ(level_up[16], settings_.field_level_up_level);
  const std::vector<uint8_t>& invite = seen.back();
  ASSERT_EQ(invite.size(), 36u);
  EXPECT_EQ(GetLe32(invite.data() + 12), FieldRoleServer::OtherCharacterIndex(settings_));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(invite.data() + 16)),
            FieldRoleServer::kOtherCharacterName);

  std::vector<uint8_t> refuse = PlainMessage(156, 16);
  Send(refuse);  // 0 is no acceptance
  Send(accept);
  Send(accept);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 157, seen));
  const std::vector<uint8_t>& list = seen.back();
  ASSERT_EQ(list.size(), 500u);
  EXPECT_EQ(GetLe32(list.data() + 12), settings_.field_character_index);
  EXPECT_EQ(GetLe16(list.data() + 16), settings_.field_level_up_level);
  EXPECT_EQ(GetLe32(list.data() + 92), FieldRoleServer::OtherCharacterIndex(settings_));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(list.data() + 98)),
            FieldRoleServer::kOtherCharacterName);
  for (size_t slot = 2; slot < 6; ++slot)
    EXPECT_EQ(static_cast<int32_t>(GetLe32(list.data() + 12 + 80 * slot)), -1) << slot;
  seen.clear();
  EXPECT_FALSE(ReadUntilType(socket_, 157, seen)) << "one acceptance, one list";
  // The level-up filled HP: a potion used now heals from the full figure, not the entry's.
  std::vector<uint8_t> use = PlainMessage(111, 16);
  use[12] = 3;
  use[13] = 0;
  Send(use);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 81, seen));
  EXPECT_EQ(static_cast<int32_t>(GetLe32(seen.back().data() + 12)), settings_.field_max_hp);
}

// After the arrival the role grants the timed buff of the settings and ends it once its time
// (40 updates a second) has passed.
TEST_F(FieldRoleSocketTest, TheTimedBuffIsGrantedOnArrivalAndEndedOnceItsTimeHasPassed) {
  settings_.field_buff_time = 8;  // 200 ms
  settings_.field_monster_attack_ms = 60000;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  // Timed from before the arrival is sent: a grant read late would shorten the time seen.
  const uint32_t granted = TickCount();
  Send(PlainMessage(29, 24));
  std::vector<std::vector<uint8_t>> seen;
  ASSERT_TRUE(ReadUntilType(socket_, 87, seen));
  const std::vector<uint8_t>& buff = seen.back();
  ASSERT_EQ(buff.size(), 28u);
  EXPECT_EQ(GetLe16(buff.data() + 12), settings_.field_buff_bonus);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(buff.data() + 16)), 8);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(buff.data() + 20)), settings_.field_buff_item);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 87, seen));
  EXPECT_GE(TickCount() - granted, 150u) << "not before its time";
  const std::vector<uint8_t>& end = seen.back();
  EXPECT_EQ(GetLe16(end.data() + 12), 0);
  EXPECT_EQ(GetLe32(end.data() + 16), 0u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(end.data() + 20)), settings_.field_buff_item);
  seen.clear();
  EXPECT_FALSE(ReadUntilType(socket_, 87, seen)) << "ended once";
}

// The character enters with the store's money, and a purchase at the guide's store (965) is
// answered on the link with the money left (107) and the pocket it went into (104).
TEST_F(FieldRoleSocketTest, TheMoneyComesWithTheItemsAndAPurchaseIsAnsweredOnTheLink) {
  settings_.field_monster_attack_ms = 60000;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  Send(PlainMessage(29, 24));
  std::vector<std::vector<uint8_t>> seen;
  // The timed buff is the arrival's last message.
  ASSERT_TRUE(ReadUntilType(socket_, 87, seen));
  const auto items = std::find_if(seen.begin(), seen.end(),
                                  [](const auto& m) { return GetLe16(m.data() + 2) == 100; });
  ASSERT_NE(items, seen.end());
  EXPECT_EQ(GetLe32(items->data() + 17764), static_cast<uint32_t>(kFieldMoney));
  const WorldStoreGoods draught = kFieldStoreGoods[1];
  std::vector<uint8_t> buy = PlainMessage(965, 24);
  PutLe32(buy.data() + 12, static_cast<uint32_t>(kFieldStoreListId));
  PutLe32(buy.data() + 16, static_cast<uint32_t>(draught.row));
  PutLe32(buy.data() + 20, 3);
  Send(buy);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 104, seen));
  ASSERT_GE(seen.size(), 2u);
  const std::vector<uint8_t>& money = seen[seen.size() - 2];
  EXPECT_EQ(GetLe16(money.data() + 2), 107);
  EXPECT_EQ(GetLe32(money.data() + 12), static_cast<uint32_t>(kFieldMoney - 3 * draught.price));
  // The draughts go beside the potions of the first cell.
  EXPECT_EQ(static_cast<int32_t>(GetLe32(seen.back().data() + 12)), settings_.field_potion);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(seen.back().data() + 16)), draught.item);
  EXPECT_EQ(GetLe16(seen.back().data() + 302), 3);
  ASSERT_TRUE(WaitFor(role, 2));
  EXPECT_EQ(role.Types(), (std::vector<uint16_t>{29, 965}));
}

// The buy-back road on the link: the staff sold (35), the list asked for (755 with -1) brings it
// at what the store paid (756), its buy-back (755 with its entry) the pocket, the money and the
// empty list; the storage's money put in (174) and taken out (175) is answered with the stored
// money (171) and the bag's (107).
TEST_F(FieldRoleSocketTest, TheBuybackAndTheStoragesMoneyAreAnsweredOnTheLink) {
  settings_.field_monster_attack_ms = 60000;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  Send(PlainMessage(29, 24));
  std::vector<std::vector<uint8_t>> seen;
  ASSERT_TRUE(ReadUntilType(socket_, 87, seen));
  const WorldSaleGoods staff = kFieldStoreBuys[0];
  const int64_t paid = staff.price / kFieldSalePriceDivisor;
  std::vector<uint8_t> sale = PlainMessage(35, 20);
  PutLe32(sale.data() + 12, static_cast<uint32_t>(staff.item));
  sale[16] = 1;
  sale[17] = 1;
  PutLe16(sale.data() + 18, 1);
  Send(sale);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 107, seen));
  std::vector<uint8_t> ask = PlainMessage(755, 20);
  PutLe32(ask.data() + 12, 0xFFFFFFFFu);
  Send(ask);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 756, seen));
  ASSERT_EQ(seen.back().size(), 1128u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(seen.back().data() + 12)), staff.item);
  EXPECT_EQ(GetLe32(seen.back().data() + 696), static_cast<uint32_t>(paid));
  std::vector<uint8_t> back = PlainMessage(755, 20);
  PutLe32(back.data() + 12, 0);
  PutLe32(back.data() + 16, static_cast<uint32_t>(staff.item));
  Send(back);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 756, seen));
  ASSERT_GE(seen.size(), 3u);
  const auto& pocket = seen[seen.size() - 3];
  EXPECT_EQ(GetLe16(pocket.data() + 2), 102);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(pocket.data() + 16)), staff.item);
  EXPECT_EQ(GetLe16(seen[seen.size() - 2].data() + 2), 107);
  EXPECT_EQ(GetLe32(seen[seen.size() - 2].data() + 12), static_cast<uint32_t>(kFieldMoney));
  EXPECT_EQ(GetLe32(seen.back().data() + 12), 0u) << "the list is empty again";

  for (const auto& [type, amount, stored, purse] :
       {std::tuple<uint16_t, uint32_t, uint32_t, uint32_t>{174, 1200, 1200, kFieldMoney - 1200},
        {175, 200, 1000, kFieldMoney - 1000}}) {
    std::vector<uint8_t> move = PlainMessage(type, 20);
    PutLe32(move.data() + 12, amount);
    PutLe32(move.data() + 16, 0);
    Send(move);
    seen.clear();
    ASSERT_TRUE(ReadUntilType(socket_, 107, seen)) << type;
    ASSERT_GE(seen.size(), 2u);
    const auto& kept = seen[seen.size() - 2];
    EXPECT_EQ(GetLe16(kept.data() + 2), 171) << type;
    EXPECT_EQ(GetLe32(kept.data() + 12), stored) << type;
    EXPECT_EQ(GetLe32(seen.back().data() + 12), purse) << type;
  }
  ASSERT_TRUE(WaitFor(role, 6));
  EXPECT_EQ(role.Types(), (std::vector<uint16_t>{29, 35, 755, 755, 174, 175}));
}

// A map move to the shop map is granted and the next arrival brings the catalogue before the own
// appearance on the shop map; the shop's opening gets its balances and storage, a purchase its
// result; a move elsewhere is refused.
TEST_F(FieldRoleSocketTest, TheShopMapsMoveArrivalOpeningAndPurchaseAreAnswered) {
  // Neither the monster's attacks nor the buff's end come between the answers.
  settings_.field_monster_attack_ms = 60000;
  settings_.field_buff_time = 100000;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  Send(PlainMessage(29, 24));
  std::vector<std::vector<uint8_t>> seen;
  ASSERT_TRUE(ReadUntilType(socket_, 87, seen));
  std::vector<uint8_t> elsewhere = PlainMessage(133, 28);
  PutLe16(elsewhere.data() + 12, 12);
  PutLe16(elsewhere.data() + 14, 3);
  Send(elsewhere);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 134, seen));
  EXPECT_EQ(GetLe32(seen.back().data() + 12), 0u) << "another map is refused";
  std::vector<uint8_t> move = PlainMessage(133, 28);
  PutLe16(move.data() + 12, static_cast<uint16_t>(kCashShopTheme));
  PutLe16(move.data() + 14, static_cast<uint16_t>(kCashShopStage));
  Send(move);
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 134, seen));
  EXPECT_EQ(GetLe32(seen.back().data() + 12), 1u);
  EXPECT_EQ(GetLe16(seen.back().data() + 16), static_cast<uint16_t>(kCashShopTheme));
  Send(PlainMessage(29, 24));
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 30, seen));
  ASSERT_EQ(seen.size(), 2u) << "only the catalogue and the appearance";
  EXPECT_EQ(GetLe16(seen[0].data() + 2), 284u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(seen[0].data() + 12)), kCashShopItem);
  EXPECT_EQ(GetLe16(seen[1].data() + 56), static_cast<uint16_t>(kCashShopTheme));
  EXPECT_EQ(GetLe16(seen[1].data() + 58), static_cast<uint16_t>(kCashShopStage));
  EXPECT_EQ(GetLe16(seen[1].data() + 60), static_cast<uint16_t>(kCashShopX));
  EXPECT_EQ(GetLe16(seen[1].data() + 62), static_cast<uint16_t>(kCashShopY));
  Send(PlainMessage(587, 12));
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 230, seen));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(GetLe16(seen[0].data() + 2), 243u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(seen[0].data() + 12)), kCashShopCash);
  ASSERT_EQ(seen[1].size(), 5056u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(seen[1].data() + 12)), kCashShopItem);
  EXPECT_EQ(GetLe16(seen[1].data() + 1532), 1u);
  // Each purchase takes the item's price off the cash, which the balances after the result
  // carry, until the cash no longer pays for it.
  int32_t cash = kCashShopCash;
  for (int32_t bought = 0; bought <= kCashShopCash / kCashShopItemPrice; ++bought) {
    Send(PlainMessage(231, 24));
    seen.clear();
    ASSERT_TRUE(ReadUntilType(socket_, 243, seen));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(GetLe16(seen[0].data() + 2), 232u);
    EXPECT_EQ(GetLe32(seen[0].data() + 12), 1u);
    if (cash >= kCashShopItemPrice) cash -= kCashShopItemPrice;
    EXPECT_EQ(static_cast<int32_t>(GetLe32(seen[1].data() + 12)), cash) << "purchase " << bought;
  }
  EXPECT_EQ(cash, 0);
}

// The event window's level-up list request is answered with the rewards' states.
TEST_F(FieldRoleSocketTest, TheLevelUpEventsListRequestIsAnsweredWithItsStates) {
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  Send(PlainMessage(29, 24));
  std::vector<std::vector<uint8_t>> seen;
  ASSERT_TRUE(ReadUntilType(socket_, 87, seen));
  Send(PlainMessage(kWorldLevelUpEventRequestType, 12));
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, kWorldLevelUpEventStatesType, seen));
  EXPECT_EQ(seen.back(), WorldLevelUpEventStates(settings_));
}

// The gift window's receiver check finds the other character and no one else; a gift to it is
// taken off the cash and answered with its result and the balances, a gift to anyone else (or
// one the cash does not pay for) is refused and leaves the cash as it was.
TEST_F(FieldRoleSocketTest, TheGiftsReceiverCheckAndTheGiftAreAnswered) {
  settings_.field_monster_attack_ms = 60000;
  settings_.field_buff_time = 100000;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Open(role);
  Send(PlainMessage(29, 24));
  std::vector<std::vector<uint8_t>> seen;
  ASSERT_TRUE(ReadUntilType(socket_, 87, seen));
  const auto named = [](uint16_t type, uint16_t size, size_t at, const std::string& name) {
    std::vector<uint8_t> m = PlainMessage(type, size);
    std::fill_n(m.begin() + static_cast<std::ptrdiff_t>(at), 20, uint8_t{0});
    std::memcpy(m.data() + at, name.data(), std::min<size_t>(name.size(), 20));
    return m;
  };
  struct Check {
    const char* what;
    std::string name;
    uint32_t result;
  };
  const Check checks[] = {
      {"the other character", FieldRoleServer::kOtherCharacterName, 1},
      {"another case", "rival", 0},
      {"a longer name", "Rivals", 0},
      {"no name", "", 0},
      {"twenty bytes, no terminator", std::string(20, 'R'), 0},
  };
  for (const Check& c : checks) {
    Send(named(252, 32, 12, c.name));
    seen.clear();
    ASSERT_TRUE(ReadUntilType(socket_, 253, seen)) << c.what;
    ASSERT_EQ(seen.back().size(), 16u) << c.what;
    EXPECT_EQ(GetLe32(seen.back().data() + 12), c.result) << c.what;
  }
  const auto gift = [&](const std::string& to, int32_t item) {
    std::vector<uint8_t> m = named(233, 76, 16, to);
    PutLe32(m.data() + 12, static_cast<uint32_t>(item));
    return m;
  };
  Send(gift("Nobody", kCashShopItem));
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 234, seen));
  EXPECT_EQ(GetLe32(seen.back().data() + 12), 0u) << "an unknown receiver is refused";
  Send(gift(FieldRoleServer::kOtherCharacterName, kCashShopItem + 1));
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 234, seen));
  EXPECT_EQ(GetLe32(seen.back().data() + 12), 0u) << "an item the shop does not sell";
  int32_t cash = kCashShopCash;
  for (int32_t given = 0; given < kCashShopCash / kCashShopItemPrice; ++given) {
    Send(gift(FieldRoleServer::kOtherCharacterName, kCashShopItem));
    seen.clear();
    ASSERT_TRUE(ReadUntilType(socket_, 243, seen));
    ASSERT_EQ(seen.size(), 2u) << "the result, then the balances";
    EXPECT_EQ(GetLe16(seen[0].data() + 2), 234u);
    EXPECT_EQ(GetLe32(seen[0].data() + 12), 1u);
    cash -= kCashShopItemPrice;
    EXPECT_EQ(static_cast<int32_t>(GetLe32(seen[1].data() + 12)), cash) << "gift " << given;
  }
  Send(gift(FieldRoleServer::kOtherCharacterName, kCashShopItem));
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 234, seen));
  EXPECT_EQ(GetLe32(seen.back().data() + 12), 0u) << "the cash no longer pays";
  Send(PlainMessage(587, 12));
  seen.clear();
  ASSERT_TRUE(ReadUntilType(socket_, 243, seen));
  EXPECT_EQ(static_cast<int32_t>(GetLe32(seen.back().data() + 12)), 0) << "nothing more taken";
}

// The relay answers a new sender with the other character's synchronisation, three times as a
// peer's move report goes out, and its later datagrams with nothing more; the client's relay
// dispatcher takes it as a message from the relay.
TEST_F(FieldRoleSocketTest, TheRelaySendsTheOtherCharactersSyncToANewSender) {
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  ASSERT_TRUE(role.ok());
  const SocketHandle udp = UdpCreate();
  ASSERT_TRUE(UdpBind(udp, ParseInetAddr("127.0.0.1"), 0));
  ASSERT_TRUE(SelectUdpEvents(udp, 0, 0));  // non-blocking, no notifications
  const Ipv4SocketAddress to =
      MakeIpv4Address(ParseInetAddr("127.0.0.1"), HostToNetwork16(role.relay_port()));
  const auto hello = PlainMessage(36, 16, 7);
  std::vector<std::vector<uint8_t>> got;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(UdpSendTo(udp, hello.data(), 16, to), 16);
    for (int wait = 0; wait < 30; ++wait) {
      std::vector<uint8_t> buffer(256);
      Ipv4SocketAddress from;
      const int32_t n = UdpRecvFrom(udp, buffer.data(), 256, from);
      if (n > 0) {
        EXPECT_EQ(uint16_t{from.port_network}, uint16_t{to.port_network});
        got.emplace_back(buffer.begin(), buffer.begin() + n);
        continue;
      }
      SleepMs(10);
    }
  }
  UdpClose(udp);
  ASSERT_EQ(got.size(), 3u) << "three answers to the first datagram, none to the later ones";
  EXPECT_EQ(got[1], got[0]);
  EXPECT_EQ(got[2], got[0]);
  const std::vector<uint8_t>& sync = got[0];
  ASSERT_EQ(sync, FieldRoleServer::RivalSync(settings_));
  ASSERT_EQ(sync.size(), 124u);
  const FieldMsgHeader h = ReadFieldMsgHeader(sync.data());
  EXPECT_EQ(h.type, 38);
  EXPECT_EQ(h.check, FieldMsgCheck(h.marker, h.type, h.size));
  EXPECT_EQ(GetLe32(sync.data() + 12), FieldRoleServer::OtherCharacterIndex(settings_));
  float x = 0.0f;
  const uint32_t bits = GetLe32(sync.data() + 16);
  std::memcpy(&x, &bits, 4);
  EXPECT_FLOAT_EQ(x, static_cast<float>(settings_.start_x + FieldRoleServer::kRivalSyncDx));
}

// The relay sends the rival's attack to the senders it answered, every interval after the first
// answer; the synchronisation comes first.
TEST_F(FieldRoleSocketTest, TheRelaySendsTheRivalsAttackNowAndThen) {
  settings_.rival_attack_interval_ms = 60;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  ASSERT_TRUE(role.ok());
  const SocketHandle udp = UdpCreate();
  ASSERT_TRUE(UdpBind(udp, ParseInetAddr("127.0.0.1"), 0));
  ASSERT_TRUE(SelectUdpEvents(udp, 0, 0));
  const Ipv4SocketAddress to =
      MakeIpv4Address(ParseInetAddr("127.0.0.1"), HostToNetwork16(role.relay_port()));
  const auto hello = PlainMessage(36, 16, 7);
  ASSERT_EQ(UdpSendTo(udp, hello.data(), 16, to), 16);
  std::vector<std::vector<uint8_t>> got;
  for (int wait = 0; wait < 300 && got.size() < 5; ++wait) {
    std::vector<uint8_t> buffer(256);
    Ipv4SocketAddress from;
    const int32_t n = UdpRecvFrom(udp, buffer.data(), 256, from);
    if (n > 0)
      got.emplace_back(buffer.begin(), buffer.begin() + n);
    else
      SleepMs(5);
  }
  UdpClose(udp);
  ASSERT_EQ(got.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], FieldRoleServer::RivalSync(settings_)) << i;
  EXPECT_EQ(got[3], FieldRoleServer::RivalAttack(settings_));
  EXPECT_EQ(got[4], FieldRoleServer::RivalAttack(settings_));
  const FieldMsgHeader h = ReadFieldMsgHeader(got[3].data());
  EXPECT_EQ(h.type, 43);
  EXPECT_EQ(GetLe32(got[3].data() + 12), FieldRoleServer::OtherCharacterIndex(settings_));
}

TEST_F(FieldRoleSocketTest, RelayDatagramsAreRecordedAndTheRecordIsBounded) {
  settings_.record_limit = 3;
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  ASSERT_TRUE(role.ok());
  const SocketHandle udp = UdpCreate();
  ASSERT_TRUE(UdpBind(udp, ParseInetAddr("127.0.0.1"), 0));
  const Ipv4SocketAddress to =
      MakeIpv4Address(ParseInetAddr("127.0.0.1"), HostToNetwork16(role.relay_port()));
  const auto hello = PlainMessage(36, 16, 7);
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(UdpSendTo(udp, hello.data(), 16, to), 16);
    SleepMs(10);
  }
  for (int i = 0; i < 300 && role.Uncounted() < 2; ++i) SleepMs(10);
  UdpClose(udp);
  const auto record = role.Messages();
  ASSERT_EQ(record.size(), 3u);
  for (const ReceivedMessage& m : record) {
    EXPECT_EQ(m.connection, 0);
    EXPECT_EQ(m.payload, hello);
  }
  EXPECT_EQ(role.Uncounted(), 2u);
  EXPECT_TRUE(role.Types().empty()) << "datagrams are not the links' messages";
}

}  // namespace
}  // namespace vaelmoor::world

namespace vaelmoor::world {
namespace {

// The skill window's tabs as the skill list builds them: the tab radios added and the one chosen.
class TabRecordingSkillWindows final : public SkillWindowPort {
 public:
  void SwitchOffActiveSkills() override {}
  void ShowSelectedSkillHud(int32_t) override {}
  void ClearSkillWindows() override { tabs.clear(); }
  void AddTabButton(int32_t, uint32_t id, int32_t, int32_t, bool selected) override {
    tabs.push_back(id);
    if (selected) checked = id;
  }
  void SendRadioChanged(uint32_t id) override { chosen = id; }
  void UpdateSkillWindowRects() override {}
  void RefreshSkillSlots() override {}
  std::vector<uint32_t> tabs;
  uint32_t checked = 0;
  uint32_t chosen = 0;
};

// After the own appearance the role sends the character's information, gauges and items; the
// client's own state takes them as the stage has entered.
TEST_F(FieldRoleLinkTest, TheOwnCharacterArrivesInTheOwnState) {
  ClientCodePage = 949;
  MyInfoState state;
  state.OnStageEnter();
  g_pMyInfoState = &state;
  StateFieldOwnState own;
  SetFieldOwnStatePort(&own);
  TabRecordingSkillWindows skill_windows;
  SetSkillWindowPort(&skill_windows);
  SetQuickSlotsPort(&GetQuickSlotBanks());
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Connect(role);
  ASSERT_TRUE(Pump([&] { return role.WaitForType(24, 0); })) << "no entry reply";
  FieldMsg29 arrival;
  arrival.Init();
  arrival.SetU32(12, settings_.field_character_index);
  ASSERT_GT(GetFieldServer().SendPacket(arrival.data(), FieldMsg29::kSize), 0);
  const bool arrived = Pump([&] {
    return state.Pockets().pockets[0][0].itemId != 0 &&
           GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 0).itemId != -1;
  });
  const QuickSlotEntry cell = GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 0);
  const QuickSlotEntry next = GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 1);
  ResetUiState();
  SetSkillWindowPort(nullptr);
  SetQuickSlotsPort(nullptr);
  SetFieldOwnStatePort(nullptr);
  g_pMyInfoState = nullptr;
  ClientCodePage = 0;
  ASSERT_TRUE(arrived) << "no character items";

  EXPECT_EQ(std::u16string(state.Character().characterName), u"Walker");
  EXPECT_EQ(state.Character().level, settings_.field_level);
  EXPECT_EQ(state.Character().job1, settings_.new_character_job)
      << "the job the world's skills are for";
  EXPECT_EQ(state.Character().growthByte, 255)
      << "no growth branch: the character window names the class by the world's job-growth row";
  EXPECT_EQ(state.Stats().maxHp, settings_.field_max_hp);
  EXPECT_EQ(state.Stats().hp, settings_.field_hp);
  EXPECT_EQ(state.Stats().hp, state.Stats().maxHp) << "a new character enters with its HP full";
  EXPECT_EQ(state.Stats().mp, settings_.field_max_mp);
  // The pockets are packed records: their fields are compared as copies.
  EXPECT_EQ(int32_t{state.Pockets().pockets[0][0].itemId}, settings_.field_pocket1_items[0]);
  EXPECT_EQ(int32_t{state.Pockets().pockets[0][1].itemId}, settings_.field_pocket1_items[1]);
  EXPECT_EQ(int32_t{state.Pockets().pockets[0][2].itemId}, settings_.field_dress2_looks[0])
      << "the look preview's coat";
  EXPECT_EQ(int32_t{state.Pockets().pockets[0][3].itemId}, 0);
  EXPECT_EQ(int32_t{state.Pockets().equipment[0].itemId}, settings_.field_weapon)
      << "the worn weapon";
  EXPECT_EQ(GetLe32(FieldRoleServer::OwnAppearance(settings_, "Walker").data() + 108),
            static_cast<uint32_t>(settings_.field_weapon))
      << "the appearance wears it too";
  EXPECT_EQ(state.Pets().pet1State.value2, -1);
  // The move inputs give the walk and the jump their speeds (input 2: 3.6 and 22).
  EXPECT_FLOAT_EQ(state.GetMoveSpeedB(), 3.6f);
  EXPECT_FLOAT_EQ(state.GetMoveSpeed(), 22.0f);
  // The skill and the quick-slot cell that holds it by (tab, index).
  const SkillData* learned =
      state.GetSlot(settings_.field_quick_skill_tab, settings_.field_quick_skill_index);
  ASSERT_NE(learned, nullptr);
  EXPECT_EQ(learned->id, settings_.field_quick_skill);
  EXPECT_EQ(learned->level, settings_.field_quick_skill_level);
  EXPECT_EQ(int32_t{cell.itemId}, settings_.field_quick_skill);
  EXPECT_EQ(cell.pocket, settings_.field_quick_skill_tab);
  EXPECT_EQ(cell.slot, settings_.field_quick_skill_index);
  // The next cell holds the aura skill.
  EXPECT_EQ(int32_t{next.itemId}, settings_.field_aura_skill);
  EXPECT_EQ(next.pocket, settings_.field_aura_skill_tab);
  EXPECT_EQ(next.slot, settings_.field_aura_skill_index);
  const SkillData* aura =
      state.GetSlot(settings_.field_aura_skill_tab, settings_.field_aura_skill_index);
  ASSERT_NE(aura, nullptr);
  EXPECT_EQ(aura->id, settings_.field_aura_skill);
  // The basic tab holds the basic skill, so the skill window opens on that tab with its row:
  // its radio is added checked and chosen, beside the class tab of the other two.
  const SkillData* basic = state.GetSlot(0, settings_.field_basic_skill_index);
  ASSERT_NE(basic, nullptr);
  EXPECT_EQ(basic->id, settings_.field_basic_skill);
  EXPECT_EQ(basic->level, settings_.field_basic_skill_level);
  // Beside it the long jump, which the jump key with the long-jump action takes (the auto-hunt's
  // jump too): the stage finds it by its id in the basic tab.
  const SkillData* jump = state.GetSlot(0, settings_.field_jump_skill_index);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->id, 2);
  EXPECT_EQ(jump->level, settings_.field_jump_skill_level);
  EXPECT_EQ(skill_windows.tabs, (std::vector<uint32_t>{kSkillTab0Radio, kSkillTab3Radio}));
  EXPECT_EQ(skill_windows.checked, 12001u);
  EXPECT_EQ(skill_windows.chosen, 12001u) << "the window would open with no tab chosen";
  // They followed the own appearance.
  EXPECT_FALSE(stage_.appearances.empty());
}

}  // namespace
}  // namespace vaelmoor::world
