#pragma once

#include <cstdint>

namespace vaelmoor {

// What the stage draw asks of the screen-video capture library. Main thread, inside the draw.
// Implemented by: app/
class VideoCapturePort {
 public:
  virtual ~VideoCapturePort() = default;
  virtual bool IsCapturing() = 0;
  // Milliseconds captured so far.
  virtual uint32_t CaptureTimeMs() = 0;
  // Bytes of the file written so far.
  virtual uint64_t CaptureFileBytes() = 0;
  // Starts a capture when none runs (the capture kit takes the options' preset itself), stops
  // the one that runs.
  virtual void ToggleVideoCapture() = 0;
};

// The capture library is a stand-in that is never available: no capture runs.
class NullVideoCapturePort final : public VideoCapturePort {
 public:
  bool IsCapturing() override { return false; }
  uint32_t CaptureTimeMs() override { return 0; }
  uint64_t CaptureFileBytes() override { return 0; }
  void ToggleVideoCapture() override {}
};

// Not owned; null restores the null port.
void SetVideoCapturePort(VideoCapturePort* port);
VideoCapturePort& GetVideoCapturePort();

}  // namespace vaelmoor
