#pragma once

#include <cstdint>
#include <string_view>

#include "core/text_width_port.h"

namespace vaelmoor::test {

// A fixed-pitch font: `pitch` pixels per character, tabs included. Installs itself while it
// lives.
class TextWidthPortFake : public TextWidthPort {
 public:
  TextWidthPortFake() { SetTextWidthPort(this); }
  ~TextWidthPortFake() override { SetTextWidthPort(nullptr); }
  TextWidthPortFake(const TextWidthPortFake&) = delete;
  TextWidthPortFake& operator=(const TextWidthPortFake&) = delete;

  int32_t TextWidth(std::u16string_view text) override {
    return static_cast<int32_t>(text.size()) * pitch;
  }

  int32_t pitch = 10;
};

}  // namespace vaelmoor::test
