#pragma once

namespace vaelmoor {

class jObject;

// The scene's test of two objects' current sprite frames: whether a collision box of the first
// list of `attacker`'s frame meets a box of the second list of `target`'s frame. The world scene
// implements it; without a scene the null twin finds no overlap. Main thread.
// Implemented by: world/
class FrameBoxHitPort {
 public:
  virtual ~FrameBoxHitPort() = default;
  virtual bool TestFrameBoxHit(const jObject& attacker, const jObject& target) = 0;
};

class NullFrameBoxHitPort final : public FrameBoxHitPort {
 public:
  bool TestFrameBoxHit(const jObject&, const jObject&) override { return false; }
};

// The installed port (main thread); null restores NullFrameBoxHitPort. Not owned.
void SetFrameBoxHitPort(FrameBoxHitPort* port);
FrameBoxHitPort& GetFrameBoxHitPort();

}  // namespace vaelmoor
