#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The game keeper windows' live picture: the boards with their units and cursor, the gauges, the
// digit counters, the item panels with their cooldown dials, the 1P player panel with its gain
// and combo pop-ups, the 2P avatars, the item of equipment position 5 and the ranking window's
// own line. Each waits for the game's picture. Main thread.
class KeeperWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// QWKeeperGame::DrawCooldown: frame 60 - int(remaining / (total / 60)) of "cooltime.spr" at
// (x, y) in 0x7FFFFFFF when it lies in 0..59 (total and remaining in frames).
void DrawCooldown(float x, float y, float total, float remaining);

// The cursor's animation frame: 0, 1, 2 for the frame counter mod 12 in 0..3, 4..7, 8..11.
int32_t KeeperCursorFrame();

}  // namespace vaelmoor
