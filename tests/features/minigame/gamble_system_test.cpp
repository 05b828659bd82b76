// The gamble wheel: the server's cell stops the highlight, the slow-down by mode, the refusal
// notices, the request value and the report of the used item.
#include "features/minigame/gamble_system.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../features_test_fixture.h"
#include "core/app_globals.h"
#include "features/features_wiring.h"
#include "field/event_features_port.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "support/loopback_server.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// Gives each test its own wheel, already past PrepareOpen() and linked to a loopback server. It is
// a separate object from the run's wheel, which the last two tests make with CreateGambleSystem().
class GambleSystemTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    // A fatal failure inside the helper would only return from the helper; the macro makes SetUp()
    // stop here too.
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    wheel_ = std::make_unique<GambleSystem>();
    wheel_->PrepareOpen();
  }
  void TearDown() override {
    wheel_.reset();
    // The level is a global that decides which notices appear, so a value left behind would change
    // later tests.
    AccountLevel = 0;
    FeaturesTest::TearDown();
  }
  // Message 0x01FE with an unused first word and the cell or error code.
  void Answer(int16_t value) {
    std::array<uint8_t, 20> m{};
    WriteFieldMsgHeader(m.data(), 510, 20, 0);
    // Filler in the unused word: a cell read from offset 12 instead of 16 would come out as
    // 0x5555, far outside the cells 0 to 7.
    PutLe32(m.data() + 12, 0x55555555u);
    // The cast keeps the bit pattern, so the error code -1 travels as 0xFFFF.
    PutLe16(m.data() + 16, static_cast<uint16_t>(value));
    wheel_->OnIndex(m.data(), m.size());
  }
  // Runs the wheel until it stops (at most `limit` frames); the frames it took.
  int32_t RunToStop(int32_t limit = 2000) {
    for (int32_t i = 1; i <= limit; ++i) {
      wheel_->Update();
      if (wheel_->state == GambleSystem::kPrize) return i;
    }
    // Callers expect a count above 0, so a wheel that never stops fails the test instead of
    // hanging it.
    return -1;
  }
  // The sent messages of one type, read from offset 2 of the header. `bytes` is the total length
  // expected from the client, such as 3 * 16 for three requests.
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type, size_t bytes) {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& m : test::ClientMessages(server_, bytes))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == type) out.push_back(m);
    return out;
  }

  test::LoopbackServer server_;
  // The listed ids read as "T" plus the number, while 1140082 is a format. Error -3 puts one into
  // the other and gives "busy T1140301".
  test::StringTableFixture gamble_strings_{{1071016, 1016009, 1140301}, {{1140082, "busy %s"}}};
  std::unique_ptr<GambleSystem> wheel_;
};

TEST_F(GambleSystemTest, TheHighlightStopsOnTheServersCell) {
  for (int16_t cell : {0, 3, 7}) {
    // The previous round ended in the prize state, so the wheel is prepared again before the next
    // answer.
    wheel_->PrepareOpen();
    Answer(cell);
    EXPECT_EQ(wheel_->state, GambleSystem::kRunning) << cell;
    EXPECT_EQ(wheel_->resultReady, 1) << cell;
    EXPECT_GT(RunToStop(), 0) << cell;
    EXPECT_EQ(wheel_->target, cell);
    EXPECT_EQ(wheel_->position, cell);
    EXPECT_EQ(wheel_->position % 8, cell);
  }
}

TEST_F(GambleSystemTest, TheSlowDownStartsBySevenOrThreeAndAHalfTurns) {
  // A turn is 8 cells, so 7 turns give 56 and three and a half give 28. While slowing, the
  // position may therefore lie beyond 7; it is back in 0 to 7 once the wheel stops.
  for (const auto& [mode, start] : {std::pair{0, 56}, {1, 28}, {2, 28}}) {
    wheel_->PrepareOpen();
    wheel_->SetMode(mode);
    Answer(5);
    // The answer is already there, so this single step takes the wheel from running to slowing;
    // the mode has to be set before it.
    wheel_->Update();
    EXPECT_EQ(wheel_->state, GambleSystem::kSlowing) << mode;
    EXPECT_EQ(wheel_->position, start) << mode;
    EXPECT_GT(RunToStop(), 0) << mode;
    EXPECT_EQ(wheel_->position, 5) << mode;
  }
}

