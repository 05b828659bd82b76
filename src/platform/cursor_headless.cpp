// Headless cursor backend: frames are plain copies, and what is shown is recorded for tests.

#include <memory>

#include "platform/cursor_backend.h"
#include "platform/cursor_display.h"

namespace vaelmoor {
namespace {

struct Records {
  CursorHandle shown = 0;
  size_t frame = 0;
  Point position;
};

// Kept apart from the backend object, so tests can read and set it whether or not a backend exists
// yet.
Records& Recorded() {
  static Records records;
  return records;
}

class HeadlessCursorBackend final : public CursorBackend {
 public:
  // The copy does not depend on the image passed in and lives until FreeFrame deletes it.
  void* CreateFrame(const CursorFrame& frame) override { return new CursorFrame(frame); }
  void FreeFrame(void* frame) override { delete static_cast<CursorFrame*>(frame); }
  // The frame pointer is not looked at; a request for the system arrow is recorded as handle 0.
  void ShowFrame(void*, CursorHandle cursor, size_t index) override {
    Recorded().shown = cursor;
    Recorded().frame = index;
  }
  // Nothing to record: HeadlessCursor::Visible reads the counter in cursor_display.cpp.
  void SetVisible(bool) override {}
  Point Position() override { return Recorded().position; }
};

}  // namespace

void ResetHeadlessCursorRecords() {
  Recorded() = Records{};
}

std::unique_ptr<CursorBackend> CreateHeadlessCursorBackend() {
  return std::make_unique<HeadlessCursorBackend>();
}

namespace HeadlessCursor {
void SetPosition(int32_t x, int32_t y) {
  Recorded().position = Point{x, y};
}
CursorHandle Shown() {
  return Recorded().shown;
}
size_t ShownFrame() {
  return Recorded().frame;
}
}  // namespace HeadlessCursor

}  // namespace vaelmoor
