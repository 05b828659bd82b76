// The yut game: its two requests and the lap claim on the wire, the gauge's target window, the
// server's state and reward messages, the stick faces, the flight and the board drawing.
#include "features/minigame/yut/yut_game.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "../../features_test_fixture.h"
#include "core/screen_size.h"
#include "gui/gui_dialog.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/object_fixtures.h"
#include "platform/crt_random.h"
#include "resources/sprite.h"
#include "support/loopback_server.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_league_dialogs.h"

namespace vaelmoor {
namespace {

// A sprite whose every frame records its draws in its own list.
std::unique_ptr<jSprite> FrameRecordingSprite(std::vector<std::vector<test::DrawCall>>& calls) {
  // Each image keeps the address of its own inner list, so the outer vector must not be resized
  // while the sprite is in use; clearing the inner lists is fine.
  auto sprite = std::make_unique<jSprite>();
  sprite->frameCount = static_cast<int32_t>(calls.size());
  sprite->frames = std::make_unique<jSpriteFrame[]>(calls.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    auto image = std::make_unique<test::RecordingImage>(&calls[i]);
    image->width = image->displayWidth = 20;
    image->height = image->displayHeight = 20;
    sprite->frames[i].image = std::move(image);
  }
  return sprite;
}

// Runs the shared yut game against a loopback field server, so requests are checked as the bytes
// that really went out.
class YutGameTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    ResetYutGame();
    FeaturesTest::TearDown();
  }
  YutGame& yut() { return GetYutGame(); }
  // Messages of one type among all the client has sent. The byte count is the total expected so
  // far, for example 24 for two claims of 12 bytes and 0 when nothing should have gone out.
  // Earlier messages stay in the result, so counts add up within a test.
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type, size_t bytes) {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& m : test::ClientMessages(server_, bytes))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == type) out.push_back(m);
    return out;
  }
  // Message 699: code, result, server count, horse and the five item stations.
  static std::array<uint8_t, 48> State(int32_t code, int32_t result, int32_t horse = 0,
                                       std::array<int32_t, 5> items = {}) {
    // The header takes 12 bytes, then nine 32-bit values follow: 12 + 9 * 4 = 48.
    std::array<uint8_t, 48> m{};
    WriteFieldMsgHeader(m.data(), 699, 48, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(code));
    PutLe32(m.data() + 16, static_cast<uint32_t>(result));
    // The server count is fixed at 7, which the state test looks for in serverCount.
    PutLe32(m.data() + 20, 7);
    PutLe32(m.data() + 24, static_cast<uint32_t>(horse));
    // The stations start at offset 28, so the fifth is at 28 + 4 * 4 = 44 and ends exactly at the
    // message's 48 bytes.
    for (size_t i = 0; i < items.size(); ++i)
      PutLe32(m.data() + 28 + 4 * i, static_cast<uint32_t>(items[i]));
    return m;
  }
  void Give() {
    // The lists get their final size before the sprites are made, because the images point into
    // them. A list's index is the frame number: three stick frames, one horse frame and two item
    // frames.
    stick_calls_.assign(3, {});
    horse_calls_.assign(1, {});
    item_calls_.assign(2, {});
    yut().AdoptBoardSprites(FrameRecordingSprite(stick_calls_), FrameRecordingSprite(horse_calls_),
                            FrameRecordingSprite(item_calls_));
  }
  test::LoopbackServer server_;
  test::StringTableFixture texts_{{110021, 1140095}};
  std::vector<std::vector<test::DrawCall>> stick_calls_, horse_calls_, item_calls_;
};

TEST_F(YutGameTest, AnEarnedThrowSendsTheRequestWithSerialZeroAndTheTargetBit) {
  yut().result = 4;  // earns a throw without a stick item
  yut().onTarget = true;
  EXPECT_TRUE(yut().Throw());
  const auto sent = SentOf(698, 16);
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t> head(sent[0].begin(), sent[0].begin() + 8);
  // Four little-endian words: 0x0105, the type 698, the length 16 and their sum, 261 + 698 + 16 =
  // 975 or 0x03CF.
  EXPECT_EQ(head, (std::vector<uint8_t>{0x05, 0x01, 0xBA, 0x02, 0x10, 0x00, 0xCF, 0x03}));
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u)
      << "the request's layout carries no serial, as the opening";
  // The 1 comes from onTarget; the request for a new game carries 2 in the same place.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u);
}

