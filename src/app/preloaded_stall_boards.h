#pragma once

#include "objects/stall_board_port.h"

namespace vaelmoor {

// The stalls' two signboard sprite sets as the loading chapter preloaded them ("pshop.spr" and
// "cpshop.spr" of the interface folder); null while one is not loaded. Main thread.
class PreloadedStallBoards final : public StallBoardPort {
 public:
  jSprite* StallBoardSprite(bool privateShopBoard) override;
};

}  // namespace vaelmoor
