// The sample world's field role against the client's own field link: the entry message, the
// client's sealed reply, the map order and the own appearance; and against a bare socket for
// the keep-alive, bad headers, the relay's datagrams and the record's bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../field/field_test_support.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "device/input_layer.h"
#include "field/field_msg_layouts.h"
#include "gui/edit_box_key_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/system_message.h"
#include "net/messenger_stage_port.h"
#include "objects/effect_steering_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/particle_emit_port.h"
#include "platform/code_page.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "platform/socket_udp.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "resources/effect_resources.h"
#include "resources/resource_services.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "stage/stage_wiring.h"
#include "state/attack_stage_port.h"
#include "state/my_info_state.h"
#include "state/state_field_own_state.h"
#include "tables/map_location_port.h"
#include "ui/quick_slot_banks.h"
#include "ui/ui_wiring.h"
#include "world/field_role_server.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_project.h"
#include "world/world_field_map.h"
#include "world/world_files.h"
#include "world/world_packs.h"
#include "world/world_settings.h"
#include "world/world_state.h"
#include "world/world_wiring.h"

namespace vaelmoor::world {
namespace {

using test::PlainMessage;

class FieldRoleLinkTest : public test::FieldTest {
 protected:
  void SetUp() override {
    test::FieldTest::SetUp();
    LoginAccountId = u"tester";
    LaunchLine = "KOREA 127.0.0.1 15100 VAELWORLD";
    LaunchLineRefresh = 0;
    entry_.name = u"Walker";
    entry_.selected_index = 0;
    entry_.selected.name = "Walker";
    entry_.build = settings_.field_build_number;
    ChapterIndex = 0;
    ChapterPhase = 0;
    // The client's start-up gives the field cipher its key B.
    saved_cipher_ = FieldCipher();
    SetUpLinkCiphers();
  }
  void TearDown() override {
    FieldCipher() = saved_cipher_;
    LoginAccountId.clear();
    LaunchLine.clear();
    LaunchLineRefresh = 1;
    ChapterIndex = 0;
    ChapterPhase = 0;
    test::FieldTest::TearDown();
  }
  // Runs the client's receive step until `done` holds (at most 3 s).
  template <typename Done>
  bool Pump(Done done) {
    const uint32_t start = TickCount();
    while (!done()) {
      if (TickCount() - start > 3000) return false;
      if (SocketPendingBytes(GetFieldServer().GetSocket()) > 0) GetFieldServer().OnReceive();
      SleepMs(5);
    }
    return true;
  }
  void Connect(FieldRoleServer& role) {
    ASSERT_TRUE(role.ok());
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", role.ports()[0]), 1u);
  }

