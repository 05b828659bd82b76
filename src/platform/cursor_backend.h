#pragma once

// Private to the cursor concern: what the real (SDL) and headless backends do for
// cursor_display.cpp, which keeps the handles, the counter and the animation.

#include <cstdint>
#include <memory>

#include "platform/cursor_display.h"
#include "platform/cursor_file.h"
#include "platform/rect.h"

namespace vaelmoor {

class CursorBackend {
 public:
  virtual ~CursorBackend() = default;
  // One displayable frame; null when it cannot be made.
  virtual void* CreateFrame(const CursorFrame& frame) = 0;
  virtual void FreeFrame(void* frame) = 0;
  virtual void ShowFrame(void* frame, CursorHandle cursor, size_t index) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual Point Position() = 0;
};

std::unique_ptr<CursorBackend> CreateSdlCursorBackend();
std::unique_ptr<CursorBackend> CreateHeadlessCursorBackend();

}  // namespace vaelmoor
