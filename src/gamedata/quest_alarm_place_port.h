#pragma once

#include <cstdint>

namespace vaelmoor {

// Where dialog 16053 may show again after the view flag dialogs were hidden. The stage's
// interface implements it; until then nothing holds the dialog and it sits at the top. Main
// thread.
// Implemented by: ui/
class QuestAlarmPlacePort {
 public:
  virtual ~QuestAlarmPlacePort() = default;
  // True while the dialog must stay hidden.
  virtual bool ViewFlagHold() = 0;
  // The height of the current frame of the HUD sprite set beneath which the dialog sits.
  virtual int32_t HudFrameHeight() = 0;
};

class NullQuestAlarmPlacePort final : public QuestAlarmPlacePort {
 public:
  bool ViewFlagHold() override { return false; }
  int32_t HudFrameHeight() override { return 0; }
};

// The installed port (main thread); null restores NullQuestAlarmPlacePort.
void SetQuestAlarmPlacePort(QuestAlarmPlacePort* port);
QuestAlarmPlacePort& GetQuestAlarmPlacePort();

}  // namespace vaelmoor
