// The own-state messages' feature side: the revive rules read from the war, event and dungeon
// states of the current map, and the auto-hunt assistant hidden at the own death.
#include "features/field_handlers/own_state_level_up.h"

#include <gtest/gtest.h>

#include "../stage/stage_link_fixture.h"
#include "charselect/my_char_select.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "field/own_state_stage_port.h"
#include "stage/stage_state.h"

namespace vaelmoor::test {
namespace {

// Sets the war, event and dungeon states by hand, moves the player from map to map and reads the
// revive rules back through the own-state stage port. The states are globals shared by the cases,
// so SetUp resets them before the features are installed and TearDown resets them again. Revive()
// is called anew after a change because the rules it returned earlier are a snapshot. The second
// case drives the same port at the auto-hunt assistant.
class OwnStateLevelUpTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetFeaturesState();
    InstallFeatures();
  }
  void TearDown() override {
    // The assistant and the channel index are put back by hand, so neither a created hunt nor
    // channel 15 reaches the next test.
    ReleaseAutoHunt();
    GetMyCharSelect().SetChannelIndex(0);
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
  static void At(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
};

TEST_F(OwnStateLevelUpTest, TheReviveRulesHoldOnlyOnTheirMapsWithTheirStates) {
  OwnStateStagePort& port = GetOwnStateStagePort();
  // The states are switched on while the player stands on map 1/1, so a rule that looked at its
  // state alone would come out true here.
  At(1, 1);
  GetChaosWarStatus().SetState(1);
  GetChaosServerWarStatus().SetState(1);
  GetGtEvent().Running = 1;
  GetPvpLeagueMatch().active = 1;
  InfDunDisplay().SetState(3);
  ReviveRules rules = port.Revive();
  EXPECT_FALSE(rules.factionZoneSide0);
  EXPECT_FALSE(rules.chaosWarOnMap) << "the war's state alone is not its map";
  EXPECT_FALSE(rules.crossServerWarOnStage);
  EXPECT_FALSE(rules.gtEventOnMap);
  EXPECT_FALSE(rules.isGtEventMap);
  EXPECT_FALSE(rules.infinityDungeonEnd);

  At(10, 41);
  EXPECT_TRUE(port.Revive().chaosWarOnMap);
  // Same map, other state: 1 counts as the war on its map, 2 does not.
  GetChaosWarStatus().SetState(2);
  EXPECT_FALSE(port.Revive().chaosWarOnMap);
  At(10, 25);
  EXPECT_TRUE(port.Revive().factionZoneSide0);
  At(301, 2);
  EXPECT_TRUE(port.Revive().crossServerWarOnStage);
  At(105, 12);
  rules = port.Revive();
  EXPECT_TRUE(rules.isGtEventMap);
  EXPECT_TRUE(rules.gtEventOnMap);
  // Ending the event clears gtEventOnMap but leaves isGtEventMap, which goes by the map alone.
  GetGtEvent().Running = 0;
  rules = port.Revive();
  EXPECT_TRUE(rules.isGtEventMap);
  EXPECT_FALSE(rules.gtEventOnMap);
  // The dungeon display still holds the 3 set at the top, so arriving on theme 2003 is enough;
  // state 2 then ends the rule on the same map.
  At(2003, 1);
  EXPECT_TRUE(port.Revive().infinityDungeonEnd);
  InfDunDisplay().SetState(2);
  EXPECT_FALSE(port.Revive().infinityDungeonEnd);
  GetMyCharSelect().SetChannelIndex(15);
  EXPECT_EQ(port.Revive().channelIndex, 15);
}

TEST_F(OwnStateLevelUpTest, TheOwnDeathHidesTheAssistantsWindowsAndStopsIt) {
  // Without the assistant nothing happens.
  GetOwnStateStagePort().HideAutoHuntSubDialogs();
  AutoHunt& hunt = CreateAutoHunt();
  // The window is shown and the hunt started first, so both checks below see a change and not a
  // default.
  hunt.GetMainDialog().SetVisible(1);
  hunt.SetRunning(true);
  GetOwnStateStagePort().HideAutoHuntSubDialogs();
  EXPECT_EQ(hunt.GetMainDialog().visible, 0);
  EXPECT_FALSE(hunt.IsRunning());
}

}  // namespace
}  // namespace vaelmoor::test
