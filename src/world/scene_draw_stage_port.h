#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's values the scene draw pass reads. Implemented by the stage; main thread.
// Implemented by: stage/
class SceneDrawStagePort {
 public:
  virtual ~SceneDrawStagePort() = default;
  virtual int32_t CurrentTheme() = 0;
  virtual int32_t CurrentStage() = 0;
  // The local character's object id and the second id whose effects count as its own.
  virtual int32_t MyCharacterId() = 0;
  virtual int32_t BattleMatchFighterId() = 0;
  // The paired mode and its partner (-1 none), the seal mode, the hide mode 0..3.
  virtual bool PairedMode() = 0;
  virtual int32_t PairedCharacterId() = 0;
  virtual bool SealMode() = 0;
  virtual int32_t SceneHideMode() = 0;
  // Monster name tags are drawn on the current map.
  virtual bool ShowsMonsterNameTags() = 0;
  // The monster name mode (0 or 1: names and gauges shown), the name-hide flag, the special-map
  // flag that hides the own chat balloon on the event maps, the theme-99 event flag, the
  // guild-war state, the own-pet mode byte, the balloon event flag and the selected channel.
  virtual int32_t MonsterNameMode() = 0;
  virtual bool NameHideFlag() = 0;
  virtual bool SpecialMapFlag() = 0;
  virtual bool Theme99EventFlag() = 0;
  virtual int32_t GuildWarState() = 0;
  virtual int32_t OwnPetModeByte() = 0;
  virtual bool BalloonEventFlag() = 0;
  virtual int32_t SelectedChannelIndex() = 0;
  // The guild war's enemy guild and the own guild, whether a server id is one of the six of
  // the group list, and the names-hidden toggle of the stage's key.
  virtual int32_t EnemyGuildId() = 0;
  virtual int32_t OwnGuildId() = 0;
  virtual bool IsGroupMember(int32_t serverId) = 0;
  virtual bool NamesHidden() = 0;
  // The minimap's monster radar: 0 off, 1 on (a buff of skill 13504, 13505, 14504 or 14505),
  // 2 advanced (the same buff at level 20 or more); the monster-event flag of the field server.
  virtual int32_t MonsterRadarLevel() = 0;
  virtual bool MonsterEventFlag() = 0;
  // The stage's game-master display switch (its loaders' and painters' notices).
  virtual bool GmDisplayOn() = 0;
};

// No stage: map 0/0, no ids, every mode off.
class NullSceneDrawStagePort final : public SceneDrawStagePort {
 public:
  int32_t CurrentTheme() override { return 0; }
  int32_t CurrentStage() override { return 0; }
  int32_t MyCharacterId() override { return 0; }
  int32_t BattleMatchFighterId() override { return 0; }
  bool PairedMode() override { return false; }
  int32_t PairedCharacterId() override { return -1; }
  bool SealMode() override { return false; }
  int32_t SceneHideMode() override { return 0; }
  bool ShowsMonsterNameTags() override { return true; }
  int32_t MonsterNameMode() override { return 0; }
  bool NameHideFlag() override { return false; }
  bool SpecialMapFlag() override { return false; }
  bool Theme99EventFlag() override { return false; }
  int32_t GuildWarState() override { return 0; }
  int32_t OwnPetModeByte() override { return 0; }
  bool BalloonEventFlag() override { return false; }
  int32_t SelectedChannelIndex() override { return -1; }
  int32_t EnemyGuildId() override { return -1; }
  int32_t OwnGuildId() override { return -1; }
  bool IsGroupMember(int32_t) override { return false; }
  int32_t MonsterRadarLevel() override { return 0; }
  bool MonsterEventFlag() override { return false; }
  bool GmDisplayOn() override { return false; }
  bool NamesHidden() override { return false; }
};

// The installed port (not owned); null restores the null one. Main thread.
void SetSceneDrawStagePort(SceneDrawStagePort* port);
SceneDrawStagePort& GetSceneDrawStagePort();

}  // namespace vaelmoor