TEST_F(GambleSystemTest, ErrorAnswersShowTheirNoticeAndStartNothing) {
  struct Case {
    int16_t value;
    const char16_t* notice;  // null: none
  };
  // Only -1 to -3 have a notice. -4 is an unlisted error and 8 is the first value past the last
  // cell; both are dropped silently, as is 300.
  const Case cases[] = {{-1, u"T1071016"}, {-2, u"T1016009"}, {-3, u"busy T1140301"},
                        {-4, nullptr},     {8, nullptr},      {300, nullptr}};
  for (const Case& c : cases) {
    // The notice lines are global, so they are emptied to let each case see only its own.
    MainNoticeLines = CNoticeLines{};
    wheel_->PrepareOpen();
    Answer(c.value);
    EXPECT_EQ(wheel_->state, GambleSystem::kIdle) << c.value;
    EXPECT_EQ(wheel_->target, -1) << c.value;
    EXPECT_EQ(wheel_->resultReady, 0) << c.value;
    const auto lines = Notices(255, 0, 0);
    if (c.notice == nullptr) {
      EXPECT_TRUE(lines.empty()) << c.value;
    } else {
      ASSERT_EQ(lines.size(), 1u) << c.value;
      EXPECT_EQ(std::get<0>(lines[0]), c.notice);
      EXPECT_EQ(std::get<4>(lines[0]), 1600);
    }
  }
  // A short message is refused whole.
  const std::array<uint8_t, 16> short_message{};
  // 16 bytes end exactly where the cell would begin, at offset 16.
  wheel_->OnIndex(short_message.data(), short_message.size());
  EXPECT_EQ(wheel_->state, GambleSystem::kIdle);
}

TEST_F(GambleSystemTest, GameMastersSeeTheIndexAndTheResult) {
  AccountLevel = 2;
  Answer(4);
  std::array<uint8_t, 16> result{};
  WriteFieldMsgHeader(result.data(), 512, 16, 0);
  PutLe32(result.data() + 12, 31);
  wheel_->OnResult(result.data(), result.size());
  auto lines = Notices(255, 0, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(std::get<0>(lines[0]), u"INDEX = 4");
  EXPECT_EQ(std::get<0>(lines[1]), u"RESULT = 31");
  MainNoticeLines = CNoticeLines{};
  // Level 3 still sees the result but no longer the index, so a single line is left.
  AccountLevel = 3;
  Answer(4);
  wheel_->OnResult(result.data(), result.size());
  lines = Notices(255, 0, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::get<0>(lines[0]), u"RESULT = 31");
  MainNoticeLines = CNoticeLines{};
  AccountLevel = 0;
  Answer(4);
  wheel_->OnResult(result.data(), result.size());
  EXPECT_TRUE(Notices(255, 0, 0).empty());
}

TEST_F(GambleSystemTest, ThePrizeShowsThenTheUsedItemIsReported) {
  wheel_->usedItemId = 49190;
  wheel_->usedPocket = 2;
  wheel_->usedSlot = 9;
  Answer(2);
  ASSERT_GT(RunToStop(), 0);
  EXPECT_EQ(wheel_->ticks, 0);
  // The prize holds for 160 steps counted from ticks 0; the 161st, below, sends the report and
  // moves on.
  for (int32_t i = 0; i < 160; ++i) wheel_->Update();
  EXPECT_EQ(wheel_->state, GambleSystem::kPrize);
  wheel_->Update();
  EXPECT_EQ(wheel_->state, GambleSystem::kStarting);
  EXPECT_EQ(wheel_->active, 0);
  EXPECT_EQ(wheel_->startRequested, 1);
  EXPECT_EQ(wheel_->resultReady, 0);
  const auto sent = SentOf(511, 52);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 52u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 49190u);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 2u);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 9u);
  // Item, pocket and slot fill offsets 12 to 19; the remaining 32 bytes must go out as zeros.
  for (size_t at = 20; at < 52; ++at) EXPECT_EQ(sent[0][at], 0) << at;
}

TEST_F(GambleSystemTest, TheRequestSendsTheValueOfTheItem) {
  const std::pair<uint32_t, uint32_t> cases[] = {{49190, 100}, {8890296, 296}, {49195, 12}};
  for (const auto& [item, value] : cases) {
    wheel_->itemId = item;
    // Set before each request to show which items replace it: the first two send 100 and 296,
    // while 49195 sends the 12.
    wheel_->requestValue = 12;
    wheel_->SendRequest();
  }
  const auto sent = SentOf(509, 3 * 16);
  ASSERT_EQ(sent.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(sent[i].size(), 16u);
    EXPECT_EQ(GetLe32(sent[i].data() + 12), cases[i].second) << i;
  }
}

