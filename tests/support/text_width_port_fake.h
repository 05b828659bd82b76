#pragma once

#include <cstdint>
#include <string_view>

#include "core/text_width_port.h"

namespace vaelmoor::test {

// A fixed-pitch font: `pitch` pixels per character, tabs included. Installs itself while it
// lives.
class FakeTextWidthPort : public TextWidthPort {
 public:
  FakeTextWidthPort() { SetTextWidthPort(this); }
  ~FakeTextWidthPort() override { SetTextWidthPort(nullptr); }
  FakeTextWidthPort(const FakeTextWidthPort&) = delete;
  FakeTextWidthPort& operator=(const FakeTextWidthPort&) = delete;

  int32_t TextWidth(std::u16string_view text) override {
    return static_cast<int32_t>(text.size()) * pitch;
  }

  int32_t pitch = 10;
};

}  // namespace vaelmoor::test
