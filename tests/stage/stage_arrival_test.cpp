/*
 * Runs a change of map through real sockets: a loopback server sends the map order, the client
 * loads the map and answers with its arrival, and the player's own appearance then completes the
 * change. Deliver pushes one server message through the client's receive step, and Sent returns
 * what the client has written back, split into messages. Relay datagrams are caught separately by
 * a UDP endpoint. The tests cover the full path up to a drawn pixel, the special map's extra
 * message, a missing project, a map without the server, and what happens to other characters and
 * relay peers.
 */
#include <gtest/gtest.h>

#include "../field/field_test_support.h"
#include "../support/map_objects_port_fake.h"
#include "../support/udp_endpoint.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "field/peer_slots.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/message_box.h"
#include "platform/socket_tcp.h"
#include "platform/window_system.h"
#include "stage/my_stage_map.h"
#include "stage_test_fixture.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// The stage against an in-process field server on 127.0.0.1: the server orders a map, the
// client loads it and answers, the own appearance brings the stage up.
class ArrivalTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    LoadBodyLookPack();
    ASSERT_TRUE(server_.ok());
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", server_.port()), 1u);
    ASSERT_TRUE(server_.WaitAccepted(1));
    GetFieldServer().SetInField(true);
    SendSerial = 300;
    // The tests look for this id at byte 12 of the relay hellos and the arrival, and OwnAppearance
    // uses it so that the client takes the character as its own.
    MyCharacterId = 9;
    // The relay port is the test's own endpoint, which is how the hellos end up in relay_.
    UdpRelayPort = relay_.port();
    ASSERT_EQ(GetUdpClient().OpenSocket(), 1);
  }
  void TearDown() override {
    ResetGuiState();
    StageTest::TearDown();
  }
  // The server sends one message; the client takes it in one receive step.
  void Deliver(const std::vector<uint8_t>& message) {
    const auto wire = ServerWrapper(message);
    ASSERT_TRUE(server_.Send(wire));
    // Waits up to about 3 seconds, 600 turns of 5 ms, until the whole wrapper is pending. TCP may
    // hand it over in pieces, and a receive step taken too early could see only a part.
    for (int i = 0; i < 600; ++i) {
      if (SocketPendingBytes(GetFieldServer().GetSocket()) >= static_cast<int32_t>(wire.size())) {
        GetFieldServer().OnReceive();
        return;
      }
      SleepMs(5);
    }
    // FAIL leaves only this helper; the calling test carries on, so its later checks may fail as
    // well.
    FAIL() << "the message did not arrive";
  }
  // Every message the client sent so far, wrappers opened.
  std::vector<std::vector<uint8_t>> Sent(size_t at_least_bytes) {
    server_.WaitReceived(at_least_bytes);
    // The byte count is only a lower bound, so a short pause gives messages still on their way
    // time to arrive.
    SleepMs(50);
    return SplitClientStream(server_.received());
  }
  static std::vector<uint8_t> MapOrder(int16_t theme, int16_t stage, int16_t x, int16_t y) {
    std::vector<uint8_t> m(20);
    WriteFieldMsgHeader(m.data(), 28, 20, 0);
    // The body follows the 12-byte header: theme, stage, x and y, two bytes each.
    PutLe16(m.data() + 12, static_cast<uint16_t>(theme));
    PutLe16(m.data() + 14, static_cast<uint16_t>(stage));
    PutLe16(m.data() + 16, static_cast<uint16_t>(x));
    PutLe16(m.data() + 18, static_cast<uint16_t>(y));
    return m;
  }
  static std::vector<uint8_t> OwnAppearance(int16_t theme, int16_t stage, int16_t x, int16_t y) {
    FieldMsg30 m = Appearance(9, x, y);
    // An appearance names its map at bytes 56 and 58; the tests set these to the map that was
    // ordered.
    m.SetU16(56, static_cast<uint16_t>(theme));
    m.SetU16(58, static_cast<uint16_t>(stage));
    return std::vector<uint8_t>(m.data(), m.data() + FieldMsg30::kBytes);
  }

  // Both exist before SetUp runs, because gtest builds the fixture first, and SetUp reads their
  // ports.
  LoopbackServer server_;
  UdpEndpoint relay_;
};

