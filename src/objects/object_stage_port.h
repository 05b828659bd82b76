#pragma once

#include <cstdint>

namespace vaelmoor {

// A map and the point on it.
struct ObjectMapMove {
  int32_t theme = 0;
  int32_t stage = 0;
  int32_t x = 0;
  int32_t y = 0;
};

// The stage's values that the game objects read and the stage flags they clear and raise. The
// stage implements it; without a stage the null twin answers theme, stage and event modes 0, not
// paused, no local player (no position, state 0), no eye event or look change, a map move to
// map 0 at (0, 0), no buff icon shown, no tutorial freeze, and clears and raises nothing. Main
// thread.
// Implemented by: stage/
class ObjectStagePort {
 public:
  virtual ~ObjectStagePort() = default;
  virtual int32_t CurrentTheme() = 0;
  virtual int32_t CurrentStage() = 0;
  // StageEventModes: the stage's two event modes (index 0 and 1).
  virtual int32_t StageEventMode(int32_t index) = 0;
  // WeatherKind: 0 clear, 1..2 rain, 3..6 and 7..8 two further kinds, other values none.
  virtual int32_t WeatherKind() = 0;
  // FieldPauseFlag: while set, monster updates do nothing.
  virtual bool FieldPaused() = 0;
  // The local player's position (the sound listener); false without a local player.
  virtual bool LocalPlayerPosition(double* x, double* y) = 0;
  // The local player's condition (m_nCondition); 0 without a local player.
  virtual uint8_t LocalPlayerStateByte() = 0;
  // Clears SummoningFlag when it is set (the end of the summoning effect).
  virtual void ClearSummoningFlag() = 0;
  // The event-state byte under which players of type 1003 show their eyes open and still.
  virtual bool EyeEventFlag() = 0;
  // The timed look-change flag: while set, players draw no ground effect of their own.
  virtual bool LookChangeFlag() = 0;
  // The destination of the last map move the field server announced.
  virtual ObjectMapMove WarpDestination() = 0;
  // Whether the buff bars show the icon of a skill.
  virtual bool IsSkillIconShown(int32_t skillId) = 0;
  // Raises the stage's death flag: the own character has died.
  virtual void RaiseDeathFlag() = 0;
  // The tutorial guide's freeze byte (its reverse byte in `reverse`); false without a guide.
  virtual bool TutorialFreeze(bool* reverse) = 0;
  // The screen display mode 0..3 a game-master key cycles (the auras stop at 2 or more).
  virtual int32_t ScreenViewMode() = 0;
  // The war of two sides (the guild war's phase): 2 or more while it is on.
  virtual int32_t SideWarState() = 0;
};

class NullObjectStagePort final : public ObjectStagePort {
 public:
  int32_t CurrentTheme() override { return 0; }
  int32_t CurrentStage() override { return 0; }
  int32_t StageEventMode(int32_t) override { return 0; }
  int32_t WeatherKind() override { return 0; }
  bool FieldPaused() override { return false; }
  bool LocalPlayerPosition(double*, double*) override { return false; }
  uint8_t LocalPlayerStateByte() override { return 0; }
  void ClearSummoningFlag() override {}
  bool EyeEventFlag() override { return false; }
  bool LookChangeFlag() override { return false; }
  ObjectMapMove WarpDestination() override { return {}; }
  bool IsSkillIconShown(int32_t) override { return false; }
  void RaiseDeathFlag() override {}
  bool TutorialFreeze(bool*) override { return false; }
  int32_t ScreenViewMode() override { return 0; }
  int32_t SideWarState() override { return 0; }
};

// The installed port (main thread); null restores NullObjectStagePort. Not owned.
void SetObjectStagePort(ObjectStagePort* port);
ObjectStagePort& GetObjectStagePort();

}  // namespace vaelmoor
