// The castle-war HUD records: the field messages, the phase and countdown, the step, the tick
// and the drawing passes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "../resources/text_test_support.h"
#include "charselect/char_select_state.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/stage_messages_port.h"
#include "gui/gui_services.h"
#include "net/castle_war_tick_port.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/castle_war_status.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_war.h"
#include "stage/stage_messenger_adapter.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/state_state.h"
#include "support/scoped_resource_path_table.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

constexpr int kCwSide = 10;  // every test frame is 10 x 10
constexpr uint32_t kCwYellow = 0xFFFFFF00u;
constexpr uint32_t kCwRed = 0xFFFF0000u;
constexpr uint32_t kCwWhite = 0xFFFFFFFFu;

// One recorded draw call traced back to the sprite and frame it came from. A call that matches no
// sprite of the record keeps the null sprite and frame -1, so a stray drawing still shows up in
// the counts.
struct CwDrawn {
  const jSprite* sprite = nullptr;
  int frame = -1;
  int x = 0, y = 0;  // the centre
  uint32_t colour = 0;
  float angle = 0, pivotX = 0, pivotY = 0;
};

// A 24-byte field message of `type` with its body bytes written at their offsets.
std::array<uint8_t, 24> CwMessage(uint16_t type) {
  std::array<uint8_t, 24> m{};
  PutLe16(m.data(), 0x0105);
  PutLe16(m.data() + 2, type);
  PutLe16(m.data() + 4, 24);
  // The fourth header word is the sum of the first three. For 411 that is 261 + 411 + 24 = 696 =
  // 0x02B8, the word a fresh record is expected to hold as well.
  PutLe16(m.data() + 6, static_cast<uint16_t>(0x0105 + type + 24));
  PutLe32(m.data() + 8, 77);
  return m;
}

// Works on the two records that live inside the stage, so a message, tick or step sent through a
// port can be checked on the same objects. Drawing is checked through recording sprites that log
// into calls_.
class CastleWarStatusTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The clock stands still at 100000 until a test advances it, which is why message times and
    // last ticks can be compared exactly.
    SetTestClock(100000, LocalTime{});
    // The display draws only over a world with its map view.
    if (g_pProject->GetMapView() == nullptr) g_pProject->mapView = std::make_unique<jMapView>();
  }
  void TearDown() override {
    ClearTestClock();
    // The clock and the tick port are global, so both are put back before the stage fixture takes
    // its own state down.
    SetCastleWarTickPort(nullptr);
    StageTest::TearDown();
  }
  CastleWarStatus& Record(int i) { return stage_->War().CastleWarRecords[static_cast<size_t>(i)]; }
  std::unique_ptr<jSprite> Frames(int count) {
    // Every frame made here reports its draws to calls_, whichever sprite it belongs to. Draw()
    // later sorts the calls by sprite.
    return FramesOfSize(
        std::vector<std::pair<int, int>>(static_cast<size_t>(count), {kCwSide, kCwSide}), &calls_);
  }
  // Record 0 made active with every display sprite a recording one.
  CastleWarStatus& Active() {
    // The sprites are set by hand, so no file is read. PanelSprite and CentreSprite stay null, and
    // because Active is already 1, a later SetPhase keeps these sprites instead of loading others.
    CastleWarStatus& r = Record(0);
    r.BannerSprite = Frames(8);
    r.ArrowSprite = Frames(5);
    r.GateSprite = Frames(12);
    r.TimerSprite = Frames(12);
    r.CountSprite = Frames(10);
    r.FlagSprite = Frames(4);
    r.Active = 1;
    return r;
  }
  std::vector<CwDrawn> Draw(CastleWarStatus& r, int pass, uint8_t flag) {
    // Calls left from an earlier pass are dropped first, so the result holds this one pass only,
    // in drawing order.
    calls_.clear();
    r.Draw(pass, flag);
    std::vector<CwDrawn> out;
    for (const ImageDrawCall& call : calls_) {
      CwDrawn d;
      for (const jSprite* s :
           {r.BannerSprite.get(), r.ArrowSprite.get(), r.GateSprite.get(), r.TimerSprite.get(),
            r.CountSprite.get(), r.FlagSprite.get(), r.PanelSprite.get(), r.CentreSprite.get()}) {
        // The panel and centre sprites are null on a record from Active(), so they must be skipped
        // before being dereferenced.
        if (s == nullptr) continue;
        if (const int f = FrameOfCall(*s, call); f >= 0) {
          d.sprite = s;
          d.frame = f;
        }
      }
      // A call carries the top left corner, and half a side turns it into the centre: a corner at
      // 95 gives 95 + 10 / 2 = 100. This holds only while every frame is 10 x 10.
      d.x = call.x + kCwSide / 2;
      d.y = call.y + kCwSide / 2;
      d.colour = call.colour;
      d.angle = call.angle;
      d.pivotX = call.pivotX;
      d.pivotY = call.pivotY;
      out.push_back(d);
    }
    return out;
  }
  // Keeps the drawing order, so tests may index the result, for example to read the second gate as
  // element 1.
  static std::vector<CwDrawn> Of(const std::vector<CwDrawn>& all, const jSprite* sprite) {
    std::vector<CwDrawn> out;
    for (const CwDrawn& d : all)
      if (d.sprite == sprite) out.push_back(d);
    return out;
  }
  // The frames write here by address for as long as they are drawn, so tests clear this vector and
  // never swap in another one.
  std::vector<ImageDrawCall> calls_;
};

