#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The mini-game and event values that choose which map objects and tiles show. Implemented by
// the mini-games and events; main thread.
class SceneEventStatePort {
 public:
  virtual ~SceneEventStatePort() = default;
  // The mini-game HUD's mode.
  virtual int32_t MiniGameMode() = 0;
  // The mini-game HUD's side; -1 for none.
  virtual int32_t MiniGameSide() = 0;
  // Event-state bytes 0..3 of the mini-games.
  virtual std::array<int8_t, 4> EventStateBytes() = 0;
  // The TraGr event's value.
  virtual int32_t TraGrEventValue() = 0;
  // The 16-bit switch value that shows or hides map-object types 3145002 and 3111046.
  virtual int32_t MapSwitchValue() = 0;
  // The faction-zone event's phase; above 0 the tile drawing covers one more row.
  virtual int32_t FactionZonePhase() = 0;
};

// No mini-games or events: mode 0, side -1, every value 0.
class NullSceneEventStatePort final : public SceneEventStatePort {
 public:
  int32_t MiniGameMode() override { return 0; }
  int32_t MiniGameSide() override { return -1; }
  std::array<int8_t, 4> EventStateBytes() override { return {0, 0, 0, 0}; }
  int32_t TraGrEventValue() override { return 0; }
  int32_t MapSwitchValue() override { return 0; }
  int32_t FactionZonePhase() override { return 0; }
};

// The installed SceneEventStatePort (not owned); null restores the null one. Main thread.
void SetSceneEventStatePort(SceneEventStatePort* port);
SceneEventStatePort& GetSceneEventStatePort();

}  // namespace vaelmoor
