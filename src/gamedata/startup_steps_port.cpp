/*
 * Holds the one installed StartupStepsPort, starting with a do-nothing port so that callers always
 * get a usable reference.
 */
#include "gamedata/startup_steps_port.h"

namespace vaelmoor {

namespace {

NullStartupStepsPort null_port;
StartupStepsPort* installed = &null_port;

}  // namespace

void SetStartupStepsPort(StartupStepsPort* port) {
  installed = port != nullptr ? port : &null_port;
}

StartupStepsPort& GetStartupStepsPort() {
  return *installed;
}

}  // namespace vaelmoor
