#pragma once

#include <array>
#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The game-result field message (398, 20 bytes): the opponent id -1 and the outcome words all
// 0xFFFF until set; outcome 1 is the sender's win, 2 a draw.
struct FieldMsg398 {
  static constexpr size_t kSize = 20;
  std::array<uint8_t, kSize> bytes{};
  void Init();
};
static_assert(sizeof(FieldMsg398) == FieldMsg398::kSize);

// The omok board's release: places the local player's stone on a free cell in its turn, sends
// the move to the opponent and announces a won or drawn game. Main thread.
class OmokBoardClicks final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
