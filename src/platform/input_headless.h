#pragma once

#include <memory>

#include "platform/input_devices.h"

namespace vaelmoor {

// The headless input system (see HeadlessInput in input_devices.h). Null while test control
// makes creation fail.
std::unique_ptr<InputSystem> CreateHeadlessInputSystem();

}  // namespace vaelmoor
