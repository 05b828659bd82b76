#pragma once

// Stands for the Shockwave Flash control and its invisible host window, which Linux does not
// have: the version check answers that no player exists (-2), opening a movie ends it at once,
// and no frame is ever drawn; the 24-bit memory bitmap is still made as the player expects.
// Main thread.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/rect.h"

namespace vaelmoor {

class PlatformWindow;

class PFlashHost {
 public:
  // The version check's answer when no Flash player is installed (a null interface).
  static constexpr int32_t kNoPlayer = -2;

  // The check's result; a result other than 1 is shown to game masters (levels 1 and 2).
  int32_t Create(int32_t minimumVersion);
  int32_t CheckVersion(int32_t minimumVersion);
  // No control to load the movie into: the cut-scene is over at once.
  void Open(std::string_view path, const Rect& rect, PlatformWindow* window);
  // A top-down 24-bit bitmap of width x height (rows padded to 4 bytes); null for no area.
  uint8_t* CreateDIB(int32_t width, int32_t height);
  // The frame drawn, or -1: there is never a control to draw.
  int32_t RenderFrame();
  bool IsFinished() const { return finished_ != 0; }
  int32_t GetTotalFrames() const { return totalFrames_; }
  void Release() {}
  void DeleteDIB();
  void Close();

  int32_t version() const { return version_; }
  int32_t bitmapWidth() const { return bitmapWidth_; }
  int32_t bitmapHeight() const { return bitmapHeight_; }

 private:
  int32_t currentFrame_ = 0;
  int32_t totalFrames_ = 0;
  int32_t bitmapWidth_ = 0;
  int32_t bitmapHeight_ = 0;
  std::vector<uint8_t> bits_;
  uint8_t finished_ = 0;
  int32_t version_ = 0;
};

}  // namespace vaelmoor