TEST_F(YutGameTest, ReleasingTheBoardDropsItsSpritesAndResetsItsState) {
  Give();
  ASSERT_TRUE(yut().SpritesLoaded());
  // Every field is moved off its reset value first, so that each check after Close() can fail.
  yut().state = 5;
  yut().timer = 40;
  yut().result = 3;
  yut().horse = yut().pendingHorse = 7;
  yut().items = {1, 2, 3, 4, 5};
  yut().pendingItems = {5, 4, 3, 2, 1};
  yut().sticks[2] = {0, 11, 12};
  yut().Close();
  EXPECT_FALSE(yut().SpritesLoaded());
  EXPECT_EQ(yut().state, 0);
  // The timer and the result rest at -1, while the state and the stations rest at 0.
  EXPECT_EQ(yut().timer, -1);
  EXPECT_EQ(yut().result, -1);
  EXPECT_EQ(yut().horse, 0);
  EXPECT_EQ(yut().pendingHorse, 0);
  EXPECT_EQ(yut().items, (std::array<int32_t, 5>{}));
  EXPECT_EQ(yut().pendingItems, (std::array<int32_t, 5>{}));
  EXPECT_EQ(yut().sticks[2].face, 1);
  // A resting stick has face 1 and waits beyond the left edge of the screen, from where it flies
  // in.
  EXPECT_EQ(yut().sticks[2].x, -270);
}

TEST_F(YutGameTest, AThrowWithoutSticksIsRefusedAndResets) {
  yut().state = 9;
  // A result of 3 earns no further throw, and the pockets hold no sticks, so nothing allows this
  // one.
  yut().result = 3;
  EXPECT_FALSE(yut().Throw());
  EXPECT_EQ(yut().state, 0);
  const auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"T1140095");
  EXPECT_EQ(shown[0].kind, kPlainNoticeKind);
  EXPECT_TRUE(SentOf(698, 0).empty());
}

TEST_F(YutGameTest, EveryEntryIntoTheWaitAtStationTwentyClaimsTheLap) {
  // The server's station waits in pendingHorse; the horse takes it over on entering state 14.
  yut().pendingHorse = 20;
  for (int round = 0; round < 2; ++round) {
    yut().state = 13;
    // With the timer at 1, a single Update() runs it out and moves state 13 on to 14.
    yut().timer = 1;
    yut().Update();
    EXPECT_EQ(yut().state, 14);
    EXPECT_EQ(yut().horse, 20);
  }
  // Two claims of 12 bytes each. The second round is sent although the horse already stood at 20,
  // so the claim hangs on entering the state and not on the horse moving.
  const auto sent = SentOf(952, 24);
  ASSERT_EQ(sent.size(), 2u);
  // Same header rule as the throw: 261 + 952 + 12 = 1225, or 0x04C9, followed by a zero serial.
  EXPECT_EQ(sent[0],
            (std::vector<uint8_t>{0x05, 0x01, 0xB8, 0x03, 0x0C, 0x00, 0xC9, 0x04, 0, 0, 0, 0}));
  yut().pendingHorse = 19;
  yut().state = 13;
  yut().timer = 1;
  yut().Update();
  EXPECT_EQ(SentOf(952, 24).size(), 2u) << "no claim before the lap ends";
}

