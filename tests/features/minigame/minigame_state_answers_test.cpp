// What the mini-game HUD's state words and the stage's event bytes answer to the earlier
// folders' questions.
#include <gtest/gtest.h>

#include <array>

#include "../features_test_fixture.h"
#include "features/events/feature_events_adapter.h"
#include "features/events/feature_windows_adapter.h"
#include "features/events/scene_event_state_adapter.h"
#include "features/minigame/event_map_adapter.h"
#include "features/minigame/minigame_timer.h"
#include "stage/my_stage_events.h"

namespace vaelmoor {
namespace {

using MinigameStateAnswersTest = test::FeaturesTest;

// A mini-game runs while its active word is 1 and its phase is set; every port that asks
// sees the same answer, and the scene reads the two words themselves.
TEST_F(MinigameStateAnswersTest, EveryPortSeesTheHudsStateWordsArmed) {
  minigame::MinigameHud& hud = minigame::TheMinigameHud();
  FeatureWindowsAdapter windows;
  FeatureEventsAdapter events;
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
    EXPECT_EQ(events.MiniGameRunning(), c.running);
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

}  // namespace
}  // namespace vaelmoor
