#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/notice_box_port.h"

namespace vaelmoor::test {

// The centre notice box: shown or not, whether it opens, and what it was given. Installs
// itself while it lives.
class NoticeBoxPortFake final : public NoticeBoxPort {
 public:
  NoticeBoxPortFake() { SetNoticeBoxPort(this); }
  ~NoticeBoxPortFake() override { SetNoticeBoxPort(nullptr); }
  NoticeBoxPortFake(const NoticeBoxPortFake&) = delete;
  NoticeBoxPortFake& operator=(const NoticeBoxPortFake&) = delete;

  bool IsShown() override { return shown; }
  bool Open(int32_t width, int32_t mode) override {
    opens.push_back({width, mode});
    if (opens_ok) shown = true;
    return opens_ok;
  }
  void SetText(const std::u16string& text) override { texts.push_back(text); }
  void SetTextColour(uint32_t argb) override { colours.push_back(argb); }

  struct OpenCall {
    int32_t width = 0;
    int32_t mode = 0;
  };
  bool shown = false;
  bool opens_ok = true;
  std::vector<OpenCall> opens;
  std::vector<std::u16string> texts;
  std::vector<uint32_t> colours;
};

}  // namespace vaelmoor::test
