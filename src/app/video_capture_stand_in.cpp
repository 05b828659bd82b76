/*
 * IsCapturing stays false, so each toggle takes the start path: Load only sets a flag, then Start
 * logs the path and returns a nonzero code.
 */
#include "app/video_capture_stand_in.h"

#include <string>

#include "platform/log_sink.h"
#include "platform/wide_text.h"

namespace vaelmoor {

bool LinuxCaptureLibrary::Load() {
  loaded_ = true;
  return true;
}

int32_t LinuxCaptureLibrary::Start(std::u16string_view path) {
  PlatformLog("video capture: not available on Linux, nothing is recorded to " + Utf16ToUtf8(path));
  return kNotAvailable;
}

void VideoCaptureStandIn::ToggleVideoCapture() {
  vaelmoor::ToggleVideoCapture(library_);
}

}  // namespace vaelmoor
