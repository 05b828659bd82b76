/*
 * Keeps popups and notice lines in two separate lists, so order is known within each list but not
 * between a popup and a line.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/gate_notice_port.h"

namespace vaelmoor::test {

// Records the gates' popups and notice lines; installs itself while it lives.
class GateNoticePortFake : public GateNoticePort {
 public:
  struct Box {
    std::u16string text;
    uint32_t kind = 0;
  };
  // Filled by position in AddNoticeLine, so the member order must match its braces; swapping two
  // of the int32_t members would still compile and record wrong values.
  struct Line {
    std::u16string text;
    int32_t r = 0, g = 0, b = 0, lifetime = 0;
  };

  GateNoticePortFake() { SetGateNoticePort(this); }
  ~GateNoticePortFake() override { SetGateNoticePort(nullptr); }
  GateNoticePortFake(const GateNoticePortFake&) = delete;
  GateNoticePortFake& operator=(const GateNoticePortFake&) = delete;

  // Every popup gets the same popup_result, so set it before the call under test.
  int32_t ShowSystemMessage(const std::u16string& text, uint32_t kind) override {
    boxes.push_back({text, kind});
    return popup_result;
  }
  void AddNoticeLine(const std::u16string& text, int32_t r, int32_t g, int32_t b,
                     int32_t lifetime) override {
    lines.push_back({text, r, g, b, lifetime});
  }

  int32_t popup_result = 0;
  std::vector<Box> boxes;
  std::vector<Line> lines;
};

}  // namespace vaelmoor::test
