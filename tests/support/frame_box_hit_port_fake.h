#pragma once

#include <set>

#include "objects/frame_box_hit_port.h"
#include "objects/game_object.h"

namespace vaelmoor::test {

// Overlaps the targets whose server ids are listed. Installs itself for its lifetime.
class FrameBoxHitPortFake final : public FrameBoxHitPort {
 public:
  FrameBoxHitPortFake() { SetFrameBoxHitPort(this); }
  ~FrameBoxHitPortFake() override { SetFrameBoxHitPort(nullptr); }
  FrameBoxHitPortFake(const FrameBoxHitPortFake&) = delete;
  FrameBoxHitPortFake& operator=(const FrameBoxHitPortFake&) = delete;

  bool TestFrameBoxHit(const jObject&, const jObject& target) override {
    return touching.count(target.GetServerId()) != 0;
  }

  std::set<int32_t> touching;
};

}  // namespace vaelmoor::test
