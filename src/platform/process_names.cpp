/*
 * Logs the given name and returns 1 without looking for or signalling any process.
 */
#include "platform/process_names.h"

#include <string>

#include "platform/log_sink.h"

namespace vaelmoor {

int32_t KillProcessesByName(std::string_view executable_name) {
  PlatformLog("self-update: no process is ended by name ('" + std::string(executable_name) + "')");
  return 1;
}

}  // namespace vaelmoor
