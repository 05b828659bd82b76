#pragma once

#include <cstdint>

#include "net/client_version_port.h"

namespace vaelmoor {

// The client version from the first line of ".\DATA\common.dat".
class ClientVersionFile final : public ClientVersionPort {
 public:
  int32_t VersionFromFile() override;
};

}  // namespace vaelmoor
