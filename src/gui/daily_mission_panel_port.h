#pragma once

#include <cstdint>

namespace vaelmoor {

// The quest journal's tree list (dialog 15335) asks the daily missions to draw their side panel
// while its under-way tab is chosen. Main thread, inside the list's drawing.
// Implemented by: features/
class DailyMissionPanelPort {
 public:
  virtual ~DailyMissionPanelPort() = default;
  // DailyMission::DrawQuestPanel at the journal's position; `shown` is the list's panel toggle.
  virtual void DrawQuestPanel(int32_t dx, int32_t dy, bool shown) = 0;
};

// No daily missions yet: no panel.
class NullDailyMissionPanelPort final : public DailyMissionPanelPort {
 public:
  void DrawQuestPanel(int32_t, int32_t, bool) override {}
};

// Not owned; null restores the null port.
void SetDailyMissionPanelPort(DailyMissionPanelPort* port);
DailyMissionPanelPort& GetDailyMissionPanelPort();

}  // namespace vaelmoor