  WorldSettings settings_;
  PacketCipher saved_cipher_;
};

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
  EXPECT_EQ(GetLe32(other.data() + 260), settings_.field_body_look);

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
  // The record file holds the same messages, one line each.
  std::ifstream in("field-record.txt");
  std::string line;
  size_t lines = 0;
  while (std::getline(in, line)) {
    ReceivedMessage m;
    ASSERT_TRUE(LoginTestServer::ParseRecordLine(line, m)) << line;
    ++lines;
  }
  EXPECT_EQ(lines, role.Messages().size());
}

// The client's own stage on the sample map, linked to the field role: Up makes the player jump,
// and a line typed into the chat box reaches the role as one message 23.
TEST_F(FieldRoleLinkTest, ThePlayerJumpsOnUpAndATypedLineReachesTheRoleAsChat) {
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Connect(role);
  ASSERT_TRUE(Pump([&] { return role.WaitForType(24, 0); })) << "no entry reply";
  ASSERT_TRUE(Pump([&] { return !stage_.map_changes.empty(); })) << "no map order";

  // The stage takes the map the role ordered, from the sample world's own files. Everything
  // set up here is put back however the test ends.
  struct Restore {
    uint32_t code_page = ServiceCodePage();
    ~Restore() {
      GUIManager.dialogList.RemoveAll();
      HeadlessInput::Reset();
      g_pMyStage = nullptr;
      SetEditBoxKeyPort(nullptr);
      SetSceneDrawStagePort(nullptr);
      SetMapLocationPort(nullptr);
      SetAttackStagePort(nullptr);
      SetMessengerStagePort(nullptr);
      ReleaseWorldScene();
      ResetWorldState();
      ResetGuiState();
      ResetStageState();
      ClientCodePage = 0;
      SetServiceCodePage(code_page);
    }
  } restore;
  ClientCodePage = 949;
  SetServiceCodePage(949);
  ResetStageState();
  ResetGuiState();
  ResetWorldState();
  CreateWorldScene();
  for (const WorldFile& file : FieldMapFiles(settings_))
    ASSERT_TRUE(WriteBytes(file.path, file.bytes));
  ClearPathCache();
  const std::array<int32_t, 4> order = stage_.map_changes[0];
  const std::string project = "./Data/Project/" + FieldProjectName(settings_);
  ASSERT_TRUE(g_pProject->LoadProject(std::u16string(project.begin(), project.end())));
  InstallStage();
  jObject_MyPlayer player;  // outlives the stage that points at it
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  stage->StageStarted = 1;
  GetStageState().CurrentTheme = order[0];
  GetStageState().CurrentStage = order[1];
  player.SetPos(order[2], order[3]);
  stage->LocalPlayer = &player;

  // The chat window as the HUD builds it: dialog 20000 with its edit box 20001.
  CGUIDialog chat;
  chat.id = 20000;
  chat.visible = 1;
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(chat.AddIMEEditBox(20001, nullptr, 100, 360, 0, 0, 360, 20, 1, &box));
  GUIManager.dialogList.Add(&chat);

  HeadlessInput::Reset();
  std::filesystem::create_directories("Data");  // the default key map
  cInputLayer input(false);
  input.Setup();
  GetFieldServer().SetCloseNotice(false);
  auto press = [&](uint8_t key) {
    KeyboardState state{};
    HeadlessInput::SetKeyboardState(state);
    input.Update();
    state[key] = 0x80;
    HeadlessInput::SetKeyboardState(state);
    input.Update();
    stage->ProcessStageKeys(&player);
  };
  // No popup of an earlier step keeps Enter for itself.
  SystemMessageDialog.visible = 0;
  press(DIK_UP);
  EXPECT_EQ(player.GetActState(), 1) << "the player jumps";
  EXPECT_LT(player.speed, 0.0f);

  // Enter arms the chat box, the next Enter opens it; the typed line goes out on Enter in it.
  player.m_airState = 0;
  player.SetSpeed(0.0f);
  press(DIK_RETURN);
  press(DIK_RETURN);
  ASSERT_EQ(stage->ChatInputActive, 1);
  ASSERT_EQ(ActiveEditBuffer, &box->buffer);
  for (char16_t c : std::u16string(u"hello field")) chat.MsgProc(nullptr, WM_CHAR, c, 1);
  EXPECT_EQ(box->buffer.text, u"hello field");
  chat.MsgProc(nullptr, WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ(stage->ChatInputActive, 0) << "the chat box closes";
  EXPECT_TRUE(box->buffer.text.empty());

  ASSERT_TRUE(role.WaitForType(23, 3000)) << "no chat message reached the role";
  SleepMs(100);
  role.Stop();
  std::vector<ReceivedMessage> chats;
  for (const ReceivedMessage& m : role.Messages())
    if (m.connection != 0 && m.payload.size() >= 4 && GetLe16(m.payload.data() + 2) == 23)
      chats.push_back(m);
  ASSERT_EQ(chats.size(), 1u);
  const std::vector<uint8_t>& m = chats[0].payload;
  EXPECT_TRUE(chats[0].well_framed);
  ASSERT_EQ(m.size(), 240u);
  EXPECT_EQ(GetLe32(m.data() + 12), static_cast<uint32_t>(MyCharacterId));
  EXPECT_EQ(GetLe32(m.data() + 16), 0u) << "ordinary chat";
  EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 40), "hello field");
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
class FieldRoleSocketTest : public ::testing::Test {
 protected:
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
};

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
bool ReadUntilType(SocketHandle socket, uint16_t type, std::vector<std::vector<uint8_t>>& seen) {
  std::vector<uint8_t> pending;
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

TEST_F(FieldRoleSocketTest, TheMonsterIsPlacedAttacksAndDiesOfAHitReportNamingIt) {
  settings_.field_monster_attack_ms = 100;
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
  EXPECT_EQ(static_cast<int16_t>(GetLe16(list.data() + 516)), settings_.start_y);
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

  // A report naming another monster is recorded and left unanswered; one naming the monster
  // takes its HP: the hit, then the death, both naming it.
  std::vector<uint8_t> report = PlainMessage(0x0045, 52);
  PutLe16(report.data() + 14, static_cast<uint16_t>(settings_.field_monster_id + 1));
  Send(report);
  PutLe16(report.data() + 14, static_cast<uint16_t>(settings_.field_monster_id));
  Send(report);
  std::vector<std::vector<uint8_t>> answers;
  for (int i = 0; i < 2; ++i) {
    seen.clear();
    ASSERT_TRUE(ReadUntilType(socket_, 56, seen));
    // Attacks may come between; the hit and the death are what the report brings.
    if (seen.back()[12] == FieldRoleServer::kMonsterAttack) {
      --i;
      continue;
    }
    answers.push_back(seen.back());
  }
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0][12], FieldRoleServer::kMonsterHit);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answers[0].data() + 52)), settings_.field_monster_damage);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answers[0].data() + 64)), 0);
  EXPECT_EQ(answers[1][12], FieldRoleServer::kMonsterDeath);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answers[1].data() + 16)), settings_.field_monster_id);
  // A dead monster neither attacks nor answers.
  SleepMs(300);
  seen.clear();
  Send(report);
  EXPECT_FALSE(ReadUntilType(socket_, 56, seen));
  ASSERT_TRUE(WaitFor(role, 4));
  EXPECT_EQ(role.Types(), (std::vector<uint16_t>{29, 0x0045, 0x0045, 0x0045}));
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