TEST_F(CastleWarStatusTest, StartsEmptyWithTheHeaderWordsOfMessage411) {
  const CastleWarStatus r;
  EXPECT_EQ(r.Active, 0);
  // 65535 in the 16-bit id means no target, and GetTargetId turns it into -1 for callers.
  EXPECT_EQ(r.TargetId, 65535);
  EXPECT_EQ(r.GetTargetId(), -1);
  // Two 16-bit header words share one int, the first in the low half: 411 is 0x019B, so the value
  // is 0x019B0105. The shift binds tighter than the bar, so no brackets are needed.
  EXPECT_EQ(r.MessageValues[0], 0x0105 | 411 << 16);
  EXPECT_EQ(r.MessageValues[1], 24 | 0x02B8 << 16);
  EXPECT_EQ(r.MessageValues[2], 0);
  // -1 marks a coordinate as unset. The marker pass draws nothing while the source or the target
  // still has one.
  for (double v : {r.SourceX, r.SourceY, r.TargetX, r.TargetY, r.FlagX, r.FlagY})
    EXPECT_EQ(v, -1.0);
  EXPECT_EQ(r.MessageTime, 100000u);
}

TEST_F(CastleWarStatusTest, Message411FillsRecord0AndASlotOf0KeepsTheMessage) {
  auto m = CwMessage(411);
  // In message 411 the five gate states fill bytes 12 to 16, the message kind is byte 17, the
  // target id is at 18 and the count at 20.
  const uint8_t gates[5] = {0, 1, 2, 1, 0};
  std::copy(std::begin(gates), std::end(gates), m.begin() + 12);
  m[17] = 5;
  PutLe16(m.data() + 18, 1234);
  PutLe16(m.data() + 20, 42);
  GetStageMessagesPort().OnStageMessage(411, m.data(), m.size());
  CastleWarStatus& r = Record(0);
  EXPECT_EQ(r.GateState, (std::array<uint8_t, 5>{0, 1, 2, 1, 0}));
  EXPECT_EQ(r.TargetId, 1234);
  EXPECT_EQ(r.Count, 42);
  EXPECT_EQ(r.MessageKind, 5);
  EXPECT_EQ(r.MessageTime, 100000u);
  EXPECT_EQ(r.MessageValues[2], 77) << "the serial word of the header";

  AdvanceTestClock(3000);
  // Kind 0 means no new HUD message. The gate states are still taken over, but the kind 5 already
  // showing keeps its original time of 100000 although the clock now reads 103000, so its 20
  // seconds are not extended.
  m[17] = 0;
  m[12] = 2;
  GetStageMessagesPort().OnStageMessage(411, m.data(), m.size());
  EXPECT_EQ(r.GateState[0], 2);
  EXPECT_EQ(r.MessageKind, 5);
  EXPECT_EQ(r.MessageTime, 100000u);
  EXPECT_EQ(Record(1).GateState, (std::array<uint8_t, 5>{}));
}

