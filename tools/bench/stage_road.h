#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace vaelmoor::bench {

// The real client, a process of its own on a virtual display of the case's own, goes from the
// launcher's login through the channel choice and a new character's creation onto the sample map
// (the world's roles served from this process on free ports); once the arrival has settled,
// `measure` gets the client's process and window, and the client is ended after it. False (with
// the case's `name` and the step that failed printed) when the stage was not reached, else what
// `measure` gave.
bool RunOnStage(const char* name,
                const std::function<bool(pid_t client, const std::string& window)>& measure);

struct Resident {
  double mb = 0;
  double high_water_mb = 0;
};

// VmRSS and VmHWM of `pid`.
Resident ResidentOf(pid_t pid);

// Runs an xdotool line on the case's display; true when it ended with 0.
bool Xdotool(const std::string& words);

}  // namespace vaelmoor::bench
