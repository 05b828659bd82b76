#pragma once

#include <vector>

#include "objects/dash_target_port.h"

namespace vaelmoor::test {

// Records the ids a dash is re-aimed at and answers `found`. Installs itself for its lifetime.
class DashTargetPortFake final : public DashTargetPort {
 public:
  DashTargetPortFake() { SetDashTargetPort(this); }
  ~DashTargetPortFake() override { SetDashTargetPort(nullptr); }
  DashTargetPortFake(const DashTargetPortFake&) = delete;
  DashTargetPortFake& operator=(const DashTargetPortFake&) = delete;

  bool AimDashTarget(jObject_Player&, int32_t id) override {
    ids.push_back(id);
    return found;
  }
  bool AimOwnDashTarget(jObject_MyPlayer&, int32_t id) override {
    own_ids.push_back(id);
    return found;
  }

  std::vector<int32_t> own_ids;
  bool found = false;
  std::vector<int32_t> ids;
};

}  // namespace vaelmoor::test
