#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vaelmoor {

// Most of the GL driver's first load is the driver's own start: its libraries (on the software
// driver a whole compiler) and its screen. None of that needs the window system, so a thread
// starts the driver through EGL on a display without surfaces while the start-up's first steps
// and SDL's video start run on the main thread. SDL's own load, where the start-up puts it, then
// finds the driver started. The preload's display is kept until that load is done: ending it
// first would unload the driver again.
class GlDriverPreload {
 public:
  enum class Result { kNotStarted, kNoLibrary, kRefused, kLoaded };

  // `library`: the EGL library's file name, opened as the dynamic loader finds it.
  explicit GlDriverPreload(std::string library = "libEGL.so.1");
  ~GlDriverPreload();
  GlDriverPreload(const GlDriverPreload&) = delete;
  GlDriverPreload& operator=(const GlDriverPreload&) = delete;

  // Opens the EGL library here and starts the thread, which runs `then` right after the
  // driver's start, whatever its result; false when the library is absent (then there is no
  // thread and `then` does not run) or the preload already started once.
  bool Start(std::function<void()> then = {});
  // Waits for the driver's start (not for `then`); its result (kNotStarted when Start never
  // ran).
  Result Wait();
  // Waits, then ends the preload's display (not waiting for `then`). Safe to call more than
  // once; the destructor only waits for the thread.
  void End();

  // True once Start found the EGL library: the window system can then use EGL as well.
  bool library_found() const { return library_ != nullptr; }

 private:
  Result Run();

  std::string library_name_;
  void* library_ = nullptr;
  void* display_ = nullptr;
  bool started_ = false;
  std::function<void()> then_;
  std::mutex mutex_;
  std::condition_variable driver_started_;
  bool driver_done_ = false;
  bool ended_ = false;
  Result result_ = Result::kNotStarted;
  std::thread thread_;
};

// The process's one preload: started before the start-up's first step, on a display only
// (headless runs draw through SDL's offscreen driver, which needs none of this). Right after the
// driver the same thread starts the system report's reads (StartMachineFactsRead): a thread made
// while the driver's libraries load waits for them. False when no preload runs.
bool StartGlDriverPreload();
// True when the preload found the EGL library: SDL then uses EGL on X11, which starts the driver
// without the probe context of its GLX path.
bool GlDriverPreloadFoundEgl();
// Waits for the preload; its result.
GlDriverPreload::Result WaitForGlDriverPreload();
// Ends it once the window system's own load holds the driver.
void EndGlDriverPreload();

}  // namespace vaelmoor
