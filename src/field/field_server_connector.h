#pragma once

#include <cstdint>
#include <string>

#include "net/field_connect_port.h"

namespace vaelmoor {

// The connection thread's field connect on the process-wide field link.
class FieldServerConnector final : public FieldConnectPort {
 public:
  int32_t Connect(uint32_t code, uint32_t pause, const std::string& address,
                  uint16_t port) override;
};

}  // namespace vaelmoor