TEST_F(YutGameTest, TheGaugeHitsItsTargetOnlyWithinFivePixels) {
  struct Case {
    int32_t target, gauge;
    bool hit;
  };
  // The rows fit a window from target - 576 to target - 571. Target 600 accepts 24 to 29 and
  // refuses 23 and 30; target 630 accepts 54 and refuses 60; target 750 accepts 174 and refuses
  // 172.
  const Case cases[] = {{750, 174, true}, {750, 172, false}, {600, 24, true}, {600, 29, true},
                        {600, 23, false}, {600, 30, false},  {630, 54, true}, {630, 60, false}};
  for (const Case& c : cases) {
    yut().target = c.target;
    yut().gauge = c.gauge;
    EXPECT_EQ(yut().GaugeOnTarget(), c.hit) << c.target << " at " << c.gauge;
  }
  // Running, it goes up by 2 and turns at 173.
  yut().gauge = 170;
  // From 170 the first step gives 172, still below the turn. The second gives 174, which passes
  // 173 and clears gaugeRising, so the third comes back down to 172.
  yut().gaugeRising = 1;
  yut().SetGaugeRunning(true);
  yut().StepGauge();
  yut().StepGauge();
  EXPECT_EQ(yut().gauge, 174);
  EXPECT_EQ(yut().gaugeRising, 0);
  yut().StepGauge();
  EXPECT_EQ(yut().gauge, 172);
  yut().target = 750;
  yut().gauge = 174;
  // Stopping the gauge is what stores the hit in onTarget; Throw() later sends that stored flag.
  yut().SetGaugeRunning(false);
  EXPECT_TRUE(yut().onTarget) << "the release decides";
}

TEST_F(YutGameTest, OpenDrawsItsTargetFromTheSeededSequenceOnlyWhileIdle) {
  // A fixed seed makes the drawn target repeatable.
  CrtSrand(1);
  yut().Open(1);
  EXPECT_EQ(yut().target, 600);
  EXPECT_EQ(yut().timer, 80);
  // Any state other than 0 counts as running; 630 differs from the target drawn above, so a repeat
  // of that draw would show.
  yut().state = 8;
  yut().target = 630;
  yut().Open(1);
  EXPECT_EQ(yut().target, 630) << "a running game is not opened again";
}

TEST_F(YutGameTest, StateMessagesRefuseThrowAndStorePendingStations) {
  // The negative code refuses the throw: the game drops from its waiting state 10 to idle and
  // shows a notice.
  auto m = State(-2, 3);
  yut().state = 10;
  yut().OnStateMessage(m.data(), m.size());
  EXPECT_EQ(yut().state, 0);
  auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"T110021");

  // Code 1 accepts the throw. The new stations go into the pending fields, so the player does not
  // see the move before the sticks have landed.
  m = State(1, 3, 7, {105, 3, 0, 0, 0});
  yut().state = 10;
  yut().OnStateMessage(m.data(), m.size());
  EXPECT_EQ(yut().state, 11);
  EXPECT_EQ(yut().timer, 40);
  EXPECT_EQ(yut().serverCount, 7);
  EXPECT_EQ(yut().pendingHorse, 7);
  EXPECT_EQ(yut().horse, 0) << "the board moves when the throw ends";
  EXPECT_EQ(yut().pendingItems[0], 105);
  // Face 0 is the flat side, and result 3 turns three of the four sticks to it.
  int flat = 0;
  for (const YutStick& s : yut().sticks) flat += s.face == 0 ? 1 : 0;
  EXPECT_EQ(flat, 3);

  const std::array<uint8_t, 20> short_message{};
  yut().OnStateMessage(short_message.data(), 8);  // shorter than its header: ignored
  EXPECT_EQ(yut().state, 11);
}

TEST_F(YutGameTest, StickFacesFollowTheResult) {
  // Which stick lies flat is drawn at random, so the rule is tried over 39 seeds: one flat stick
  // for result 1, and never stick 0.
  for (uint32_t seed = 1; seed < 40; ++seed) {
    CrtSrand(seed);
    yut().result = 1;
    yut().SetStickFaces();
    EXPECT_EQ(yut().sticks[0].face, 1) << "result 1 never flattens the marked stick";
    int flat = 0;
    for (const YutStick& s : yut().sticks) flat += s.face == 0 ? 1 : 0;
    EXPECT_EQ(flat, 1);
  }
  // These results leave nothing to chance: 4 lays all sticks flat, 5 lays none, and 6 lays just
  // the marked stick 0, which is how it differs from result 1.
  const std::pair<int32_t, std::array<uint8_t, 4>> fixed[] = {
      {4, {0, 0, 0, 0}}, {5, {1, 1, 1, 1}}, {6, {0, 1, 1, 1}}};
  for (const auto& [result, faces] : fixed) {
    yut().result = result;
    yut().SetStickFaces();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(yut().sticks[i].face, faces[i]) << result;
  }
  // The faces still stand as result 6, the last row, left them, so stick 0 stays at 0.
  yut().result = 9;
  yut().SetStickFaces();
  EXPECT_EQ(yut().sticks[0].face, 0) << "another result leaves the faces";
}

