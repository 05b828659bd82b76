#pragma once

#include "stage/return_to_select_port.h"

namespace vaelmoor {

// The stage's 790 return hands its success reply to the leave handler here, as a return to the
// character list.
class StageReturnToSelect final : public ReturnToSelectPort {
 public:
  void OnReturnToCharSelectReply(const uint8_t* message, size_t size) override;
};

}  // namespace vaelmoor
