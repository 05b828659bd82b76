/*
 * Answers the gates' stage queries from preset fields and logs the two commands, skill switch-offs
 * with their argument and chat room closes as a count. Neither command alters a later answer.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/gate_stage_port.h"
#include "gamedata/shared_lookups.h"

namespace vaelmoor::test {

// The stage as set by the test; records what the gates ask of it. Installs itself while it
// lives.
class GateStagePortFake : public GateStagePort {
 public:
  GateStagePortFake() { SetGateStagePort(this); }
  ~GateStagePortFake() override { SetGateStagePort(nullptr); }
  GateStagePortFake(const GateStagePortFake&) = delete;
  GateStagePortFake& operator=(const GateStagePortFake&) = delete;

  int32_t CinematicLock() override { return cinematic; }
  StateWords StageEvent() override { return event; }
  void SwitchOffActiveSkills(int32_t arg) override { skill_switches.push_back(arg); }
  std::vector<int32_t> BuffIconItemIds() override { return buff_icons; }
  // Returns a copy of the list, but the pointers are the test's own: the fake never deletes them,
  // so the dialogs must outlive their use by the gates.
  std::vector<const CGUIDialog*> KeptDialogs() override { return kept; }
  void ChatRoomClosed() override { ++chat_room_closes; }
  bool RuntimeQuestMode1() override { return quest_mode1; }

  int32_t cinematic = 0;
  StateWords event;
  std::vector<int32_t> buff_icons;
  std::vector<const CGUIDialog*> kept;
  bool quest_mode1 = false;
  std::vector<int32_t> skill_switches;
  int chat_room_closes = 0;
};

}  // namespace vaelmoor::test