// After the own appearance the role sends the character's information, gauges and items; the
// client's own state takes them as the stage has entered.
TEST_F(FieldRoleLinkTest, TheOwnCharacterArrivesInTheOwnState) {
  ClientCodePage = 949;
  MyInfoState state;
  state.OnStageEnter();
  g_pMyInfoState = &state;
  StateFieldOwnState own;
  SetFieldOwnStatePort(&own);
  SetQuickSlotsPort(&GetQuickSlotBanks());
  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Connect(role);
  ASSERT_TRUE(Pump([&] { return role.WaitForType(24, 0); })) << "no entry reply";
  FieldMsg29 arrival;
  arrival.Init();
  arrival.SetU32(12, settings_.field_character_index);
  ASSERT_GT(GetFieldServer().SendPacket(arrival.data(), FieldMsg29::kSize), 0);
  const bool arrived = Pump([&] {
    return state.pockets[0][0].itemId != 0 &&
           GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 0).itemId != -1;
  });
  const QuickSlotEntry cell = GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 0);
  const QuickSlotEntry next = GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 1);
  ResetUiState();
  SetQuickSlotsPort(nullptr);
  SetFieldOwnStatePort(nullptr);
  g_pMyInfoState = nullptr;
  ClientCodePage = 0;
  ASSERT_TRUE(arrived) << "no character items";

  EXPECT_EQ(std::u16string(state.characterName), u"Walker");
  EXPECT_EQ(state.level, settings_.field_level);
  EXPECT_EQ(state.maxHp, settings_.field_max_hp);
  EXPECT_EQ(state.hp, settings_.field_max_hp);
  EXPECT_EQ(state.mp, settings_.field_max_mp);
  EXPECT_EQ(state.pockets[0][0].itemId, settings_.field_pocket1_items[0]);
  EXPECT_EQ(state.pockets[0][1].itemId, settings_.field_pocket1_items[1]);
  EXPECT_EQ(state.pockets[0][2].itemId, 0);
  EXPECT_EQ(state.pet1State.value2, -1);
  // The move inputs give the walk and the jump their speeds (input 2: 3.6 and 22).
  EXPECT_FLOAT_EQ(state.GetMoveSpeedB(), 3.6f);
  EXPECT_FLOAT_EQ(state.GetMoveSpeed(), 22.0f);
  // The skill and the quick-slot cell that holds it by (tab, index).
  EXPECT_EQ(state.skillTab3[settings_.field_quick_skill_index].id, settings_.field_quick_skill);
  EXPECT_EQ(state.skillTab3[settings_.field_quick_skill_index].level,
            settings_.field_quick_skill_level);
  EXPECT_EQ(cell.itemId, settings_.field_quick_skill);
  EXPECT_EQ(cell.pocket, settings_.field_quick_skill_tab);
  EXPECT_EQ(cell.slot, settings_.field_quick_skill_index);
  EXPECT_EQ(next.itemId, -1);
  // They followed the own appearance.
  EXPECT_FALSE(stage_.appearances.empty());
}

}  // namespace
}  // namespace vaelmoor::world