TEST_F(GambleSystemTest, TheIdleRingClosesInAndThePieceFadesIn) {
  EXPECT_EQ(wheel_->spreadX, 30);
  // The ring closes by one per step, from 30 to 0. The piece has just begun to fade in by then,
  // with alpha 5, and 60 steps later it rests at the cap of 255.
  for (int32_t i = 0; i < 30; ++i) wheel_->Update();
  EXPECT_EQ(wheel_->spreadX, 0);
  EXPECT_EQ(wheel_->pieceAlpha, 5);
  for (int32_t i = 0; i < 60; ++i) wheel_->Update();
  EXPECT_EQ(wheel_->pieceAlpha, 255);
  EXPECT_EQ(wheel_->cellAlpha, 0);
  EXPECT_FLOAT_EQ(wheel_->scale, 1.0f);
  EXPECT_EQ(wheel_->state, GambleSystem::kIdle);
  wheel_->Reset();
  EXPECT_EQ(wheel_->state, GambleSystem::kClosed);
  EXPECT_EQ(wheel_->target, -1);
  EXPECT_FALSE(wheel_->IsOpen());
}

// The field messages reach the run's one wheel, made at the resource preload.
TEST_F(GambleSystemTest, TheFeatureMessagesReachThePreloadedWheel) {
  InstallFeatures();
  GambleSystem& wheel = CreateGambleSystem();
  wheel.PrepareOpen();
  std::array<uint8_t, 20> m{};
  WriteFieldMsgHeader(m.data(), 510, 20, 0);
  PutLe16(m.data() + 16, 4);
  GetEventFeaturesPort().OnFeatureMessage(510, m.data(), m.size());
  EXPECT_EQ(wheel.state, GambleSystem::kRunning);
  EXPECT_EQ(wheel.target, 4);

  // The first answer left the wheel running, so it is prepared again; otherwise the idle state
  // below would not show that the refusal started nothing.
  wheel.PrepareOpen();
  PutLe16(m.data() + 16, static_cast<uint16_t>(-1));
  GetEventFeaturesPort().OnFeatureMessage(510, m.data(), m.size());
  EXPECT_EQ(wheel.state, GambleSystem::kIdle);
  EXPECT_EQ(wheel.target, -1);
  const auto lines = Notices(255, 0, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::get<0>(lines[0]), u"T1071016");

  // GetGambleSystem() is null from here on, so `wheel` must not be used any more.
  ReleaseGambleSystem();
  // Without the wheel the message is dropped.
  GetEventFeaturesPort().OnFeatureMessage(510, m.data(), m.size());
  EXPECT_EQ(GetGambleSystem(), nullptr);
}

// The stage frame draws the run's wheel; after the report a plain gamble (mode 0) closes its
// window and forgets the round, a repeating one (mode 1) with its window open asks to start again.
TEST_F(GambleSystemTest, TheStageFrameClosesThePlainWheelAfterItsReport) {
  InstallFeatures();
  GambleSystem& wheel = CreateGambleSystem();
  jSprite body;
  body.frameCount = 1;
  body.frames = std::make_unique<jSpriteFrame[]>(1);
  jMotionSet motions;
  motions.motionCount = 1;
  motions.motions = std::make_unique<jMotion[]>(1);
  motions.motions[0].frameCount = 1;
  motions.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  stage_->LocalPlayer = CreateMyPlayer(*stage_, &body, &motions, 1001, 0, 140, 90, 1);
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  // Puts the wheel where the report leaves it, without a spin. startRequested is the exception:
  // the report sets it to 1, but here it starts at 0, so a 1 afterwards can only come from the
  // stage's frame.
  const auto after_report = [&](int32_t mode) {
    wheel.PrepareOpen();
    wheel.window.SetVisible(1);
    wheel.SetMode(mode);
    wheel.active = 0;
    wheel.startRequested = 0;
    wheel.SetState(GambleSystem::kStarting);
  };

  after_report(0);
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(wheel.state, GambleSystem::kClosed);
  EXPECT_FALSE(wheel.IsOpen());

  after_report(1);
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(wheel.startRequested, 1);
  EXPECT_TRUE(wheel.IsOpen());
  EXPECT_EQ(wheel.state, GambleSystem::kStarting);
  // The player was made from the addresses of the local `body` and `motions`, so the stage lets go
  // of it before they leave scope.
  stage_->LocalPlayer = nullptr;
  ReleaseGambleSystem();
}

}  // namespace
}  // namespace vaelmoor