TEST_F(CastleWarStatusTest, Message419AppliesOnlyOnItsSidesStagesOfTheme11) {
  struct Case {
    int32_t theme, stage;
    uint8_t side;
    bool applies;
  };
  // Side 1 is accepted on stages 35 and 39 and side 2 on 41 and 45. Stages 30 and 50 belong to
  // neither side, and theme 12 is refused even with a matching stage and side.
  const Case cases[] = {
      {11, 35, 2, false}, {11, 35, 1, true},  {11, 45, 2, true},
      {11, 45, 1, false}, {11, 30, 1, false}, {11, 39, 1, true},
      {11, 41, 2, true},  {11, 50, 2, false}, {12, 35, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << " side " << int{c.side});
    stage_->War().CastleWarRecords[1].Release();
    // Gate states and target are put back by hand, so a refused case cannot pass or fail on values
    // left by the case before it. The expected kind of 0 relies on Release clearing that field.
    Record(1).GateState = {};
    Record(1).TargetId = 65535;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    auto m = CwMessage(419);
    // Message 419 starts its body with the side, so everything after it sits one or two bytes
    // later than in 411: gates at 13 to 17, kind at 18, target at 20 and count at 22.
    m[12] = c.side;
    m[13] = 2;
    m[17] = 1;
    m[18] = 9;
    PutLe16(m.data() + 20, 300);
    PutLe16(m.data() + 22, 7);
    GetStageMessagesPort().OnStageMessage(419, m.data(), m.size());
    const CastleWarStatus& r = Record(1);
    if (!c.applies) {
      EXPECT_EQ(r.GateState, (std::array<uint8_t, 5>{}));
      EXPECT_EQ(r.TargetId, 65535);
      EXPECT_EQ(r.MessageKind, 0);
      continue;
    }
    // Byte 13 lands in gate 0 and byte 17 in gate 4, which checks both ends of the shifted range.
    EXPECT_EQ(r.GateState, (std::array<uint8_t, 5>{2, 0, 0, 0, 1}));
    EXPECT_EQ(r.TargetId, 300);
    EXPECT_EQ(r.Count, 7);
    EXPECT_EQ(r.MessageKind, 9);
    EXPECT_EQ(r.MessageValues, (std::array<int32_t, 3>{})) << "419 keeps no header words";
    EXPECT_EQ(Record(0).MessageKind, 0);
  }
}

TEST_F(CastleWarStatusTest, AShortMessageIsRefused) {
  auto m = CwMessage(411);
  // A non-zero first gate makes a partial read visible. The buffer itself is complete, and only
  // the length of 20 passed below makes the message too short.
  m[12] = 2;
  Record(0).OnGateMessage(m.data(), 20);
  EXPECT_EQ(Record(0).GateState[0], 0);
  EXPECT_EQ(Record(0).MessageValues[0], 0x0105 | 411 << 16);
}

TEST_F(CastleWarStatusTest, TheStateMessageSetsThePhaseAndTheCountdown) {
  struct Case {
    int32_t kind;
    int8_t minutes, seconds;
    int32_t outcome;
    int32_t state;
    int32_t timer;
  };
  // Kind 4 with the full 60 minutes opens with the start banner, state 1, and with less time left
  // it goes straight to the running state 10. Five minutes and 30 seconds are 330 s, or 330000 ms.
  // For kind 5 the outcome picks state 11 or 12, and kind 6 gives 13.
  const Case cases[] = {
      {4, 60, 0, 0, 1, 3600000}, {4, 5, 30, 0, 10, 330000}, {5, 5, 30, 0, 12, 0},
      {5, 5, 30, 1, 11, 0},      {6, 5, 30, 0, 13, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " outcome " << c.outcome);
    CastleWarStatus& r = Record(0);
    r.Release();
    // A countdown in progress, which only kind 4 replaces.
    r.StartCountdown(9, 0);
    ApplyCastleWarStateKind(r, c.kind, c.minutes, c.seconds, c.outcome);
    EXPECT_EQ(r.Active, 1);
    EXPECT_EQ(r.State, c.state);
    EXPECT_EQ(r.Side, 0);
    EXPECT_EQ(r.TimerLeft(), c.timer);
    // Only kind 4 stamps the current time. The other kinds are expected to end with both the time
    // left and the last tick at 0, although nine minutes had been started on the released record.
    EXPECT_EQ(r.LastTick(), c.kind == 4 ? 100000u : 0u);
  }
  CastleWarStatus& r = Record(0);
  // State 10 is set first so that a kind which changed the phase by mistake would be noticed.
  r.SetPhase(0, 10);
  for (int32_t kind : {1, 2, 3, 7}) {
    ApplyCastleWarStateKind(r, kind, 1, 0, 0);
    EXPECT_EQ(r.State, 10) << kind;
  }
}

