#pragma once

#include <cstdint>
#include <string_view>

#include "core/text_width_port.h"

namespace vaelmoor {

// Measures texts with the global text renderer; 0 while there is none.
class TextRendererWidth : public TextWidthPort {
 public:
  int32_t TextWidth(std::u16string_view text) override;
};

}  // namespace vaelmoor
