// What the mini-game HUD's state words and the stage's event bytes answer to the earlier
// folders' questions.
#include <gtest/gtest.h>

#include <array>

#include "../features_test_fixture.h"
#include "features/events/feature_windows_adapter.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/events/scene_event_state_adapter.h"
#include "features/events/tragr_event.h"
#include "features/features_state.h"
#include "features/minigame/event_map_adapter.h"
#include "features/minigame/minigame_timer.h"
#include "stage/my_stage_events.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

using MinigameStateAnswersTest = test::FeaturesTest;

// A mini-game runs while its active word is 1 and its phase is set; every port that asks
// sees the same answer, and the scene reads the two words themselves.
TEST_F(MinigameStateAnswersTest, EveryPortSeesTheHudsStateWordsArmed) {
  minigame::MinigameHud& hud = minigame::TheMinigameHud();
  FeatureWindowsAdapter windows;
  EventMapAdapter maps;
  SceneEventStateAdapter scene;
  const struct {
    int32_t active, phase;
    bool running;
  } cases[] = {{-1, -1, false}, {1, -1, false}, {0, 2, false}, {1, 1, true}, {1, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.active << "/" << c.phase);
    hud.Active = c.active;
    hud.Phase = c.phase;
    EXPECT_EQ(windows.MiniGameRunning(), c.running);
    EXPECT_EQ(maps.IsMinigameArmed(), c.running);
    EXPECT_EQ(scene.MiniGameMode(), c.active);
    EXPECT_EQ(scene.MiniGameSide(), c.phase);
  }
  hud.Active = -1;
  hud.Phase = -1;
}

// The scene's event-state bytes are the stage's two events of message 687, state then phase.
TEST_F(MinigameStateAnswersTest, TheScenesEventBytesAreTheStagesTwoEvents) {
  SceneEventStateAdapter scene;
  MyStageEvents& e = stage_->Events();
  e.EventStateA = 3;
  e.EventPhaseA = 0;
  e.EventStateB = 4;
  e.EventPhaseB = 1;
  EXPECT_EQ(scene.EventStateBytes(), (std::array<int8_t, 4>{3, 0, 4, 1}));
  e = MyStageEvents{};
  EXPECT_EQ(scene.EventStateBytes(), (std::array<int8_t, 4>{0, 0, 0, 0}));
}

// The tile drawing's extra row follows the faction-zone event's state value.
TEST_F(MinigameStateAnswersTest, TheFactionZonePhaseIsTheEventsState) {
  SceneEventStateAdapter scene;
  GetFeaturesState().FactionZone.State = 3;
  EXPECT_EQ(scene.FactionZonePhase(), 3);
  GetFeaturesState().FactionZone.Reset();
  EXPECT_EQ(scene.FactionZonePhase(), GetFeaturesState().FactionZone.State);
}

// Players may fight on the current map while one of the event rounds runs on it, each with
// its own conditions.
TEST_F(MinigameStateAnswersTest, EventRoundsThatLetPlayersFight) {
  EventMapAdapter stage;
  StageState& map = GetStageState();
  auto at = [&](int32_t theme, int32_t number) {
    map.CurrentTheme = theme;
    map.CurrentStage = number;
  };
  auto clear = [] {
    minigame::TheMinigameHud().Active = -1;
    minigame::TheMinigameHud().Phase = -1;
    ResetPvpLeagueMatch();
    ResetGtEvent();
    ResetTraGrEvent();
  };
  clear();
  at(105, 11);
  EXPECT_FALSE(stage.EventRoundAllowsFights()) << "no round";

  minigame::TheMinigameHud().Active = 1;
  minigame::TheMinigameHud().Phase = 2;
  EXPECT_TRUE(stage.EventRoundAllowsFights()) << "the mini-game's armed round, on any map";
  clear();

  PvpLeagueMatch& league = GetPvpLeagueMatch();
  league.active = 1;
  league.state = 4;
  league.ownTeam = 0;
  EXPECT_TRUE(stage.EventRoundAllowsFights());
  league.ownTeam = -1;
  EXPECT_FALSE(stage.EventRoundAllowsFights()) << "before a score board names the own team";
  league.ownTeam = 1;
  league.state = 3;
  EXPECT_FALSE(stage.EventRoundAllowsFights());
  league.state = 4;
  at(105, 21);
  EXPECT_FALSE(stage.EventRoundAllowsFights()) << "off the match maps";
  at(105, 11);
  clear();

  GtEvent& gt = GetGtEvent();
  gt.Running = 1;
  gt.State = 4;
  gt.StartShown = 1;
  gt.MatchId = 0;
  EXPECT_TRUE(stage.EventRoundAllowsFights());
  gt.StartShown = 0;
  EXPECT_FALSE(stage.EventRoundAllowsFights()) << "until the start animation ends";
  gt.StartShown = 1;
  gt.MatchId = -1;
  EXPECT_FALSE(stage.EventRoundAllowsFights());
  clear();

  at(106, 3);
  TraGrEvent& tragr = CreateTraGrEvent();
  for (const int32_t phase : {1, 2, 3, 4}) {
    tragr.Phase = phase;
    EXPECT_EQ(stage.EventRoundAllowsFights(), phase == 2 || phase == 3) << phase;
  }
  tragr.Phase = 2;
  at(106, 12);
  EXPECT_FALSE(stage.EventRoundAllowsFights()) << "beyond the field stages";
  clear();
}

}  // namespace
}  // namespace vaelmoor
