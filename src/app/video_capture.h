#pragma once

// Recording the game screen to a video file through the capture library: the folder below the
// documents folder, the file name from the character and the local time, the notices and the
// recording indicator (dialog 17047). Main thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

// The capture library's operations the client uses.
class CaptureLibrary {
 public:
  virtual ~CaptureLibrary() = default;
  virtual bool IsCapturing() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual bool Load() = 0;
  // Applies the picture size and the two frame rates.
  virtual void Configure(int32_t width, int32_t height, float fps, float maxFps) = 0;
  // 0 when recording started, else the library's code.
  virtual int32_t Start(std::u16string_view path) = 0;
  virtual void Stop() = 0;
};

struct CaptureTime {
  int32_t year, month, day, hour, minute, second, milliseconds;
};

// "<folder>\<name> Y-MM-DD hh-mm-ss-mmm.<extension>", with one backslash between folder and
// name whether or not the folder ends with one; at most `bufferChars` - 1 characters.
std::u16string MakeCaptureFileName(std::u16string_view folder, std::u16string_view name,
                                   std::u16string_view extension, const CaptureTime& time,
                                   size_t bufferChars);

// Stops a running recording, else starts one.
void ToggleVideoCapture(CaptureLibrary& library);

}  // namespace vaelmoor