// The messenger's castle-war status reaches record 0 only; its castle record picks the music.
TEST_F(CastleWarStatusTest, TheMessengerDrivesRecord0AndTheCastleMusicValue) {
  StageMessengerAdapter adapter;
  // One second short of the hour already counts as a war in progress: 59 * 60 + 59 = 3599 s gives
  // 3599000 ms and state 10, while exactly 60:00 below gives state 1.
  adapter.ShowCastleWarState(4, 59, 59, 0);
  EXPECT_EQ(Record(0).State, 10);
  EXPECT_EQ(Record(0).TimerLeft(), 3599000);
  EXPECT_EQ(Record(1).Active, 0);
  adapter.ShowCastleWarState(4, 60, 0, 0);
  EXPECT_EQ(Record(0).State, 1);
  EXPECT_EQ(Record(0).TimerLeft(), 3600000);
  adapter.ShowCastleWarState(5, 0, 0, 1);
  EXPECT_EQ(Record(0).State, 11);
  adapter.SetCastleWarStageValue(2);
  EXPECT_EQ(stage_->War().CastleWarStageValue, 2);

  // Without a stage nothing is touched.
  g_pMyStage = nullptr;
  // Only the global pointer is cleared. The fixture still owns the stage, so once the pointer is
  // back the unchanged state 11 and music value 2 show that these calls did nothing.
  adapter.ShowCastleWarState(6, 0, 0, 0);
  adapter.SetCastleWarStageValue(0);
  adapter.RestartMapMusic();
  g_pMyStage = stage_.get();
  EXPECT_EQ(Record(0).State, 11);
  EXPECT_EQ(stage_->War().CastleWarStageValue, 2);
}

TEST_F(CastleWarStatusTest, LoadSpritesLoadsEachFileOnceAndAFailedFileStaysNull) {
  const char* files[] = {
      "cwstate2.spr", "cwstate3.spr", "cwarrow.spr",          "cwtime.spr",
      "cwmap.spr",    "cwnum.spr",    "minigame_own_star.spr"};  // "cwwarpmap.spr" is missing
  std::vector<std::pair<std::string, std::string>> entries;
  for (const char* f : files) entries.push_back({f, "Main"});
  // This file has a path entry but is never written, so the load itself fails, not the lookup of
  // its path.
  entries.push_back({"cwwarpmap.spr", "Main"});
  ScopedResourcePathTable paths(entries);
  for (const char* f : files)
    WriteFileBytes(std::string("zKorea/Ui/Main/") + f, PlainSpriteRecord(f, 2));
  CastleWarStatus& r = Record(0);
  r.LoadSprites();
  EXPECT_EQ(r.Active, 1);
  ASSERT_NE(r.BannerSprite, nullptr);
  ASSERT_NE(r.FlagSprite, nullptr);
  EXPECT_EQ(r.CentreSprite, nullptr);
  EXPECT_EQ(r.BaseMonster, nullptr) << "no base-monster files";
  // The address is kept to tell the same sprite from an equal one: a reload would replace the
  // object even if the picture were identical.
  const jSprite* banner = r.BannerSprite.get();
  // Gone from the disk: a second load that read the files again would fail.
  std::filesystem::remove_all("zKorea/Ui/Main");
  r.LoadSprites();
  r.SetPhase(0, 10);
  EXPECT_EQ(r.BannerSprite.get(), banner);
  EXPECT_NE(r.TimerSprite, nullptr);
  EXPECT_EQ(r.CentreSprite, nullptr) << "not retried while active";
  r.Release();
  EXPECT_EQ(r.Active, 0);
  EXPECT_EQ(r.BannerSprite, nullptr);
}

