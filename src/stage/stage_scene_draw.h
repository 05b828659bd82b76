#pragma once

#include "world/scene_draw_stage_port.h"

namespace vaelmoor {

// The stage's values the scene draw pass reads: the current map, the own character, no paired,
// sealed or hidden mode yet and no battle-match fighter.
class StageSceneDraw final : public SceneDrawStagePort {
 public:
  int32_t CurrentTheme() override;
  int32_t CurrentStage() override;
  int32_t MyCharacterId() override;
  int32_t BattleMatchFighterId() override;
  bool PairedMode() override;
  int32_t PairedCharacterId() override;
  bool SealMode() override;
  int32_t SceneHideMode() override;
  bool ShowsMonsterNameTags() override;
  // The name, guild, radar and event values belong to features the stage does not hold yet.
  int32_t MonsterNameMode() override;
  bool NameHideFlag() override;
  bool SpecialMapFlag() override;
  bool Theme99EventFlag() override;
  int32_t GuildWarState() override;
  int32_t OwnPetModeByte() override;
  bool BalloonEventFlag() override;
  int32_t SelectedChannelIndex() override;
  int32_t EnemyGuildId() override;
  int32_t OwnGuildId() override;
  bool IsGroupMember(int32_t) override;
  bool NamesHidden() override;
  int32_t MonsterRadarLevel() override;
  bool MonsterEventFlag() override;
  bool GmDisplayOn() override;
};

}  // namespace vaelmoor
