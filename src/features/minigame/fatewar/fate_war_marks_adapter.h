#pragma once

#include "world/fate_war_marks_port.h"

namespace vaelmoor {

// The name tags' kill marks from the one FateWarStatus.
class FateWarMarksAdapter final : public FateWarMarksPort {
 public:
  int32_t OwnKillCount() override;
  int32_t KillCountOf(int32_t serverId) override;
  void DrawMarker(int32_t x, int32_t y) override;
  void DrawNumber(int32_t x, int32_t y, int32_t count) override;
  void DrawEnemyMarker(int32_t x, int32_t y) override;
};

}  // namespace vaelmoor