TEST_F(CastleWarStatusTest, TheTickCountsDownBothRecordsThroughThePortAndStopsAt0) {
  CastleWarStatus& a = Active();
  // StartCountdown takes minutes, then seconds. It also stamps the current time, so the first tick
  // at the same clock value takes nothing off.
  a.StartCountdown(0, 1);  // 1,000 ms
  // Record 1 has no sprites at all, since counting down needs only the active flag.
  Record(1).Active = 1;
  Record(1).StartCountdown(1, 0);
  GetCastleWarTickPort().TickCastleWar();
  EXPECT_EQ(a.TimerLeft(), 1000) << "no time passed";
  AdvanceTestClock(400);
  GetCastleWarTickPort().TickCastleWar();
  EXPECT_EQ(a.TimerLeft(), 600);
  EXPECT_EQ(a.LastTick(), 100400u);
  EXPECT_EQ(Record(1).TimerLeft(), 59600);
  // 700 ms are more than the 600 left, so the result is held at 0 instead of becoming -100, and a
  // further tick leaves it there.
  AdvanceTestClock(700);
  GetCastleWarTickPort().TickCastleWar();
  EXPECT_EQ(a.TimerLeft(), 0);
  AdvanceTestClock(700);
  GetCastleWarTickPort().TickCastleWar();
  EXPECT_EQ(a.TimerLeft(), 0);

  // Inactive: the countdown is left alone.
  CastleWarStatus& idle = Record(1);
  idle.Active = 0;
  // The value is read just before the clock moves, so the check does not depend on how much the
  // earlier ticks took off.
  const int32_t before = idle.TimerLeft();
  AdvanceTestClock(1000);
  idle.Tick();
  EXPECT_EQ(idle.TimerLeft(), before);
}

TEST_F(CastleWarStatusTest, TheBannerFadesInHoldsFadesOutAndMovesThePhaseOn) {
  CastleWarStatus& r = Active();
  r.SetPhase(0, 1);
  // 77 is a marker no fade step is expected to produce early on, so seeing it at frame 40 proves
  // that the waiting frames do not write the alpha.
  r.BannerAlpha = 77;
  // The index is the number of the step, so element 0 stays unused.
  std::vector<int> alpha(242);
  for (int i = 1; i <= 240; ++i) {
    r.Step();
    alpha[static_cast<size_t>(i)] = r.BannerAlpha;
  }
  // The banner lasts 240 steps: 40 of waiting, 40 of fading in, 120 at full strength and 40 of
  // fading out. The phase changes only on step 241, after the alpha has reached 0.
  EXPECT_EQ(alpha[40], 77) << "unchanged over the first 40 frames";
  EXPECT_EQ(alpha[41], 5);
  EXPECT_EQ(alpha[80], 254);
  EXPECT_EQ(alpha[81], 255);
  EXPECT_EQ(alpha[200], 255);
  EXPECT_EQ(alpha[201], 249);
  EXPECT_EQ(alpha[240], 0);
  EXPECT_EQ(r.State, 1);
  r.Step();
  EXPECT_EQ(r.State, 10);
  EXPECT_EQ(r.Active, 1);

  // An outcome's banner ends the war: the record is released.
  r.SetPhase(1, 11);
  // SetPhase starts the banner count afresh, so the outcome banner again needs 240 steps and acts
  // on the next one.
  for (int i = 0; i < 240; ++i) r.Step();
  EXPECT_EQ(r.Active, 1);
  r.Step();
  EXPECT_EQ(r.Active, 0);
  EXPECT_EQ(r.State, 0);
  EXPECT_EQ(r.BannerSprite, nullptr);
}

TEST_F(CastleWarStatusTest, TheStageUpdateStepsBothRecordsAndLeavingTheStageReleasesThem) {
  for (int i : {0, 1}) {
    Record(i).Active = 1;
    Record(i).SetPhase(0, 1);
  }
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(Record(0).BannerFrames, 1);
  EXPECT_EQ(Record(1).BannerFrames, 1);
  // Gives record 0 something to free, so that leaving the stage is seen to drop the sprite and not
  // just the active flag.
  Record(0).BannerSprite = Frames(8);
  ReturnToCharSelect(*stage_);
  EXPECT_EQ(Record(0).Active, 0);
  EXPECT_EQ(Record(0).BannerSprite, nullptr);
  EXPECT_EQ(Record(1).Active, 0);
  // The way back built the select screen and reset the own state: neither belongs to the next
  // test.
  ResetCharSelectState();
  ResetStateState();
}

TEST_F(CastleWarStatusTest, AHudMessageGoesAtTheFirstStepAfter20Seconds) {
  CastleWarStatus& r = Active();
  r.SetPhase(0, 10);
  auto m = CwMessage(411);
  m[17] = 3;
  r.OnGateMessage(m.data(), m.size());
  // The limit is exclusive: at exactly 20000 ms after the message it is still kept, and one
  // millisecond more lets the next step clear it.
  AdvanceTestClock(20000);
  r.Step();
  EXPECT_EQ(r.MessageKind, 3);
  AdvanceTestClock(1);
  r.Step();
  EXPECT_EQ(r.MessageKind, 0);
}

