#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;

// The scene's tests of two objects' current sprite frames: whether a collision box of the first
// list of `attacker`'s frame meets a box of the second list of `target`'s frame, and whether a
// blocker's boxes stop a mover. The world scene implements it; without a scene the null twin finds
// no overlap and nothing blocks. Main thread.
// Implemented by: world/
class FrameBoxHitPort {
 public:
  virtual ~FrameBoxHitPort() = default;
  virtual bool TestFrameBoxHit(const jObject& attacker, const jObject& target) = 0;
  // jProject::TestMoveBlock with box list 2, mode 1, the mover's boxes widened by its step `dx`
  // on both sides: 0 or 1 free, 2 blocked (the mover goes back by `push`), 3 blocked (it goes on
  // by `push`).
  virtual int32_t TestMoveBlock(const jObject& blocker, const jObject& mover, int32_t& push,
                                float dx) = 0;
  // TestBoxContact with the side flag: the blocker's boxes against the mover's, the mover's x
  // range widened left and right; 0 apart, 2 (the mover goes back by `overlap`), 3 (it goes on
  // by `overlap`), 4 and 5 contact from below and above.
  virtual int32_t TestBoxContact(const jObject& blocker, const jObject& mover, int32_t& overlap,
                                 float widenLeft, float widenRight) = 0;
};

class NullFrameBoxHitPort final : public FrameBoxHitPort {
 public:
  bool TestFrameBoxHit(const jObject&, const jObject&) override { return false; }
  int32_t TestMoveBlock(const jObject&, const jObject&, int32_t&, float) override { return 0; }
  int32_t TestBoxContact(const jObject&, const jObject&, int32_t&, float, float) override {
    return 0;
  }
};

// The installed port (main thread); null restores NullFrameBoxHitPort. Not owned.
void SetFrameBoxHitPort(FrameBoxHitPort* port);
FrameBoxHitPort& GetFrameBoxHitPort();

}  // namespace vaelmoor
