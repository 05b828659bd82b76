#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's values the scene draw pass reads. Implemented by the stage; main thread.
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
};

// The installed port (not owned); null restores the null one. Main thread.
void SetSceneDrawStagePort(SceneDrawStagePort* port);
SceneDrawStagePort& GetSceneDrawStagePort();

}  // namespace vaelmoor