TEST_F(CastleWarStatusTest, TheCentreIconUnderTheMouseFollowsTheRegionsInOrder) {
  struct Case {
    int32_t dx, dy, kind;
  };
  // The middle column runs from -40 to 39 and the right one starts at 41. An offset of exactly 40
  // falls through to the left kind, 33 or 35, which is why the order of the checks matters. The
  // top band has a middle column only, so (-41, -65) gives 0.
  const Case cases[] = {
      {0, 65, 31},   {-40, 33, 31},  {39, 97, 31}, {0, 0, 32},    {-40, -32, 32},
      {-41, 65, 33}, {-120, 97, 33}, {41, 65, 34}, {40, 65, 33},  {119, 33, 34},
      {-41, 0, 35},  {41, 0, 36},    {40, 0, 35},  {119, 32, 36}, {0, -65, 37},
      {39, -97, 37}, {-121, 0, 0},   {0, 98, 0},   {120, 0, 0},   {-41, -65, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CastleWarCentreIconAt(500 + c.dx, 300 + c.dy, 500, 300), c.kind)
        << c.dx << "," << c.dy;
  CastleWarStatus& r = Active();
  r.SetPhase(0, 10);
  r.CentreIconOn = 1;
  // An offset of (80, -10) lies in the right column of the middle band, which is kind 36.
  MouseX = GetScreenWidth() / 2 + 80;
  MouseY = GetScreenHeight() / 2 - 10;
  r.Step();
  EXPECT_EQ(r.CentreIconKind, 36);
  MouseX = 0;
  MouseY = 0;
}

TEST_F(CastleWarStatusTest, TheWorldMarkersNeedBothEndsAndPointFromAFarSource) {
  CastleWarStatus& r = Active();
  r.SetPhase(0, 10);
  // Markers are placed in world pixels, and subtracting the left and top of this view gives the
  // expected screen position.
  const Rect& camera = *g_pProject->GetMapView()->GetViewRect();
  r.TargetId = 65535;
  // One coordinate of -1 is enough to make the whole point unset, even though the other one is
  // valid.
  r.SetSource(-1.0, 200.0);
  r.SetTarget(400.0, 200.0);
  EXPECT_TRUE(Draw(r, 1, 1).empty()) << "an unset source";
  r.SetSource(100.0, 200.0);
  r.SetTarget(400.0, -1.0);
  EXPECT_TRUE(Draw(r, 1, 0).empty()) << "an unset target";

  // 300 px to the right: the arrow stands on the source, turned 90 degrees, 100 px out.
  r.SetTarget(400.0, 200.0);
  // Two digits, so a count that is drawn shows up as exactly two frames.
  r.Count = 42;
  // The flag tells the records apart in drawing: 1 stands for record 0 and 0 for record 1.
  for (uint8_t flag : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{flag});
    const auto drawn = Draw(r, 1, flag);
    const auto arrows = Of(drawn, r.ArrowSprite.get());
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].x, 100 - camera.left);
    EXPECT_EQ(arrows[0].y, 200 - camera.top);
    EXPECT_NEAR(arrows[0].angle, 90.0f, 0.01f);
    // The distance from the pivot is what pushes the arrow outwards while its position stays on
    // the source. A range is accepted instead of one exact length.
    const double out = std::hypot(arrows[0].pivotX, arrows[0].pivotY);
    EXPECT_GE(out, 50.0);
    EXPECT_LE(out, 100.0);
    // Only record 0 shows the count and the flag beside a far arrow.
    EXPECT_EQ(Of(drawn, r.CountSprite.get()).size(), flag != 0 ? 2u : 0u);
    EXPECT_EQ(Of(drawn, r.FlagSprite.get()).size(), flag != 0 ? 1u : 0u);
  }

  // Near and without a target: record 0 points down at the target and draws nothing else.
  r.SetTarget(200.0, 200.0);
  const auto near = Draw(r, 1, 1);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0].sprite, r.ArrowSprite.get());
  EXPECT_EQ(near[0].y, 200 - 96 - camera.top);
  EXPECT_NEAR(near[0].angle, -180.0f, 0.01f);

  // Near with a target on record 1: only the two count digits above it.
  r.TargetId = 8;
  // The digits of 42 are frames 4 and 2. They stand 90 px above the target, 200 - 90 = 110, and
  // the first one is 10 px to its left, 200 - 10 = 190.
  const auto counted = Draw(r, 1, 0);
  ASSERT_EQ(counted.size(), 2u);
  EXPECT_EQ(counted[0].frame, 4);
  EXPECT_EQ(counted[0].x, 190 - camera.left);
  EXPECT_EQ(counted[1].frame, 2);
  EXPECT_EQ(counted[1].y, 110 - camera.top);

  r.SetPhase(0, 1);
  EXPECT_TRUE(Draw(r, 1, 0).empty()) << "markers only while the countdown runs";
}

