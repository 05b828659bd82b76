#pragma once

#include "gamedata/quest_alarm_place_port.h"

namespace vaelmoor {

// Where the quest alarm dialog 16053 shows again: beneath the minimap's current background
// frame. Nothing names the flag that would keep it hidden, so it never holds. Main thread.
class QuestAlarmPlaceAdapter final : public QuestAlarmPlacePort {
 public:
  bool ViewFlagHold() override;
  int32_t HudFrameHeight() override;
};

}  // namespace vaelmoor
