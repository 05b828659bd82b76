#pragma once

namespace vaelmoor {

class jSprite;

// The two signboard sprite sets of shop stalls, preloaded from the interface folder at start.
// The resource loading implements it; before it the null twin has none and stalls draw without
// their boards. Main thread.
// Implemented by: app/
class StallBoardPort {
 public:
  virtual ~StallBoardPort() = default;
  // "pshop.spr" for the private-shop board (kind 1), "cpshop.spr" for every other kind; null
  // while it is not loaded. Borrowed.
  virtual jSprite* StallBoardSprite(bool privateShopBoard) = 0;
};

class NullStallBoardPort final : public StallBoardPort {
 public:
  jSprite* StallBoardSprite(bool) override { return nullptr; }
};

// The installed port (main thread); null restores NullStallBoardPort. Not owned.
void SetStallBoardPort(StallBoardPort* port);
StallBoardPort& GetStallBoardPort();

}  // namespace vaelmoor