TEST_F(ArrivalTest, TheMapOrderLoadsTheMapAndTheOwnAppearanceBringsTheStageUp) {
  std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
  ASSERT_NE(window, nullptr);
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  ASSERT_TRUE(window->Create("stage", 0, 0, w, h, true));
  CRenderDevice device;
  ASSERT_TRUE(device.Create(window.get(), w, h, true));
  g_pRenderDevice = &device;
  SetRect(DrawClipRect, 0, 0, w, h);

  WriteTestMap(1, 1, 64, 48);
  stage_->Create();
  // The stage chapter starts at phase 2 behind a fully black screen. The own appearance moves it
  // to phase 3, and the finished fade to phase 4.
  ChapterIndex = kChapterStage;
  ChapterPhase = 2;
  ScreenFadeAlpha = 255;
  Deliver(MapOrder(1, 1, 640, 700));
  EXPECT_EQ(g_pProject->loaded, 1u);
  EXPECT_EQ(g_pProject->theme, 1);
  // The map is loaded by now, but the change stays pending until the own appearance arrives.
  EXPECT_EQ(stage_->Map().MapChangePending, 1);
  EXPECT_EQ(GetStageState().CurrentTheme, 1);
  EXPECT_EQ(GetStageState().WarpX, 640);

  const auto hellos = relay_.Collect();
  ASSERT_EQ(hellos.size(), 3u) << "three relay hellos";
  for (const auto& hello : hellos) {
    ASSERT_EQ(hello.size(), 16u);
    EXPECT_EQ(GetLe16(hello.data() + 2), 36u);
    EXPECT_EQ(GetLe32(hello.data() + 12), 9u);
  }
  std::vector<std::vector<uint8_t>> sent;
  // Fifteen messages are expected: the arrival, one 219, ten 417 and three 228. The byte bound
  // given to Sent is far lower than their total, so the loop asks again until all are there.
  for (int i = 0; i < 100 && sent.size() < 15; ++i) sent = Sent(4 * 12);
  ASSERT_GE(sent.size(), 15u);
  const std::vector<uint8_t>& arrival = sent[0];
  // The arrival repeats the order back to the server: after the id at 12 come theme and stage at
  // 16 and 18, then x 640 and y 700 at 20 and 22.
  ASSERT_EQ(arrival.size(), 24u);
  EXPECT_EQ(GetLe16(arrival.data() + 2), 29u);
  EXPECT_EQ(GetLe16(arrival.data() + 6), 0x013Au);
  EXPECT_EQ(GetLe32(arrival.data() + 12), 9u);
  EXPECT_EQ(GetLe16(arrival.data() + 16), 1u);
  EXPECT_EQ(GetLe16(arrival.data() + 18), 1u);
  EXPECT_EQ(GetLe16(arrival.data() + 20), 640u);
  EXPECT_EQ(GetLe16(arrival.data() + 22), 700u);
  // Then the map order's option switches (219, ten 417) and its three 228.
  EXPECT_EQ(GetLe16(sent[1].data() + 2), 219u);
  for (size_t i = 2; i < 12; ++i) EXPECT_EQ(GetLe16(sent[i].data() + 2), 417u) << i;
  for (size_t i = 12; i < 15; ++i) EXPECT_EQ(GetLe16(sent[i].data() + 2), 228u) << i;

  // A monster message while the map loads never reaches the map's objects; after the own
  // appearance it does.
  MapObjectsPortFake objects;
  // A bare header of type 67 with an empty body is enough, as the test only asks whether the
  // message is passed on.
  std::vector<uint8_t> monster(20);
  WriteFieldMsgHeader(monster.data(), 67, 20, 0);
  Deliver(monster);
  EXPECT_TRUE(objects.handled.empty());
  Deliver(OwnAppearance(1, 1, 640, 700));
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  EXPECT_EQ(stage_->LocalPlayer, g_pProject->GetMyPlayer());
  EXPECT_EQ(stage_->Map().MapChangePending, 0);
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(ChapterPhase.load(), 3);
  Deliver(monster);
  EXPECT_EQ(objects.HandledIds(), (std::vector<uint32_t>{67}));

  // The limit of 20 frames keeps a stuck fade from looping for ever; the checks below would then
  // fail. To pass, the fade has to drop from 255 to 0 at about 13 a frame or faster.
  for (int frame = 0; frame < 20 && ChapterPhase.load() == 3; ++frame) stage_->FadeIn();
  EXPECT_EQ(ChapterPhase.load(), 4);
  EXPECT_EQ(ScreenFadeAlpha.load(), 0);

  device.Clear(0xFF000000, 1.0f);
  ASSERT_EQ(device.BeginScene(), 0);
  EXPECT_EQ(stage_->Draw(), 1);
  device.EndScene();
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(device.ReadBackBuffer(w / 4, h / 4, 1, 1, pixels));
  ASSERT_EQ(pixels.size(), 1u);
  const uint32_t rgb = pixels[0] & 0xFFFFFF;
  // The bounds allow a little drift in the colour: red at least 0xF0 and green at most 0x10.
  EXPECT_GE((rgb >> 16) & 0xFF, 0xF0u) << std::hex << rgb << ": the map's red tile";
  EXPECT_LE((rgb >> 8) & 0xFF, 0x10u) << std::hex << rgb;

  // A screen still fading draws the world but not a black screen's frame.
  ScreenFadeAlpha = 255;
  device.Clear(0xFF000000, 1.0f);
  // At full fade Draw returns 0, and the pixel keeps the black of the Clear before it.
  EXPECT_EQ(stage_->Draw(), 0);
  ASSERT_TRUE(device.ReadBackBuffer(w / 4, h / 4, 1, 1, pixels));
  EXPECT_EQ(pixels[0] & 0xFFFFFF, 0u);
  ScreenFadeAlpha = 0;
  // The device is local to this test, so the global pointer must not outlive it.
  g_pRenderDevice = nullptr;
}