TEST_F(YutGameTest, TheSticksFlyInOneAfterAnother) {
  yut().ResetSticks();
  yut().state = 3;
  yut().pendingHorse = 4;
  int32_t frames = 0;
  // The cap of 200 updates keeps a flight that never lands from hanging the test; the check after
  // the loop then reports it.
  while (yut().state != 7 && frames < 200) {
    yut().Update();
    ++frames;
  }
  ASSERT_EQ(yut().state, 7);
  // Landing places are measured from the middle of the screen. At a width of 1024, stick 0 would
  // stop at 492 and stick 3 at 312.
  const int32_t half = GetScreenWidth() / 2;
  EXPECT_EQ(yut().sticks[0].x, half - 20);
  EXPECT_EQ(yut().sticks[3].x, half - 200);
  // Landing is the moment the pending station becomes the horse's own.
  EXPECT_EQ(yut().horse, 4);
  EXPECT_EQ(yut().timer, 40);
}

TEST_F(YutGameTest, TheBoardDrawsItemMarkersByValueAndTheHorseOnlyOnTheRing) {
  Give();
  yut().state = 14;
  // Five entries lead to three markers, one from item frame 1 and two from item frame 0; a zero
  // entry marks no station.
  yut().items = {105, 0, 200, 20, 121};
  yut().horse = 20;
  const CGUIDialog& board = GetEventLeagueDialogs().YutNoriBoardDialog;
  // Expected places are relative to the dialog, so the test holds wherever the board stands.
  const int32_t ox = board.x, oy = board.y;
  yut().Draw();
  ASSERT_EQ(item_calls_[1].size(), 1u);
  EXPECT_EQ(item_calls_[1][0].x, ox + 482);
  EXPECT_EQ(item_calls_[1][0].y, oy + 113) << "105 is frame 1 at station 5";
  ASSERT_EQ(item_calls_[0].size(), 2u);
  EXPECT_EQ(item_calls_[0][0].x, ox - 1) << "station 0 is the origin moved by (-1, -1)";
  EXPECT_EQ(item_calls_[0][1].y, oy + 501);
  EXPECT_TRUE(horse_calls_[0].empty()) << "station 20";
  yut().horse = 0;
  yut().Draw();
  EXPECT_TRUE(horse_calls_[0].empty()) << "station 0";
  yut().horse = 7;
  yut().Draw();
  ASSERT_EQ(horse_calls_[0].size(), 1u);
  EXPECT_EQ(horse_calls_[0][0].x, ox + 324);

  yut().result = 6;
  // The three draws above were recorded too, and the next check counts exactly one.
  for (auto& c : stick_calls_) c.clear();
  yut().Draw();
  EXPECT_EQ(stick_calls_[2].size(), 1u) << "the marked stick's flat image";
  yut().state = 0;
  for (auto& c : item_calls_) c.clear();
  yut().Draw();
  EXPECT_TRUE(item_calls_[0].empty()) << "idle draws no board";
}

TEST_F(YutGameTest, TheRewardEndsTheGame) {
  yut().state = 14;
  std::array<uint8_t, 20> m{};
  WriteFieldMsgHeader(m.data(), 953, 20, 0);
  PutLe32(m.data() + 12, 3);
  // An item that cannot be looked up must not keep the game from ending.
  PutLe32(m.data() + 16, 12345678);  // not in the item database
  yut().OnRewardMessage(m.data(), m.size());
  EXPECT_EQ(yut().state, 0);
  EXPECT_EQ(yut().result, -1);
}

}  // namespace
}  // namespace vaelmoor
