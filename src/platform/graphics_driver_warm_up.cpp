#include "platform/graphics_driver_warm_up.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "platform/backend.h"

namespace vaelmoor {

namespace {

// Where Mesa looks for its drivers: the first folder of LIBGL_DRIVERS_PATH, else its own.
std::string SoftwareDriverPath() {
  std::string folder = "/usr/lib/x86_64-linux-gnu/dri";
  if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path != nullptr && *path != '\0') {
    folder = path;
    folder = folder.substr(0, folder.find(':'));
  }
  return folder + "/swrast_dri.so";
}

// Joins the thread at the latest when the process ends, so an early return from start-up never
// leaves it running.
struct WarmUp {
  std::thread thread;
  bool started = false;
  ~WarmUp() {
    if (thread.joinable()) thread.join();
  }
};

WarmUp& State() {
  static WarmUp state;
  return state;
}

}  // namespace

void StartGraphicsDriverWarmUp() {
  WarmUp& state = State();
  if (state.started || IsHeadless()) return;
  state.started = true;
  const std::string path = SoftwareDriverPath();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return;
  // The library stays loaded: GL set-up loads it again by name and finds it in place.
  state.thread = std::thread([path] { dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); });
}

void FinishGraphicsDriverWarmUp() {
  WarmUp& state = State();
  if (state.thread.joinable()) state.thread.join();
}

}  // namespace vaelmoor
