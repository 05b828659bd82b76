#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/field_dispatch_port.h"

namespace vaelmoor::test {

// Records every later field case, relay handler (name and copied record) and sync answer.
class FieldDispatchPortFake : public FieldDispatchPort {
 public:
  void FieldCase(uint32_t id, const uint8_t*, size_t) override { cases.push_back(id); }
  void RelayHandler(const char* handler, const uint8_t* record, int32_t size) override {
    handlers.emplace_back(handler);
    records.emplace_back(record, record + size);
  }
  void AnswerPeerSync(int32_t sender) override { syncs.push_back(sender); }

  std::vector<uint32_t> cases;
  std::vector<std::string> handlers;
  std::vector<std::vector<uint8_t>> records;
  std::vector<int32_t> syncs;
};

}  // namespace vaelmoor::test
