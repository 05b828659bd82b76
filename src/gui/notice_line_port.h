#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The stage's on-screen notice lines. Main thread.
class NoticeLinePort {
 public:
  virtual ~NoticeLinePort() = default;
  // Adds a line (text, colour, lifetime in frames).
  virtual void AddNoticeLine(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                             int32_t life) = 0;
};

// Installed until the owner installs its own: none shown.
class NullNoticeLinePort final : public NoticeLinePort {
 public:
  void AddNoticeLine(std::u16string_view, uint8_t, uint8_t, uint8_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetNoticeLinePort(NoticeLinePort* port);
NoticeLinePort& GetNoticeLinePort();
// Whether an owner has installed its notice lines (callers without a screen log instead).
bool NoticeLinePortInstalled();

}  // namespace vaelmoor
