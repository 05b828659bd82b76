#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

// Ending every running process of an executable name, as the self-update asks before it
// replaces the program file. On Linux no process is ended by name: another user's program of
// the same name on a shared desktop would go with it. The call logs the name it was given and
// answers 1, the status of a walk that ended nothing. Any thread.
int32_t KillProcessesByName(std::string_view executable_name);

}  // namespace vaelmoor
