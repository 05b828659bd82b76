#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/field_connect_port.h"

namespace vaelmoor::test {

// Answers each connect with the next result of `results` (then the last one); counts them.
class FieldConnectPortFake : public FieldConnectPort {
 public:
  int32_t Connect(uint32_t, uint32_t, const std::string& address, uint16_t port) override {
    last_address = address;
    last_port = port;
    const size_t at = static_cast<size_t>(connects++);
    if (results.empty()) return 0;
    return at < results.size() ? results[at] : results.back();
  }

  std::vector<int32_t> results{0};
  int connects = 0;
  std::string last_address;
  uint16_t last_port = 0;
};

}  // namespace vaelmoor::test
