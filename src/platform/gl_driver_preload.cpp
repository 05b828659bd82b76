#include "platform/gl_driver_preload.h"

#include <dlfcn.h>

#include <cstdint>
#include <utility>

#include "platform/backend.h"
#include "platform/machine_facts.h"

namespace vaelmoor {
namespace {

// EGL's own types and the two values used here, so that no EGL or X11 header is needed.
using EglGetPlatformDisplay = void* (*)(uint32_t platform, void* native, const intptr_t* attribs);
using EglGetPlatformDisplayExt = void* (*)(uint32_t platform, void* native, const int32_t* attribs);
using EglGetProcAddress = void* (*)(const char* name);
using EglInitialize = uint32_t (*)(void* display, int32_t* major, int32_t* minor);
using EglTerminate = uint32_t (*)(void* display);
constexpr uint32_t kEglPlatformSurfacelessMesa = 0x31DD;

}  // namespace

GlDriverPreload::GlDriverPreload(std::string library) : library_name_(std::move(library)) {}

// Does not end the display: at the process's end the driver's own exit handlers may already
// have run, and the library stays open for the driver's sake. Waits for the next load.
GlDriverPreload::~GlDriverPreload() {
  if (thread_.joinable()) thread_.join();
}

bool GlDriverPreload::Start(std::function<void()> then) {
  if (started_) return false;
  started_ = true;
  library_ = dlopen(library_name_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library_ == nullptr) {
    result_ = Result::kNoLibrary;
    return false;
  }
  then_ = std::move(then);
  thread_ = std::thread([this] {
    const Result result = Run();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      result_ = result;
      driver_done_ = true;
    }
    driver_started_.notify_all();
    // The next load follows at once, while the main thread is in the window system's start,
    // which after its first symbols mostly talks to the display: left until the window system
    // held the driver, it took the dynamic loader from the window's and the device's steps.
    if (then_) then_();
  });
  return true;
}

GlDriverPreload::Result GlDriverPreload::Run() {
  auto get_platform_display =
      reinterpret_cast<EglGetPlatformDisplay>(dlsym(library_, "eglGetPlatformDisplay"));
  auto initialize = reinterpret_cast<EglInitialize>(dlsym(library_, "eglInitialize"));
  void* display = nullptr;
  if (get_platform_display != nullptr) {
    display = get_platform_display(kEglPlatformSurfacelessMesa, nullptr, nullptr);
  } else if (auto get_proc =
                 reinterpret_cast<EglGetProcAddress>(dlsym(library_, "eglGetProcAddress"))) {
    // Before EGL 1.5 the same call is an extension's.
    if (auto get_display_ext =
            reinterpret_cast<EglGetPlatformDisplayExt>(get_proc("eglGetPlatformDisplayEXT")))
      display = get_display_ext(kEglPlatformSurfacelessMesa, nullptr, nullptr);
  }
  int32_t major = 0, minor = 0;
  if (display == nullptr || initialize == nullptr || initialize(display, &major, &minor) == 0)
    return Result::kRefused;
  display_ = display;
  return Result::kLoaded;
}

GlDriverPreload::Result GlDriverPreload::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (thread_.joinable()) driver_started_.wait(lock, [this] { return driver_done_; });
  return result_;
}

void GlDriverPreload::End() {
  Wait();
  std::lock_guard<std::mutex> lock(mutex_);
  if (ended_) return;
  ended_ = true;
  if (display_ != nullptr) {
    if (auto terminate = reinterpret_cast<EglTerminate>(dlsym(library_, "eglTerminate")))
      terminate(display_);
    display_ = nullptr;
  }
}

namespace {

GlDriverPreload& ProcessPreload() {
  static GlDriverPreload preload;
  return preload;
}

}  // namespace

bool StartGlDriverPreload() {
  return !IsHeadless() && ProcessPreload().Start(StartMachineFactsRead);
}

bool GlDriverPreloadFoundEgl() {
  return ProcessPreload().library_found();
}

GlDriverPreload::Result WaitForGlDriverPreload() {
  return ProcessPreload().Wait();
}

void EndGlDriverPreload() {
  ProcessPreload().End();
}

}  // namespace vaelmoor
