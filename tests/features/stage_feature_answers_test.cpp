// What the stage's adapters answer from the features' objects, read through the installed
// feature adapters: the equipped cards' values, the Chaos War's state, the monster event, the
// messenger's special mode, the attack rolls' arena flag and the raid clock.
#include <gtest/gtest.h>

#include "features/events/chaos_war_status.h"
#include "features/features_wiring.h"
#include "features/minigame/battlematch/battle_match.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/minigame_timer.h"
#include "features/minigame/raid/boss_time_sprite.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features_test_fixture.h"
#include "field/event_features_port.h"
#include "gui/card_album_port.h"
#include "objects/event_map_port.h"
#include "stage/stage_attack_adapter.h"
#include "stage/stage_click_port.h"
#include "stage/stage_field_adapter.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_messenger_adapter.h"
#include "stage/stage_monster_touch.h"
#include "stage/stage_ride_map.h"
#include "stage/stage_seance.h"

namespace vaelmoor {
namespace {

class StageFeatureAnswersTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
  }
  void TearDown() override {
    GetSeanceCardAlbum().Equipped = {};
    GetChaosWarStatus().SetState(0);
    minigame::TheMinigameHud().Active = -1;
    minigame::TheMinigameHud().Phase = -1;
    ReleaseGambleSystem();
    GetBattleMatch().PvpRulesOn = 0;
    GetBattleMatch().PvpFightOn = 0;
    SetEventFeaturesPort(nullptr);
    raid::GetBossTimeSprite().enabled = 0;
    SetStageFrameEventPort(nullptr);
    SetStageClickPort(nullptr);
    SetCardAlbumPort(nullptr);
    SetEventMapPort(nullptr);
    FeaturesTest::TearDown();
  }
};

TEST_F(StageFeatureAnswersTest, TheSeanceAnswersTheAlbumsValueOfEachEquipSlot) {
  SeanceCardAlbum& album = GetSeanceCardAlbum();
  album.Equipped[0].Level = 3;
  album.Equipped[1].Level = 5;
  StageSeance stage;
  EXPECT_EQ(stage.EquippedCardValue(0), 3);
  EXPECT_EQ(stage.EquippedCardValue(1), 5);
  EXPECT_EQ(stage.EquippedCardValue(2), -1) << "no third slot";
}

TEST_F(StageFeatureAnswersTest, TheRideCheckSeesTheChaosWarsState) {
  StageRideMap rides;
  for (int32_t state : {0, 1, 2}) {
    GetChaosWarStatus().SetState(state);
    EXPECT_EQ(rides.ChaosWarState(), state);
  }
}

// A monster's touch captures the own pet while the pet-holding game's round is armed.
TEST_F(StageFeatureAnswersTest, TheTouchsMonsterEventIsThePetGamesArmedRound) {
  StageMonsterTouch touch;
  minigame::MinigameHud& hud = minigame::TheMinigameHud();
  const struct {
    int32_t active, phase;
    bool armed;
  } cases[] = {{-1, -1, false}, {1, -1, false}, {0, 2, false}, {1, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.active << "/" << c.phase);
    hud.Active = c.active;
    hud.Phase = c.phase;
    EXPECT_EQ(touch.MonsterEventArmed(), c.armed);
  }
}

// Friend and master requests are refused while the gamble runs.
TEST_F(StageFeatureAnswersTest, TheMessengersSpecialModeIsTheRunningGamble) {
  StageMessengerAdapter messenger;
  EXPECT_FALSE(messenger.SpecialModeActive()) << "no gamble";
  GambleSystem& gamble = CreateGambleSystem();
  gamble.active = 0;
  EXPECT_FALSE(messenger.SpecialModeActive());
  gamble.active = 1;
  EXPECT_TRUE(messenger.SpecialModeActive());
}

// The attack rolls scale for PvP by the battle match's rules byte alone, not by its fight byte.
TEST_F(StageFeatureAnswersTest, TheArenaFlagIsTheBattleMatchsRulesByte) {
  StageAttackAdapter attack;
  BattleMatch& match = GetBattleMatch();
  const struct {
    uint8_t fight, rules;
    bool arena;
  } cases[] = {{0, 0, false}, {1, 0, false}, {0, 1, true}, {1, 1, true}};
  for (const auto& c : cases) {
    match.PvpFightOn = c.fight;
    match.PvpRulesOn = c.rules;
    EXPECT_EQ(attack.ArenaFlag(), c.arena) << int{c.fight} << " " << int{c.rules};
  }
}

// A move to the tree raid's stages tells the server the clock runs only while it is active.
TEST_F(StageFeatureAnswersTest, TheBossTimerIsTheRaidClocksActiveByte) {
  StageFieldAdapter field;
  EXPECT_FALSE(field.BossTimerActive());
  raid::GetBossTimeSprite().enabled = 1;
  EXPECT_TRUE(field.BossTimerActive());
}

}  // namespace
}  // namespace vaelmoor
