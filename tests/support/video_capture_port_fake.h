#pragma once

#include <cstdint>

#include "stage/video_capture_port.h"

namespace vaelmoor::test {

// A capture library whose state the test sets; installs itself while it lives.
class VideoCapturePortFake : public VideoCapturePort {
 public:
  VideoCapturePortFake() { SetVideoCapturePort(this); }
  ~VideoCapturePortFake() override { SetVideoCapturePort(nullptr); }
  bool IsCapturing() override { return capturing; }
  uint32_t CaptureTimeMs() override { return time_ms; }
  uint64_t CaptureFileBytes() override { return file_bytes; }
  // A toggle flips the state and is counted.
  void ToggleVideoCapture() override {
    capturing = !capturing;
    ++toggles;
  }
  bool capturing = false;
  uint32_t time_ms = 0;
  uint64_t file_bytes = 0;
  int32_t toggles = 0;
};

}  // namespace vaelmoor::test
