/*
 * Answers the questions scene drawing asks about the stage, the player, guilds and name display.
 * Nearly every override returns one public field, while group membership is looked up in a list.
 * Nothing is recorded and no answer depends on another field, so a test sets up a situation by
 * assigning each value that matters to it before drawing.
 */
#pragma once

// A SceneDrawStagePort for tests with settable answers: installed while it lives.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "world/scene_draw_stage_port.h"

namespace vaelmoor::test {

class SceneDrawStagePortFake : public SceneDrawStagePort {
 public:
  SceneDrawStagePortFake() { SetSceneDrawStagePort(this); }
  ~SceneDrawStagePortFake() override { SetSceneDrawStagePort(nullptr); }
  SceneDrawStagePortFake(const SceneDrawStagePortFake&) = delete;
  SceneDrawStagePortFake& operator=(const SceneDrawStagePortFake&) = delete;

  int32_t CurrentTheme() override { return theme; }
  int32_t CurrentStage() override { return stage; }
  int32_t MyCharacterId() override { return myId; }
  int32_t BattleMatchFighterId() override { return fighterId; }
  bool PairedMode() override { return paired; }
  int32_t PairedCharacterId() override { return pairedId; }
  bool SealMode() override { return seal; }
  int32_t SceneHideMode() override { return hideMode; }
  bool ShowsMonsterNameTags() override { return monsterNameTags; }
  int32_t MonsterNameMode() override { return nameMode; }
  bool NameHideFlag() override { return nameHide; }
  bool SpecialMapFlag() override { return specialMap; }
  bool Theme99EventFlag() override { return theme99; }
  int32_t GuildWarState() override { return guildWar; }
  // The answer is a full int32_t despite the name: a field value of 300 comes back as 300, not cut
  // down to a byte.
  int32_t OwnPetModeByte() override { return ownPetMode; }
  bool BalloonEventFlag() override { return balloonEvent; }
  int32_t SelectedChannelIndex() override { return channel; }
  int32_t EnemyGuildId() override { return enemyGuild; }
  int32_t OwnGuildId() override { return ownGuild; }
  // Searches the list on each call, so an empty group has no members and a repeated id changes
  // nothing.
  bool IsGroupMember(int32_t serverId) override {
    return std::find(group.begin(), group.end(), serverId) != group.end();
  }
  bool NamesHidden() override { return namesHidden; }
  int32_t MonsterRadarLevel() override { return radar; }
  bool MonsterEventFlag() override { return monsterEvent; }
  bool GmDisplayOn() override { return gmDisplay; }

  // The answers; they start as the null port's.
  int32_t theme = 0;
  int32_t stage = 0;
  // Equal to fighterId until a test sets one of them, so code comparing the two ids sees a match
  // by default.
  int32_t myId = 0;
  int32_t fighterId = 0;
  bool paired = false;
  int32_t pairedId = -1;
  bool seal = false;
  int32_t hideMode = 0;
  // The one flag here that starts true; a test without monster name tags has to clear it.
  bool monsterNameTags = true;
  int32_t nameMode = 0;
  bool nameHide = false;
  bool specialMap = false;
  bool theme99 = false;
  int32_t guildWar = 0;
  int32_t ownPetMode = 0;
  bool balloonEvent = false;
  int32_t channel = -1;
  // Both guild ids start at -1 and so compare equal; give them different values when a test needs
  // two distinct guilds.
  int32_t enemyGuild = -1;
  int32_t ownGuild = -1;
  std::vector<int32_t> group;
  bool namesHidden = false;
  int32_t radar = 0;
  bool monsterEvent = false;
  bool gmDisplay = false;
};

}  // namespace vaelmoor::test
