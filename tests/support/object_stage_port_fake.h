/*
 * Gives tests a stage whose state is plain fields, read at call time, so an answer can be changed
 * between two calls. Nothing is checked or linked: related fields such as `theme` and `stage` are
 * set one by one. The two actions, clearing the summoning flag and raising the death flag, only
 * bump counters.
 */
#pragma once

#include <vector>

#include "objects/object_stage_port.h"

namespace vaelmoor::test {

// Answers with the values set and counts the summoning-flag clears. Installs itself for its
// lifetime.
class ObjectStagePortFake final : public ObjectStagePort {
 public:
  ObjectStagePortFake() { SetObjectStagePort(this); }
  ~ObjectStagePortFake() override { SetObjectStagePort(nullptr); }
  ObjectStagePortFake(const ObjectStagePortFake&) = delete;
  ObjectStagePortFake& operator=(const ObjectStagePortFake&) = delete;

  int32_t CurrentTheme() override { return theme; }
  int32_t CurrentStage() override { return stage; }
  int32_t StageEventMode(int32_t index) override {
    // Index 0 gives `event_mode_a`; 1 and any other index, negative ones included, give
    // `event_mode_b`.
    return index == 0 ? event_mode_a : event_mode_b;
  }
  int32_t WeatherKind() override { return weather; }
  bool FieldPaused() override { return paused; }
  bool LocalPlayerPosition(double* x, double* y) override {
    // On false the outputs keep what the caller had in them, so the result must be checked before
    // they are read.
    if (!has_local_player) return false;
    *x = local_x;
    *y = local_y;
    return true;
  }
  uint8_t LocalPlayerStateByte() override { return local_state; }
  void ClearSummoningFlag() override { ++summoning_clears; }
  bool EyeEventFlag() override { return eye_event; }
  bool LookChangeFlag() override { return look_change; }
  ObjectMapMove WarpDestination() override { return warp; }
  bool IsSkillIconShown(int32_t skillId) override {
    for (const int32_t id : shown_icons)
      if (id == skillId) return true;
    return false;
  }
  void RaiseDeathFlag() override { ++death_flags; }
  int32_t ScreenViewMode() override { return screen_view_mode; }
  int32_t SideWarState() override { return side_war_state; }
  // `*reverse` is written on both answers, so it must not be null even when `tutorial_freeze` is
  // false.
  bool TutorialFreeze(bool* reverse) override {
    *reverse = tutorial_reverse;
    return tutorial_freeze;
  }

  int32_t theme = 0;
  int32_t stage = 0;
  int32_t event_mode_a = 0;
  int32_t event_mode_b = 0;
  int32_t screen_view_mode = 0;
  int32_t side_war_state = 0;
  bool paused = false;
  bool eye_event = false;
  bool look_change = false;
  ObjectMapMove warp;
  int32_t weather = 0;
  bool has_local_player = false;
  double local_x = 0.0;
  double local_y = 0.0;
  uint8_t local_state = 0;
  int32_t summoning_clears = 0;
  std::vector<int32_t> shown_icons;
  // A count and not a flag: raising it twice gives 2, which lets a test catch repeats.
  int32_t death_flags = 0;
  bool tutorial_freeze = false;
  bool tutorial_reverse = false;
};

}  // namespace vaelmoor::test
