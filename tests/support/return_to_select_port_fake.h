#pragma once

#include <cstdint>
#include <vector>

#include "stage/return_to_select_port.h"

namespace vaelmoor::test {

// Records the replies handed to the stage's return handler; installs itself while it lives.
class ReturnToSelectPortFake : public ReturnToSelectPort {
 public:
  ReturnToSelectPortFake() { SetReturnToSelectPort(this); }
  ~ReturnToSelectPortFake() override { SetReturnToSelectPort(nullptr); }
  void OnReturnToCharSelectReply(const uint8_t* message, size_t size) override {
    replies.emplace_back(message, message + size);
  }
  std::vector<std::vector<uint8_t>> replies;
};

}  // namespace vaelmoor::test
