#pragma once

#include <cstdint>

#include "app/video_capture.h"
#include "stage/video_capture_port.h"

namespace vaelmoor {

// Stands for the BandiCapture library (bdcap32.dll), which Linux does not have: it loads and
// takes its settings, but every start answers "not available" (code -1), so no recording ever
// runs and the player is told so by the start failure's message.
class LinuxCaptureLibrary final : public CaptureLibrary {
 public:
  static constexpr int32_t kNotAvailable = -1;
  bool IsCapturing() const override { return false; }
  bool IsLoaded() const override { return loaded_; }
  bool Load() override;
  void Configure(int32_t, int32_t, float, float) override {}
  int32_t Start(std::u16string_view path) override;
  void Stop() override {}

 private:
  bool loaded_ = false;
};

// The stage's questions about the capture, answered by the stand-in library.
class VideoCaptureStandIn final : public VideoCapturePort {
 public:
  bool IsCapturing() override { return library_.IsCapturing(); }
  // Constant: the stand-in never records, so no time passes and no file grows.
  uint32_t CaptureTimeMs() override { return 0; }
  // Constant: the stand-in never records, so no time passes and no file grows.
  uint64_t CaptureFileBytes() override { return 0; }
  // The options' capture preset picks the library's quality settings, which the stand-in has
  // none of.
  void ToggleVideoCapture() override;

 private:
  LinuxCaptureLibrary library_;
};

}  // namespace vaelmoor
