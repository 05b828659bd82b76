/*
 * Collects notice lines for tests to inspect: constructing the fake registers it as the port, and
 * AddNoticeLine then appends to a vector that nothing here trims or clears.
 */
#pragma once

// Installed while it lives; records each notice line, oldest first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gui/notice_line_port.h"

namespace vaelmoor::test {

class NoticeLinePortFake final : public NoticeLinePort {
 public:
  NoticeLinePortFake() { SetNoticeLinePort(this); }
  ~NoticeLinePortFake() override { SetNoticeLinePort(nullptr); }
  NoticeLinePortFake(const NoticeLinePortFake&) = delete;
  NoticeLinePortFake& operator=(const NoticeLinePortFake&) = delete;

  struct Line {
    std::u16string text;
    uint8_t r = 0, g = 0, b = 0;
    int32_t life = 0;
  };
  void AddNoticeLine(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                     int32_t life) override {
    // The view is copied into an owned string, because the caller's buffer may be gone by the time
    // the test reads the record.
    lines.push_back({std::u16string(text), r, g, b, life});
  }

  std::vector<Line> lines;
};

}  // namespace vaelmoor::test
