#pragma once

#include <string>

#include "gamedata/launch_code_port.h"

namespace vaelmoor {

// The numeric launch parameter is the launch line's partner code ("1012", or "INETOFF", which
// reads as no number).
class PartnerLaunchCode final : public LaunchCodePort {
 public:
  std::string LaunchCodeText() override;
};

}  // namespace vaelmoor
