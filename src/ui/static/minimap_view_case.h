#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The minimap's map area 28003: the scene's minimap view round the local player, inside the
// area less 20 pixels of width and 19 of height; drawn black while the own condition value is 3
// or 12, and masked by the stage's darkness index. Nothing without a scene or a local player.
// Main thread.
class MinimapViewCase final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
