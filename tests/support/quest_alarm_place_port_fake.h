#pragma once

#include <cstdint>

#include "gamedata/quest_alarm_place_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime and answers the hold flag and HUD height it holds.
class QuestAlarmPlacePortFake final : public QuestAlarmPlacePort {
 public:
  QuestAlarmPlacePortFake() { SetQuestAlarmPlacePort(this); }
  ~QuestAlarmPlacePortFake() override { SetQuestAlarmPlacePort(nullptr); }
  QuestAlarmPlacePortFake(const QuestAlarmPlacePortFake&) = delete;
  QuestAlarmPlacePortFake& operator=(const QuestAlarmPlacePortFake&) = delete;

  bool ViewFlagHold() override { return hold; }
  int32_t HudFrameHeight() override { return hud_height; }

  bool hold = false;
  int32_t hud_height = 0;
};

}  // namespace vaelmoor::test
