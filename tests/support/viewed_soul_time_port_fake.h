#pragma once

#include <cstdint>

#include "objects/viewed_soul_time_port.h"

namespace vaelmoor::test {

// Holds the viewed character's soul time in `seconds` while `viewing`. Installs itself for its
// lifetime.
class ViewedSoulTimePortFake final : public ViewedSoulTimePort {
 public:
  ViewedSoulTimePortFake() { SetViewedSoulTimePort(this); }
  ~ViewedSoulTimePortFake() override { SetViewedSoulTimePort(nullptr); }
  ViewedSoulTimePortFake(const ViewedSoulTimePortFake&) = delete;
  ViewedSoulTimePortFake& operator=(const ViewedSoulTimePortFake&) = delete;

  bool ViewingOtherPlayer() override { return viewing; }
  int32_t ViewedSoulTime() override { return seconds; }
  void SetViewedSoulTime(int32_t value) override { seconds = value; }

  bool viewing = false;
  int32_t seconds = 0;
};

}  // namespace vaelmoor::test