TEST_F(ArrivalTest, OnTheSpecialMapTheArrivalIsFollowedByMessage757) {
  WriteTestMap(64, 96);
  stage_->Create();
  Deliver(MapOrder(64, 96, 100, 100));
  const auto sent = Sent(24 + 24);
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 29u);
  // Little-endian fields: 0xF5 0x02 is type 757 and 0x18 0x00 is the size, 24 bytes. Of the body
  // only byte 20 is set.
  const std::vector<uint8_t> expected = {0x05, 0x01, 0xF5, 0x02, 0x18, 0x00, 0x12, 0x04,
                                         0,    0,    0,    0,    0,    0,    0,    0,
                                         0,    0,    0,    0,    0xFF, 0,    0,    0};
  EXPECT_EQ(sent[1], expected);
}

TEST_F(ArrivalTest, AMissingProjectShowsError1AndText1150014AndSendsNoArrival) {
  stage_->Create();  // its own box for the missing price table comes before the recording
  // The first change makes the name tables, whose missing files have boxes of their own.
  CreateMapChangeTables();
  RecordedMessageBoxes boxes;
  Deliver(MapOrder(3, 3, 100, 100));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"Error1");
  EXPECT_EQ(boxes.boxes()[0].caption, u"Error");
  const auto popups = RecentSystemMessages();
  ASSERT_FALSE(popups.empty());
  EXPECT_EQ(popups.back().text, u"T1150014");
  const auto sent = Sent(3 * 12);
  // Other messages may still go out after the failed load; only the arrival, type 29, must be
  // absent.
  for (const auto& m : sent) EXPECT_NE(GetLe16(m.data() + 2), 29u);
  // The failed change is closed again, so the client is not left waiting for an appearance.
  EXPECT_EQ(stage_->Map().MapChangePending, 0);
}

TEST_F(ArrivalTest, TheFirstTutorialMapSendsNothingToTheServer) {
  WriteTestMap(0, 0);
  stage_->Create();
  stage_->ChangeMap(0, 0, 200, 644);
  // Phase 3 is reached directly here, with no appearance from a server.
  EXPECT_EQ(ChapterPhase.load(), 3);
  EXPECT_FALSE(server_.WaitReceived(1, 200)) << "no arrival message on a map without the server";
  EXPECT_TRUE(relay_.Collect(50).empty()) << "and no relay hello";
}

TEST_F(ArrivalTest, AnotherCharactersAppearanceOnTheOwnMapCreatesItOnce) {
  WriteTestMap(1, 1);
  stage_->Create();
  Deliver(MapOrder(1, 1, 300, 300));
  FieldMsg30 other = Appearance(44, 200, 300);
  other.SetU16(56, 1);
  other.SetU16(58, 1);
  Deliver(std::vector<uint8_t>(other.data(), other.data() + FieldMsg30::kBytes));
  // Counts over the whole player pool, since a duplicate would sit in another entry and a search
  // for the first match would miss it.
  int32_t made = 0;
  for (jObject_Player& p : g_pProject->players) made += p.inUse != 0 && p.serverId == 44 ? 1 : 0;
  EXPECT_EQ(made, 1) << "the dispatcher's second call finds it made";
  EXPECT_EQ(PeerSlots()[44].live, 1u);
}

// The server's order of another map frees every relay peer of the map left behind: the new
// map's own lists fill the table again.
TEST_F(ArrivalTest, AMapOrderFreesThePeersOfTheMapLeftBehind) {
  WriteTestMap(1, 1);
  WriteTestMap(1, 2);
  stage_->Create();
  Deliver(MapOrder(1, 1, 300, 300));
  Deliver(OwnAppearance(1, 1, 300, 300));
  SetPeerSlot(44, "127.0.0.1", "127.0.0.1", u"Brin", u"", 0x3412, 1, 1);
  // Makes sure the peer was live beforehand, so the 0 below is the work of the second map order.
  ASSERT_EQ(PeerSlots()[44].live, 1u);
  Deliver(MapOrder(1, 2, 300, 300));
  EXPECT_EQ(PeerSlots()[44].live, 0u);
  EXPECT_EQ(PeerSlots()[44].character_index, -1);
  EXPECT_TRUE(PeerSlots()[44].name.empty());
  // A freed row is not all zeros: ready reads 1 and the character index -1.
  EXPECT_EQ(PeerSlots()[44].ready, 1);
}

}  // namespace
}  // namespace vaelmoor::test
