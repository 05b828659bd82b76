#pragma once

#include "gui/daily_mission_panel_port.h"

namespace vaelmoor {

// The quest journal's side panel, drawn by the daily missions with the list's toggle as their
// ShowPanel.
class DailyMissionPanelAdapter final : public DailyMissionPanelPort {
 public:
  void DrawQuestPanel(int32_t dx, int32_t dy, bool shown) override;
};

}  // namespace vaelmoor
