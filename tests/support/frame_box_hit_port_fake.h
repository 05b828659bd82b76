#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "objects/frame_box_hit_port.h"
#include "objects/game_object.h"

namespace vaelmoor::test {

// Overlaps the targets whose server ids are listed; a blocker whose server id is a key of
// `blocks` answers the move test with its (result, push). Installs itself for its lifetime.
class FrameBoxHitPortFake final : public FrameBoxHitPort {
 public:
  FrameBoxHitPortFake() { SetFrameBoxHitPort(this); }
  ~FrameBoxHitPortFake() override { SetFrameBoxHitPort(nullptr); }
  FrameBoxHitPortFake(const FrameBoxHitPortFake&) = delete;
  FrameBoxHitPortFake& operator=(const FrameBoxHitPortFake&) = delete;

  bool TestFrameBoxHit(const jObject&, const jObject& target) override {
    return touching.count(target.GetServerId()) != 0;
  }

  int32_t TestMoveBlock(const jObject& blocker, const jObject&, int32_t& push, float dx) override {
    asked_blockers.push_back(blocker.GetServerId());
    asked_steps.push_back(dx);
    const auto it = blocks.find(blocker.GetServerId());
    if (it == blocks.end()) return 0;
    push = it->second.second;
    return it->second.first;
  }

  int32_t TestBoxContact(const jObject& blocker, const jObject&, int32_t& overlap, float widenLeft,
                         float widenRight) override {
    asked_contacts.push_back({blocker.GetServerId(), widenLeft, widenRight});
    const auto it = contacts.find(blocker.GetServerId());
    if (it == contacts.end()) return 0;
    overlap = it->second.second;
    return it->second.first;
  }

  struct ContactAsked {
    int32_t blocker;
    float widenLeft;
    float widenRight;
  };

  std::set<int32_t> touching;
  std::map<int32_t, std::pair<int32_t, int32_t>> blocks;
  std::vector<float> asked_steps;  // the step each move test was asked with
  std::vector<int32_t> asked_blockers;
  // The contact test: a blocker whose server id is a key answers with its (result, overlap).
  std::map<int32_t, std::pair<int32_t, int32_t>> contacts;
  std::vector<ContactAsked> asked_contacts;
};

}  // namespace vaelmoor::test