namespace vaelmoor::world {
namespace {

// The client's own stage on the sample map with the character the role sends: walking right and
// jumping with Up under the platform lands the player on it.
TEST_F(FieldRoleLinkTest, RightAndUpUnderThePlatformLandOnIt) {
  struct Restore {
    uint32_t code_page = ServiceCodePage();
    ~Restore() {
      HeadlessInput::Reset();
      SetFieldOwnStatePort(nullptr);
      SetObjectMapPort(nullptr);
      SetObjectPoolPort(nullptr);
      SetParticleEmitPort(nullptr);
      SetEffectSteeringPort(nullptr);
      SetMinimapScenePort(nullptr);
      g_pMyInfoState = nullptr;
      g_pMyStage = nullptr;
      SetSceneDrawStagePort(nullptr);
      SetMapLocationPort(nullptr);
      SetAttackStagePort(nullptr);
      SetMessengerStagePort(nullptr);
      ReleaseWorldScene();
      ReleaseEffectResources();
      ResetResourcesState();
      ResetWorldState();
      ResetGuiState();
      ResetStageState();
      ClientCodePage = 0;
      SetServiceCodePage(code_page);
    }
  } restore;
  ClientCodePage = 949;
  SetServiceCodePage(949);
  ResetStageState();
  ResetGuiState();
  ResetWorldState();
  MyInfoState state;
  state.OnStageEnter();
  g_pMyInfoState = &state;
  StateFieldOwnState own;
  SetFieldOwnStatePort(&own);

  FieldRoleServer role({0}, "", 60000, settings_, 0);
  Connect(role);
  ASSERT_TRUE(Pump([&] { return role.WaitForType(24, 0); })) << "no entry reply";
  ASSERT_TRUE(Pump([&] { return !stage_.map_changes.empty(); })) << "no map order";
  FieldMsg29 arrival;
  arrival.Init();
  arrival.SetU32(12, settings_.field_character_index);
  ASSERT_GT(GetFieldServer().SendPacket(arrival.data(), FieldMsg29::kSize), 0);
  ASSERT_TRUE(Pump([&] { return !stage_.appearances.empty() && state.pockets[0][0].itemId != 0; }))
      << "no own character";
  ASSERT_FLOAT_EQ(state.GetMoveSpeed(), 22.0f) << "the jump power the role's inputs give";

  CreateWorldScene();
  for (const WorldFile& file : FieldMapFiles(settings_))
    ASSERT_TRUE(WriteBytes(file.path, file.bytes));
  // The skin pack, as the data start-up loads it, wears the drawn body and its motions.
  for (const WorldFile& file : AvatarPackFiles()) ASSERT_TRUE(WriteBytes(file.path, file.bytes));
  CreateEffectResources();
  ASSERT_TRUE(LoadSpriteIntoEx(65, u"./data/Avatar/Avatar_skin.csp",
                               u"./data/Avatar/Avatar_skin.cmo", false));
  ClearPathCache();
  const std::string project = "./Data/Project/" + FieldProjectName(settings_);
  ASSERT_TRUE(g_pProject->LoadProject(std::u16string(project.begin(), project.end())));
  InstallWorld();
  InstallStage();
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  stage->StageStarted = 1;
  GetStageState().CurrentTheme = stage_.map_changes[0][0];
  GetStageState().CurrentStage = stage_.map_changes[0][1];
  // The own appearance the role sent places the player at the start point.
  FieldMsg30 appearance;
  appearance.Init();
  appearance.CopyReceived(stage_.appearances.back().data(), stage_.appearances.back().size());
  stage->OnCharacterAppear(appearance);
  ASSERT_NE(stage->LocalPlayer, nullptr);
  jObject_MyPlayer& player = *stage->LocalPlayer;

  HeadlessInput::Reset();
  std::filesystem::create_directories("Data");  // the default key map
  cInputLayer input(false);
  input.Setup();
  auto frame = [&](std::initializer_list<uint8_t> keys) {
    KeyboardState keyboard{};
    for (uint8_t k : keys) keyboard[k] = 0x80;
    HeadlessInput::SetKeyboardState(keyboard);
    input.Update();
    stage->Update();
  };
  constexpr double kFloorY = kFieldFloorRow * 32;
  constexpr double kPlatformY = kPlatformRow * 32;
  constexpr double kPlatformLeft = kPlatformFirstColumn * 32;
  constexpr double kPlatformRight = (kPlatformLastColumn + 1) * 32;
  for (int i = 0; i < 120; ++i) frame({});
  ASSERT_NEAR(player.y, kFloorY, 2.0) << "the player stands on the floor";
  ASSERT_LT(player.x, kPlatformLeft);

  // Walk right until under the platform's first third, then jump still holding Right.
  for (int i = 0; i < 600 && player.x < kPlatformLeft + 64; ++i) frame({DIK_RIGHT});
  ASSERT_GE(player.x, kPlatformLeft + 64) << "the player walks right";
  frame({DIK_RIGHT, DIK_UP});
  double top = player.y;
  bool left_floor = false;
  for (int i = 0; i < 200; ++i) {
    frame({DIK_RIGHT});
    top = std::min(top, player.y);
    left_floor = left_floor || player.y < kFloorY - 2.0;
    if (left_floor && player.m_bAirborne == 0) break;
  }
  const double height = kFloorY - top;
  RecordProperty("jump_height", std::to_string(height));
  EXPECT_GT(height, kFloorY - kPlatformY) << "the jump rises above the platform";
  EXPECT_EQ(player.m_bAirborne, 0) << "the player lands";
  EXPECT_NEAR(player.y, kPlatformY, 2.0) << "on the platform, not the floor; top " << top;
  EXPECT_GT(player.x, kPlatformLeft);
  EXPECT_LT(player.x, kPlatformRight);
  // Standing there it stays.
  for (int i = 0; i < 30; ++i) frame({});
  EXPECT_NEAR(player.y, kPlatformY, 2.0);
}

}  // namespace
}  // namespace vaelmoor::world
