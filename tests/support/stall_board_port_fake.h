#pragma once

#include "objects/stall_board_port.h"

namespace vaelmoor::test {

// Hands out the two board sheets set by the test (null by default). Installs itself for its
// lifetime.
class StallBoardPortFake final : public StallBoardPort {
 public:
  StallBoardPortFake() { SetStallBoardPort(this); }
  ~StallBoardPortFake() override { SetStallBoardPort(nullptr); }
  StallBoardPortFake(const StallBoardPortFake&) = delete;
  StallBoardPortFake& operator=(const StallBoardPortFake&) = delete;

  jSprite* StallBoardSprite(bool privateShopBoard) override {
    return privateShopBoard ? private_board : common_board;
  }

  jSprite* private_board = nullptr;
  jSprite* common_board = nullptr;
};

}  // namespace vaelmoor::test