// Adds a text renderer that records its quads and sets the war state to 2, since the HUD pass
// draws nothing at 1.
class CastleWarHudTest : public CastleWarStatusTest {
 protected:
  void SetUp() override {
    CastleWarStatusTest::SetUp();
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
    MessengerWarState.state = 2;
  }
  void TearDown() override {
    // The services and the shared gauge hold plain pointers to objects owned by the test, so they
    // are cleared before the renderer goes away.
    GetGuiServices().textRenderer = nullptr;
    CastleWarStatus::GaugeSprite = nullptr;
    CastleWarStatusTest::TearDown();
  }
  std::set<uint32_t> TextColours() {
    // Text is batched, so it must be flushed before the quads are read. They are cleared
    // afterwards, so that the next call sees only new text.
    renderer_->Flush();
    std::set<uint32_t> out;
    for (const QuadCall& q : text_device_.quads) out.insert(q.colour);
    text_device_.quads.clear();
    return out;
  }
  // The four timer digits: frames and colours.
  std::vector<std::pair<int, uint32_t>> Digits(CastleWarStatus& r) {
    std::vector<std::pair<int, uint32_t>> out;
    // The timer sprite has 12 frames and only 0 to 9 are digits. The others are filtered out here.
    for (const CwDrawn& d : Of(Draw(r, 2, 0), r.TimerSprite.get()))
      if (d.frame < 10) out.push_back({d.frame, d.colour});
    return out;
  }
  StringTableFixture texts_{{1060022, 1060066, 1060074, 1060077}};
  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
};

TEST_F(CastleWarHudTest, TheTimerShowsMinutesAndSecondsInTheColourOfTheTimeLeft) {
  CastleWarStatus& r = Active();
  r.SetPhase(0, 10);
  r.StartCountdown(4, 7);
  using D = std::vector<std::pair<int, uint32_t>>;
  EXPECT_EQ(Digits(r), (D{{0, kCwYellow}, {4, kCwYellow}, {0, kCwYellow}, {7, kCwYellow}}));
  r.StartCountdown(12, 59);
  EXPECT_EQ(Digits(r), (D{{1, kCwWhite}, {2, kCwWhite}, {5, kCwWhite}, {9, kCwWhite}}));
  r.StartCountdown(0, 30);
  EXPECT_EQ(Digits(r), (D{{0, kCwRed}, {0, kCwRed}, {3, kCwRed}, {0, kCwRed}}))
      << "first half second";
  // 30000 - 400 = 29600 ms. The seconds are cut, not rounded, so 29 is shown, and the 600 ms left
  // over select yellow instead of red.
  AdvanceTestClock(400);
  r.Tick();
  EXPECT_EQ(Digits(r), (D{{0, kCwYellow}, {0, kCwYellow}, {2, kCwYellow}, {9, kCwYellow}}))
      << "second half second";
  r.SetPhase(0, 13);
  // D(4, value) with round brackets means four copies of one pair, here four grey zeros.
  EXPECT_EQ(Digits(r), (D(4, {0, 0xFF7F7F7Fu}))) << "the war is over";
  MessengerWarState.state = 1;
  EXPECT_TRUE(Draw(r, 2, 0).empty()) << "nothing before the war's phase 2";
}

