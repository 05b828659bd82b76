#pragma once

#include "objects/viewed_soul_time_port.h"

namespace vaelmoor {

// The viewed character's soul time, read from and written into the copy of its record.
class ViewedSoulTimeAdapter final : public ViewedSoulTimePort {
 public:
  bool ViewingOtherPlayer() override;
  int32_t ViewedSoulTime() override;
  void SetViewedSoulTime(int32_t seconds) override;
};

}  // namespace vaelmoor
