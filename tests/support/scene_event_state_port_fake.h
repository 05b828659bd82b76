#pragma once

// A recording SceneEventStatePort for tests: installed while it lives.

#include <array>
#include <cstdint>

#include "world/scene_event_state_port.h"

namespace vaelmoor::test {

class SceneEventStatePortFake : public SceneEventStatePort {
 public:
  SceneEventStatePortFake() { SetSceneEventStatePort(this); }
  ~SceneEventStatePortFake() override { SetSceneEventStatePort(nullptr); }
  SceneEventStatePortFake(const SceneEventStatePortFake&) = delete;
  SceneEventStatePortFake& operator=(const SceneEventStatePortFake&) = delete;

  int32_t MiniGameMode() override { return mode; }
  int32_t MiniGameSide() override { return side; }
  std::array<int8_t, 4> EventStateBytes() override { return events; }
  int32_t TraGrEventValue() override { return traGr; }
  int32_t MapSwitchValue() override { return mapSwitch; }
  int32_t FactionZonePhase() override { return factionPhase; }

  // The answers; they start as the null port's.
  int32_t mode = 0;
  int32_t side = -1;
  std::array<int8_t, 4> events{};
  int32_t traGr = 0;
  int32_t mapSwitch = 0;
  int32_t factionPhase = 0;
};

}  // namespace vaelmoor::test