TEST_F(CastleWarHudTest, TheMessageHasTheColourOfItsKindAndKind12HasNoText) {
  CastleWarStatus& r = Active();
  r.SetPhase(0, 10);
  r.TimerSprite.reset();  // the timer's caption would add its own colour
  struct Case {
    int32_t kind;
    std::set<uint32_t> colours;
  };
  const Case cases[] = {{3, {kCwRed}}, {11, {0xFF00FF00u}}, {13, {kCwWhite}}, {12, {}}, {0, {}}};
  for (const Case& c : cases) {
    r.MessageKind = c.kind;
    text_device_.quads.clear();
    Draw(r, 2, 0);
    std::set<uint32_t> colours = TextColours();
    // Black appears around text of every kind, so it is removed before the kind's own colour is
    // compared.
    colours.erase(0xFF000000u);  // the outline
    EXPECT_EQ(colours, c.colours) << c.kind;
  }
}

TEST_F(CastleWarHudTest, GatesBlinkUnderAttackAndShowTheirGaugesInTheSwappedOrder) {
  CastleWarStatus& r = Active();
  r.SetPhase(0, 10);
  std::vector<ImageDrawCall> bars;
  // The gauge frame records into its own list, so bars never mix with the gate frames returned by
  // Draw().
  auto bar = FramesOfSize({{4, 4}}, &bars);
  CastleWarStatus::GaugeSprite = bar.get();
  r.GateState = {0, 1, 2, 0, 2};
  r.SetGauge(3, 100, 50);  // index 3 fills gauge 4, shown under gate 3
  r.SetGauge(0, 10, 10);
  // The counter drives the blinking of a gate in state 1: translucent at 5 and solid at 25.
  UpdateFrameCounter = 5;
  const auto gates = Of(Draw(r, 2, 0), r.GateSprite.get());
  // Five gates plus one sign. Each gate owns two frames, whole and broken, so gate 2 in state 2
  // shows 2 * 2 + 1 = 5 and gate 4 shows 4 * 2 + 1 = 9.
  ASSERT_EQ(gates.size(), 6u);
  EXPECT_EQ(gates[0].frame, 0);
  EXPECT_EQ(gates[1].frame, 2);
  EXPECT_EQ(gates[1].colour, 0x96FFFFFFu);
  EXPECT_EQ(gates[2].frame, 5);
  EXPECT_EQ(gates[4].frame, 9);
  EXPECT_EQ(gates[5].frame, 10) << "the sign of a broken last gate";
  EXPECT_EQ(gates[1].x - gates[0].x, 35);
  ASSERT_EQ(bars.size(), 2u) << "gauges with a maximum of 0 are left out";
  // A full bar is 32 px wide: 10 of 10 gives 32 and 50 of 100 gives 16. The bar starts 16 px left
  // of its gate's centre, so a full one is centred under it.
  EXPECT_EQ(bars[0].right, 32);
  EXPECT_EQ(bars[1].right, 16);
  EXPECT_EQ(bars[1].x, gates[3].x - 16);
  UpdateFrameCounter = 25;
  EXPECT_EQ(Of(Draw(r, 2, 0), r.GateSprite.get())[1].colour, kCwWhite);
  UpdateFrameCounter = 0;
}

TEST_F(CastleWarHudTest, TheBannerShowsTheSideAndTheOutcome) {
  CastleWarStatus& r = Active();
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  struct Case {
    int32_t side, state;
    std::vector<int> frames;
  };
  // The first frame names the side, 6 or 7, and the last two depend on the state. Side 2 draws
  // nothing, while {0} in state 10 is a list with the single frame 0, not an empty one.
  const Case cases[] = {
      {0, 1, {6, 0, 1, 3}}, {1, 11, {7, 0, 2, 4}}, {0, 12, {6, 0, 2, 5}}, {2, 1, {}}, {0, 10, {0}},
  };
  for (const Case& c : cases) {
    r.SetPhase(c.side, c.state);
    r.BannerAlpha = 128;
    std::vector<int> frames;
    for (const CwDrawn& d : Draw(r, 0, 0)) {
      frames.push_back(d.frame);
      // The alpha of 128 becomes the top byte of the colour, 0x80, on every part of the banner.
      EXPECT_EQ(d.colour, 0x80FFFFFFu);
    }
    EXPECT_EQ(frames, c.frames) << c.side << "/" << c.state;
  }
  r.SetPhase(1, 1);
  const auto drawn = Draw(r, 0, 0);
  EXPECT_EQ(drawn[0].x, w / 2 - 130);
  EXPECT_EQ(drawn[3].y, h / 2 - 70);
}

}  // namespace
}  // namespace vaelmoor::test
