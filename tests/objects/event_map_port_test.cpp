// The one port that asks the monster-battle map question.
#include "objects/event_map_port.h"

#include <gtest/gtest.h>

#include "support/event_map_port_fake.h"
#include "support/object_stage_port_fake.h"

namespace vaelmoor::test {
namespace {

// Without the event code the port still knows the battle maps by their rule, for the stage's map.
TEST(EventMapPortTest, TheNullPortAnswersTheBattleMapByItsRule) {
  SetEventMapPort(nullptr);
  EXPECT_TRUE(GetEventMapPort().IsWhisperOfMonsterBattleMap(103, 11));
  EXPECT_FALSE(GetEventMapPort().IsWhisperOfMonsterBattleMap(103, 16));
  EXPECT_FALSE(GetEventMapPort().IsOxQuizMap());
  ObjectStagePortFake stage;
  stage.theme = 103;
  stage.stage = 15;
  EXPECT_TRUE(OnWhisperOfMonsterBattleMap());
  stage.stage = 3;
  EXPECT_FALSE(OnWhisperOfMonsterBattleMap());
}

TEST(EventMapPortTest, AnInstalledPortAnswersInsteadOfTheRule) {
  ObjectStagePortFake stage;
  stage.theme = 1;
  EventMapPortFake events;
  events.whisper_battle = true;
  EXPECT_TRUE(OnWhisperOfMonsterBattleMap());
  events.whisper_battle = false;
  stage.theme = 103;
  stage.stage = 12;
  EXPECT_FALSE(OnWhisperOfMonsterBattleMap());
}

}  // namespace
}  // namespace vaelmoor::test
