#pragma once

// Installed while it lives; records every message handed to the send path and every war
// window request.

#include <cstdint>
#include <vector>

#include "gui/field_request_port.h"

namespace vaelmoor::test {

class FieldRequestPortFake final : public FieldRequestPort {
 public:
  FieldRequestPortFake() { SetFieldRequestPort(this); }
  ~FieldRequestPortFake() override { SetFieldRequestPort(nullptr); }
  FieldRequestPortFake(const FieldRequestPortFake&) = delete;
  FieldRequestPortFake& operator=(const FieldRequestPortFake&) = delete;

  void SendFieldMessage(const uint8_t* data, int32_t length) override {
    sent.emplace_back(data, data + length);
  }
  void SendChaosWarWindowRequest(uint32_t open) override { chaosWarRequests.push_back(open); }

  std::vector<std::vector<uint8_t>> sent;
  std::vector<uint32_t> chaosWarRequests;
};

}  // namespace vaelmoor::test
