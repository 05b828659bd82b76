#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The centre notice box (NoticeBox), one global object of the stage's features. Main thread.
// Implemented by: features/
class NoticeBoxPort {
 public:
  virtual ~NoticeBoxPort() = default;
  virtual bool IsShown() = 0;
  // Prepares the box for the screen width (mode 1 for the server notices); false when it
  // cannot open.
  virtual bool Open(int32_t screen_width, int32_t mode) = 0;
  virtual void SetText(const std::u16string& text) = 0;
  // The box's ARGB text colour.
  virtual void SetTextColour(uint32_t argb) = 0;
};

// Installed until the owner installs its own: never shown, never opens, so nothing is shown.
class NullNoticeBoxPort final : public NoticeBoxPort {
 public:
  bool IsShown() override { return false; }
  bool Open(int32_t, int32_t) override { return false; }
  void SetText(const std::u16string&) override {}
  void SetTextColour(uint32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetNoticeBoxPort(NoticeBoxPort* port);
NoticeBoxPort& GetNoticeBoxPort();

}  // namespace vaelmoor
